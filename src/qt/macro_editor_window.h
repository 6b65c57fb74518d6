// MacroEditorWindow: the Qt window frmMacro, mirroring the MacroEditor presenter; and the key
// filter that types the special characters into the editors' text boxes.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "macros/macro_editor.h"
#include "model/game_state.h"
#include "qt/qt_controls.h"
#include "ui/dialogs.h"

namespace lq {

// Types the character of Shift or Ctrl with F2..F11 into the QLineEdit or QPlainTextEdit it
// watches, in place of the selection.
class SpecialKeyFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class MacroEditorWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MacroEditorWindow(std::unique_ptr<MacroEditor> editor, QWidget* parent = nullptr);
  ~MacroEditorWindow() override;

  MacroEditor& Editor() { return *editor_; }
  // Called once the presenter's closing has run.
  void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
  // Copies the presenter's state into the widgets.
  void Sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();

  std::unique_ptr<MacroEditor> editor_;
  std::function<void()> onClosed_;
  ControlMirror mirror_{this};
  bool closed_ = false;
};

// Opens the macro editor on the game state, centred on the screen; it deletes itself when it
// closes, after its closing logic and then onClosed have run.
QWidget* OpenMacroEditor(lq::GameState& state, lq::Dialogs& dialogs, std::function<void()> onClosed);

}  // namespace lq
