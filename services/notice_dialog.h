// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice dialog whose content comes from the remote settings: a message with one or two
// buttons, each of which closes the dialog, opens a web page (after closing it, or keeping
// it), or quits the game. Opening a page and quitting pass the grown-ups' gate.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class NoticeDialog : public eng::Component {
 public:
  /// What a button does.
  enum ButtonType : int {
    kClose = 0,          // hide, then the close callback
    kCloseAndOpen = 1,   // hide, the close callback, then open the button's page
    kOpen = 2,           // open the button's page; the dialog stays (also any unknown type)
    kQuit = 3,           // quit the game
  };

  /// Longest caption shown, in characters (a letter with its accents, or a kana with its
  /// voicing mark, is one): what the dialog holds at its smallest type; more is cut off.
  static constexpr std::size_t kMaxCaptionCharacters = 400;
  /// Longest button label shown, in characters.
  static constexpr std::size_t kMaxLabelCharacters = 24;

  /// `text` cut to at most `count` characters, the cut marked with "…"; the text itself when
  /// it is short enough.
  static std::string capped(const std::string& text, std::size_t count);

  /// The dialog's settings, read from the JSON text of the remote setting; each member has
  /// the field name of its own, but `shown` is "isDisplay" there.
  struct Settings {
    bool shown = false;
    std::string caption;
    std::string button1Text;
    std::string button2Text;
    int button1Type = kClose;
    int button2Type = kClose;
    std::string button1Url;
    std::string button2Url;

    /// The settings in `json`; nothing when it is not a JSON object. Members of the wrong
    /// type keep their defaults.
    static std::optional<Settings> parse(const std::string& json);
  };

  Settings settings;
  std::function<void()> onClosed;

  static void describe(eng::Schema<NoticeDialog>& s);

  /// Fills the texts, capped to what the frame holds, and shows the one- or two-button row (two
  /// when button2Text is set).
  void setUp(const Settings& newSettings, std::function<void()> onClose);
  void show();
  void ActionButton1();
  void ActionButton2();
  bool isShown() const;

 private:
  void perform(int type, std::string url);
  void hide();
  void setText(const char* path, const std::string& text);
  eng::Node* part(const char* path) const;
};
