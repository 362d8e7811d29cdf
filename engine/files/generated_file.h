// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asset files that a generator of the repository writes (tools/make_assets.py runs them all) name
// it at their top, { "generated_by": "tools/make_game_scene.py", ... }, so that nobody edits them
// by hand. The loaders of scenes, templates and sound recipes skip exactly this key.

namespace eng {

inline constexpr const char* kGeneratedByKey = "generated_by";

}  // namespace eng
