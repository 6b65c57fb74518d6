// The save-name helpers shared by every save command, and the kind of a message.
#include "ui/dialogs.h"

namespace lq {
namespace {

// ".ext" from the first pattern of "Description (*.EXT)|*.ext;*.other|...", or "" when that
// pattern names no single extension ("*.*", "*").
std::string FirstExtension(const std::string& filter) {
  size_t bar = filter.find('|');
  if (bar == std::string::npos) return "";
  std::string pattern = filter.substr(bar + 1, filter.find_first_of("|;", bar + 1) - (bar + 1));
  if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return "";
  std::string ext = pattern.substr(1);
  if (ext.find_first_of("*?") != std::string::npos) return "";
  return ext;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

bool MayCloseAfterAsking(Dialogs& dialogs, const std::string& text, const std::string& title,
                         const std::function<bool()>& save) {
  switch (dialogs.Message(text, title, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return save();
    case MessageAnswer::Cancel: return false;
    default: return true;
  }
}

MessageKind KindOfMessage(const std::string& text, const std::string& title, MessageButtons buttons) {
  if (Contains(title, "Error") || Contains(title, "Problem") || Contains(title, "Exiting") ||
      text.rfind("Run-time error", 0) == 0) {
    return MessageKind::Error;
  }
  // A refused entry or a full list stops what the host was doing without being a failure.
  if (title.rfind("Warning", 0) == 0 || Contains(title, "Ending") || Contains(title, "Required") ||
      Contains(title, "Full")) {
    return MessageKind::Warning;
  }
  if (buttons != MessageButtons::Ok) return MessageKind::Question;
  return MessageKind::Information;
}

std::string WithFilterExtension(const std::string& name, const std::string& filter) {
  size_t slash = name.find_last_of("/\\");
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (start >= name.size()) return name;  // a folder, not a file name
  // A leading dot starts a hidden name, not an extension.
  if (name.find('.', start + 1) != std::string::npos) return name;
  return name + FirstExtension(filter);
}

std::optional<std::string> AskSaveName(Dialogs& dialogs, const std::string& filter,
                                       const std::string& initialName) {
  std::optional<std::string> name = dialogs.SaveFile(filter, initialName);
  if (!name || name->empty()) return std::nullopt;
  return WithFilterExtension(*name, filter);
}

}  // namespace lq
