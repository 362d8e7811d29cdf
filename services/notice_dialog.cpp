// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/notice_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/parental_gate.h"

namespace {
// These paths start at this component's own node and must match the node names in the scene. A
// path that finds nothing is skipped silently, so a renamed node shows up only as a text or row
// that no longer changes.
constexpr const char* kRoot = "CommonDialog";
constexpr const char* kCaption = "CommonDialog/Frame/Caption";
constexpr const char* kOneButtonText = "CommonDialog/Frame/1Button/Button/Text";
constexpr const char* kTwoButton1Text = "CommonDialog/Frame/2Button/Button1/Text";
constexpr const char* kTwoButton2Text = "CommonDialog/Frame/2Button/Button2/Text";
constexpr const char* kOneButtonRow = "CommonDialog/Frame/1Button";
constexpr const char* kTwoButtonRow = "CommonDialog/Frame/2Button";

// Code points that belong to the character before them: combining accents, the kana voicing
// marks, variation selectors, emoji skin tones, and whatever a zero-width joiner joins.
bool joinsPrevious(char32_t c) {
  // The joiner U+200D counts as part of the character before it; that the code point after it
  // belongs there too is left to joinNext in capped().
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         c == 0x200D;
}

// The code point at `at` and where the next one starts; a stray byte counts as one.
std::pair<char32_t, std::size_t> codePointAt(const std::string& s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  // The lead byte's high bits give the length. "あ" is E3 81 82: E3 >> 4 is 14, so 3 bytes; the
  // mask 0x0F leaves 3, and two rounds of six bits make 0x3042.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
  // A sequence cut off by the end of the text is taken as one byte, so nothing is read past the
  // end and the position still moves forward.
  if (length == 1 || at + length > s.size()) return {lead, at + 1};
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  return {c, at + length};
}

// Leaves `out` untouched when the key is missing or its value has another type, so one bad member
// does not spoil the rest.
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

// One pass that notes where to cut before knowing whether it must. With a count of 3, "ABC" comes
// back whole, while "ABCD" marks the cut at C and, on reaching D, returns "AB…", which is three
// characters again. Cutting only where a character starts keeps accents and joined emoji in one
// piece.
std::string NoticeDialog::capped(const std::string& text, std::size_t count) {
  constexpr const char* kEllipsis = "…";
  // Where each character starts; a character is a code point and all that joins it.
  std::size_t characters = 0, keptEnd = 0;
  bool joinNext = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, next] = codePointAt(text, at);
    const bool starts = !joinsPrevious(c) && !joinNext;
    joinNext = c == 0x200D;
    if (starts) {
      ++characters;
      if (characters == count) keptEnd = at;  // room for the ellipsis in place of this one
      if (characters > count) return text.substr(0, keptEnd) + kEllipsis;
    }
    at = next;
  }
  return text;
}

std::optional<NoticeDialog::Settings> NoticeDialog::Settings::parse(const std::string& text) {
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
  // next.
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

// Fills the dialog without opening it; show() does that. Nothing in this class acts on
// settings.shown, so the caller has to decide by it.
void NoticeDialog::setUp(const Settings& newSettings, std::function<void()> onClose) {
  settings = newSettings;
  // The frame holds so much at its smallest type; a longer text would spill out of it (and
  // laying out a huge one slows every frame).
  settings.caption = capped(settings.caption, kMaxCaptionCharacters);
  settings.button1Text = capped(settings.button1Text, kMaxLabelCharacters);
  settings.button2Text = capped(settings.button2Text, kMaxLabelCharacters);
  onClosed = std::move(onClose);
  setText(kCaption, settings.caption);
  setText(kOneButtonText, settings.button1Text);
  // The first button's label goes into both rows, since either may be the one that is shown.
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
  // Also false when a node above the dialog is inactive, even if the dialog's own root is switched
  // on.
  return n && n->activeInHierarchy();
}

void NoticeDialog::hide() {
  if (eng::Node* n = part(kRoot)) n->setActive(false);
}

void NoticeDialog::ActionButton1() { perform(settings.button1Type, settings.button1Url); }
void NoticeDialog::ActionButton2() { perform(settings.button2Type, settings.button2Url); }

// The address is taken by value because onClosed may call setUp() and replace `settings`; a
// reference into it would then open the new notice's page.
void NoticeDialog::perform(int type, std::string url) {
  switch (type) {
    case kClose:
    case kCloseAndOpen:
      // Hidden before the callback runs, so the callback finds the dialog closed and may show it
      // again.
      hide();
      if (onClosed) onClosed();
      if (type == kCloseAndOpen) ParentalGate::openUrl(url);
      break;
    case kQuit:
      // Neither hides the dialog nor calls onClosed, so it is still up while the gate deals with
      // the request.
      ParentalGate::quitGame();
      break;
    // The page opens over a dialog that stays up, and onClosed is not called.
    default:
      ParentalGate::openUrl(url);
      break;
  }
}
