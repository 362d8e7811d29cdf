// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/scenario_runner.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <regex>
#include <utility>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/files/atomic_file.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/handler_source.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace eng {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// Step names and the keys each may carry besides its own.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSteps = {
    {"frames", {}}, {"seconds", {}}, {"down", {"finger"}}, {"move", {"finger"}},
    {"up", {"finger"}}, {"tap", {}}, {"press", {}}, {"key", {}}, {"wheel", {"at"}}, {"expect", {}},
    {"until", {"within"}}, {"screenshot", {}}, {"dump", {}}, {"prefs", {}}};

// The regular expressions build one state per repeat, and their compiler overflows on a count
// beyond 64 bits, so a script's repeat counts ("{n}", "{n,m}") are kept small.
constexpr long kMaxRepeat = 1000;

// The longest wait an "until" step may ask for, in seconds: longer than any the game makes.
constexpr int kMostWait = 3600;

// Walks the pattern once and refuses it when a number between braces is above most. With most at
// 1000, "a{12,2000}" reads 12, starts again at the comma, and fails when the digits reach 2000.
bool repeatsWithin(const std::string& pattern, long most) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\') {
      ++i;  // an escaped character, such as "\{", counts nothing
      continue;
    }
    if (pattern[i] != '{') continue;
    long count = 0;
    for (++i; i < pattern.size() && pattern[i] != '}'; ++i) {
      if (pattern[i] == ',') {
        count = 0;
      } else if (std::isdigit(static_cast<unsigned char>(pattern[i]))) {
        count = count * 10 + (pattern[i] - '0');
        // Tested after every digit, so a very long number ends the scan early instead of
        // overflowing count.
        if (count > most) return false;
      }
    }
  }
  return true;
}

std::regex patternRegex(const std::string& pattern) {
  std::string re = "^(.*/)?";
  for (char c : pattern) {
    // A star stays within one path segment; the other characters with a meaning in regular
    // expressions are escaped and match themselves.
    if (c == '*') re += "[^/]*";
    else if (std::string("\\^$.|?+()[]{}").find(c) != std::string::npos) { re += '\\'; re += c; }
    else re += c;
  }
  return std::regex(re + "$");
}

// The size is tested before the elements are read, so a shorter array is refused rather than
// indexed past its end.
bool isPoint(const json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// A name inside the output folder, never a path that leaves it.
bool isPlainFileName(const json& j) {
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
         s != "." && s != "..";
}

// Judges the text alone, without touching the disk: any ".." part is refused, so "a/../b" fails
// even though it would end up inside.
bool isFolderInside(const std::string& s) {
  fs::path p(s);
  if (p.is_absolute()) return false;
  for (auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

// Calls fn on a node before its children, depth first, which gives the draw order that searches
// and dumps rely on. A return inside fn skips just that node; the walk itself goes on.
void visitAll(Node* n, const std::function<void(Node*)>& fn) {
  fn(n);
  for (auto& c : n->children()) visitAll(c.get(), fn);
}

// An Image with a sprite wins over a RawImage with a texture. An empty result means the node shows
// neither, which is how a null "sprite" expectation is met.
std::string spriteName(Node* n) {
  if (auto* img = n->getComponent<Image>(); img && img->sprite) return img->sprite->name();
  if (auto* raw = n->getComponent<RawImage>(); raw && raw->texture) return raw->texture->name();
  return {};
}

bool savePng(const fs::path& path, const Picture& pic) {
  // The surface borrows the pixels of pic rather than copying them, so pic must live until the
  // surface is freed. SDL takes a non-const pointer, hence the cast. Rows are packed without
  // padding: three bytes per pixel, width * 3 per row.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pic.rgb.data()),
                                                      pic.width, pic.height, 24, pic.width * 3,
                                                      SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

// File and node names are bytes, a dump is JSON text: a byte that is not part of valid UTF-8 is
// written as the four characters \xNN, so such a name still shows and the dump still writes.
std::string printable(std::string_view bytes) {
  // Copies valid sequences whole and escapes the rest byte by byte: the two bytes 61 ff come out
  // as the five characters a\xff.
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Length of the sequence this byte starts and the range its second byte must lie in
    // (which rules out overlong forms, surrogates and code points past U+10FFFF).
    std::size_t length = 0;
    // The ordinary range of a continuation byte; four lead bytes narrow it below. After e0, for
    // example, the second byte must be at least a0, as e0 80 80 would be an overlong form of zero.
    unsigned char low = 0x80, high = 0xbf;
    if (lead < 0x80) length = 1;
    else if (lead >= 0xc2 && lead <= 0xdf) length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      if (lead == 0xe0) low = 0xa0;
      if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      if (lead == 0xf0) low = 0x90;
      if (lead == 0xf4) high = 0x8f;
    }
    // A length of zero marks a byte that cannot start a sequence; the second test catches a
    // sequence cut off by the end of the input before its bytes are read.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      // The narrowed range applies to the second byte only; later ones may be anything from 80 to
      // bf.
      valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xbf;
    }
    if (valid) {
      out.append(bytes.substr(i, length));
      i += length;
      continue;
    }
    // Room for a backslash, an x, two hex digits and the terminating zero.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", lead);
    out += escaped;
    // Moves on by one byte whatever length the lead announced, so the bytes after it are judged
    // afresh: c3 41 gives \xc3 and then a plain A.
    ++i;
  }
  return out;
}

// Lists regular files at any depth, as sorted paths relative to root with forward slashes, so
// dumps do not depend on the order in which the system lists folders.
std::vector<std::string> dataFiles(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error code keeps the iterator from throwing: a missing root gives an empty list, and an
  // error on the way ends the walk with what was found so far.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string rel = fs::relative(it->path(), root).generic_string();
    // The prefix is compared with the relative path, so just the top-level cache folder is left
    // out; "a/cache/b" is still listed.
    if (rel.starts_with("cache/") || isTemporaryFileName(it->path().filename().string())) continue;
    out.push_back(printable(rel));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What is wrong with an expectation ("expect", and what "until" waits for); empty when nothing.
std::string expectationProblem(const json& v) {
  // The first of the known keys that is present decides the form, and the size checks then refuse
  // extra keys. Reading a missing key of a const json is undefined, so each lookup of an optional
  // key comes after a contains test.
  if (!v.is_object()) return "an expectation is an object";
  if (v.contains("scene")) {
    if (v.size() != 1 || !v["scene"].is_string()) return "{\"scene\": NAME}";
  } else if (v.contains("node")) {
    // A size of two means "node" plus exactly one other key; the check below decides whether that
    // key is known and has the right type.
    if (!v["node"].is_string() || v.size() != 2) return "{\"node\": N, and one of active, text, sprite}";
    bool ok = (v.contains("active") && v["active"].is_boolean()) || (v.contains("text") && v["text"].is_string()) ||
              (v.contains("sprite") && (v["sprite"].is_string() || v["sprite"].is_null()));
    if (!ok) return "{\"node\": N, and one of active (bool), text (string), sprite (string)}";
  } else if (v.contains("sound")) {
    bool heardFlag = v.size() == 2 && v.contains("heard") && v["heard"].is_boolean();
    if ((v.size() != 1 && !heardFlag) || !v["sound"].is_string()) return "{\"sound\": CLIP[, \"heard\": bool]}";
  } else if (v.contains("quit")) {
    if (v.size() != 1 || !v["quit"].is_boolean()) return "{\"quit\": bool}";
  } else if (v.contains("pref")) {
    if (!v["pref"].is_string() || !v.contains("equals") || v.size() != 2 ||
        !(v["equals"].is_number() || v["equals"].is_string())) {
      return "{\"pref\": KEY, \"equals\": number or string}";
    }
  } else if (v.contains("files")) {
    if (!v["files"].is_string() || !isFolderInside(v["files"].get<std::string>()) || v.size() != 2) {
      return "{\"files\": FOLDER inside the data folder, and count or match}";
    }
    // With "files" taken, one key is left: if it is not "count", it has to be "match".
    if (v.contains("count") ? !v["count"].is_number_integer() : !(v.contains("match") && v["match"].is_string())) {
      return "\"count\" (whole number) or \"match\" (regular expression)";
    }
    if (v.contains("match")) {
      // The counts are checked before the pattern is compiled, since compiling is what a huge
      // count would break.
      if (!repeatsWithin(v["match"].get<std::string>(), kMaxRepeat)) {
        return "\"match\" with repeat counts up to " + std::to_string(kMaxRepeat);
      }
      // Compiled here just to see whether it throws, so that building the same expression while
      // the scenario plays does not.
      try { std::regex re(v["match"].get<std::string>()); } catch (const std::regex_error&) {
        return "\"match\" is not a valid regular expression";
      }
    }
  } else {
    return "expect one of scene, node, sound, pref, files";
  }
  return {};
}

}  // namespace

// Keeps a reference to the engine, not a copy, so the engine must outlive the runner.
ScenarioRunner::ScenarioRunner(Engine& engine, ScenarioOptions options)
    : engine_(engine), options_(std::move(options)) {}

// Stops at the first bad step. runStep and expect convert values and read keys without checking
// them again, so a new kind of step needs its checks here as well as its entry in kSteps.
bool ScenarioRunner::validate(const json& script, std::string& error) {
  if (!script.is_array()) {
    error = "a scenario script is a JSON array of steps";
    return false;
  }
  for (size_t i = 0; i < script.size(); ++i) {
    const json& step = script[i];
    std::string where = "step " + std::to_string(i) + " " + step.dump() + ": ";
    auto bad = [&](const std::string& why) { error = where + why; return false; };
    if (!step.is_object()) return bad("a step is an object");
    const std::pair<std::string, std::vector<std::string>>* kind = nullptr;
    // Looks for action names in the step. Keys such as "finger", "at" and "within" are not
    // actions, so a step with nothing else has no kind.
    for (auto& k : kSteps) {
      if (step.contains(k.first)) {
        if (kind) return bad("one action per step");
        kind = &k;
      }
    }
    if (!kind) return bad("no known action (frames, seconds, down, move, up, tap, press, key, wheel, prefs, expect, until, screenshot, dump)");
    for (auto& [key, v] : step.items()) {
      // Extra keys are allowed per action: "finger" passes with "down" but is refused with "tap",
      // whose list in kSteps is empty.
      if (key != kind->first && std::find(kind->second.begin(), kind->second.end(), key) == kind->second.end()) {
        return bad("unknown key \"" + key + "\"");
      }
    }
    const json& v = step[kind->first];
    const std::string& name = kind->first;
    if (step.contains("finger") && (!step["finger"].is_number_integer() || step["finger"].get<int>() < 0 ||
                                    step["finger"].get<int>() > 9)) {
      return bad("\"finger\" is a number 0..9");
    }
    if (name == "frames" && !(v.is_number_integer() && v.get<int>() >= 0)) return bad("\"frames\" is a whole number >= 0");
    if (name == "seconds" && !(v.is_number() && v.get<double>() >= 0)) return bad("\"seconds\" is a number >= 0");
    if ((name == "down" || name == "move" || name == "up") && !isPoint(v)) return bad("a point [x, y]");
    if (name == "tap" && !(v.is_string() && !v.get<std::string>().empty())) return bad("\"tap\" names a node");
    if (name == "press") {
      if (!v.is_object() || !v.contains("handler") || !v["handler"].is_string()) return bad("\"press\" needs a \"handler\" string");
      for (auto& [k, x] : v.items()) {
        if (k != "handler" && k != "args") return bad("\"press\" takes handler and args");
        if (k == "args" && !x.is_string()) return bad("\"args\" is a string");
      }
    }
    // runStep dereferences the result of keyNamed without a test, so an unknown name has to be
    // stopped here.
    if (name == "key" && !(v.is_string() && keyNamed(v.get<std::string>()))) {
      return bad("\"key\" is back, home, enter, space, backspace, left, right, up, down or a digit 0..9");
    }
    if (name == "wheel" && !(v.is_number() && (!step.contains("at") || isPoint(step["at"])))) {
      return bad("\"wheel\" is a number of notches (positive away from the user), \"at\" a point [x, y]");
    }
    if (name == "prefs") {
      if (!v.is_object() || v.empty()) return bad("\"prefs\" is an object of keys and values");
      for (auto& [k, x] : v.items()) {
        if (!(x.is_number() || x.is_string())) return bad("preference \"" + k + "\" is a number or a string");
      }
    }
    if ((name == "screenshot" || name == "dump") && !isPlainFileName(v)) return bad("a plain file name");
    // Both actions share one check because waitUntil passes its object straight to expect.
    if (name == "expect" || name == "until") {
      if (std::string problem = expectationProblem(v); !problem.empty()) return bad(problem);
    }
    if (name == "until" && !(step.contains("within") && step["within"].is_number() &&
                             step["within"].get<double>() >= 0 && step["within"].get<double>() <= kMostWait)) {
      return bad("\"until\" needs \"within\", the most seconds to wait (0 to " + std::to_string(kMostWait) + ")");
    }
  }
  return true;
}

// Once the game asks to quit, the remaining frames are dropped, so a long wait ends early and
// without a failure.
void ScenarioRunner::frames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) engine_.runFrame(0);
}

Node* ScenarioRunner::findNode(const std::string& pattern, bool activeOnly) const {
  return findNode(engine_.runtime().scenes, pattern, activeOnly);
}

Node* ScenarioRunner::findNode(const SceneManager& scenes, const std::string& pattern, bool activeOnly) {
  const std::vector<Node*> found = findNodes(scenes, pattern, activeOnly, 1);
  return found.empty() ? nullptr : found.front();
}

// Compiles the pattern once and tests it against the full path of each node visited. An inactive
// node is skipped when activeOnly is set, though the walk still goes through its children.
std::vector<Node*> ScenarioRunner::findNodes(const SceneManager& scenes, const std::string& pattern,
                                             bool activeOnly, std::size_t most) {
  std::regex re = patternRegex(pattern);
  std::vector<Node*> found;
  for (Node* root : scenes.roots()) {
    visitAll(root, [&](Node* n) {
      // The walk cannot be broken off from inside, so once enough nodes are found the rest of this
      // root's tree is passed over here, and the check after the walk skips the remaining roots.
      if (found.size() >= most || (activeOnly && !n->activeInHierarchy())) return;
      if (std::regex_match(n->path(), re)) found.push_back(n);
    });
    if (found.size() >= most) break;
  }
  return found;
}

// Takes the middle of the rectangle in the node's own space, then goes through world and renderer
// space to the screen. A rectMin of (-50, -20) with a size of (100, 40) has its local centre at
// (0, 0). The mapping is worked out on every call, so it follows the current renderer size.
Vec2 ScenarioRunner::screenCentre(Runtime& runtime, const Node& node) {
  const Renderer& r = *runtime.renderer;
  ScreenMapping m = currentMapping(runtime.scenes, r.width(), r.height());
  Vec2 centreLocal = node.rectMin() + node.rectSize() * 0.5f;
  // The matrices apply from right to left: the node's world matrix first, then world to renderer.
  Vec3 rendererPos = (m.worldToRenderer() * node.worldMatrix()).transformPoint({centreLocal.x, centreLocal.y, 0});
  return m.rendererToScreen(rendererPos.xy());
}

// Press and release get a frame each, so the game sees them as separate events. The point is
// worked out once, before the press: the release lands on the same spot if the node moves, and
// node is not touched again should that frame destroy it.
void ScenarioRunner::tapAt(Node* node, int finger) {
  const Vec2 screen = screenCentre(engine_.runtime(), *node);
  engine_.runtime().input.queueDown(finger, screen);
  frames(1);
  engine_.runtime().input.queueUp(finger, screen);
  frames(1);
}

// Expects an object that expectationProblem accepted. failure is written only when the result is
// false. The last form, "files", has no test of its own and is what remains at the end.
bool ScenarioRunner::expect(const json& e, std::string& failure) {
  Runtime& rt = engine_.runtime();
  if (e.contains("scene")) {
    if (rt.scenes.activeName() == e["scene"]) return true;
    failure = "scene is \"" + rt.scenes.activeName() + "\"";
    return false;
  }
  if (e.contains("node")) {
    // Inactive nodes are searched too, or "active": false could never hold. Only the first match
    // in draw order is judged, even if a later one would meet the expectation.
    Node* n = findNode(e["node"], false);
    if (!n) { failure = "no node matches"; return false; }
    if (e.contains("active")) {
      if (n->activeInHierarchy() == e["active"].get<bool>()) return true;
      failure = n->path() + " is " + (n->activeInHierarchy() ? "active" : "inactive");
      return false;
    }
    if (e.contains("text")) {
      auto* t = n->getComponent<Text>();
      if (t && t->text == e["text"].get<std::string>()) return true;
      failure = n->path() + (t ? " shows \"" + t->text + "\"" : " has no text");
      return false;
    }
    std::string want = e["sprite"].is_null() ? "" : e["sprite"].get<std::string>();
    if (spriteName(n) == want) return true;
    failure = n->path() + " shows sprite \"" + spriteName(n) + "\"";
    return false;
  }
  if (e.contains("sound")) {
    // Fetches new starts into sounds_ but removes none, so several expectations can hear the same
    // sound until a dump empties the list.
    collectSounds();
    const bool wanted = e.value("heard", true);
    for (const json& heard : sounds_) {
      if (heard["clip"] == e["sound"]) {
        if (wanted) return true;
        failure = "sound \"" + e["sound"].get<std::string>() + "\" started since the last dump";
        return false;
      }
    }
    // No clip matched: that is success for "heard": false and failure otherwise.
    if (!wanted) return true;
    failure = "no sound \"" + e["sound"].get<std::string>() + "\" started since the last dump";
    return false;
  }
  if (e.contains("quit")) {
    if (engine_.quitRequested() == e["quit"].get<bool>()) return true;
    failure = engine_.quitRequested() ? "the game has quit" : "the game has not quit";
    return false;
  }
  if (e.contains("pref")) {
    std::string key = e["pref"];
    PreferenceStore* prefs = rt.preferences;
    if (!prefs || !prefs->hasKey(key)) { failure = "no preference \"" + key + "\""; return false; }
    const json& want = e["equals"];
    if (want.is_number_integer()) {
      // The fallback differs from the wanted value, so getting it back cannot pass for a match:
      // when 7 is wanted, the fallback is 8.
      int got = prefs->getInt(key, want.get<int>() + 1);
      if (got == want.get<int>()) return true;
      failure = key + " = " + std::to_string(got);
    } else if (want.is_number()) {
      // Comparisons with NAN are false, so this fallback can never pass the tolerance test below.
      float got = prefs->getFloat(key, NAN);
      // The tolerance grows with the value but never drops below 1e-5: a stored 200 may differ by
      // 0.002, a stored 0.5 by 0.00001.
      if (std::fabs(got - want.get<float>()) <= 1e-5f * std::max(1.0f, std::fabs(got))) return true;
      failure = key + " = " + std::to_string(got);
    } else {
      std::string got = prefs->getString(key, "\x01");
      if (got == want.get<std::string>()) return true;
      failure = key + " = \"" + got + "\"";
    }
    return false;
  }
  fs::path folder = options_.dataDir / e["files"].get<std::string>();
  std::vector<std::string> names;
  std::error_code ec;
  // Looks at this folder alone, not its subfolders. A folder that is missing or cannot be opened
  // yields no names, so "count": 0 holds for it.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file() && !isTemporaryFileName(name)) names.push_back(name);
  }
  if (e.contains("count")) {
    if (static_cast<int>(names.size()) == e["count"].get<int>()) return true;
    failure = std::to_string(names.size()) + " files in " + folder.string();
    return false;
  }
  std::regex re(e["match"].get<std::string>());
  for (auto& name : names) {
    // Every file must match, over its whole name: with "save[0-9]+", a file save1.bak fails the
    // step. A folder without files passes.
    if (!std::regex_match(name, re)) { failure = "file \"" + name + "\" does not match"; return false; }
  }
  return true;
}

// Judges the expectation before the first frame and again after the last, so "within": 0 still
// tests once and a condition that already holds costs no frames.
bool ScenarioRunner::waitUntil(const json& e, double seconds, std::string& failure) {
  const long most = std::lround(seconds * GameTime::kTargetFrameRate);
  const SceneManager& scenes = engine_.runtime().scenes;
  for (long frame = 0;; ++frame) {
    if (expect(e, failure)) return true;
    if (frame >= most || engine_.quitRequested()) break;
    // Remembered before the frame, so that a changed count afterwards shows that a scene was
    // activated during it.
    const std::uint64_t loads = scenes.activations();
    engine_.runFrame(0);
    // A scene that came in at the end of that frame has not started or laid itself out yet:
    // it is judged, and the next step acts on it, after its first frame.
    if (scenes.activations() != loads) {
      engine_.runFrame(0);
      // The extra frame counts towards the limit, yet may go one past it: with a limit of 10, a
      // scene arriving in the tenth frame is judged after the eleventh.
      ++frame;
    }
  }
  // Puts the limit in front of the reason left by the last call to expect, so the report shows the
  // state at the moment of giving up.
  failure = "not within " + std::to_string(most) + " frames: " + failure;
  return false;
}

// validate allows one action per step, so the order of these branches does not matter. Input steps
// queue their event first and then play one frame, in which the game can take it up.
bool ScenarioRunner::runStep(const json& step, std::string& failure) {
  Runtime& rt = engine_.runtime();
  int finger = step.value("finger", 0);
  if (step.contains("frames")) frames(step["frames"].get<int>());
  else if (step.contains("seconds")) frames(static_cast<int>(std::lround(step["seconds"].get<double>() * GameTime::kTargetFrameRate)));
  else if (step.contains("down")) { rt.input.queueDown(finger, {step["down"][0], step["down"][1]}); frames(1); }
  else if (step.contains("move")) { rt.input.queueMove(finger, {step["move"][0], step["move"][1]}); frames(1); }
  else if (step.contains("up")) { rt.input.queueUp(finger, {step["up"][0], step["up"][1]}); frames(1); }
  else if (step.contains("key")) { rt.input.queueKey(*keyNamed(step["key"].get<std::string>())); frames(1); }
  else if (step.contains("wheel")) {
    // The pointer is queued before the wheel, so the notches count at the new point and not at the
    // old one.
    if (step.contains("at")) rt.input.queuePointer({step["at"][0], step["at"][1]});
    rt.input.queueWheel(step["wheel"].get<float>());
    frames(1);
  }
  else if (step.contains("tap")) {
    Node* n = findNode(step["tap"], true);
    if (!n) { failure = "no active node matches"; return false; }
    tapAt(n, finger);
  } else if (step.contains("press")) {
    // Searches the components for the first active one that sends the handler, then taps its node
    // instead of calling the handler. The step passes once the tap is played; whether it had the
    // wanted effect is for a later "expect" to check.
    const json& p = step["press"];
    Node* target = nullptr;
    for (Node* root : rt.scenes.roots()) {
      std::vector<Component*> all;
      root->getComponentsInChildren<Component>(all);
      for (Component* c : all) {
        auto* h = dynamic_cast<HandlerSource*>(c);
        if (!h || !c->isActiveAndEnabled() || !h->sendsHandler(p["handler"].get<std::string>())) continue;
        // Without "args" in the script, any argument will do; with it, the text must be equal.
        if (p.contains("args") && h->handlerArgument() != p["args"].get<std::string>()) continue;
        target = c->node();
        break;
      }
      // The break above leaves only the loop over components; this one ends the search through the
      // roots, so the first match is kept.
      if (target) break;
    }
    if (!target) { failure = "no active button sends that handler"; return false; }
    tapAt(target, finger);
  } else if (step.contains("expect")) {
    return expect(step["expect"], failure);
  } else if (step.contains("until")) {
    return waitUntil(step["until"], step["within"].get<double>(), failure);
  } else if (step.contains("prefs")) {
    if (!rt.preferences) { failure = "no preference store"; return false; }
    for (auto& [key, value] : step["prefs"].items()) {
      // Integers also count as numbers, so they are tested first: 3 is stored as an int and 3.0 as
      // a float, the same split expect uses when reading back.
      if (value.is_number_integer()) rt.preferences->setInt(key, value.get<int>());
      else if (value.is_number()) rt.preferences->setFloat(key, value.get<float>());
      else rt.preferences->setString(key, value.get<std::string>());
    }
    // Saved once, after all keys are set. If saving fails, the new values have already been handed
    // to the store.
    if (!rt.preferences->save()) { failure = "the preferences could not be saved"; return false; }
  } else if (step.contains("screenshot")) {
    fs::path path = options_.outDir / step["screenshot"].get<std::string>();
    if (!savePng(path, engine_.drawAndReadBack())) { failure = "cannot write " + path.string(); return false; }
  } else if (step.contains("dump")) {
    fs::path path = options_.outDir / step["dump"].get<std::string>();
    // The inner dump builds the state, the outer one is the JSON library's and writes it as text
    // indented by two. The list of sounds is emptied even when the file then cannot be written.
    if (!writeFileAtomically(path, dump().dump(2))) { failure = "cannot write " + path.string(); return false; }
  }
  return true;
}

// Not a pure read: it hands over the collected sounds and starts a new list, so a dump changes
// what later "sound" expectations can hear.
json ScenarioRunner::dump() {
  Runtime& rt = engine_.runtime();
  json out;
  out["scene"] = rt.scenes.activeName();
  out["frame"] = rt.time.frameCount;
  json nodes = json::array();
  for (Node* root : rt.scenes.roots()) {
    // Nodes go into one flat list in draw order, inactive ones included; the hierarchy is to be
    // read from their paths.
    visitAll(root, [&](Node* n) {
      json j;
      j["path"] = printable(n->path());
      j["active"] = n->activeInHierarchy();
      j["pos"] = {n->anchoredPosition().x, n->anchoredPosition().y};
      j["size"] = {n->rectSize().x, n->rectSize().y};
      Vec3 e = n->localEulerAngles();
      j["rot"] = {e.x, e.y, e.z};
      j["scale"] = {n->localScale().x, n->localScale().y, n->localScale().z};
      // These two keys are left out when they do not apply: a node without a Text has no "text",
      // while one with an empty Text has an empty string.
      if (auto* t = n->getComponent<Text>()) j["text"] = printable(t->text);
      if (std::string s = spriteName(n); !s.empty()) j["sprite"] = printable(s);
      nodes.push_back(std::move(j));
    });
  }
  out["nodes"] = std::move(nodes);
  json prefs = json::object();
  if (rt.preferences) {
    for (auto& entry : rt.preferences->values()) {
      // Named rather than a structured binding, which clang before 16 cannot capture.
      const std::string key = printable(entry.first);
      // Keeps each value's own type in the JSON, so numbers stay numbers; only strings need to
      // pass through printable.
      std::visit(
          [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
              prefs[key] = printable(v);
            else
              prefs[key] = v;
          },
          entry.second);
    }
  }
  out["preferences"] = std::move(prefs);
  // Starts not yet fetched must be added first, or they would turn up in the next dump instead of
  // this one.
  collectSounds();
  out["sounds"] = std::exchange(sounds_, json::array());
  out["files"] = dataFiles(options_.dataDir);
  return out;
}

// Appends, so sounds fetched by an earlier expectation stay in the list. Without an audio system
// the list is left as it is.
void ScenarioRunner::collectSounds() {
  Runtime& rt = engine_.runtime();
  if (!rt.audio) return;
  for (auto& s : rt.audio->takeStarts()) sounds_.push_back({{"source", s.sourceName}, {"clip", s.clipName}, {"frame", s.frame}});
}

// Ends at the first step that fails; later steps are not played. A game that quits does not end
// the script, so an expectation about "quit" can still follow.
int ScenarioRunner::run(const json& script) {
  std::error_code ec;
  // An existing folder is no error. A failure is not reported here; it shows when a screenshot or
  // dump cannot be written.
  fs::create_directories(options_.outDir, ec);
  for (size_t i = 0; i < script.size(); ++i) {
    std::string failure;
    if (!runStep(script[i], failure)) {
      // Steps are counted from 0, as in the messages of validate.
      std::cerr << "scenario failed at step " << i << " " << script[i].dump() << ": " << failure << "\n";
      return kExpectationFailed;
    }
  }
  return kPassed;
}

int ScenarioRunner::runFile(const fs::path& file) {
  std::string error;
  auto script = readJsonFile(file, error);
  // The order matters: script is dereferenced only once reading has succeeded. Both calls leave
  // their reason in error, and a bad script ends here before any step has run.
  if (!script || !validate(*script, error)) {
    std::cerr << file.string() << ": " << error << "\n";
    return kBadScript;
  }
  return run(*script);
}

}  // namespace eng
