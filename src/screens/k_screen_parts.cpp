/*
 * Null-tolerant helpers through which the screens reach texts, fonts, captions and their own
 * message handler.
 */
#include "screens/k_screen_parts.h"

#include "engine/k_lang_table.h"
#include "engine/k_resource_manager.h"
#include "engine/k_text_object.h"
#include "engine/k_utils.h"

K_LangHold::K_LangHold()
    : table_(K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str())) {}

K_LangHold::~K_LangHold() { K_LangTable::Release(); }

// Without a table the caller gets an empty string, never null.
const char* K_LangHold::Text(int slot) const { return table_ ? table_->GetText(slot) : ""; }

hgeFont* ScreenFont(int fontId) { return g_resources ? g_resources->GetFont(fontId) : nullptr; }

void SetButtonCaption(K_Button& button, const char* caption) {
  if (K_TextObject* label = button.GetTextObject()) label->SetText(caption);
}

// Calls the handler directly, so the window has dealt with the event on return; sender is not
// filled in, and handlers must go by the name.
void SendControlEvent(K_IWindow& window, int code, const char* controlName) {
  K_GuiEvent event;
  event.code = code;
  event.senderName = controlName;
  window.OnMessage(&event);
}
