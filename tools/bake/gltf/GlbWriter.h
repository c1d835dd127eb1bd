// Puts a binary glTF file together: its JSON, and the one buffer that its accessors read.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace bake {

// glTF is right-handed and the engine is not; x is negated on the way out, and again on the way in.
inline engine::Vec3 Mirrored(engine::Vec3 v) { return {-v.x, v.y, v.z}; }
inline engine::Json ToJson(engine::Vec3 v) { return {v.x, v.y, v.z}; }

class GlbWriter {
 public:
  // glTF's numbers for kinds of data, and for what a buffer is used as.
  enum Component { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
  enum Use { Other = 0, Vertices = 34962, Indices = 34963 };

  GlbWriter();

  engine::Json& operator[](const char* key) { return _json[key]; }
  // These answer the index of the new entry.
  size_t Add(const char* list, engine::Json entry);
  size_t AddView(std::string_view bytes, Use use = Other);

  // Unsigned shorts stand for fractions from 0 to 1.
  template <class T>
  size_t AddAccessor(const std::vector<T>& values, Component component, const char* type,
                     Use use = Vertices) {
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()),
                                 values.size() * sizeof(T));
    return Add("accessors", {{"bufferView", AddView(bytes, use)},
                             {"componentType", component},
                             {"normalized", component == UnsignedShort},
                             {"count", values.size()},
                             {"type", type}});
  }
  // With the bounds that positions must state.
  size_t AddPositions(const std::vector<engine::Vec3>& positions);

  std::string Encode();

 private:
  engine::Json _json;
  std::string _binary;
};

}  // namespace bake
