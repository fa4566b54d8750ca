// The table demo scene ("--table-demo SEED[,FACE,BACK,BACKGROUND,HAND,SHOW]"):
// the flat table camera, the table dressed by the settings handler in the
// look asked for, dealt from the seed through TableDemo, and a show once it is
// dealt. Registered by its source (with the effect repositories' sounds and
// light layers); other demo scenes build on it with services of their own
// (the effects demo with its sounds and glints).
#pragma once

#include "game/TableServices.h"

namespace app {

struct SceneContext;

// Builds the scene of the option's argument in the context, the table calling
// the services given (defaults for the unset ones).
void BuildTableDemo(SceneContext& context, const klondike::TableServices& services);

}  // namespace app
