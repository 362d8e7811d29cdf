// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/random_order.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/runtime/runtime.h"

namespace {

// Makes random orders and signed values from the engine's generator. Both orders start from the
// counted list of iota and only swap its elements, so each number appears exactly once. shuffled
// takes one draw from the engine to seed its own generator, while the other two draw from the
// engine's directly, so their calls shift what later users of it get.
constexpr int kMixPasses = 3;

std::vector<int> iota(int count) {
  // A negative count becomes an empty list; cast to size_t as it is, it would ask for a huge one.
  std::vector<int> v(static_cast<size_t>(std::max(count, 0)));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

}  // namespace

std::vector<int> RandomOrder::shuffled(int count) {
  std::vector<int> nums = iota(count);
  // A generator of its own for the call, seeded from the engine's so runs with a seed repeat.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(eng::runtime().random()));
  // Each step settles place n - 1 with a pick from the first n places, itself included. For a
  // count of 4 the places 3, 2 and 1 are settled in turn, and place 0 keeps what is left.
  for (int n = count; n >= 2; --n) {
    std::uniform_int_distribution<int> pick(0, n - 1);
    std::swap(nums[static_cast<size_t>(pick(generator))], nums[static_cast<size_t>(n - 1)]);
  }
  return nums;
}

std::vector<int> RandomOrder::swapped(int count) {
  std::vector<int> nums = iota(count);
  // The distribution below needs a range that is not empty, and count - 1 would be negative here.
  if (count <= 0) return nums;
  std::mt19937& generator = eng::runtime().random;
  std::uniform_int_distribution<int> pick(0, count - 1);
  for (int pass = 0; pass < kMixPasses; ++pass) {
    // Each place in turn trades with any place of the list, so a count of 5 makes 15 swaps.
    for (int j = 0; j < count; ++j) {
      std::swap(nums[static_cast<size_t>(pick(generator))], nums[static_cast<size_t>(j)]);
    }
  }
  return nums;
}

float RandomOrder::signedRange(float from, float to) {
  std::mt19937& generator = eng::runtime().random;
  // The distribution needs its lower bound first; min and max let the caller give the ends in
  // either order.
  float v = std::uniform_real_distribution<float>(std::min(from, to), std::max(from, to))(generator);
  // From 2 to 5, the result lies in 2..5 or in -5..-2.
  if (std::uniform_real_distribution<float>(0, 1)(generator) >= 0.5f) v = -v;
  return v;
}
