// PracticeWindow: a chat room the host can rehearse a whole game in, alone.
#include "win32/practice_window.h"

#include "win32/win32_dialogs.h"

namespace lq {
namespace {

constexpr const char* kClass = "PracticeRoom";
// Not clipping its children: the card's group box paints nothing inside and lets the window show.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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

PracticeWindow::PracticeWindow(PracticeRoom& room, Win32EventLoop& loop) : desk_(room), loop_(loop) {
  PracticeDesk& d = desk_;
  RegisterWindowClass(kClass, WindowProc);
  RECT r = ToPixels(d.ClientArea);
  AdjustWindowRectEx(&r, kStyle, FALSE, WS_EX_CONTROLPARENT);
  hwnd_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClass, PlainWindowText(d.Caption).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
  mirror_ = std::make_unique<ControlMirror>(hwnd_, fonts_.Get(Font{}), Colour{212, 208, 200});

  // The chat view is not copied whole at each redraw: SyncText appends what it has not shown.
  RECT at = ToPixels(d.txtChat.At);
  chat_ = CreateWindowExA(0, "EDIT", "",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                              ES_READONLY | ES_AUTOVSCROLL | WS_TABSTOP,
                          at.left, at.top, at.right - at.left, at.bottom - at.top, hwnd_, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  SendMessageA(chat_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(Font{})), FALSE);
  SendMessageA(chat_, EM_SETLIMITTEXT, 0, 0);  // no limit of its own: the view bounds itself
  mirror_->AddWindow(chat_, "chatText");
  ControlMirror& m = *mirror_;
  m.AddLabel(d.lblHostAvatar, "lblHostAvatar");
  m.AddEditBox(d.txtHostAvatar, "hostAvatar", [&d](const std::string& text) { d.OnHostAvatarEdited(text); });
  m.AddLabel(d.lblPlayer, "lblPlayer");
  m.AddEditBox(d.txtPlayer, "playerName", [&d](const std::string& text) { d.OnPlayerEdited(text); });
  m.AddLabel(d.lblMessage, "lblMessage");
  m.AddEditBox(d.txtMessage, "message", [&d](const std::string& text) { d.OnMessageEdited(text); });
  m.AddButton(d.cmdSay, "sayInRoom", [&d] { d.OnSayClick(); });
  m.AddButton(d.cmdPrivate, "privateToHost", [&d] { d.OnPrivateClick(); });
  m.AddButton(d.cmdItem, "systemItem", [&d] { d.OnItemClick(); });
  m.AddFrame(d.fraCard, "cardBox");
  m.AddLabel(d.lblCard, "lblCard", SS_LEFT, d.fraCard.At);
  m.AddLabel(d.lblCardHint, "lblCardHint", SS_LEFT, d.fraCard.At);
  m.LayFramesUnder();

  // Tab moves between the fields; Enter in the text field sends it to the host.
  filter_ = loop_.AddFilter([this](MSG& msg) {
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    return IsDialogMessageA(hwnd_, &msg) != FALSE;
  });
  d.Changed = [this] { Sync(); };
  d.TextChanged = [this] { SyncText(); };
  Sync();
  SyncText();
}

PracticeWindow::~PracticeWindow() {
  loop_.RemoveFilter(filter_);
  desk_.Changed = nullptr;
  desk_.TextChanged = nullptr;
  HWND hwnd = hwnd_;
  hwnd_ = nullptr;
  if (hwnd) DestroyWindow(hwnd);
}

void PracticeWindow::Sync() {
  if (!hwnd_) return;
  if (!cardMade_ && desk_.cmdCell[0].Visible) MakeCard();
  mirror_->Sync();
}

// The cells, the answer and its button are made when the first grid shows them: before it the
// cells would show only their numbers, and they were the most of what a start made and painted.
void PracticeWindow::MakeCard() {
  cardMade_ = true;
  PracticeDesk& d = desk_;
  const Place& card = d.fraCard.At;
  // The hint stood where the cells go; hidden, it no longer clips the first row.
  ShowWindow(ControlNamed("lblCardHint"), SW_HIDE);
  HFONT cellFont = fonts_.Get(Font{"", 8, false});
  for (int cell = 0; cell < 64; ++cell) {
    mirror_->AddButton(d.cmdCell[static_cast<size_t>(cell)], "cell" + std::to_string(cell),
                       [&d, cell] { d.OnCellClick(cell); }, card, cellFont);
  }
  mirror_->AddTextBox(d.txtAnswer, "cardAnswer", ES_LEFT, card);
  mirror_->AddButton(d.cmdSendAnswer, "sendAnswer", [&d] { d.OnSendAnswerClick(); }, card);
  mirror_->LayFramesUnder();
}

void PracticeWindow::Show(int x, int y, HWND behind) {
  // One move for place, order and show; the erase waits for the paint, so each control is painted
  // in one pass (under Wine each pass costs every control its round trips).
  SetWindowPos(hwnd_, behind, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_DEFERERASE);
  UpdateWindow(hwnd_);
}

void PracticeWindow::SyncText() {
  if (!hwnd_) return;
  ChatViewFeed::Update update = feed_.Next(desk_.Room());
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
          desk_.OnPrivateClick();
        } else if (focus == ControlNamed("hostAvatar")) {
          desk_.OnHostAvatarDone();
        }
        return 0;
      }
      if (HIWORD(wParam) == EN_KILLFOCUS && reinterpret_cast<HWND>(lParam) == ControlNamed("hostAvatar")) {
        desk_.OnHostAvatarDone();
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      // The read-only chat stays white, as text to read.
      if (reinterpret_cast<HWND>(lParam) == chat_) {
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    case WM_CLOSE:
      ShowWindow(hwnd_, SW_HIDE);  // the room goes on; the program's end closes it
      return 0;
    default:
      break;
  }
  if (std::optional<LRESULT> common = mirror_->OnWindowMessage(hwnd_, message, wParam, lParam)) return *common;
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

}  // namespace lq
