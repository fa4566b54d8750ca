// What glm lacks for the game: the engine's Euler-angle convention and small helpers.
//
// Euler convention (degrees): a rotation (x, y, z) turns first about z, then
// about x, then about y, all about the parent's fixed axes; as a quaternion
// q = Ry(y) * Rx(x) * Rz(z). The world is left-handed: x right, y up, z away
// from the viewer, so a card with a more negative z lies in front.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The quaternion of Euler angles in degrees, in the order above.
glm::quat QuatFromEuler(glm::vec3 degrees);
// Euler angles in degrees, each normalised to [0, 360).
glm::vec3 EulerFromQuat(glm::quat rotation);
// An angle in degrees brought into [0, 360).
float NormalizeAngle(float degrees);
// The signed shortest difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
bool Approximately(float a, float b, float epsilon = 1e-5f);

}  // namespace engine
