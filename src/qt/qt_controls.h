// ControlMirror: copies a presenter's buttons, menu items and wait pointer into Qt widgets.
#pragma once

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "ui/controls.h"

namespace lq {

// A place in 1/1440 inch as pixels.
QRect ToPixels(const Place& place);
// Gives the widget its designed colours (a text box its text and base, others their text and
// background); what is not set stays the system's. Palettes, not style sheets: those cost the
// program's start dearly.
void SetColours(QWidget* widget, const std::optional<Colour>& fore, const std::optional<Colour>& back);
// The font; an empty name keeps the base font's family.
QFont ToQtFont(const Font& font, const QFont& base);

// The hourglass pointer while a presenter asks for it; restored when this ends.
class WaitPointer {
 public:
  WaitPointer() = default;
  ~WaitPointer() { Show(false); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
  void Show(bool wait);

 private:
  bool shown_ = false;
};

class ControlMirror {
 public:
  ControlMirror() = default;
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  // A push button bound to its model; placed at the model's place when it has one.
  QPushButton* AddButton(QWidget* parent, const Button& model, const char* name);
  QPushButton* ButtonNamed(const QString& name) const;
  // A menu item bound to its model, with its shortcut.
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name);

  // Captions are plain text (an "&" is shown, never an access key), enabled, visible, tool tip.
  void SyncButtons();
  // Captions, enabled, and the check mark of checkable items.
  void SyncActions();
  void SyncWaitPointer(bool wait) { wait_.Show(wait); }

 private:
  struct ButtonPair {
    QPushButton* widget;
    const Button* model;
  };
  struct ActionPair {
    QAction* action;
    const MenuItem* model;
  };
  std::vector<ButtonPair> buttons_;
  std::vector<ActionPair> actions_;
  WaitPointer wait_;
};

}  // namespace lq
