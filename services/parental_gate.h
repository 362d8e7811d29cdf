// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' gate: anything that leaves the game or cannot be undone waits behind a small
// sum that a child who cannot yet read and multiply will not pass by chance: two numbers from
// 3 to 9 to multiply, shown in digits and answered on a keypad. The right answer runs the
// action; a wrong one closes the gate and nothing happens. parental_gate=off lets every
// action through at once.
//
// The gate is a window in the scene (the "ui/parentalGate" template); game code asks through
// the static helpers, which find it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Text;
}

class ParentalGate : public eng::Component {
 public:
  static constexpr int kLowest = 3;
  static constexpr int kHighest = 9;
  /// Digits the answer box takes (the largest product has two).
  static constexpr int kMaxDigits = 2;

  eng::Text* questionText = nullptr;
  eng::Text* answerText = nullptr;
  /// Heard when an answer is wrong, so the grown-up knows the gate closed on purpose.
  std::shared_ptr<const eng::AudioClip> wrongSound;

  // runtime
  int numberA = 0;
  int numberB = 0;
  std::string answer;

  static void describe(eng::Schema<ParentalGate>& s);
  void awake() override;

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
  /// Closes the gate; the waiting action is dropped.
  void close();

  void PushGateKey(std::string_view digit);
  void PushGateErase();
  void PushGateOk();
  void PushGateClose();
  void PushBtnSound();

 private:
  void showAnswer();
  std::function<void()> action_;
};
