#pragma once
// The watermelon planet: on the first touch the whole melon vanishes and its slices spread
// out; then the four reactions.

#include <vector>

#include "objects/circle_reaction.h"
#include "objects/obj_base.h"

class obj_circle_suica : public objBase {
 public:
  static constexpr float kSpreadTime = 1.5f;

  eng::Node* imgSuicaBody = nullptr;
  std::vector<eng::Node*> recSuicaChilds;

  std::vector<eng::Vec2> posSCs;  // the slices' rest positions
  bool isEarDisp = false;
  circleReaction rc;

  static void describe(eng::Schema<obj_circle_suica>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void myInit();
  void revealStep(float dt);
};
