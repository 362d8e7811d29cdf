// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/runtime.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace eng {
namespace {
// Keeps the current Runtime and the set of live components; constructing a Runtime makes it
// current, and runtime() aborts when there is none.
Runtime* currentRuntime = nullptr;
std::unordered_set<const Component*>& liveComponents() {
  static std::unordered_set<const Component*> set;
  return set;
}
}  // namespace

Runtime::Runtime() { currentRuntime = this; }

Runtime::~Runtime() {
  // Scenes go while currentRuntime is still set, so a component forgotten here can still have its
  // routines stopped.
  scenes.clearAll();
  routines.clear();
  if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime* Runtime::current() { return currentRuntime; }

Runtime& runtime() {
  if (!currentRuntime) {
    logError("engine used outside a run");
    std::abort();
  }
  return *currentRuntime;
}

void Runtime::rememberComponent(Component* c) { liveComponents().insert(c); }

void Runtime::forgetComponent(Component* c) {
  liveComponents().erase(c);
  stopRoutinesOf(c);
}

// Compares the address without following it, so a pointer to a destroyed component may be asked
// about.
bool Runtime::isAlive(const Component* c) { return liveComponents().count(c) != 0; }

void Runtime::stopRoutinesOf(Component* c) {
  if (currentRuntime) currentRuntime->routines.stopAll(c);
}

}  // namespace eng
