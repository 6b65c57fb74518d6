// PracticeRoom: keeps the promises of the plug-in: a status before each request returns, the
// chat text later from the event loop, the host's lines echoed under the host's avatar name.
#include "practice/practice_room.h"

#include "chatlink/chat_dialect.h"

namespace lq {

PracticeRoom::PracticeRoom(EventLoop& loop, size_t maxTextBytes) : loop_(loop), maxTextBytes_(maxTextBytes) {}

int16_t PracticeRoom::InitDDE(const std::string&, ChatSink* sink) {
  ++initCalls;
  if (initResult_ == 0) sink_ = sink;
  return initResult_;
}

void PracticeRoom::KillDDE() {
  ++killCalls;
  sink_ = nullptr;
  ++generation_;
}

void PracticeRoom::DapiRegister(const std::string&) { ++registerCalls; }

void PracticeRoom::GiveStatus() {
  std::string status = defaultStatus_;
  if (!scripted_.empty()) {
    status = scripted_.front();
    scripted_.pop_front();
  }
  if (sink_) sink_->StatusCallback(status);
}

bool PracticeRoom::NextStatusAccepts() const {
  return ParseStatus(scripted_.empty() ? defaultStatus_ : scripted_.front()) == RequestStatus::Done;
}

void PracticeRoom::ScriptStatuses(std::vector<std::string> statuses) {
  scripted_.assign(statuses.begin(), statuses.end());
}

void PracticeRoom::DapiCommunicate(const std::string&, int16_t kind, const std::string& target,
                                   const std::string& text) {
  ++communicateCalls;
  sent.push_back({kind, target, text});
  bool accepted = NextStatusAccepts();
  GiveStatus();
  if (!accepted) return;
  if (kind == static_cast<int16_t>(SendKind::PrivateMessage)) {
    AddLine(PrivateLineTo(target, text));
  } else {
    AddLine(SaidLine(hostAvatar_, text));
  }
}

void PracticeRoom::DapiGetAllText(const std::string&) {
  ++getAllTextCalls;
  bool accepted = NextStatusAccepts();
  GiveStatus();
  if (!accepted || neverDeliver_) return;
  int generation = generation_;
  loop_.Post(deliveryDelayMs_, [this, generation] {
    if (generation != generation_ || !sink_) return;
    // Ended as the real client ends its text, for the time of the call: the room's text may be
    // many megabytes, a copy of it would cost more than the two small edits.
    std::string& text = useForced_ ? forcedText_ : text_;
    const size_t length = text.size();
    text += kChatTextEnd;
    sink_->TextCallback(text);
    text.erase(length, kChatTextEnd.size());
  });
}

void PracticeRoom::AddLine(const std::string& line) {
  text_ += line;
  text_ += "\r\n";
  if (text_.size() > maxTextBytes_) {
    // Free a quarter of the bound at once: trimming just enough for each new line would move
    // the whole text on nearly every line.
    size_t keep = maxTextBytes_ - maxTextBytes_ / 4;
    size_t cut = text_.find("\r\n", text_.size() - keep);
    size_t drop = cut == std::string::npos ? text_.size() : cut + 2;
    text_.erase(0, drop);
    dropped_ += drop;
  }
  if (LineAdded) LineAdded(line);
  if (Changed) Changed();
}

void PracticeRoom::ClearText() {
  dropped_ += text_.size();
  ++clears_;
  text_.clear();
  if (Changed) Changed();
}

void PracticeRoom::SayAsPlayer(const std::string& name, const std::string& text) {
  AddLine(SaidLine(name, text));
}

void PracticeRoom::PrivateToHost(const std::string& name, const std::string& text) {
  AddLine(PrivateLineFrom(name, text));
}

void PracticeRoom::SystemItem(const std::string& item) { AddLine(ItemLine(item)); }

void PracticeRoom::SetHostAvatar(const std::string& name) {
  hostAvatar_ = name;
  if (Changed) Changed();
}

}  // namespace lq
