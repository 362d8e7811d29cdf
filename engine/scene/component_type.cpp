// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/component_type.h"

#include <unordered_map>

#include "engine/scene/component.h"

namespace eng {
namespace {
// Keeps the process-wide table of component types, which add() fills and the lookups search by
// name or by C++ type. byName owns the ComponentType objects, while byType holds plain pointers to
// the same ones. A lookup that finds nothing gives null.
struct Registry {
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::unordered_map<std::type_index, ComponentType*> byType;
};
// The static is built on the first call, so registrars running during static initialization in
// other source files can use it in whatever order they run.
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

ComponentType& ComponentType::add(std::string name, std::type_index type,
                                  std::function<std::unique_ptr<Component>()> factory) {
  auto t = std::make_unique<ComponentType>();
  t->name_ = name;
  t->factory_ = std::move(factory);
  // Taken before t is moved away; the heap object stays put, so this pointer remains good.
  ComponentType* raw = t.get();
  registry().byName[std::move(name)] = std::move(t);
  registry().byType[type] = raw;
  return *raw;
}

std::unique_ptr<Component> ComponentType::create() const { return factory_(); }

// The result points into fields_, so adding another field may invalidate it.
const FieldDescription* ComponentType::field(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const MessageHandler* ComponentType::message(std::string_view name) const {
  auto it = messages_.find(name);
  return it == messages_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentType::find(std::string_view name) {
  auto it = registry().byName.find(name);
  return it == registry().byName.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> ComponentType::all() {
  std::vector<const ComponentType*> out;
  for (auto& [name, type] : registry().byName) out.push_back(type.get());
  return out;
}

namespace detail {
const ComponentType* typeFor(std::type_index type) {
  auto it = registry().byType.find(type);
  return it == registry().byType.end() ? nullptr : it->second;
}
}  // namespace detail

}  // namespace eng
