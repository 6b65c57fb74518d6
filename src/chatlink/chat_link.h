// ChatLink: saying lines with the status rules, fetching the chat text, line scans and Pause.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "chatlink/chat_client.h"
#include "chatlink/chat_dialect.h"
#include "chatlink/event_loop.h"

namespace lq {

class ChatLink : public ChatSink {
 public:
  // A request that keeps asking to be repeated gives up after this many attempts.
  static constexpr int kMaxAttempts = 200;
  // FetchChatText gives up when no chat text has arrived within this time.
  static constexpr int kFetchTimeoutMs = 10000;
  static constexpr int kTimer1IntervalMs = 333;

  ChatLink(ChatClient& client, EventLoop& loop, std::string exe);

  // Where the link tells the host that it gave up (the main window's status line).
  void SetNotifier(std::function<void(const std::string&)> notify) { notify_ = std::move(notify); }

  int16_t Open();
  // After KillDDE nothing more reaches the plug-in: a handler still running at exit sends nothing.
  void Close();
  void Register() { client_.DapiRegister(exe_); }

  // Says one line (SayInRoom, empty target) or sends one private message (PrivateMessage). A
  // line the plug-in drops is lost without notice.
  void SendLine(SendKind kind, const std::string& target, const std::string& text);
  // Requests the whole chat text and waits for it; false when it did not come (ChatText empty).
  bool FetchChatText();
  // Waits 2 x level ticks of Timer1 while events keep being processed; level 0 is one pass.
  void Pause(int level);

  const std::string& ChatText() const { return chatText_; }
  const std::string& LinkStatus() const { return linkStatus_; }
  bool Timer1Running() const { return pauseDepth_ > 0; }
  const std::string& Exe() const { return exe_; }

  void StatusCallback(const std::string& status) override { linkStatus_ = status; }
  void EventCallback(const std::string& name, int16_t, const std::string& text) override {
    if (name == kHostNoticeEvent) Notify(text);
  }
  void TextCallback(std::string_view text) override;

  static constexpr const char* kGaveUpSending = "Chat client keeps refusing: a line was dropped";
  static constexpr const char* kGaveUpFetching = "No chat text came from the chat client";

 private:
  // The retry loop around one request; false when it gave up.
  bool Request(const std::function<void()>& call);
  void Notify(const std::string& message) {
    if (notify_) notify_(message);
  }

  ChatClient& client_;
  EventLoop& loop_;
  std::string exe_;
  std::function<void(const std::string&)> notify_;
  std::string linkStatus_;
  std::string chatText_;
  bool open_ = false;
  int pauseTicks_ = 0;
  int pauseDepth_ = 0;
  EventLoop::TimerId timer1_ = 0;
};

// One caller's walk through one text; scans never disturb each other.
class LineScan {
 public:
  // Returns the next piece up to the separator. A non-empty text starts the scan over that
  // text; an empty text goes on with the rest left by the previous call.
  std::string GetNext(const std::string& text, const std::string& separator);

 private:
  std::string rest_;
  size_t pos_ = 0;
};

}  // namespace lq
