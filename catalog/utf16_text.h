// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text lengths as the catalog counts them: in UTF-16 code units (one per Japanese character,
// two for a character beyond the Basic Multilingual Plane), measured on UTF-8 text.

#include <string>
#include <string_view>

/// The number of UTF-16 code units of the UTF-8 text; a malformed byte counts as one unit.
int utf16Length(std::string_view utf8);

/// The longest leading part of the text that is at most `units` UTF-16 code units long, cut
/// only between characters.
std::string utf16Prefix(std::string_view utf8, int units);
