// PrizeEditorWindow: the Qt window frmPrizes, mirroring the PrizeEditor presenter it owns.
#pragma once

#include "qt/qt_controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chatlink/chat_link.h"
#include "model/game_state.h"
#include "prizes/prize_editor.h"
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
  QPushButton* ButtonNamed(const QString& name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* AddButton(const Button& model, const char* name, void (PrizeEditor::*handler)());
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name, void (PrizeEditor::*handler)());
  QLineEdit* AddTextBox(const char* name, const char* accessibleName,
                        void (PrizeEditor::*changed)(const std::string&));

  std::unique_ptr<PrizeEditor> editor_;
  std::function<void()> onClosed_;
  struct Pair {
    QPushButton* widget;
    const Button* model;
  };
  std::vector<Pair> buttons_;
  std::array<QLabel*, kMaxGamePrizes + 1> places_{};
  QListWidget* lstMaster_ = nullptr;
  std::vector<std::string> shownLines_;
  QLineEdit* txtPrize_ = nullptr;
  QLineEdit* txtDonor_ = nullptr;
  WaitPointer wait_;
  int focusSeen_ = 0;
  bool closed_ = false;
};

// Opens the prize list window over the game's prize tables, centred on the main window. The
// window owns its presenter and deletes itself when it closes; then onClosed runs.
QWidget* OpenPrizeEditor(GameState& state, Dialogs& dialogs, ChatLink& link, std::function<void()> onClosed);

}  // namespace lq
