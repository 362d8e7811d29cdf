// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/house_ad_provider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/runtime/runtime.h"

namespace {
namespace fs = std::filesystem;

// Behind the pictures: the deep navy of the game's sky.
const eng::Color kBackdrop{0.043f, 0.063f, 0.2f, 1};

// Collects the .svg and .png files whose names start with the prefix, so "banner" takes
// "banner_1.svg". The extension test is case-sensitive and skips ".PNG".
std::vector<std::shared_ptr<eng::Sprite>> loadPictures(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    const std::string ext = p.extension().string();
    if (entry.is_regular_file(ec) && p.filename().string().rfind(prefix, 0) == 0 && (ext == ".svg" || ext == ".png")) {
      files.push_back(p);
    }
  }
  // Directory order is unspecified; sorting fixes the order of turns. It compares text, so
  // "banner10" comes before "banner2".
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<eng::Sprite>> pictures;
  for (const fs::path& p : files) {
    // Pictures that fail to load are left out, so the list sizes count usable ones only.
    if (auto sprite = eng::Sprite::load(p.stem().string(), p, nullptr)) pictures.push_back(sprite);
  }
  return pictures;
}

void fillRect(eng::Renderer& r, float x0, float y0, float x1, float y1, eng::Color color) {
  eng::ScreenVertex quad[4] = {{{x0, y0}, {0, 0}, color}, {{x1, y0}, {1, 0}, color},
                               {{x1, y1}, {1, 1}, color}, {{x0, y1}, {0, 1}, color}};
  r.drawQuad(nullptr, quad);
}

// Draws the picture as large as fits in the box, centred, on the sky colour.
void drawFitted(eng::Renderer& r, eng::Sprite& picture, float x0, float y0, float x1, float y1) {
  // Painted first, so the box is covered even when the picture has no size or no texture.
  fillRect(r, x0, y0, x1, y1, kBackdrop);
  const eng::Vec2 native = picture.nativeSize();
  if (native.x <= 0 || native.y <= 0) return;
  // The smaller ratio makes both sides fit: 400x300 in a 1080x1920 box gives min(2.7, 6.4) = 2.7,
  // so 1080x810 with 555 above and below.
  const float scale = std::min((x1 - x0) / native.x, (y1 - y0) / native.y);
  const float w = native.x * scale, h = native.y * scale;
  const float left = (x0 + x1 - w) / 2, top = (y0 + y1 - h) / 2;
  SDL_Texture* texture = picture.texture(r, {w, h});
  if (!texture) return;
  const eng::Color white{};
  eng::ScreenVertex quad[4] = {{{left, top}, {0, 0}, white}, {{left + w, top}, {1, 0}, white},
                               {{left + w, top + h}, {1, 1}, white}, {{left, top + h}, {0, 1}, white}};
  r.drawQuad(texture, quad);
}

double realNow() { return eng::runtime().time.realTime; }
}  // namespace

HouseAdProvider::HouseAdProvider(const fs::path& folder)
    : banners_(loadPictures(folder, "banner")), interstitials_(loadPictures(folder, "interstitial")) {
  eng::logInfo("house ads from ", eng::logPath(folder), ": ", banners_.size(), " banners, ", interstitials_.size(),
               " interstitials");
}

HouseAdProvider::~HouseAdProvider() = default;

// Works out the banner height and stores the callback; update() calls it. Without pictures the
// callback is dropped and the banner stays down.
void HouseAdProvider::loadBanner(int widthDp, bool adaptive, std::function<void(float)> loaded) {
  if (banners_.empty()) {
    eng::logWarning("house ads: no banner pictures, so no banner");
    return;
  }
  // The first picture sets the height for all; the others are fitted into the same box.
  const eng::Vec2 native = banners_.front()->nativeSize();
  float heightDp = kFixedBannerDp;
  if (adaptive && native.x > 0) {
    // At 360 wide, a 640x100 picture gives 56.25 before the limits apply.
    heightDp = std::clamp(widthDp * native.y / native.x, kMinAdaptiveDp, kMaxAdaptiveDp);
  }
  const eng::Platform* platform = eng::runtime().platform;
  bannerHeightPixels_ = heightDp * (platform ? platform->density : 1);
  bannerLoaded_ = std::move(loaded);
}

void HouseAdProvider::destroyBanner() {
  bannerUp_ = false;
  // Also cancels a load that update() has not answered yet, which would put the banner up again.
  bannerLoaded_ = nullptr;
}

// Only stores the callback; update() picks the picture and answers. A second load before that
// replaces the first callback.
void HouseAdProvider::loadInterstitial(std::function<void(bool, const std::string&)> done) {
  destroyInterstitial();
  interstitialLoaded_ = std::move(done);
}

void HouseAdProvider::showInterstitial(InterstitialEvents events) {
  if (!canShowInterstitial()) {
    if (events.failedToShow) events.failedToShow("no house interstitial is loaded");
    return;
  }
  events_ = std::move(events);
  // The state is complete before opened() runs, so the handler finds the ad already showing.
  showing_ = true;
  shownAt_ = realNow();
  if (events_.opened) events_.opened();
}

void HouseAdProvider::destroyInterstitial() {
  // -1 means no picture is held. This ends the ad without calling closed(); close() does that.
  held_ = -1;
  showing_ = false;
}

void HouseAdProvider::close() {
  destroyInterstitial();
  if (auto closed = std::exchange(events_.closed, nullptr)) closed();
  events_ = {};
}

// Answers pending loads first, then turns the banner and ends the interstitial when it is due.
void HouseAdProvider::update() {
  // Taking the callback out before calling it makes it run once and leaves the slot free for a new
  // load.
  if (auto loaded = std::exchange(bannerLoaded_, nullptr)) {
    bannerUp_ = true;
    bannerTurnAt_ = realNow();
    loaded(bannerHeightPixels_);
  }
  // Turns go by real time, also while the banner is hidden; three pictures run 0, 1, 2, 0.
  if (bannerUp_ && banners_.size() > 1 && realNow() - bannerTurnAt_ >= kBannerTurnSeconds) {
    bannerTurn_ = (bannerTurn_ + 1) % banners_.size();
    bannerTurnAt_ = realNow();
  }
  if (auto done = std::exchange(interstitialLoaded_, nullptr)) {
    if (interstitials_.empty()) {
      done(false, "no interstitial pictures in the house ads' folder");
    } else {
      // The counter outlives each ad, so two pictures alternate 0, 1, 0. The empty check above
      // also keeps the modulo from dividing by zero.
      held_ = static_cast<int>(nextInterstitial_++ % interstitials_.size());
      done(true, interstitials_[held_]->name());
    }
  }
  if (!showing_) return;
  bool tapped = false;
  // Only a touch that begins in this frame closes the ad; a finger already resting on the screen
  // does not.
  for (const eng::Touch& t : eng::runtime().input.touches()) tapped |= t.phase == eng::TouchPhase::began;
  if (tapped || realNow() - shownAt_ >= kInterstitialSeconds) close();
}

void HouseAdProvider::draw(eng::Renderer& r) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  // The interstitial takes the whole screen, unsafe edges included, and the banner is not drawn
  // under it.
  if (showing_ && held_ >= 0) {
    drawFitted(r, *interstitials_[held_], 0, 0, w, h);
    return;
  }
  if (!bannerUp_ || !bannerShown_) return;
  const eng::Platform* platform = eng::runtime().platform;
  // The banner sits above the bottom inset: height 2400, inset 60 and a 150-pixel banner put it
  // from 2190 to 2340.
  const float bottom = h - (platform ? platform->safeArea.bottom : 0);
  drawFitted(r, *banners_[bannerTurn_], 0, bottom - bannerHeightPixels_, w, bottom);
}
