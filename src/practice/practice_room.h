// PracticeRoom: the built-in chat client, a chat room in the process behind the plug-in interface.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "chatlink/chat_client.h"
#include "chatlink/event_loop.h"

namespace lq {

class PracticeRoom : public ChatClient {
 public:
  // Oldest lines are dropped beyond this, as a chat window's history is bounded.
  static constexpr size_t kMaxTextBytes = 32u << 20;

  // maxTextBytes: the bound of the chat text (tests use a small one).
  explicit PracticeRoom(EventLoop& loop, size_t maxTextBytes = kMaxTextBytes);

  int16_t InitDDE(const std::string& exe, ChatSink* sink) override;
  void KillDDE() override;
  void DapiRegister(const std::string& exe) override;
  void DapiCommunicate(const std::string& exe, int16_t kind, const std::string& target,
                       const std::string& text) override;
  void DapiGetAllText(const std::string& exe) override;

  // The room as players see it.
  void SayAsPlayer(const std::string& name, const std::string& text);
  void PrivateToHost(const std::string& name, const std::string& text);
  void SystemItem(const std::string& item);
  // Adds a raw line, as the chat client would show it.
  void AddLine(const std::string& line);
  void ClearText();

  const std::string& Text() const { return text_; }
  // Where Text() begins among all bytes the room has held (those dropped from its front count),
  // so a view can append only what it has not shown. ClearText() starts a new text.
  uint64_t TextStart() const { return dropped_; }
  int TextClears() const { return clears_; }
  const std::string& HostAvatar() const { return hostAvatar_; }
  void SetHostAvatar(const std::string& name);

  // For tests: statuses to give the next requests in order (then the default status), the
  // result of InitDDE, the wait before the text is delivered, and never delivering it.
  void ScriptStatuses(std::vector<std::string> statuses);
  void SetDefaultStatus(const std::string& status) { defaultStatus_ = status; }
  void SetInitResult(int16_t result) { initResult_ = result; }
  void SetDeliveryDelayMs(int ms) { deliveryDelayMs_ = ms; }
  void SetNeverDeliver(bool never) { neverDeliver_ = never; }
  // Replaces the delivered text (for tests of odd chat text), which the room ends as its own;
  // use false: the room's own text.
  void SetDeliveredText(std::string text, bool use) { forcedText_ = std::move(text); useForced_ = use; }

  // Counts of the calls received, for tests.
  int initCalls = 0, killCalls = 0, registerCalls = 0, communicateCalls = 0, getAllTextCalls = 0;
  // What each DapiCommunicate attempt carried.
  struct Sent {
    int16_t kind;
    std::string target;
    std::string text;
  };
  std::vector<Sent> sent;

  // The window's redraw, and a hook for each line added (the player's card reads "LQ " lines).
  std::function<void()> Changed;
  std::function<void(const std::string&)> LineAdded;

 private:
  void GiveStatus();
  // Whether the status the next request gets lets it through (the chat client shows the line).
  bool NextStatusAccepts() const;

  EventLoop& loop_;
  ChatSink* sink_ = nullptr;
  std::string text_;
  size_t maxTextBytes_;
  uint64_t dropped_ = 0;
  int clears_ = 0;
  std::string hostAvatar_ = "Host";
  std::deque<std::string> scripted_;
  std::string defaultStatus_ = "0";
  int16_t initResult_ = 0;
  int deliveryDelayMs_ = 0;
  bool neverDeliver_ = false;
  std::string forcedText_;
  bool useForced_ = false;
  // Deliveries still on their way belong to the link they were requested from.
  int generation_ = 0;
};

}  // namespace lq
