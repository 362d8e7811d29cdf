// SPDX-License-Identifier: GPL-3.0-or-later
// The game's main thread waits only for work it handed to its own threads (the bands of a large
// raster, a photograph being saved when the game stops), never for the page, so the compiler's
// warning about every such wait would only fill the console.
mergeInto(LibraryManager.library, {
  emscripten_check_blocking_allowed: function () {},
});
