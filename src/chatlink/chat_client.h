// ChatClient: the chat client's plug-in interface as a C++ interface, and the sink of its callbacks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

class ChatSink {
 public:
  virtual ~ChatSink() = default;
  virtual void StatusCallback(const std::string& status) = 0;
  virtual void EventCallback(const std::string& name, int16_t code, const std::string& text) = 0;
  // The chat text as the client ends it: through its terminator, the first NUL, with the
  // client's four end characters before it (kChatTextEnd). The text is the caller's: copy what
  // is kept.
  virtual void TextCallback(std::string_view text) = 0;
};

class ChatClient {
 public:
  virtual ~ChatClient() = default;
  // 0 = the link is open; the sink receives every callback from then on.
  virtual int16_t InitDDE(const std::string& exe, ChatSink* sink) = 0;
  virtual void KillDDE() = 0;
  virtual void DapiRegister(const std::string& exe) = 0;
  virtual void DapiCommunicate(const std::string& exe, int16_t kind, const std::string& target,
                               const std::string& text) = 0;
  virtual void DapiGetAllText(const std::string& exe) = 0;
};

}  // namespace lq
