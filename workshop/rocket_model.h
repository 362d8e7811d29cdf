// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rockets shown as pictures in the workshop scenes: the stored custom rocket for the carousel,
// and quieting a rocket template so it stands still, without flames or physics.

#include <vector>

#include "engine/scene/field_reader.h"

namespace eng {
class Node;
}

namespace rocket_model {

/// Builds the custom rocket as stored (its body template with only the stored wing and skirt)
/// under `parent`, quiet. A body number without a template builds the first body. Null when
/// there is no template at all.
eng::Node* buildStoredCustom(const std::vector<eng::TemplateRef>& customTemplates, eng::Node* parent);

/// Puts out the rocket's flames (its own, or `flames` when given) and keeps its physics body
/// out of the simulation.
void quiet(eng::Node* rocket, const std::vector<eng::Node*>& flames = {});

}  // namespace rocket_model
