// The engine's callbacks: the per-frame function with its input dispatch, and focus changes.
#pragma once

// Runs the queued worker calls, dispatches input, draws the game, the windows and the cursor
// (or only the loading screen until it has faded out). Always false: the loop ends through
// the quit message.
bool FrameFunc();
// Draws nothing: all drawing happens in FrameFunc.
bool RenderFunc();
// One key event (a held key only once until its key-up), the mouse edges of both buttons and
// the mouse position, to the top window and, during a level, to the game.
void ProcessInput();
// Pauses a running level behind the pause window and silences the sound.
bool FocusLostFunc();
// Pauses the level behind the pause window when it is in play (head-up display up, not lost,
// not paused yet); otherwise nothing.
void PauseRunningLevel();
// Restores the volumes from the settings; the game stays paused.
bool FocusGainFunc();
