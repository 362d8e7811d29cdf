// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for the book's tests and scenarios, written by the game's own save function into the
// running engine's data folder, then given the date they are meant to have been taken on (the
// save names a picture after the moment it is saved). Junk files lie beside them, as a data
// folder gathers them over the years.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "catalog/photo_subject.h"
#include "catalog/picture_names.h"
#include "catalog/picture_store.h"
#include "catalog/vector2_int.h"
#include "engine/image/picture.h"

namespace book_test {

// Subjects of the catalog, one per category, and a second alien.
inline constexpr Vector2Int kVehicle{14, 0};
inline constexpr Vector2Int kAlien{21, 0};
inline constexpr Vector2Int kAlien2{22, 0};
inline constexpr Vector2Int kFloating{0, 0};
inline constexpr Vector2Int kPlanet{6, 1};
inline constexpr Vector2Int kZodiac{3, 0};
inline constexpr Vector2Int kStrange{18, 0};

struct Shot {
  std::string date;  // yyMMddHHmmss
  std::vector<Vector2Int> subjects;
  std::uint32_t colour = 0x3aa0ff;  // so the pictures tell apart on a screenshot
};

/// A picture of one colour with a lighter disc, so a screenshot shows which one is where.
inline eng::Picture samplePicture(std::uint32_t colour, int size) {
  eng::Picture p;
  p.width = p.height = size;
  p.rgb.resize(static_cast<std::size_t>(size * size * 3));
  const std::uint8_t c[3] = {static_cast<std::uint8_t>(colour >> 16),
                             static_cast<std::uint8_t>(colour >> 8),
                             static_cast<std::uint8_t>(colour)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int dx = x - size / 2, dy = y - size / 3;
      const bool disc = dx * dx + dy * dy < size * size / 16;
      for (int k = 0; k < 3; ++k) {
        p.rgb[static_cast<std::size_t>((y * size + x) * 3 + k)] =
            disc ? static_cast<std::uint8_t>(255 - (255 - c[k]) / 3) : c[k];
      }
    }
  }
  return p;
}

/// The file name a shot ends up with.
inline std::vector<PhotoSubject> subjectsOf(const Shot& shot) {
  std::vector<PhotoSubject> subjects;
  for (const Vector2Int& pair : shot.subjects) {
    PhotoSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    subjects.push_back(s);
  }
  return subjects;
}

inline std::string fileNameOf(const Shot& shot) {
  const std::vector<PhotoSubject> subjects = subjectsOf(shot);
  return PictureNames::make(shot.date, PictureNames::subjectCode(subjects)) + PictureNames::kExtension;
}

/// Saves the shot with PictureStore::save and renames both of its files to the shot's
/// date; the file name, or empty when the save failed.
inline std::string saveShot(const Shot& shot, int size = 320) {
  namespace fs = std::filesystem;
  const std::vector<PhotoSubject> subjects = subjectsOf(shot);
  std::set<std::string> before;
  for (const auto& e : fs::directory_iterator(PictureStore::thumbFolder()))
    before.insert(e.path().filename().string());
  if (!PictureStore::save(samplePicture(shot.colour, size), subjects)) return {};
  const std::string target = fileNameOf(shot);
  for (const auto& e : fs::directory_iterator(PictureStore::thumbFolder())) {
    const std::string name = e.path().filename().string();
    if (before.count(name)) continue;
    fs::rename(PictureStore::thumbPath(name), PictureStore::thumbPath(target));
    fs::rename(PictureStore::fullPath(name), PictureStore::fullPath(target));
    return target;
  }
  return {};
}

/// Files the book must pass over: other versions, unreadable dates, a stray text file, a folder
/// with a picture's name, an empty thumbnail whose full picture is gone and an empty full
/// picture that no thumbnail can be made from.
inline void writeJunk() {
  namespace fs = std::filesystem;
  const fs::path thumb = PictureStore::thumbFolder(), data = PictureStore::fullFolder();
  for (const fs::path& dir : {thumb, data}) {
    std::ofstream(dir / "PIC_V01_240101000000_021000.jpg") << "old";
    std::ofstream(dir / "PIC_V02_241399000000_021000.jpg") << "bad date";
    std::ofstream(dir / "notes.txt") << "not a picture";
  }
  std::ofstream(thumb / "PIC_V02_240102000000_022000.jpg");  // empty
  std::ofstream(data / "PIC_V02_240104000000_022000.jpg");  // empty
  fs::create_directories(thumb / "PIC_V02_240103000000_022000.jpg");
}

/// The prepared book of the scenarios: a picture of each category, one with a vehicle and an
/// alien, one of nothing known; two taken after the previous opening (15 March 2024).
inline constexpr const char* kPreviousOpening = "240315000000";
inline std::vector<Shot> mixedBook() {
  return {{"240501120000", {kVehicle, kAlien}, 0xff8a3d},
          {"240401090000", {kAlien2}, 0x46c46a},
          {"240310100000", {kPlanet}, 0x3aa0ff},
          {"240201080000", {kZodiac}, 0x6a3fd1},
          {"240115070000", {}, 0x1d2b6e},
          {"231201060000", {kStrange}, 0xff6fa5},
          {"231101050000", {kFloating}, 0xffd23f}};
}

/// A few photographs of every category, for the collection page: some entries found, most not.
inline std::vector<Shot> collectionBook() {
  return {{"240601100000", {{21, 0}, {34, 0}}, 0x7fd36f}, {"240602100000", {{14, 0}}, 0xb0b8c8},
          {"240603100000", {{15, 0}, {16, 0}}, 0xff6f6f}, {"240604100000", {{0, 0}}, 0x9a7b5b},
          {"240605100000", {{1, 0}}, 0xffe27a},           {"240606100000", {{7, 0}, {10, 0}}, 0xffa94d},
          {"240607100000", {{6, 1}}, 0xf4c27a},           {"240608100000", {{3, 0}}, 0x4e5fd1},
          {"240609100000", {{18, 0}}, 0x8fd3ff},          {"240610100000", {{17, 0}, {20, 0}}, 0x6c7a99}};
}

/// A book too long for one screen: kLongBookPictures pictures a day apart from 1 January 2024
/// on, so the first taken is the last in the list.
inline constexpr int kLongBookPictures = 60;
inline std::vector<Shot> longBook() {
  std::vector<Shot> shots;
  const Vector2Int kinds[] = {kPlanet, kAlien, kZodiac, kFloating};
  for (int i = 0; i < kLongBookPictures; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "24%02d%02d120000", 1 + i / 28, 1 + i % 28);
    shots.push_back({date, {kinds[i % 4]}, 0x203080u + static_cast<std::uint32_t>(i) * 0x030507u});
  }
  return shots;
}

}  // namespace book_test
