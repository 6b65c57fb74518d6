// ChatLink: the program's only road into the chat.
#include "chatlink/chat_link.h"

#include <memory>

namespace lq {

// Passes requests to the client and gathers its answers through callbacks: Open hands over this
// object as the sink, StatusCallback sets the status that Request judges, and TextCallback fills
// the text FetchChatText waits for. Until Open succeeds, SendLine and FetchChatText send nothing.
// FetchChatText and Pause run the event loop while waiting, so other handlers may run in between.
ChatLink::ChatLink(ChatClient& client, EventLoop& loop, std::string exe)
    : client_(client), loop_(loop), exe_(std::move(exe)) {}

int16_t ChatLink::Open() {
  int16_t result = client_.InitDDE(exe_, this);
  open_ = result == 0;
  return result;
}

void ChatLink::Close() {
  if (!open_) return;
  // Cleared before KillDDE, so a handler running during the shutdown can no longer send.
  open_ = false;
  client_.KillDDE();
}

bool ChatLink::Request(const std::function<void()>& call) {
  if (!open_) return false;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    call();
    // Judges the status as it stands when the call returns; a client that sets none leaves the
    // previous one in force.
    switch (ParseStatus(linkStatus_)) {
      case RequestStatus::Done:
      case RequestStatus::Dropped: return true;
      case RequestStatus::Unregistered: client_.DapiRegister(exe_); break;
      case RequestStatus::Busy:
      case RequestStatus::Unknown: break;
    }
  }
  return false;
}

void ChatLink::SendLine(SendKind kind, const std::string& target, const std::string& text) {
  const auto number = static_cast<int16_t>(kind);
  // Testing open_ first keeps a closed link silent; Request's false would otherwise be reported as
  // giving up.
  if (open_ && !Request([&] { client_.DapiCommunicate(exe_, number, target, text); })) {
    Notify(kGaveUpSending);
  }
}

bool ChatLink::FetchChatText() {
  // Emptiness is the sign that nothing has arrived, so the old text must go first.
  chatText_.clear();
  if (!open_) return false;
  if (!Request([&] { client_.DapiGetAllText(exe_); })) {
    Notify(kGaveUpFetching);
    return false;
  }
  if (!chatText_.empty()) return true;
  auto timedOut = std::make_shared<bool>(false);
  // The tick also wakes ProcessEvents(true), which could otherwise block forever when no event
  // comes.
  EventLoop::TimerId bound = loop_.StartTimer(kFetchTimeoutMs, [timedOut] { *timedOut = true; });
  while (chatText_.empty() && !*timedOut) loop_.ProcessEvents(true);
  loop_.StopTimer(bound);
  if (chatText_.empty()) {
    Notify(kGaveUpFetching);
    return false;
  }
  return true;
}

void ChatLink::TextCallback(std::string_view text) {
  size_t nul = text.find('\0');
  if (nul != std::string_view::npos) {
    // For "Hi\r\nABCD" and a NUL, p is 9 and four characters stay; the loop below then strips the
    // line end, leaving "Hi".
    size_t p = nul + 1;  // 1-based position of the first NUL
    // The NUL, what follows and the four characters before it are the client's padding.
    if (p > 5) text = text.substr(0, p - 5);
  }
  while (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
  // Into the buffer of the last text: a fresh one of many megabytes would cost more in page
  // faults than the copy itself.
  chatText_.assign(text);
}

void ChatLink::Pause(int level) {
  // Nested pauses share one timer and counter, so each measures from its own start.
  int start = pauseTicks_;
  if (pauseDepth_++ == 0) {
    timer1_ = loop_.StartTimer(kTimer1IntervalMs, [this] { ++pauseTicks_; });
  }
  // Level 3 waits for 6 ticks, about two seconds.
  long long wanted = 2LL * level;
  loop_.ProcessEvents(false);
  while (pauseTicks_ - start < wanted) loop_.ProcessEvents(true);
  if (--pauseDepth_ == 0) loop_.StopTimer(timer1_);
}

std::string LineScan::GetNext(const std::string& text, const std::string& separator) {
  if (!text.empty()) {
    rest_ = text;
    pos_ = 0;
  }
  if (pos_ >= rest_.size()) {
    rest_.clear();
    pos_ = 0;
    return "";
  }
  // An empty separator would match at pos_ without advancing, so it takes the whole rest instead.
  size_t found = separator.empty() ? std::string::npos : rest_.find(separator, pos_);
  std::string piece;
  if (found == std::string::npos) {
    piece = rest_.substr(pos_);
    rest_.clear();
    pos_ = 0;
  } else {
    piece = rest_.substr(pos_, found - pos_);
    pos_ = found + separator.size();
  }
  return piece;
}

}  // namespace lq
