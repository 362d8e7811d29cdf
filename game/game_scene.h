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
  /// Screens of the game (argument of showScreen).
  static constexpr int kFlightScreen = 1;
  static constexpr int kCameraScreen = 2;
  static constexpr int kPhotoScreen = 3;
  /// Seconds the screen takes to darken after the black hole.
  static constexpr float kDarkeningTime = 3.0f;

  // --- scene fields ---
  /// Covers the scene while an interstitial loads, with its text.
  eng::Node* panelLoading = nullptr;
  /// The panels of the flight, camera and photo screens (the camera screen's back behind the
  /// view), and the window that asks before going back to the title.
  eng::Node* flightPanel = nullptr;
  eng::Node* cameraBackPanel = nullptr;
  eng::Node* cameraPanel = nullptr;
  eng::Node* photoPanel = nullptr;
  eng::Node* backConfirm = nullptr;
  /// Darkens the scene after the black hole.
  eng::Image* blackHoleShade = nullptr;
  /// The photo screen's three lines about what is in the picture.
  eng::Text* photoTitle1 = nullptr;
  eng::Text* photoTitle2 = nullptr;
  eng::Text* photoTitle3 = nullptr;
  /// The console under the body, where the buttons sit.
  eng::Node* console = nullptr;
  /// The book button's "new" badge.
  eng::Node* newBadge = nullptr;
  /// The camera's viewfinder, and the photo screen's picture.
  eng::Node* viewfinder = nullptr;
  eng::RawImage* photoImage = nullptr;
  /// Holds the steering arrow.
  eng::Node* arrowPanel = nullptr;
  StarBackground* starBackground = nullptr;
  FlightController* flight = nullptr;
  Shutter* shutter = nullptr;
  ResearchSummary* summary = nullptr;
  GuidanceBalloons* guidance = nullptr;
  /// The viewfinder's border, both sides together, canvas units.
  int viewfinderBorderX = 0;
  int viewfinderBorderY = 0;
  eng::Node* loadingText = nullptr;

  // --- state ---
  /// The last taken picture, until the next screen change; a save reads it on the worker, so it
  /// is shared rather than copied there.
  std::shared_ptr<const eng::Picture> takenPicture;
  /// The shade's colour as the scene gives it.
  eng::Color shadeColor;
  /// What is in the last taken picture.
  std::vector<PhotoSubject> photoSubjects;
  /// The music played when an interstitial took over, so it goes on afterwards.
  bool musicWasPlaying = false;
  /// The screen play goes on with after the interstitial.
  int screenAfterAd = 0;
  bool backKeyOff = false;
  /// The banner's height in body units when it first changed.
  float startBannerHeight = -1;

  static void describe(eng::Schema<GameScene>& s);
  void start() override;
  void update() override;

  /// Shows `screen` (1 flight, 2 camera, 3 photo); restoreCamera brings back the camera of the
  /// last photo.
  void showScreen(int screen, bool restoreCamera = false);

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
  /// The black hole has the rocket: the back key stops and the shade comes on, still clear.
  void blackHoleCaptureBegins();
  /// The rocket is gone: the scene darkens and starts again.
  void darkenAndRestart();
  /// Play goes on after an interstitial (or at once when there was none).
  void resumePlay();
  /// The interstitial shows: the loading text goes.
  void adShown();
  /// Lets an interstitial in when one is ready; then play goes on with `screenAfter`.
  void offerInterstitial(int screenAfter);

  // --- the photo ---
  /// Copies the screen inside the viewfinder into takenPicture and shows it on the photo screen.
  void takePicture();
  /// The space objects inside the viewfinder, nearest first, each object once.
  void subjectsInShot(std::vector<PhotoSubject>& subjects);

 protected:
  bool isBackKeyOff() const override { return backKeyOff; }
  void onBannerChanged() override;
  void onScreenChanged() override;

 private:
  /// Lays the body out above the console, with the screens reaching down over it.
  void fitAroundConsole();
  eng::Routine shutterRoutine();
  eng::Routine savePhoto();
  eng::Routine darkening();
  void freePicture();
  void hideGuidanceBalloon();
  /// The five screen panels reach down over the console and `extra` further.
  void stretchPanels(float down);
  float consoleHeight() const;
  bool shooting_ = false;
  bool saving_ = false;
};
