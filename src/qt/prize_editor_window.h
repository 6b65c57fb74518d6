// PrizeEditorWindow: the Qt window frmPrizes, mirroring the PrizeEditor presenter it owns.
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <memory>

#include "chatlink/chat_link.h"
#include "model/game_state.h"
#include "prizes/prize_editor.h"
#include "qt/qt_controls.h"
#include "ui/dialogs.h"

namespace lq {

class PrizeEditorWindow : public QMainWindow {
  Q_OBJECT
 public:
  // onClosed runs once the window has closed (after the save question).
  PrizeEditorWindow(std::unique_ptr<PrizeEditor> editor, std::function<void()> onClosed,
                    QWidget* parent = nullptr);

  // Copies the presenter's state into the widgets.
  void Sync();
  PrizeEditor& Editor() { return *editor_; }
  QPushButton* ButtonNamed(const QString& name) const { return mirror_.ButtonNamed(name); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();

  std::unique_ptr<PrizeEditor> editor_;
  std::function<void()> onClosed_;
  ControlMirror mirror_{this};
  bool closed_ = false;
};

// Opens the prize list window over the game's prize tables, centred on the main window. The
// window owns its presenter and deletes itself when it closes; then onClosed runs.
QWidget* OpenPrizeEditor(GameState& state, Dialogs& dialogs, ChatLink& link, std::function<void()> onClosed);

}  // namespace lq
