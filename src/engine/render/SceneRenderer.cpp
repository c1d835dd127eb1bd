#include "engine/render/SceneRenderer.h"

#include <set>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Pass = DrawItem::Pass;

// Shaders get the time modulo this many seconds, so that a float holds it finely enough.
constexpr double TimePeriod = 3600;

void Switch(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

void SetState(const DrawItem& item) {
  const bool isShadow = item.pass == Pass::Shadow;
  Switch(GL_CULL_FACE, !item.material->isTwoSided);
  glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
  glDepthMask(item.pass == Pass::Solid);
  Switch(GL_BLEND, isShadow || item.pass == Pass::SeeThrough);
  Switch(GL_STENCIL_TEST, isShadow);
  Switch(GL_POLYGON_OFFSET_FILL, isShadow);
  if (isShadow) {
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
  } else if (item.material->alpha == AlphaMode::Add) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void BeginView(const Camera& camera) {
  if (camera.clear == CameraClear::Nothing) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    ClearSurface(camera.background);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Where shadows overlap, only the first darkens a pixel.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glPolygonOffset(0, -4);
}

void EndView() {
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

SceneRenderer& SceneRenderer::Current() { return World::Current().Get<SceneRenderer>(); }

void SceneRenderer::Draw(const Surface& surface) {
  std::vector<Camera*> inOrder = cameras;
  std::stable_sort(inOrder.begin(), inOrder.end(),
                   [](const Camera* a, const Camera* b) { return a->order < b->order; });
  const auto drawAll = [&] {
    bool isCurrent = true;
    for (const Camera* camera : inOrder) {
      BindSurface(camera->target ? camera->target->Begin() : surface);
      DrawView(*camera);
      if (!camera->target) continue;
      camera->target->End();
      isCurrent &= !camera->target->ShowsStalePicture();
    }
    return isCurrent;
  };
  // A video board that has only now come into view gets its picture from the first attempt.
  if (!drawAll()) drawAll();
  BindSurface(surface);
}

void SceneRenderer::DrawView(const Camera& camera) {
  const SceneLighting lighting(camera, settings, lights);
  DrawList list(camera, lighting.ShadowProjection());
  for (Renderer* renderer : renderers) {
    if (camera.layers.Has(renderer->GetObject().Layer())) renderer->Collect(list);
  }
  if (camera.clear == CameraClear::Sky && settings.sky) list.AddSky(_dome, settings.sky->panorama);

  BeginView(camera);
  std::set<const ShaderProgram*> prepared;
  for (const DrawItem& item : list.Sorted()) {
    ShaderProgram& program = ProgramFor(item);
    if (!program.Use()) continue;
    if (prepared.insert(&program).second) {
      program.Set("ViewProjection", camera.ViewProjection());
      program.Set("Eye", camera.GetObject().Position());
      program.Set("Time", static_cast<float>(std::fmod(Time::Now(), TimePeriod)));
      lighting.Bind(program);
    }
    program.Set("Model", item.matrix);
    item.material->Bind(program);
    SetState(item);
    item.mesh->Draw();
  }
  EndView();
}

ShaderProgram& SceneRenderer::ProgramFor(const DrawItem& item) {
  const Material& material = *item.material;
  const bool isMasked = material.alpha == AlphaMode::Mask;
  std::vector<std::string> keywords;
  if (item.pass == Pass::Shadow) {
    keywords.emplace_back("SHADOW");
  } else if (material.shading != Shading::Glow) {
    keywords.emplace_back(material.shading == Shading::Lit ? "LIT" : "BAKED");
  }
  if (material.mainTexture && (isMasked || item.pass != Pass::Shadow))
    keywords.emplace_back("TEXTURED");
  if (isMasked) keywords.emplace_back("MASKED");
  if (material.IsSeeThrough()) keywords.emplace_back("SEE_THROUGH");
  if (GlContext::IsSoftware()) keywords.emplace_back("SOFTWARE");
  return _programs.try_emplace({material.shader, keywords}, material.shader, keywords)
      .first->second;
}

}  // namespace engine
