// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash completion of the game's options, made from the game's own option table at
// build time so that it can never name an option the game does not have:
//   plomet_write_completion OUT LOCALE_FOLDER
#include <cstdio>
#include <fstream>

#include "app/game_options.h"
#include "base/language.h"
#include "engine/runtime/option_help.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUT LOCALE_FOLDER\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  // --lang offers the languages the build compiled, which are the ones it installs.
  Language::useFolder(argv[2]);
  out << eng::bashCompletion(gameOptionSpecs(), "plomet");
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
