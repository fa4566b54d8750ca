// How a push given to a Rigidbody is turned into a change of velocity.
#pragma once

namespace engine {

enum class ForceMode {
  Force,           // newtons, applied over the next fixed step: dv = F * dt / mass
  Impulse,         // newton-seconds, applied at once: dv = F / mass
  VelocityChange,  // dv = F, whatever the mass
  Acceleration,    // dv = F * dt, whatever the mass
};

enum class CollisionDetectionMode {
  Discrete,    // overlaps found at each step; a fast thin body may pass through a wall
  Continuous,  // the move of each step is swept first, so it stops at the first wall
};

}  // namespace engine
