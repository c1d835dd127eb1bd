// Reads a record of the remote configuration whose members are named like its fields.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/JsonView.h"
#include "engine/scene/FieldCodec.h"

// Fills these fields of `record` from the object `json`. One that is left out keeps its value; one
// of the wrong kind throws a ContentError.
#define READ_MEMBERS(...) ENGINE_FOR_EACH(READ_MEMBER, __VA_ARGS__) static_assert(true)
#define READ_MEMBER(name) ReadMember(json, #name, record.name);

template <class T>
void ReadMember(const engine::JsonView& json, std::string_view name, T& field) {
  if (!json.IsObject()) json.Fail("expected an object");
  if (!json.Has(name)) return;
  const engine::JsonView value = json[name];
  if constexpr (std::same_as<T, uint32_t>) {
    if (!std::in_range<T>(value.As<int64_t>())) value.Fail("the number is out of range");
    field = static_cast<T>(value.As<int64_t>());
  } else {
    field = value.As<T>();
  }
  if constexpr (std::floating_point<T>) {
    if (!std::isfinite(field)) value.Fail("the number is out of range");
  }
}
