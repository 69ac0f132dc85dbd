/*
 * Shows the players found on disk and records what the user wants done with them. RebuildList
 * reads the folder into names and makes one text row per name, so one index serves both lists,
 * while visibleCount limits drawing, clicking and selecting to the first seven. Mouse input goes
 * to the buttons, whose releases come back through OnMessage; that sets result and either hides
 * the window or sends the event on under the window's own name. Render moves the sliding panel,
 * and SetLayout carries the buttons and rows along with it.
 */
#include "screens/k_change_user_wnd.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/k_logger.h"
#include "engine/k_menu_btn.h"
#include "engine/k_message_codes.h"
#include "engine/k_object.h"
#include "engine/k_player_name.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_settings.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"

namespace fs = std::filesystem;

namespace {

// The panel slides down x = 223; fully in, the rows stand at y 176..380 and the buttons at
// y 436 and 492.
const K_Point kPathStart{223, -397};
// All four points share x = 223, so the panel moves straight down; the rows can therefore use a
// fixed x and follow only the panel's y.
const K_Point kPathControl1{223, -83};
const K_Point kPathControl2{223, 50};
const K_Point kPathEnd{223, 96};
constexpr float kDimFall = 700.0f;  // the list clears its dimmer as fast as it dims
constexpr float kRowX = 400;
constexpr float kRowDy = 80;
// A row's name is 32 px tall (the gold font at 0.8): the rows stand a little further apart,
// so that no point of the list lies on two rows, and each sits on a line of the parchment.
constexpr float kRowStep = 34;
constexpr float kBarDx = -151;
constexpr float kBarDy = -17;

// A button's offset from the panel's corner. With the panel at rest at (223, 96), New stands at
// (253, 436).
struct ButtonPlace {
  float dx, dy;
};
constexpr ButtonPlace kNewPlace{30, 340};
constexpr ButtonPlace kDeletePlace{180, 340};
constexpr ButtonPlace kOkPlace{28, 396};
constexpr ButtonPlace kCancelPlace{178, 396};

constexpr int kTextNew = 26;
constexpr int kTextDelete = 18;
constexpr int kTextOk = 19;
constexpr int kTextCancel = 27;

// The router tells "switch to this player" by a code of no MSG_ meaning.
constexpr int kCodeSwitch = -1;

void Place(K_Button& button, float px, float py, const ButtonPlace& at) {
  button.SetX(px + at.dx);
  button.SetY(py + at.dy);
}

}  // namespace

K_ChangeUserWnd::K_ChangeUserWnd()
    : fly_(kPathStart, kPathControl1, kPathControl2, kPathEnd, kDimFall) {
  langTable = lang_.Get();
  x = 223;
  panel = new K_Object(530, 520);
  panel->SetTexture(TEX_MENU3);
  panel->SetTextureRect(0, 305, 530, 520);
  panel->SetScale(0.667f, 0.667f);
  selectionBar = new K_Object(455, 90);
  selectionBar->SetTexture(TEX_MENU5);
  selectionBar->SetTextureRect(0, 272, 455, 90);
  selectionBar->SetScale(0.667f, 0.667f);
  newButton = MakeScreenButton<K_MenuBtn>(this, "new_btn", lang_.Text(kTextNew));
  deleteButton = MakeScreenButton<K_MenuBtn>(this, "del_btn", lang_.Text(kTextDelete));
  okButton = MakeScreenButton<K_MenuPlayBtn>(this, "ok_btn", lang_.Text(kTextOk));
  cancelButton = MakeScreenButton<K_MenuPlayBtn>(this, "cancel_btn", lang_.Text(kTextCancel));
  // Comes last because SetLayout places the panel and all four buttons and needs them to exist.
  // There are no rows yet.
  SetLayout(kPathStart.x, kPathStart.y);
}

K_ChangeUserWnd::~K_ChangeUserWnd() {
  ClearRows();
  delete panel;
  delete selectionBar;
  delete newButton;
  delete deleteButton;
  delete okButton;
  delete cancelButton;
}

const K_TextObject* K_ChangeUserWnd::GetRow(int i) const {
  return i >= 0 && i < int(rows.size()) ? rows[i] : nullptr;
}

// Uses the error-code calls, so a folder that is missing or cannot be read gives an empty or
// shorter list instead of an exception.
std::vector<std::string> K_ChangeUserWnd::ListPlayers(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Links and folders are no profiles, whatever their names.
    std::error_code statusError;
    // symlink_status looks at the link itself, so a link to a regular file is left out as well. An
    // entry whose status cannot be read is skipped and the scan goes on.
    if (!fs::is_regular_file(it->symlink_status(statusError)) || statusError) continue;
    const fs::path& file = it->path();
    // The comparison is exact: "Ann.usr" counts and gives "Ann", "Ann.USR" does not.
    if (file.extension() != ".usr") continue;
    const std::string stem = file.stem().string();
    if (IsValidPlayerName(stem.c_str())) found.push_back(stem);
  }
  // Directory order is unspecified, so sorting keeps the rows steady between rebuilds. It compares
  // bytes: "Zoe" comes before "anna".
  std::sort(found.begin(), found.end());
  return found;
}

void K_ChangeUserWnd::ClearRows() {
  for (K_TextObject* row : rows) delete row;
  rows.clear();
}

void K_ChangeUserWnd::RebuildList() {
  ClearRows();
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  names = ListPlayers(store->GetFolder());
  K_ProfileStore::Release();
  for (const std::string& name : names) {
    auto* row = new K_TextObject(ScreenFont(FONT_GOLD));
    row->SetScale(0.8f);
    row->SetColor(0xFFFFFF);
    row->SetText(name.c_str());
    rows.push_back(row);
  }
  // Rows past the seventh are created and placed too, but never drawn or clicked. With 9 players
  // rows holds 9 and this is 7.
  visibleCount = std::min(int(rows.size()), kMaxShown);
  // The new rows are placed at the panel's present point, so a rebuild during the slide does not
  // leave them apart from it. The selection is left for the caller to settle.
  const K_Point& at = fly_.GetPoint();
  SetLayout(at.x, at.y);
}

void K_ChangeUserWnd::SetLayout(float px, float py) {
  panel->SetPosition(px, py);
  Place(*newButton, px, py, kNewPlace);
  Place(*deleteButton, px, py, kDeletePlace);
  Place(*okButton, px, py, kOkPlace);
  Place(*cancelButton, px, py, kCancelPlace);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->X() = kRowX;
    rows[i]->Y() = py + kRowDy + float(i) * kRowStep;
  }
}

// Either the last user in the settings or the name in the loaded profile makes a player current,
// and each is enough to refuse deletion.
bool K_ChangeUserWnd::IsCurrentPlayer(const std::string& name) const {
  return StrEqual(name.c_str(), g_settings.lastUser) ||
         StrEqual(name.c_str(), g_profileRecord.name);
}

void K_ChangeUserWnd::Show() {
  // Started before RebuildList, which places the rows at the fly-in's point.
  fly_.Start();
  RebuildList();
  result = kCancelled;
  // The first row is the default when the loaded player is not among those shown; -1 means an
  // empty list.
  selected = visibleCount > 0 ? 0 : -1;
  for (int i = 0; i < visibleCount; ++i) {
    if (StrEqual(names[i].c_str(), g_profileRecord.name)) {
      selected = i;
      break;
    }
  }
  visible = 1;
}

void K_ChangeUserWnd::Hide() { visible = 0; }

void K_ChangeUserWnd::OnMouseDown(float px, float py) {
  if (!visible) return;
  for (K_Button* b : {static_cast<K_Button*>(newButton), static_cast<K_Button*>(deleteButton),
                      static_cast<K_Button*>(okButton), static_cast<K_Button*>(cancelButton)}) {
    // Asked again for each button, since handling a press may hide the window.
    if (visible) b->OnMouseDown(px, py);
  }
}

void K_ChangeUserWnd::OnMouseMove(float px, float py) {
  if (!visible) return;
  newButton->OnMouseMove(px, py);
  deleteButton->OnMouseMove(px, py);
  okButton->OnMouseMove(px, py);
  cancelButton->OnMouseMove(px, py);
}

void K_ChangeUserWnd::OnMouseUp(float px, float py) {
  for (K_Button* b : {static_cast<K_Button*>(newButton), static_cast<K_Button*>(deleteButton),
                      static_cast<K_Button*>(okButton), static_cast<K_Button*>(cancelButton)}) {
    // A release that answered the window ends its input: it is sliding out.
    if (!visible) return;
    b->OnMouseUp(px, py);
  }
  // Covers the last button, whose release may have hidden the window after the loop's final check.
  if (!visible) return;
  for (int i = 0; i < visibleCount; ++i) {
    if (!rows[i]->HitTest(px, py)) continue;
    selected = i;
    if (g_resources) g_resources->PlaySound(SND_MOUSE_CLICK, false);
    break;
  }
}

void K_ChangeUserWnd::OnMessage(K_GuiEvent* event) {
  if (!event || !visible || event->code != CTL_RELEASED) return;
  // Kept in a local because the OK and Delete branches overwrite the event's sender before passing
  // it on.
  const char* sender = event->senderName;
  if (StrEqual(sender, cancelButton->GetName())) {
    result = kCancelled;
    Hide();
  } else if (StrEqual(sender, newButton->GetName())) {
    // Counts all names on disk, not just the shown ones; at seven or more New does nothing and the
    // window stays open.
    if (int(names.size()) >= kMaxShown) return;
    result = kNewUser;
    Hide();
  } else if (StrEqual(sender, okButton->GetName())) {
    if (!HasSelection()) return;
    result = kSwitchUser;
    // A copy, so the name stays readable after the list is rebuilt. It is set before SendEvent so
    // that the receiver can read it at once.
    selectedName = names[selected];
    event->code = kCodeSwitch;
    event->senderName = GetName();
    SendEvent(event);
  } else if (StrEqual(sender, deleteButton->GetName())) {
    if (!HasSelection()) return;
    // Set before sending, because the router tells a refusal from a question by it.
    result = IsCurrentPlayer(names[selected]) ? kDeleteRefused : kCancelled;
    event->code = MSG_DELETE_USER;
    event->senderName = GetName();
    SendEvent(event);
  }
}

void K_ChangeUserWnd::DeleteSelectedUser() {
  // Asked again here: the list may have changed while the question was open.
  if (!HasSelection() || selected >= int(names.size())) return;
  // A copy is needed: RebuildList replaces names further down.
  const std::string name = names[selected];
  if (IsCurrentPlayer(name) || !IsValidPlayerName(name.c_str())) return;
  K_ProfileStore* store = K_ProfileStore::GetInstance();
  const std::string profile = store->PathOf(name);
  const std::string saved = store->SavedGamePathOf(name);
  K_ProfileStore::Release();
  std::error_code ignored;
  fs::remove(profile, ignored);  // a player without a saved game is deleted as well
  fs::remove(saved, ignored);
  GetLogger()->Write(("Deleted the player " + name).c_str());
  const int old = selected;
  // The folder is read again rather than the row just taken out, so a profile that could not be
  // removed shows up again.
  RebuildList();
  // Deleting the last of three (index 2) leaves two names, so the selection moves to 1; deleting
  // the only one gives -1. Otherwise the index stays and now means the next player.
  if (old >= int(names.size())) selected = old - 1;
}

void K_ChangeUserWnd::Render() {
  // Runs before any drawing so that all parts stand at this frame's position.
  fly_.Update(*this, visible != 0, [this](float px, float py) { SetLayout(px, py); });
  fly_.RenderDimmer();
  panel->Render();
  newButton->Render();
  deleteButton->Render();
  okButton->Render();
  cancelButton->Render();
  for (int i = 0; i < visibleCount; ++i) rows[i]->Render();
  if (HasSelection()) {
    // The bar follows its row: for the first row at rest, (400, 176), it is drawn at (249, 159).
    selectionBar->SetPosition(rows[selected]->X() + kBarDx, rows[selected]->Y() + kBarDy);
    selectionBar->Render();
  }
}
