// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One live instance per component type, found in the loaded scenes on first use.

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"

template <typename T>
class SingletonComponent : public eng::Component {
 public:
  /// The registered instance; searched for in the scenes when none is registered yet. Null,
  /// with a log line, when there is none.
  static T* current() {
    if (instance && eng::Runtime::isAlive(instance)) return instance;
    instance = nullptr;
    if (eng::Runtime* rt = eng::Runtime::current()) instance = rt->scenes.findComponent<T>();
    if (!instance) eng::logInfo(typeName(), ": none in the scenes");
    return instance;
  }

  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

 protected:
  /// Registers this component when no other instance lives; false when one does.
  bool claimInstance() {
    if (instance && instance != this && eng::Runtime::isAlive(instance)) return false;
    instance = static_cast<T*>(this);
    return true;
  }
  static std::string typeName() { return eng::ComponentType::of<T>().name(); }

  static inline T* instance = nullptr;
};
