// MainWindow: the Qt window LQMain, mirroring the Console presenter and forwarding events to it.
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <vector>

#include "host/console.h"
#include "qt/qt_controls.h"

namespace lq {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Console& console, QWidget* parent = nullptr);

  // Copies the presenter's state into the widgets.
  void Sync();
  QPushButton* ButtonNamed(const QString& name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* AddButton(QWidget* parent, const Button& model, const char* name);
  QLineEdit* AddTextBox(QWidget* parent, const TextBox& model, const char* name);
  void CreateMenus();
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name);
  void ApplyStayOnTop();

  Console& console_;
  ControlMirror mirror_;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* lblMacro_ = nullptr;
  QLabel* lblPlayers_ = nullptr;
  QLabel* lblAnswers_ = nullptr;
  QListWidget* lstPlayer_ = nullptr;
  std::vector<std::string> shownLines_;
  QMenu *file_ = nullptr, *edit_ = nullptr, *options_ = nullptr, *help_ = nullptr;
  QMenu *autoMenu_ = nullptr, *delayMenu_ = nullptr, *tieMenu_ = nullptr, *scoringMenu_ = nullptr;
  QDialog* about_ = nullptr;
  bool onTopShown_ = false;
  bool closing_ = false;
  bool shownOnce_ = false;
  int focusSeen_ = 0;
};

}  // namespace lq
