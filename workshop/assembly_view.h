// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory's assembly view: the big rocket with its flames burning, three category tabs
// (body, wings, skirts) over their part panels, and the part buttons. Touching a part button
// puts that part on; dragging it pulls a copy along under the finger, and letting go anywhere
// puts the part on too.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class RocketFlames;
class FactoryScene;
struct ScreenInfo;

class AssemblyView : public eng::Component {
 public:
  /// Part categories, as the tabs send them.
  static constexpr int kBody = 0, kWing = 1, kSkirts = 2;

  /// One rocket base and its numbered wing and skirt children, in number order.
  struct partsAccess {
    eng::Node* rocketBase = nullptr;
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
  eng::Node* parentDragParts = nullptr;
  /// Pictures of the wing and skirt buttons: each holds one child per body ("body0", …), and
  /// the one of the body on the rocket is shown, so the buttons wear the body's colours.
  std::vector<eng::Node*> partsPictures;
  /// Heard when a part is fitted.
  std::shared_ptr<const eng::AudioClip> seFit;

  // --- runtime ---
  std::vector<partsAccess> rocketInfo;
  std::vector<RocketFlames*> csFire;
  int selectRocketBase = 0;
  int selectWingNo = 0;
  int selectSkirtsNo = 0;
  int selectParts = kBody;
  FactoryScene* ctrl = nullptr;
  ScreenInfo* scrInfo = nullptr;
  int psNo = 0;
  eng::Node* psGo = nullptr;
  /// The copy that follows the finger, while a drag has made one.
  eng::NodeHandle insGo;
  /// The finger's last place on the canvas.
  eng::Vec2 nowPos;

  static void describe(eng::Schema<AssemblyView>& s);
  void update() override;

  /// Reads the stored rocket, opens the body tab and shows both.
  void Init(FactoryScene* ctrl, ScreenInfo& scrInfo);
  /// A category tab, with its number as text.
  void PushType(std::string_view arg);
  void PushPartsDown(eng::Vec2 v, int n, eng::Node* go);
  void PushPartsDrag(eng::Vec2 v);
  void PushPartsOver(eng::Vec2 v);
  /// Puts part n of the open category on the rocket.
  void pushParts(int n);
  /// Stores the rocket on show.
  void save();

  void makeRocketInfo();
  /// Shows the chosen base with exactly its chosen wing and skirt.
  void dispRocket();
  /// Highlights the open tab and shows its panel.
  void dispParts();

 private:
  void dropDragCopy();
  void showPartsPictures();
};
