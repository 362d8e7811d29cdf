// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/parental_gate.h"

#include <charconv>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/link_settings.h"
#include "services/way_out.h"
#include "sound/sound_player.h"

// Holds an action back until a multiplication is solved. The static helpers wrap a call in a
// closure for guard(), which runs it at once when the setting is off or hands it to the scene's
// gate through ask(). askOrWait() then shows the question or the clock, depending on the wait kept
// in the preferences. The Push methods, fed by the keypad or by the keyboard through update(),
// edit the answer or settle it, and they ignore typing, erasing and OK while waiting_ is set.
void ParentalGate::describe(eng::Schema<ParentalGate>& s) {
  s.field("questionText", &ParentalGate::questionText)
      .field("answerText", &ParentalGate::answerText)
      .field("askingParts", &ParentalGate::askingParts)
      .field("waitingClock", &ParentalGate::waitingClock)
      .field("clockHand", &ParentalGate::clockHand)
      .field("wrongSound", &ParentalGate::wrongSound);
  s.message("PushGateKey", &ParentalGate::PushGateKey)
      .message("PushGateErase", &ParentalGate::PushGateErase)
      .message("PushGateOk", &ParentalGate::PushGateOk)
      .message("PushGateClose", &ParentalGate::PushGateClose)
      .message("PushBtnSound", &ParentalGate::PushBtnSound);
}
PLOMET_COMPONENT(ParentalGate);

void ParentalGate::awake() { node()->setActive(false); }

void ParentalGate::guard(std::function<void()> action) {
  if (!LinkSettings::current().parentalGate) {
    action();
    return;
  }
  ParentalGate* gate = find();
  if (!gate) {
    eng::logWarning("no grown-ups' gate in this scene; the action is not run");
    return;
  }
  gate->ask(std::move(action));
}

ParentalGate* ParentalGate::find() {
  // The gate waits hidden, so inactive nodes are searched too.
  for (eng::Node* root : eng::runtime().scenes.roots()) {
    if (auto* gate = root->getComponentInChildren<ParentalGate>(true)) return gate;
  }
  return nullptr;
}

void ParentalGate::openUrl(const std::string& url) {
  // An address that will be refused anyway goes straight to WayOut, so nobody solves a sum for
  // nothing.
  if (!WayOut::isWebAddress(url)) {
    WayOut::open(url);  // refuses and logs
    return;
  }
  // The closure keeps its own copy of the address, because it may run long after the caller's
  // string is gone.
  guard([url] { WayOut::open(url); });
}

void ParentalGate::copyText(const std::string& text) {
  guard([text] { WayOut::current().copyText(text); });
}

void ParentalGate::quitGame() {
  guard([] { WayOut::current().quit(); });
}

void ParentalGate::ask(std::function<void()> action) {
  // Asking again while the gate is open replaces the earlier action, which then never runs.
  action_ = std::move(action);
  node()->setActive(true);
  node()->setAsLastSibling();
  askOrWait();
}

// Called by ask() and again by update() when a wait ends. It leaves action_ alone, so the action
// survives the wait.
void ParentalGate::askOrWait() {
  answer.clear();
  if (storedWait().left(now()) > GateWait::Clock::duration::zero()) {
    showWaiting(true);
    // Sets the hand now, so the clock does not appear with the angle of an earlier wait. Should
    // the wait run out in between, update() comes back here and the question is shown.
    update();
    return;
  }
  showWaiting(false);
  // Both ends are included, so the products run from 3 × 3 = 9 to 9 × 9 = 81.
  std::uniform_int_distribution<int> pick(kLowest, kHighest);
  eng::Runtime& rt = eng::runtime();
  numberA = pick(rt.random);
  numberB = pick(rt.random);
  // "×" between the digits; no word to read.
  if (questionText) questionText->setText(std::to_string(numberA) + " × " + std::to_string(numberB) + " =");
  showAnswer();
}

void ParentalGate::showWaiting(bool waiting) {
  waiting_ = waiting;
  for (eng::Node* part : askingParts) {
    if (part) part->setActive(!waiting);
  }
  if (waitingClock) waitingClock->setActive(waiting);
}

void ParentalGate::update() {
  // A keyboard types on the keypad: the digits, Backspace to erase, Enter for OK.
  for (eng::InputKey key : eng::runtime().input.keysPressed()) {
    // Enter closes the gate, and the keys left over from the same frame must not reach a closed
    // one.
    if (!isOpen()) break;
    if (const auto digit = eng::digitOf(key)) PushGateKey(std::to_string(*digit));
    else if (key == eng::InputKey::backspace) PushGateErase();
    else if (key == eng::InputKey::enter) PushGateOk();
  }
  if (!waiting_) return;
  const GateWait wait = storedWait();
  const auto left = wait.left(now());
  if (left <= GateWait::Clock::duration::zero()) {
    askOrWait();
    return;
  }
  // The hand starts at twelve and goes round clockwise; back at twelve, the question comes.
  const double done = 1.0 - std::chrono::duration<double>(left) / std::chrono::duration<double>(wait.length());
  // With 15 seconds left of 60, done is 0.75 and the hand stands at -270 degrees.
  if (clockHand) clockHand->setLocalEulerAngles({0, 0, static_cast<float>(-360.0 * done)});
}

GateWait ParentalGate::storedWait() {
  GateWait wait;
  const eng::PreferenceStore* prefs = eng::runtime().preferences;
  if (!prefs) return wait;
  wait.wrongInARow = prefs->getInt(kWrongAnswersKey, 0);
  const std::string last = prefs->getString(kLastWrongKey, "");
  long long ms = 0;
  // Text that does not start with a number, the empty default included, leaves lastWrong as
  // GateWait sets it.
  if (std::from_chars(last.data(), last.data() + last.size(), ms).ec == std::errc()) {
    wait.lastWrong = GateWait::Clock::time_point(std::chrono::milliseconds(ms));
  }
  return wait;
}

void ParentalGate::storeWait(const GateWait& wait) {
  eng::PreferenceStore* prefs = eng::runtime().preferences;
  if (!prefs) return;
  if (wait.wrongInARow == 0) {
    // With no wrong answers on record there is nothing to delete, so a right answer skips the
    // save.
    if (!prefs->hasKey(kWrongAnswersKey)) return;
    prefs->deleteKey(kWrongAnswersKey);
    prefs->deleteKey(kLastWrongKey);
  } else {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait.lastWrong.time_since_epoch());
    prefs->setInt(kWrongAnswersKey, wait.wrongInARow);
    prefs->setString(kLastWrongKey, std::to_string(ms.count()));
  }
  prefs->save();
}

bool ParentalGate::isOpen() const { return node()->activeSelf(); }

// Clears the action and the answer, so a caller that still needs either must take it first, as
// PushGateOk() does.
void ParentalGate::close() {
  action_ = nullptr;
  answer.clear();
  showWaiting(false);
  node()->setActive(false);
}

void ParentalGate::PushGateKey(std::string_view digit) {
  if (waiting_) return;
  // Only single digits get in, which keeps the answer fit for std::stoi in PushGateOk().
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return;
  if (static_cast<int>(answer.size()) >= kMaxDigits) return;
  answer += digit;
  showAnswer();
}

void ParentalGate::PushGateErase() {
  if (waiting_) return;
  if (!answer.empty()) answer.pop_back();
  showAnswer();
}

void ParentalGate::PushGateOk() {
  if (waiting_) return;
  // Action and answer are both read before close() wipes them. The action runs after it, so a gate
  // the action opens anew stays open.
  std::function<void()> action = std::move(action_);
  const bool answered = !answer.empty();
  // The test for an empty answer comes first because std::stoi throws on one. A leading zero does
  // no harm: "09" is right for 3 × 3.
  const bool right = answered && std::stoi(answer) == numberA * numberB;
  close();
  if (right) {
    // Stored before the action runs, since the action may quit the game.
    storeWait({});
    if (action) action();
    return;
  }
  // OK pressed with nothing typed is no guess.
  if (answered) {
    // The gate is already closed, so a wait earned here shows the next time ask() reads the
    // record.
    GateWait wait = storedWait();
    wait.wrongAnswer(now());
    storeWait(wait);
  }
  if (SoundPlayer* snd = eng::runtime().scenes.findComponent<SoundPlayer>(); snd && wrongSound) {
    snd->PlaySoundSE(wrongSound);
  }
}

// Closing drops the action without counting a wrong answer.
void ParentalGate::PushGateClose() { close(); }

void ParentalGate::PushBtnSound() {
  if (SoundPlayer* snd = eng::runtime().scenes.findComponent<SoundPlayer>()) snd->PlaySoundSE(SoundPlayer::_SE_BUTTON);
}

void ParentalGate::showAnswer() {
  if (answerText) answerText->setText(answer.empty() ? "?" : answer);
}
