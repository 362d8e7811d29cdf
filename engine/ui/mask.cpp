#include "engine/ui/mask.h"

namespace eng {
PLOMET_COMPONENT(Mask);
}  // namespace eng
