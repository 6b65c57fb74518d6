// PuzzleEditorWindow: the Qt window frmGrid, mirroring the PuzzleEditor presenter it owns.
#pragma once

#include "qt/qt_controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "chatlink/chat_link.h"
#include "chatlink/event_loop.h"
#include "editor/puzzle_editor.h"
#include "model/game_state.h"
#include "ui/dialogs.h"

namespace lq {

class PuzzleEditorWindow : public QMainWindow {
  Q_OBJECT
 public:
  PuzzleEditorWindow(std::unique_ptr<PuzzleEditor> editor, std::function<void()> onClosed,
                     QWidget* parent = nullptr);

  PuzzleEditor& Editor() { return *editor_; }
  // Copies the presenter's state into the widgets.
  void Sync();
  QPushButton* ButtonNamed(const QString& name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* AddButton(QWidget* parent, const Button& model, const char* name);
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name);

  std::unique_ptr<PuzzleEditor> editor_;
  std::function<void()> onClosed_;
  std::array<QLineEdit*, kGridCells> cells_{};
  ControlMirror mirror_;
  QLabel* label_ = nullptr;
  QLineEdit* word_ = nullptr;
  QWidget* frame2_ = nullptr;
  std::array<QRadioButton*, 8> options_{};
  QMenu *file_ = nullptr, *edit_ = nullptr, *arrows_ = nullptr;
  int focusSeen_ = 0;
  bool closed_ = false;
};

// Opens the puzzle editor on the game's puzzle table; solutionView once the game has started.
// The window deletes itself when closed, after its closing question, then calls onClosed.
QWidget* OpenPuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop,
                          bool solutionView, std::function<void()> onClosed);

}  // namespace lq
