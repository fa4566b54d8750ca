// Compiles and links a GLSL ES 3.00 program; a failure is a programmer's mistake
// in a shader and is logged with the compiler's message (0 is returned).
#pragma once

namespace engine::detail {

unsigned CompileProgram(const char* vertexSource, const char* fragmentSource, const char* name);

}  // namespace engine::detail
