/*
 * Takes a fingerprint of a named texture as worn by the models in view, and checks it against one
 * stored earlier. Digest collects the matching textures from active renderers, hashes each, and
 * answers only when they agree. Keep stores an answer under a name in a JSON file, and Expect
 * compares a new answer with the stored one. The comparison covers the whole object, so another
 * texture name or size fails it as well.
 */
#include "drive/ShownPixels.h"

#include <cstdint>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "engine/base/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace drive::ShownPixels {
namespace {

using namespace engine;

// FNV-1a over 64 bits: any pixel that changes changes it, which is all a comparison needs.
class Fnv {
 public:
  // The hash carries on from one call to the next, so adding two pieces equals adding them joined.
  // The product wraps at 64 bits, as the algorithm intends.
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * Prime;
  }
  uint64_t Value() const { return _hash; }

 private:
  static constexpr uint64_t Prime = 0x100000001b3;
  uint64_t _hash = 0xcbf29ce484222325;
};

std::string DigestOf(const Texture& texture) {
  const Image& image = texture.Pixels();
  Fnv hash;
  const Int2 size = image.Size();
  // Without the size, a 2 by 8 and a 4 by 4 image with the same bytes would hash alike.
  hash.Add(&size, sizeof size);
  const auto pixels = image.Pixels();
  hash.Add(pixels.data(), pixels.size_bytes());
  return fmt::format("{:016x}", hash.Value());
}

// The textures of that name that the renderers in view draw with.
std::set<const Texture*> TexturesInView(const std::string& name) {
  // A set, because many parts can share one texture, and a material may list its main texture
  // among its properties too. The pointers own nothing, so they must be used before the game runs
  // on and can drop a texture.
  std::set<const Texture*> found;
  const auto consider = [&](const std::shared_ptr<Texture>& texture) {
    if (texture && texture->Name() == name) found.insert(texture.get());
  };
  for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->GetObject().IsActiveInHierarchy()) continue;
    for (const MeshPart& part : renderer->Parts()) {
      if (!part.material) continue;
      consider(part.material->mainTexture);
      for (const auto& [slot, property] : part.material->properties) {
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&property))
          consider(*texture);
      }
    }
  }
  return found;
}

Json ReadKept(const std::filesystem::path& file) {
  const std::optional<std::string> text = TryReadFile(file);
  // No file yet counts as nothing kept, which lets the first Keep create it.
  if (!text) return Json::object();
  // With exceptions off, unreadable text yields a discarded value, which is no object either.
  // Broken text and a valid document of another kind, such as a list, thus meet the same Failure.
  Json kept = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!kept.is_object()) throw Failure(fmt::format("{} is damaged", file.filename().string()));
  return kept;
}

}  // namespace

Json Digest(const std::string& texture) {
  if (texture.empty()) throw Failure("expected a name and a texture");
  const std::set<const Texture*> textures = TexturesInView(texture);
  if (textures.empty()) throw Failure(fmt::format("nothing in view wears \"{}\"", texture));
  // Separate textures with equal pixels fall together here: digests a, a and b leave two entries
  // and fail, while a, a and a leave one and pass.
  std::set<std::string> digests;
  for (const Texture* each : textures) digests.insert(DigestOf(*each));
  if (digests.size() > 1) {
    throw Failure(fmt::format("{} textures named \"{}\" in view hold different pixels",
                              digests.size(), texture));
  }
  // Any of the textures will do, since the size was hashed along with the pixels.
  const Int2 size = (*textures.begin())->Size();
  return {{"texture", texture}, {"size", {size.x, size.y}}, {"digest", *digests.begin()}};
}

void Keep(const std::filesystem::path& file, const std::string& name, const Json& digest) {
  // The file is read whole and written back, so entries under other names survive and one under
  // the same name is replaced. A damaged file throws here, before anything is overwritten.
  Json kept = ReadKept(file);
  kept[name] = digest;
  WriteFile(file, kept.dump(2));
}

void Expect(const std::filesystem::path& file, const std::string& name, const Json& digest) {
  const Json kept = ReadKept(file);
  const auto found = kept.find(name);
  if (found == kept.end()) throw Failure(fmt::format("no digest kept under \"{}\"", name));
  if (*found != digest) {
    throw Failure(fmt::format("\"{}\" shows other pixels than under \"{}\": {} where {} was kept",
                              digest.value("texture", ""), name, digest.dump(), found->dump()));
  }
}

}  // namespace drive::ShownPixels
