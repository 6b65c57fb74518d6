// Fuzz target for the prize file reader: any bytes read calmly, and what was read saves and reads
// back to the same file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/prize_file.h"
#include "model/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lq;
  const std::string& folder = fuzz::ScratchFolder();
  PrizeFileRead read = ReadPrizeFile(
      fuzz::WriteFuzzFile(folder, "prizes.txt", std::string(reinterpret_cast<const char*>(data), size)));
  GameState state;
  ApplyPrizeFile(read.Contents, state);
  fuzz::Require(state.MasterPrizeCount >= 0 && state.MasterPrizeCount <= kMaxMasterPrizes &&
                    state.GamePrizeCount >= 0 && state.GamePrizeCount <= kMaxGamePrizes,
                "prize counts stay within their tables");

  std::string written = PrizeFileText(state);
  PrizeFileRead back = ReadPrizeFile(fuzz::WriteFuzzFile(folder, "again.txt", written));
  fuzz::Require(!back.Report.Failed(), "a written prize file reads without a failure");
  GameState again;
  ApplyPrizeFile(back.Contents, again);
  fuzz::Require(PrizeFileText(again) == written, "a written prize file reads back whole");
  return 0;
}
