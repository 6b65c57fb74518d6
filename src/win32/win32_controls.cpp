// ControlMirror: only what changed is set, so a redraw per chat line stays cheap.
#include "win32/win32_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>

#include "win32/win32_dialogs.h"

namespace lq {
namespace {

// Keeps Win32 controls and menus in step with plain models that other code changes. Adding a model
// creates its control or menu entry and stores the model's address beside the values last shown,
// so a model must outlive its use here and must not move. Sync compares the two and sends Windows
// the differences. In the other direction OnWindowMessage takes the parent's messages, finds the
// control or menu item by its id and runs its handler. Fonts and the count of waiting presenters
// are shared by the whole process.
int waitShown = 0;  // presenters that ask for the hourglass now

// The common controls' library is loaded, and the tool tips' window class registered, at the
// first tool tip, not at the start, which shows none.
bool ToolTipsReady() {
  // The work is done at the first call and its answer kept, a failure too: if the library cannot
  // be loaded, later calls return false without trying again.
  static const bool ready = [] {
    char folder[MAX_PATH];
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    // When the buffer is too small the call returns the size it needs and fills in no path, so a
    // length of MAX_PATH or more counts as failure.
    if (length == 0 || length >= MAX_PATH) return false;
    // The full path picks the system's copy rather than one found along the search path. It is not
    // freed, since the tool tips' window class lives in it.
    HMODULE library = LoadLibraryA((std::string(folder) + "\\comctl32.dll").c_str());
    if (!library) return false;
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    auto init = reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};  // the tool tips' class among them
    return init && init(&icc) != FALSE;
  }();
  return ready;
}

// A button's caption is plain text: an "&" shows as itself, and only the model's access key is
// marked as one; a line break is CR LF, as a multi-line button shows it.
std::string ButtonText(const Button& button) {
  // A lone line feed gets a carriage return before it, and an existing pair is not doubled: "a\nb"
  // becomes "a\r\nb", while "a\r\nb" stays as it is because last holds '\r'.
  std::string out;
  char last = '\0';
  for (char c : PlainWindowText(CaptionWithAccessKey(button))) {
    if (c == '\n' && last != '\r') out += '\r';
    out += c;
    last = c;
  }
  return out;
}

// The symbol fonts that come with Windows.
bool IsSymbolFace(const std::string& name) {
  // Whole names are compared without regard to case: "wingdings" matches, a longer name that
  // merely starts with one of these does not.
  for (const char* face : {"Wingdings", "Wingdings 2", "Wingdings 3", "Webdings", "Symbol", "Marlett"}) {
    if (lstrcmpiA(name.c_str(), face) == 0) return true;
  }
  return false;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

RECT ToPixels(const Place& place, const Place& origin) {
  // The twips are added before the division, so only one rounding takes place. At 15 twips a
  // pixel, an origin of 10 and a left of 10 give pixel 1; divided one by one they would give 0.
  int left = (origin.Left + place.Left) / kTwipsPerPixel;
  int top = (origin.Top + place.Top) / kTwipsPerPixel;
  // Width and height are converted on their own, so a control keeps the same pixel size wherever
  // it stands.
  return RECT{left, top, left + place.Width / kTwipsPerPixel, top + place.Height / kTwipsPerPixel};
}

COLORREF ToColorRef(const Colour& colour) {
  // Only the low byte of each part is kept: 256 wraps to 0 and is not held at 255.
  return RGB(colour.Red & 0xFF, colour.Green & 0xFF, colour.Blue & 0xFF);
}

// The list is static, so every FontCache hands out the same handles. They stay for the whole run,
// and a caller must not delete one, as other controls may be using it.
HFONT FontCache::Get(const Font& font) {
  static std::vector<std::pair<std::string, HFONT>> fonts;
  // The name goes in as written: two spellings that differ in case make two entries.
  std::string key = font.Name + "|" + std::to_string(font.Points) + (font.Bold ? "|b" : "|");
  for (auto& [k, f] : fonts) {
    if (k == key) return f;
  }
  // The system's message font and the screen's pixels per inch, asked once for every font.
  static const LOGFONTA message = [] {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    // If the system does not answer, the zeroed structure stands in, and the font mapper picks a
    // default face and height.
    return SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) ? metrics.lfMessageFont
                                                                                       : LOGFONTA{};
  }();
  static const int pixelsPerInch = [] {
    HDC screen = GetDC(nullptr);
    int perInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return perInch;
  }();
  // Starting from the message font fills in what the model leaves open: an empty name keeps its
  // face, and a size of 0 keeps its height.
  LOGFONTA lf = message;
  // Copies at most LF_FACESIZE - 1 characters and the closing NUL; a longer name is cut.
  if (!font.Name.empty()) lstrcpynA(lf.lfFaceName, font.Name.c_str(), LF_FACESIZE);
  if (font.Points > 0) {
    // A negative height asks for the height of the characters without the cell's inner leading. 10
    // points at 96 pixels per inch give 13.33, plus 0.5 and cut to 13, so lfHeight is -13.
    lf.lfHeight = -static_cast<LONG>(font.Points * pixelsPerInch / 72.0 + 0.5);
    lf.lfWidth = 0;
  }
  lf.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  // A symbol font is found by its own character set only: asked for with the default one, the
  // font mapper may take a text font and draw its letters in place of the symbols.
  lf.lfCharSet = IsSymbolFace(font.Name) ? SYMBOL_CHARSET : DEFAULT_CHARSET;
  HFONT made = CreateFontIndirectA(&lf);
  fonts.emplace_back(key, made);
  return made;
}

// Each WaitPointer counts once however often it is told the same. With two waiting the count is 2;
// when one ends, 1 remains and the hourglass stays.
void WaitPointer::Show(bool wait) {
  if (wait == shown_) return;
  shown_ = wait;
  waitShown += wait ? 1 : -1;
  SetCursor(LoadCursorA(nullptr, waitShown > 0 ? IDC_WAIT : IDC_ARROW));
}

// Meant for WM_SETCURSOR, which Windows sends as the mouse moves and which would bring the
// ordinary pointer back. On true the caller has to return TRUE, or the default handling replaces
// the hourglass.
bool WaitPointer::Apply() {
  if (waitShown <= 0) return false;
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  return true;
}

ControlMirror::ControlMirror(HWND parent, HFONT font, Colour back) : parent_(parent), font_(font), back_(back) {}

ControlMirror::~ControlMirror() {
  // The tool tip window has no owner, so no other window's end takes it along, as the parent's
  // does the controls.
  if (tips_) DestroyWindow(tips_);
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

HWND ControlMirror::Create(const char* cls, DWORD style, const Place& at, const Place& origin, int id, HFONT font,
                           const std::string& text) {
  RECT r = ToPixels(at, origin);
  // For a child window the menu argument carries the control's id, by which WM_COMMAND and
  // WM_CTLCOLOR* find its entry in controls_ again.
  HWND hwnd = CreateWindowExA(0, cls, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : font_), FALSE);
  return hwnd;
}

HWND ControlMirror::AddButton(const Button& model, const std::string& name, std::function<void()> onClick,
                              const Place& origin, HFONT font) {
  int id = nextId_++;
  // Made with its caption, shown or not and enabled or not as its model is: before the window
  // first shows, every message spared counts in the start.
  std::string caption = ButtonText(model);
  DWORD state = (model.Visible ? WS_VISIBLE : 0) | (model.Enabled ? 0 : WS_DISABLED);
  // A checkable button stays pressed while checked; the mirror sets its check, not the click.
  DWORD kind = model.Checkable ? BS_CHECKBOX | BS_PUSHLIKE | BS_MULTILINE | BS_CENTER | BS_VCENTER
               : model.Default ? BS_DEFPUSHBUTTON
                               : BS_PUSHBUTTON;
  HWND hwnd = Create("BUTTON", kind | WS_TABSTOP | state, model.At, origin, id, font, caption);
  Control c{hwnd, name};
  c.button = &model;
  c.origin = origin;
  c.visible = model.Visible;
  c.enabled = model.Enabled;
  c.text = caption;
  // Recording the place it was made at spares a move in the first sync. With a width of 0 no place
  // is recorded, and SyncControl leaves the button where it is until the model gets a width.
  if (model.At.Width > 0) c.at = ToPixels(model.At, origin);
  if (onClick) {
    c.onCommand = [onClick = std::move(onClick)](int notification) {
      if (notification == BN_CLICKED) onClick();
    };
  }
  auto& stored = controls_[id] = std::move(c);
  // Caption, visibility and enabling already agree with the model, so this first pass has the
  // check and the tool tip left to set.
  SyncControl(stored);
  return hwnd;
}

// Made read-only: its text comes from the model, and it gets no command handler. It is made
// visible and stays so, for SyncControl reads no visibility from a text box.
HWND ControlMirror::AddTextBox(const TextBox& model, const std::string& name, DWORD align, const Place& origin) {
  int id = nextId_++;
  // Made with its text and state, as the buttons are.
  std::string text = PlainWindowText(model.Text);
  DWORD state = WS_VISIBLE | (model.Enabled ? 0 : WS_DISABLED);
  HWND hwnd =
      Create("EDIT", WS_BORDER | ES_READONLY | ES_AUTOHSCROLL | align | state, model.At, origin, id, nullptr, text);
  Control c{hwnd, name};
  c.textBox = &model;
  c.origin = origin;
  c.text = text;
  c.enabled = model.Enabled;
  c.fore = model.ForeColour;  // the first paint asks for the colours (WM_CTLCOLOR*)
  c.back = model.BackColour;
  auto& stored = controls_[id] = std::move(c);
  SyncControl(stored);
  return hwnd;
}

HWND ControlMirror::AddEditBox(const TextBox& model, const std::string& name,
                              std::function<void(const std::string&)> onEdited, const Place& origin, HFONT font) {
  int id = nextId_++;
  DWORD style = WS_BORDER | WS_TABSTOP | WS_VISIBLE;
  style |= model.Alignment == Align::Centre ? ES_CENTER : model.Alignment == Align::Right ? ES_RIGHT : ES_LEFT;
  // ES_WANTRETURN keeps Enter in a multi-line box as a line break, where a dialog would otherwise
  // press its default button.
  style |= model.MultiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL : ES_AUTOHSCROLL;
  style |= model.Enabled ? 0 : WS_DISABLED;
  HWND hwnd = Create("EDIT", style, model.At, origin, id, font, PlainWindowText(model.Text));
  Control c{hwnd, name};
  c.textBox = &model;
  c.editable = true;
  c.origin = origin;
  c.enabled = model.Enabled;
  c.fore = model.ForeColour;
  c.back = model.BackColour;
  if (onEdited) {
    c.onCommand = [this, hwnd, onEdited = std::move(onEdited)](int notification) {
      // EN_CHANGE also comes when SyncControl sets the text. syncing_ is above 0 then, so the
      // model's own text is not reported back as typing.
      if (notification == EN_CHANGE && syncing_ == 0) onEdited(EditText(hwnd));
    };
  }
  auto& stored = controls_[id] = std::move(c);
  SyncControl(stored);
  return hwnd;
}

HWND ControlMirror::AddLabel(const Label& model, const std::string& name, DWORD align, const Place& origin,
                              const Place* at) {
  int id = nextId_++;
  // SS_NOTIFY: the label sees the mouse, so that its tool tip can show.
  std::string caption = PlainWindowText(model.Caption);
  // SS_NOPREFIX shows an "&" as itself, and SS_CENTERIMAGE centres the text in the label's height.
  // A place passed in at wins over the model's; SyncControl does not move labels, so it lasts.
  HWND hwnd = Create("STATIC", SS_NOPREFIX | SS_CENTERIMAGE | SS_NOTIFY | align | WS_VISIBLE, at ? *at : model.At,
                     origin, id, nullptr, caption);
  Control c{hwnd, name};
  c.label = &model;
  c.origin = origin;
  c.text = caption;
  c.fore = model.ForeColour;
  c.back = model.BackColour;
  auto& stored = controls_[id] = std::move(c);
  SyncControl(stored);
  return hwnd;
}

HWND ControlMirror::AddList(const ListBox& model, const std::string& name, std::function<void(int)> onClick,
                            const Place& origin) {
  int id = nextId_++;
  HWND hwnd = Create("LISTBOX", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VISIBLE,
                     model.At, origin, id, nullptr);
  Control c{hwnd, name};
  c.list = &model;
  c.origin = origin;
  if (onClick) {
    c.onCommand = [hwnd, onClick = std::move(onClick)](int notification) {
      if (notification != LBN_SELCHANGE) return;
      // LB_SETCURSEL sends no LBN_SELCHANGE, so a selection made by SyncControl does not come
      // through here, and no syncing_ test is needed.
      int line = static_cast<int>(SendMessageA(hwnd, LB_GETCURSEL, 0, 0));
      if (line != LB_ERR) onClick(line);
    };
  }
  auto& stored = controls_[id] = std::move(c);
  // The list box is created empty; this call puts in the model's lines and selection.
  SyncControl(stored);
  return hwnd;
}

// Makes no window: the pixels are worked out once and drawn by PaintFrames, so a later change of
// the place is not followed.
void ControlMirror::AddFrame(const Place& place, const Place& origin) { frames_.push_back(ToPixels(place, origin)); }

void ControlMirror::PaintFrames(HDC dc) const {
  HBRUSH line = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  for (const RECT& r : frames_) FrameRect(dc, &r, line);
}

HWND ControlMirror::AddFrame(const Frame& model, const std::string& name, const Place& origin) {
  int id = nextId_++;
  // A frame with a border is a group box, which draws its caption; without one it is a bare static
  // control and SyncControl gives it no text.
  HWND hwnd = model.Border ? Create("BUTTON", BS_GROUPBOX, model.At, origin, id, nullptr)
                           : Create("STATIC", 0, model.At, origin, id, nullptr);
  Control c{hwnd, name};
  c.frame = &model;
  c.origin = origin;
  // Create was given no WS_VISIBLE, so the frame starts hidden; recorded as such, it is shown by
  // SyncControl if its model is visible.
  c.visible = false;
  auto& stored = controls_[id] = std::move(c);
  SyncControl(stored);
  return hwnd;
}

// Frames go to the bottom of the stacking order, so that a control inside one is not covered by
// it, whichever was added first.
void ControlMirror::LayFramesUnder() {
  for (const auto& [id, c] : controls_) {
    if (c.frame) SetWindowPos(c.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

UINT ControlMirror::MenuCommand(const std::string& name) const {
  for (const Item& item : items_) {
    // Headings carry id 0 and are passed over, so a result of 0 means that no command has this
    // name.
    if (item.id != 0 && item.name == name) return item.id;
  }
  return 0;
}

// Takes in a control made elsewhere, which has no model and so only gets its commands passed on. A
// control without an id receives one; an id already in controls_ would replace that entry.
HWND ControlMirror::AddWindow(HWND control, const std::string& name, std::function<void(int)> onCommand) {
  int id = GetDlgCtrlID(control);
  if (id == 0) {
    id = nextId_++;
    SetWindowLongPtrA(control, GWLP_ID, id);
  }
  Control c{control, name};
  c.onCommand = std::move(onCommand);
  controls_[id] = std::move(c);
  return control;
}

HWND ControlMirror::Named(const std::string& name) const {
  for (const auto& [id, c] : controls_) {
    if (c.name == name) return c.hwnd;
  }
  return nullptr;
}

void ControlMirror::UpdateTip(HWND control, const std::string& tip) {
  // Looked up before the next line stores the tip, which would make the control look known
  // already.
  bool added = tipOf_.count(control) != 0;
  tipOf_[control] = tip;
  if (!tips_) {
    // The tip is stored by now, so MakeTips adds it with the rest. With tipsAtHover_ set the texts
    // just gather in tipOf_ until MakeTips is called.
    if (!tipsAtHover_) MakeTips();
    return;
  }
  SendTip(control, tip, added ? TTM_UPDATETIPTEXTA : TTM_ADDTOOLA);
}

void ControlMirror::SendTip(HWND control, const std::string& tip, UINT message) {
  std::string text = PlainWindowText(tip);
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  // The tool is named by its window handle, and the tool tip window watches that control's mouse
  // messages itself, so the event loop need not relay them.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = parent_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = text.data();
  SendMessageA(tips_, message, 0, reinterpret_cast<LPARAM>(&info));
}

void ControlMirror::MakeTips() {
  // Calling again does no harm to what is there: an existing window is kept. Without the library
  // the tips stay in tipOf_ and none is shown.
  if (tips_ || tipOf_.empty() || !ToolTipsReady()) return;
  // Owned by no window: Wine cannot make a window topmost while it owns a popup.
  tips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  // Setting a width limit, here 400 pixels, is also what makes a tool tip wrap and honour line
  // breaks.
  SendMessageA(tips_, TTM_SETMAXTIPWIDTH, 0, 400);
  for (const auto& [control, tip] : tipOf_) SendTip(control, tip, TTM_ADDTOOLA);
}

void ControlMirror::SetToolTip(HWND control, const std::string& tip) { UpdateTip(control, tip); }

// First gathers what the model says, by kind of control, then compares it with what was last
// shown. A null pointer means that this kind does not have the property, and enabled and visible
// stay true where the model is not asked.
void ControlMirror::SyncControl(Control& c) {
  const std::string* text = nullptr;
  std::string shown;
  bool enabled = true, visible = true;
  const std::string* tip = nullptr;
  const Place* at = nullptr;
  const std::optional<Colour>* fore = nullptr;
  const std::optional<Colour>* back = nullptr;
  if (c.button) {
    shown = ButtonText(*c.button);
    text = &shown;
    enabled = c.button->Enabled;
    visible = c.button->Visible;
    tip = &c.button->ToolTip;
    if (c.button->At.Width > 0) at = &c.button->At;
    if (c.button->Checkable && c.button->Checked != c.checked) {
      c.checked = c.button->Checked;
      SendMessageA(c.hwnd, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  } else if (c.textBox) {
    shown = PlainWindowText(c.textBox->Text);
    text = &shown;
    enabled = c.textBox->Enabled;
    tip = &c.textBox->ToolTip;
    fore = &c.textBox->ForeColour;
    back = &c.textBox->BackColour;
  } else if (c.label) {
    shown = PlainWindowText(c.label->Caption);
    text = &shown;
    tip = &c.label->ToolTip;
    fore = &c.label->ForeColour;
    back = &c.label->BackColour;
  } else if (c.frame) {
    shown = c.frame->Border ? PlainWindowText(c.frame->Caption) : std::string();
    text = &shown;
    visible = c.frame->Visible;
    at = &c.frame->At;
  } else if (c.list) {
    if (c.lines != c.list->Lines) {
      c.lines = c.list->Lines;
      // Drawing is off while the list is refilled, so it repaints once at the end and not for
      // every line.
      SendMessageA(c.hwnd, WM_SETREDRAW, FALSE, 0);
      SendMessageA(c.hwnd, LB_RESETCONTENT, 0, 0);
      for (const std::string& line : c.lines) {
        SendMessageA(c.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(PlainWindowText(line).c_str()));
      }
      SendMessageA(c.hwnd, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(c.hwnd, nullptr, TRUE);
      c.selected = -1;
    }
    if (c.selected != c.list->Selected) {
      c.selected = c.list->Selected;
      // A selection of -1 takes the highlight away.
      SendMessageA(c.hwnd, LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
    }
    return;
  } else {
    return;
  }
  if (c.editable) {
    // Only what differs from what the host has typed, and the caret stays where it was.
    if (EditText(c.hwnd) != *text) {
      DWORD start = 0, end = 0;
      SendMessageA(c.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      ++syncing_;
      SetWindowTextA(c.hwnd, text->c_str());
      --syncing_;
      // The caret keeps its place but not beyond the new end: at 5 with a new text of 3 characters
      // it goes to 3. A selected stretch is reduced to the caret.
      WPARAM caret = std::min<size_t>(end, text->size());
      SendMessageA(c.hwnd, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    }
  } else if (*text != c.text || EditText(c.hwnd) != *text) {
    // The window's real text was asked too, so a text put there by other means gives way to the
    // model's.
    c.text = *text;
    SetWindowTextA(c.hwnd, text->c_str());
  }
  // The colours are given only when the control paints (WM_CTLCOLOR*): a change paints it anew.
  if (fore && (*fore != c.fore || *back != c.back)) {
    c.fore = *fore;
    c.back = *back;
    InvalidateRect(c.hwnd, nullptr, TRUE);
  }
  if (enabled != c.enabled) {
    c.enabled = enabled;
    EnableWindow(c.hwnd, enabled);
  }
  if (visible != c.visible) {
    c.visible = visible;
    // SW_SHOWNA shows the control without activating it, so a sync does not pull the focus away.
    ShowWindow(c.hwnd, visible ? SW_SHOWNA : SW_HIDE);
  }
  if (tip && *tip != c.tip) {
    UpdateTip(c.hwnd, *tip);
    c.tip = *tip;
  }
  if (at) {
    RECT r = ToPixels(*at, c.origin);
    // Compared in pixels: a shift in twips too small to change the pixel does not move the window.
    if (!SameRect(r, c.at)) {
      c.at = r;
      SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

HMENU ControlMirror::AddMenu(HMENU menu, const MenuItem& model, const std::string& name) {
  HMENU popup = CreatePopupMenu();
  // Counted before the append, so it is the position the new heading will get. A popup has no
  // command id, and SyncItem reaches it by this position.
  int position = GetMenuItemCount(menu);
  AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), model.Caption.c_str());
  Item item{menu, 0, position, &model};
  // Links a submenu to the heading it hangs under; on the menu bar there is none, and heading
  // stays unset. OnCommand climbs this chain.
  if (const Item* above = ItemOfMenu(menu)) item.heading = above->model;
  item.name = name;
  item.caption = model.Caption;
  items_.push_back(std::move(item));
  // An index is kept and not an address, since later additions may move the items.
  headingOfMenu_[popup] = items_.size() - 1;
  SyncItem(items_.back());
  return popup;
}

const ControlMirror::Item* ControlMirror::ItemOfMenu(HMENU menu) const {
  auto it = headingOfMenu_.find(menu);
  return it == headingOfMenu_.end() ? nullptr : &items_[it->second];
}

void ControlMirror::AddMenuItem(HMENU menu, const MenuItem& model, const std::string& name, std::function<void()> onClick) {
  UINT id = static_cast<UINT>(nextId_++);
  std::string caption = model.Caption + (model.Shortcut.empty() ? "" : "\t" + model.Shortcut);
  // Taken before the append, or the new item would count itself.
  int designed = DesignedEnd(menu);
  AppendMenuA(menu, MF_STRING, id, caption.c_str());
  Item item{menu, id, -1, &model};
  item.designed = designed;
  if (const Item* above = ItemOfMenu(menu)) item.heading = above->model;
  item.name = name;
  item.onClick = std::move(onClick);
  item.caption = model.Caption;
  items_.push_back(std::move(item));
  SyncItem(items_.back());
}

void ControlMirror::AddMenuSeparator(HMENU menu, const MenuItem& model, const std::string& name) {
  // The separator has an id although it sends no command, because SyncShown removes it and puts it
  // back by that id.
  UINT id = static_cast<UINT>(nextId_++);
  int designed = DesignedEnd(menu);
  AppendMenuA(menu, MF_SEPARATOR, id, nullptr);
  Item item{menu, id, -1, &model};
  item.designed = designed;
  item.separator = true;
  item.name = name;
  items_.push_back(std::move(item));
  SyncItem(items_.back());
}

// The position a new entry has with every item shown. Three entries in the menu and one hidden
// give 4, so hidden items keep their places reserved.
int ControlMirror::DesignedEnd(HMENU menu) const {
  int end = GetMenuItemCount(menu);
  for (const Item& item : items_) {
    if (item.menu == menu && item.id != 0 && !item.shown) ++end;
  }
  return end;
}

// Turns the designed position into the present one by taking off the hidden items before it:
// designed at 4 with one earlier item hidden, the entry goes in at 3.
UINT ControlMirror::PlaceShown(const Item& item) const {
  int place = item.designed;
  for (const Item& other : items_) {
    if (other.menu == item.menu && other.id != 0 && other.designed < item.designed && !other.shown) --place;
  }
  return static_cast<UINT>(place);
}

// Returns whether the entry is in its menu now, which tells SyncItem if there is anything to
// update. Headings, with id 0, are not hidden or shown here.
bool ControlMirror::SyncShown(Item& item) {
  const MenuItem& m = *item.model;
  if (item.id == 0 || m.Visible == item.shown) return item.shown;
  item.shown = m.Visible;
  if (!m.Visible) {
    RemoveMenu(item.menu, item.id, MF_BYCOMMAND);
    return false;
  }
  // Back in its place, with what its model holds now.
  std::string caption = m.Caption + (m.Shortcut.empty() ? "" : "\t" + m.Shortcut);
  UINT flags = MF_BYPOSITION | (item.separator ? MF_SEPARATOR : MF_STRING | (m.Enabled ? MF_ENABLED : MF_GRAYED) |
                                                                     (m.Checked ? MF_CHECKED : MF_UNCHECKED));
  InsertMenuA(item.menu, PlaceShown(item), flags, item.id, item.separator ? nullptr : caption.c_str());
  // The entry was inserted with these values, so recording them leaves SyncItem nothing to send.
  item.caption = m.Caption;
  item.enabled = m.Enabled;
  item.checked = m.Checked;
  return true;
}

// Built at the first call that finds a shortcut and then kept, so the items must be added before
// it; a shortcut changed or added later does not get in. Without shortcuts the result is null.
HACCEL ControlMirror::Accelerators() {
  if (accelerators_) return accelerators_;
  std::vector<ACCEL> table;
  for (const Item& item : items_) {
    ACCEL accel{};
    if (item.id != 0 && ParseShortcut(item.model->Shortcut, static_cast<WORD>(item.id), accel)) table.push_back(accel);
  }
  if (!table.empty()) accelerators_ = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
  return accelerators_;
}

void ControlMirror::SyncItem(Item& item) {
  const MenuItem& m = *item.model;
  if (!SyncShown(item) || item.separator) return;
  bool redrawBar = false;
  if (m.Caption != item.caption) {
    item.caption = m.Caption;
    std::string caption = m.Caption + (m.Shortcut.empty() || item.id == 0 ? "" : "\t" + m.Shortcut);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = caption.data();
    // A command is addressed by its id, which holds when neighbours come and go; a heading has
    // only its position.
    if (item.id != 0) {
      SetMenuItemInfoA(item.menu, item.id, FALSE, &info);
    } else {
      SetMenuItemInfoA(item.menu, static_cast<UINT>(item.position), TRUE, &info);
    }
    redrawBar = item.id == 0;
  }
  if (m.Enabled != item.enabled) {
    item.enabled = m.Enabled;
    UINT flags = m.Enabled ? MF_ENABLED : MF_GRAYED;
    if (item.id != 0) {
      EnableMenuItem(item.menu, item.id, MF_BYCOMMAND | flags);
    } else {
      EnableMenuItem(item.menu, static_cast<UINT>(item.position), MF_BYPOSITION | flags);
      redrawBar = true;
    }
  }
  if (item.id != 0 && m.Checked != item.checked) {
    item.checked = m.Checked;
    CheckMenuItem(item.menu, item.id, MF_BYCOMMAND | (m.Checked ? MF_CHECKED : MF_UNCHECKED));
  }
  // Windows does not repaint a menu bar by itself when a heading changes. A submenu's heading
  // needs no repaint, as its menu is drawn when it opens.
  if (redrawBar && menuWindow_ && GetMenu(menuWindow_) == item.menu) DrawMenuBar(menuWindow_);
}

void ControlMirror::Sync() {
  for (auto& [id, c] : controls_) SyncControl(c);
  for (Item& item : items_) SyncItem(item);
}

// Returns true when the command belongs to this mirror, even if it is disabled and nothing runs,
// so that it goes no further.
bool ControlMirror::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  int notification = HIWORD(wParam);
  if (lParam == 0) {
    // A menu item (0) or its accelerator (1).
    for (Item& item : items_) {
      if (item.id != static_cast<UINT>(id)) continue;
      bool enabled = item.model->Enabled;
      // The heading chain: a disabled menu lets no shortcut of its items through.
      for (const MenuItem* h = item.heading; h && enabled;) {
        // Climbs from the item's heading to the one above until a disabled one or the top: with
        // File disabled, the Ctrl+S of an item inside it does nothing although the item itself is
        // enabled.
        enabled = h->Enabled;
        const MenuItem* next = nullptr;
        for (const Item& above : items_) {
          if (above.id == 0 && above.model == h) next = above.heading;
        }
        h = next;
      }
      if (enabled && item.onClick) item.onClick();
      // Returns straight after the handler, which may have changed the items this loop walks over.
      return true;
    }
    return false;
  }
  auto it = controls_.find(id);
  // Both id and window must agree, so a foreign control that happens to use the same id is not
  // answered for.
  if (it == controls_.end() || reinterpret_cast<HWND>(lParam) != it->second.hwnd) return false;
  // The model may have been disabled since the last sync while the window still takes clicks; such
  // a click is swallowed.
  if (it->second.button && !it->second.button->Enabled) return true;
  if (it->second.onCommand) {
    auto onCommand = it->second.onCommand;  // the handler may rebuild the controls
    onCommand(notification);
  }
  return true;
}

// Brushes are kept because a control goes on using the one returned for WM_CTLCOLOR* after the
// call. The mirror owns them until its destructor.
HBRUSH ControlMirror::Brush(const Colour& colour) {
  COLORREF ref = ToColorRef(colour);
  for (auto& [c, brush] : brushes_) {
    if (c == ref) return brush;
  }
  HBRUSH brush = CreateSolidBrush(ref);
  brushes_.emplace_back(ref, brush);
  return brush;
}

// An empty result leaves the message to the caller's further handling; a value is the finished
// answer to it.
std::optional<LRESULT> ControlMirror::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) return 0;
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      LRESULT brush = 0;
      if (OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), brush)) return brush;
      break;
    }
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(window, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, BackBrush());
      // Reports the background as erased, so Windows does not paint over it.
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint also marks the area as drawn; without it Windows would send WM_PAINT again and
      // again.
      HDC dc = BeginPaint(window, &ps);
      PaintFrames(dc);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_SETCURSOR:
      if (WaitPointer::Apply()) return TRUE;
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Reads the colours from the model at the moment of painting, so they are current. List boxes get
// false and keep the system's colours, while controls from AddWindow, having no model, take the
// window's background.
bool ControlMirror::OnControlColour(HDC dc, HWND control, LRESULT& result) {
  int id = GetDlgCtrlID(control);
  auto it = controls_.find(id);
  if (it == controls_.end() || it->second.hwnd != control) return false;
  const Control& c = it->second;
  std::optional<Colour> fore, back;
  if (c.textBox) {
    fore = c.textBox->ForeColour;
    back = c.textBox->BackColour;
    // A text box without colours of its own is white with black text, also when read-only.
    if (!back) back = Colour{255, 255, 255};
    if (!fore) fore = Colour{0, 0, 0};
  } else if (c.label) {
    fore = c.label->ForeColour;
    back = c.label->BackColour ? c.label->BackColour : std::optional<Colour>(back_);
  } else if (!c.list) {
    back = back_;  // buttons and frames stand on the window's colour
  } else {
    return false;
  }
  if (fore) SetTextColor(dc, ToColorRef(*fore));
  // This colours the ground behind the letters and the brush fills the rest; they must match, or
  // the text would stand in a box of another colour.
  SetBkColor(dc, ToColorRef(*back));
  result = reinterpret_cast<LRESULT>(Brush(*back));
  return true;
}

// Turns a text such as "Ctrl+Shift+F5" into an accelerator by taking modifiers off the front until
// the key is left. On false accel is untouched. Modifiers must be spelled exactly so: "ctrl" is
// refused.
bool ParseShortcut(const std::string& shortcut, WORD id, ACCEL& accel) {
  if (shortcut.empty()) return false;
  BYTE flags = FVIRTKEY;
  std::string rest = shortcut;
  for (;;) {
    size_t plus = rest.find('+');
    // A plus sign at the very end does not separate anything, so the loop stops there and does not
    // leave an empty key.
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    std::string modifier = rest.substr(0, plus);
    if (modifier == "Ctrl") {
      flags |= FCONTROL;
    } else if (modifier == "Shift") {
      flags |= FSHIFT;
    } else if (modifier == "Alt") {
      flags |= FALT;
    } else {
      return false;
    }
    rest = rest.substr(plus + 1);
  }
  WORD key = 0;
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    // The virtual key of a letter or digit is the code of its capital or digit, so "s" and "S"
    // give the same key.
    key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
  } else if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
    int n = std::stoi(rest.substr(1));
    if (n < 1 || n > 24) return false;
    // The function keys are numbered in a row: F5 is VK_F1 + 4.
    key = static_cast<WORD>(VK_F1 + n - 1);
  } else if (rest == "Del") {
    key = VK_DELETE;
  } else {
    return false;
  }
  accel = ACCEL{flags, key, id};
  return true;
}

std::string EditText(HWND hwnd) {
  int length = GetWindowTextLengthA(hwnd);
  // One more for the closing NUL, which GetWindowTextA writes too. The length asked may exceed the
  // real one, so the string is then cut to the count copied; a failure gives an empty string.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), length + 1)));
  return text;
}

}  // namespace lq
