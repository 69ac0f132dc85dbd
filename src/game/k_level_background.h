// The level background of either game mode: the 800x620 quad drawn first, showing one of the
// level backgrounds 14..22 that the resource list only registers.
#pragma once

class K_Object;

constexpr int K_FIRST_LEVEL_BACKGROUND = 14;
constexpr int K_LAST_LEVEL_BACKGROUND = 22;

// Shows background `textureId` on the quad. Only level backgrounds are freed and loaded here:
// any other id leaves the quad and every texture as they are (false), so a shared texture is
// never freed by a level. The new background is loaded again whenever its texture is missing,
// even when the id did not change; the previous one is freed when it differs.
bool ApplyLevelBackground(K_Object* background, int textureId);
