/*
 * Walks a JSON tree by making a new view for each step down. A view points at its own value, keeps
 * the whole tree alive and carries the path that led to it. Lookups and conversions check the kind
 * first and end in Fail, which puts that path in front of the problem. Vectors and colours are
 * read through the views of their elements, so an error in one number names that number.
 */
#include "engine/base/JsonView.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const JsonView& view) {
  // The length must match exactly; a longer list is not cut.
  if (!view.IsArray() || view.Size() != static_cast<size_t>(Vector::length())) {
    view.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i)
    vector[i] = view.At(i).As<typename Vector::value_type>();
  return vector;
}

}  // namespace

JsonView JsonView::Parse(std::string_view text, std::string_view file) {
  return {ParseJson(text, file), std::string(file)};
}

// The root of a document: it alone allocates the shared tree, and the views below it borrow that
// ownership.
JsonView::JsonView(Json tree, std::string where)
    : _value(std::make_shared<const Json>(std::move(tree))), _where(std::move(where)) {}

// The pointer aims at the child but shares the parent's ownership, so a view may outlive the one
// it came from. The first step adds " at ", and later ones only a slash: "a.json", then "a.json at
// /items", then "a.json at /items/0".
JsonView::JsonView(const JsonView& parent, const Json& value, std::string_view step)
    : _value(parent._value, &value),
      _where(fmt::format("{}{}/{}", parent._where,
                         parent._where.find(" at /") == std::string::npos ? " at " : "", step)) {}

bool JsonView::IsNull() const { return _value->is_null(); }
bool JsonView::IsBool() const { return _value->is_boolean(); }
bool JsonView::IsNumber() const { return _value->is_number(); }
bool JsonView::IsString() const { return _value->is_string(); }
bool JsonView::IsArray() const { return _value->is_array(); }
bool JsonView::IsObject() const { return _value->is_object(); }

// False as well when the value is no object, so a Get with a fallback then gives the fallback
// instead of failing.
bool JsonView::Has(std::string_view key) const { return _value->contains(key); }

JsonView JsonView::operator[](std::string_view key) const {
  Expect(IsObject(), "an object");
  const auto found = _value->find(key);
  if (found == _value->end()) Fail(fmt::format("\"{}\" is missing", key));
  return {*this, *found, key};
}

JsonView JsonView::At(size_t index) const {
  Expect(IsArray(), "a list");
  if (index >= Size()) Fail(fmt::format("expected at least {} entries", index + 1));
  return {*this, (*_value)[index], std::to_string(index)};
}

// Does not check the kind: null counts 0, and a single number or text counts 1. Callers that need
// a list test for one first.
size_t JsonView::Size() const { return _value->size(); }

std::vector<JsonView> JsonView::Elements() const {
  Expect(IsArray(), "a list");
  std::vector<JsonView> elements;
  for (size_t i = 0; i < Size(); ++i) elements.push_back(At(i));
  return elements;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, JsonView>> members;
  // Members come in the order of the file, since the tree keeps it.
  for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonView(*this, value, key));
  }
  return members;
}

void JsonView::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      // Fails on the member's own view, so the path in the message ends with the unknown key.
      value.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
    }
  }
}

void JsonView::Fail(std::string_view problem) const { throw ContentError(_where, problem); }

// Names both the kind that was wanted and the one found, as in "expected a list, not string".
void JsonView::Expect(bool holds, std::string_view kind) const {
  if (!holds) Fail(fmt::format("expected {}, not {}", kind, _value->type_name()));
}

template <>
bool JsonView::As() const {
  Expect(IsBool(), "true or false");
  return _value->get<bool>();
}

template <>
int64_t JsonView::As() const {
  // Goes by how the number is written: 3 passes, and 3.0 does not.
  Expect(_value->is_number_integer(), "a whole number");
  // Numbers without a minus sign are held unsigned, and one above the signed range would turn
  // negative in the conversion.
  if (_value->is_number_unsigned() && !std::in_range<int64_t>(_value->get<uint64_t>())) {
    Fail("the number is too large");
  }
  return _value->get<int64_t>();
}

template <>
int JsonView::As() const {
  // Read at full width first, so that a number too large for an int is refused and not cut.
  const auto value = As<int64_t>();
  if (!std::in_range<int>(value)) Fail("the number is too large");
  return static_cast<int>(value);
}

template <>
double JsonView::As() const {
  // Whole numbers pass too, so a file may say 1 for 1.0.
  Expect(IsNumber(), "a number");
  return _value->get<double>();
}

template <>
float JsonView::As() const {
  return static_cast<float>(As<double>());
}

template <>
std::string JsonView::As() const {
  Expect(IsString(), "a text");
  return _value->get<std::string>();
}

// clang-format off
template <> Vec2 JsonView::As() const { return ReadVector<Vec2>(*this); }
template <> Vec3 JsonView::As() const { return ReadVector<Vec3>(*this); }
template <> Vec4 JsonView::As() const { return ReadVector<Vec4>(*this); }
template <> Int2 JsonView::As() const { return ReadVector<Int2>(*this); }
// clang-format on

template <>
Color JsonView::As() const {
  // Three numbers get an alpha of 1. A list of another length goes to the reader of four, which
  // fails unless it has four.
  if (IsArray()) return Color::FromVec4(Size() == 3 ? Vec4(As<Vec3>(), 1) : As<Vec4>());
  const auto color = Color::Parse(As<std::string>());
  if (!color) Fail(fmt::format("\"{}\" is not a colour", As<std::string>()));
  return *color;
}

}  // namespace engine
