/*
 * Sets up the pointer's 38 by 44 image from the menu texture.
 */
#include "engine/k_cursor.h"

#include "engine/k_resource_ids.h"

K_Cursor* g_cursor = nullptr;

K_Cursor::K_Cursor() : image_(38, 44) {
  image_.SetTexture(TEX_MENU);
  image_.SetTextureRect(0, 750, 38, 44);
}
