#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderKind kind, std::string name) : kind_(kind), name_(std::move(name)) {
  if (kind_ == ShaderKind::Dissolve) floats_["_Progress"] = 1.0f;
  if (kind_ == ShaderKind::Sky) floats_["_Rotation"] = 0.0f;
}

const std::shared_ptr<Material>& Material::Default() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>();
  return material;
}

std::shared_ptr<Material> Material::Create(ShaderKind kind, std::string name) {
  return std::make_shared<Material>(kind, std::move(name));
}

void Material::SetFloat(std::string_view property, float value) {
  auto found = floats_.find(property);
  if (found != floats_.end()) {
    found->second = value;
  } else {
    floats_.emplace(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto found = floats_.find(property);
  return found != floats_.end() ? found->second : fallback;
}

bool Material::HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

void Material::SetColor(std::string_view property, glm::vec4 value) {
  auto found = colors_.find(property);
  if (found != colors_.end()) {
    found->second = value;
  } else {
    colors_.emplace(std::string(property), value);
  }
}

glm::vec4 Material::GetColor(std::string_view property, glm::vec4 fallback) const {
  auto found = colors_.find(property);
  return found != colors_.end() ? found->second : fallback;
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace engine
