// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound recipe: the small JSON description from which the synthesiser renders one clip.
//
// File: assets/audio/<clipName>.json. Output is always 44100 Hz mono. Times are seconds,
// frequencies Hz, volumes and levels 0..1. Unknown fields are errors, so typos are caught.
//
// The name's start puts the clip in a family (se_ effects, obj_ object voices, bgm_ music;
// clip_family.h) whose loudness it is rendered at, so the voices' volumes only balance the
// voices against each other. `plomet --render-sounds DIR` writes every clip and a table of its
// figures to listen to and read; `plomet --check-content` fails on a clip outside the rules of
// sound_rules.h (loudness near its family's, soft, audible on a tablet, seamless where it loops,
// a touch's sound over within 1.5 s).
//
//   {
//     "seed": 7,                      optional, default 1: seeds the noise; renders repeat exactly
//     "volume": 0.8,                  optional, 0.05..1, default 1: a trim of the clip's level,
//                                     which is otherwise its family's loudness (clip_family.h)
//     "loop": true,                   optional, voices only: the clip repeats seamlessly; it lasts
//                                     until the last voice's held part ends, and releases sounding
//                                     past the end wrap round to the start
//     "voices": [ <voice>, ... ],     sounds placed on a time line (effects)
//     "sequence": <sequence>          a step sequencer (music); at least one of the two is present
//     "generated_by": "tools/..."     optional: the generator that wrote the file; not read
//   }
//
// <voice>:
//   "start": 0.0                      optional, default 0
//   "duration": 0.1                   required: how long the note is held; the release follows it
//   "wave": "sine"                    sine | triangle | square | saw | noise
//   "volume": 1.0                     optional, default 1
//   "envelope": <envelope>            optional
//   and exactly one way of giving the pitch (noise may give none: plain white noise):
//   "pitch": 880 or "A5"              one frequency, in Hz or a note name (C4 = middle C, F#3, Bb5)
//   "chord": ["C5", "E5", "G5"]       several frequencies at once, sharing the volume
//   "arpeggio": {"notes": ["C5", "E5", "G5"], "rate": 16}
//                                     the notes one after another, `rate` notes per second, cycling
//   "sweep": <sweep>                  optional: bends every frequency of the voice while it is held
//   For noise a pitch sets how often a new random value is drawn (the wave glides from one to the
//   next): low pitches rumble, high hiss. Square and saw are softened: their harmonics fade
//   above a few times the note (kSoftCornerHarmonic), never reaching the hiss a small ear dislikes.
//
// <envelope> (ADSR; every field optional):
//   "attack": 0.005, "decay": 0.05   seconds to full level, then seconds down to the sustain level
//   "sustain": 0.7                   level held until the duration ends
//   "release": 0.05                  seconds from there to silence
//   Attack and release last at least kMinRampSeconds, so no note starts or stops with a click.
//
// <sweep>: {"to": "C6"} (only with "pitch") or {"semitones": -12}, and "curve": "exp" (default,
//   even in pitch) or "linear" (even in Hz). The end frequency is reached when the duration ends.
//
// <sequence>:
//   "bpm": 120, "beatsPerBar": 4, "stepsPerBeat": 2, "bars": 8
//   "loop": true                      optional, default false: the clip is a seamless music loop
//   "tracks": [ <track>, ... ]
//   The clip is exactly `bars` bars long. In a loop, notes still sounding at the end wrap round to
//   the start, so the join is as smooth as any other moment of the music.
//
// <track>: an instrument and its notes.
//   "wave", "volume", "envelope" as for a voice; "sweep" only as {"semitones": n}
//   "gate": 0.8                       optional: part of its steps a note is held before its release
//   "pattern": "C4 . E4 - | G4 ..."   one token a step: a note name plays, "." holds the note
//                                     before it one step longer, "-" rests; "|" marks bars for
//                                     the reader and is no step. The pattern repeats to fill the
//                                     sequence, so its step count must divide the sequence's.

#include <cstdint>
#include <optional>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
/// Shortest attack and release in seconds: long enough that a note never clicks.
inline constexpr float kMinRampSeconds = 0.002f;
/// Longest clip a recipe may describe, in seconds; keeps a mistyped number from filling memory.
inline constexpr float kMaxClipSeconds = 120.0f;

enum class Wave { sine, triangle, square, saw, noise };
enum class SweepCurve { exponential, linear };

/// Level over a note's life. Times in seconds, sustain level 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

/// A bend of every frequency of a note: ends at `ratio` × the start frequency when the note's
/// duration ends. ratio 1 = no sweep.
struct Sweep {
  float ratio = 1.0f;
  SweepCurve curve = SweepCurve::exponential;
};

/// One sound on the clip's time line.
struct Voice {
  float start = 0;     ///< seconds from the clip start
  float duration = 0;  ///< seconds held; the release follows
  Wave wave = Wave::sine;
  /// Hz. One = a tone, several = a chord (or the arpeggio's notes); empty only for white noise.
  std::vector<float> pitches;
  float arpeggioRate = 0;  ///< notes per second; 0 = the pitches sound together
  Sweep sweep;
  Envelope envelope;
  float volume = 1.0f;
};

/// A note of a track's pattern, in steps from the pattern start.
struct PatternNote {
  int step = 0;
  int length = 1;   ///< steps, including the steps held with "."
  float pitch = 0;  ///< Hz
};

/// One instrument of the sequencer and the notes it plays.
struct Track {
  Wave wave = Wave::square;
  Envelope envelope;
  Sweep sweep;
  float volume = 1.0f;
  float gate = 0.8f;  ///< part of a note's steps it is held, 0..1
  int patternSteps = 0;
  std::vector<PatternNote> notes;
};

/// A step sequencer for music: bars × beatsPerBar × stepsPerBeat steps, `bpm` beats a minute.
struct Sequence {
  float bpm = 120;
  int beatsPerBar = 4;
  int stepsPerBeat = 2;
  int bars = 1;
  bool loop = false;
  std::vector<Track> tracks;

  int stepCount() const { return bars * beatsPerBar * stepsPerBeat; }
  double stepSeconds() const { return 60.0 / (bpm * stepsPerBeat); }
};

/// A whole recipe, validated.
struct Recipe {
  std::uint32_t seed = 1;
  float volume = 1.0f;  ///< trim of the family's level, 0..1
  bool loop = false;    ///< a loop of voices (a sequence says so itself)
  std::vector<Voice> voices;
  std::optional<Sequence> sequence;

  bool isLoop() const { return loop || (sequence && sequence->loop); }
  /// Whether any voice or track is noise; a clip without is tonal, and judged by its harmonics.
  bool hasNoise() const {
    for (const Voice& voice : voices)
      if (voice.wave == Wave::noise) return true;
    if (sequence) {
      for (const Track& track : sequence->tracks)
        if (track.wave == Wave::noise) return true;
    }
    return false;
  }
};

}  // namespace synth
