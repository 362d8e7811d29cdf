// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture file name reader: any name found in the picture folders must read without
// a crash, and a name that reads must give the same date and subjects when written again.
// Built and run by scripts/fuzz.sh (see fuzz/README.md).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/app_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name = fuzz::text(data, size);

  bool isOk = false;
  std::string version, date, code;
  AppFile::splitFileInfo(name, isOk, version, date, code);
  if (!isOk && !(version.empty() && date.empty() && code.empty())) std::abort();
  AppFile::readSubjectCode(code);

  const auto read = AppFile::readPictureFileName(name);
  if (!read) return 0;
  std::vector<AppFile::pictSubject> subjects;
  for (const Vector2Int& pair : read->subjects) {
    if (pair.x < 0 || pair.x > 999 || pair.y < 0 || pair.y > 999) std::abort();
    AppFile::pictSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    subjects.push_back(s);
  }
  const std::string again =
      AppFile::makeF(read->date.format(), AppFile::makeSubjectCode(subjects)) + AppFile::kFileExtension;
  const auto reread = AppFile::readPictureFileName(again);
  if (!reread || reread->date != read->date || reread->subjects != read->subjects) std::abort();
  return 0;
}
