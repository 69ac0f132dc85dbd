// The resource list run by the loading thread: the loading screen's pictures first, then
// every texture, font, music and sound stream, the object pools, the animation table and
// the town, and the volumes from the settings.
#pragma once

// Loads everything into g_resources (which must exist). The two pauses, before and after the
// bulk of the loading, keep the loading screen up for a moment; tests and benchmarks pass 0.
void LoadResources(float pauseSeconds = 2.0f);
