// Benchmark: the close of a puzzle at 16 MB of chat text (closing lines, fetch, collection,
// places, points, log block), the fetch alone, and beside it the fetch as it was, copying the
// text into a fresh buffer each time.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "chat_texts.h"
#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "model/game_state.h"
#include "practice/practice_room.h"
#include "text/file_io.h"
#include "ui/dialogs.h"

namespace {

constexpr size_t kChatBytes = 16u << 20;
constexpr size_t kRecentBytes = 64u << 10;  // this puzzle's chat, after its grid announcement

// Answers the game file's open dialog; any message box is a fault of the setup.
class QuietDialogs : public lq::Dialogs {
 public:
  std::string gamePath;
  lq::MessageAnswer Message(const std::string& text, const std::string&, lq::MessageButtons) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
    std::abort();
  }
  std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return gamePath; }
  std::optional<std::string> SaveFile(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskText(const std::string&, const std::string&) override { return std::nullopt; }
};

// A program folder of its own, with a game of ten puzzles.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("lq-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

std::string GameText() {
  std::string text;
  for (int k = 1; k <= 10; ++k) text += std::string(64, static_cast<char>('A' + k)) + "\r\nWORD\r\n 0 1 2 3\r\n";
  return text;
}

const std::string& Chat() {
  static const std::string text = lq::bench::MakeChat(kChatBytes, lq::bench::kRealistic, kRecentBytes);
  return text;
}

// The host's program over the practice room on the virtual clock, a game started.
struct Program {
  Folder folder;
  lq::VirtualClock clock;
  lq::PracticeRoom room{clock};
  lq::ChatLink link{room, clock, "lexiquarry"};
  QuietDialogs dialogs;
  lq::GameState state;
  lq::Console console{state, link, clock, dialogs, folder.path.string()};

  Program() {
    FileIoOrDie(lq::JoinPath(folder.path.string(), "game.lqd"), GameText());
    if (link.Open() != 0 || console.Load(false, 0) != lq::Console::LoadOutcome::Run) std::abort();
    console.OnStartClick();  // Load
    state.GamePrizes[1] = {"Ring", "Mira"};
    state.GamePrizeCount = 1;
    console.OnStartClick();  // Start
    if (state.Mode != lq::GameMode::Playing) std::abort();
  }

  void FileIoOrDie(const std::string& path, const std::string& bytes) {
    lq::FileError error;
    if (!lq::WriteFileWhole(path, bytes, error)) std::abort();
    dialogs.gamePath = path;
  }

  // Puzzle 3 announced, the room's text as in Chat().
  void StageClose() {
    room.ClearText();
    room.AddLine(Chat().substr(0, Chat().size() - 2));
    state.CurrentPuzzle = 3;
    state.GridSent[3] = true;
  }
};

void BM_ClosePuzzle(benchmark::State& bench) {
  static Program program;  // large: kept off the stack
  for (auto _ : bench) {
    bench.PauseTiming();
    program.StageClose();
    bench.ResumeTiming();
    program.console.OnCountDownClick();
  }
  if (program.state.AnswerCount == 0 || program.state.CurrentPuzzle != 4) std::abort();
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(Chat().size()));
}

void BM_FetchChatText(benchmark::State& bench) {
  lq::VirtualClock clock;
  lq::PracticeRoom room{clock};
  lq::ChatLink link{room, clock, "lexiquarry"};
  room.AddLine(Chat().substr(0, Chat().size() - 2));
  if (link.Open() != 0) std::abort();
  for (auto _ : bench) {
    if (!link.FetchChatText()) std::abort();
    benchmark::DoNotOptimize(link.ChatText().data());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(Chat().size()));
}

// The fetch as it was: the delivered text copied into a fresh string, cleaned, then moved over
// the last one, so every fetch writes 16 MB of new memory.
class CopyingSink : public lq::ChatSink {
 public:
  std::string chatText;
  void StatusCallback(const std::string&) override {}
  void EventCallback(const std::string&, int16_t, const std::string&) override {}
  void TextCallback(std::string_view text) override {
    std::string s(text);
    size_t nul = s.find('\0');
    if (nul != std::string::npos && nul + 1 > 5) s.resize(nul + 1 - 5);
    while (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0) s.resize(s.size() - 2);
    chatText = std::move(s);
  }
};

void BM_FetchCopying(benchmark::State& bench) {
  lq::VirtualClock clock;
  lq::PracticeRoom room{clock};
  CopyingSink sink;
  room.AddLine(Chat().substr(0, Chat().size() - 2));
  if (room.InitDDE("lexiquarry", &sink) != 0) std::abort();
  for (auto _ : bench) {
    sink.chatText.clear();
    room.DapiGetAllText("lexiquarry");
    while (sink.chatText.empty()) clock.ProcessEvents(true);
    benchmark::DoNotOptimize(sink.chatText.data());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(Chat().size()));
}

}  // namespace

BENCHMARK(BM_ClosePuzzle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchChatText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchCopying)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large blocks come from the system and go back to it when freed, as the Windows heap does
  // with blocks of this size; glibc's moving threshold would otherwise keep a freed 16 MB block
  // for the next request in a benchmark's loop, which a real game's minutes between closes do not.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
