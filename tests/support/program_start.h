// The program's engine start as its main does it, for the tests that run the whole program:
// the engine made and set up by the game's own start-up, a fixed 1/60-s frame in place of the
// real clock, and the loading thread started. False when the engine does not start.
#pragma once

bool StartEngineAndLoading();
