#pragma once
// The snowman planet: its head rises from behind the body on the first touch; then the four
// reactions.

#include "objects/circle_reaction.h"
#include "objects/obj_base.h"

class obj_circle_snowman : public objBase {
 public:
  static constexpr float kRiseTime = 1.5f;

  eng::Node* recH = nullptr;

  eng::Vec2 posH;  // the head's rest position
  bool isEarDisp = false;
  circleReaction rc;

  static void describe(eng::Schema<obj_circle_snowman>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void myInit();
  void revealStep(float dt);
};
