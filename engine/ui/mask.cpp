// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/mask.h"

namespace eng {
PLOMET_COMPONENT(Mask);
}  // namespace eng
