// Answer collection: one linear pass over the chat text with a name index for the lookups.
#include "host/answer_collection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/banner.h"
#include "host/scoring.h"
#include "text/numbers.h"

namespace lq {
namespace {

constexpr std::string_view kPrivatePrefix = "ESP from";
constexpr std::string_view kStar = "*";
constexpr const char* kAnsweredMark = "+";

// Start of the last occurrence of marker in text (reverse Horspool), npos when none.
size_t FindLast(std::string_view text, std::string_view marker) {
  const size_t m = marker.size();
  if (m == 0 || m > text.size()) return std::string_view::npos;
  // skip[c]: how far the window may move left when its first byte is c.
  std::array<size_t, 256> skip;
  skip.fill(m);
  for (size_t k = m - 1; k >= 1; --k) skip[static_cast<unsigned char>(marker[k])] = k;
  size_t pos = text.size() - m;
  while (true) {
    if (std::memcmp(text.data() + pos, marker.data(), m) == 0) return pos;
    size_t step = skip[static_cast<unsigned char>(text[pos])];
    if (pos < step) return std::string_view::npos;
    pos -= step;
  }
}

// The next piece of rest up to CR LF (the whole rest when there is none); rest moves past it.
std::string_view NextLine(std::string_view& rest) {
  const char* begin = rest.data();
  size_t from = 0;
  while (from < rest.size()) {
    const void* found = std::memchr(begin + from, '\r', rest.size() - from);
    if (found == nullptr) break;
    size_t cr = static_cast<size_t>(static_cast<const char*>(found) - begin);
    if (cr + 1 < rest.size() && begin[cr + 1] == '\n') {
      std::string_view line = rest.substr(0, cr);
      rest.remove_prefix(cr + 2);
      return line;
    }
    from = cr + 1;
  }
  std::string_view line = rest;
  rest = std::string_view();
  return line;
}

std::string_view TrimView(std::string_view text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::string_view();
  size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

void LowerInto(std::string_view text, std::string& out) {
  out.assign(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// True for "*", or when the first three characters of the answer form a plain number.
bool IsAcceptedAnswer(std::string_view answer) {
  return answer == kStar || IsPlainNumber(std::string(answer.substr(0, 3)));
}

class Collector {
 public:
  explicit Collector(GameState& state) : state_(state) {
    int current = state.CurrentPuzzle;
    gridSent_ = current >= 1 && current <= kMaxPuzzles && state.GridSent[current];
    players_ = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
    index_.reserve(2 * kMaxPlayers);
    for (int slot = 1; slot <= players_; ++slot) {
      LowerInto(state.Players[slot].Name, key_);
      index_.try_emplace(key_, Entry{slot, -1});  // the first player of a name is the one found
    }
    if (state.TieBreakMode) {
      int tied = std::clamp<int>(state.TieCount, 0, kMaxFinal);
      for (int i = 1; i <= tied; ++i) {
        tied_.emplace_back();
        LowerInto(state.FinalList[i].Name, tied_.back());
      }
    }
  }

  std::string Marker() const {
    return gridSent_ ? kGridMarkerPrefix + std::to_string(state_.CurrentPuzzle) : kBannerLine1;
  }

  void ConsiderLine(std::string_view line) {
    if (line.substr(0, kPrivatePrefix.size()) != kPrivatePrefix) return;
    std::string_view rest = line.size() > 9 ? line.substr(9) : std::string_view();
    size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return;  // no sender to tell
    std::string_view name = TrimView(rest.substr(0, colon));
    if (name.empty()) return;  // no avatar has an empty name; such a player could not be told
    std::string_view answer = colon + 2 <= rest.size() ? rest.substr(colon + 2) : std::string_view();
    if (IsAcceptedAnswer(answer)) RecordAnswer(name, answer);
  }

  // Writes the answers back in arrival order and ranks the players.
  CollectionResult Finish() {
    std::vector<const Heard*> order;
    order.reserve(heard_.size());
    for (const Heard& heard : heard_) order.push_back(&heard);
    std::sort(order.begin(), order.end(),
              [](const Heard* a, const Heard* b) { return a->arrival < b->arrival; });
    for (size_t i = 0; i < order.size(); ++i) {
      AnswerRecord& record = state_.Answers[i + 1];
      record.Name = order[i]->name;
      record.Answer = order[i]->answer;
      record.Points = Tenths();
    }
    state_.AnswerCount = static_cast<int16_t>(order.size());
    RankPlayers(state_);
    return CollectionResult{tableFull_};
  }

 private:
  struct Entry {
    int playerSlot = 0;  // first player of this name, 0 when none
    int heard = -1;      // index into heard_, -1 when no answer yet
  };
  // An answer of this collection. A changed answer goes to the end of the table, so the
  // table's order is the order of each entry's last change.
  struct Heard {
    std::string name;
    std::string answer;
    uint64_t arrival = 0;
  };

  void RecordAnswer(std::string_view name, std::string_view answer) {
    const bool star = answer == kStar;
    LowerInto(name, key_);
    auto found = index_.find(key_);
    Entry* entry = found == index_.end() ? nullptr : &found->second;
    int slot = entry == nullptr ? 0 : entry->playerSlot;

    if (state_.TieBreakMode) {
      if (std::find(tied_.begin(), tied_.end(), key_) == tied_.end()) return;
      if (slot != 0) state_.Players[slot].PuzzleAnswer = kAnsweredMark;
    } else if (slot != 0) {
      if (!star && gridSent_) state_.Players[slot].PuzzleAnswer = kAnsweredMark;
    } else {
      if (!star && !gridSent_) return;
      if (players_ >= kMaxPlayers) {
        tableFull_ = true;  // refused whole: an answer without a player could not be credited
        return;
      }
      slot = ++players_;
      state_.PlayerCount = static_cast<int16_t>(players_);
      state_.Players[slot] = PlayerRecord{std::string(name), star ? "" : kAnsweredMark, {}, {}};
      entry = &index_.try_emplace(key_).first->second;
      entry->playerSlot = slot;
    }

    if (star || !gridSent_) return;
    if (entry == nullptr) entry = &index_.try_emplace(key_).first->second;
    if (entry->heard < 0) {
      if (heard_.size() >= static_cast<size_t>(kMaxPlayers)) {
        tableFull_ = true;
        return;
      }
      entry->heard = static_cast<int>(heard_.size());
      heard_.push_back(Heard{std::string(name), std::string(answer), nextArrival_++});
    } else {
      Heard& heard = heard_[entry->heard];
      if (heard.answer == answer) return;  // the same answer again keeps its place
      heard.name.assign(name);
      heard.answer.assign(answer);
      heard.arrival = nextArrival_++;
    }
  }

  GameState& state_;
  bool gridSent_ = false;
  int players_ = 0;
  std::unordered_map<std::string, Entry> index_;  // lower-cased name
  std::vector<std::string> tied_;                 // lower-cased FinalList names
  std::vector<Heard> heard_;
  std::string key_;  // reused so the lookups do not allocate
  uint64_t nextArrival_ = 0;
  bool tableFull_ = false;
};

}  // namespace

CollectionResult CollectFromChatText(GameState& state, const std::string& chatText) {
  Collector collector(state);
  std::string_view text(chatText);
  // The scan starts one character into the last marker, or at the second character of the text.
  if (!text.empty()) text.remove_prefix(1);
  size_t last = FindLast(text, collector.Marker());
  if (last != std::string_view::npos) text.remove_prefix(last + 1);

  std::string_view rest = text;
  // The first line is the rest of the marker line and never counts; an empty line ends the scan.
  if (!NextLine(rest).empty()) {
    for (std::string_view line = NextLine(rest); !line.empty(); line = NextLine(rest)) {
      collector.ConsiderLine(line);
    }
  }
  return collector.Finish();
}

}  // namespace lq
