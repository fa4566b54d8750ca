// Where a scene object is: local position, rotation and scale under its parent,
// and the ordered list of its children. Every GameObject owns exactly one.
// Rotation is a quaternion; Euler angles follow the convention of MathUtil.h.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Owner() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  // Setting the value an object already has keeps the world matrices under it: layout sets
  // the same places every frame.
  void SetLocalPosition(glm::vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    WorldMoved();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    WorldMoved();
  }
  // Degrees, each read back in [0, 360).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  // The world scale, exact as long as no parent is rotated and scaled unevenly.
  glm::vec3 LossyScale() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  Transform* Parent() const { return parent_; }
  // Moves this object under a new parent (or to the scene root with nullptr),
  // as the new parent's last child. With keepWorldPosition the object stays
  // where it is on screen; without it the local values are kept.
  void SetParent(Transform* parent, bool keepWorldPosition = true);
  const std::vector<Transform*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  Transform& Child(std::size_t index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  std::vector<Transform*>& SiblingList();
  // This object and everything under it are elsewhere in the world now.
  void WorldMoved();

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // The world matrix is read many times a frame (drawing, text, layout, colliders) and changes for
  // few objects, so it is kept until this object or an ancestor moves. A stale transform's
  // descendants are all stale too, which lets WorldMoved stop at the first stale one.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable bool worldStale_ = true;
};

}  // namespace engine
