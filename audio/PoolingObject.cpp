#include "audio/PoolingObject.h"

#include "audio/ResourcePool.h"
#include "engine/core/GameObject.h"

namespace klondike {
namespace {

constexpr const char* DISABLE = "Disable";

}  // namespace

void PoolingObject::OnEnable() {
  if (auto pool = resourcePool_.lock()) GetTransform().SetParent(&pool->GetParent(), true);
  if (disableItSelfInSeconds_ > 0.0f) Invoke(DISABLE, disableItSelfInSeconds_, [this] { Disable(); });
}

// A copy handed back early must not be cut short on its next borrow by the
// timer of the last one, so a pending automatic return ends here.
void PoolingObject::Disable() {
  CancelInvoke(DISABLE);
  disableItSelfInSeconds_ = NO_AUTO_DISABLE;
  if (auto pool = resourcePool_.lock()) pool->SendBackToThePool(Owner());
  Owner().SetActive(false);
}

void PoolingObject::HandBack(engine::GameObject& copy) {
  if (auto* pooling = copy.GetComponent<PoolingObject>()) {
    pooling->Disable();
  } else {
    copy.SetActive(false);
  }
}

}  // namespace klondike
