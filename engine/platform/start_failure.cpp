// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/start_failure.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/log.h"

namespace eng {
namespace {

// SDL's message window on X11 shows each line as it is, however long: the words are broken
// into lines of a readable width first. The message's own line breaks stay.
std::string wrapped(std::string_view text, std::size_t columns) {
  std::string out;
  std::size_t lineLength = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(" \n");
    const std::string_view word = text.substr(0, end);
    const bool lineEnds = end != std::string_view::npos && text[end] == '\n';
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t length = 0;
    for (unsigned char c : word) length += (c & 0xC0) != 0x80;  // characters, not UTF-8 bytes
    if (lineLength > 0 && lineLength + 1 + length > columns) {
      out += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += length;
    if (lineEnds) {
      out += '\n';
      lineLength = 0;
    }
  }
  return out;
}

void showSdlMessageBox(const std::string& title, const std::string& message) {
  constexpr std::size_t kColumns = 60;
  // Without a display there is nobody to see it either: the line on stderr has been printed.
  const std::string text = wrapped(message, kColumns);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    logInfo("cannot show the message window: ", SDL_GetError());
}

}  // namespace

StartFailureNotice& startFailureNotice() {
  static StartFailureNotice notice{.showMessageBox = showSdlMessageBox};
  return notice;
}

void reportStartFailure(std::string_view message) {
  logError(message);
  const StartFailureNotice& notice = startFailureNotice();
  if (notice.inWindow && notice.showMessageBox) notice.showMessageBox(notice.title, std::string(message));
}

}  // namespace eng
