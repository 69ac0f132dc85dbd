#include "engine/k_photo_state.h"

float g_photoX = 0;
float g_photoY = 0;
float g_photoRotation = 0;
int g_photoTexture = 1;  // colour 1 in its first pose until a photo is taken
int g_photoAnim = 34;
