// SPDX-License-Identifier: GPL-3.0-or-later
// Rect transform maths: sizes and pivot placement from anchors, the offset corners and their
// setters, and re-parenting that keeps either the local values or the world placement.

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// An absolute margin in layout units, wide enough for float rounding after several matrix and
// rotation steps on values in the hundreds.
constexpr float kTolerance = 1e-3f;

// The expected value is variadic because the preprocessor splits Vec2{1, 2} at its comma;
// __VA_ARGS__ joins the pieces again. Both arguments are evaluated once, and the do/while makes
// the macro a single statement.
#define EXPECT_VEC2_NEAR(actual, ...)                 \
  do {                                                \
    Vec2 a_ = (actual), e_ = __VA_ARGS__;             \
    EXPECT_NEAR(a_.x, e_.x, kTolerance) << #actual;   \
    EXPECT_NEAR(a_.y, e_.y, kTolerance) << #actual;   \
  } while (0)

#define EXPECT_VEC3_NEAR(actual, ...)                 \
  do {                                                \
    Vec3 a_ = (actual), e_ = __VA_ARGS__;             \
    EXPECT_NEAR(a_.x, e_.x, kTolerance) << #actual;   \
    EXPECT_NEAR(a_.y, e_.y, kTolerance) << #actual;   \
    EXPECT_NEAR(a_.z, e_.z, kTolerance) << #actual;   \
  } while (0)

// The first two lines of fields are the inputs that SetUp() applies; the last line holds the
// results. With the 400 x 200 parent, anchors (0,0) to (1,1) and sizeDelta (-20,-40) give a size
// of 400 - 20 = 380 by 200 - 40 = 160.
struct RectCase {
  const char* name;
  Vec2 parentPivot;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 rectSize, localPosition, offsetMin, offsetMax;
};

// The parent is 400 x 200 in every case.
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {100, 50}, {10, 20}, {-40, -5}, {60, 45}},
    {"bottomLeft", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
     {100, 50}, {-190, -80}, {10, 20}, {110, 70}},
    {"stretchedWithMargins", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
     {380, 160}, {0, 0}, {10, 20}, {-10, -20}},
    {"topBar", {0.5f, 0.5f}, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60},
     {400, 60}, {0, 90}, {0, -70}, {0, -10}},
    {"bottomRightPivot", {0.5f, 0.5f}, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 30},
     {50, 30}, {195, -95}, {-55, 5}, {-5, 35}},
    {"parentPivotAtCorner", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {100, 50}, {210, 120}, {-40, -5}, {60, 45}},
    {"stretchedWithOffsetPivot", {1, 1}, {0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {4, 0}, {10, -20},
     {210, 180}, {-296, -100}, {4, 10}, {14, -10}},
};

class RectLayout : public ::testing::TestWithParam<RectCase> {
 protected:
  void SetUp() override {
    const RectCase& c = GetParam();
    parent.setSizeDelta({400, 200});
    // The parent's pivot is the origin of the child's local space. Moving it from the centre to
    // (0,0) shifts the same child from (10,20) to (210,120), while its offsets stay as they were.
    parent.setPivot(c.parentPivot);
    child = parent.createChild("Child");
    child->setAnchors(c.anchorMin, c.anchorMax);
    child->setPivot(c.pivot);
    child->setAnchoredPosition(c.anchoredPosition);
    child->setSizeDelta(c.sizeDelta);
  }
  /// The lower-left and upper-right corners of the anchors in the parent's local space.
  Vec2 anchorCorner(Vec2 anchor) const {
    // rectMin() is measured from the parent's pivot. With a centred pivot it is (-200,-100), so
    // anchor (1,0) lands at (200,-100).
    return parent.rectMin() + parent.rectSize().scaled(anchor);
  }
  Node parent{"Parent"};
  Node* child = nullptr;
};

TEST_P(RectLayout, SizePositionAndOffsets) {
  const RectCase& c = GetParam();
  EXPECT_VEC2_NEAR(child->rectSize(), c.rectSize);
  // The local position is the pivot's anchor point plus anchoredPosition. In topBar the anchor
  // point is (0,100) in the parent's space, and adding (0,-10) gives (0,90).
  EXPECT_VEC2_NEAR(child->localPosition().xy(), c.localPosition);
  // Offsets combine anchoredPosition, pivot and sizeDelta. In topBar the lower one is -10 - 1 * 60
  // = -70 in y, and the upper one is -10 + 0 * 60 = -10.
  EXPECT_VEC2_NEAR(child->offsetMin(), c.offsetMin);
  EXPECT_VEC2_NEAR(child->offsetMax(), c.offsetMax);
}

TEST_P(RectLayout, OffsetsAreTheCornersMeasuredFromTheAnchors) {
  const RectCase& c = GetParam();
  // localPosition() is where the pivot sits, so rectMin() must be added to reach the corner. In
  // bottomRightPivot that is (195,-95) + (-50,0) = (145,-95), which equals the anchor corner
  // (200,-100) plus the offset (-55,5).
  Vec2 lowerLeft = child->localPosition().xy() + child->rectMin();
  Vec2 upperRight = lowerLeft + child->rectSize();
  EXPECT_VEC2_NEAR(lowerLeft, anchorCorner(c.anchorMin) + child->offsetMin());
  EXPECT_VEC2_NEAR(upperRight, anchorCorner(c.anchorMax) + child->offsetMax());
}

TEST_P(RectLayout, OffsetSettersMoveOnlyTheirOwnCorner) {
  const RectCase& c = GetParam();
  Vec2 upperRight = child->localPosition().xy() + child->rectMin() + child->rectSize();
  // Moving one corner alone changes both the size and the pivot's place. In the centred case the
  // corners become (-33,7) and (60,45), so sizeDelta turns into (93,38) and anchoredPosition into
  // (13.5,26).
  child->setOffsetMin({-33, 7});
  EXPECT_VEC2_NEAR(child->offsetMin(), (Vec2{-33, 7}));
  EXPECT_VEC2_NEAR(child->offsetMax(), c.offsetMax);
  EXPECT_VEC2_NEAR(child->localPosition().xy() + child->rectMin(), anchorCorner(c.anchorMin) + Vec2{-33, 7});
  EXPECT_VEC2_NEAR(child->localPosition().xy() + child->rectMin() + child->rectSize(), upperRight);

  // Measured afresh, since the first setter has just moved this corner; the second setter must now
  // leave it in place.
  Vec2 lowerLeft = child->localPosition().xy() + child->rectMin();
  child->setOffsetMax({12, 64});
  EXPECT_VEC2_NEAR(child->offsetMax(), (Vec2{12, 64}));
  EXPECT_VEC2_NEAR(child->offsetMin(), (Vec2{-33, 7}));
  EXPECT_VEC2_NEAR(child->localPosition().xy() + child->rectMin(), lowerLeft);
  EXPECT_VEC2_NEAR(child->localPosition().xy() + child->rectMin() + child->rectSize(),
                   anchorCorner(c.anchorMax) + Vec2{12, 64});
}

TEST_P(RectLayout, SetRectSizeAndLocalPositionRoundTrip) {
  // This takes the final size, not a delta. Under anchors (0,0) to (1,1) a width of 123 means a
  // sizeDelta of 123 - 400 = -277.
  child->setRectSize({123, 45});
  EXPECT_VEC2_NEAR(child->rectSize(), (Vec2{123, 45}));
  // x and y have to be turned back into an anchored position, while z has no anchor. For
  // bottomLeft the anchor lies at (-200,-100), so (-17,29) corresponds to an anchoredPosition of
  // (183,129).
  child->setLocalPosition({-17, 29, 3});
  EXPECT_VEC3_NEAR(child->localPosition(), (Vec3{-17, 29, 3}));
}

INSTANTIATE_TEST_SUITE_P(Anchors, RectLayout, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, StretchedRectFollowsItsParentsSize) {
  Node parent("Parent");
  parent.setSizeDelta({400, 200});
  Node* child = parent.createChild("Child");
  child->setAnchors({0, 0}, {1, 1});
  child->setSizeDelta({-20, -20});
  Node* grandchild = child->createChild("Grandchild");
  grandchild->setAnchors({0, 0}, {0.5f, 1});
  grandchild->setSizeDelta({0, 0});
  // Resizing only the topmost node, after the others are set up, shows that the sizes below it
  // follow. The child becomes 600 - 20 = 580 by 280, and the grandchild half of that width, 290.
  parent.setSizeDelta({600, 300});
  EXPECT_VEC2_NEAR(child->rectSize(), (Vec2{580, 280}));
  EXPECT_VEC2_NEAR(grandchild->rectSize(), (Vec2{290, 280}));
  // The grandchild spans x from -290 to 0 in the child's space, so its centred pivot lies at -145.
  EXPECT_VEC2_NEAR(grandchild->localPosition().xy(), (Vec2{-145, 0}));
}

// --- re-parenting ---

struct Placement {
  Vec3 position, euler, scale;
};

struct ReparentCase {
  const char* name;
  Placement from, to;  // the two parents' placements in world space
  float childTurn;      // degrees about z; none under an uneven scale, which would shear
};

// Every scale here is nonzero, so the parents' matrices can be inverted; keeping a world placement
// depends on that. The last row also turns about x and y, leaving the flat plane.
const ReparentCase kReparentCases[] = {
    {"translatedOnly", {{100, 50, 0}, {0, 0, 0}, {1, 1, 1}}, {{-30, 20, 0}, {0, 0, 0}, {1, 1, 1}}, 15},
    {"rotatedAboutZ", {{0, 0, 0}, {0, 0, 30}, {1, 1, 1}}, {{40, -10, 0}, {0, 0, -75}, {1, 1, 1}}, 15},
    {"scaledUnevenly", {{10, 10, 0}, {0, 0, 0}, {2, 0.5f, 1}}, {{0, 0, 0}, {0, 0, 0}, {0.25f, 3, 1}}, 0},
    {"rotatedAndScaled", {{5, 0, 0}, {0, 0, 45}, {2, 2, 2}}, {{-5, 8, 0}, {0, 0, 120}, {0.5f, 0.5f, 0.5f}}, 15},
    {"turnedInDepth", {{0, 0, 0}, {20, 40, 10}, {1.5f, 1.5f, 1.5f}}, {{3, 3, 0}, {0, -60, 0}, {1, 1, 1}}, 15},
};

class Reparent : public ::testing::TestWithParam<ReparentCase> {
 protected:
  void SetUp() override {
    const ReparentCase& c = GetParam();
    // The scene owns both roots; the fixture keeps plain pointers that stay good only as long as
    // the scene holds the nodes.
    from = scene.addRoot(std::make_unique<Node>("From"));
    to = scene.addRoot(std::make_unique<Node>("To"));
    place(from, c.from);
    place(to, c.to);
    child = from->createChild("Child");
    // A corner anchor and an off-centre pivot keep the anchored and local positions apart:
    // (30,-12) from the corner (-100,-50) is (-70,-62) locally. A mix-up of the two would show.
    child->setAnchors({0, 0}, {0, 0});
    child->setPivot({0.25f, 0.75f});
    child->setAnchoredPosition({30, -12});
    child->setSizeDelta({80, 40});
    child->setLocalEulerAngles({0, 0, c.childTurn});
    child->setLocalScale({1.5f, 0.75f, 1});
  }
  // Both parents get the same size, so the child's anchor point is the same in either. They are
  // scene roots, so the local values set here are also their world placement.
  static void place(Node* n, const Placement& p) {
    n->setSizeDelta({200, 100});
    n->setLocalPosition(p.position);
    n->setLocalEulerAngles(p.euler);
    n->setLocalScale(p.scale);
  }
  /// Where a few of the child's local points land in the world.
  std::vector<Vec3> worldPoints() const {
    // The origin and one point along each axis pin down the whole transform, so if these four
    // agree, position, rotation and scale agree too.
    Mat4 m = child->worldMatrix();
    return {m.transformPoint({0, 0, 0}), m.transformPoint({40, 0, 0}), m.transformPoint({0, 20, 0}),
            m.transformPoint({0, 0, 10})};
  }
  void expectWorldPoints(const std::vector<Vec3>& expected) const {
    auto now = worldPoints();
    for (size_t i = 0; i < now.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_VEC3_NEAR(now[i], expected[i]);
    }
  }

  Scene scene{"test"};
  Node* from = nullptr;
  Node* to = nullptr;
  Node* child = nullptr;
};

TEST_P(Reparent, KeepingLocalValues) {
  // Taken before the move. Rotations are compared by what they do to the x axis, since a
  // quaternion and its negative stand for the same turn.
  Quat rotation = child->localRotation();
  // With false the local values stay and the world placement is free to change, so no world points
  // are compared in this test.
  child->setParent(to, false);
  ASSERT_EQ(child->parent(), to);
  EXPECT_EQ(to->childCount(), 1);
  EXPECT_EQ(from->childCount(), 0);
  EXPECT_VEC2_NEAR(child->anchoredPosition(), (Vec2{30, -12}));
  EXPECT_VEC2_NEAR(child->sizeDelta(), (Vec2{80, 40}));
  EXPECT_VEC3_NEAR(child->localScale(), (Vec3{1.5f, 0.75f, 1}));
  EXPECT_VEC3_NEAR(child->localRotation().rotate({1, 0, 0}), rotation.rotate({1, 0, 0}));
}

TEST_P(Reparent, KeepingWorldPlacementThereAndBack) {
  auto before = worldPoints();
  // With true the local values must be worked out anew from the new parent's placement, so that
  // the world points stay put.
  child->setParent(to, true);
  ASSERT_EQ(child->parent(), to);
  expectWorldPoints(before);

  // Going back must undo that conversion: beyond the world points, the local values set in SetUp()
  // have to return within the tolerance.
  child->setParent(from, true);
  ASSERT_EQ(child->parent(), from);
  expectWorldPoints(before);
  EXPECT_VEC2_NEAR(child->anchoredPosition(), (Vec2{30, -12}));
  EXPECT_VEC3_NEAR(child->localScale(), (Vec3{1.5f, 0.75f, 1}));
  EXPECT_VEC3_NEAR(child->localRotation().rotate({1, 0, 0}),
                   Quat::fromEulerDegrees({0, 0, GetParam().childTurn}).rotate({1, 0, 0}));
}

TEST_P(Reparent, ToTheSceneRootKeepingWorldPlacement) {
  auto before = worldPoints();
  child->setParent(nullptr, true);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->scene(), &scene);
  // From, To and now the child, which has become a root owned by the scene.
  EXPECT_EQ(scene.roots().size(), 3u);
  expectWorldPoints(before);
}

INSTANTIATE_TEST_SUITE_P(Parents, Reparent, ::testing::ValuesIn(kReparentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, ReparentingRefusesCyclesAndKeepsOwnerlessNodes) {
  Node root("Root");
  Node* a = root.createChild("A");
  Node* b = a->createChild("B");
  a->setParent(b, false);  // would make a cycle
  EXPECT_EQ(a->parent(), &root);
  EXPECT_EQ(b->parent(), a);
  // Without a scene a parentless node would have no owner: it stays where it is.
  NodeHandle handle(b);
  b->setParent(nullptr, true);
  // Asserted before b is used again: had the node been freed, the next line would read through a
  // dangling pointer.
  ASSERT_TRUE(handle);
  EXPECT_EQ(b->parent(), a);
}

TEST(RectTransform, MovingUnderAnInactiveParentDeactivates) {
  Runtime rt;
  Node root("Root");
  Node* on = root.createChild("On");
  Node* off = root.createChild("Off");
  off->setActive(false);
  Node* child = on->createChild("Child");
  root.goLive();
  ASSERT_TRUE(child->activeInHierarchy());
  // The child's own active flag is never touched. Its state follows from its ancestors, so moving
  // it back under the active node is enough to switch it on again.
  child->setParent(off, false);
  EXPECT_FALSE(child->activeInHierarchy());
  child->setParent(on, true);
  EXPECT_TRUE(child->activeInHierarchy());
}

}  // namespace
}  // namespace eng
