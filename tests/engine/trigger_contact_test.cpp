// SPDX-License-Identifier: GPL-3.0-or-later
// Trigger contacts reach the listeners on both nodes once per touch, also when a listener
// destroys or switches off the other node from inside the callback.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/node.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {
using json = nlohmann::json;

std::vector<std::string>& heard() {
  static std::vector<std::string> log;
  return log;
}

// Logs "receiver<-other" and then does what `reaction` says to the other node.
class ContactRecorder : public Component, public TriggerListener {
 public:
  std::string reaction;
  static void describe(Schema<ContactRecorder>& s) { s.field("reaction", &ContactRecorder::reaction); }
  void onTriggerEnter(Collider& other) override {
    heard().push_back(node()->name() + "<-" + other.node()->name());
    if (reaction == "destroy") other.node()->destroy();
    if (reaction == "destroyNow") other.node()->destroyImmediate();
    if (reaction == "deactivate") other.node()->setActive(false);
  }
};
PLOMET_COMPONENT(ContactRecorder);

json recorder(const std::string& reaction) {
  return {{"type", "ContactRecorder"}, {"reaction", reaction}};
}

// The rocket has a body; the other node is a plain trigger or a second body. The other starts
// far away and is moved onto the rocket.
json scene(const std::string& rocketReaction, const std::string& otherReaction, bool otherHasBody) {
  json other = {{"name", "Other"}, {"pos", {8, 0}}, {"components", json::array()}};
  if (otherHasBody) other["components"].push_back({{"type", "TriggerBody"}});
  other["components"].push_back({{"type", "CircleCollider"}, {"radius", 1}, {"isTrigger", true}});
  other["components"].push_back(recorder(otherReaction));
  json rocket = {{"name", "Rocket"}, {"components", json::array()}};
  rocket["components"].push_back({{"type", "TriggerBody"}});
  rocket["components"].push_back({{"type", "CircleCollider"}, {"radius", 1}});
  rocket["components"].push_back(recorder(rocketReaction));
  return json::array({rocket, other});
}

struct ContactCase {
  std::string name;
  std::string rocketReaction;
  std::string otherReaction;
  bool otherHasBody;
  std::vector<std::string> expected;
};

class TriggerContactTest : public testing::TestWithParam<ContactCase> {};

TEST_P(TriggerContactTest, BothSidesHearOnce) {
  const ContactCase& c = GetParam();
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(scene(c.rocketReaction, c.otherReaction, c.otherHasBody)));
  heard().clear();
  h.frames(2);
  ASSERT_TRUE(heard().empty()) << "touching while far apart";
  h.find("Other")->setLocalPosition({1.5f, 0, 0});
  h.frames(4);  // resting on each other: no new contact
  EXPECT_EQ(heard(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, TriggerContactTest,
    testing::Values(
        ContactCase{"Plain", "", "", false, {"Rocket<-Other", "Other<-Rocket"}},
        // Destroyed at the end of the frame: the other node still hears of this contact.
        ContactCase{"RocketDestroysOther", "destroy", "", false, {"Rocket<-Other", "Other<-Rocket"}},
        ContactCase{"RocketDestroysOtherAtOnce", "destroyNow", "", false, {"Rocket<-Other"}},
        ContactCase{"RocketSwitchesOtherOff", "deactivate", "", false, {"Rocket<-Other"}},
        ContactCase{"OtherDestroysRocketAtOnce", "", "destroyNow", false,
                    {"Rocket<-Other", "Other<-Rocket"}},
        // Two bodies list the touch from both sides; each node still hears it once.
        ContactCase{"TwoBodies", "", "", true, {"Rocket<-Other", "Other<-Rocket"}},
        ContactCase{"TwoBodiesOneDestroyedAtOnce", "destroyNow", "", true, {"Rocket<-Other"}}),
    [](const testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

TEST(TriggerContactTest, TouchingAgainAfterLeavingIsANewContact) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(scene("", "", false)));
  heard().clear();
  Node* other = h.find("Other");
  for (float x : {1.5f, 8.0f, 1.5f}) {
    other->setLocalPosition({x, 0, 0});
    h.frames(2);
  }
  EXPECT_EQ(heard(), (std::vector<std::string>{"Rocket<-Other", "Other<-Rocket", "Rocket<-Other",
                                               "Other<-Rocket"}));
}

TEST(TriggerContactTest, ColliderListedBeforeItsBodyStillBelongsToIt) {
  test::HeadlessEngine h;
  json nodes = scene("", "", false);
  std::swap(nodes[0]["components"][0], nodes[0]["components"][1]);
  ASSERT_TRUE(h.open(nodes));
  heard().clear();
  h.find("Other")->setLocalPosition({1.5f, 0, 0});
  h.frames(2);
  EXPECT_EQ(heard(), (std::vector<std::string>{"Rocket<-Other", "Other<-Rocket"}));
}

TEST(TriggerContactTest, TwoSolidCollidersDoNotTouch) {
  test::HeadlessEngine h;
  json nodes = scene("", "", false);
  nodes[1]["components"][0]["isTrigger"] = false;
  ASSERT_TRUE(h.open(nodes));
  heard().clear();
  h.find("Other")->setLocalPosition({1.5f, 0, 0});
  h.frames(2);
  EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace eng
