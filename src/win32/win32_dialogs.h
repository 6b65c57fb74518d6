// Win32Dialogs: the core's dialog requests as MessageBoxA and the common open and save dialogs.
#pragma once

#include <windows.h>

#include <string>

#include "ui/dialogs.h"

namespace lq {

class Win32Dialogs : public Dialogs {
 public:
  // The window dialogs belong to while it is shown (the main window); otherwise the active one.
  void SetOwner(HWND owner) { owner_ = owner; }
  MessageAnswer Message(const std::string& text, const std::string& title, MessageButtons buttons) override;
  std::optional<std::string> OpenFile(const std::string& filter, const std::string& initialName) override;
  std::optional<std::string> SaveFile(const std::string& filter, const std::string& initialName) override;
  // A dialog made in memory: the prompt, a box of several lines (kTextBoxId), OK and Cancel.
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title) override;
  static constexpr int kTextBoxId = 101;

  // "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*" as the dialogs' list of pairs, each
  // part ended by a NUL and the whole by a second one.
  static std::string CommonDialogFilter(const std::string& filter);
  // MessageBoxA's flags for the buttons and the standard icon of the message's kind.
  static UINT MessageBoxFlags(const std::string& text, const std::string& title, MessageButtons buttons);

 private:
  HWND Owner() const;
  std::optional<std::string> FileDialog(bool save, const std::string& filter, const std::string& initialName);

  HWND owner_ = nullptr;
};

// Text as a window shows it: bytes as they are (Windows-1252 through the A functions), a NUL,
// which would end the text early, shown as a blank.
std::string PlainWindowText(const std::string& text);

}  // namespace lq
