/*
 * Keeps placement, tint and animation state beside an owned hgeSprite. Texture, colour and cell
 * changes go to the sprite at once, while position, rotation and scale are handed over only in
 * Render. SetAnimation installs a descriptor and reaches its first frame through NextFrame, which
 * afterwards steps, wraps and counts loops; SetFrame jumps instead. ShowCell turns a frame number
 * into a sheet rectangle, and shownFrame records which frame the sprite carries, so NextFrame can
 * skip an unchanged one.
 */
#include "engine/k_object_ex.h"

#include "engine/k_colour.h"
#include "engine/k_resource_manager.h"
#include "platform/hge_sprite.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
}

K_ObjectEx::K_ObjectEx(float cw, float ch, float hotSpotX, float hotSpotY)
    : cellWidth(cw), cellHeight(ch) {
  sprite = new hgeSprite(0, 0, 0, cw, ch);
  sprite->SetBlendMode(BLEND_DEFAULT);
  sprite->SetColor(0xFFFFFFFF);
  sprite->SetHotSpot(hotSpotX, hotSpotY);
}

// The copy gets its own hgeSprite because the destructor deletes it; a shared pointer would be
// deleted twice. The texture handle is shared, as this class does not free it.
K_ObjectEx::K_ObjectEx(const K_ObjectEx& o)
    : spareInt{o.spareInt[0], o.spareInt[1], o.spareInt[2], o.spareInt[3]},
      spareFloat{o.spareFloat[0], o.spareFloat[1], o.spareFloat[2], o.spareFloat[3]},
      scaleX(o.scaleX), scaleY(o.scaleY), rotation(o.rotation), x(o.x), y(o.y),
      cellWidth(o.cellWidth), cellHeight(o.cellHeight), alpha(o.alpha),
      sprite(new hgeSprite(*o.sprite)), texture(o.texture), frame(o.frame),
      shownFrame(o.shownFrame), loopsPlayed(o.loopsPlayed), animation(o.animation),
      textureId(o.textureId) {}

// Assigns into the sprite already owned, so a pointer obtained from GetSprite stays valid.
K_ObjectEx& K_ObjectEx::operator=(const K_ObjectEx& o) {
  if (this == &o) return *this;
  *sprite = *o.sprite;
  for (int i = 0; i < 4; ++i) {
    spareInt[i] = o.spareInt[i];
    spareFloat[i] = o.spareFloat[i];
  }
  scaleX = o.scaleX;
  scaleY = o.scaleY;
  rotation = o.rotation;
  x = o.x;
  y = o.y;
  cellWidth = o.cellWidth;
  cellHeight = o.cellHeight;
  alpha = o.alpha;
  texture = o.texture;
  frame = o.frame;
  shownFrame = o.shownFrame;
  loopsPlayed = o.loopsPlayed;
  animation = o.animation;
  textureId = o.textureId;
  return *this;
}

K_ObjectEx::~K_ObjectEx() { delete sprite; }

void K_ObjectEx::SetPosition(float nx, float ny) {
  x = nx;
  y = ny;
}

void K_ObjectEx::SetRotation(float degrees) { rotation = degrees * kDegToRad; }

// The top byte of the argument is dropped and the alpha field supplies it, so SetAlpha can pass
// back the full ARGB value it reads from the sprite.
void K_ObjectEx::ApplyColor(uint32_t rgb) {
  if (!(alpha >= 0.0f)) alpha = 0.0f;  // also NaN
  if (alpha > 255.0f) alpha = 255.0f;
  sprite->SetColor((AlphaByte(alpha) << 24) | (rgb & 0xFFFFFF));
}

void K_ObjectEx::SetTexture(int id) {
  textureId = id;
  texture = g_resources != nullptr ? g_resources->GetTexture(id) : 0;
  sprite->SetTexture(texture);
}

void K_ObjectEx::SetTextureHandle(HTEXTURE handle) { sprite->SetTexture(handle); }

void K_ObjectEx::SetHotSpot(float hx, float hy) { sprite->SetHotSpot(hx, hy); }

void K_ObjectEx::SetTextureRect(float rx, float ry, float rw, float rh) {
  sprite->SetTextureRect(rx, ry, rw, rh, true);
}

void K_ObjectEx::SetBlendMode(int mode) { sprite->SetBlendMode(mode); }

uint32_t K_ObjectEx::GetColor() const { return sprite->GetColor(0); }

void K_ObjectEx::SetAlpha(float a) {
  alpha = a;
  ApplyColor(sprite->GetColor(0));
}

// Cells are numbered row by row: with 4 columns, frame 6 is row 1, column 2, so 50x40 cells put
// the rectangle at (100, 40).
void K_ObjectEx::ShowCell(int f) {
  // A descriptor without columns is a single column, never a division by zero.
  const int columns = animation.columns > 0 ? animation.columns : 1;
  const int row = f / columns;
  const int column = f - row * columns;
  sprite->SetTextureRect(static_cast<float>(column) * cellWidth,
                         static_cast<float>(row) * cellHeight, cellWidth, cellHeight, true);
}

void K_ObjectEx::NextFrame() {
  const int step = animation.step;
  // A step past the end restarts the range and drops the overshoot: with range 0..3 and step 2,
  // frame 2 becomes 4, then 0, and one loop is counted. A step of 0 counts no loops.
  frame += step;
  if (step > 0 && frame > animation.lastFrame) {
    ++loopsPlayed;
    frame = animation.firstFrame;
  } else if (step < 0 && frame < animation.firstFrame) {
    ++loopsPlayed;
    frame = animation.lastFrame;
  }
  if (frame != shownFrame) ShowCell(frame);
  shownFrame = frame;
}

void K_ObjectEx::SetFrame(int n) {
  if (n > animation.lastFrame) n = animation.lastFrame;
  if (n < animation.firstFrame) n = animation.firstFrame;
  frame = n;
  ShowCell(frame);
  shownFrame = frame;  // the cell on the sprite is this frame's now
}

void K_ObjectEx::SetAnimation(const K_AnimationDesc& desc) {
  loopsPlayed = 0;
  animation = desc;
  // Begins one step before the first frame so that NextFrame lands on it: first frame 4 with step
  // 1 goes from 3 to 4, with step -1 from 5 to 4.
  frame = animation.firstFrame - animation.step;
  NextFrame();
  // The cell of the first frame is put on the sprite even when the last shown frame had the
  // same number: the new sheet's grid or cell size may differ.
  ShowCell(frame);
  shownFrame = frame;
}

void K_ObjectEx::Render() { sprite->RenderEx(x, y, rotation, scaleX, scaleY); }
