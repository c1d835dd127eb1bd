/*
 * Gathers JSON entries and binary data side by side. Entries refer to each other by the indices
 * that the Add methods return. Encode comes last and joins both parts into one file.
 */
#include "bake/gltf/GlbWriter.h"

namespace bake {
namespace {

using namespace engine;

std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }

}  // namespace

GlbWriter::GlbWriter() {
  _json["asset"]["version"] = "2.0";
  _json["scene"] = 0;
}

size_t GlbWriter::Add(const char* list, Json entry) {
  _json[list].push_back(std::move(entry));
  return _json[list].size() - 1;
}

size_t GlbWriter::AddView(std::string_view bytes, Use use) {
  Json view{{"buffer", 0}, {"byteOffset", _binary.size()}, {"byteLength", bytes.size()}};
  if (use != Other) view["target"] = use;
  // The offset above was taken before this, and the length leaves out the padding, which only
  // aligns the next view.
  _binary += bytes;
  Pad(_binary, 0);
  return Add("bufferViews", std::move(view));
}

size_t GlbWriter::AddPositions(const std::vector<Vec3>& positions) {
  // Needs at least one position.
  Vec3 min = positions.front();
  Vec3 max = min;
  for (const Vec3 position : positions) {
    min = glm::min(min, position);
    max = glm::max(max, position);
  }
  const size_t accessor = AddAccessor(positions, Float, "VEC3");
  _json["accessors"][accessor].update({{"min", ToJson(min)}, {"max", ToJson(max)}});
  return accessor;
}

std::string GlbWriter::Encode() {
  constexpr size_t HeaderSize = 12;
  _json["buffers"][0]["byteLength"] = _binary.size();
  std::string text = _json.dump();
  Pad(text, ' ');
  // Each chunk has 8 bytes of length and name before it: 100 of text and 40 of data make 12 + 8 +
  // 100 + 8 + 40 = 168 in all.
  const std::string chunks =
      Word(text.size()) + "JSON" + text + Word(_binary.size()) + std::string("BIN\0", 4) + _binary;
  return "glTF" + Word(2) + Word(HeaderSize + chunks.size()) + chunks;
}

}  // namespace bake
