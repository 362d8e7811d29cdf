// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flight_motion.h"

#include <algorithm>
#include <cmath>

namespace flight {
namespace {

/// One axis of the band: the clamped position and the excess, in units of `excessUnit`.
float bandAxis(float& pos, float half, float band, float excessUnit) {
  // Position as a share of the half body, compared with the band on both sides. With half 500,
  // band 0.05 and excessUnit 800, pos 40 gives rel 0.08: pos is cut back to 25 and the excess 0.03
  // comes back as 24. On the negative side the excess is negative too, so its sign carries the
  // direction.
  float rel = pos / half;
  if (rel >= band) {
    pos = band * half;
    return (rel - band) * excessUnit;
  }
  if (rel <= -band) {
    pos = -band * half;
    return (rel + band) * excessUnit;
  }
  return 0;
}

}  // namespace

BandMove rocketMove(eng::Vec2 rocketPos, eng::Vec2 v, eng::Vec2 bodyHalf) {
  eng::Vec2 p = rocketPos + v;
  eng::Vec2 scroll;
  scroll.x = bandAxis(p.x, bodyHalf.x, kRocketMoveX, bodyHalf.y);
  scroll.y = bandAxis(p.y, bodyHalf.y, kRocketMoveY, bodyHalf.y);
  return {p, scroll};
}

// The loss is counted per call, not per second: a movement of length 10 takes about 90 calls to
// fall to kCoastStop, where it becomes exactly zero rather than shrinking for ever.
eng::Vec2 coast(eng::Vec2 m) { return m.length() > kCoastStop ? m * kCoastKeep : eng::Vec2{}; }

float blackHoleStrength(float d, float range) { return eng::clamp01(1 - d / range); }

float unsignedAngle(eng::Vec2 a, eng::Vec2 b) {
  float denominator = std::sqrt(a.dot(a) * b.dot(b));
  if (denominator < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, for which acos returns NaN,
  // hence the clamp.
  return std::acos(std::clamp(a.dot(b) / denominator, -1.0f, 1.0f)) * eng::kRadToDeg;
}

BlackHoleEffect blackHolePull(eng::Vec2 rocketPos, eng::Vec2 holePos, eng::Vec2 ownMove, float range,
                              float topSpeed, float dt) {
  eng::Vec2 toHole = holePos - rocketPos;
  float strength = blackHoleStrength(toHole.length(), range);
  eng::Vec2 direction = toHole.length() > 1e-5f ? toHole.normalized() : eng::Vec2{};
  // 0 when moving straight at the hole, 1 when moving straight away. Moving at 90 degrees gives
  // 0.5, so at strength 0.5 the rocket keeps 75% of its own movement. On the hole itself the
  // direction is zero, so the angle is 0 and nothing is damped.
  float away = std::min(std::fabs(unsignedAngle(direction, ownMove) / 180.0f), 1.0f);
  return {ownMove * (1 - away * strength), direction * (topSpeed * kBlackHolePull * strength * dt)};
}

float stepZoom(float zoom, bool held, float rate, float dt) {
  if (held) zoom += rate * dt;
  return std::clamp(zoom, kZoomMin, kZoomMax);
}

eng::Vec2 panLimit(eng::Vec2 camPos, float spaceSize, float scale, eng::Vec2 bodyHalf) {
  eng::Vec2 range{spaceSize * scale * 0.5f - bodyHalf.x, spaceSize * scale * 0.5f - bodyHalf.y};
  // A background smaller than the body leaves no room: the view stays centred.
  range.x = std::max(range.x, 0.0f);
  range.y = std::max(range.y, 0.0f);
  // std::clamp needs its lower bound no greater than its upper one, which the two max calls
  // ensure.
  return {std::clamp(camPos.x, -range.x, range.x), std::clamp(camPos.y, -range.y, range.y)};
}

// atan2 counts from the right-hand axis, so a quarter turn is taken off: (0, 1) gives 0 and (1, 0)
// gives -90.
float headingFor(eng::Vec2 u) { return std::atan2(u.y, u.x) * 57.29578f - 90.0f; }

}  // namespace flight
