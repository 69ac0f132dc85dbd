// A sprite-sheet animation: a range of frames on a grid of columns and rows, the loops after
// which it counts as done, and the step added per frame. Frames count the sheet's cells row
// by row from the top-left cell, from 0.
#pragma once

struct K_AnimationDesc {
  int firstFrame = 0;
  int lastFrame = 0;
  int columns = 0;
  int rows = 0;
  int id = 0;
  int maxLoops = 0;
  int step = 1;

  K_AnimationDesc() = default;
  K_AnimationDesc(int first, int last, int cols, int rws, int animId, int loops)
      : firstFrame(first), lastFrame(last), columns(cols), rows(rws), id(animId),
        maxLoops(loops), step(1) {}

  void Set(int first, int last, int cols, int rws, int animId, int loops) {
    *this = K_AnimationDesc(first, last, cols, rws, animId, loops);
  }
};
