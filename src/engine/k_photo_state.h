// What the photo of the winning shot shows: the game writes the shot's place and look when it
// asks for the snapshot; the photo card reads them when it is built from the render target.
#pragma once

extern float g_photoX;         // logical position of the posing bird
extern float g_photoY;
extern float g_photoRotation;  // radians
extern int g_photoTexture;     // the bird's kind (its texture id)
extern int g_photoAnim;        // its animation id
