// SubsEditorWindow: the Qt window frmSubs, mirroring the SubsEditor presenter.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "macros/subs_editor.h"
#include "model/game_state.h"
#include "qt/qt_controls.h"
#include "ui/dialogs.h"

namespace lq {

class SubsEditorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SubsEditorWindow(std::unique_ptr<SubsEditor> editor, QWidget* parent = nullptr);
  ~SubsEditorWindow() override;

  SubsEditor& Editor() { return *editor_; }
  void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
  void Sync() { mirror_.Sync(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<SubsEditor> editor_;
  std::function<void()> onClosed_;
  ControlMirror mirror_{this};
  bool closed_ = false;
};

// Opens the substitutions window where the window system puts new windows; it deletes itself
// when it closes, after calling onClosed.
QWidget* OpenSubsEditor(lq::GameState& state, lq::Dialogs& dialogs, std::function<void()> onClosed);

}  // namespace lq
