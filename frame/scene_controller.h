// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every scene controller does: when it starts it finds the banner space, looks up
// the sound player with its scene's music, makes the hidden tap effect and lays out its body
// panel clear of the banner; every frame, until a scene switch freezes it, it moves the tap
// effect, answers the back key and lays out again when the banner's height or the window's size
// changes.

#include <vector>

#include "frame/screen_info.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

class BannerSpace;
class SoundPlayer;
class AudioSourceNode;

class SceneController : public eng::Component {
 public:
  eng::Camera* cam = nullptr;
  eng::Canvas* cnv = nullptr;
  eng::Node* panelBody = nullptr;
  eng::Node* panelAd = nullptr;
  /// Elements near the bottom that are lifted by the banner's height (noted at start).
  std::vector<eng::Node*> liftOnBanner;

  ScreenInfo scrInfo;
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  eng::Node* touchEffect = nullptr;
  /// The banner strip this scene is laid out above; null when nothing shows banners.
  BannerSpace* banner = nullptr;
  bool isUpdateDisable = false;

  /// The fields every controller's scene file sets.
  template <typename T>
  static void describeCommon(eng::Schema<T>& s) {
    s.field("cam", &SceneController::cam)
        .field("cnv", &SceneController::cnv)
        .field("panelBody", &SceneController::panelBody)
        .field("panelAd", &SceneController::panelAd)
        .field("liftOnBanner", &SceneController::liftOnBanner);
    s.message("PushBtnSound", &SceneController::PushBtnSound);
  }

  /// Every button's sound when it is pressed.
  void PushBtnSound();

 protected:
  struct Settings {
    int bgmNo = 0;
    bool usesTapEffect = true;
    bool gameLayout = false;  // the game scene's body shrinks above the banner
    bool backKey = true;      // the back (and home) key calls PushBack
  };

  /// Scene-start duties (ad pacer, sound, tap effect, layout).
  void controllerStart(const Settings& settings);
  /// Per-frame duties; false while the controller is frozen by a scene switch.
  bool controllerUpdate();
  /// The scene's back handler (back and home keys).
  virtual void PushBack() {}
  /// The banner's height changed: by default the body is laid out again.
  virtual void onBannerChanged();
  /// The window changed its size (dragged, maximised, full screen): by default the scene's
  /// record follows the new screen and the body is laid out again.
  virtual void onScreenChanged();
  /// Whether the back key is ignored right now.
  virtual bool isBackKeyOff() const { return false; }

 private:
  void layOut();
  Settings settings_;
  std::vector<std::pair<eng::NodeHandle, eng::Vec2>> notedPositions_;
};
