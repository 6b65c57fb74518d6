// PracticeWindow: a chat room the host can rehearse a whole game in, alone.
#include "win32/practice_window.h"

#include "win32/win32_dialogs.h"

namespace lq {
namespace {

constexpr const char* kClass = "PracticeRoom";
// Not clipping its children: the card's group box paints nothing inside and lets the window show.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kClientWidth = 752, kClientHeight = 462;
constexpr int kCellSize = 34, kCellStep = 35;
constexpr int kCardLeft = 452, kCardTop = 26;

std::string EditText(HWND edit) {
  int length = GetWindowTextLengthA(edit);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(edit, text.data(), length + 1)));
  return text;
}

}  // namespace

std::string ChatViewText(std::string_view text, size_t maxLine) {
  std::string out;
  out.reserve(std::min(text.size(), size_t{1} << 20) + 64);
  size_t inLine = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      inLine = 0;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    if (inLine == maxLine) out += '\x85';  // the code page's ellipsis: the rest is not shown
    if (inLine++ >= maxLine) continue;
    out += c == '\0' ? ' ' : c;
  }
  return out;
}

PracticeWindow::PracticeWindow(PracticeRoom& room, Win32EventLoop& loop) : room_(room), loop_(loop) {
  RegisterWindowClass(kClass, WindowProc);
  RECT r{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&r, kStyle, FALSE, WS_EX_CONTROLPARENT);
  hwnd_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClass, "Practice Room", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                          r.right - r.left, r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  HFONT font = fonts_.Get(Font{});
  mirror_ = std::make_unique<ControlMirror>(hwnd_, font, Colour{212, 208, 200});

  chat_ = Add("EDIT", "", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_TABSTOP, 8, 8,
              424, 330, "chatText");
  SendMessageA(chat_, EM_SETLIMITTEXT, 0, 0);  // no limit of its own: the view bounds itself
  Add("STATIC", "Host avatar:", SS_LEFT | SS_NOPREFIX, 8, 349, 84, 20, "lblHostAvatar");
  Add("EDIT", PlainWindowText(room.HostAvatar()).c_str(), WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 96, 346, 336, 22,
      "hostAvatar", [this](int notification) {
        if (notification == EN_KILLFOCUS) room_.SetHostAvatar(TextOf("hostAvatar"));
      });
  Add("STATIC", "Player:", SS_LEFT | SS_NOPREFIX, 8, 375, 84, 20, "lblPlayer");
  Add("EDIT", "Ann", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 96, 372, 336, 22, "playerName");
  Add("STATIC", "Text:", SS_LEFT | SS_NOPREFIX, 8, 401, 84, 20, "lblMessage");
  Add("EDIT", "", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 96, 398, 336, 22, "message");
  Add("BUTTON", "Say in room", BS_PUSHBUTTON | WS_TABSTOP, 8, 428, 136, 26, "sayInRoom", [this](int n) {
    if (n != BN_CLICKED) return;
    room_.SayAsPlayer(TextOf("playerName"), TextOf("message"));
    SetWindowTextA(ControlNamed("message"), "");
  });
  Add("BUTTON", "Private to host", BS_DEFPUSHBUTTON | WS_TABSTOP, 152, 428, 136, 26, "privateToHost", [this](int n) {
    if (n == BN_CLICKED) SendPrivate();
  });
  Add("BUTTON", "System item", BS_PUSHBUTTON | WS_TABSTOP, 296, 428, 136, 26, "systemItem", [this](int n) {
    if (n != BN_CLICKED) return;
    room_.SystemItem(TextOf("message"));
    SetWindowTextA(ControlNamed("message"), "");
  });

  Add("BUTTON", "Player's card", BS_GROUPBOX, 440, 4, 304, 452, "cardBox");
  Add("EDIT", "", WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, kCardLeft, 320, 8 * kCellStep - 1, 22, "cardAnswer");
  Add("BUTTON", "Send answer", BS_PUSHBUTTON | WS_TABSTOP, kCardLeft, 350, 8 * kCellStep - 1, 26, "sendAnswer",
      [this](int n) {
        if (n != BN_CLICKED || card_.Answer().empty()) return;
        room_.PrivateToHost(TextOf("playerName"), card_.Answer());
        card_.ClearPicks();
        SyncCard();
      });

  // Tab moves between the fields; Enter in the text field sends it to the host.
  filter_ = loop_.AddFilter([this](MSG& msg) {
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    return IsDialogMessageA(hwnd_, &msg) != FALSE;
  });
  room_.Changed = [this] { SyncText(); };
  room_.LineAdded = [this](const std::string& line) {
    if (card_.TakeLine(line)) SyncCard();
  };
  SyncText();
  SyncCard();
}

PracticeWindow::~PracticeWindow() {
  loop_.RemoveFilter(filter_);
  room_.Changed = nullptr;
  room_.LineAdded = nullptr;
  HWND hwnd = hwnd_;
  hwnd_ = nullptr;
  if (hwnd) DestroyWindow(hwnd);
}

HWND PracticeWindow::Add(const char* cls, const char* text, DWORD style, int x, int y, int w, int h,
                         const std::string& name, std::function<void(int)> onCommand, HFONT font) {
  HWND control = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, hwnd_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : fonts_.Get(Font{})), FALSE);
  return mirror_->AddWindow(control, name, std::move(onCommand));
}

void PracticeWindow::CreateCells() {
  HFONT cellFont = fonts_.Get(Font{"", 8, false});
  // In the tab order (which is the order of the children) right after the card's box.
  HWND after = ControlNamed("cardBox");
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      int cell = PlayerCard::CellNumber(column, row);
      HWND b = Add("BUTTON", "", BS_CHECKBOX | BS_PUSHLIKE | BS_MULTILINE | BS_CENTER | BS_VCENTER | WS_TABSTOP,
                   kCardLeft + column * kCellStep, kCardTop + row * kCellStep, kCellSize, kCellSize,
                   "cell" + std::to_string(cell),
                   [this, cell](int n) {
                     if (n != BN_CLICKED) return;
                     card_.Toggle(cell);
                     SyncCard();
                   },
                   cellFont);
      SetWindowPos(b, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = b;
      cells_[static_cast<size_t>(cell)] = b;
    }
  }
}

std::string PracticeWindow::TextOf(const std::string& name) const { return EditText(ControlNamed(name)); }

void PracticeWindow::SendPrivate() {
  room_.PrivateToHost(TextOf("playerName"), TextOf("message"));
  SetWindowTextA(ControlNamed("message"), "");
}

void PracticeWindow::Show(int x, int y) {
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd_);
}

void PracticeWindow::SyncText() {
  if (!hwnd_) return;
  ChatViewFeed::Update update = feed_.Next(room_);
  if (update.clear) SetWindowTextA(chat_, "");
  if (update.append) {
    std::string add = ChatViewText(update.lines, kViewLineBytes);
    if (add.size() > kViewBytes) {
      size_t lineStart = add.find("\r\n", add.size() - kViewBytes);
      add.erase(0, lineStart == std::string::npos ? add.size() - kViewBytes : lineStart + 2);
    }
    int length = GetWindowTextLengthA(chat_);
    if (length > 0) add.insert(0, "\r\n");
    SendMessageA(chat_, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageA(chat_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(add.c_str()));
    // Past either bound the oldest lines go.
    int lines = static_cast<int>(SendMessageA(chat_, EM_GETLINECOUNT, 0, 0));
    length = GetWindowTextLengthA(chat_);
    int cut = 0;
    if (lines > kViewLines) cut = static_cast<int>(SendMessageA(chat_, EM_LINEINDEX, lines - kViewLines, 0));
    if (static_cast<size_t>(length) > kViewBytes) {
      int line = static_cast<int>(SendMessageA(chat_, EM_LINEFROMCHAR, length - kViewBytes, 0));
      int at = static_cast<int>(SendMessageA(chat_, EM_LINEINDEX, line + 1, 0));
      if (at > cut) cut = at;
    }
    if (cut > 0) {
      SendMessageA(chat_, EM_SETSEL, 0, cut);
      SendMessageA(chat_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    }
    length = GetWindowTextLengthA(chat_);
    SendMessageA(chat_, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageA(chat_, EM_SCROLLCARET, 0, 0);
  }
  HWND avatar = ControlNamed("hostAvatar");
  std::string shown = PlainWindowText(room_.HostAvatar());
  if (GetFocus() != avatar && EditText(avatar) != shown) SetWindowTextA(avatar, shown.c_str());
}

void PracticeWindow::SyncCard() {
  if (!hwnd_) return;
  // The 64 cells are made with the first grid: before it they would show only their numbers,
  // and they were the most of what a start made and painted.
  if (card_.HasGrid() && !cells_[0]) CreateCells();
  for (int cell = 0; cell < 64 && cells_[0]; ++cell) {
    HWND b = cells_[static_cast<size_t>(cell)];
    std::string letter = card_.HasGrid() ? PlainWindowText(std::string(1, card_.Cell(cell / 8, cell % 8))) : "";
    if (letter == "&") letter = "&&";
    std::string caption = letter + "\r\n" + std::to_string(cell);
    if (EditText(b) != caption) SetWindowTextA(b, caption.c_str());
    WPARAM check = card_.Picked(cell) ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(SendMessageA(b, BM_GETCHECK, 0, 0)) != check) SendMessageA(b, BM_SETCHECK, check, 0);
    if ((IsWindowEnabled(b) != FALSE) != card_.HasGrid()) EnableWindow(b, card_.HasGrid());
  }
  std::string answer = card_.Answer();
  HWND box = ControlNamed("cardAnswer");
  if (EditText(box) != answer) SetWindowTextA(box, answer.c_str());
}

LRESULT CALLBACK PracticeWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<PracticeWindow>(hwnd, message, lParam);
  if (!self || !self->hwnd_ || !self->mirror_) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT PracticeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK && lParam == 0) {
        // Enter: the text field sends to the host; the avatar field takes the new name.
        HWND focus = GetFocus();
        if (focus == ControlNamed("message")) {
          SendPrivate();
        } else if (focus == ControlNamed("hostAvatar")) {
          room_.SetHostAvatar(TextOf("hostAvatar"));
        }
        return 0;
      }
      if (mirror_->OnCommand(wParam, lParam)) return 0;
      break;
    case WM_CTLCOLORSTATIC: {
      // The read-only chat and answer stay white, as text to read.
      HWND control = reinterpret_cast<HWND>(lParam);
      if (control == chat_ || control == ControlNamed("cardAnswer")) {
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    }
    case WM_SETCURSOR:
      if (WaitPointer::Apply()) return TRUE;
      break;
    case WM_CLOSE:
      ShowWindow(hwnd_, SW_HIDE);  // the room goes on; the program's end closes it
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

}  // namespace lq
