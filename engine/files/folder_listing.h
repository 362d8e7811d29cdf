// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regular files of one folder by name, read from the folder's own listing: a folder of a
// hundred thousand files is read in a few directory reads, without looking at each file (only a
// link, or a file system that does not say an entry's type, costs a look of its own).

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace eng {

/// Calls `visit` with the name of every regular file in `folder` (a link counts as what it
/// points to), in the folder's own order. The error that kept the folder from being read to its
/// end, when one did: `visit` may then have seen some names but not all.
std::error_code visitRegularFileNames(const std::filesystem::path& folder,
                           const std::function<void(std::string_view name)>& visit);

}  // namespace eng
