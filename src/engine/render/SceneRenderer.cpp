/*
 * Draw puts the cameras in order, drops those whose picture would be cleared away, and draws each
 * view into its target or the given surface. A view collects draw items from the renderers that
 * its camera sees, sorts them, finds or compiles a shader variant for each and sets the GL state
 * item by item. Programs stay in a cache shared by the views, which WarmUp can fill ahead of time.
 * BeginView and EndView frame the drawing, and EndView restores state that the next clear relies
 * on.
 */
#include "engine/render/SceneRenderer.h"

#include <array>
#include <set>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderStats.h"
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
  // Front faces are wound clockwise here, and a mirroring matrix turns the winding round.
  glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
  glDepthMask(item.pass == Pass::Solid);
  Switch(GL_BLEND, isShadow || item.pass == Pass::SeeThrough);
  Switch(GL_STENCIL_TEST, isShadow);
  Switch(GL_POLYGON_OFFSET_FILL, isShadow);
  if (isShadow) {
    // Multiplies what is there by the shader's colour and leaves the target's alpha alone.
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
  } else if (item.material->alpha == AlphaMode::Add) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

ShaderVariant VariantFor(const DrawItem& item) {
  const Material& material = *item.material;
  const bool isShadow = item.pass == Pass::Shadow;
  const bool isMasked = material.alpha == AlphaMode::Mask;
  ShaderVariant variant{material.shader};
  const auto define = [&](const char* keyword, bool holds) {
    if (holds) variant.keywords.emplace(keyword);
  };
  define("SHADOW", isShadow);
  define("LIT", !isShadow && material.shading == Shading::Lit);
  define("BAKED", !isShadow && material.shading == Shading::Baked);
  // A shadow needs the texture only where a mask cuts holes in it.
  define("TEXTURED", material.mainTexture && (isMasked || !isShadow));
  define("MASKED", isMasked);
  define("SEE_THROUGH", material.IsSeeThrough());
  define("CLOTH", item.cloth);
  define("SKINNED", !item.joints.empty());
  define("INSTANCED", !item.instances.empty());
  return variant;
}

// Only while calls are counted by name.
std::string NameOf(const DrawItem& item) {
  // In the order of the values of Pass, which index it.
  static constexpr std::array PassNames{"", " (sky)", " (shadow)", " (see-through)"};
  return (item.name ? *item.name : std::string("Sky")) + PassNames[static_cast<size_t>(item.pass)];
}

void DrawWith(ShaderProgram& program, const DrawItem& item) {
  if (RenderStats::isNaming) RenderStats::Naming(NameOf(item));
  program.Set("Model", item.matrix);
  program.Set("Joints", item.joints);
  item.material->Bind(program);
  if (item.cloth) item.cloth->Bind(program);
  SetState(item);
  item.mesh->Draw(item.instances);
}

void BeginView(const Camera& camera) {
  if (camera.clear == CameraClear::Nothing) {
    // Relies on depth writes being on, which EndView sees to.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    ClearSurface(camera.background);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Where shadows overlap, only the first darkens a pixel.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // Pulls shadows towards the eye, so that they win against the ground they lie on.
  glPolygonOffset(0, -4);
}

void EndView() {
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// A camera that clears its target hides whatever the earlier ones drew there.
std::vector<Camera*> Uncovered(const std::vector<Camera*>& inOrder) {
  std::vector<Camera*> seen;
  for (Camera* camera : inOrder) {
    if (camera->clear != CameraClear::Nothing) {
      // Cameras without a target have null here and so count as sharing the surface. With a
      // clearing A, a B that clears nothing and a clearing C, all on the surface, only C is left.
      std::erase_if(seen, [&](const Camera* earlier) { return earlier->target == camera->target; });
    }
    seen.push_back(camera);
  }
  return seen;
}

}  // namespace

SceneRenderer& SceneRenderer::Current() { return World::Current().Get<SceneRenderer>(); }

void SceneRenderer::Draw(const Surface& surface) {
  std::vector<Camera*> inOrder = cameras;
  // Stable, so cameras of equal order keep the order of the list.
  std::stable_sort(inOrder.begin(), inOrder.end(),
                   [](const Camera* a, const Camera* b) { return a->order < b->order; });
  inOrder = Uncovered(inOrder);
  const auto drawAll = [&] {
    bool isCurrent = true;
    for (const Camera* camera : inOrder) {
      BindSurface(camera->target ? camera->target->Begin() : surface);
      DrawView(*camera);
      if (!camera->target) continue;
      camera->target->End();
      // False once a target has shown itself with a stale picture.
      isCurrent &= !camera->target->ShowsStalePicture();
    }
    return isCurrent;
  };
  // A video board that has only now come into view gets its picture from the first attempt.
  if (!drawAll()) drawAll();
  // The last camera may have left its own target bound.
  BindSurface(surface);
}

void SceneRenderer::DrawView(const Camera& camera) {
  const SceneLighting lighting(camera, settings, lights);
  DrawList list(camera, lighting.ShadowProjection(), settings.shadowDistance);
  for (Renderer* renderer : renderers) {
    if (camera.layers.Has(renderer->GetObject().Layer())) list.Collect(*renderer);
  }
  if (camera.clear == CameraClear::Sky && settings.sky) list.AddSky(_dome, settings.sky->panorama);

  BeginView(camera);
  std::set<const ShaderProgram*> prepared;
  for (const DrawItem& item : list.Sorted()) {
    ShaderProgram& program = ProgramFor(VariantFor(item));
    if (!program.Use()) continue;
    // Uniforms stay with their program, so what holds for the whole view is set once per program.
    if (prepared.insert(&program).second) {
      program.Set("ViewProjection", camera.ViewProjection());
      program.Set("Eye", camera.GetObject().Position());
      // After 3661.5 seconds the shaders get 61.5.
      program.Set("Time", static_cast<float>(std::fmod(Time::Now(), TimePeriod)));
      program.Set("ShadowDistance", settings.shadowDistance);
      lighting.Bind(program);
    }
    DrawWith(program, item);
  }
  // Calls from elsewhere count as 2D again.
  RenderStats::Naming({});
  EndView();
}

// DrawView keeps the addresses of these programs while others are added, so `_programs` must be a
// container that doesn't move its elements.
ShaderProgram& SceneRenderer::ProgramFor(const ShaderVariant& variant) {
  if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
  std::vector<std::string> keywords(variant.keywords.begin(), variant.keywords.end());
  // Not part of the key, so CompiledVariants doesn't list it and its result suits a machine with a
  // GPU as well.
  if (GlContext::IsSoftware()) keywords.emplace_back("SOFTWARE");
  return _programs.try_emplace(variant, variant.shader, keywords).first->second;
}

// Drivers finish a shader only when it is first drawn with, and for the state of that moment, so
// each draws a speck as it would in earnest.
void SceneRenderer::WarmUp(const std::set<ShaderVariant>& variants) {
  constexpr int Side = 4;
  Geometry quad;
  quad.AddQuad(Vec3(0), Axis::Right, Axis::Up, Colors::White);
  Mesh mesh(std::move(quad));
  const Material material{.mainTexture = std::make_shared<Texture>(Image(Side, Side))};
  RenderTexture target{Int2(Side)};
  BindSurface(target.Begin());
  BeginView(Camera());
  for (const ShaderVariant& variant : variants) {
    // The keywords are taken as given. The item only has to match them in its pass and its
    // instances, as these decide the GL state and the kind of draw.
    ShaderProgram& program = ProgramFor(variant);
    if (!program.Use()) continue;
    DrawItem item{&mesh, &material, Mat4(1), Pass::Solid};
    if (variant.keywords.contains("SEE_THROUGH")) item.pass = Pass::SeeThrough;
    // Comes second, as the shadow of a see-through material has both keywords and is drawn in the
    // shadow pass.
    if (variant.keywords.contains("SHADOW")) item.pass = Pass::Shadow;
    if (variant.keywords.contains("INSTANCED")) item.instances = {item.matrix};
    DrawWith(program, item);
  }
  EndView();
  target.End();
}

// The result has the form that WarmUp takes, so it can be kept and compiled ahead of use.
std::set<ShaderVariant> SceneRenderer::CompiledVariants() const {
  std::set<ShaderVariant> variants;
  for (const auto& [variant, program] : _programs) variants.insert(variant);
  return variants;
}

}  // namespace engine
