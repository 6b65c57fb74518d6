// MainWindow: controls at the places the presenter gives, in units of 1/1440 inch.
#include "win32/main_window.h"

#include "win32/win32_dialogs.h"
#include "win32/win32_placement.h"

namespace lq {
namespace {

constexpr const char* kMainClass = "LQMain";
constexpr const char* kAboutClass = "frmAbout";
constexpr const char* kGuideClass = "frmGuide";
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

bool Within(HWND window, HWND target) { return window && (target == window || IsChild(window, target)); }

}  // namespace

MainWindow::MainWindow(Console& console, Win32EventLoop& loop) : console_(console), loop_(loop) {
  RegisterWindowClass(kMainClass, WindowProc);
  RECT r{0, 0, console.ClientArea.Width / kTwipsPerPixel, console.ClientArea.Height / kTwipsPerPixel};
  AdjustWindowRectEx(&r, kMainStyle, TRUE, 0);
  hwnd_ = CreateWindowExA(0, kMainClass, PlainWindowText(console.Caption).c_str(), kMainStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
  mirror_ = std::make_unique<ControlMirror>(hwnd_, fonts_.Get(console.WindowFont), console.BackColour);
  mirror_->MakeTipsAtFirstHover();
  CreateControls();
  CreateMenus();
  // A menu bar that wraps onto a second line takes from the client area: grow to make up for it.
  RECT client;
  GetClientRect(hwnd_, &client);
  int missing = console.ClientArea.Height / kTwipsPerPixel - (client.bottom - client.top);
  if (missing > 0) {
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The focus frame and the access keys' underlines show from the start, not only once the host
  // has pressed Alt or Tab.
  SendMessageA(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
  filter_ = loop_.AddFilter([this](MSG& msg) { return FilterMessage(msg); });
  console_.Changed = [this] { Sync(); };
  console_.CloseRequested = [this] {
    if (hwnd_) SendMessageA(hwnd_, WM_CLOSE, 0, 0);
  };
  Sync();
}

MainWindow::~MainWindow() {
  loop_.RemoveFilter(filter_);
  console_.Changed = nullptr;
  console_.CloseRequested = nullptr;
  if (about_) DestroyWindow(about_);
  if (guide_) DestroyWindow(guide_);
  HWND hwnd = hwnd_;
  hwnd_ = nullptr;
  if (hwnd) DestroyWindow(hwnd);
}

void MainWindow::CreateControls() {
  Console& c = console_;
  ControlMirror& m = *mirror_;
  m.AddButton(c.cmdStart, "cmdStart", [this] { console_.OnStartClick(); });
  m.AddButton(c.cmdScores, "cmdScores", [this] { console_.OnScoresClick(); });
  m.AddButton(c.cmdFinish, "cmdFinish", [this] { console_.OnFinishClick(); });
  m.AddTextBox(c.Text3, "Text3");
  m.AddTextBox(c.Text1, "Text1");
  m.AddButton(c.cmdLQ, "cmdLQ", [this] { console_.OnSearchClick(); });
  m.AddButton(c.cmdWord, "cmdWord", [this] { console_.OnWordClick(); });
  m.AddButton(c.cmdCountDown, "cmdCountDown", [this] { console_.OnCountDownClick(); });
  m.AddButton(c.cmdGet, "cmdGet", [this] { console_.OnGetClick(); });

  m.AddLabel(c.lblMacro, "lblMacro", SS_CENTER, c.MacroFrame.At);
  HFONT macroFont = fonts_.Get(c.MacroFont);
  for (int k = 1; k <= kMacroCount; ++k) {
    HWND b = m.AddButton(c.Macro[k], "Macro" + std::to_string(k), [this, k] { console_.OnMacroClick(k); },
                         c.MacroFrame.At, macroFont);
    macroOf_[b] = k;
  }

  // The headings sit at the top left of their frames, inside the frame's line.
  auto heading = [&](const Place& frame, const Label& label, const char* name) {
    m.AddFrame(frame);
    Place at{4 * kTwipsPerPixel, 2 * kTwipsPerPixel, frame.Width - 8 * kTwipsPerPixel, 16 * kTwipsPerPixel};
    m.AddLabel(label, name, SS_LEFT, frame, &at);
  };
  heading(c.ScoreFrame.At, c.lblScoreHeading, "lblScoreHeading");
  heading(c.PlayerFrame.At, c.lblPlayerHeading, "lblPlayerHeading");
  m.AddLabel(c.lblPlayers, "lblPlayers", SS_RIGHT, c.PlayerFrame.At);
  m.AddLabel(c.lblAnswers, "lblAnswers", SS_RIGHT, c.PlayerFrame.At);

  m.AddList(c.lstPlayer, "lstPlayer", [this](int line) { console_.OnPlayerListClick(line); });
  m.AddButton(c.cmdDelete, "cmdDelete", [this] { console_.OnDeleteClick(); });
  m.AddButton(c.cmdSAdd, "cmdSAdd", [this] { console_.OnAddTenthClick(); });
  HWND sink = m.AddButton(c.Command2, "Command2", nullptr);
  // Behind the list, as designed: it only takes the focus.
  SetWindowPos(sink, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MainWindow::CreateMenus() {
  Console& c = console_;
  ControlMirror& m = *mirror_;
  HMENU bar = CreateMenu();
  HMENU file = m.AddMenu(bar, c.mnuFile, "mnuFile");
  m.AddMenuItem(file, c.mnuLoad, "mnuLoad", [this] { console_.OnLoadMenu(); });
  m.AddMenuItem(file, c.mnuSampleGame, "mnuSampleGame", [this] { console_.OnSampleGameMenu(); });
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(file, c.mnuRecover, "mnuRecover", [this] { console_.OnRecoverMenu(); });
  if (c.mnuPracticeRoom.Visible) {
    m.AddMenuItem(file, c.mnuPracticeRoom, "mnuPracticeRoom", [this] { console_.OnPracticeRoomMenu(); });
  }
  m.AddMenuSeparator(file, c.mnuRecentSeparator, "mnuRecentSeparator");
  for (int i = 0; i < static_cast<int>(c.mnuRecent.size()); ++i) {
    m.AddMenuItem(file, c.mnuRecent[static_cast<size_t>(i)], "mnuRecent" + std::to_string(i),
                  [this, i] { console_.OnRecentMenu(i); });
  }
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(file, c.mnuExit, "mnuExit", [this] { console_.OnExitMenu(); });

  HMENU edit = m.AddMenu(bar, c.mnuEdit, "mnuEdit");
  m.AddMenuItem(edit, c.mnuEditGame, "mnuEditGame", [this] { console_.OnEditMenu(EditorWindow::Game); });
  AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(edit, c.mnuEditMacro, "mnuEditMacro", [this] { console_.OnEditMenu(EditorWindow::Macro); });
  m.AddMenuItem(edit, c.mnuEditSubs, "mnuEditSubs", [this] { console_.OnEditMenu(EditorWindow::Subs); });
  AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(edit, c.mnuEditPrizes, "mnuEditPrizes", [this] { console_.OnEditMenu(EditorWindow::Prizes); });

  HMENU options = m.AddMenu(bar, c.mnuOptions, "mnuOptions");
  // A submenu of radio items: one click handler per item, with the item's index.
  auto addRadio = [&](const MenuItem& headingModel, auto& items, const std::string& name, auto onClick) {
    HMENU sub = m.AddMenu(options, headingModel, name + "Menu");
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      m.AddMenuItem(sub, items[static_cast<size_t>(i)], name + std::to_string(i), [onClick, i] { onClick(i); });
    }
  };
  addRadio(c.mnuAutoCountdown, c.mnuAuto, "mnuAuto", [this](int i) { console_.OnAutoMenu(i); });
  addRadio(c.mnuDelayMenu, c.mnuDelay, "mnuDelay", [this](int i) { console_.OnDelayMenu(i); });
  addRadio(c.mnuTieBreakers, c.mnuTie, "mnuTie", [this](int i) { console_.OnTieBreakerMenu(i); });
  addRadio(c.mnuScoringMenu, c.mnuScoring, "mnuScoring", [this](int i) { console_.OnScoringMenu(i == 0); });
  m.AddMenuItem(options, c.mnuOnTop, "mnuOnTop", [this] { console_.OnStayOnTopMenu(); });

  HMENU help = m.AddMenu(bar, c.mnuHelp, "mnuHelp");
  m.AddMenuItem(help, c.mnuHowTo, "mnuHowTo", [this] { console_.OnHowToMenu(); });
  m.AddMenuItem(help, c.mnuAbout, "mnuAbout", [this] { console_.OnAboutMenu(); });
  SetMenu(hwnd_, bar);
  m.SetMenuWindow(hwnd_);
  m.Accelerators();
}

// A box of the Help menu (the About box, the guide): a popup of the main window with its client
// area; its controls come from MakeBoxControl.
HWND MainWindow::MakeBox(const char* cls, const std::string& caption, const Place& area, DWORD style, DWORD exStyle) {
  RECT r{0, 0, area.Width / kTwipsPerPixel, area.Height / kTwipsPerPixel};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return CreateWindowExA(exStyle | WS_EX_CONTROLPARENT, cls, PlainWindowText(caption).c_str(), style, CW_USEDEFAULT,
                         CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, hwnd_, nullptr, GetModuleHandleA(nullptr),
                         this);
}

HWND MainWindow::MakeBoxControl(HWND box, const char* cls, const std::string& text, DWORD kind, const Place& at, int id) {
  RECT p = ToPixels(at);
  HWND control = CreateWindowExA(0, cls, PlainWindowText(text).c_str(), WS_CHILD | WS_VISIBLE | kind, p.left, p.top,
                                 p.right - p.left, p.bottom - p.top, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(Font{})), FALSE);
  return control;
}

void MainWindow::CreateAbout() {
  RegisterWindowClass(kAboutClass, AboutProc);  // here, not at the start, which shows no About box
  const AboutBox& a = console_.About;
  about_ = MakeBox(kAboutClass, a.Caption, a.ClientArea, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   WS_EX_DLGMODALFRAME);
  MakeBoxControl(about_, "STATIC", a.TitleLine.Caption, SS_CENTER | SS_NOPREFIX, a.TitleLine.At, 0);
  MakeBoxControl(about_, "STATIC", a.VersionLine.Caption, SS_CENTER | SS_NOPREFIX, a.VersionLine.At, 0);
  // IDOK: Enter and Esc both reach it through the dialog keys.
  aboutOk_ = MakeBoxControl(about_, "BUTTON", a.cmdOK.Caption, WS_TABSTOP | BS_DEFPUSHBUTTON, a.cmdOK.At, IDOK);
}

// Made when the host asks for it and gone when closed, as the About box: the start makes nothing
// of it. Its text never changes, so it is set once.
void MainWindow::CreateGuide() {
  RegisterWindowClass(kGuideClass, AboutProc);
  const GuideBox& g = console_.Guide;
  guide_ = MakeBox(kGuideClass, g.Caption, g.ClientArea, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0);
  MakeBoxControl(guide_, "EDIT", g.txtGuide.Text,
                 WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, g.txtGuide.At, 0);
  guideOk_ = MakeBoxControl(guide_, "BUTTON", g.cmdOK.Caption, WS_TABSTOP | BS_DEFPUSHBUTTON, g.cmdOK.At, IDOK);
}

void MainWindow::Show() {
  if (console_.MoveWindowAtStart()) PlaceWhereTheHostLeftIt();
  // Where it stands is where an editor's close brings it back: the place the system gave it
  // while it was being made went unreported.
  Place at = OuterPlace(hwnd_);
  console_.SetWindowPosition(at.Left, at.Top);
  shownOnce_ = true;
  // Shown and made active as ShowWindow(SW_SHOW) does; the erase waits for the paint, so each
  // control is painted in one pass (under Wine each pass costs every control its round trips).
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_DEFERERASE);
  UpdateWindow(hwnd_);
  Sync();
}

void MainWindow::PlaceWhereTheHostLeftIt() {
  Place outer = OuterPlace(hwnd_);
  Place left{console_.WindowLeft(), console_.WindowTop(), outer.Width, outer.Height};
  MoveWindowTo(hwnd_, console_.WindowPlace(outer.Width, outer.Height, WorkAreaNear(left)));
}

void MainWindow::Sync() {
  if (!hwnd_) return;
  const Console& c = console_;
  std::string caption = PlainWindowText(c.Caption);
  char shown[256] = {};
  GetWindowTextA(hwnd_, shown, sizeof shown);
  if (caption != shown) SetWindowTextA(hwnd_, caption.c_str());
  mirror_->Sync();
  wait_.Show(c.WaitPointer);

  // The About box lives only while it shows: a window that owns a hidden popup cannot be made
  // topmost under Wine.
  if (c.About.Visible != (about_ != nullptr)) {
    if (c.About.Visible) {
      CreateAbout();
      Place main = OuterPlace(hwnd_), about = OuterPlace(about_);
      about.Left = main.Left + 20 * kTwipsPerPixel;
      about.Top = main.Top + 60 * kTwipsPerPixel;
      MoveWindowTo(about_, KeepOnScreen(about, WorkAreaOf(hwnd_)));
      ShowWindow(about_, SW_SHOW);  // not modal: the main window goes on
      SetFocus(aboutOk_);
    } else {
      HWND about = about_;
      about_ = aboutOk_ = nullptr;
      DestroyWindow(about);
    }
  }
  if (c.Guide.Visible != (guide_ != nullptr)) {
    if (c.Guide.Visible) {
      CreateGuide();
      Place main = OuterPlace(hwnd_), guide = OuterPlace(guide_);
      guide.Left = main.Left + main.Width;  // beside the narrow main window
      guide.Top = main.Top;
      MoveWindowTo(guide_, KeepOnScreen(guide, WorkAreaOf(hwnd_)));
      ShowWindow(guide_, SW_SHOW);  // not modal: the game goes on beside it
      SetFocus(guideOk_);
    } else {
      HWND guide = guide_;
      guide_ = guideOk_ = nullptr;
      DestroyWindow(guide);
    }
  }
  ApplyStayOnTop();
  // Hidden while an editor is open; before the program first shows it, nothing to follow.
  bool visible = IsWindowVisible(hwnd_) != FALSE;
  if (shownOnce_ && !closing_ && c.Visible != visible) {
    if (c.Visible) PlaceWhereTheHostLeftIt();  // after an editor, and kept on the screen
    ShowWindow(hwnd_, c.Visible ? SW_SHOW : SW_HIDE);
  }
  if (c.Focus().Serial != focusSeen_) {
    focusSeen_ = c.Focus().Serial;
    if (HWND sink = ControlNamed("Command2")) {  // the only control it moves to
      SetFocus(sink);
      lastFocus_ = sink;
    }
  }
}

void MainWindow::ApplyStayOnTop() {
  bool on = console_.StayOnTop();
  if (on == onTopShown_) return;
  onTopShown_ = on;
  // The result is not looked at: a window system that refuses leaves the window as it was.
  SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool MainWindow::FilterMessage(MSG& msg) {
  if (!hwnd_) return false;
  if (msg.message == WM_MOUSEMOVE && Within(hwnd_, msg.hwnd)) {
    mirror_->OnMouseMove();
    auto it = macroOf_.find(msg.hwnd);
    if (it != macroOf_.end()) console_.OnMacroMouseMove(it->second);
  }
  if (about_ && Within(about_, msg.hwnd)) return IsDialogMessageA(about_, &msg) != FALSE;
  if (guide_ && Within(guide_, msg.hwnd)) return IsDialogMessageA(guide_, &msg) != FALSE;
  if (!Within(hwnd_, msg.hwnd)) return false;
  if (HACCEL accelerators = mirror_->Accelerators()) {
    if (TranslateAcceleratorA(hwnd_, accelerators, &msg)) return true;
  }
  // A letter typed without Alt goes to the focused control: in a dialog it would press the button
  // whose access key it is, and a host who types into the wrong window must not send a grid.
  if (msg.message == WM_CHAR && IsCharAlphaNumericA(static_cast<CHAR>(msg.wParam))) return false;
  // Tab and the arrow keys move between the controls; Space presses the focused button; Alt and an
  // underlined letter press its button.
  return IsDialogMessageA(hwnd_, &msg) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<MainWindow>(hwnd, message, lParam);
  if (!self || !self->hwnd_ || !self->mirror_) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (std::optional<LRESULT> common = mirror_->OnWindowMessage(hwnd_, message, wParam, lParam)) return *common;
  switch (message) {
    case WM_MOVE:
      if (!IsIconic(hwnd_)) {
        RECT r;
        GetWindowRect(hwnd_, &r);
        console_.SetWindowPosition(r.left * kTwipsPerPixel, r.top * kTwipsPerPixel);
      }
      return 0;
    case WM_ACTIVATE:
      // The keyboard focus comes back to the control that had it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (Within(hwnd_, focus) && focus != hwnd_) lastFocus_ = focus;
      }
      break;  // activation focuses the window, which hands the focus on (WM_SETFOCUS)
    case WM_SETFOCUS:
      if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
      } else if (HWND sink = ControlNamed("Command2")) {
        SetFocus(sink);
      }
      return 0;
    case WM_CLOSE:
      if (!closing_) {
        if (!console_.QueryClose()) return 0;  // the host kept the game
        closing_ = true;
        console_.Unload();  // KillDDE, then the settings
      }
      wait_.Show(false);
      if (about_) ShowWindow(about_, SW_HIDE);
      ShowWindow(hwnd_, SW_HIDE);
      loop_.Quit(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::AboutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<MainWindow>(hwnd, message, lParam);
  if (self) {
    // The About box and the guide: OK, Esc and the close box close the one they belong to.
    auto close = [self, hwnd] {
      if (hwnd == self->guide_) {
        self->console_.OnGuideClose();
      } else {
        self->console_.OnAboutOk();
      }
    };
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          close();
          return 0;
        }
        break;
      case WM_CLOSE:
        close();
        return 0;
      case WM_SETCURSOR:
        if (WaitPointer::Apply()) return TRUE;
        break;
      default:
        break;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace lq
