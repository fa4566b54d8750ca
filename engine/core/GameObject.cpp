#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent()) {
    if (!t->Owner().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  scene_.RegisterComponent(component);
  if (scene_.IsLoading()) {
    scene_.pendingAwake_.push_back(component);
  } else if (ActiveInHierarchy() && !destroyRequested_) {
    scene_.AwakeAndEnable(*component);
  }
}

void GameObject::OnHierarchyActiveChanged(bool wasActiveInHierarchy) {
  const bool isActive = ActiveInHierarchy();
  if (isActive == wasActiveInHierarchy || scene_.IsLoading()) return;
  if (isActive) {
    ActivateSubtree();
  } else {
    DeactivateSubtree();
  }
}

void GameObject::ActivateComponents() {
  const auto snapshot = components_;
  for (auto& c : snapshot) {
    if (!c->destroyRequested_ && ActiveInHierarchy()) scene_.AwakeAndEnable(*c);
  }
}

void GameObject::DeactivateComponents() {
  const auto snapshot = components_;
  for (auto& c : snapshot) {
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    scene_.StopRoutines(*c);
  }
}

// Children switched off on their own keep their subtree off and are skipped.
void GameObject::ActivateSubtree() {
  ActivateComponents();
  const auto children = transform_.Children();
  for (Transform* child : children) {
    if (child->Owner().activeSelf_) child->Owner().ActivateSubtree();
  }
}

void GameObject::DeactivateSubtree() {
  DeactivateComponents();
  const auto children = transform_.Children();
  for (Transform* child : children) {
    if (child->Owner().activeSelf_) child->Owner().DeactivateSubtree();
  }
}

}  // namespace engine
