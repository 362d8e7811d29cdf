// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture file name reader: any name found in the picture folders must read without
// a crash, and a name that reads must give the same date and subjects when written again.
// Built and run by scripts/fuzz.sh (see fuzz/README.md).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/photo_subject.h"
#include "catalog/picture_names.h"
#include "catalog/vector2_int.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name = fuzz::text(data, size);

  bool isOk = false;
  std::string version, date, code;
  PictureNames::split(name, isOk, version, date, code);
  if (!isOk && !(version.empty() && date.empty() && code.empty())) std::abort();
  PictureNames::readSubjectCode(code);

  const auto read = PictureNames::read(name);
  if (!read) return 0;
  std::vector<PhotoSubject> subjects;
  for (const Vector2Int& pair : read->subjects) {
    if (pair.x < 0 || pair.x > 999 || pair.y < 0 || pair.y > 999) std::abort();
    PhotoSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    subjects.push_back(s);
  }
  const std::string again =
      PictureNames::make(read->date.format(), PictureNames::subjectCode(subjects)) + PictureNames::kExtension;
  const auto reread = PictureNames::read(again);
  if (!reread || reread->date != read->date || reread->subjects != read->subjects) std::abort();
  return 0;
}
