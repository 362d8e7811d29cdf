// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of component types. Each type describes its fields and message handlers once;
// the loader validates scene files from that description and the dump reads it back.
//
//   class Spinner : public Component {
//    public:
//     float speed = 90;
//     static void describe(Schema<Spinner>& s) { s.field("speed", &Spinner::speed); }
//   };
//   PLOMET_COMPONENT(Spinner)

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/field_reader.h"
#include "engine/words/scene_words.h"

namespace eng {

class Component;
class Node;

/// One named field of a component type: how to read it from JSON and show it in a dump.
struct FieldDescription {
  std::string name;
  std::string typeName;
  std::function<bool(Component&, const nlohmann::json&, FieldReader&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

/// A named message a component answers, with no argument, a text or a position.
struct MessageHandler {
  enum class Argument { none, text, position };
  Argument argument = Argument::none;
  std::function<void(Component&)> noArgument;
  std::function<void(Component&, std::string_view)> withText;
  std::function<void(Component&, Vec2)> withPosition;
};

/// Argument carried by a delivered message.
struct MessageArgument {
  MessageHandler::Argument kind = MessageHandler::Argument::none;
  std::string text;
  Vec2 position;
};

class ComponentType {
 public:
  const std::string& name() const { return name_; }
  std::unique_ptr<Component> create() const;
  const std::vector<FieldDescription>& fields() const { return fields_; }
  const FieldDescription* field(std::string_view name) const;
  const MessageHandler* message(std::string_view name) const;

  static const ComponentType* find(std::string_view name);
  template <typename T>
  static const ComponentType& of();
  static std::vector<const ComponentType*> all();

  /// Registration used by PLOMET_COMPONENT; returns the new type.
  static ComponentType& add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> factory);

 private:
  template <typename T>
  friend class Schema;
  std::string name_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<FieldDescription> fields_;
  std::map<std::string, MessageHandler, std::less<>> messages_;
};

/// Builder handed to T::describe.
template <typename T>
class Schema {
 public:
  explicit Schema(ComponentType& type) : type_(type) {}

  /// A field of T or of one of its bases.
  template <typename M, typename C>
    requires std::is_base_of_v<C, T>
  Schema& field(std::string name, M C::*member) {
    FieldDescription d;
    d.name = std::move(name);
    d.typeName = FieldCodec<M>::typeName();
    d.read = [member](Component& c, const nlohmann::json& j, FieldReader& r) {
      return FieldCodec<M>::read(j, static_cast<C&>(static_cast<T&>(c)).*member, r);
    };
    d.write = [member](const Component& c) {
      return FieldCodec<M>::write(static_cast<const C&>(static_cast<const T&>(c)).*member);
    };
    type_.fields_.push_back(std::move(d));
    return *this;
  }

  /// A text field holding words the player reads: the file gives them in the source language
  /// and the component gets them in the language being spoken.
  template <typename C>
    requires std::is_base_of_v<C, T>
  Schema& words(std::string name, std::string C::*member) {
    field(std::move(name), member);
    auto& read = type_.fields_.back().read;
    read = [member, plain = read](Component& c, const nlohmann::json& j, FieldReader& r) {
      if (!plain(c, j, r)) return false;
      std::string& value = static_cast<C&>(static_cast<T&>(c)).*member;
      value = translateWords(value);
      return true;
    };
    return *this;
  }

  /// Handlers of T or of one of its bases, with no argument, a text or a position.
  template <typename C>
    requires std::is_base_of_v<C, T>
  Schema& message(std::string name, void (C::*fn)()) {
    MessageHandler h;
    h.argument = MessageHandler::Argument::none;
    h.noArgument = [fn](Component& c) { (static_cast<C&>(static_cast<T&>(c)).*fn)(); };
    type_.messages_[std::move(name)] = std::move(h);
    return *this;
  }
  template <typename C>
    requires std::is_base_of_v<C, T>
  Schema& message(std::string name, void (C::*fn)(std::string_view)) {
    MessageHandler h;
    h.argument = MessageHandler::Argument::text;
    h.withText = [fn](Component& c, std::string_view s) { (static_cast<C&>(static_cast<T&>(c)).*fn)(s); };
    type_.messages_[std::move(name)] = std::move(h);
    return *this;
  }
  template <typename C>
    requires std::is_base_of_v<C, T>
  Schema& message(std::string name, void (C::*fn)(Vec2)) {
    MessageHandler h;
    h.argument = MessageHandler::Argument::position;
    h.withPosition = [fn](Component& c, Vec2 p) { (static_cast<C&>(static_cast<T&>(c)).*fn)(p); };
    type_.messages_[std::move(name)] = std::move(h);
    return *this;
  }

 private:
  ComponentType& type_;
};

namespace detail {
const ComponentType* typeFor(std::type_index type);

template <typename T>
struct Registrar {
  explicit Registrar(const char* name) {
    ComponentType& type = ComponentType::add(name, typeid(T), [] {
      return std::unique_ptr<Component>(new T());
    });
    if constexpr (requires(Schema<T>& s) { T::describe(s); }) {
      Schema<T> schema(type);
      T::describe(schema);
    }
  }
};
}  // namespace detail

template <typename T>
const ComponentType& ComponentType::of() {
  const ComponentType* type = detail::typeFor(typeid(T));
  if (!type) throw std::logic_error("component type not registered");
  return *type;
}

/// Registers a component type under its class name; one line in the type's .cpp file.
#define PLOMET_COMPONENT(T) \
  static const ::eng::detail::Registrar<T> plometRegistrar_##T(#T)

}  // namespace eng
