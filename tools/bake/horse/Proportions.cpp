/*
 * Scales each bone's offset from its parent, then fits mesh and clips to the skeleton that
 * results. The grown skeleton is copied first, because vertices, soles and clearances are all
 * measured against it. Order matters: pivots are placed, vertices follow them, both are sheared
 * level, and the clips are corrected last against the finished skeleton.
 */
#include "bake/horse/Proportions.h"

#include <algorithm>

#include "bake/horse/Curves.h"

namespace bake::horse {
namespace {

std::vector<Vec3> ReadScales(const Skeleton& skeleton, const JsonView& description) {
  // Called for its failure alone, so that a misspelt bone is reported.
  for (const auto& [name, scale] : description.Members()) skeleton.IndexOf(name, scale);
  std::vector<Vec3> scales;
  for (const Bone& bone : skeleton.bones) {
    // Parents precede their children, so the parent's scale is already in the list. Cutting the
    // name at the dot lets both bones of a pair read one entry.
    const Vec3 inherited = bone.parent < 0 ? Vec3(1) : scales[bone.parent];
    scales.push_back(description.Get(bone.name.substr(0, bone.name.find('.')), inherited));
  }
  return scales;
}

void Reshape(Vertex& vertex, const Skeleton& from, const Skeleton& to,
             const std::vector<Vec3>& scales) {
  Vec3 position(0);
  Vec3 scale(0);
  for (size_t bone = 0; bone < scales.size(); ++bone) {
    position += vertex.weights[bone] *
                (to.bones[bone].pivot + (vertex.position - from.bones[bone].pivot) * scales[bone]);
    scale += vertex.weights[bone] * scales[bone];
  }
  // Normals are divided by the scale so that they stay perpendicular under uneven scaling. This
  // one needs the old normal, so it comes before the normal is overwritten.
  const Vec3 blownNormal = Unit((vertex.normal + vertex.windNormalOffset) / scale);
  vertex.position = position;
  vertex.normal = Unit(vertex.normal / scale);
  vertex.windOffset *= scale;
  vertex.windNormalOffset = blownNormal - vertex.normal;
}

// Of the hoof that is nearest to the ground, above where it stands at rest.
float Clearance(const Skeleton& skeleton, const Pose& pose) {
  const std::vector<Vec3> pivots = PosedPivots(skeleton, pose);
  float lowest = 9;
  for (size_t i = 0; i < pivots.size(); ++i) {
    const Bone& bone = skeleton.bones[i];
    if (bone.name.find("hoof") != std::string::npos)
      lowest = std::min(lowest, pivots[i].y - bone.pivot.y);
  }
  return lowest;
}

}  // namespace

void Reproportion(Horse& horse, const JsonView& description) {
  const Skeleton grown = horse.skeleton;
  Skeleton& skeleton = horse.skeleton;
  const std::vector<Vec3> scales = ReadScales(grown, description);
  for (size_t i = 0; i < scales.size(); ++i) {
    const int parent = grown.bones[i].parent;
    if (parent < 0) continue;
    // The parent's pivot has already moved. With a parent scale of 0.7, a child 0.5 below it ends
    // up 0.35 below.
    skeleton.bones[i].pivot = skeleton.bones[parent].pivot +
                              (grown.bones[i].pivot - grown.bones[parent].pivot) * scales[parent];
  }

  // Fore and hind legs will not have shrunk quite alike, so the whole is sheared to stand level.
  const auto sole = [&](const char* hoof) {
    const int bone = grown.IndexOf(hoof, description);
    // The grown horse stands on y = 0. A hoof pivot once at 0.08, scaled by 0.5 and now at 0.30,
    // has its sole at 0.26.
    return skeleton.bones[bone].pivot - Vec3(0, grown.bones[bone].pivot.y * scales[bone].y, 0);
  };
  const Vec3 fore = sole("fhoof");
  const Vec3 hind = sole("hhoof");
  const auto setDown = [&](Vec3& point) {
    point.y -= glm::mix(hind.y, fore.y, (point.z - hind.z) / (fore.z - hind.z));
  };
  for (Part& part : horse.parts) {
    for (Vertex& vertex : part.mesh.vertices) {
      Reshape(vertex, grown, skeleton, scales);
      setDown(vertex.position);
    }
  }
  // Only now, since Reshape needs the pivots as they were before the shear.
  for (Bone& bone : skeleton.bones) setDown(bone.pivot);

  // The same angles on other legs would leave the hooves above or in the ground.
  const float size = skeleton.bones.front().pivot.y / grown.bones.front().pivot.y;
  for (Clip& clip : horse.clips) {
    clip.stride *= size;
    for (Pose& pose : clip.poses) {
      // Must be read before the shifts are scaled, as it belongs to the grown pose. A clearance of
      // 0.1 at size 0.6 becomes 0.06; if the new legs give 0.02, the first bone rises by 0.04.
      const float wanted = Clearance(grown, pose) * size;
      for (BonePose& bone : pose) bone.shift *= size;
      pose.front().shift.y += wanted - Clearance(skeleton, pose);
    }
  }
}

}  // namespace bake::horse
