// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene's layout: the body shrinks above the console and the banner; a banner that
// changes later leaves the body as it is and stretches the screens' panels over the difference.

#include "services/google_mobile_ads_client.h"
#include "tests/game/game_scene.h"

namespace game::test {
namespace {

class GameLayout : public GameScene {
 protected:
  float panelBottom(const char* name) { return node(std::string("Canvas/panelBody/") + name)->offsetMin().y; }
  GoogleMobileAdsClient* ads() { return controller()->googleMobileAdsClient; }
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
  float startAd = s.AdSize2;
  float bodyHeight = node("Canvas/panelBody")->rectSize().y;
  float console = node("Canvas/panelBody/recTpanelConsole")->rectSize().y;
  // The banner shrinks by 40 screen pixels (one canvas unit each on this screen).
  ads()->bannerHeightInPixels -= 40;
  ads()->isChangeBannerHeightInPixels = true;
  frames(1);
  float d = startAd - s.AdSize2;
  EXPECT_NEAR(d, 40, 1e-3f);
  EXPECT_NEAR(node("Canvas/panelBody")->rectSize().y, bodyHeight, 1e-3f);
  for (const char* panel : {"panelUI1", "panelUI2", "panelUI3", "panelUI2back", "panelBlackHole"}) {
    EXPECT_NEAR(panelBottom(panel), -(console + d), 1e-3f) << panel;
  }
  // A larger one pulls them up again, measured from the height the scene started with.
  ads()->bannerHeightInPixels += 80;
  ads()->isChangeBannerHeightInPixels = true;
  frames(1);
  EXPECT_NEAR(panelBottom("panelUI1"), -(console - 40), 1e-3f);
}

}  // namespace
}  // namespace game::test
