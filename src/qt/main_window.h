// MainWindow: the Qt window LQMain, mirroring the Console presenter and forwarding events to it.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>

#include "host/console.h"
#include "qt/qt_controls.h"

namespace lq {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Console& console, QWidget* parent = nullptr);

  // Copies the presenter's state into the widgets.
  void Sync();
  QPushButton* ButtonNamed(const QString& name) const { return mirror_.ButtonNamed(name); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  void CreateMenus();
  void CreateAboutBox();
  void CreateGuide();
  void SyncGuide();
  void ApplyStayOnTop();
  // Tells the presenter where the window's outer top-left corner is.
  void ReportPosition();

  Console& console_;
  ControlMirror mirror_{this};
  QDialog* about_ = nullptr;
  QDialog* guide_ = nullptr;
  bool onTopShown_ = false;
  bool closing_ = false;
  bool shownOnce_ = false;
};

}  // namespace lq
