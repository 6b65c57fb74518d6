// PuzzleEditorWindow: the Qt window frmGrid, mirroring the PuzzleEditor presenter it owns.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>

#include "chatlink/chat_link.h"
#include "chatlink/event_loop.h"
#include "editor/puzzle_editor.h"
#include "model/game_state.h"
#include "qt/qt_controls.h"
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
  QPushButton* ButtonNamed(const QString& name) const { return mirror_.ButtonNamed(name); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateCells(QWidget* frame1);
  void CreateDirections(QWidget* frame2);
  void CreateMenus();
  void SyncCells();

  std::unique_ptr<PuzzleEditor> editor_;
  std::function<void()> onClosed_;
  ControlMirror mirror_{this};
  std::array<QLineEdit*, kGridCells> cells_{};
  std::array<QRadioButton*, 8> options_{};
  bool closed_ = false;
};

// Opens the puzzle editor on the game's puzzle table; solutionView once the game has started.
// The window deletes itself when closed, after its closing question, then calls onClosed.
QWidget* OpenPuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop,
                          bool solutionView, std::function<void()> onClosed);

}  // namespace lq
