// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/alien_part.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/curve_field.h"
#include "engine/core/transform3d.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace {

// Poses one animated part from a clock and converts its settings from and to JSON. noteRest has to
// run before step, because moves and turns are worked out from the stored rest pose, which also
// comes back at the end. step applies the enabled channels to the target, with each curve value
// clamped to 0..1 except the picture curve's, and marks the part done when its duration is over.
// The codec reads the plain fields first, then each channel object, and rejects unknown keys.
float curveAt(const eng::Curve& c, float t) { return eng::clamp01(c(t)); }

/// Angles in 0..360, as the rest pose keeps them.
eng::Vec3 wrapped(eng::Vec3 a) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330,
  // while 725 becomes 5.
  auto w = [](float v) {
    v = std::fmod(v, 360.0f);
    return v < 0 ? v + 360 : v;
  };
  return {w(a.x), w(a.y), w(a.z)};
}

}  // namespace

void AlienPart::noteRest() {
  if (!target) return;
  restPosition = target->anchoredPosition();
  restAngles = wrapped(target->localEulerAngles());
  restScale = target->localScale();
  image = target->getComponent<eng::Image>();
  if (image) {
    restColor = image->color;
    restSprite = image->sprite;
  } else {
    restColor = eng::Color::clear();
    restSprite = nullptr;
  }
}

void AlienPart::backToRest() {
  if (!target) return;
  target->setAnchoredPosition(restPosition);
  target->setLocalEulerAngles(restAngles);
  target->setLocalScale(restScale);
  if (image) {
    image->sprite = restSprite;
    image->color = restColor;
    // The rest picture may differ in size from the one shown last, so the size is set again once
    // the sprite is back.
    image->setNativeSize();
  }
}

void AlienPart::setAlpha(float alpha) {
  // Red, green and blue come from the rest colour, so repeated fades never build on each other.
  color = {restColor.r, restColor.g, restColor.b, alpha};
  if (image) image->color = color;
}

void AlienPart::setPicture(const std::shared_ptr<eng::Sprite>& s) {
  if (!image || !s) return;
  image->sprite = s;
  image->setNativeSize();
}

void AlienPart::setDone(bool isDone) {
  done = isDone;
  shown = -1;
}

int AlienPart::pictureIndex(float value, int count) {
  const float cut = std::trunc(value);
  // The negated test also turns NaN into -1. With a count of 3, 2.9 selects picture 2 and 3.0
  // selects none, while -0.4 is cut to zero and selects picture 0.
  if (!(cut >= 0) || cut >= static_cast<float>(count)) return -1;
  return static_cast<int>(cut);
}

bool AlienPart::step(float clock) {
  if (done) return false;
  // A duration of zero or less counts as the end at once, which also avoids dividing by zero.
  const float t = duration > 0 ? eng::clamp01(clock / duration) : 1;
  if (target) {
    if (move.enabled) {
      const float c = curveAt(move.curve, t);
      // With a rest x of 10, from 0, to 20 and c at 0.5, the absolute move gives 15 and the
      // relative one 20. The absolute move doesn't use `from`.
      target->setAnchoredPosition(move.toAbsolute
                                      ? restPosition + (move.to - restPosition) * c
                                      : restPosition + move.from + (move.to - move.from) * c);
    }
    if (turn.enabled) {
      const float c = curveAt(turn.curve, t);
      target->setLocalEulerAngles(turn.from + (turn.to - turn.from) * c + restAngles);
    }
    if (fade.enabled) {
      const float c = curveAt(fade.curve, t);
      if (image) setAlpha(fade.from + (fade.to - fade.from) * c);
    }
    if (scale.enabled) {
      const float c = curveAt(scale.curve, t);
      // Unlike move and turn, this replaces the rest scale instead of building on it, so from and
      // to must already include it.
      target->setLocalScale(scale.from + (scale.to - scale.from) * c);
    }
    if (pictures.enabled) {
      const int k = pictureIndex(pictures.curve(t), static_cast<int>(pictures.sprites.size()));
      // Acting only on a change of index avoids setting and resizing the same sprite every frame;
      // -1 keeps the picture already shown.
      if (k >= 0 && k != shown) {
        setPicture(pictures.sprites[static_cast<std::size_t>(k)]);
        shown = k;
      }
    }
  }
  if (clock < duration) return true;
  setDone(true);
  // The end pose set above is replaced within the same call, so the part never stays in it.
  backToRest();
  return false;
}

namespace eng {
namespace {

/// Reads the listed keys of one object through their field codecs; unknown keys are errors.
class RecordReader {
 public:
  // Both arguments are kept by reference and must outlive the reader.
  RecordReader(const nlohmann::json& j, FieldReader& r) : j_(j), r_(r) {}
  // A missing key leaves the slot as it was. After a failure later calls only note their key, so a
  // chain can run on to done(), which reports the result.
  template <typename T>
  RecordReader& field(const char* key, T& slot) {
    known_.push_back(key);
    if (!ok_) return *this;
    const auto it = j_.find(key);
    if (it == j_.end()) return *this;
    r_.pushPath(key);
    ok_ = FieldCodec<T>::read(*it, slot, r_);
    r_.popPath();
    return *this;
  }
  /// A key read elsewhere.
  RecordReader& skip(const char* key) {
    known_.push_back(key);
    return *this;
  }
  // Call this last: a key that hasn't been named through field or skip by now counts as unknown.
  bool done(const char* what) {
    if (!ok_) return false;
    for (const auto& [key, value] : j_.items()) {
      if (std::find(known_.begin(), known_.end(), key) == known_.end()) {
        r_.pushPath(key);
        r_.fail(std::string("a field of ") + what);
        r_.popPath();
        return false;
      }
    }
    return true;
  }

 private:
  const nlohmann::json& j_;
  FieldReader& r_;
  std::vector<std::string> known_;
  bool ok_ = true;
};

// Reads the two keys the channels share, then lets `more` name the channel's own keys before
// done() looks for unknown ones.
template <typename C>
bool readChannel(const nlohmann::json& j, C& c, FieldReader& r, const char* what,
                 const std::function<void(RecordReader&)>& more) {
  if (!j.is_object()) return r.fail(what);
  RecordReader record(j, r);
  record.field("enabled", c.enabled).field("curve", c.curve);
  more(record);
  return record.done(what);
}

template <typename C>
nlohmann::json channelJson(const C& c) {
  return {{"enabled", c.enabled}, {"curve", FieldCodec<Curve>::write(c.curve)}};
}

}  // namespace

bool FieldCodec<AlienPart>::read(const nlohmann::json& j, AlienPart& out, FieldReader& r) {
  if (!j.is_object()) return r.fail(typeName());
  RecordReader record(j, r);
  record.field("title", out.title).field("duration", out.duration).field("target", out.target);
  // Named here so that done() accepts them; their contents are read below, once the plain fields
  // have succeeded.
  for (const char* key : {"move", "turn", "fade", "scale", "pictures"}) record.skip(key);
  if (!record.done(typeName())) return false;
  struct Channel {
    const char* key;
    std::function<bool(const nlohmann::json&)> read;
  };
  const Channel channels[] = {
      {"move",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.move, r,
                            "position channel {enabled, toAbsolute, from, to, curve}",
                            [&](RecordReader& k) {
                              k.field("toAbsolute", out.move.toAbsolute)
                                  .field("from", out.move.from)
                                  .field("to", out.move.to);
                            });
       }},
      {"turn",
       [&](const nlohmann::json& c) {
         return readChannel(
             c, out.turn, r, "rotation channel {enabled, from, to, curve}",
             [&](RecordReader& k) { k.field("from", out.turn.from).field("to", out.turn.to); });
       }},
      {"fade",
       [&](const nlohmann::json& c) {
         return readChannel(
             c, out.fade, r, "transparency channel {enabled, from, to, curve}",
             [&](RecordReader& k) { k.field("from", out.fade.from).field("to", out.fade.to); });
       }},
      {"scale",
       [&](const nlohmann::json& c) {
         return readChannel(
             c, out.scale, r, "scale channel {enabled, from, to, curve}",
             [&](RecordReader& k) { k.field("from", out.scale.from).field("to", out.scale.to); });
       }},
      {"pictures",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.pictures, r, "picture channel {enabled, sprites, curve}",
                            [&](RecordReader& k) { k.field("sprites", out.pictures.sprites); });
       }},
  };
  for (const Channel& c : channels) {
    const auto it = j.find(c.key);
    // A channel left out keeps what `out` already holds, which for a fresh part means disabled.
    if (it == j.end()) continue;
    r.pushPath(c.key);
    const bool ok = c.read(*it);
    r.popPath();
    if (!ok) return false;
  }
  return true;
}

nlohmann::json FieldCodec<AlienPart>::write(const AlienPart& v) {
  return {{"title", v.title},
          {"duration", v.duration},
          {"target", FieldCodec<Node*>::write(v.target)},
          {"move", channelJson(v.move)},
          {"turn", channelJson(v.turn)},
          {"fade", channelJson(v.fade)},
          {"scale", channelJson(v.scale)},
          {"pictures", channelJson(v.pictures)}};
}

}  // namespace eng
