#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroyRequested_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    GetScene().AwakeAndEnable(*this);
  } else if (enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && enableNotified_ && !destroyRequested_ && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { GetScene().StopRoutine(handle); }

void Component::StopAllRoutines() { GetScene().StopRoutines(*this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> operation) {
  GetScene().ScheduleInvoke(*this, name, delaySeconds, std::move(operation));
}

void Component::CancelInvoke(const std::string& name) { GetScene().CancelInvokes(*this, name); }

void Component::CancelAllInvokes() { GetScene().CancelAllInvokes(*this); }

bool Component::IsInvoking(const std::string& name) const { return GetScene().IsInvoking(*this, name); }

}  // namespace engine
