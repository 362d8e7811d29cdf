// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/notice_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/parental_gate.h"

namespace {
constexpr const char* kRoot = "CommonDialog";
constexpr const char* kCaption = "CommonDialog/Frame/Caption";
constexpr const char* kOneButtonText = "CommonDialog/Frame/1Button/Button/Text";
constexpr const char* kTwoButton1Text = "CommonDialog/Frame/2Button/Button1/Text";
constexpr const char* kTwoButton2Text = "CommonDialog/Frame/2Button/Button2/Text";
constexpr const char* kOneButtonRow = "CommonDialog/Frame/1Button";
constexpr const char* kTwoButtonRow = "CommonDialog/Frame/2Button";

template <typename T>
void take(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->template get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (it->is_number_integer()) out = it->template get<int>();
  } else {
    if (it->is_string()) out = it->template get<std::string>();
  }
}
}  // namespace

std::optional<NoticeDialog::Settings> NoticeDialog::Settings::parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Settings s;
  take(j, "isDisplay", s.shown);
  take(j, "caption", s.caption);
  take(j, "button1Text", s.button1Text);
  take(j, "button2Text", s.button2Text);
  take(j, "button1Type", s.button1Type);
  take(j, "button2Type", s.button2Type);
  take(j, "button1Url", s.button1Url);
  take(j, "button2Url", s.button2Url);
  return s;
}

void NoticeDialog::describe(eng::Schema<NoticeDialog>& s) {
  s.message("ActionButton1", &NoticeDialog::ActionButton1).message("ActionButton2", &NoticeDialog::ActionButton2);
}
PLOMET_COMPONENT(NoticeDialog);

eng::Node* NoticeDialog::part(const char* path) const { return node()->find(path); }

void NoticeDialog::setText(const char* path, const std::string& text) {
  if (eng::Node* n = part(path)) {
    if (auto* t = n->getComponent<eng::Text>()) t->setText(text);
  }
}

void NoticeDialog::setUp(const Settings& newSettings, std::function<void()> onClose) {
  settings = newSettings;
  onClosed = std::move(onClose);
  setText(kCaption, settings.caption);
  setText(kOneButtonText, settings.button1Text);
  setText(kTwoButton1Text, settings.button1Text);
  setText(kTwoButton2Text, settings.button2Text);
  const bool oneButton = settings.button2Text.empty();
  if (eng::Node* n = part(kOneButtonRow)) n->setActive(oneButton);
  if (eng::Node* n = part(kTwoButtonRow)) n->setActive(!oneButton);
}

void NoticeDialog::show() {
  if (eng::Node* n = part(kRoot)) n->setActive(true);
}

bool NoticeDialog::isShown() const {
  eng::Node* n = part(kRoot);
  return n && n->activeInHierarchy();
}

void NoticeDialog::hide() {
  if (eng::Node* n = part(kRoot)) n->setActive(false);
}

void NoticeDialog::ActionButton1() { perform(settings.button1Type, settings.button1Url); }
void NoticeDialog::ActionButton2() { perform(settings.button2Type, settings.button2Url); }

void NoticeDialog::perform(int type, std::string url) {
  switch (type) {
    case kClose:
    case kCloseAndOpen:
      hide();
      if (onClosed) onClosed();
      if (type == kCloseAndOpen) ParentalGate::openUrl(url);
      break;
    case kQuit:
      ParentalGate::quitGame();
      break;
    default:
      ParentalGate::openUrl(url);
      break;
  }
}
