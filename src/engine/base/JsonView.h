// A checked, read-only look at one value of a content file. It knows its file and its path there,
// so whatever is missing or of the wrong kind throws a ContentError that says where. It also spares
// its users the compile time of the JSON library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine {

class JsonView {
 public:
  static JsonView Parse(std::string_view text, std::string_view file);
  // Takes over a tree that was built in memory. `where` stands in its errors.
  JsonView(Json tree, std::string where);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Has(std::string_view key) const;
  JsonView operator[](std::string_view key) const;
  JsonView At(size_t index) const;
  size_t Size() const;
  std::vector<JsonView> Elements() const;
  std::vector<std::pair<std::string, JsonView>> Members() const;
  // Fails on any other key, which is most likely a misspelt one.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // T is bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Int2 or Color. A colour
  // is "#RRGGBB", "#RRGGBBAA" or three or four numbers from 0 to 1.
  template <class T>
  T As() const;

  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> list;
    for (const JsonView& element : Elements()) list.push_back(element.As<T>());
    return list;
  }

  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }

  const Json& Tree() const { return *_value; }
  const std::string& Where() const { return _where; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonView(const JsonView& parent, const Json& value, std::string_view step);
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<const Json> _value;  // Shares ownership of the whole document.
  std::string _where;
};

// clang-format off
template <> bool JsonView::As() const;
template <> int JsonView::As() const;
template <> int64_t JsonView::As() const;
template <> float JsonView::As() const;
template <> double JsonView::As() const;
template <> std::string JsonView::As() const;
template <> Vec2 JsonView::As() const;
template <> Vec3 JsonView::As() const;
template <> Vec4 JsonView::As() const;
template <> Int2 JsonView::As() const;
template <> Color JsonView::As() const;
// clang-format on

}  // namespace engine
