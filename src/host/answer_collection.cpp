// Answer collection: the last marker is looked for from the end of the chat text, and only the
// lines after it are read, so a long chat costs little more than the current stage's lines.
#include "host/answer_collection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "chatlink/chat_dialect.h"
#include "host/scoring.h"
#include "text/code_page.h"
#include "text/numbers.h"

namespace lq {
namespace {

constexpr std::string_view kStar = "*";
constexpr const char* kAnsweredMark = "+";
constexpr size_t npos = std::string_view::npos;

// The last marker is looked for in blocks, from the end: small ones first, as it is usually
// recent, then larger ones, so that memchr runs long.
constexpr size_t kFirstBlockSize = 4 * 1024;
constexpr size_t kBlockSize = 64 * 1024;

// Start of the last marker occurrence that begins in [from, to), npos when none: memchr to each
// first byte (a dash or an asterisk, rare in chat), memcmp for the rest.
size_t FindLastIn(std::string_view text, size_t from, size_t to, std::string_view marker) {
  const size_t m = marker.size();
  if (m == 0 || m > text.size()) return npos;
  to = std::min(to, text.size() - m + 1);
  const char* data = text.data();
  size_t last = npos;
  while (from < to) {
    const void* hit = std::memchr(data + from, marker[0], to - from);
    if (hit == nullptr) break;
    size_t pos = static_cast<size_t>(static_cast<const char*>(hit) - data);
    if (std::memcmp(data + pos + 1, marker.data() + 1, m - 1) == 0) last = pos;
    from = pos + 1;
  }
  return last;
}

// Start of the last occurrence that begins at from or later, npos when none. Searched block by
// block from the end, so a recent marker is found after reading little more than what follows it.
size_t FindLastFrom(std::string_view text, size_t from, std::string_view marker) {
  for (size_t to = text.size(), block = kFirstBlockSize; to > from;
       block = std::min(2 * block, kBlockSize)) {
    const size_t blockStart = to - std::min(block, to - from);
    const size_t last = FindLastIn(text, blockStart, to, marker);
    if (last != npos) return last;
    to = blockStart;
  }
  return npos;
}

// Where the line that starts at pos ends: at the next CR LF, else at the end of the text.
size_t LineEnd(std::string_view text, size_t pos) {
  const char* data = text.data();
  while (pos < text.size()) {
    const void* hit = std::memchr(data + pos, '\r', text.size() - pos);
    if (hit == nullptr) break;
    size_t cr = static_cast<size_t>(static_cast<const char*>(hit) - data);
    if (cr + 1 < text.size() && data[cr + 1] == '\n') return cr;
    pos = cr + 1;
  }
  return text.size();
}

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x80 * kEachByte;

uint64_t LoadWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

// Up to eight bytes as a word; for texts of eight or more the last eight (overlapping).
uint64_t TailWord(std::string_view text, size_t from) {
  if (text.size() >= 8) return LoadWord(text.data() + text.size() - 8);
  uint64_t word = 0;
  for (size_t i = from; i < text.size(); ++i) {
    word |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * (i - from));
  }
  return word;
}

// A word whose bytes are each lowered by LowerCp1252.
uint64_t LowerEachByte(uint64_t word) {
  uint64_t lower = 0;
  for (int k = 0; k < 8; ++k) {
    auto c = static_cast<char>(word >> (8 * k));
    lower |= static_cast<uint64_t>(static_cast<unsigned char>(LowerCp1252(c))) << (8 * k);
  }
  return lower;
}

// Lower-cases a word as LowerCp1252 does; eight at a time when all its bytes are below 0x80,
// as most names' are (then only A-Z change).
uint64_t LowerWord(uint64_t word) {
  if ((word & kHighBits) != 0) return LowerEachByte(word);
  const uint64_t atLeastA = word + (0x80 - 'A') * kEachByte;
  const uint64_t aboveZ = word + (0x80 - 'Z' - 1) * kEachByte;
  const uint64_t upper = atLeastA & ~aboveZ & kHighBits;
  return word | (upper >> 2);
}

// A word folded so that names equal ignoring case fold alike: below 0x80 each byte is or-ed with
// 0x20 (A-Z to a-z, and a few other pairs together too; the exact comparison sorts those out).
uint64_t FoldWord(uint64_t word) {
  constexpr uint64_t kFold = 0x20 * kEachByte;
  return ((word & kHighBits) != 0 ? LowerEachByte(word) : word) | kFold;
}

// A hash that names equal ignoring case share.
uint64_t LoweredHash(std::string_view text) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t hash = text.size() * kMul;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    hash = (hash ^ FoldWord(LoadWord(text.data() + i))) * kMul;
    hash ^= hash >> 29;
  }
  if (i < text.size()) {
    hash = (hash ^ FoldWord(TailWord(text, i))) * kMul;
    hash ^= hash >> 29;
  }
  return hash ^ (hash >> 32);
}

// True when text, lower-cased, equals lowered.
bool EqualsLowered(std::string_view text, std::string_view lowered) {
  if (text.size() != lowered.size()) return false;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if (LowerWord(LoadWord(text.data() + i)) != LoadWord(lowered.data() + i)) return false;
  }
  return i == text.size() || LowerWord(TailWord(text, i)) == TailWord(lowered, i);
}

// Exact comparison, without a call for the short texts answers are.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() < 8 || a.size() > 16) return a == b;
  return LoadWord(a.data()) == LoadWord(b.data()) && TailWord(a, 0) == TailWord(b, 0);
}

// True for "*", or when the first three characters of the answer form a plain number.
bool IsAcceptedAnswer(std::string_view answer) {
  return answer == kStar || IsPlainNumber(answer.substr(0, 3));
}

// What a collection knows about one name (ignoring case).
struct NameEntry {
  std::string key;  // lower-cased
  uint64_t hash = 0;
  int playerSlot = 0;    // the first player of the table with this name, 0 when none
  int newPlayer = 0;     // 1-based among this collection's registrations, 0 when none
  int heard = -1;        // index of its answer, -1 when none
  bool tied = false;     // listed in FinalList during a tie breaker
  bool marked = false;   // has answered: PuzzleAnswer becomes "+"
  bool touched = false;  // marked or heard: listed in touched_
};

// The names of a collection under their lower-cased key.
class NameIndex {
 public:
  NameIndex() {
    slots_.fill(-1);
    entries_.reserve(kMaxEntries);
  }

  NameEntry& operator[](size_t i) { return entries_[i]; }

  NameEntry* Find(std::string_view name, uint64_t hash) {
    for (size_t i = hash & kMask;; i = (i + 1) & kMask) {
      if (slots_[i] < 0) return nullptr;
      NameEntry& entry = entries_[static_cast<size_t>(slots_[i])];
      if (entry.hash == hash && EqualsLowered(name, entry.key)) return &entry;
    }
  }

  // The entry of the name, added when missing; nullptr only when the index is full, which the
  // bounded tables never allow.
  NameEntry* FindOrAdd(std::string_view name, uint64_t hash) {
    if (NameEntry* entry = Find(name, hash)) return entry;
    if (entries_.size() >= kMaxEntries) return nullptr;
    size_t i = hash & kMask;
    while (slots_[i] >= 0) i = (i + 1) & kMask;
    slots_[i] = static_cast<int16_t>(entries_.size());
    NameEntry& entry = entries_.emplace_back();
    entry.key.resize(name.size());
    std::transform(name.begin(), name.end(), entry.key.begin(), [](char c) { return LowerCp1252(c); });
    entry.hash = hash;
    return &entry;
  }

 private:
  // Players (at most 127, registrations included) and tied names (at most 127).
  static constexpr size_t kMaxEntries = 2 * kMaxPlayers + kMaxFinal;
  static constexpr size_t kSlotCount = 1024;  // under two fifths full at worst: short probes
  static constexpr size_t kMask = kSlotCount - 1;
  std::array<int16_t, kSlotCount> slots_;
  std::vector<NameEntry> entries_;  // reserved whole, so entry pointers stay valid
};

// Records the accepted lines of one collection and writes what it learnt to the state in Finish.
class Collector {
 public:
  explicit Collector(GameState& state) : state_(state) {
    int current = state.CurrentPuzzle;
    gridSent_ = current >= 1 && current <= kMaxPuzzles && state.GridSent[current];
    before_ = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
    players_ = before_;
    for (int slot = 1; slot <= before_; ++slot) {
      const std::string& name = state.Players[slot].Name;
      NameEntry* entry = index_.FindOrAdd(name, LoweredHash(name));
      if (entry != nullptr && entry->playerSlot == 0) entry->playerSlot = slot;
    }
    if (state.TieBreakMode) {
      int tied = std::clamp<int>(state.TieCount, 0, kMaxFinal);
      for (int i = 1; i <= tied; ++i) {
        const std::string& name = state.FinalList[i].Name;
        if (NameEntry* entry = index_.FindOrAdd(name, LoweredHash(name))) entry->tied = true;
      }
    }
    heard_.reserve(kMaxPlayers);
  }

  std::string Marker() const {
    return gridSent_ ? GridMarker(state_.CurrentPuzzle) : kBannerLine1;
  }

  // A private message line. The views point into the chat text, which outlives the collection.
  void ConsiderLine(std::string_view line) {
    std::optional<PrivateMessage> message = ReadPrivateMessage(line);
    if (!message) return;  // no sender to tell
    // No avatar has an empty name; such a player could not be told.
    if (message->Sender.empty()) return;
    if (IsAcceptedAnswer(message->Text)) RecordAnswer(message->Sender, message->Text);
  }

  // Writes registrations, marks and the answers (in arrival order) to the state, then ranks.
  CollectionResult Finish() {
    for (size_t k = 0; k < registered_.size(); ++k) {
      state_.Players[before_ + 1 + static_cast<int>(k)] =
          PlayerRecord{std::string(registered_[k]), "", {}, {}};
    }
    state_.PlayerCount = static_cast<int16_t>(players_);
    for (int i : touched_) {
      const NameEntry& entry = index_[static_cast<size_t>(i)];
      if (!entry.marked) continue;
      int slot = entry.playerSlot != 0 ? entry.playerSlot : before_ + entry.newPlayer;
      if (slot != 0) state_.Players[slot].PuzzleAnswer = kAnsweredMark;
    }

    std::vector<const Heard*> order;
    order.reserve(heard_.size());
    for (const Heard& heard : heard_) order.push_back(&heard);
    std::sort(order.begin(), order.end(),
              [](const Heard* a, const Heard* b) { return a->arrival < b->arrival; });
    for (size_t i = 0; i < order.size(); ++i) {
      AnswerRecord& record = state_.Answers[i + 1];
      record.Name.assign(order[i]->name);
      record.Answer.assign(order[i]->answer);
      record.Points = Tenths();
    }
    state_.AnswerCount = static_cast<int16_t>(order.size());
    RankPlayers(state_);
    return CollectionResult{tableFull_};
  }

 private:
  // An answer of this collection. A changed answer goes to the end of the table, so the
  // table's order is the order of each entry's last change.
  struct Heard {
    std::string_view name;
    std::string_view answer;
    uint64_t arrival = 0;
  };

  void Touch(NameEntry& entry) {
    if (entry.touched) return;
    entry.touched = true;
    touched_.push_back(static_cast<int>(&entry - &index_[0]));
  }

  void Mark(NameEntry& entry) {
    Touch(entry);
    entry.marked = true;
  }

  void RecordAnswer(std::string_view name, std::string_view answer) {
    const bool star = answer == kStar;
    const uint64_t hash = LoweredHash(name);
    NameEntry* entry = index_.Find(name, hash);
    const bool isPlayer = entry != nullptr && (entry->playerSlot != 0 || entry->newPlayer != 0);

    if (state_.TieBreakMode) {
      if (entry == nullptr || !entry->tied) return;
      if (isPlayer) Mark(*entry);
    } else if (isPlayer) {
      if (!star && gridSent_) Mark(*entry);
    } else {
      if (!star && !gridSent_) return;
      if (players_ >= kMaxPlayers) {
        tableFull_ = true;  // refused whole: an answer without a player could not be credited
        return;
      }
      entry = index_.FindOrAdd(name, hash);
      if (entry == nullptr) return;
      ++players_;
      registered_.push_back(name);
      entry->newPlayer = static_cast<int>(registered_.size());
      if (!star) Mark(*entry);
    }

    if (star || !gridSent_) return;
    if (entry->heard < 0) {
      if (heard_.size() >= static_cast<size_t>(kMaxPlayers)) {
        tableFull_ = true;
        return;
      }
      Touch(*entry);
      entry->heard = static_cast<int>(heard_.size());
      heard_.push_back(Heard{name, answer, nextArrival_++});
    } else {
      Heard& heard = heard_[static_cast<size_t>(entry->heard)];
      if (SameText(heard.answer, answer)) return;  // the same answer again keeps its place
      heard = Heard{name, answer, nextArrival_++};
    }
  }

  GameState& state_;
  bool gridSent_ = false;
  int before_ = 0;   // players in the table before this collection
  int players_ = 0;  // with this collection's registrations
  NameIndex index_;
  std::vector<int> touched_;
  std::vector<std::string_view> registered_;
  std::vector<Heard> heard_;
  uint64_t nextArrival_ = 0;
  bool tableFull_ = false;
};

// Feeds the collector the private-message lines a collection reads, in order: those after the
// last marker, read from one character into it, or from the second character of the text when
// there is none. The first line (the rest of the marker line) never counts; an empty line ends it.
void ScanChatText(std::string_view text, Collector& collector) {
  const size_t last = FindLastFrom(text, 1, collector.Marker());
  bool firstLine = true;
  for (size_t pos = last == npos ? 1 : last + 1; pos < text.size();) {
    const size_t end = LineEnd(text, pos);
    const std::string_view line = text.substr(pos, end - pos);
    if (line.empty()) return;
    if (!firstLine && IsPrivateMessage(line)) collector.ConsiderLine(line);
    firstLine = false;
    pos = end < text.size() ? end + 2 : end;
  }
}

}  // namespace

CollectionResult CollectFromChatText(GameState& state, const std::string& chatText) {
  Collector collector(state);
  ScanChatText(chatText, collector);
  return collector.Finish();
}

}  // namespace lq
