// MainWindow: the Win32 window LQMain with its About box, mirroring the Console presenter and
// forwarding clicks, menu items and shortcuts to it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "host/console.h"
#include "win32/win32_controls.h"
#include "win32/win32_event_loop.h"

namespace lq {

class MainWindow {
 public:
  MainWindow(Console& console, Win32EventLoop& loop);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Shows the window for the first time, at the stored place when the presenter asks for it (kept
  // on the screen).
  void Show();
  // Copies the presenter's state into the controls.
  void Sync();

  HWND Handle() const { return hwnd_; }
  HWND AboutHandle() const { return about_; }
  HWND GuideHandle() const { return guide_; }
  // A control by its presenter's name ("cmdStart", "Text3", "lstPlayer", "Macro7").
  HWND ControlNamed(const std::string& name) const { return mirror_->Named(name); }
  // The command id of a menu item by its name ("mnuLoad", "mnuAuto3"), as WM_COMMAND carries it.
  UINT MenuCommand(const std::string& name) const { return mirror_->MenuCommand(name); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK AboutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void CreateMenus();
  HWND MakeBox(const char* cls, const std::string& caption, const Place& area, DWORD style, DWORD exStyle);
  HWND MakeBoxControl(HWND box, const char* cls, const std::string& text, DWORD kind, const Place& at, int id);
  void CreateAbout();
  void CreateGuide();
  void ApplyStayOnTop();
  // Where the host left the window, kept on the screen.
  void PlaceWhereTheHostLeftIt();
  bool FilterMessage(MSG& msg);

  Console& console_;
  Win32EventLoop& loop_;
  HWND hwnd_ = nullptr;
  HWND about_ = nullptr;
  HWND aboutOk_ = nullptr;
  HWND guide_ = nullptr;
  HWND guideOk_ = nullptr;
  FontCache fonts_;
  std::unique_ptr<ControlMirror> mirror_;
  std::map<HWND, int> macroOf_;
  HWND lastFocus_ = nullptr;
  int filter_ = 0;
  bool onTopShown_ = false;
  bool shownOnce_ = false;
  bool closing_ = false;
  int focusSeen_ = 0;
  WaitPointer wait_;
};

}  // namespace lq
