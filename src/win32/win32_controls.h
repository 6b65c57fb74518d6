// ControlMirror: creates Win32 controls from a presenter's buttons, text boxes, labels, lists and
// menu items, copies their state into them, and routes WM_COMMAND to the presenter's handlers.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace lq {

// A place in 1/1440 inch as a pixel rectangle, inside a container at origin.
RECT ToPixels(const Place& place, const Place& origin = {});
COLORREF ToColorRef(const Colour& colour);

// GDI fonts made from the presenters' fonts.
class FontCache {
 public:
  // An empty name is the system's display font. Each font is made once for the whole program and
  // shared by every window that asks for it; the system frees them when the program ends.
  HFONT Get(const Font& font);
};

// The hourglass pointer while a presenter asks for it; any window's WM_SETCURSOR asks Apply().
class WaitPointer {
 public:
  WaitPointer() = default;
  ~WaitPointer() { Show(false); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
  void Show(bool wait);
  // Sets the hourglass when some presenter waits; true when it did (WM_SETCURSOR returns TRUE).
  static bool Apply();

 private:
  bool shown_ = false;
};

class ControlMirror {
 public:
  // Controls are children of parent; text is drawn in font on the window colour back.
  ControlMirror(HWND parent, HFONT font, Colour back);
  ~ControlMirror();
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  // A push button bound to its model (caption, enabled, visible, tool tip, place, check mark of a
  // checkable one, the default button's frame); a click calls onClick. Buttons without a place
  // are placed by the caller.
  HWND AddButton(const Button& model, const std::string& name, std::function<void()> onClick,
                 const Place& origin = {}, HFONT font = nullptr);
  // A read-only text box bound to its model, centred by default.
  HWND AddTextBox(const TextBox& model, const std::string& name, DWORD align = ES_CENTER,
                  const Place& origin = {});
  // A text box the host types in, bound to its model (text, place, alignment, one line or several
  // with a vertical scroll bar): each change the host makes reaches onEdited with the box's whole
  // text (CR LF between lines), and the caret stays where the host types.
  HWND AddEditBox(const TextBox& model, const std::string& name, std::function<void(const std::string&)> onEdited,
                  const Place& origin = {}, HFONT font = nullptr);
  // A label bound to its model, with its tool tip; text is plain (an "&" is shown as it is).
  // at, when given, places it instead of the model's place.
  HWND AddLabel(const Label& model, const std::string& name, DWORD align = SS_LEFT, const Place& origin = {},
                const Place* at = nullptr);
  // A list box bound to its model; a click on a line calls onClick with its 0-based index.
  HWND AddList(const ListBox& model, const std::string& name, std::function<void(int)> onClick,
               const Place& origin = {});
  // A plain frame (a box line) with no state, drawn by PaintFrames.
  void AddFrame(const Place& place, const Place& origin = {});
  // Draws the frames; the parent calls it from WM_PAINT.
  void PaintFrames(HDC dc) const;
  // A frame bound to its model: a group box with its caption when it has a border, else a plain
  // area; shown while its model is visible. What is inside it is placed with its place as origin.
  HWND AddFrame(const Frame& model, const std::string& name, const Place& origin = {});
  // Lays the frames of models under every other control, so that what is inside them shows.
  void LayFramesUnder();
  // A control the mirror does not own a model for, found by name and routed like the others.
  HWND AddWindow(HWND control, const std::string& name, std::function<void(int notification)> onCommand = {});

  // A top-level or submenu heading of menu, bound to its model (caption, enabled).
  HMENU AddMenu(HMENU menu, const MenuItem& model, const std::string& name);
  // A menu item bound to its model (caption with its shortcut, enabled, check mark, shown).
  void AddMenuItem(HMENU menu, const MenuItem& model, const std::string& name, std::function<void()> onClick);
  // A separator shown while its model is visible.
  void AddMenuSeparator(HMENU menu, const MenuItem& model, const std::string& name);
  // The accelerator table of the menu items' shortcuts ("Ctrl+L"); owned by the mirror.
  HACCEL Accelerators();
  // The window whose menu bar holds the top-level headings, redrawn when they change.
  void SetMenuWindow(HWND window) { menuWindow_ = window; }

  // Copies every model's state into its control; only what changed is set.
  void Sync();
  // Routes a WM_COMMAND; true when it belonged to one of the mirror's controls or items. A click
  // on a control or item whose model is disabled (or under a disabled heading) is dropped.
  bool OnCommand(WPARAM wParam, LPARAM lParam);
  // Answers WM_CTLCOLOR* with the designed colours; true when result holds the brush.
  bool OnControlColour(HDC dc, HWND control, LRESULT& result);
  // The window colour brush, for WM_ERASEBKGND.
  HBRUSH BackBrush() { return Brush(back_); }
  // The messages every mirrored window answers alike (commands, control colours, the background,
  // the frames, the wait pointer); empty when the window is to handle the message itself.
  std::optional<LRESULT> OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND Named(const std::string& name) const;
  // The command id of a menu item by name (0 when none), as WM_COMMAND carries it.
  UINT MenuCommand(const std::string& name) const;
  // Tool tips for controls the caller made.
  void SetToolTip(HWND control, const std::string& tip);
  // The tool tips are made at the first mouse move over the window (OnMouseMove), not with it:
  // a start then loads no common controls.
  void MakeTipsAtFirstHover() { tipsAtHover_ = true; }
  void OnMouseMove() { MakeTips(); }

 private:
  struct Control {
    HWND hwnd;
    std::string name;
    const Button* button = nullptr;
    const TextBox* textBox = nullptr;
    const Label* label = nullptr;
    const ListBox* list = nullptr;
    const Frame* frame = nullptr;
    bool editable = false;
    Place origin;
    std::function<void(int)> onCommand;
    // What the control shows now.
    std::string text, tip;
    bool enabled = true, visible = true, checked = false;
    RECT at{};
    std::vector<std::string> lines;
    int selected = -1;
    std::optional<Colour> fore, back;
  };
  struct Item {
    HMENU menu;
    UINT id = 0;        // 0 for a heading
    int position = -1;  // headings: their place in menu
    const MenuItem* model;
    const MenuItem* heading = nullptr;  // the heading above an item
    std::string name;
    std::function<void()> onClick;
    std::string caption;
    bool enabled = true, checked = false;
    bool separator = false;
    int designed = -1;  // items: their place in menu with every item shown
    bool shown = true;
  };
  HWND Create(const char* cls, DWORD style, const Place& at, const Place& origin, int id, HFONT font,
              const std::string& text = "");
  void SyncControl(Control& c);
  void SyncItem(Item& item);
  HBRUSH Brush(const Colour& colour);
  void UpdateTip(HWND control, const std::string& tip);
  void SendTip(HWND control, const std::string& tip, UINT message);
  void MakeTips();
  const Item* ItemOfMenu(HMENU menu) const;
  // The designed place of an item appended to menu now: hidden items count.
  int DesignedEnd(HMENU menu) const;
  // Where an item stands in its menu now: its designed place less the hidden items before it.
  UINT PlaceShown(const Item& item) const;
  // Takes a hidden item out of its menu, or puts a shown one back; true when it is in the menu.
  bool SyncShown(Item& item);

  HWND parent_;
  HWND menuWindow_ = nullptr;
  HWND tips_ = nullptr;
  bool tipsAtHover_ = false;
  std::map<HWND, std::string> tipOf_;  // every control's tip, also before tips_ is made
  HFONT font_;
  Colour back_;
  int nextId_ = 100;
  std::map<int, Control> controls_;
  std::vector<Item> items_;
  std::map<HMENU, size_t> headingOfMenu_;
  std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
  std::vector<RECT> frames_;
  int syncing_ = 0;  // the mirror sets an edit box's text: no edit to forward
  HACCEL accelerators_ = nullptr;
};

// "Ctrl+L" as an accelerator entry for command id; false for a shortcut it cannot read.
bool ParseShortcut(const std::string& shortcut, WORD id, ACCEL& accel);

// A control's whole text; an edit box has CR LF between its lines.
std::string EditText(HWND hwnd);

}  // namespace lq
