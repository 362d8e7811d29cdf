// SPDX-License-Identifier: GPL-3.0-or-later
// The developer panel: each button steps through the variants of its templates in template
// order and wraps round; its counter text shows the step and the button's total; the switch
// between the game's spawning and the buttons shows only in developer mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dev_mode.h"
#include "engine/ui/text.h"
#include "tests/objects/objects_scene.h"

namespace objects_test {
namespace {

TEST(SpawnerDeveloper, ButtonsStepThroughTheirTemplatesAndWrap) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  Spawner& spawner = *s.spawner;
  // Template 0 and template 2 (three looks) on button 0, template 1 on button 1.
  spawner.devRows = {{0, 1}, {1, 1}, {0, 3}};
  eng::Node* canvas = s.find("Canvas");
  std::vector<eng::Text*> counters;
  for (const char* name : {"Count0", "Count1"}) {
    counters.push_back(canvas->createChild(name)->addComponent<eng::Text>());
  }
  spawner.devCounters = counters;
  eng::Node* buttons = canvas->createChild("Buttons");
  eng::Node* modePanel = canvas->createChild("Mode");
  spawner.setUpDevPanel(buttons, modePanel);
  EXPECT_EQ(spawner.devButtonVariants, (std::vector<std::int32_t>{4, 1}));
  EXPECT_EQ(counters[0]->text, "1\n/4");
  EXPECT_FALSE(buttons->activeSelf()) << "game mode hides the developer buttons";

  spawner.toggleManualSpawning();
  EXPECT_TRUE(buttons->activeSelf());

  struct Shown {
    int no;
    int no2;
    std::string counter;
  };
  const std::vector<Shown> expected = {
      {0, 0, "2\n/4"}, {2, 0, "3\n/4"}, {2, 1, "4\n/4"}, {2, 2, "1\n/4"}, {0, 0, "2\n/4"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    spawner.PushDebugDisp("0");
    ASSERT_FALSE(spawner.objects.empty()) << "press " << i;
    EXPECT_EQ(spawner.objects.front()->catalogNo, expected[i].no) << "press " << i;
    EXPECT_EQ(spawner.objects.front()->variant, expected[i].no2) << "press " << i;
    EXPECT_EQ(counters[0]->text, expected[i].counter) << "press " << i;
  }
  spawner.PushDebugDisp("1");
  EXPECT_EQ(spawner.objects.front()->catalogNo, 1);
  EXPECT_EQ(spawner.objects.size(), 1u) << "the previous group was deleted";
  spawner.PushDebugDisp("7");  // no such button: nothing changes
  EXPECT_EQ(spawner.objects.front()->catalogNo, 1);
}

TEST(SpawnerDeveloper, TheModeSwitchShowsOnlyInDeveloperMode) {
  for (const bool developer : {false, true}) {
    ObjectsScene s;
    ASSERT_TRUE(s.opened);
    DevMode::set(developer);
    eng::Node* modePanel = s.find("Canvas")->createChild("Mode");
    s.spawner->setUpDevPanel(nullptr, modePanel);
    DevMode::set(false);
    EXPECT_EQ(modePanel->activeSelf(), developer) << (developer ? "developer mode" : "the game");
  }
}

}  // namespace
}  // namespace objects_test
