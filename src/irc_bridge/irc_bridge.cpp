// Bridge: the network thread's session (registration, SASL, join, reading, paced writing,
// reconnecting) and the program thread's side (queueing lines, the chat text, notices).
#include "irc_bridge/irc_bridge.h"

#include <algorithm>

#include "chatlink/chat_dialect.h"
#include "text/code_page.h"

namespace lq::irc {
namespace {

constexpr int kCapWaitMs = 3000;
constexpr int kRegisterTimeoutS = 30;
constexpr int kQuietPingS = 90;
constexpr int kQuietGiveUpS = 180;
constexpr int kQuitWaitMs = 1000;
constexpr int kIdleTickMs = 1000;
constexpr size_t kMaxLineBytes = 510;  // 512 with CR LF
// Room kept for ":nick!user@host " before the server knows our own prefix.
constexpr size_t kUnknownHostBytes = 10 + 63 + 4;
constexpr size_t kMaxReasonBytes = 120;

// IRC's own letter case (RFC 1459): {}|~ are the lower case of []\^.
char IrcLower(char c) {
  if (c >= 'A' && c <= '^') return static_cast<char>(c + 32);
  return c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IrcLower(a[i]) != IrcLower(b[i])) return false;
  }
  return true;
}

bool HasToken(const std::string& list, std::string_view token) {
  size_t at = 0;
  while (at < list.size()) {
    size_t end = std::min(list.find(' ', at), list.size());
    std::string_view word = std::string_view(list).substr(at, end - at);
    if (word.substr(0, word.find('=')) == token) return true;
    at = end + 1;
  }
  return false;
}

// The nick to try after the n-th refusal: Nick_, Nick__, then the nick's first letters and a number.
std::string NickCandidate(const std::string& nick, int refused) {
  if (refused == 0) return nick;
  if (refused <= 2) return nick + std::string(static_cast<size_t>(refused), '_');
  return nick.substr(0, 6) + std::to_string(10 + (refused * 37) % 90);
}

int SecondsSince(Clock::time_point then, Clock::time_point now) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now - then).count());
}

}  // namespace

void TokenBucket::Refill(Clock::time_point now) {
  double seconds = std::chrono::duration<double>(now - at_).count();
  if (seconds > 0) tokens_ = std::min(burst_, tokens_ + seconds * rate_);
  at_ = std::max(at_, now);
}

bool TokenBucket::TryTake(Clock::time_point now) {
  Refill(now);
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

int TokenBucket::MsUntilNext(Clock::time_point now) {
  Refill(now);
  if (tokens_ >= 1) return 0;
  return static_cast<int>((1 - tokens_) / rate_ * 1000) + 1;
}

// What only the network thread touches during one connection.
struct Bridge::Session {
  IrcSocket socket;
  TokenBucket bucket;
  std::string input;
  bool skippingLongLine = false;
  bool capsPending = true;
  std::string caps;
  bool registered = false;
  bool joined = false;
  int nickRefusals = 0;
  std::string tryingNick;
  std::string endWhy;  // set when the server's answer ends the session
  Clock::time_point began, capDeadline, lastHeard;
  bool pingSent = false;

  explicit Session(const Settings& s)
      : bucket(s.Burst, s.Rate, Clock::now()), began(Clock::now()), capDeadline(began + std::chrono::milliseconds(kCapWaitMs)), lastHeard(began) {}
  bool Send(const std::string& line) { return socket.SendAll(line); }
};

Bridge::Bridge(Settings settings, std::string chatText)
    : settings_(std::move(settings)), nick_(settings_.Nick), transcript_(std::move(chatText)) {}

Bridge::~Bridge() { Stop(); }

bool Bridge::Start(std::string& why) {
  thread_ = std::thread([this] { Run(); });
  std::unique_lock<std::mutex> lock(mutex_);
  if (!changed_.wait_for(lock, std::chrono::milliseconds(kStartTimeoutMs), [this] { return startDone_; })) {
    startFailure_ = "no way into " + settings_.Channel + " on " + settings_.Server + " within " +
                    std::to_string(kStartTimeoutMs / 1000) + " s";
  }
  if (everJoined_) return true;
  why = startFailure_;
  lock.unlock();
  Stop();
  return false;
}

void Bridge::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  waker_.Wake();
  stopWaker_.Wake();
  if (thread_.joinable()) thread_.join();
}

std::string Bridge::Nick() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return nick_;
}

std::string Bridge::Say(int16_t kind, const std::string& target, const std::string& text) {
  if (kind != 0 && kind != 2) return "-1";
  if (kind == 2 && !IsNick(target)) return "-1";
  std::string said = OneLine(text);
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string& to = kind == 0 ? settings_.Channel : target;
  std::vector<std::string> texts{said};
  std::string echo = kind == 0 ? SaidLine(nick_, said) : PrivateLineTo(target, said);
  std::vector<std::string> echoes{echo};
  if (auto grid = kind == 0 ? ReadGridLine(echo) : std::nullopt) {
    for (const std::string& row : GridRows(*grid)) texts.push_back(row);
    if (!toldHowToAnswer_) texts.push_back(HowToAnswer(nick_));
  }
  size_t reserve = prefixBytes_ ? prefixBytes_ : nick_.size() + kUnknownHostBytes;
  size_t head = std::string("PRIVMSG ").size() + to.size() + 2;
  size_t room = kMaxLineBytes > head + reserve ? kMaxLineBytes - head - reserve : 64;
  std::vector<std::string> lines;
  size_t bytes = 0;
  for (const std::string& t : texts) {
    if (t.empty()) continue;  // IRC has no empty message; the echo stays
    for (const std::string& piece : SplitText(Cp1252ToUtf8(t), room)) {
      lines.push_back(ClientLine("PRIVMSG", to, piece));
      bytes += lines.back().size();
    }
  }
  if (queue_.size() + lines.size() > kMaxQueuedLines || queuedBytes_ + bytes > kMaxQueuedBytes) return "-1";
  for (size_t i = 1; i < texts.size(); ++i) echoes.push_back(SaidLine(nick_, texts[i]));
  if (texts.size() > 1) toldHowToAnswer_ = true;
  for (std::string& line : lines) queue_.push_back(std::move(line));
  queuedBytes_ += bytes;
  for (const std::string& e : echoes) AddToTranscript(e);
  waker_.Wake();
  return "0";
}

std::string Bridge::ChatText() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return transcript_;
}

std::string Bridge::TakeNotice() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (away_) {  // while away the host is told at every call, with the lines that wait now
    return "IRC link lost: " + awayWhy_ + "; trying " + settings_.Server + " again in " + std::to_string(retryIn_) +
           " s, " + std::to_string(queue_.size()) + " lines waiting";
  }
  std::string notice;
  notice.swap(notice_);
  return notice;
}

// Called with the mutex held.
void Bridge::AddToTranscript(const std::string& line) {
  if (transcript_.size() + line.size() + 2 > kMaxTranscript) {
    size_t cut = transcript_.find("\r\n", transcript_.size() / 4);
    transcript_.erase(0, cut == std::string::npos ? transcript_.size() : cut + 2);
  }
  transcript_ += line;
  transcript_ += "\r\n";
}

void Bridge::Run() {
  PrepareNetworkThread();
  int failures = 0;
  for (;;) {
    std::string why;
    bool joined = RunSession(why);
    int wait = std::min(kMaxBackOffSeconds, 1 << std::min(failures, 6));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (quit_) return;
      if (!everJoined_) {
        startFailure_ = why;
        startDone_ = true;
        changed_.notify_all();
        return;
      }
      if (joined) {
        failures = 0;
        wait = 1;
        AddToTranscript("*** IRC link lost (" + why + "); connecting again");
      }
      away_ = true;
      awayWhy_ = why;
      retryIn_ = wait;
    }
    ++failures;
    if (!WaitBackOff(wait)) return;
  }
}

bool Bridge::WaitBackOff(int seconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  return !changed_.wait_for(lock, std::chrono::seconds(seconds), [this] { return quit_; });
}

void Bridge::Joined(const std::string& prefix) {
  std::lock_guard<std::mutex> lock(mutex_);
  prefixBytes_ = prefix.size() + 2;
  if (!everJoined_) {
    everJoined_ = true;
    startDone_ = true;
    // A chat window that is never empty: a fetch of an empty text would wait for one.
    if (transcript_.empty()) AddToTranscript("*** Joined " + settings_.Channel + " on " + settings_.Server + " as " + nick_);
    changed_.notify_all();
    return;
  }
  away_ = false;
  AddToTranscript("*** Back in " + settings_.Channel + " as " + nick_);
  notice_ = "IRC link back: in " + settings_.Channel + " again, " + std::to_string(queue_.size()) +
            " waiting lines go out now";
}

bool Bridge::RunSession(std::string& why) {
  Session s(settings_);
  std::string error;
  if (!s.socket.Connect(settings_.Server, settings_.Port, kConnectTimeoutMs, stopWaker_, error) ||
      (settings_.Tls && !s.socket.StartTls(settings_.Server, settings_.CaFile, error))) {
    why = error;
    return false;
  }
  s.tryingNick = settings_.Nick;
  s.Send(ClientLine("CAP", "LS 302"));
  char buffer[8192];
  for (;;) {
    Clock::time_point now = Clock::now();
    bool waiting = false;  // lines in the queue
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (quit_) break;
      waiting = !queue_.empty();
    }
    if (s.capsPending && now >= s.capDeadline) SendRegistration(s, true);  // a server that does not negotiate
    while (s.joined && waiting) {
      std::string line;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty() || !s.bucket.TryTake(now)) break;
        line = queue_.front();
      }
      if (!s.Send(line)) {
        why = "the link broke while sending";
        return true;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.pop_front();
      queuedBytes_ -= line.size();
    }
    int timeout = kIdleTickMs;
    if (s.joined && waiting) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!queue_.empty()) timeout = std::min(timeout, s.bucket.MsUntilNext(now));
    }
    IrcSocket::Wait waited = s.socket.WaitFor(waker_, timeout);
    if (waited == IrcSocket::Wait::Woken) waker_.Drain();
    if (waited == IrcSocket::Wait::Readable) {
      long got = s.socket.Read(buffer, sizeof buffer);
      if (got == IrcSocket::kClosed || got == IrcSocket::kFailed) {
        why = s.endWhy.empty() ? "the server closed the link" : s.endWhy;
        return s.joined;
      }
      if (got > 0) {
        s.lastHeard = Clock::now();
        s.pingSent = false;
        s.input.append(buffer, static_cast<size_t>(got));
        size_t start = 0;
        for (size_t lf; (lf = s.input.find('\n', start)) != std::string::npos; start = lf + 1) {
          std::string_view line(s.input.data() + start, lf - start);
          if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
          if (s.skippingLongLine) {
            s.skippingLongLine = false;
          } else if (!line.empty()) {
            HandleLine(s, ParseLine(line));
          }
          if (!s.endWhy.empty()) break;
        }
        s.input.erase(0, start);
        if (s.input.size() > kMaxIncomingLine) {  // the rest of this line is passed over
          s.input.clear();
          s.skippingLongLine = true;
        }
      }
    }
    if (!s.endWhy.empty()) {
      why = s.endWhy;
      return s.joined;
    }
    now = Clock::now();
    if (!s.registered && SecondsSince(s.began, now) > kRegisterTimeoutS) {
      why = "the server did not let the bridge in";
      return false;
    }
    if (SecondsSince(s.lastHeard, now) > kQuietGiveUpS) {
      why = "no word from the server for " + std::to_string(kQuietGiveUpS) + " s";
      return s.joined;
    }
    if (!s.pingSent && SecondsSince(s.lastHeard, now) > kQuietPingS) {
      s.pingSent = s.Send(ClientLine("PING", "", "lexiquarry"));
    }
  }
  // Asked to stop: say goodbye and give the server a moment to see it.
  if (s.registered && s.Send(ClientLine("QUIT", "", "Lexi Quarry closed"))) {
    Clock::time_point until = Clock::now() + std::chrono::milliseconds(kQuitWaitMs);
    while (Clock::now() < until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (s.socket.WaitFor(waker_, static_cast<int>(left)) == IrcSocket::Wait::Readable) {
        long got = s.socket.Read(buffer, sizeof buffer);
        if (got == IrcSocket::kClosed || got == IrcSocket::kFailed) break;
      } else {
        waker_.Drain();
      }
    }
  }
  return s.joined;
}

void Bridge::SendRegistration(Session& s, bool withPassword) {
  s.capsPending = false;
  if (withPassword && !settings_.Password.empty()) s.Send(ClientLine("PASS", settings_.Password));
  s.Send(ClientLine("NICK", s.tryingNick));
  s.Send(ClientLine("USER", s.tryingNick + " 0 *", "Lexi Quarry"));
}

void Bridge::HandleLine(Session& s, const Message& m) {
  auto param = [&m](size_t i) -> const std::string& {
    static const std::string none;
    return i < m.Params.size() ? m.Params[i] : none;
  };
  const std::string& c = m.Command;
  if (c == "PING") {
    s.Send(ClientLine("PONG", "", param(0)));
  } else if (c == "CAP" && param(1) == "LS" && s.capsPending) {
    bool more = m.Params.size() >= 4 && param(2) == "*";
    s.caps += " " + m.Params.back();
    if (more) return;
    if (HasToken(s.caps, "sasl") && !settings_.Password.empty()) {
      s.Send(ClientLine("CAP", "REQ", "sasl"));
      SendRegistration(s, false);
    } else {
      SendRegistration(s, true);
      s.Send(ClientLine("CAP", "END"));
    }
  } else if (c == "CAP" && param(1) == "ACK") {
    s.Send(ClientLine("AUTHENTICATE", "PLAIN"));
  } else if (c == "CAP" && param(1) == "NAK") {
    s.Send(ClientLine("CAP", "END"));
  } else if (c == "AUTHENTICATE" && param(0) == "+") {
    std::string login = settings_.Nick + '\0' + settings_.Nick + '\0' + settings_.Password;
    std::string encoded = Base64(login);
    for (size_t at = 0; at < encoded.size(); at += 400) s.Send(ClientLine("AUTHENTICATE", encoded.substr(at, 400)));
    if (encoded.size() % 400 == 0) s.Send(ClientLine("AUTHENTICATE", "+"));
  } else if (c == "903") {
    s.Send(ClientLine("CAP", "END"));
  } else if (c == "902" || c == "904" || c == "905" || c == "906") {
    s.endWhy = "the server refused the login (SASL)";
  } else if (c == "421" && param(1) == "CAP" && s.capsPending) {
    SendRegistration(s, true);
  } else if (c == "464") {
    s.endWhy = "the server refused the password";
  } else if (c == "465") {
    s.endWhy = "the server bans this connection";
  } else if ((c == "432" || c == "433" || c == "436" || c == "437") && !s.registered) {
    s.tryingNick = NickCandidate(settings_.Nick, ++s.nickRefusals);
    if (s.nickRefusals > 20) s.endWhy = "the server takes none of the nicks tried";
    else s.Send(ClientLine("NICK", s.tryingNick));
  } else if (c == "001") {
    s.registered = true;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      nick_ = param(0).empty() ? s.tryingNick : ShownNick(param(0));  // the server's word: checked too
    }
    s.Send(ClientLine("JOIN", settings_.Channel));
  } else if (c == "JOIN" && SameName(m.Nick(), Nick()) && SameName(param(0), settings_.Channel)) {
    s.joined = true;
    Joined(m.Prefix);
  } else if ((c == "403" || c == "405" || c == "471" || c == "473" || c == "474" || c == "475" || c == "477") &&
             SameName(param(1), settings_.Channel)) {
    s.endWhy = "the server lets the bridge not into " + settings_.Channel + " (" + c + ")";
  } else if (c == "KICK" && SameName(param(1), Nick())) {
    s.endWhy = "kicked from " + settings_.Channel;
  } else if (c == "NICK" && SameName(m.Nick(), Nick())) {
    std::lock_guard<std::mutex> lock(mutex_);
    nick_ = ShownNick(param(0));
  } else if (c == "ERROR") {
    s.endWhy = "the server closed the link: " + ShownText(param(0)).substr(0, kMaxReasonBytes);
  } else if (c == "PRIVMSG" && m.Params.size() >= 2) {
    const std::string& text = param(1);
    if (!text.empty() && text.front() == '\x01') return;  // CTCP: nothing for the game
    std::string from = ShownNick(m.Nick());
    std::lock_guard<std::mutex> lock(mutex_);
    if (SameName(param(0), settings_.Channel)) {
      AddToTranscript(SaidLine(from, ShownText(text)));
    } else if (SameName(param(0), nick_)) {
      AddToTranscript(PrivateLineFrom(from, NormalisedAnswer(ShownText(text))));
    }
  }
}

}  // namespace lq::irc
