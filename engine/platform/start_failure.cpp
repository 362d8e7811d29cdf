// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/start_failure.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {
namespace {

void showSdlMessageBox(const std::string& title, const std::string& message) {
  // Without a display there is nobody to see it either: the line on stderr has been printed.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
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
