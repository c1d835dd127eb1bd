// What one camera has in view, in the order in which it is cheapest and right to draw it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Cloth;
class Renderer;

struct DrawItem {
  enum class Pass { Solid, Sky, Shadow, SeeThrough };

  Mesh* mesh;
  const Material* material;
  Mat4 matrix;
  Pass pass;
  bool isMirrored = false;
  std::span<const Vec4> joints;
  // Within a pass, the lowest is drawn first.
  float rank = 0;
  const Cloth* cloth = nullptr;
  // When one call draws the mesh in several places: all of them, `matrix` first.
  std::vector<Mat4> instances;
  bool isParticles = false;
  // The renderer's object, for counting calls by name; null for the sky.
  const std::string* name = nullptr;
};

class DrawList {
 public:
  DrawList(const Camera& camera, std::optional<Mat4> shadowProjection, float shadowDistance);

  const Camera& GetCamera() const { return _camera; }

  // Has the renderer add its meshes.
  void Collect(Renderer& renderer);

  // All of these drop what is out of view. The mesh and the material must outlive the list.
  void Add(Mesh& mesh, const Material& material, const Mat4& matrix,
           std::span<const Vec4> joints = {});
  // Sorted as if it lay at that distance from the camera.
  void AddSeeThrough(Mesh& mesh, const Material& material, const Mat4& matrix, float distance);
  void AddShadow(Mesh& mesh, const Material& material, const Mat4& matrix,
                 std::span<const Vec4> joints = {});
  // The mesh is in world space and made for this list alone, which may join others onto it.
  void AddParticles(Mesh& mesh, const Material& material);
  void AddSky(Mesh& dome, const Material& panorama);

  const std::vector<DrawItem>& Sorted();

 private:
  void AddIfSeen(DrawItem item, std::optional<float> distance = {});
  void JoinParticles();
  void JoinInstances();

  const Camera& _camera;
  Frustum _frustum;
  std::optional<Mat4> _shadowProjection;
  float _shadowDistance;
  const Cloth* _cloth = nullptr;       // Of the renderer that is adding.
  const std::string* _name = nullptr;  // The same renderer's object's.
  std::vector<DrawItem> _items;
};

}  // namespace engine
