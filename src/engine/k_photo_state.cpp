/*
 * Holds the plain globals of the photo's pose, zero until written.
 */
#include "engine/k_photo_state.h"

float g_photoX = 0;
float g_photoY = 0;
float g_photoRotation = 0;
int g_photoTexture = 0;
int g_photoAnim = 0;
