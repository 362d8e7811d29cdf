// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene's layout: the body shrinks above the console and the banner; a banner that
// changes later leaves the body as it is and stretches the screens' panels over the difference.

#include "services/ad_pacer.h"
#include "tests/game/game_scene_fixture.h"

namespace game::test {
namespace {

class GameLayout : public GameSceneTest {
 protected:
  float panelBottom(const char* name) { return node(std::string("Canvas/panelBody/") + name)->offsetMin().y; }
  AdPacer* ads() { return AdPacer::findOrMake(); }
};

TEST_F(GameLayout, TheBodySitsAboveTheConsoleAndTheScreensReachOverIt) {
  const ScreenInfo& s = controller()->scrInfo;
  eng::Node* body = node("Canvas/panelBody");
  float console = node("Canvas/panelBody/recTpanelConsole")->rectSize().y;
  EXPECT_NEAR(body->rectSize().y, s.cnvH - s.AdSize2 - console, 1e-3f);
  EXPECT_NEAR(body->anchoredPosition().y, (console + s.AdSize2) / 2, 1e-3f);
  for (const char* panel : {"panelUI1", "panelUI2", "panelUI3", "panelUI2back", "panelBlackHole"}) {
    EXPECT_NEAR(panelBottom(panel), -console, 1e-3f) << panel;
  }
}

TEST_F(GameLayout, ALaterBannerMovesOnlyTheScreensPanels) {
  const ScreenInfo& s = controller()->scrInfo;
  // Without ads (the default) the scene starts with no banner space at all.
  float startAd = s.AdSize2;
  EXPECT_EQ(startAd, 0);
  float bodyHeight = node("Canvas/panelBody")->rectSize().y;
  float console = node("Canvas/panelBody/recTpanelConsole")->rectSize().y;
  // A banner of 40 screen pixels arrives (one canvas unit each on this screen).
  ads()->bannerHeightInPixels += 40;
  ads()->bannerHeightChanged = true;
  frames(1);
  float d = s.AdSize2 - startAd;
  EXPECT_NEAR(d, 40, 1e-3f);
  EXPECT_NEAR(node("Canvas/panelBody")->rectSize().y, bodyHeight, 1e-3f);
  for (const char* panel : {"panelUI1", "panelUI2", "panelUI3", "panelUI2back", "panelBlackHole"}) {
    EXPECT_NEAR(panelBottom(panel), -(console - d), 1e-3f) << panel;
  }
  // Another height is measured from the one the scene started with, not from the last one.
  ads()->bannerHeightInPixels -= 20;
  ads()->bannerHeightChanged = true;
  frames(1);
  EXPECT_NEAR(panelBottom("panelUI1"), -(console - 20), 1e-3f);
}

}  // namespace
}  // namespace game::test
