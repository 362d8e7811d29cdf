// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' gate: anything that leaves the game or cannot be undone waits behind a small
// sum that a child who cannot yet read and multiply will not pass by chance: two numbers from
// 3 to 9 to multiply, shown in digits and answered on a keypad. The right answer runs the
// action; a wrong one closes the gate and nothing happens. After wrong answers in a row the
// gate makes a guesser wait (see GateWait): it opens on a clock whose hand goes round once
// before the question comes. parental_gate=off lets every action through at once.
//
// The gate is a window in the scene (the "ui/parentalGate" template); game code asks through
// the static helpers, which find it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/time/wall_clock.h"
#include "services/gate_wait.h"

namespace eng {
class Text;
}

class ParentalGate : public eng::Component {
 public:
  static constexpr int kLowest = 3;
  static constexpr int kHighest = 9;
  /// Digits the answer box takes (the largest product has two).
  static constexpr int kMaxDigits = 2;

  /// Preferences: the wrong answers in a row and when the latest came (milliseconds since
  /// 1970), so neither a new scene nor a restart forgets them.
  static constexpr const char* kWrongAnswersKey = "GATEWRONGANSWERS";
  static constexpr const char* kLastWrongKey = "GATELASTWRONG";

  eng::Text* questionText = nullptr;
  eng::Text* answerText = nullptr;
  /// Shown while the gate asks: the question, the answer and the keypad.
  std::vector<eng::Node*> askingParts;
  /// Shown instead while it waits: a clock, and its hand that goes round once in the wait.
  eng::Node* waitingClock = nullptr;
  eng::Node* clockHand = nullptr;
  /// Heard when an answer is wrong, so the grown-up knows the gate closed on purpose.
  std::shared_ptr<const eng::AudioClip> wrongSound;

  // runtime
  int numberA = 0;
  int numberB = 0;
  std::string answer;

  static void describe(eng::Schema<ParentalGate>& s);
  void awake() override;
  void update() override;

  /// Runs `action` once a grown-up has answered, or at once when the gate is switched off.
  /// Without a gate in the scene nothing runs (and a line is logged).
  static void guard(std::function<void()> action);
  /// The gate of the running scene, shown or not; null when the scene has none.
  static ParentalGate* find();
  /// Opens a web address behind the gate; addresses other than http(s) are refused at once.
  static void openUrl(const std::string& url);
  /// Puts text on the clipboard behind the gate.
  static void copyText(const std::string& text);
  /// Quits the game behind the gate.
  static void quitGame();

  /// Shows the gate with a new question; `action` runs on the right answer.
  void ask(std::function<void()> action);
  bool isOpen() const;
  /// Whether the open gate shows its clock rather than the question.
  bool isWaiting() const { return waiting_; }
  /// Closes the gate; the waiting action is dropped.
  void close();

  /// Lets tests move the clock the waits run on; the game's wall clock by default.
  static inline GateWait::Clock::time_point (*now)() = &eng::wallClockNow;

  void PushGateKey(std::string_view digit);
  void PushGateErase();
  void PushGateOk();
  void PushGateClose();
  void PushBtnSound();

 private:
  void showAnswer();
  /// A new question, or the clock while a wait is on.
  void askOrWait();
  void showWaiting(bool waiting);
  static GateWait storedWait();
  static void storeWait(const GateWait& wait);

  std::function<void()> action_;
  bool waiting_ = false;
};
