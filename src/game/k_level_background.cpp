/*
 * Frees the quad's old level texture before loading the new one, then points the quad at it.
 */
#include "game/k_level_background.h"

#include "engine/k_object.h"
#include "engine/k_resource_manager.h"

namespace {

bool IsLevelBackground(int id) {
  return id >= K_FIRST_LEVEL_BACKGROUND && id <= K_LAST_LEVEL_BACKGROUND;
}

}  // namespace

bool ApplyLevelBackground(K_Object* background, int textureId) {
  if (background == nullptr || !IsLevelBackground(textureId)) return false;
  if (g_resources != nullptr) {
    const int old = background->GetTextureId();
    if (old != textureId && IsLevelBackground(old)) g_resources->FreeTexture(old);
    // Restarting a level with the same background costs no reload while its texture is still
    // there.
    if (old != textureId || g_resources->GetTexture(textureId) == 0) {
      g_resources->ReloadTexture(textureId);
    }
  }
  background->SetTexture(textureId);
  return true;
}
