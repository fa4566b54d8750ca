// How a collider's surface answers a contact. Two touching surfaces combine
// their values by the average: a bouncy card (0.8) on a plain table top (0)
// bounces with 0.4. Colliders hold the material by value.
#pragma once

namespace engine {

struct PhysicMaterial {
  // 0 = no bounce, 1 = keeps all its speed.
  float bounciness = 0.0f;
  float friction = 0.6f;
};

}  // namespace engine
