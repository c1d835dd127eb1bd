#include "engine/render/ModelInstance.h"

#include <stdexcept>

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(ModelInstance) {
  schema.Field("model", &ModelInstance::_model);
  schema.Field("materials", &ModelInstance::_replacements);
  schema.Field("shadows", &ModelInstance::_shadows);
}

ModelInstance::Replacements ModelInstance::Replacements::FromJson(const JsonView& description) {
  Replacements replacements;
  for (const auto& [name, value] : description.Members()) {
    replacements.byName[name] = Material::Read(value);
  }
  return replacements;
}

void ModelInstance::Assemble() {
  if (!_model) throw std::runtime_error("it needs a model");
  auto unused = _replacements.byName;
  std::vector<Ref<Object>> objects;
  for (const Model::Node& node : _model->nodes) {
    const Ref<Object> object = objects.emplace_back(
        Object::Create(node.name, node.parent < 0 ? GetObject() : *objects[node.parent]));
    object->SetLayer(GetObject().Layer());
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    if (node.parts.empty()) continue;

    std::vector<MeshPart> parts = node.parts;
    for (MeshPart& part : parts) {
      const auto replacement = _replacements.byName.find(part.material->name);
      if (replacement == _replacements.byName.end()) continue;
      unused.erase(replacement->first);
      part.material = replacement->second;
    }
    object->Add<MeshRenderer>(std::move(parts), _shadows);
  }
  if (!unused.empty())
    throw std::runtime_error("the model has no material " + unused.begin()->first);
}

}  // namespace engine
