// QtDialogs: message boxes and file dialogs of the window system, showing text as plain text.
#pragma once

#include <QWidget>
#include <QPointer>

#include "ui/dialogs.h"

namespace lq {

class QtDialogs : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer Message(const std::string& text, const std::string& title, MessageButtons buttons) override;
  std::optional<std::string> OpenFile(const std::string& filter, const std::string& initialName) override;
  std::optional<std::string> SaveFile(const std::string& filter, const std::string& initialName) override;
  // A dialog of the prompt, a plain text box ("text") and OK and Cancel.
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title) override;

  // "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*" as Qt's "Lexi Quarry Data (*.lqd *.LQD);;..."
  static QString QtFilter(const std::string& filter);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace lq
