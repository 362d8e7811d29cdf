// SPDX-License-Identifier: GPL-3.0-or-later
// Named messages: every running component with a handler of that name answers, with the
// argument its handler takes, and disabled or inactive ones do not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"

namespace eng {

/// Answers Ping (no argument), Say (text) and Go (position), noting what arrived.
class MessageEar : public Component {
 public:
  // One function-local list serves both component types, so its order shows the order in which
  // handlers ran. It lasts for the whole process, which is why SetUp() has to empty it.
  static std::vector<std::string>& heard() {
    static std::vector<std::string> log;
    return log;
  }
  static void describe(Schema<MessageEar>& s) {
    s.message("Ping", &MessageEar::ping).message("Say", &MessageEar::say).message("Go", &MessageEar::go);
  }
  void ping() { heard().push_back("ear:ping"); }
  void say(std::string_view text) { heard().push_back("ear:say " + std::string(text)); }
  // The casts drop the fraction so that 12 is noted as "12"; std::to_string on a float would give
  // "12.000000".
  void go(Vec2 p) { heard().push_back("ear:go " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y))); }
};
PLOMET_COMPONENT(MessageEar);

/// A second type answering Ping with a text handler.
class MessageEcho : public Component {
 public:
  // The name matches the one in MessageEar but the handler's signature differs, so a single send
  // has to suit both.
  static void describe(Schema<MessageEcho>& s) { s.message("Ping", &MessageEcho::ping); }
  void ping(std::string_view text) { MessageEar::heard().push_back("echo:ping " + std::string(text)); }
};
PLOMET_COMPONENT(MessageEcho);

namespace {

struct MessageCase {
  const char* name;
  std::string message;
  // What send() passes along, which need not be what the handler takes; the mismatched rows rely
  // on that.
  enum { none, text, position } argument;
  std::vector<std::string> expected;
};

// Expected entries follow the order in which SetUp() adds the components, ear before echo. A
// trailing space, as in "echo:ping ", means the handler got empty text.
const MessageCase kMessageCases[] = {
    {"noArgumentReachesBothTypes", "Ping", MessageCase::none, {"ear:ping", "echo:ping "}},
    {"textIsIgnoredByAHandlerWithout", "Ping", MessageCase::text, {"ear:ping", "echo:ping hello"}},
    {"textHandler", "Say", MessageCase::text, {"ear:say hello"}},
    {"textHandlerWithoutArgumentGetsEmpty", "Say", MessageCase::none, {"ear:say "}},
    {"positionHandler", "Go", MessageCase::position, {"ear:go 12,-7"}},
    {"positionHandlerGivenTextGetsZero", "Go", MessageCase::text, {"ear:go 0,0"}},
    {"unknownName", "Fly", MessageCase::none, {}},
};

// SetUp() must not call GetParam(), because the TEST_F cases below share this fixture and have no
// parameter.
class Messages : public ::testing::TestWithParam<MessageCase> {
 protected:
  void SetUp() override {
    MessageEar::heard().clear();
    node = root.createChild("Target");
    node->addComponent<MessageEar>();
    node->addComponent<MessageEcho>();
    root.goLive();
  }
  int send(const MessageCase& c) {
    switch (c.argument) {
      case MessageCase::text: return sendMessage(node, c.message, std::string_view("hello"));
      case MessageCase::position: return sendMessage(node, c.message, Vec2{12, -7});
      case MessageCase::none: break;
    }
    return sendMessage(node, c.message);
  }
  // Declared before root so that it is built first and destroyed last, outliving the nodes.
  Runtime rt;
  Node root{"Root"};
  Node* node = nullptr;
};

TEST_P(Messages, ReachTheHandlersWithTheirArgument) {
  const MessageCase& c = GetParam();
  // Each handler notes exactly one entry, so the length of the expected list is also the number of
  // answers.
  EXPECT_EQ(send(c), static_cast<int>(c.expected.size()));
  EXPECT_EQ(MessageEar::heard(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, Messages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Messages, SeveralComponentsOfOneTypeAllAnswer) {
  // The new ear comes after the echo in the node's order, so its entry is the last of the three.
  node->addComponent<MessageEar>();
  EXPECT_EQ(sendMessage(node, "Ping"), 3);
  EXPECT_EQ(MessageEar::heard(), (std::vector<std::string>{"ear:ping", "echo:ping ", "ear:ping"}));
}

TEST_F(Messages, DisabledComponentsAndInactiveNodesAreSkipped) {
  node->getComponent<MessageEcho>()->setEnabled(false);
  EXPECT_EQ(sendMessage(node, "Ping"), 1);
  EXPECT_EQ(MessageEar::heard(), (std::vector<std::string>{"ear:ping"}));
  // The root is switched off, not the target itself: an inactive ancestor is enough to silence it.
  root.setActive(false);
  EXPECT_EQ(sendMessage(node, "Ping"), 0);
  EXPECT_EQ(sendMessage(nullptr, "Ping"), 0);
  // Still the single entry from the first send, so neither later call reached a handler.
  EXPECT_EQ(MessageEar::heard().size(), 1u);
}

}  // namespace
}  // namespace eng
