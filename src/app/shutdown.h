// Tearing the game down after the engine loop has returned, in its fixed order.
#pragma once

void Shutdown();
