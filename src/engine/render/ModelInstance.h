// Builds a model's nodes as objects under its own, each under the node's name and with a
// MeshRenderer where the node has a mesh. A prefab can then change them like any children. A model
// that moves also gets an Animator, which keeps its bare bones to itself.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

class ModelInstance : public Component {
 public:
  static void Describe(Schema<ModelInstance>& schema);

  // Materials that stand in for those of the model, by the latter's names.
  struct Replacements {
    static Replacements FromJson(const JsonView& description);
    std::map<std::string, std::shared_ptr<Material>> byName;
  };

 private:
  void Assemble() override;
  bool IsFixedByAssembly() const override { return true; }

  std::shared_ptr<Model> _model;
  Replacements _replacements;
  Shadows _shadows = Shadows::Off;
};

}  // namespace engine
