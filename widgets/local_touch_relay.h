// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Touch relays that send the touch as a point of their own rect (relative to its pivot):
// CameraTouchRelay converts through the scene's main camera, CanvasTouchRelay through the
// camera in `camera`.

#include "engine/render/camera.h"
#include "widgets/touch_position_relay.h"

/// The screen point as a local point of the rect, through that camera (null: the main one).
eng::Vec2 screenToLocalPointInRect(const eng::Node* rect, eng::Vec2 screen, const eng::Camera* camera);

class CameraTouchRelay : public TouchPositionRelay {
 public:
  // runtime: the last point sent
  eng::Vec2 lastPoint;

  static void describe(eng::Schema<CameraTouchRelay>& s);

 protected:
  eng::Vec2 positionOf(const eng::PointerEvent& event) override;
  virtual const eng::Camera* conversionCamera() const { return nullptr; }
};

class CanvasTouchRelay : public CameraTouchRelay {
 public:
  eng::Camera* camera = nullptr;

  static void describe(eng::Schema<CanvasTouchRelay>& s);

 protected:
  const eng::Camera* conversionCamera() const override { return camera; }
};
