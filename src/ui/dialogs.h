// Dialogs: message boxes and file dialogs as requests the window system answers.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lq {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };
// What a message box tells, for the window system's standard icon.
enum class MessageKind { Information, Question, Warning, Error };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageAnswer Message(const std::string& text, const std::string& title,
                                MessageButtons buttons) = 0;
  // filter is "Description (*.EXT)|*.ext|All Files (*.*)|*.*"; empty result = cancelled. An
  // initialName that ends with a path separator is the folder the dialog opens in.
  virtual std::optional<std::string> OpenFile(const std::string& filter,
                                              const std::string& initialName) = 0;
  virtual std::optional<std::string> SaveFile(const std::string& filter,
                                              const std::string& initialName) = 0;
  // A text of several lines the host types or pastes into a box below the prompt, shown as
  // plain text; lines end with CR LF. Nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title) = 0;
};

// Shows a message with an OK button.
inline void ShowMessage(Dialogs& dialogs, const std::string& text, const std::string& title) {
  dialogs.Message(text, title, MessageButtons::Ok);
}

// An editor's question on closing with unsaved changes, with Yes, No and Cancel: Yes runs save.
// False keeps the window and its changes: Cancel, or a save that did not happen.
bool MayCloseAfterAsking(Dialogs& dialogs, const std::string& text, const std::string& title,
                         const std::function<bool()>& save);

// The kind of a message by its words and buttons: a failure (a title of "Error" or "Problem",
// "Program Exiting", a run-time error), a warning (a title of "Warning", a copy "Ending"), a
// question (Yes and No), or else information.
MessageKind KindOfMessage(const std::string& text, const std::string& title, MessageButtons buttons);

// The name with the first extension of the filter ("*.lqd" gives ".lqd") added when its last
// path component has none; a name with an extension of its own is kept as typed.
std::string WithFilterExtension(const std::string& name, const std::string& filter);

// The save dialog as every save command uses it: a name typed without an extension gets the
// filter's, as desktop save dialogs do, so the file is found again under the same filter.
// Nothing when the host cancelled or chose no name.
std::optional<std::string> AskSaveName(Dialogs& dialogs, const std::string& filter,
                                       const std::string& initialName);

}  // namespace lq
