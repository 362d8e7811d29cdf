#pragma once
// The state numbers of the planets with one reaction of their own: a touch asks for it, the
// next frame starts it with its sound, and it runs until it is done.

#include <cstdint>

namespace singleReaction {
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kRequested = 100;
constexpr std::int32_t kRunning = 101;
}  // namespace singleReaction
