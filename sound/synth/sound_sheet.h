// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound review, like the contact sheet for the art: every clip of the game made exactly as the
// mixer gets it, written as a WAV to listen to, with a table of its figures and of the rules it
// breaks. The content check judges the same figures.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sound/synth/sound_rules.h"

namespace eng {
class AudioClip;
class Resources;
}  // namespace eng

namespace synth {

/// The game's clips, measured.
struct GameClips {
  std::vector<MeasuredClip> measured;                        ///< by name
  std::vector<std::shared_ptr<const eng::AudioClip>> clips;  ///< the same order
  std::vector<std::string> unloaded;                         ///< names that gave no samples
};

/// Every clip of `<assets>/audio` (recipes and recordings, a recording standing for the recipe
/// of its name), obtained through `resources` and measured.
GameClips measureGameClips(eng::Resources& resources);

/// The sheet's table: a line per clip (family, seconds, peak, loudness, shares above 4 kHz and
/// below 300 Hz, loop join and usual step, rules broken), each family's ranges and median,
/// the ten clips farthest from their family's median, and every problem.
std::string soundTable(std::span<const MeasuredClip> clips, std::span<const SoundProblem> problems);

/// Logs every clip that does not load or breaks a rule as an error (what the content check
/// counts) and returns how many clips were checked.
int checkGameClips(eng::Resources& resources);

/// Writes `<name>.wav` of every clip and the table as `sounds.txt` into `outDir` (created when
/// missing), and prints the table. Returns 0 when every clip loaded and every file was
/// written, 1 otherwise; rules broken are shown, not failed on.
int renderSoundSheet(eng::Resources& resources, const std::filesystem::path& outDir);

}  // namespace synth
