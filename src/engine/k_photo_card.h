// The photo of a bird as an animated picture card: a 350x330 crop of the photo render target
// around the posing bird, in a picture frame, with a badge of the bird on it and, on the
// statistics board, a caption below. The main game's card (type 1) appears after a tenth of
// a second and drops away to the lower left; the statistics card (type 2) grows in from three
// times its size, rises a little and rests.
//
// Start reads the subject's place and look from engine/k_photo_state.h and the render target
// from engine/k_app_state.h. The card never draws its own base quad.
#pragma once

#include "engine/k_object.h"
#include "engine/k_object_ex.h"
#include "engine/k_text_object.h"

// A crop rectangle of the 800x600 snapshot, in pixels.
struct K_PhotoCrop {
  float x, y, w, h;
};

// The 350x330 window centred on (x, y), pushed back inside the picture.
K_PhotoCrop PhotoCropAround(float x, float y);

class K_PhotoCard : public K_Object {
 public:
  enum State { kFalling = 1, kGrowing = 2, kRising = 3, kResting = 4 };

  K_PhotoCard();

  // The card's centre (the main game and the statistics board use (400, 300)).
  void SetBasePosition(float x, float y);
  // Type 1 (falling) or 2 (growing, with its caption).
  void Start(int type);
  // Per frame, inside the scene: updates and draws.
  void Render(float dt);
  // The card disappears.
  void Reset();
  // A mouse press shortens a long wait before the card first shows.
  void SkipHold();

  bool IsActive() const { return active != 0; }
  bool IsFinished() const { return finished != 0; }
  int GetState() const { return state; }
  float GetHold() const { return hold; }
  float GetSize() const { return t; }
  float GetOffsetX() const { return offsetX; }
  float GetOffsetY() const { return offsetY; }
  // Whether the badge is drawn: a bird kind without a texture of its own has no badge.
  bool HasBadge() const;
  const K_ObjectEx& GetPhoto() const { return photo; }
  const K_ObjectEx& GetFrame() const { return frame; }
  const K_ObjectEx& GetBadge() const { return badge; }
  const K_TextObject& GetCaption() const { return caption; }

 private:
  void Update(float dt);
  // Frame at the card's place, the photo above its centre by photoLift, the badge on it.
  void Place(float photoDx, float photoLift, float badgeScale);
  void SetPartsAlpha(float a);
  void SetPhotoScale(float s);

  K_ObjectEx photo;
  K_ObjectEx frame;
  K_ObjectEx badge;
  K_TextObject caption;
  float t = 0;
  float speed = 0;
  float hold = 0;
  float baseX = 0, baseY = 0;
  float offsetX = 0, offsetY = 0;
  int state = 0;
  unsigned char active = 0;
  unsigned char finished = 0;
};
