// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory's assembly view: the big rocket with its flames burning, three category tabs
// (body, wings, skirts) over their part panels, and the part buttons. Touching a part button
// puts that part on; dragging it pulls a copy along under the finger, and letting go anywhere
// puts the part on too. One part is held at a time: while it is dragged, touches of other part
// buttons are ignored. Once the rocket has been stored for the launch, it no longer changes.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "widgets/driving_finger.h"

class RocketFlames;
class FactoryScene;
struct ScreenInfo;

class AssemblyView : public eng::Component {
 public:
  /// Part categories, as the tabs send them.
  static constexpr int kBody = 0, kWing = 1, kSkirts = 2;

  /// One rocket base and its numbered wing and skirt children, in number order.
  struct RocketParts {
    eng::Node* base = nullptr;
    std::vector<eng::Node*> wings;
    std::vector<eng::Node*> skirts;
  };

  // --- scene data ---
  eng::Node* panelBody = nullptr;
  eng::Node* panelWing = nullptr;
  eng::Node* panelSkirts = nullptr;
  /// One highlight per category tab.
  std::vector<eng::Node*> selectors;
  /// The rocket bases; index = body number.
  std::vector<eng::Node*> rockets;
  /// Where the copy that follows the finger is put.
  eng::Node* dragLayer = nullptr;
  /// Pictures of the wing and skirt buttons: each holds one child per body ("body0", …), and
  /// the one of the body on the rocket is shown, so the buttons wear the body's colours.
  std::vector<eng::Node*> partPictures;
  /// Heard when a part is fitted.
  std::shared_ptr<const eng::AudioClip> fitSound;

  // --- runtime ---
  std::vector<RocketParts> rocketParts;
  /// The flames of each rocket base, kept burning.
  std::vector<RocketFlames*> rocketFlames;
  /// The body, wing and skirt on the rocket, and the open category tab.
  int chosenBody = 0;
  int chosenWing = 0;
  int chosenSkirt = 0;
  int openCategory = kBody;
  FactoryScene* scene = nullptr;
  ScreenInfo* scrInfo = nullptr;
  /// The part button last pressed: its part number and its picture.
  int pressedPart = 0;
  eng::Node* pressedPicture = nullptr;
  /// The copy that follows the finger, while a drag has made one.
  eng::NodeHandle dragCopy;
  /// The finger's last place on the canvas.
  eng::Vec2 fingerPos;
  /// The rocket has been stored for the launch: parts are no longer fitted.
  bool stored = false;

  static void describe(eng::Schema<AssemblyView>& s);
  void update() override;

  /// Reads the stored rocket, opens the body tab and shows both.
  void Init(FactoryScene* factory, ScreenInfo& screen);
  /// A category tab, with its number as text.
  void PushType(std::string_view arg);
  /// A part button went down under `finger` at screen point `v`, for part `part` with its
  /// picture `picture`.
  void partPressed(int finger, eng::Vec2 v, int part, eng::Node* picture);
  /// The finger moved on: a copy of the picture follows it.
  void partDragged(int finger, eng::Vec2 v);
  /// The finger lifted anywhere: the pressed part is fitted.
  void partReleased(int finger, eng::Vec2 v);
  /// Puts part n of the open category on the rocket.
  void fitPart(int n);
  /// Stores the rocket on show, for the launch: from now on it stays as stored.
  void save();

  /// Finds each rocket base's numbered wings and skirts.
  void collectRocketParts();
  /// Shows the chosen base with exactly its chosen wing and skirt.
  void showRocket();
  /// Highlights the open tab and shows its panel.
  void showCategory();

 private:
  void dropDragCopy();
  void showPartPictures();
  /// The finger that holds a part.
  DrivingFinger holding_;
};
