// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog as JSON lines, for `plomet --catalog`: one object per entry in category and slot
// order, {"no", "no2", "category", "slot", "ja", "ja_marked", "en"}.

#include <ostream>

/// Writes every catalog entry; returns the exit code (0).
int printCatalog(std::ostream& out);
