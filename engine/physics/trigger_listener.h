// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components that want to hear when a trigger contact begins implement this next to Component;
// both nodes of a contact are told, each about the other side's collider.

namespace eng {

class Collider;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  /// `other` is the collider on the far side. Nodes may be destroyed or deactivated from here.
  virtual void onTriggerEnter(Collider& other) = 0;
};

}  // namespace eng
