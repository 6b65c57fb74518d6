// Bridge: one IRC server and channel behind the plug-in's calls. A network thread of its own
// connects, reads and writes; the program's thread only hands lines over and takes the chat
// text, so every callback into the program happens inside the program's own calls.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "irc_bridge/irc_settings.h"
#include "irc_bridge/irc_socket.h"
#include "irc_bridge/irc_text.h"

namespace lq::irc {

using Clock = std::chrono::steady_clock;

// Pacing of outgoing lines: `burst` lines at once, then `rate` lines a second.
class TokenBucket {
 public:
  TokenBucket(double burst, double rate, Clock::time_point now) : burst_(burst), rate_(rate), tokens_(burst), at_(now) {}
  bool TryTake(Clock::time_point now);
  // How long until a line may go out (0: now).
  int MsUntilNext(Clock::time_point now);

 private:
  void Refill(Clock::time_point now);
  double burst_, rate_, tokens_;
  Clock::time_point at_;
};

class Bridge {
 public:
  static constexpr int kConnectTimeoutMs = 10000;
  static constexpr int kStartTimeoutMs = 20000;
  // Lines waiting to go out; a line that does not fit is refused (status "-1").
  static constexpr size_t kMaxQueuedLines = 1000;
  static constexpr size_t kMaxQueuedBytes = 256 * 1024;
  // The chat text kept; beyond it the oldest quarter goes, at a line's start.
  static constexpr size_t kMaxTranscript = 16 * 1024 * 1024;
  // A line from the server longer than this (tags included) is passed over.
  static constexpr size_t kMaxIncomingLine = 16 * 1024;
  static constexpr int kMaxBackOffSeconds = 60;

  // chatText: the text kept from an earlier link of the process, as a chat window keeps it.
  explicit Bridge(Settings settings, std::string chatText = "");
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Connects, registers and joins the channel; false, with why, when that did not happen.
  bool Start(std::string& why);
  // Says goodbye to the server and ends the network thread.
  void Stop();

  // One DapiCommunicate: "0" when the line is said or waits in the queue, "-1" when it is refused
  // (no room in the queue, a kind the bridge does not know, a target that is no nick).
  std::string Say(int16_t kind, const std::string& target, const std::string& text);
  // The chat text: every line since the start, each ended by CR LF.
  std::string ChatText() const;
  // What the host should read on the status line since the last call (empty: nothing new).
  std::string TakeNotice();

  std::string Nick() const;

 private:
  struct Session;
  void Run();
  // One connection from its start to its loss; false when it ended before the channel was joined.
  bool RunSession(std::string& why);
  void HandleLine(Session& session, const Message& m);
  // PASS (unless SASL logs in), NICK and USER.
  void SendRegistration(Session& session, bool withPassword);
  void AddToTranscript(const std::string& line);
  void Joined(const std::string& prefix);
  bool WaitBackOff(int seconds);

  const Settings settings_;
  Waker waker_;      // a line to send, or the end
  Waker stopWaker_;  // the end only: a connection being made waits on it
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool quit_ = false;
  bool everJoined_ = false;
  bool startDone_ = false;
  bool away_ = false;
  std::string awayWhy_;
  int retryIn_ = 0;  // seconds before the next try, as last set
  std::string startFailure_;
  std::string nick_;
  size_t prefixBytes_ = 0;  // ":nick!user@host " as the server puts it before our lines
  std::deque<std::string> queue_;
  size_t queuedBytes_ = 0;
  std::string transcript_;
  std::string notice_;
  bool toldHowToAnswer_ = false;
  int sessions_ = 0;
};

}  // namespace lq::irc
