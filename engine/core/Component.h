// A behaviour or a piece of data attached to a GameObject. The object owns its
// components; the scene drives their steps. Lifecycle, in this order:
//
//   created   Awake()      once, when added to an object that is active in the
//                          hierarchy, or when that object first becomes active
//   enabled   OnEnable()   each time it becomes enabled on an active object
//   started   Start()      once, at the beginning of the first frame it is
//                          enabled and active in, before any Update of that frame
//   updated   Update()     every frame while enabled and active, then
//             LateUpdate() after routines and tweens of that frame
//   disabled  OnDisable()  when disabled, deactivated, or before destruction
//   destroyed OnDestroy()  at the end of the frame in which Destroy was asked
//
// No virtual step is ever called from a constructor; structural changes made
// inside a step (adding, destroying, re-parenting) are applied safely because
// every step walks a snapshot and destruction waits for the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyRequested_; }

  // Runs a routine owned by this component: its first part runs now, the rest
  // after each wait. It ends quietly when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls an operation by name after a delay in game time; a name may be
  // pending several times. Cancelled with the component.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> operation);
  void CancelInvoke(const std::string& name);
  void CancelAllInvokes();
  bool IsInvoking(const std::string& name) const;

  template <class T>
  std::weak_ptr<T> WeakSelf() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
};

}  // namespace engine
