// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's SVG icon as a square PNG of the given size, for the desktop's icon theme:
//   plomet_render_icon SVG SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: %s SVG SIZE OUT.png\n", argv[0]);
    return 2;
  }
  int size = std::atoi(argv[2]);
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!picture || IMG_SavePNG(picture, argv[3]) != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[0], IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(picture);
  return 0;
}
