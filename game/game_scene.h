// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene's controller: lays the scene out around the banner and the console, starts the
// flight, switches between the flight, camera and photo screens, answers the scene's buttons,
// darkens the scene after the black hole and lets an interstitial in after each photo.

#include <memory>
#include <vector>

#include "catalog/photo_subject.h"
#include "engine/image/picture.h"
#include "engine/time/routine.h"
#include "frame/scene_controller.h"

namespace eng {
class Image;
class RawImage;
class Text;
}  // namespace eng
class StarBackground;
class FlightController;
class Shutter;
class ResearchSummary;
class GuidanceBalloons;

class GameScene : public SceneController {
 public:
  /// Screens of the game (argument of disp).
  static constexpr int kFlightScreen = 1;
  static constexpr int kCameraScreen = 2;
  static constexpr int kPhotoScreen = 3;
  /// Seconds the screen takes to darken after the black hole.
  static constexpr float kDarkeningTime = 3.0f;

  // --- scene fields ---
  eng::Node* panelLoading = nullptr;
  eng::Node* panelUI1 = nullptr;
  eng::Node* panelUI2back = nullptr;
  eng::Node* panelUI2 = nullptr;
  eng::Node* panelUI3 = nullptr;
  eng::Node* PanelBackConfirm = nullptr;
  eng::Image* panelBlackHole = nullptr;
  eng::Text* txtP3Title1 = nullptr;
  eng::Text* txtP3Title2 = nullptr;
  eng::Text* txtP3Title3 = nullptr;
  eng::Node* recTpanelConsole = nullptr;
  eng::Node* imgNew = nullptr;
  eng::Node* imgFrame = nullptr;
  eng::RawImage* imgPicture = nullptr;
  eng::Node* recTarrowPanel = nullptr;
  StarBackground* csSpaceCtrl = nullptr;
  FlightController* csGameCtrl = nullptr;
  Shutter* csShutter = nullptr;
  ResearchSummary* csSummary = nullptr;
  GuidanceBalloons* csGaidanceCtrl = nullptr;
  int wakuX = 0;
  int wakuY = 0;
  eng::Node* textLoading = nullptr;

  // --- state ---
  /// The last taken picture, until the next screen change; a save reads it on the worker, so it
  /// is shared rather than copied there.
  std::shared_ptr<const eng::Picture> tex2D;
  eng::Color ColBlackHole;
  std::vector<PhotoSubject> lstPSub;
  bool isPlayMusic = false;
  int bkGamenNumber = 0;
  bool isBackKeyOffFlag = false;
  float adSize2Bk = -1;

  static void describe(eng::Schema<GameScene>& s);
  void start() override;
  void update() override;

  /// Shows screen no (1 flight, 2 camera, 3 photo); isLoad restores the camera of the last photo.
  void disp(int no, bool isLoad = false);

  // --- buttons ---
  void PushCamera();
  void PushBack2();
  void PushCamera2();
  void PushSave();
  void PushRetry();
  void PushBook();
  /// Shows or hides the confirmation; also the back key.
  void PushBack() override;
  void PushBackOK();
  void PushBackConfirmWinClose();
  void PushSummary();
  /// A zoom button went down, with its zoom rate per second as text.
  void PushPMon(std::string_view arg);
  void PushPMoff();

  // --- from the flight and the ad client ---
  void BlackHoleStart();
  void BlackHoleEffect();
  /// Play goes on after an interstitial (or at once when there was none).
  void PushRetry2();
  void StartAdCallBack();
  void callInterstitial(int num);

  // --- the photo ---
  /// Copies the screen inside the viewfinder into tex2D and shows it on the photo screen.
  void picShot();
  /// The space objects inside the viewfinder, nearest first, each object once.
  void getObjectsInShot(std::vector<PhotoSubject>& lst);

 protected:
  bool isBackKeyOff() const override { return isBackKeyOffFlag; }
  void onBannerChanged() override;

 private:
  eng::Routine shutterRoutine();
  eng::Routine dataSave();
  eng::Routine BlackHoleEffect2();
  void freePicture();
  void hideGuidanceBalloon();
  /// The five screen panels reach down over the console and `extra` further.
  void stretchPanels(float down);
  float consoleHeight() const;
  bool shooting_ = false;
  bool saving_ = false;
};
