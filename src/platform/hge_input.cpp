// Window events, the key-event queue, key states and the mouse.
#include "platform/hge_impl.h"

// Turns SDL's window events into what the game polls: a queue of key events, a table of held keys
// and buttons, and the mouse position. PumpEvents drains SDL's queue and passes key and text
// events to HandleKey and HandleText, which work as a pair: the first queues a key-down, the
// second fills in its character. Input_GetEvent takes queued events oldest first, while the other
// getters read the current state. The Inject methods write to the same state without going through
// SDL.
int VirtualKeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return HGEK_A + int(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return HGEK_0 + int(key - SDLK_0);
  // SDL orders the keypad 1 to 9 and then 0, so keypad zero falls outside this range and has its
  // own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return HGEK_NUMPAD0 + 1 + int(key - SDLK_KP_1);
  if (key >= SDLK_F1 && key <= SDLK_F12) return HGEK_F1 + int(key - SDLK_F1);
  switch (key) {
    case SDLK_KP_0: return HGEK_NUMPAD0;
    case SDLK_RETURN: case SDLK_KP_ENTER: return HGEK_ENTER;
    case SDLK_ESCAPE: return HGEK_ESCAPE;
    case SDLK_BACKSPACE: return HGEK_BACKSPACE;
    case SDLK_TAB: return HGEK_TAB;
    case SDLK_SPACE: return HGEK_SPACE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return HGEK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return HGEK_CTRL;
    case SDLK_LALT: case SDLK_RALT: return HGEK_ALT;
    case SDLK_PAUSE: return HGEK_PAUSE;
    case SDLK_PAGEUP: return HGEK_PGUP;
    case SDLK_PAGEDOWN: return HGEK_PGDN;
    case SDLK_END: return HGEK_END;
    case SDLK_HOME: return HGEK_HOME;
    case SDLK_LEFT: return HGEK_LEFT;
    case SDLK_UP: return HGEK_UP;
    case SDLK_RIGHT: return HGEK_RIGHT;
    case SDLK_DOWN: return HGEK_DOWN;
    case SDLK_INSERT: return HGEK_INSERT;
    case SDLK_DELETE: return HGEK_DELETE;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

namespace {

// The character a key gives by itself, for the keys that type no text.
int ControlCharacter(int vk) {
  switch (vk) {
    case HGEK_ENTER: return 13;
    case HGEK_ESCAPE: return 27;
    case HGEK_BACKSPACE: return 8;
    case HGEK_TAB: return 9;
    default: return 0;
  }
}

// Decodes the next UTF-8 code point, advancing `s`; returns -1 for a malformed byte.
int NextCodePoint(const unsigned char*& s) {
  unsigned c = *s++;
  if (c < 0x80) return int(c);
  // Counts the continuation bytes the lead byte promises; a stray continuation byte (0x80 to 0xBF)
  // gives -1. For 0xC3 0xA9 it is 1: the mask 0x1F leaves 3, and (3 << 6) | 0x29 makes 0xE9.
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return -1;
  unsigned cp = c & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call starts on it. The closing zero fails
    // this test too, which keeps a cut-off sequence from reading past the end of the string.
    if ((*s & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (*s++ & 0x3F);
  }
  return int(cp);
}

}  // namespace

void HGE::Impl::HandleKey(const SDL_KeyboardEvent& key, bool down) {
  int vk = VirtualKeyFromSdl(key.keysym.sym);
  if (vk == 0) return;
  keys[vk] = down;
  hgeInputEvent ev;
  ev.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
  ev.key = vk;
  // Zero here also marks a key-down whose character HandleText may still fill in.
  ev.chr = ControlCharacter(vk);
  events.push_back(ev);
  // A printable key's character arrives in the text event that follows its key-down.
  lastKeyDownAwaitsChar = down && ev.chr == 0;
}

void HGE::Impl::HandleText(const char* utf8) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    int cp = NextCodePoint(s);
    if (cp <= 0 || cp > 0xFF) continue;  // only Latin-1 reaches the game
    // Only the first character joins the waiting key-down; further ones in the same text become
    // events of their own with key 0. The queue is checked again because the key-down may have
    // been taken, or another event queued behind it, since the flag was set.
    if (lastKeyDownAwaitsChar && !events.empty() && events.back().type == INPUT_KEYDOWN &&
        events.back().chr == 0) {
      events.back().chr = cp;
    } else {
      hgeInputEvent ev;
      ev.type = INPUT_KEYDOWN;
      ev.key = 0;
      ev.chr = cp;
      events.push_back(ev);
    }
    lastKeyDownAwaitsChar = false;
  }
}

void HGE::Impl::PumpEvents() {
  // Must run before polling: a release held back by the last pump takes effect now, after the game
  // has had a frame with the button down.
  for (int b : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON}) {
    if (releaseNextFrame[b]) keys[b] = false;
    releaseNextFrame[b] = false;
    buttonWentDown[b] = false;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit.store(true); break;
      case SDL_KEYDOWN:
        // Only the repeated key-down is dropped; text that a held key goes on producing still
        // reaches HandleText.
        if (!e.key.repeat) HandleKey(e.key, true);
        break;
      case SDL_KEYUP: HandleKey(e.key, false); break;
      case SDL_TEXTINPUT: HandleText(e.text.text); break;
      case SDL_MOUSEMOTION:
        mouseX = float(e.motion.x);
        mouseY = float(e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        mouseX = float(e.button.x);
        mouseY = float(e.button.y);
        int b = e.button.button == SDL_BUTTON_LEFT    ? HGEK_LBUTTON
                : e.button.button == SDL_BUTTON_RIGHT ? HGEK_RBUTTON
                : e.button.button == SDL_BUTTON_MIDDLE ? HGEK_MBUTTON
                                                       : 0;
        if (b == 0) break;
        if (down) {
          keys[b] = true;
          buttonWentDown[b] = true;
          // Down, up, down within one pump ends with the button held, so the pending release is
          // cancelled.
          releaseNextFrame[b] = false;
        } else if (buttonWentDown[b]) {
          releaseNextFrame[b] = true;  // a click quicker than a frame
        } else {
          keys[b] = false;
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          focused = false;
          if (focusLostFunc) focusLostFunc();
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          focused = true;
          if (focusGainFunc) focusGainFunc();
        }
        break;
      default: break;
    }
  }
}

// On an empty queue `*event` is left untouched.
bool HGE::Input_GetEvent(hgeInputEvent* event) {
  if (impl->events.empty()) return false;
  *event = impl->events.front();
  impl->events.pop_front();
  return true;
}

void HGE::Input_GetMousePos(float* x, float* y) {
  *x = impl->mouseX;
  *y = impl->mouseY;
}

void HGE::Input_SetMousePos(float x, float y) {
  impl->mouseX = x;
  impl->mouseY = y;
  if (impl->window) {
    // Map the logical point back to window pixels.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(impl->window, &ww, &wh);
    float sx = float(ww) / float(impl->screenWidth), sy = float(wh) / float(impl->screenHeight);
    // The smaller scale fits the whole screen in the window, centred between bars. A 1600x900
    // window over an 800x600 screen gives s = 1.5, ox = 200 and oy = 0, so (400, 300) warps to
    // (800, 450).
    float s = sx < sy ? sx : sy;
    float ox = (float(ww) - s * float(impl->screenWidth)) / 2;
    float oy = (float(wh) - s * float(impl->screenHeight)) / 2;
    SDL_WarpMouseInWindow(impl->window, int(ox + x * s), int(oy + y * s));
  }
}

bool HGE::Input_GetKeyState(int key) { return key >= 0 && key < 256 && impl->keys[key]; }

void HGE::Input_InjectKey(int type, int key, int chr) {
  // Key 0 stands for a character without a key: it is queued but leaves the table alone.
  if (key > 0 && key < 256) impl->keys[key] = type == INPUT_KEYDOWN;
  hgeInputEvent ev;
  ev.type = type;
  ev.key = key;
  ev.chr = chr;
  impl->events.push_back(ev);
}

void HGE::Input_InjectMouseMove(float x, float y) {
  impl->mouseX = x;
  impl->mouseY = y;
}

// Queues no event and skips the one-frame hold of real clicks, so the caller must leave the button
// down until the game has read it.
void HGE::Input_InjectMouseButton(int key, bool down) {
  if (key > 0 && key < 256) impl->keys[key] = down;
}
