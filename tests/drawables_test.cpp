// The textured quad and the animated sprite: geometry, texture rectangles, colours, frame
// stepping and loops.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/k_animation_table.h"
#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "platform/hge_sprite.h"
#include "support/resource_fixture.h"

namespace {

using DrawablesTest = ResourceTest;

// Checks the two drawables by calling their setters and reading back what they would draw.
// K_Object holds a quad, so its corners, texture coordinates and colours are read from four
// vertices that run top left, top right, bottom right, bottom left. K_ObjectEx drives an HGE
// sprite through the frames of an animation descriptor, so its current cell is read from the
// sprite. Within a test the calls build on each other: position, scale, turn and colour persist
// until they are set again, and later expectations depend on them.
void ExpectCorners(const K_Object& o, const float (&xy)[4][2]) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(o.GetQuad().v[i].x, xy[i][0], 1e-3f) << "vertex " << i;
    EXPECT_NEAR(o.GetQuad().v[i].y, xy[i][1], 1e-3f) << "vertex " << i;
  }
}

// Texture coordinates are fractions of the texture here, while ExpectRect compares pixels.
void ExpectUv(const K_Object& o, const float (&uv)[4][2]) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(o.GetQuad().v[i].tx, uv[i][0]) << "vertex " << i;
    EXPECT_FLOAT_EQ(o.GetQuad().v[i].ty, uv[i][1]) << "vertex " << i;
  }
}

// Reads the rectangle from the sprite itself, so a frame number that changed without its cell
// being applied is caught.
void ExpectRect(const K_ObjectEx& s, float x, float y, float w, float h) {
  float rx, ry, rw, rh;
  s.GetSprite()->GetTextureRect(&rx, &ry, &rw, &rh);
  EXPECT_FLOAT_EQ(rx, x);
  EXPECT_FLOAT_EQ(ry, y);
  EXPECT_FLOAT_EQ(rw, w);
  EXPECT_FLOAT_EQ(rh, h);
}

}  // namespace

TEST_F(DrawablesTest, ObjectCornersFollowPositionScaleAndRotation) {
  K_Object o(100, 50);
  ExpectCorners(o, {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  ExpectUv(o, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  for (const hgeVertex& v : o.GetQuad().v) {
    EXPECT_EQ(v.col, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(v.z, 1.0f);
  }
  EXPECT_EQ(o.GetQuad().blend, BLEND_DEFAULT);

  o.SetPosition(200, 100);
  o.SetRotation(90);  // about the top-left corner, clockwise on screen
  // The 100 px width now runs down, from (200,100) to (200,200), and the 50 px height runs left,
  // to x 150.
  ExpectCorners(o, {{200, 100}, {200, 200}, {150, 200}, {150, 100}});

  o.SetRotation(0);
  o.SetScale(2, 0.5f);
  EXPECT_FLOAT_EQ(o.GetScaledWidth(), 200);
  EXPECT_FLOAT_EQ(o.GetScaledHeight(), 25);
  ExpectCorners(o, {{200, 100}, {400, 100}, {400, 125}, {200, 125}});
  o.SetTextureRect(1, 2, 3, 4);  // changes no corner
  ExpectCorners(o, {{200, 100}, {400, 100}, {400, 125}, {200, 125}});
  o.SetSize(10, 10);
  // The new size goes through the scale still in force: 10 x 2 = 20 wide and 10 x 0.5 = 5 high.
  ExpectCorners(o, {{200, 100}, {220, 100}, {220, 105}, {200, 105}});
}

// The object keeps its turn between rotations: later moves and scales are turned by it too.
TEST_F(DrawablesTest, RotatedObjectStaysTurnedThroughLaterMovesAndScales) {
  K_Object o(100, 50);
  o.SetRotation(90);
  o.SetPosition(200, 100);
  ExpectCorners(o, {{200, 100}, {200, 200}, {150, 200}, {150, 100}});
  o.SetScale(2, 2);
  ExpectCorners(o, {{200, 100}, {200, 300}, {100, 300}, {100, 100}});
  o.SetPosition(200, 100);  // the same place again changes nothing
  ExpectCorners(o, {{200, 100}, {200, 300}, {100, 300}, {100, 100}});
  // The angle is absolute and replaces the 90 degrees. The scaled width of 200 now runs left to x
  // 0 and the height of 100 runs up to y 0.
  o.SetRotation(180);
  ExpectCorners(o, {{200, 100}, {0, 100}, {0, 0}, {200, 0}});
  o.SetSize(10, 10);
  ExpectCorners(o, {{200, 100}, {180, 100}, {180, 80}, {200, 80}});
}

TEST_F(DrawablesTest, ObjectTextureRectangleUsesTheTextureSize) {
  res->LoadPackedTexture(TEX_MENU, Put("source/gui/menu.kelp",
                                       PackPng(MakePng(256, 128, 0xFFFFFFFF)))
                                       .c_str(),
                         true);
  K_Object o(64, 32);
  o.SetTexture(TEX_MENU);
  EXPECT_EQ(o.GetTextureId(), TEX_MENU);
  EXPECT_EQ(o.GetTextureHandle(), res->GetTexture(TEX_MENU));
  EXPECT_EQ(o.GetTextureWidth(), 256);
  EXPECT_EQ(o.GetTextureHeight(), 128);
  o.SetTextureRect(0, 0, 64, 32);
  // The pixel rectangle is divided by the texture size: 64 / 256 and 32 / 128 are both 0.25.
  ExpectUv(o, {{0, 0}, {0.25f, 0}, {0.25f, 0.25f}, {0, 0.25f}});
  EXPECT_FLOAT_EQ(o.GetTextureRectW(), 64);

  // An id the manager does not hold: no texture, the size stays.
  o.SetTexture(55);
  EXPECT_EQ(o.GetTextureHandle(), 0u);
  EXPECT_EQ(o.GetTextureWidth(), 256);
}

TEST_F(DrawablesTest, ObjectRectangleSetBeforeItsTextureGetsItsUvsLater) {
  K_Object o(64, 32);
  // The rectangle is remembered in pixels and converted once SetTexture supplies the size: 64 /
  // 128 and 32 / 64 give the 0.5 below.
  o.SetTextureRect(64, 32, 64, 32);
  ExpectUv(o, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});  // no size yet: no division by zero
  res->LoadTexture(TEX_OBJ_1, Put("source/objs/obj_1.png", MakePng(128, 64, 0xFFFFFFFF)).c_str(),
                   true);
  o.SetTexture(TEX_OBJ_1);
  ExpectUv(o, {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}});
}

TEST_F(DrawablesTest, ObjectAlphaAndColourBytes) {
  K_Object o(10, 10);
  // The stored alpha and the drawn byte can differ. Values below 0 are stored as 0, while 300 and
  // NaN are stored unchanged and limited only in the vertex colour; 99.5 is drawn as 99, its
  // fraction cut.
  struct Case {
    float alpha;
    float stored;
    uint32_t top;
  };
  const Case cases[] = {
      {-10, 0, 0x00}, {99.5f, 99.5f, 99}, {0, 0, 0}, {255, 255, 0xFF},
      {300, 300, 0xFF},  // stored as given, drawn fully opaque
      {NAN, NAN, 0x00},
  };
  for (const Case& c : cases) {
    o.SetAlpha(c.alpha);
    // NaN is unequal even to itself, so it needs a check of its own.
    if (std::isnan(c.stored))
      EXPECT_TRUE(std::isnan(o.GetAlpha()));
    else
      EXPECT_FLOAT_EQ(o.GetAlpha(), c.stored);
    for (const hgeVertex& v : o.GetQuad().v) EXPECT_EQ(v.col >> 24, c.top) << c.alpha;
  }
  o.SetAlpha(128);
  o.SetColor(0x12345678);
  // The top byte of the given colour is dropped; the vertices take theirs from SetAlpha, 128 being
  // 0x80.
  EXPECT_EQ(o.GetColor(), 0x345678u);
  for (const hgeVertex& v : o.GetQuad().v) EXPECT_EQ(v.col, 0x80345678u);
}

// The hit test ignores the turn: at every angle the box is x 10 to 210 and y 20 to 120, with the
// edges counted as inside.
TEST_F(DrawablesTest, ObjectContainsItsScaledBoxWhateverTheRotation) {
  K_Object o(100, 50);
  o.SetPosition(10, 20);
  o.SetScale(2, 2);
  for (float rot : {0.0f, 45.0f, 90.0f}) {
    o.SetRotation(rot);
    EXPECT_TRUE(o.Contains(10, 20));
    EXPECT_TRUE(o.Contains(210, 20));
    EXPECT_TRUE(o.Contains(210, 120));
    EXPECT_TRUE(o.Contains(10, 120));
    EXPECT_FALSE(o.Contains(9, 50));
    EXPECT_FALSE(o.Contains(211, 50));
    EXPECT_FALSE(o.Contains(50, 19));
    EXPECT_FALSE(o.Contains(50, 121));
  }
}

TEST_F(DrawablesTest, ObjectRendersItsTexturedQuad) {
  res->LoadTexture(TEX_BACK, Put("source/tiles/back.png", MakePng(8, 8, 0xFF00FF00)).c_str(),
                   true);
  K_Object o(40, 40);
  o.SetTexture(TEX_BACK);
  o.SetPosition(100, 100);
  o.SetAlpha(300);  // drawn as 255: no wrap to a faint quad
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  o.Render();
  hge->Gfx_EndScene();
  DWORD inside = hge->Gfx_ReadPixel(0, 120, 120);
  EXPECT_GT(GETG(inside), 250u);
  EXPECT_LT(GETR(inside), 5u);
  // The quad ends at x 140, so this point must still be the black of the clear.
  EXPECT_EQ(GETG(hge->Gfx_ReadPixel(0, 150, 120)), 0u);
}

TEST_F(DrawablesTest, SpriteStepsFramesAndCountsLoops) {
  K_ObjectEx s(100, 100, 50, 50);
  s.SetAnimation(K_AnimationDesc(3, 12, 10, 10, 1, 1));
  EXPECT_EQ(s.GetFrame(), 3);
  // A cell's column is the frame modulo the columns and its row is the quotient. With 10 columns,
  // frame 3 lies at (300, 0) and frame 12 at column 2, row 1.
  ExpectRect(s, 300, 0, 100, 100);
  EXPECT_FALSE(s.IsAnimationDone());
  for (int expected = 4; expected <= 12; ++expected) {
    s.NextFrame();
    EXPECT_EQ(s.GetFrame(), expected);
  }
  ExpectRect(s, 200, 100, 100, 100);
  EXPECT_EQ(s.GetLoopCount(), 0);
  // Stepping past the last frame returns to the first frame of the range, here 3 and not 0, and
  // counts one loop. The animation is done when the count reaches the descriptor's limit, here 1.
  s.NextFrame();
  EXPECT_EQ(s.GetFrame(), 3);
  EXPECT_EQ(s.GetLoopCount(), 1);
  EXPECT_TRUE(s.IsAnimationDone());
  ExpectRect(s, 300, 0, 100, 100);
  s.ResetLoopCount();
  EXPECT_FALSE(s.IsAnimationDone());

  // SetFrame limits its argument to the range 3 to 12, and the shown cell follows the limited
  // frame.
  s.SetFrame(99);
  EXPECT_EQ(s.GetFrame(), 12);
  ExpectRect(s, 200, 100, 100, 100);
  s.SetFrame(0);
  EXPECT_EQ(s.GetFrame(), 3);
  ExpectRect(s, 300, 0, 100, 100);
}

TEST_F(DrawablesTest, NextFrameAfterSetFrameShowsTheCellOfItsFrame) {
  K_ObjectEx s(100, 100, 0, 0);
  s.SetAnimation(K_AnimationDesc(0, 5, 10, 10, 0, 1));
  s.NextFrame();  // frame 1 is on the sprite
  s.SetFrame(0);
  ExpectRect(s, 0, 0, 100, 100);
  s.NextFrame();  // back on frame 1: its cell must come back too
  EXPECT_EQ(s.GetFrame(), 1);
  ExpectRect(s, 100, 0, 100, 100);
}

TEST_F(DrawablesTest, SpriteStepsBackwardsAndWrapsToTheLastFrame) {
  K_ObjectEx s(10, 10, 0, 0);
  K_AnimationDesc back(5, 7, 10, 10, 0, 2);
  back.step = -1;
  s.SetAnimation(back);
  EXPECT_EQ(s.GetFrame(), 5);
  // Playback starts on firstFrame even when stepping backwards, so the very first step leaves the
  // range, wraps to 7 and already counts as a loop.
  s.NextFrame();
  EXPECT_EQ(s.GetFrame(), 7);
  EXPECT_EQ(s.GetLoopCount(), 1);
  s.NextFrame();
  s.NextFrame();
  EXPECT_EQ(s.GetFrame(), 5);
  s.NextFrame();
  EXPECT_EQ(s.GetLoopCount(), 2);
  EXPECT_TRUE(s.IsAnimationDone());

  K_AnimationDesc still(4, 4, 10, 10, 0, 1);
  // With a step of 0 the frame never leaves its range, so no loop is ever counted.
  still.step = 0;
  s.SetAnimation(still);
  for (int i = 0; i < 5; ++i) s.NextFrame();
  EXPECT_EQ(s.GetFrame(), 4);
  EXPECT_EQ(s.GetLoopCount(), 0);
}

TEST_F(DrawablesTest, SpriteCellsOnTheSharedSheets) {
  struct Case {
    int animation, frame;
    float x, y;
  };
  const Case cases[] = {
      {1, 13, 300, 100},  // 10 columns
      {17, 5, 0, 500},    // one column of 8 rows
      {29, 40, 800, 100}, // 32 columns: column 8, row 1
  };
  for (const Case& c : cases) {
    K_ObjectEx s(100, 100, 0, 0);
    K_AnimationDesc d = SharedAnimationRow(c.animation);
    // The range is widened so that SetFrame doesn't limit the tested frames; the row's own columns
    // and rows stay as they are.
    d.firstFrame = 0;
    d.lastFrame = 200;
    s.SetAnimation(d);
    s.SetFrame(c.frame);
    ExpectRect(s, c.x, c.y, 100, 100);
  }
}

TEST_F(DrawablesTest, SpriteSurvivesDegenerateDescriptors) {
  K_ObjectEx s(50, 50, 0, 0);
  K_AnimationDesc noColumns(0, 3, 0, 0, 0, 1);  // as a default descriptor filled in part
  s.SetAnimation(noColumns);
  s.NextFrame();
  ExpectRect(s, 0, 50, 50, 50);  // one column: frame 1 is row 1
  s.SetAnimation(K_AnimationDesc());  // maxLoops 0: done at once
  EXPECT_TRUE(s.IsAnimationDone());
}

TEST_F(DrawablesTest, SetAnimationAlwaysShowsTheFirstCell) {
  K_ObjectEx s(100, 100, 0, 0);
  s.SetAnimation(K_AnimationDesc(0, 5, 10, 10, 0, 1));
  s.SetTextureRect(0, 0, 7, 7);  // an owner's own rectangle
  // Both animations start on frame 0, so the cell must be applied even though the frame number
  // doesn't change; otherwise the 7x7 rectangle would remain.
  s.SetAnimation(K_AnimationDesc(0, 5, 5, 5, 1, 1));
  ExpectRect(s, 0, 0, 100, 100);
}

TEST_F(DrawablesTest, SpriteColourAlphaAndRotation) {
  K_ObjectEx s(10, 10, 5, 5);
  EXPECT_EQ(s.GetColor(), 0xFFFFFFFFu);
  s.SetAlpha(128);
  s.SetColor(0x00FF0000);
  // Unlike K_Object, the sprite's colour includes the alpha in its top byte. SetColor still
  // ignores the top byte it is given.
  EXPECT_EQ(s.GetColor(), 0x80FF0000u);
  s.SetAlpha(64);  // the tint stays
  EXPECT_EQ(s.GetColor(), 0x40FF0000u);
  s.SetAlpha(300);
  // The sprite stores the limited alpha, where K_Object would keep 300.
  EXPECT_FLOAT_EQ(s.GetAlpha(), 255);
  EXPECT_EQ(s.GetColor(), 0xFFFF0000u);
  s.SetAlpha(-4);
  EXPECT_FLOAT_EQ(s.GetAlpha(), 0);
  EXPECT_EQ(s.GetColor(), 0x00FF0000u);
  s.SetRotation(180);
  // The angle is set in degrees and read back in radians.
  EXPECT_NEAR(s.Rotation(), 3.14159f, 1e-4f);
}

TEST_F(DrawablesTest, SpriteTakesItsTextureAndCopiesDeeply) {
  res->LoadTexture(TEX_BIRD1, Put("source/b.png", MakePng(100, 100, 0xFFFFFFFF)).c_str(), true);
  K_ObjectEx a(10, 10, 0, 0);
  a.SetTexture(TEX_BIRD1);
  EXPECT_EQ(a.GetTextureId(), TEX_BIRD1);
  EXPECT_EQ(a.GetSprite()->GetTexture(), res->GetTexture(TEX_BIRD1));
  K_ObjectEx b = a;
  // Each copy needs a sprite of its own, or tinting b would also recolour a.
  EXPECT_NE(a.GetSprite(), b.GetSprite());
  b.SetColor(0x00123456);
  EXPECT_EQ(a.GetColor(), 0xFFFFFFFFu);
  a = b;
  EXPECT_EQ(a.GetColor(), 0xFF123456u);
}

// A row's id must equal its index, and no range may run backwards. An id outside the table yields
// a default descriptor with 0 columns, which the sprite treats as a single column.
TEST(SharedAnimationTable, RowsCarryTheirIdsAndSteps) {
  for (int id = 0; id < K_ANIMATION_COUNT; ++id) {
    K_AnimationDesc d = SharedAnimationRow(id);
    EXPECT_EQ(d.id, id);
    EXPECT_EQ(d.step, 1);
    EXPECT_LE(d.firstFrame, d.lastFrame);
  }
  K_AnimationDesc walk = SharedAnimationRow(1);
  EXPECT_EQ(walk.firstFrame, 3);
  EXPECT_EQ(walk.lastFrame, 12);
  EXPECT_EQ(SharedAnimationRow(22).maxLoops, 100);
  EXPECT_EQ(SharedAnimationRow(17).columns, 1);
  EXPECT_EQ(SharedAnimationRow(17).rows, 8);
  EXPECT_EQ(SharedAnimationRow(47).columns, 0);  // outside: a default descriptor
}
