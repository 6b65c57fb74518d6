// EditorShell: what the four editor windows share: a fixed top-level window with its
// presenter's client area, the control mirror, the keys, the focus, and the close that asks the
// presenter first.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/window_placement.h"
#include "win32/win32_controls.h"
#include "win32/win32_event_loop.h"

namespace lq {

// What an edit box does beyond typing.
struct EditKeys {
  bool specialCharacters = false;  // Shift or Ctrl with F2..F11
  std::function<void()> onEnter;   // Enter in a one-line box
};

class EditorShell {
 public:
  EditorShell(const EditorShell&) = delete;
  EditorShell& operator=(const EditorShell&) = delete;

  HWND Handle() const { return hwnd_; }
  // A control by its presenter's name ("btnFill", "txtGrid12", "txtSub3").
  HWND ControlNamed(const std::string& name) const { return mirror_->Named(name); }
  // The command id of a menu item by its name ("mnuGNew"), as WM_COMMAND carries it.
  UINT MenuCommand(const std::string& name) const { return mirror_->MenuCommand(name); }
  // The editor window a handle belongs to, or null.
  static EditorShell* FromHandle(HWND hwnd);

 protected:
  struct WindowDesign {
    const char* className;
    std::string caption;
    Place clientArea;
    std::optional<Colour> back;  // none: the system's dialog colour
    Font font;
    Opening opens = Opening::WhereTheSystemPuts;
    // An owned window has no task-bar entry.
    bool owned = false;
    bool menu = true;
  };
  // A hook on a control's messages; a value when it handled the message.
  using Hook = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

  // owner: the main window, which the window is centred on or owned by; onClosed runs once the
  // presenter has agreed to close, before the window goes.
  EditorShell(Win32EventLoop& loop, HWND owner, std::function<void()> onClosed);
  virtual ~EditorShell();

  // Creates the window and its mirror; the caller then adds its controls and menus.
  void CreateWindowFrom(const WindowDesign& design);
  // Sets the menu bar (none for a window without one), grows the window when the bar wraps,
  // and shows the window in its place.
  void ShowWithMenu(HMENU bar);

  // The presenter's answer to the host's close; true lets the window go.
  virtual bool QueryClose() = 0;
  // Copies the presenter's state into the controls.
  virtual void Sync() = 0;
  // The window became the active window.
  virtual void OnActivate() {}
  // The window's own messages before the shared handling; a value when handled.
  virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

  // A text box the host types in, through the mirror, with the keys of EditKeys.
  HWND AddEdit(const TextBox& model, const std::string& name, std::function<void(const std::string&)> onEdited,
               EditKeys keys = {}, const Place& origin = {});
  // Keeps a control below every frame, out of sight (a focus sink).
  void KeepBehind(HWND control) { behind_.push_back(control); }
  // The font of a control; none: the window's.
  HFONT FontOf(const std::optional<Font>& font);
  // Sends the control's messages through hook first.
  void Subclass(HWND control, Hook hook);
  // A child window at a place inside origin.
  HWND CreateChild(const char* cls, const std::string& text, DWORD style, const Place& at, const Place& origin,
                   HFONT font);
  // Moves the keyboard focus once for each new request serial.
  void FollowFocus(int serial, HWND to);
  void ShowWait(bool wait) { wait_.Show(wait); }
  // Asks for a close later, from the message loop, so that no handler loses its window.
  void PostClose();
  ControlMirror& Mirror() { return *mirror_; }
  // The presenter's redraws and close requests reach this window until Detach.
  template <typename Editor>
  void Attach(Editor& editor) {
    editor.Changed = [this] { Sync(); };
    editor.CloseRequested = [this] { PostClose(); };
  }
  template <typename Editor>
  static void Detach(Editor& editor) {
    editor.Changed = nullptr;
    editor.CloseRequested = nullptr;
  }
  // The File menu of the editors that keep a file: New, Open, Save, Save As, Exit.
  template <typename Editor>
  void AddFileMenu(HMENU bar, Editor& editor) {
    ControlMirror& m = Mirror();
    HMENU file = m.AddMenu(bar, editor.mnuFile, "mnuFile");
    m.AddMenuItem(file, editor.mnuNew, "mnuNew", [&editor] { editor.OnNewMenu(); });
    m.AddMenuItem(file, editor.mnuOpen, "mnuOpen", [&editor] { editor.OnOpenMenu(); });
    m.AddMenuItem(file, editor.mnuSave, "mnuSave", [&editor] { editor.OnSaveMenu(); });
    m.AddMenuItem(file, editor.mnuSaveAs, "mnuSaveAs", [&editor] { editor.OnSaveAsMenu(); });
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    m.AddMenuItem(file, editor.mnuExit, "mnuExit", [&editor] { editor.OnExitMenu(); });
  }
  FontCache& Fonts() { return fonts_; }
  HWND Owner() const { return owner_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CallPrevious(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  void HookControl(HWND control);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  bool FilterMessage(MSG& msg);
  void Close();
  void PlaceWindow();

  Win32EventLoop& loop_;
  HWND owner_;
  std::function<void()> onClosed_;
  HWND hwnd_ = nullptr;
  WindowDesign design_;
  FontCache fonts_;
  std::unique_ptr<ControlMirror> mirror_;
  struct Subclassed {
    Hook hook;
    EditKeys keys;
    bool edit = false;
  };
  std::map<HWND, Subclassed> subclassed_;
  std::vector<HWND> behind_;
  WaitPointer wait_;
  HWND lastFocus_ = nullptr;
  int focusSeen_ = 0;
  int filter_ = 0;
  bool closed_ = false;
};

}  // namespace lq
