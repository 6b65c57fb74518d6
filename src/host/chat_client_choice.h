// ChatClientChoice: the chat client the program talks through, chosen once at its start.
#pragma once

#include <string>

#include "chatlink/chat_client.h"
#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"

namespace lq {

class ChatClientChoice {
 public:
  // The chat client's library when it lies in folder, else the practice room. A second copy
  // loads nothing: it only says so and ends.
  ChatClientChoice(LibraryClient& library, ChatClient& practiceRoom, const std::string& folder,
                   bool anotherCopyRunning);

  ChatClient& Client() const { return *client_; }
  // No library in the folder: the practice room stands in, and its window is shown.
  bool Practice() const { return practice_; }
  // Opens the link over Client(), unless a second copy runs or the library is there but
  // unusable; the result Console::Load takes (non-zero: the link cannot be opened).
  int OpenLink(ChatLink& link) const;

 private:
  ChatClient* client_;
  bool practice_ = true;
  bool anotherCopyRunning_;
  bool libraryBroken_ = false;
};

}  // namespace lq
