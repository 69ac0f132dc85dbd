// The next firework sound: the builder flock's salutes and the thanks window's fireworks take
// turns through SND_FIREWORK .. SND_FIREWORK4, each going on where the other left off.
#pragma once

extern int g_fireworkSound;

// The id to play now; the next call gives the following one, back to the first after the last.
int TakeFireworkSound();
