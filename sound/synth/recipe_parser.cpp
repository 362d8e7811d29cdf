// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/recipe_parser.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/files/generated_file.h"
#include "sound/synth/note_name.h"

namespace synth {
namespace {
using nlohmann::json;

// Names as the files write them, indexed by the enum's value.
constexpr std::array<std::string_view, 5> kWaveNames = {"sine", "triangle", "square", "saw",
                                                        "noise"};
constexpr std::array<std::string_view, 2> kCurveNames = {"exp", "linear"};

constexpr float kMinHz = 1.0f;
constexpr float kMaxHz = 20000.0f;  // safely below half the sample rate
// A note must be held for longer than 0 s, which envelopeLevel requires of its `held`.
constexpr float kMinDuration = 0.001f;
// Four octaves either way, so a sweep given in semitones has a ratio from 1/16 to 16.
constexpr float kMaxSemitones = 48.0f;
constexpr float kMaxArpeggioRate = 200.0f;
// A trim below this would leave a clip too quiet to hear beside its family.
constexpr float kMinTrim = 0.05f;

// Takes the name arrays as well as the braced key lists that object() is given, so both kinds of
// message list their choices alike.
template <typename Names>
std::string joined(const Names& names) {
  std::string out;
  for (std::string_view name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// Walks one recipe and keeps the first problem found, with the JSON path where it was found.
// Every read returns false once something is wrong, so callers stop at the first problem.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}
  const std::string& error() const { return error_; }

  // Returns false in every case, so a check can report and stop in one statement. An empty path
  // means the root of the recipe and is shown as "/".
  bool fail(const std::string& path, std::string_view what) {
    if (error_.empty()) error_ = eng::concat(source_, ": ", path.empty() ? "/" : path, ": ", what);
    return false;
  }

  // An object whose keys are all among `known`.
  bool object(const json& value, const std::string& path,
              std::initializer_list<std::string_view> known) {
    if (!value.is_object()) return fail(path, "expected an object");
    // The readers run this before they look up any field: a misspelt optional key would otherwise
    // go unnoticed and leave its default in place.
    for (const auto& item : value.items()) {
      bool isKnown = false;
      for (std::string_view name : known) isKnown = isKnown || item.key() == name;
      if (!isKnown)
        return fail(path + "/" + item.key(), "unknown field; expected one of " + joined(known));
    }
    return true;
  }

  // obj[key] as a number in [min, max]. When absent, `out` keeps its default unless required.
  bool number(const json& obj, const std::string& path, const char* key, float min, float max,
              float& out, bool required = false) {
    auto it = obj.find(key);
    if (it == obj.end() && !required) return true;
    // The order of these tests matters: a missing key must not be dereferenced, and get<double>()
    // throws on a string. parseRecipe catches exceptions from json::parse only, so a wrong type
    // has to end in fail() here.
    if (it == obj.end() || !it->is_number() || it->get<double>() < min || it->get<double>() > max) {
      return fail(path + "/" + key, eng::concat("expected a number from ", min, " to ", max));
    }
    out = it->get<float>();
    return true;
  }

  // Works in double because the seed's range goes up to 4294967295, more than an int holds but
  // exact in a double. A value written 8.0 is refused, as JSON parsing stores it as a
  // floating-point number.
  bool integer(const json& obj, const std::string& path, const char* key, double min, double max,
               double& out, bool required = false) {
    auto it = obj.find(key);
    if (it == obj.end() && !required) return true;
    if (it == obj.end() || !it->is_number_integer() || it->get<double>() < min ||
        it->get<double>() > max) {
      return fail(path + "/" + key, eng::concat("expected a whole number from ", min, " to ", max));
    }
    out = it->get<double>();
    return true;
  }

  bool integer(const json& obj, const std::string& path, const char* key, int min, int max,
               int& out, bool required = false) {
    // Starts from the caller's default, so an absent optional key passes that default through
    // unchanged. The cast back cannot overflow, since a value that was read lies between two int
    // limits.
    double value = out;
    if (!integer(obj, path, key, double(min), double(max), value, required)) return false;
    out = static_cast<int>(value);
    return true;
  }

  bool boolean(const json& obj, const std::string& path, const char* key, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // Only an absent key keeps the default; an explicit null, 0 or "true" is an error.
    if (!it->is_boolean()) return fail(path + "/" + key, "expected true or false");
    out = it->get<bool>();
    return true;
  }

  // obj[key] as one of `names`; `index` receives its position.
  template <std::size_t N>
  bool choice(const json& obj, const std::string& path, const char* key,
              const std::array<std::string_view, N>& names, int& index, bool required) {
    auto it = obj.find(key);
    if (it == obj.end() && !required) return true;
    // A value that is no string skips the search and gets the same message as an unknown name. An
    // absent optional key has already returned with `index` untouched, so the caller's starting
    // value is the default.
    if (it != obj.end() && it->is_string()) {
      for (std::size_t i = 0; i < N; ++i) {
        if (it->get<std::string>() == names[i]) {
          index = static_cast<int>(i);
          return true;
        }
      }
    }
    return fail(path + "/" + key, "expected one of " + joined(names));
  }

  bool wave(const json& obj, const std::string& path, Wave& out) {
    int index = 0;
    // Required, although Voice and Track both start with a wave of their own: a recipe has to name
    // it.
    if (!choice(obj, path, "wave", kWaveNames, index, true)) return false;
    out = static_cast<Wave>(index);
    return true;
  }

  // A frequency in Hz or a note name.
  bool pitch(const json& value, const std::string& path, float& out) {
    // A number outside the range falls through to the message at the end, which names both
    // accepted forms.
    if (value.is_number() && value.get<double>() >= kMinHz && value.get<double>() <= kMaxHz) {
      out = value.get<float>();
      return true;
    }
    if (value.is_string()) {
      if (auto hz = noteFrequency(value.get<std::string>())) {
        out = *hz;
        return true;
      }
    }
    return fail(path, eng::concat("expected a frequency from ", kMinHz, " to ", kMaxHz,
                                  " Hz or a note name like C4, F#3 or Bb5"));
  }

  bool pitchList(const json& value, const std::string& path, std::vector<float>& out) {
    // Refusing an empty list keeps the rule that a voice has no pitches only when it is noise
    // without any pitch field.
    if (!value.is_array() || value.empty()) return fail(path, "expected a list of pitches");
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The index goes into the path, so a bad third note of a chord is reported at ".../chord/2".
      if (!pitch(value[i], path + "/" + std::to_string(i), out[i])) return false;
    }
    return true;
  }

 private:
  std::string source_;
  std::string error_;
};

// Fields the recipe leaves out keep the defaults of Envelope, each on its own. The chain stops at
// the first bad field, and fields read before it stay changed in `out`.
bool readEnvelope(Reader& r, const json& owner, const std::string& ownerPath, Envelope& out) {
  auto it = owner.find("envelope");
  if (it == owner.end()) return true;
  std::string at = ownerPath + "/envelope";
  return r.object(*it, at, {"attack", "decay", "sustain", "release"}) &&
         r.number(*it, at, "attack", 0, kMaxClipSeconds, out.attack) &&
         r.number(*it, at, "decay", 0, kMaxClipSeconds, out.decay) &&
         r.number(*it, at, "sustain", 0, 1, out.sustain) &&
         r.number(*it, at, "release", 0, kMaxClipSeconds, out.release);
}

// `startPitch` is the single pitch a sweep "to" a frequency starts from, or null where there is
// none.
bool readSweep(Reader& r, const json& owner, const std::string& ownerPath, const float* startPitch,
               Sweep& out) {
  auto it = owner.find("sweep");
  if (it == owner.end()) return true;
  std::string at = ownerPath + "/sweep";
  if (!r.object(*it, at, {"to", "semitones", "curve"})) return false;
  // Index 0 is "exp", so a sweep without a curve comes out exponential.
  int curve = 0;
  if (!r.choice(*it, at, "curve", kCurveNames, curve, false)) return false;
  out.curve = static_cast<SweepCurve>(curve);
  bool hasTo = it->contains("to");
  // Tested before the count of fields below, so a chord, an arpeggio or a track that gives "to"
  // learns why it cannot, whatever else the sweep holds.
  if (hasTo && !startPitch)
    return r.fail(at + "/to", "expected semitones: only a single pitch sweeps to a frequency");
  // Equal means both are present or both are missing; either is an error.
  if (hasTo == it->contains("semitones"))
    return r.fail(at, "expected exactly one of to, semitones");
  if (hasTo) {
    float to = 0;
    if (!r.pitch((*it)["to"], at + "/to", to)) return false;
    // The start pitch has already passed pitch(), so it is not 0. From 440 Hz to 880 Hz the ratio
    // is 2.
    out.ratio = to / *startPitch;
    return true;
  }
  float semitones = 0;
  if (!r.number(*it, at, "semitones", -kMaxSemitones, kMaxSemitones, semitones, true)) return false;
  // Twelve semitones double the frequency: 12 gives 2, -12 gives 0.5, 0 gives 1, which is no
  // sweep.
  out.ratio = std::pow(2.0f, semitones / 12.0f);
  return true;
}

// Reads the plain fields first, then the pitches, then the sweep, which may need the pitch as its
// start. The check on the voice's end comes last because it needs start, duration and release
// together.
bool readVoice(Reader& r, const json& value, const std::string& at, Voice& out) {
  if (!r.object(value, at,
                {"start", "duration", "wave", "volume", "envelope", "pitch", "chord", "arpeggio",
                 "sweep"}) ||
      !r.number(value, at, "start", 0, kMaxClipSeconds, out.start) ||
      !r.number(value, at, "duration", kMinDuration, kMaxClipSeconds, out.duration, true) ||
      !r.wave(value, at, out.wave) || !r.number(value, at, "volume", 0, 1, out.volume) ||
      !readEnvelope(r, value, at, out.envelope)) {
    return false;
  }
  // Each bool counts as 0 or 1, so the sum is the number of pitch fields given. None is accepted
  // for noise only, more than one for no wave.
  int ways = value.contains("pitch") + value.contains("chord") + value.contains("arpeggio");
  if (ways > 1 || (ways == 0 && out.wave != Wave::noise)) {
    return r.fail(at, "expected exactly one of pitch, chord, arpeggio (noise may have none)");
  }
  if (value.contains("pitch")) {
    out.pitches.resize(1);
    if (!r.pitch(value["pitch"], at + "/pitch", out.pitches[0])) return false;
  } else if (value.contains("chord")) {
    if (!r.pitchList(value["chord"], at + "/chord", out.pitches)) return false;
  } else if (value.contains("arpeggio")) {
    const json& arpeggio = value["arpeggio"];
    std::string arpeggioAt = at + "/arpeggio";
    // Missing notes are handed on as a null value, which pitchList refuses, so the error still
    // carries the path of the notes.
    if (!r.object(arpeggio, arpeggioAt, {"notes", "rate"}) ||
        !r.pitchList(arpeggio.contains("notes") ? arpeggio["notes"] : json(), arpeggioAt + "/notes",
                     out.pitches) ||
        !r.number(arpeggio, arpeggioAt, "rate", 0.1f, kMaxArpeggioRate, out.arpeggioRate, true)) {
      return false;
    }
  }
  // A chord of one note counts as a single pitch too. An arpeggio does not, even with one note,
  // because its rate is required and above 0.
  bool singlePitch = out.pitches.size() == 1 && out.arpeggioRate == 0;
  if (!readSweep(r, value, at, singlePitch ? &out.pitches[0] : nullptr, out.sweep)) return false;
  // Each field can be in range while the sum is not: start 119, duration 0.9 and release 0.2 end
  // at 120.1 s and are refused.
  if (out.start + out.duration + out.envelope.release > kMaxClipSeconds) {
    return r.fail(at, eng::concat("expected the voice to end within ", kMaxClipSeconds, " s"));
  }
  return true;
}

// Turns the tokens into notes with a start step and a length. "C4 . E4 - | G4" gives C4 at step 0
// for two steps, E4 at step 2, a rest, and G4 at step 4, so five steps in all.
bool readPattern(Reader& r, const json& track, const std::string& trackPath, Track& out) {
  std::string at = trackPath + "/pattern";
  auto it = track.find("pattern");
  if (it == track.end() || !it->is_string()) {
    return r.fail(at, "expected a string of step tokens such as \"C4 . - E4\"");
  }
  std::istringstream tokens(it->get<std::string>());
  std::string token;
  // True while the step before belongs to a note. It guards notes.back() below: a "." at the very
  // start or after a rest is an error, not a read from an empty list.
  bool holding = false;
  int step = 0;
  while (tokens >> token) {
    // Skipped without counting a step. The bar needs white space around it, since "E4|" arrives as
    // one token and is no note name.
    if (token == "|") continue;
    if (token == ".") {
      if (!holding)
        return r.fail(at, eng::concat("step ", step + 1, ": expected a note before '.'"));
      ++out.notes.back().length;
    } else if (token == "-") {
      holding = false;
    } else if (auto hz = noteFrequency(token)) {
      out.notes.push_back({step, 1, *hz});
      holding = true;
    } else {
      // Steps in messages count from 1 and leave out the bars, while PatternNote::step counts from
      // 0.
      return r.fail(at,
                    eng::concat("step ", step + 1, ": expected a note name like C4, F#3 or Bb5, ",
                                "'.' or '-', got '", token, "'"));
    }
    ++step;
  }
  // A pattern of nothing but bars or white space ends here, which also keeps patternSteps from
  // being 0 where readSequence divides by it.
  if (step == 0) return r.fail(at, "expected at least one step");
  out.patternSteps = step;
  return true;
}

// Passes no start pitch to readSweep: a track's notes differ in pitch, so its sweep can only be
// given in semitones.
bool readTrack(Reader& r, const json& value, const std::string& at, Track& out) {
  return r.object(value, at, {"wave", "volume", "envelope", "sweep", "gate", "pattern"}) &&
         r.wave(value, at, out.wave) && r.number(value, at, "volume", 0, 1, out.volume) &&
         readEnvelope(r, value, at, out.envelope) && readSweep(r, value, at, nullptr, out.sweep) &&
         r.number(value, at, "gate", 0.05f, 1, out.gate) && readPattern(r, value, at, out);
}

bool readSequence(Reader& r, const json& value, const std::string& at, Sequence& out) {
  if (!r.object(value, at, {"bpm", "beatsPerBar", "stepsPerBeat", "bars", "loop", "tracks"}) ||
      !r.number(value, at, "bpm", 20, 400, out.bpm, true) ||
      !r.integer(value, at, "beatsPerBar", 1, 16, out.beatsPerBar) ||
      !r.integer(value, at, "stepsPerBeat", 1, 16, out.stepsPerBeat) ||
      !r.integer(value, at, "bars", 1, 256, out.bars, true) ||
      !r.boolean(value, at, "loop", out.loop)) {
    return false;
  }
  // The limits above allow at most 256 × 16 × 16 = 65536 steps, well within an int. Eight bars of
  // 4 beats with 2 steps each at 120 bpm make 64 steps of 0.25 s, which is 16 s.
  if (out.stepCount() * out.stepSeconds() > kMaxClipSeconds) {
    return r.fail(at + "/bars",
                  eng::concat("expected the sequence to last at most ", kMaxClipSeconds, " s"));
  }
  auto tracks = value.find("tracks");
  if (tracks == value.end() || !tracks->is_array() || tracks->empty()) {
    return r.fail(at + "/tracks", "expected a list of tracks");
  }
  out.tracks.resize(tracks->size());
  for (std::size_t i = 0; i < tracks->size(); ++i) {
    std::string trackAt = at + "/tracks/" + std::to_string(i);
    if (!readTrack(r, (*tracks)[i], trackAt, out.tracks[i])) return false;
    // Needs the track read first, as that sets patternSteps. In a sequence of 64 steps a pattern
    // of 16 fits four times; one of 12 would leave 4 steps over and is refused.
    if (out.stepCount() % out.tracks[i].patternSteps != 0) {
      return r.fail(trackAt + "/pattern",
                    eng::concat("expected a step count that divides the sequence's ",
                                out.stepCount(), " steps, got ", out.tracks[i].patternSteps));
    }
  }
  return true;
}

// Checks the root's own fields and how they combine before it goes into the voices and then the
// sequence, so a fault at the top is reported ahead of one further down.
bool readRecipe(Reader& r, const json& root, Recipe& out) {
  double seed = out.seed;
  if (!r.object(root, "", {"seed", "volume", "loop", "voices", "sequence", eng::kGeneratedByKey}) ||
      !r.integer(root, "", "seed", 0.0, 4294967295.0, seed) ||
      !r.number(root, "", "volume", kMinTrim, 1, out.volume) ||
      !r.boolean(root, "", "loop", out.loop)) {
    return false;
  }
  // Only the type is checked; the text itself is not used.
  if (auto marker = root.find(eng::kGeneratedByKey); marker != root.end() && !marker->is_string()) {
    return r.fail(std::string("/") + eng::kGeneratedByKey,
                  "expected the name of the generator that wrote the file");
  }
  // Goes by the presence of the key, so even "loop": false is refused beside a sequence.
  if (root.contains("loop") && root.contains("sequence")) {
    return r.fail("/loop",
                  "expected no loop beside a sequence: a sequence says in its own loop field");
  }
  // The range check has made sure that the value is a whole number that fits 32 bits.
  out.seed = static_cast<std::uint32_t>(seed);
  if (!root.contains("voices") && !root.contains("sequence")) {
    return r.fail("", "expected voices, a sequence or both");
  }
  if (auto voices = root.find("voices"); voices != root.end()) {
    if (!voices->is_array() || voices->empty())
      return r.fail("/voices", "expected a list of voices");
    out.voices.resize(voices->size());
    for (std::size_t i = 0; i < voices->size(); ++i) {
      if (!readVoice(r, (*voices)[i], "/voices/" + std::to_string(i), out.voices[i])) return false;
    }
  }
  if (auto sequence = root.find("sequence"); sequence != root.end()) {
    // Created only when the key is there: an empty optional is how the rest of the code sees that
    // a recipe has no sequence.
    out.sequence.emplace();
    return readSequence(r, *sequence, "/sequence", *out.sequence);
  }
  return true;
}

// The parser's message without its "[json.exception.parse_error.101] " prefix.
std::string_view withoutExceptionTag(std::string_view message) {
  // The tag ends at the first "] ". A message without one is returned whole. The result is a view
  // into `message` and lives no longer than that text.
  std::size_t tagEnd = message.find("] ");
  return tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2);
}

}  // namespace

// Gives back either a recipe with an empty error or no recipe with the first problem found. Text
// that is not JSON and JSON that breaks the recipe's rules both report through the same Reader, so
// their messages share one form.
RecipeResult parseRecipe(std::string_view text, std::string_view source) {
  Reader reader(source);
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    reader.fail("", eng::concat("expected valid JSON (", withoutExceptionTag(e.what()), ")"));
    return {std::nullopt, reader.error()};
  }
  // Filled in step by step, so after a failure it may be half read; it is dropped here and only
  // the error leaves.
  Recipe recipe;
  if (!readRecipe(reader, root, recipe)) return {std::nullopt, reader.error()};
  return {std::move(recipe), {}};
}

}  // namespace synth
