// How a value of each type is read from a prefab and carried into a copy. Known are: what
// JsonView::As reads, enums with ENUM_NAMES, structs with `static T FromJson(const JsonView&)`,
// assets (`std::shared_ptr<T>`, by path), `Ref<T>`, and vectors, arrays and optionals of all these.
// Specialise FieldCodec for anything else.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Styles.h"

// Calls `macro` with each of up to 256 arguments.
#define ENGINE_FOR_EACH(macro, ...) ENGINE_EXPAND(ENGINE_FOR_EACH_STEP(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) \
  ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) \
  ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) \
  ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__

// Lets content name an enum's values, in any case. Write it in the enum's namespace, outside any
// class: ENUM_NAMES(Bounce::BounceDirection, UPDOWN, LEFTRIGHT)
#define ENUM_NAMES(Enum, ...)                                                               \
  [[maybe_unused]] inline auto EnumNames(Enum) {                                            \
    using NamedEnum = Enum;                                                                 \
    return std::vector<::engine::EnumName>{ENGINE_FOR_EACH(ENGINE_ENUM_NAME, __VA_ARGS__)}; \
  }
#define ENGINE_ENUM_NAME(value) {#value, static_cast<int>(NamedEnum::value)},

namespace engine {

struct EnumName {
  std::string_view name;
  int value;
};
int ReadEnum(const JsonView& value, const std::vector<EnumName>& names);
template <class Enum>
Enum ReadEnum(const JsonView& owner, std::string_view key, Enum fallback) {
  return owner.Has(key) ? static_cast<Enum>(ReadEnum(owner[key], EnumNames(fallback))) : fallback;
}

// The object that a reference written on `holder` means: "." is the holder, ".." its parent,
// "Prefabs/..." a template, and any other name or path the nearest match, first under the holder,
// then under each of its ancestors. Fails when there is none.
Object& ResolveReference(const JsonView& value, Object& holder);

// For "Holder/*": each child of Holder, with a reference by which it means itself.
std::vector<std::pair<JsonView, Object*>> ResolveChildren(const JsonView& value, Object& holder);

// The part that plain values share.
struct PlainCodec {
  static constexpr bool IsLink = false;
  static void Remap(auto& /*value*/, const CopyMap&) {}
};

template <class T>
struct FieldCodec : PlainCodec {
  static T Read(const JsonView& value, Object& /*holder*/) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(ReadEnum(value, EnumNames(T{})));
    } else if constexpr (requires { T::FromJson(value); }) {
      return T::FromJson(value);
    } else {
      return value.As<T>();
    }
  }
};

template <>
struct FieldCodec<Color> : PlainCodec {
  static Color Read(const JsonView& value, Object&) { return Styles::ReadColor(value); }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> : PlainCodec {
  static std::shared_ptr<T> Read(const JsonView& value, Object&) {
    return value.IsNull() ? nullptr : Assets::Get<T>(value.As<std::string>());
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool IsLink = true;

  static Ref<T> Read(const JsonView& value, Object& holder) {
    if (value.IsNull()) return nullptr;
    Object& object = ResolveReference(value, holder);
    if constexpr (std::same_as<T, Object>) {
      return object;
    } else {
      Ref<T> component = object.Get<T>();
      if (!component) value.Fail("\"" + object.Name() + "\" lacks the component that is needed");
      return component;
    }
  }

  static void Remap(Ref<T>& ref, const CopyMap& map) {
    if (const auto found = map.find(ref.Get()); found != map.end()) {
      ref = static_cast<T*>(found->second);
    }
  }
};

template <class T>
struct ListCodec {
  static constexpr bool IsLink = FieldCodec<T>::IsLink;
  static void Remap(auto& list, const CopyMap& map) {
    if constexpr (IsLink) {
      for (T& element : list) FieldCodec<T>::Remap(element, map);
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<T> {
  // A list of references may also be written as "Holder/*", for all the children of Holder.
  static std::vector<T> Read(const JsonView& value, Object& holder) {
    std::vector<T> list;
    if (FieldCodec<T>::IsLink && value.IsString()) {
      for (const auto& [self, child] : ResolveChildren(value, holder)) {
        list.push_back(FieldCodec<T>::Read(self, *child));
      }
    } else {
      for (const auto& each : value.Elements()) list.push_back(FieldCodec<T>::Read(each, holder));
    }
    return list;
  }
};

template <class T, size_t Size>
struct FieldCodec<std::array<T, Size>> : ListCodec<T> {
  static std::array<T, Size> Read(const JsonView& value, Object& holder) {
    auto list = FieldCodec<std::vector<T>>::Read(value, holder);
    if (list.size() != Size) value.Fail("expected " + std::to_string(Size) + " entries");
    std::array<T, Size> array;
    std::move(list.begin(), list.end(), array.begin());
    return array;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static constexpr bool IsLink = FieldCodec<T>::IsLink;
  static std::optional<T> Read(const JsonView& value, Object& holder) {
    return value.IsNull() ? std::nullopt : std::optional(FieldCodec<T>::Read(value, holder));
  }
  static void Remap(std::optional<T>& value, const CopyMap& map) {
    if (value) FieldCodec<T>::Remap(*value, map);
  }
};

}  // namespace engine
