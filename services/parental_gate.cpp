// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/parental_gate.h"

#include <random>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/link_settings.h"
#include "services/way_out.h"
#include "sound/sound_player.h"

void ParentalGate::describe(eng::Schema<ParentalGate>& s) {
  s.field("questionText", &ParentalGate::questionText)
      .field("answerText", &ParentalGate::answerText)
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
  if (!WayOut::isWebAddress(url)) {
    WayOut::open(url);  // refuses and logs
    return;
  }
  guard([url] { WayOut::open(url); });
}

void ParentalGate::copyText(const std::string& text) {
  guard([text] { WayOut::current().copyText(text); });
}

void ParentalGate::quitGame() {
  guard([] { WayOut::current().quit(); });
}

void ParentalGate::ask(std::function<void()> action) {
  std::uniform_int_distribution<int> pick(kLowest, kHighest);
  eng::Runtime& rt = eng::runtime();
  numberA = pick(rt.random);
  numberB = pick(rt.random);
  answer.clear();
  action_ = std::move(action);
  // "×" between the digits; no word to read.
  if (questionText) questionText->setText(std::to_string(numberA) + " × " + std::to_string(numberB) + " =");
  showAnswer();
  node()->setActive(true);
  node()->setAsLastSibling();
}

bool ParentalGate::isOpen() const { return node()->activeSelf(); }

void ParentalGate::close() {
  action_ = nullptr;
  answer.clear();
  node()->setActive(false);
}

void ParentalGate::PushGateKey(std::string_view digit) {
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return;
  if (static_cast<int>(answer.size()) >= kMaxDigits) return;
  answer += digit;
  showAnswer();
}

void ParentalGate::PushGateErase() {
  if (!answer.empty()) answer.pop_back();
  showAnswer();
}

void ParentalGate::PushGateOk() {
  std::function<void()> action = std::move(action_);
  bool right = !answer.empty() && std::stoi(answer) == numberA * numberB;
  close();
  if (right) {
    if (action) action();
  } else if (SoundPlayer* snd = eng::runtime().scenes.findComponent<SoundPlayer>(); snd && wrongSound) {
    snd->PlaySoundSE(wrongSound);
  }
}

void ParentalGate::PushGateClose() { close(); }

void ParentalGate::PushBtnSound() {
  if (SoundPlayer* snd = eng::runtime().scenes.findComponent<SoundPlayer>()) snd->PlaySoundSE(SoundPlayer::_SE_BUTTON);
}

void ParentalGate::showAnswer() {
  if (answerText) answerText->setText(answer.empty() ? "?" : answer);
}
