// A component's table of fields and handlers. It serves the loader, copying, buttons and calls by
// name alike. The class declares
//
//   static void Describe(Schema<PopupScript>& schema);
//
// and its source file, in the class's namespace, holds
//
//   COMPONENT(PopupScript) {
//     schema.Extends<WDPopupBase>();
//     FIELDS(TitleLabel, BodyLabel, Scrim);
//     HANDLERS(OnCloseClicked);
//   }
//
// A class with nothing of its own to declare needs only PLAIN_COMPONENT(Name); in its source file.
// Only what the table lists reaches a copy; everything else starts afresh.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldCodec.h"

#define PLAIN_COMPONENT(Class)                               \
  [[maybe_unused]] static const bool is##Class##Registered = \
      ::engine::Schema<Class>::Register(#Class)
#define COMPONENT(Class)  \
  PLAIN_COMPONENT(Class); \
  void Class::Describe(::engine::Schema<Class>& schema)

// Members under their own names. A reference that the file leaves out is bound to the nearest
// object that carries the field's name; when there is none, the file must say `null`.
#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__) static_assert(true)
// References that are bound by name only to what lies under the component, and may stay empty.
#define OPTIONAL_FIELDS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL, __VA_ARGS__) static_assert(true)
// Methods without a parameter or with one that a MessageArgument can hold.
#define HANDLERS(...) ENGINE_FOR_EACH(ENGINE_HANDLER, __VA_ARGS__) static_assert(true)

#define ENGINE_MEMBER(name) #name, &std::remove_reference_t<decltype(schema)>::Class::name
#define ENGINE_FIELD(name) \
  schema.Field(ENGINE_MEMBER(name), ::engine::Field::WhenOmitted::FindOrFail);
#define ENGINE_OPTIONAL(name) \
  schema.Field(ENGINE_MEMBER(name), ::engine::Field::WhenOmitted::FindBelow);
#define ENGINE_HANDLER(name) schema.Handler(ENGINE_MEMBER(name));

namespace engine {
namespace detail {

template <class V>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class V>
struct CopiedMember : Field {
  void Read(Component&, const JsonView&) const override {}
  void Copy(const Component& from, Component& to, const CopyMap& map) const override {
    to.*member = from.*member;
    FieldCodec<V>::Remap(to.*member, map);
  }
  V Component::*member;
};

template <class V>
struct LoadedMember : CopiedMember<V> {
  void Read(Component& component, const JsonView& value) const override {
    component.*this->member = FieldCodec<V>::Read(value, component.GetObject());
  }
};

template <class V>
struct Property : Field {
  void Read(Component& component, const JsonView& value) const override {
    set(component, FieldCodec<V>::Read(value, component.GetObject()));
  }
  void Copy(const Component& from, Component& to, const CopyMap& map) const override {
    if (!get) return;
    V value = get(from);
    FieldCodec<V>::Remap(value, map);
    set(to, std::move(value));
  }
  std::function<V(const Component&)> get;
  std::function<void(Component&, V)> set;
};

}  // namespace detail

template <class T>
class Schema {
 public:
  using Class = T;

  explicit Schema(ComponentType& type) : _type(type) {}

  static bool Register(std::string_view name) {
    ComponentType::Factory make = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
      make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return ComponentType::Register(name, typeid(T), make,
                                   [](ComponentType& type) { Schema(type).Extends<T>(); });
  }

  // Takes over the table of a base class.
  template <class Base>
  void Extends() {
    if constexpr (requires { &Base::Describe; }) Run(&Base::Describe);
  }

  // A member under any name. A reference that the file leaves out stays empty.
  template <class V, class C>
  void Field(std::string_view name, V C::*member,
             Field::WhenOmitted whenOmitted = Field::WhenOmitted::LeaveEmpty) {
    auto field = Named<detail::LoadedMember<V>, V>(name);
    field->member = static_cast<V Component::*>(static_cast<V T::*>(member));
    if (detail::IsRef<V>) field->whenOmitted = whenOmitted;
    _type.Add(std::move(field));
  }

  // A value behind a getter and a setter. The setter is called before the component wakes, and on
  // templates.
  template <class Getter, class C, class Parameter>
  void Property(std::string_view name, Getter get, void (C::*set)(Parameter)) {
    using V = std::remove_cvref_t<Parameter>;
    using Stored = std::conditional_t<std::is_same_v<V, std::string_view>, std::string, V>;
    auto field = Named<detail::Property<Stored>, Stored>(name);
    if constexpr (!std::is_null_pointer_v<Getter>) {
      field->get = [get](const Component& c) { return Stored((static_cast<const T&>(c).*get)()); };
    }
    field->set = [set](Component& c, Stored value) { (static_cast<T&>(c).*set)(std::move(value)); };
    _type.Add(std::move(field));
  }

  // Another way for a file to set what other fields hold and copy.
  template <class Setter>
  void Shorthand(std::string_view name, Setter set) {
    Property(name, nullptr, set);
  }

  // State that no file sets but a copy must have.
  template <class V, class C>
  void Copied(V C::*member) {
    auto field = std::make_unique<detail::CopiedMember<V>>();
    field->member = static_cast<V Component::*>(static_cast<V T::*>(member));
    _type.Add(std::move(field));
  }

  // A handler whose parameter the call does not supply gets that type's default.
  template <class Result, class C, class... Parameter>
  void Handler(std::string_view name, Result (C::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1 && !std::is_same_v<Result, Routine>);
    _type.Add(name, [method](Component& c, [[maybe_unused]] const MessageArgument& argument) {
      (static_cast<T&>(c).*method)(Unpack<std::remove_cvref_t<Parameter>>(argument)...);
    });
  }

 private:
  template <class Base>
  void Run(void (*describe)(Schema<Base>&)) {
    Schema<Base> base(_type);
    describe(base);
  }

  template <class F, class V>
  static std::unique_ptr<F> Named(std::string_view name) {
    auto field = std::make_unique<F>();
    field->name = name;
    field->isLink = FieldCodec<V>::IsLink;
    return field;
  }

  template <class V>
  static V Unpack(const MessageArgument& argument) {
    using Held = std::conditional_t<std::is_same_v<V, AnyObject>, Ref<Object>, V>;
    const Held* value = std::get_if<Held>(&argument);
    return value ? V(*value) : V{};
  }

  ComponentType& _type;
};

}  // namespace engine
