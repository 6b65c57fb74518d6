// Controls as data: the state of buttons, text boxes, labels, lists and menu items of a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lq {

// A place in units of 1/1440 inch (15 to a pixel at 96 dots per inch).
struct Place {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct Colour {
  int Red = 0, Green = 0, Blue = 0;
  bool operator==(const Colour&) const = default;
};

// A font by name and size; an empty name is the system's display font.
struct Font {
  std::string Name;
  double Points = 0;
  bool Bold = false;
};

// How a text stands in its control.
enum class Align { Left, Centre, Right };

// Every control may name a font; none: the window's. Name is what a screen reader calls a control
// whose caption does not say it (a text box, a counter); empty: its caption.

struct Button {
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  std::string ToolTip;
  Place At;
  std::optional<Font> TextFont;
  std::string Name;
  bool Checkable = false;  // a button that stays pressed while Checked
  bool Checked = false;
  bool Default = false;    // drawn as the window's default button
  char AccessKey = 0;      // the caption's letter (either case) that Alt presses, underlined; 0: none
};

// The caption as a button's text for a window system: "&&" for an "&" of the caption, and "&"
// before the first occurrence of the access key.
inline std::string CaptionWithAccessKey(const Button& button) {
  std::string text;
  bool marked = button.AccessKey == 0;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (char c : button.Caption) {
    if (!marked && lower(c) == lower(button.AccessKey)) {
      text += '&';
      marked = true;
    }
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}

// Colours a control is designed with; none set: the system's own (for a label's background, the
// colour of what it stands on).
struct TextBox {
  std::string Text;  // line breaks of a multi-line box as CR LF
  bool Enabled = true;
  Place At;
  std::string ToolTip;
  std::optional<Colour> ForeColour, BackColour;
  Align Alignment = Align::Left;
  bool MultiLine = false;  // with a vertical scroll bar
  std::optional<Font> TextFont;
  std::string Name;
  bool Visible = true;
};

struct Label {
  std::string Caption;
  Place At;
  std::optional<Colour> ForeColour, BackColour;
  Align Alignment = Align::Left;
  std::optional<Font> TextFont;
  std::string ToolTip;
  std::string Name;
};

struct ListBox {
  std::vector<std::string> Lines;
  int Selected = -1;  // 0-based; -1 when none
  Place At;
  std::string ToolTip;
  std::string Name;
};

// What a screen reader says for a label: its name and its caption ("Players: 3"), or the caption
// alone when it says what the label is (a heading, a prize place).
inline std::string SpokenText(const Label& label) {
  if (label.Name.empty()) return label.Caption;
  if (label.Caption.empty()) return label.Name;
  return label.Name + ": " + label.Caption;
}

// A frame that holds controls, whose places are inside it; with or without a box line and a
// caption.
struct Frame {
  Place At;
  std::string Caption;
  bool Border = true;
  bool Visible = true;
  std::string Name;
};

struct MenuItem {
  std::string Caption;
  bool Enabled = true;
  bool Checked = false;
  std::string Shortcut;  // "Ctrl+L"
  bool Checkable = false;  // carries a check mark, set or not
  bool Visible = true;
};

inline constexpr int kTwipsPerPixel = 15;

// A move of the keyboard focus that a handler asked for, to one of the presenter's controls
// (Index: the element of a control array such as txtGrid). Every request gets the next Serial,
// so a window makes each move once and leaves the focus alone between handlers, wherever the
// host clicked or typed.
template <typename Control>
struct FocusRequest {
  Control To{};
  int Index = 0;
  int Serial = 0;  // 0: nothing asked for yet

  void Ask(Control to, int index = 0) {
    To = to;
    Index = index;
    ++Serial;
  }
};

}  // namespace lq
