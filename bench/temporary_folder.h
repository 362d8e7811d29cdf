// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bench's scratch folder: fresh under the system's temporary folder and gone with everything
// in it when the bench ends, so no run leaves files behind or reads another run's.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

/// A fresh folder named after `prefix`, removed with its contents when this goes. Empty path
/// when none could be made.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench
