// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling a grown-up why the game does not start. A game opened from the desktop's menu has no
// terminal anyone reads, so a start that would have opened a window says it in a small message
// window as well as on stderr.

#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// How a failed start is told; the program sets it up once it knows what kind of run it is.
struct StartFailureNotice {
  /// True for a start that would open a window: not headless, not a run that only prints.
  bool inWindow = false;
  /// The message window's title.
  std::string title = "Plomet";
  /// Shows the message window and returns when it is closed; tests put a fake here. The default
  /// is SDL's simple message box, which works before SDL is started and without a game window.
  std::function<void(const std::string& title, const std::string& message)> showMessageBox;
};

/// The notice in force for this process.
StartFailureNotice& startFailureNotice();

/// Says why the game cannot start: one error line on stderr, and, for a start that would open a
/// window, the same words in a message window. `message` is whole sentences a grown-up
/// understands: what is wrong and what to do about it.
void reportStartFailure(std::string_view message);

}  // namespace eng
