// ChatClientChoice: a library that is there but does not load is a link that cannot be opened,
// never a silent fall back to the practice room.
#include "host/chat_client_choice.h"

#include "host/console.h"

namespace lq {

ChatClientChoice::ChatClientChoice(LibraryClient& library, ChatClient& practiceRoom, const std::string& folder,
                                   bool anotherCopyRunning)
    : client_(&practiceRoom), anotherCopyRunning_(anotherCopyRunning) {
  if (anotherCopyRunning) return;
  std::string detail;
  switch (library.Load(folder, detail)) {
    case LibraryClient::LoadResult::Loaded:
      client_ = &library;
      practice_ = false;
      break;
    case LibraryClient::LoadResult::Broken:
      libraryBroken_ = true;
      practice_ = false;
      break;
    case LibraryClient::LoadResult::NotThere:
      break;
  }
}

int ChatClientChoice::OpenLink(ChatLink& link) const {
  if (anotherCopyRunning_) return 0;  // Console::Load ends the program first
  if (libraryBroken_) return kDdeInitError;
  return link.Open();
}

}  // namespace lq
