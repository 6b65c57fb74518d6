// EditorShell: the window goes only after its presenter has agreed, and is freed from the message
// loop, so no handler still running loses the object under it.
#include "win32/editor_shell.h"


#include <algorithm>

#include "macros/function_key_characters.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_placement.h"

namespace lq {
namespace {

// Names the window property that holds the shell's pointer. CreateWindowFrom sets it, FromHandle
// reads it, and both ways of ending the window remove it.
constexpr const char* kWindowProperty = "LexiQuarryEditor";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // fixed border, no minimise or maximise
constexpr int kFirstOwnId = 10000;  // above the mirror's ids

// A class name stays registered for the process, so a second window of the same class returns
// early and keeps the first registration's procedure.
void RegisterClassOnce(const char* name, WNDPROC proc) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  if (GetClassInfoA(instance, name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

bool Within(HWND window, HWND target) { return window && (target == window || IsChild(window, target)); }

Colour SystemColour(int index) {
  COLORREF c = GetSysColor(index);
  return Colour{GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The high bit is "down"; GetKeyState answers as of the message being handled, so a modifier
// released since then still counts.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Shared by the shells and counted upwards without reuse, so children of two open editors get
// different ids.
int nextOwnId = kFirstOwnId;

}  // namespace

// Creates no window: CreateWindowFrom has to run before anything that reaches through mirror_,
// which is null until then.
EditorShell::EditorShell(Win32EventLoop& loop, HWND owner, std::function<void()> onClosed)
    : loop_(loop), owner_(owner), onClosed_(std::move(onClosed)) {}

// After a normal close WM_NCDESTROY has already cleared hwnd_ and filter_, so little is left to
// do. The block below serves a shell deleted while its window still exists.
EditorShell::~EditorShell() {
  if (filter_) loop_.RemoveFilter(filter_);
  wait_.Show(false);
  if (HWND hwnd = hwnd_) {
    // Gone from here on: the controls' hooks and the window's handlers call into the presenter.
    hwnd_ = nullptr;
    // Entries are emptied, not erased, because DestroyWindow makes ControlProc erase each one as
    // its control goes. An empty entry passes messages straight to the previous procedure.
    for (auto& [control, s] : subclassed_) s = Subclassed{};
    RemovePropA(hwnd, kWindowProperty);
    // With no pointer here WindowProc falls back to DefWindowProcA, so WM_NCDESTROY does not post
    // a second delete of this object.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
}

// Looks at the given handle alone and does not climb to its parents.
EditorShell* EditorShell::FromHandle(HWND hwnd) {
  return hwnd ? static_cast<EditorShell*>(GetPropA(hwnd, kWindowProperty)) : nullptr;
}

void EditorShell::CreateWindowFrom(const WindowDesign& design) {
  design_ = design;
  RegisterClassOnce(design.className, WindowProc);
  // Units become pixels, then the frame is added: a client area of 7200 x 4500 gives 480 x 300
  // before AdjustWindowRectEx, which reserves a single menu line.
  RECT r{0, 0, design.clientArea.Width / kTwipsPerPixel, design.clientArea.Height / kTwipsPerPixel};
  AdjustWindowRectEx(&r, kStyle, design.menu, 0);
  // Messages sent during this call find mirror_ still null and get default handling, so the
  // derived window's OnMessage does not see them.
  hwnd_ = CreateWindowExA(0, design.className, PlainWindowText(design.caption).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, design.owned ? owner_ : nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
  SetPropA(hwnd_, kWindowProperty, this);
  Colour back = design.back ? *design.back : SystemColour(COLOR_BTNFACE);
  mirror_ = std::make_unique<ControlMirror>(hwnd_, fonts_.Get(design.font), back);
  filter_ = loop_.AddFilter([this](MSG& msg) { return FilterMessage(msg); });
}

// The order matters: the menu changes the client height, the final size decides the centred place,
// and Sync fills the controls before they are first seen.
void EditorShell::ShowWithMenu(HMENU bar) {
  if (bar) {
    SetMenu(hwnd_, bar);
    mirror_->SetMenuWindow(hwnd_);
    mirror_->Accelerators();
  }
  // A menu bar that wraps onto a second line takes from the client area: grow to make up for it.
  RECT client;
  GetClientRect(hwnd_, &client);
  // For a design of 300 pixels and a client area left at 280 by a second menu line, missing is 20
  // and the outer height grows by 20.
  int missing = design_.clientArea.Height / kTwipsPerPixel - (client.bottom - client.top);
  if (missing > 0) {
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Frames lie below the controls inside them, and a focus sink below the frames.
  mirror_->LayFramesUnder();
  // Each control goes to the very bottom in turn, so the one added last lies lowest.
  for (HWND control : behind_) SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  PlaceWindow();
  Sync();
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  // A display without a window manager may not activate it: the opening still counts as one.
  if (GetActiveWindow() != hwnd_ && !closed_) OnActivate();
}

void EditorShell::PlaceWindow() {
  if (design_.opens == Opening::WhereTheSystemPuts) return;
  // The screen of the main window, which is hidden while an editor is open but keeps its place.
  Place area = WorkAreaOf(owner_);
  // Without a living owner the work area stands in for it, so centring on the owner becomes
  // centring on the screen.
  Place owner = owner_ && IsWindow(owner_) ? OuterPlace(owner_) : area;
  Place outer = OuterPlace(hwnd_);
  MoveWindowTo(hwnd_, OpeningPlace(design_.opens, outer.Width, outer.Height, owner, area));
}

// Visibility, tab stop and the like must come in style, since WS_CHILD is all that is added. A
// null font means the window's own.
HWND EditorShell::CreateChild(const char* cls, const std::string& text, DWORD style, const Place& at,
                               const Place& origin, HFONT font) {
  RECT r = ToPixels(at, origin);
  HWND hwnd = CreateWindowExA(0, cls, PlainWindowText(text).c_str(), WS_CHILD | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextOwnId++)), GetModuleHandleA(nullptr),
                              nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : fonts_.Get(design_.font)), FALSE);
  return hwnd;
}

// The keys are stored before the control is hooked. A hook given through Subclass shares the same
// entry, and it sees messages before these keys do.
HWND EditorShell::AddEdit(const TextBox& model, const std::string& name,
                          std::function<void(const std::string&)> onEdited, EditKeys keys, const Place& origin) {
  HWND edit = mirror_->AddEditBox(model, name, std::move(onEdited), origin, FontOf(model.TextFont));
  Subclassed& s = subclassed_[edit];
  s.keys = std::move(keys);
  s.edit = true;
  HookControl(edit);
  return edit;
}

HFONT EditorShell::FontOf(const std::optional<Font>& font) { return fonts_.Get(font ? *font : design_.font); }

// Replaces an earlier hook of the control but leaves its edit keys in place.
void EditorShell::Subclass(HWND control, Hook hook) {
  subclassed_[control].hook = std::move(hook);
  HookControl(control);
}

// Both serials start at 0, so nothing moves before the first request. A null target still uses up
// its serial. In an inactive window the target waits in lastFocus_ until WM_SETFOCUS.
void EditorShell::FollowFocus(int serial, HWND to) {
  if (serial == focusSeen_) return;
  focusSeen_ = serial;
  if (!to) return;
  lastFocus_ = to;
  if (GetActiveWindow() == hwnd_) SetFocus(to);  // otherwise the activation brings it there
}

// The posted WM_CLOSE reaches Close through Dispatch, after the running handler has returned to
// the loop.
void EditorShell::PostClose() {
  if (hwnd_) PostMessageA(hwnd_, WM_CLOSE, 0, 0);
}

// True means the message has been dealt with. Accelerators come first because IsDialogMessageA
// dispatches what it takes, and a shortcut would then go to the focused control instead of the
// menu.
bool EditorShell::FilterMessage(MSG& msg) {
  if (!hwnd_ || !Within(hwnd_, msg.hwnd)) return false;
  if (HACCEL accelerators = mirror_->Accelerators()) {
    if (TranslateAcceleratorA(hwnd_, accelerators, &msg)) return true;
  }
  // Tab moves between the controls; Space presses the focused button.
  return IsDialogMessageA(hwnd_, &msg) != FALSE;
}

LRESULT CALLBACK EditorShell::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // The pointer is the last argument of CreateWindowExA; messages that arrive before WM_NCCREATE
    // find none.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<EditorShell*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self || !self->mirror_ || self->hwnd_ != hwnd) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->Dispatch(message, wParam, lParam);
}

// The derived window is asked first, then the mirror, then the shared cases. A returned value ends
// the search, even when it is 0.
LRESULT EditorShell::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (std::optional<LRESULT> own = OnMessage(message, wParam, lParam)) return *own;
  // Kept in a local because WM_NCDESTROY clears hwnd_ before the final DefWindowProcA needs the
  // handle.
  HWND hwnd = hwnd_;
  if (std::optional<LRESULT> common = mirror_->OnWindowMessage(hwnd, message, wParam, lParam)) return *common;
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // The window itself is not remembered, or WM_SETFOCUS would hand the focus back to the
        // window instead of a control.
        if (Within(hwnd, focus) && focus != hwnd) lastFocus_ = focus;
        break;
      }
      DefWindowProcA(hwnd, message, wParam, lParam);  // focuses the window, which hands it on
      if (!closed_) OnActivate();
      return 0;
    case WM_SETFOCUS:
      if (lastFocus_ && IsWindow(lastFocus_)) SetFocus(lastFocus_);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_NCDESTROY:
      RemovePropA(hwnd, kWindowProperty);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      if (filter_) loop_.RemoveFilter(filter_);
      // Zero tells the destructor that the filter is already removed.
      filter_ = 0;
      // Dispatch, and usually Close, are still on the stack here, so the delete waits for the
      // loop. The shell must therefore live on the heap, and nobody else may delete it after this.
      loop_.Post(0, [this] { delete this; });
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// closed_ is set only after the presenter agrees, so a refused close can be tried again, and a
// nested one during onClosed_ returns at once. The shell is used after onClosed_, which must not
// delete it.
void EditorShell::Close() {
  if (closed_ || !QueryClose()) return;
  closed_ = true;
  wait_.Show(false);
  ShowWindow(hwnd_, SW_HIDE);
  if (onClosed_) onClosed_();
  DestroyWindow(hwnd_);
}

// Subclassed through the window procedure itself, not the common controls' library, which would
// otherwise load at every start for the editors only.
constexpr const char* kShellProp = "LQShell";
constexpr const char* kPreviousProp = "LQPrevious";

// The stored previous procedure doubles as the mark of a hooked control. Hooking twice would store
// ControlProc as its own predecessor and recurse without end.
void EditorShell::HookControl(HWND control) {
  if (GetPropA(control, kPreviousProp)) return;  // already ours
  SetPropA(control, kShellProp, this);
  LONG_PTR previous = SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc));
  SetPropA(control, kPreviousProp, reinterpret_cast<HANDLE>(previous));
}

// Needs no shell, just the control's property. CallWindowProcA is required because the stored
// value may be a handle rather than a plain function address.
LRESULT EditorShell::CallPrevious(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(control, kPreviousProp));
  return previous ? CallWindowProcA(previous, control, message, wParam, lParam)
                  : DefWindowProcA(control, message, wParam, lParam);
}

LRESULT CALLBACK EditorShell::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<EditorShell*>(GetPropA(hwnd, kShellProp));
  // The control's last message skips the hook. The previous procedure is read before its property
  // goes, and the entry is erased so that a reused handle does not inherit it.
  if (message == WM_NCDESTROY) {
    auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProp));
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropA(hwnd, kShellProp);
    RemovePropA(hwnd, kPreviousProp);
    if (self) self->subclassed_.erase(hwnd);
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
  }
  if (!self) return CallPrevious(hwnd, message, wParam, lParam);
  return self->OnControlMessage(hwnd, message, wParam, lParam);
}

LRESULT EditorShell::OnControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = subclassed_.find(control);
  if (it == subclassed_.end()) return CallPrevious(control, message, wParam, lParam);
  if (it->second.hook) {
    Hook hook = it->second.hook;  // the handler may rebuild the controls
    // A hook that destroys its own control has to return a value, because the entry read below is
    // gone by then.
    if (std::optional<LRESULT> handled = hook(message, wParam, lParam)) return *handled;
  }
  if (!it->second.edit) return CallPrevious(control, message, wParam, lParam);
  const EditKeys& keys = it->second.keys;
  const bool multiLine = (GetWindowLongA(control, GWL_STYLE) & ES_MULTILINE) != 0;
  switch (message) {
    // IsDialogMessageA asks this to learn whether the box wants a key; lParam is null when no
    // particular key is meant.
    case WM_GETDLGCODE: {
      LRESULT code = CallPrevious(control, message, wParam, lParam);
      auto* msg = reinterpret_cast<MSG*>(lParam);
      if (msg && msg->message == WM_KEYDOWN) {
        // Tab leaves a multi-line box too, and Esc there does not close the window; Enter in
        // a one-line box that adds stays with the box.
        if (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE) code &= ~DLGC_WANTALLKEYS;
        // Without this bit the dialog handling would take Enter for the default button, and
        // WM_CHAR would not arrive.
        if (msg->wParam == VK_RETURN && keys.onEnter) code |= DLGC_WANTALLKEYS;
      }
      return code;
    }
    case WM_KEYDOWN:
    // F10 and keys pressed with Alt arrive as WM_SYSKEYDOWN.
    case WM_SYSKEYDOWN:
      if (keys.specialCharacters && wParam >= VK_F1 && wParam <= VK_F24) {
        // Function keys are numbered from 1: F3 is VK_F1 + 2 and gives 3.
        std::optional<char> c = SpecialCharacter(static_cast<int>(wParam - VK_F1) + 1,
                                                 {KeyDown(VK_SHIFT), KeyDown(VK_CONTROL), KeyDown(VK_MENU)});
        if (c) {
          const char typed[2] = {*c, '\0'};
          // Replaces the selection or inserts at the caret, as typing does, and TRUE lets the user
          // undo it.
          SendMessageA(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed));
          return 0;
        }
      }
      // Swallowing the key-down does not lose the Enter: its WM_CHAR was already queued by the
      // translation, and onEnter runs there.
      if (message == WM_KEYDOWN && wParam == VK_RETURN && keys.onEnter && !multiLine) return 0;
      break;
    case WM_CHAR:
      if (wParam == '\r' && keys.onEnter && !multiLine) {
        // Copied because the handler may rebuild the controls and erase the entry that keys refers
        // to. Returning 0 keeps the carriage return from the box, which would beep.
        auto onEnter = keys.onEnter;
        onEnter();
        return 0;
      }
      break;
    default:
      break;
  }
  return CallPrevious(control, message, wParam, lParam);
}

}  // namespace lq
