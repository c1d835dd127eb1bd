/*
 * Assemble walks the model's nodes once and makes an object for each, while the bones found by
 * FindBareBones only leave an empty entry. The list of objects thus keeps the model's node
 * numbers, by which each mesh renderer is tied to the Animator. Materials are swapped by name on
 * the way.
 */
#include "engine/render/ModelInstance.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Joints with nothing but other joints under them. Only the animator needs those.
std::vector<bool> FindBareBones(const Model& model) {
  std::vector<bool> isBare(model.nodes.size());
  for (const Model::Skin& skin : model.skins) {
    for (const Model::Joint& joint : skin)
      isBare[joint.node] = model.nodes[joint.node].parts.empty();
  }
  // Goes from the last node to the first, which needs parents to come before their children. A
  // mesh below a joint so clears every joint above it: with joints 0, 1 and 2 in a chain and a
  // mesh node 3 under 1, only 2 stays bare.
  for (size_t node = model.nodes.size(); node-- > 0;) {
    if (!isBare[node] && model.nodes[node].parent >= 0) isBare[model.nodes[node].parent] = false;
  }
  return isBare;
}

}  // namespace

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
  const Ref<Animator> animator =
      _model->skins.empty() && _model->clips.empty() ? nullptr : GetObject().GetOrAdd<Animator>();
  const std::vector<bool> isBone = FindBareBones(*_model);
  for (const Model::Node& node : _model->nodes) {
    if (isBone[objects.size()]) {
      // Keeps the numbering. No object looks here for its parent, as whatever is below a bare bone
      // is bare too.
      objects.emplace_back();
      continue;
    }
    const Ref<Object> object = objects.emplace_back(
        Object::Create(node.name, node.parent < 0 ? GetObject() : *objects[node.parent]));
    object->SetLayer(GetObject().Layer());
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    if (node.parts.empty()) continue;

    // A copy, since the model's own parts must keep their materials for other instances.
    std::vector<MeshPart> parts = node.parts;
    for (MeshPart& part : parts) {
      const auto replacement = _replacements.byName.find(part.material->name);
      if (replacement == _replacements.byName.end()) continue;
      unused.erase(replacement->first);
      part.material = replacement->second;
    }
    object->Add<MeshRenderer>(std::move(parts), _shadows)
        ->Follow(animator, std::ssize(objects) - 1, node.skin);
  }
  if (animator) animator->Bind(_model, std::move(objects));
  // A replacement that matched nothing, such as a misspelt name, fails here.
  if (!unused.empty())
    throw std::runtime_error("the model has no material " + unused.begin()->first);
}

}  // namespace engine
