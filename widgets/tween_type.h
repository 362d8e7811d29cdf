// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The easing curves a sliding element can follow: Robert Penner's equations, each giving the
// value at a time of a change that starts at a start value and lasts a duration.

#include <optional>
#include <string_view>

#include "engine/core/math.h"

enum class TweenType {
  Linear = 0,
  EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
  EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
  EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
  EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce,
};

/// Number of curves; their values are 0 … kTweenTypeCount − 1.
inline constexpr int kTweenTypeCount = static_cast<int>(TweenType::EaseOutInBounce) + 1;

/// The curve's name as scene files spell it ("EaseOutQuad").
std::string_view tweenTypeName(TweenType type);
/// The curve of that name, or nothing.
std::optional<TweenType> tweenTypeFromName(std::string_view name);

/// Value of the curve at `time` for a change of `change` from `start` over `duration` seconds;
/// a duration of 0 or less has already ended (start + change).
float ease(TweenType type, float time, float start, float change, float duration);
eng::Vec2 ease(TweenType type, float time, eng::Vec2 start, eng::Vec2 change, float duration);
eng::Vec3 ease(TweenType type, float time, eng::Vec3 start, eng::Vec3 change, float duration);
