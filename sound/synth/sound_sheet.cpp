// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/sound_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <set>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/runtime/resources.h"
#include "sound/synth/clip_lookup.h"

namespace synth {
namespace {
// Loads each clip found in the audio folder, measures it and reports the figures and the broken
// rules, either as log lines or as a text table beside WAV copies. Both checkGameClips and
// renderSoundSheet start from measureGameClips and hand its measured list to soundRuleProblems.
// The measured and clips lists grow together there, so one index means the same clip in both.
// soundTable only builds text: a row per clip, then the family levels, the clips farthest from
// their median and the problems.
constexpr std::string_view kTableFile = "sounds.txt";
constexpr std::size_t kFarthestListed = 10;

// The set sorts the names and merges files that share a stem, so se_a.json and se_a.wav give one
// se_a. If the folder can't be opened, ec is set and the list is empty. Subfolders are not
// searched, and extensions must be lower case.
std::vector<std::string> clipNames(const std::filesystem::path& audioFolder) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(audioFolder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto ext = it->path().extension();
    if (ext == ".json" || ext == ".wav" || ext == ".ogg") names.insert(it->path().stem().string());
  }
  return {names.begin(), names.end()};
}

// Values go through C varargs, so strings must be passed as c_str() and each type must match its
// conversion. Text beyond 255 characters is cut, including a closing newline.
std::string line(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string familyName(const MeasuredClip& clip) {
  return clip.family ? std::string(familyLevel(*clip.family).label) : "(none)";
}

std::string clipLine(const MeasuredClip& clip, int problemCount) {
  const ClipFigures& f = clip.figures;
  std::string loop = clip.playsAsLoop() ? line("%.4f/%.4f", f.joinStep, f.usualStep) : "-";
  // The column widths must stay equal to those of the header in soundTable, or the table no longer
  // lines up.
  return line("%-26s %-14s %6.2f %7.2f %8.1f %6.1f %6.1f %15s %3d\n", clip.name.c_str(),
              familyName(clip).c_str(), f.seconds, f.peakDb, f.loudness, 100.0 * f.shareAbove4k,
              100.0 * f.shareBelow300, loop.c_str(), problemCount);
}

void familySummary(std::span<const MeasuredClip> clips, std::string& out) {
  // Loops in the background (sirens, hums) are no part of their family's level.
  out += "\nfamily          clips  loudness min..max (spread)  median  peak max\n";
  for (const FamilyLevel& level : clipFamilies()) {
    std::vector<const MeasuredClip*> members;
    for (const MeasuredClip& clip : clips)
      if (clip.family == level.family && clip.levelledWithFamily()) members.push_back(&clip);
    // An empty family has no quietest or loudest clip to dereference and no median, so it gets no
    // row.
    if (members.empty()) continue;
    auto [quietest, loudest] = std::minmax_element(
        members.begin(), members.end(),
        [](auto* a, auto* b) { return a->figures.loudness < b->figures.loudness; });
    float peak = -120;
    for (const MeasuredClip* clip : members) peak = std::max(peak, clip->figures.peakDb);
    const float low = (*quietest)->figures.loudness, high = (*loudest)->figures.loudness;
    // The median has a value here because members was picked by the same two conditions that
    // familyMedianLoudness uses.
    out += line("%-15s %5zu  %7.1f .. %5.1f (%4.1f dB)  %6.1f  %8.2f\n",
                std::string(level.label).c_str(), members.size(), low, high, high - low,
                *familyMedianLoudness(clips, level.family), peak);
  }
}

void farthestFromMedian(std::span<const MeasuredClip> clips, std::string& out) {
  struct Distance {
    const MeasuredClip* clip;
    float db;
  };
  std::vector<Distance> distances;
  for (const MeasuredClip& clip : clips) {
    // Whatever passes this test is itself part of its family's median, so the dereference below
    // always finds a value.
    if (!clip.family || !clip.levelledWithFamily()) continue;
    distances.push_back(
        {&clip, clip.figures.loudness - *familyMedianLoudness(clips, *clip.family)});
  }
  // Sorts by size of the distance but keeps the sign for printing: -3.0 dB comes before +2.5 dB.
  // Equal distances stay in clip order.
  std::stable_sort(distances.begin(), distances.end(), [](const Distance& a, const Distance& b) {
    return std::abs(a.db) > std::abs(b.db);
  });
  out += "\nfarthest from their family's median loudness\n";
  for (std::size_t i = 0; i < std::min(kFarthestListed, distances.size()); ++i) {
    out += line("  %-26s %+6.1f dB\n", distances[i].clip->name.c_str(), distances[i].db);
  }
}
}  // namespace

GameClips measureGameClips(eng::Resources& resources) {
  GameClips game;
  // Only the recipes' own descriptions are read here; their samples come through `resources`.
  SynthCache checkOnly;
  for (const std::string& name : clipNames(resources.assets() / kAudioFolder)) {
    std::shared_ptr<const eng::AudioClip> clip = resources.clip(name);
    // A clip without frames counts as unloaded too, so it is never measured.
    if (!clip || clip->frameCount() == 0) {
      game.unloaded.push_back(name);
      continue;
    }
    MeasuredClip measured;
    measured.name = name;
    measured.family = familyOfClip(name);
    const ClipSource source = resolveClip(resources.assets(), name, checkOnly);
    // Without a recipe the three flags stay false, and the rules treat the clip as a recording.
    if (source.recipe) {
      measured.fromRecipe = true;
      measured.authoredLoop = source.recipe->recipe().isLoop();
      measured.tonal = !source.recipe->recipe().hasNoise();
    }
    measured.figures = measureClip(clip->samples(), clip->format());
    // Push to both lists or to neither: renderSoundSheet pairs them by index.
    game.measured.push_back(std::move(measured));
    game.clips.push_back(std::move(clip));
  }
  return game;
}

std::string soundTable(std::span<const MeasuredClip> clips,
                       std::span<const SoundProblem> problems) {
  // The percent signs in the titles are arguments, not part of the format, so they need no
  // doubling.
  std::string out = line("%-26s %-14s %6s %7s %8s %6s %6s %15s %3s\n", "clip", "family", "s",
                         "peak", "loudness", ">4kHz%", "<300%", "join/usual step", "!");
  for (const MeasuredClip& clip : clips) {
    // Problems are matched by name, which works because clipNames gives each name once.
    const auto count = std::count_if(problems.begin(), problems.end(),
                                     [&](const SoundProblem& p) { return p.clip == clip.name; });
    out += clipLine(clip, static_cast<int>(count));
  }
  familySummary(clips, out);
  farthestFromMedian(clips, out);
  out += line("\n%zu problem(s)\n", problems.size());
  // Appended directly rather than through line(), whose buffer would cut a long problem text.
  for (const SoundProblem& problem : problems)
    out += "  " + problem.clip + ": " + problem.what + "\n";
  return out;
}

// Returns how many clips were looked at, including those that did not load, not how many problems
// there were; those are only logged.
int checkGameClips(eng::Resources& resources) {
  const GameClips game = measureGameClips(resources);
  for (const std::string& name : game.unloaded) eng::logError("clip ", name, " does not load");
  for (const SoundProblem& problem : soundRuleProblems(game.measured)) {
    eng::logError("clip ", problem.clip, ": ", problem.what);
  }
  return static_cast<int>(game.measured.size() + game.unloaded.size());
}

// The result is 0 when every clip loaded and every file was written. Broken sound rules appear in
// the table but don't change it.
int renderSoundSheet(eng::Resources& resources, const std::filesystem::path& outDir) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  const GameClips game = measureGameClips(resources);
  bool complete = game.unloaded.empty();
  for (const std::string& name : game.unloaded) eng::logError("clip ", name, " does not load");
  for (std::size_t i = 0; i < game.clips.size(); ++i) {
    const std::filesystem::path file = outDir / (game.measured[i].name + ".wav");
    // A failed write is logged and remembered, and the remaining clips are still written.
    if (!eng::writeWavFile(file, game.clips[i]->samples(), game.clips[i]->format())) {
      eng::logError("cannot write ", eng::logPath(file));
      complete = false;
    }
  }
  const std::string table = soundTable(game.measured, soundRuleProblems(game.measured));
  const std::filesystem::path tableFile = outDir / kTableFile;
  if (!eng::writeFileAtomically(tableFile, table, eng::Durability::rebuildable)) {
    eng::logError("cannot write ", eng::logPath(tableFile));
    complete = false;
  }
  std::cout << table;
  return complete ? 0 : 1;
}

}  // namespace synth
