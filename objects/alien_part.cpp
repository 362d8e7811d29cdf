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

float curveAt(const eng::Curve& c, float t) { return eng::clamp01(c(t)); }

/// Angles in 0..360, as the rest pose keeps them.
eng::Vec3 wrapped(eng::Vec3 a) {
  auto w = [](float v) {
    v = std::fmod(v, 360.0f);
    return v < 0 ? v + 360 : v;
  };
  return {w(a.x), w(a.y), w(a.z)};
}

}  // namespace

void AlienPart::setBase() {
  if (!recTarget) return;
  posBase = recTarget->anchoredPosition();
  rollBase = wrapped(recTarget->localEulerAngles());
  scaleBase = recTarget->localScale();
  img = recTarget->getComponent<eng::Image>();
  if (img) {
    clearBase = img->color;
    spriteBase = img->sprite;
  } else {
    clearBase = eng::Color::clear();
    spriteBase = nullptr;
  }
}

void AlienPart::backBase() {
  if (!recTarget) return;
  recTarget->setAnchoredPosition(posBase);
  recTarget->setLocalEulerAngles(rollBase);
  recTarget->setLocalScale(scaleBase);
  if (img) {
    img->sprite = spriteBase;
    img->color = clearBase;
    img->setNativeSize();
  }
}

void AlienPart::setCol(float alpha) {
  spCol = {clearBase.r, clearBase.g, clearBase.b, alpha};
  if (img) img->color = spCol;
}

void AlienPart::setImg(const std::shared_ptr<eng::Sprite>& s) {
  if (!img || !s) return;
  img->sprite = s;
  img->setNativeSize();
}

void AlienPart::setEndFlag(bool tf) {
  isEnd = tf;
  tmp = -1;
}

int AlienPart::pictureIndex(float value, int count) {
  const float cut = std::trunc(value);
  if (!(cut >= 0) || cut >= static_cast<float>(count)) return -1;
  return static_cast<int>(cut);
}

bool AlienPart::step(float tm) {
  if (isEnd) return false;
  const float t = animeTime > 0 ? eng::clamp01(tm / animeTime) : 1;
  if (recTarget) {
    if (usePos.isUse) {
      const float c = curveAt(usePos.curve, t);
      recTarget->setAnchoredPosition(usePos.isAbsUseToOnly ? posBase + (usePos.to - posBase) * c
                                                           : posBase + usePos.from + (usePos.to - usePos.from) * c);
    }
    if (useRoll.isUse) {
      const float c = curveAt(useRoll.curve, t);
      recTarget->setLocalEulerAngles(useRoll.from + (useRoll.to - useRoll.from) * c + rollBase);
    }
    if (useClear.isUse) {
      const float c = curveAt(useClear.curve, t);
      if (img) setCol(useClear.from + (useClear.to - useClear.from) * c);
    }
    if (useScaling.isUse) {
      const float c = curveAt(useScaling.curve, t);
      recTarget->setLocalScale(useScaling.from + (useScaling.to - useScaling.from) * c);
    }
    if (useChangeSprite.isUse) {
      const int k = pictureIndex(useChangeSprite.curve(t), static_cast<int>(useChangeSprite.changeSprite.size()));
      if (k >= 0 && k != tmp) {
        setImg(useChangeSprite.changeSprite[static_cast<std::size_t>(k)]);
        tmp = k;
      }
    }
  }
  if (tm < animeTime) return true;
  setEndFlag(true);
  backBase();
  return false;
}

namespace eng {
namespace {

/// Reads the listed keys of one object through their field codecs; unknown keys are errors.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& j, FieldReader& r) : j_(j), r_(r) {}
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

template <typename C>
bool readChannel(const nlohmann::json& j, C& c, FieldReader& r, const char* what,
                 const std::function<void(RecordReader&)>& more) {
  if (!j.is_object()) return r.fail(what);
  RecordReader rec(j, r);
  rec.field("isUse", c.isUse).field("curve", c.curve);
  more(rec);
  return rec.done(what);
}

template <typename C>
nlohmann::json channelJson(const C& c) {
  return {{"isUse", c.isUse}, {"curve", FieldCodec<Curve>::write(c.curve)}};
}

}  // namespace

bool FieldCodec<AlienPart>::read(const nlohmann::json& j, AlienPart& out, FieldReader& r) {
  if (!j.is_object()) return r.fail(typeName());
  RecordReader rec(j, r);
  rec.field("AnimeTitle", out.AnimeTitle).field("animeTime", out.animeTime).field("recTarget", out.recTarget);
  for (const char* key : {"usePos", "useRoll", "useClear", "useScaling", "useChangeSprite"}) rec.skip(key);
  if (!rec.done(typeName())) return false;
  struct Channel {
    const char* key;
    std::function<bool(const nlohmann::json&)> read;
  };
  const Channel channels[] = {
      {"usePos",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.usePos, r, "position channel {isUse, isAbsUseToOnly, from, to, curve}",
                            [&](RecordReader& k) {
                              k.field("isAbsUseToOnly", out.usePos.isAbsUseToOnly)
                                  .field("from", out.usePos.from)
                                  .field("to", out.usePos.to);
                            });
       }},
      {"useRoll",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.useRoll, r, "rotation channel {isUse, from, to, curve}", [&](RecordReader& k) {
           k.field("from", out.useRoll.from).field("to", out.useRoll.to);
         });
       }},
      {"useClear",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.useClear, r, "transparency channel {isUse, from, to, curve}",
                            [&](RecordReader& k) { k.field("from", out.useClear.from).field("to", out.useClear.to); });
       }},
      {"useScaling",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.useScaling, r, "scale channel {isUse, from, to, curve}", [&](RecordReader& k) {
           k.field("from", out.useScaling.from).field("to", out.useScaling.to);
         });
       }},
      {"useChangeSprite",
       [&](const nlohmann::json& c) {
         return readChannel(c, out.useChangeSprite, r, "picture channel {isUse, changeSprite, curve}",
                            [&](RecordReader& k) { k.field("changeSprite", out.useChangeSprite.changeSprite); });
       }},
  };
  for (const Channel& c : channels) {
    const auto it = j.find(c.key);
    if (it == j.end()) continue;
    r.pushPath(c.key);
    const bool ok = c.read(*it);
    r.popPath();
    if (!ok) return false;
  }
  return true;
}

nlohmann::json FieldCodec<AlienPart>::write(const AlienPart& v) {
  return {{"AnimeTitle", v.AnimeTitle},
          {"animeTime", v.animeTime},
          {"recTarget", FieldCodec<Node*>::write(v.recTarget)},
          {"usePos", channelJson(v.usePos)},
          {"useRoll", channelJson(v.useRoll)},
          {"useClear", channelJson(v.useClear)},
          {"useScaling", channelJson(v.useScaling)},
          {"useChangeSprite", channelJson(v.useChangeSprite)}};
}

}  // namespace eng
