// One object of the scene: a name, an active flag, a layer number for ray
// masks, a Transform and its components. The Scene creates and owns every
// object; others hold a reference while it lives or a Handle() that expires.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return scene_; }
  std::weak_ptr<GameObject> Handle() { return weak_from_this(); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool IsDestroyed() const { return destroyRequested_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
    T& ref = *component;
    Attach(component);
    return ref;
  }

  // The first component of type T on this object (destroyed ones excluded).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectOwn(found);
    return found;
  }
  // This object, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This object, then its parent, grandparent and so on.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
      if (auto* c = t->Owner().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::shared_ptr<Component> component);
  // Runs the steps due after this object's active-in-hierarchy state may have changed.
  void OnHierarchyActiveChanged(bool wasActiveInHierarchy);
  void ActivateComponents();
  void DeactivateComponents();
  void ActivateSubtree();
  void DeactivateSubtree();

  template <class T>
  void CollectOwn(std::vector<T*>& found) const {
    for (auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectOwn(found);
    for (Transform* child : transform_.Children()) child->Owner().CollectInChildren(found, includeInactive);
  }

  Scene& scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  int layer_ = 0;
};

}  // namespace engine
