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
  HWND ControlNamed(const std::string& name) const;
  // The command id of a menu item by its name ("mnuGNew"), as WM_COMMAND carries it.
  UINT MenuCommand(const std::string& name) const { return mirror_->MenuCommand(name); }
  // The editor window a handle belongs to, or null.
  static EditorShell* FromHandle(HWND hwnd);

 protected:
  struct WindowSpec {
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
  void CreateWindowFrom(const WindowSpec& spec);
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

  // What the mirror does not make (yet): boxes the host types in, frames as windows, labels
  // with tool tips. Each is bound to its model and copied by SyncControls.

  // An edit box bound to its model (text, place inside origin, alignment, multi-line, font); each
  // change the host makes reaches onEdited with the box's whole text, and the caret stays where
  // the host types.
  HWND AddEdit(const TextBox& model, const std::string& name, std::function<void(const std::string&)> onEdited,
               EditKeys keys = {}, const Place& origin = {});
  // A frame: a group box with its caption when it has a border, else a plain area; shown while
  // its model is visible. The controls inside it are the caller's.
  HWND AddFrame(const lq::Frame& model, const std::string& name, const Place& origin = {});
  // A label whose tool tip follows its model's.
  HWND AddTipLabel(const Label& model, const std::string& name, const Place& origin = {});
  // Keeps a control below every frame, out of sight (a focus sink).
  void KeepBehind(HWND control) { behind_.push_back(control); }
  // Copies the mirror's models and these into their controls.
  void SyncControls();
  // The font of a control; none: the window's.
  HFONT FontOf(const std::optional<Font>& font);
  // A control of the caller's own, found by name.
  void AddNamed(HWND control, const std::string& name) { named_[name] = control; }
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
  FontCache& Fonts() { return fonts_; }
  HWND Owner() const { return owner_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR data);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  bool FilterMessage(MSG& msg);
  void Close();
  void PlaceWindow();
  std::optional<LRESULT> OnToolTipText(LPARAM lParam);

  Win32EventLoop& loop_;
  HWND owner_;
  std::function<void()> onClosed_;
  HWND hwnd_ = nullptr;
  WindowSpec spec_;
  FontCache fonts_;
  std::unique_ptr<ControlMirror> mirror_;
  std::map<std::string, HWND> named_;
  struct Subclassed {
    Hook hook;
    EditKeys keys;
    bool edit = false;
  };
  struct Edit {
    const TextBox* model;
    std::function<void(const std::string&)> onEdited;
  };
  // Shows the model's text when the box shows something else, keeping the caret.
  void SyncEdit(HWND edit, const std::string& text);

  std::map<HWND, Subclassed> subclassed_;
  std::map<HWND, Edit> edits_;
  std::vector<std::pair<HWND, const lq::Frame*>> frames_;
  std::vector<std::pair<HWND, const Label*>> tipLabels_;
  std::vector<HWND> behind_;
  HWND tips_ = nullptr;
  std::string tipShown_;  // the text a label's tool tip is showing
  WaitPointer wait_;
  HWND lastFocus_ = nullptr;
  int focusSeen_ = 0;
  int filter_ = 0;
  int syncing_ = 0;
  bool closed_ = false;
};

// A control's whole text; an edit box has CR LF between its lines.
std::string EditText(HWND hwnd);

}  // namespace lq
