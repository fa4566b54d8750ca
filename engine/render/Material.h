// How a sprite is shaded: a shader kind and its named float settings. Shared by
// every renderer that uses it (a change shows on all of them); Clone makes one
// of its own. Kinds: the default shader; "Dissolve" with "_Progress" (1 whole,
// 0 burnt away); "Sky" with "_Rotation" (degrees the backdrop is turned);
// "Additive" adds its light to what lies below (glows).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace engine {

enum class ShaderKind { Default, Dissolve, Sky, Additive };

class Material {
 public:
  explicit Material(ShaderKind kind = ShaderKind::Default, std::string name = "Default");

  // The shared default material every sprite starts with.
  static const std::shared_ptr<Material>& Default();
  static std::shared_ptr<Material> Create(ShaderKind kind, std::string name);

  const std::string& Name() const { return name_; }
  ShaderKind Kind() const { return kind_; }

  void SetFloat(std::string_view property, float value);
  // The value set, or the shader's default for a known property, or fallback.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  bool HasFloat(std::string_view property) const;
  // Colour settings ("_Color" tints every sprite drawn with it, "_Tint" the sky).
  void SetColor(std::string_view property, glm::vec4 value);
  glm::vec4 GetColor(std::string_view property, glm::vec4 fallback = glm::vec4(1.0f)) const;
  // The picture of a sky (wrapped around the viewer, left edge meeting right edge).
  const SpritePtr& MainTexture() const { return mainTexture_; }
  void SetMainTexture(SpritePtr sprite) { mainTexture_ = std::move(sprite); }

  std::shared_ptr<Material> Clone() const;

 private:
  ShaderKind kind_;
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> colors_;
  SpritePtr mainTexture_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
