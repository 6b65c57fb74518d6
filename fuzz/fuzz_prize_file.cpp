// Fuzz target for the prize file reader: any bytes load calmly, and what was read saves and loads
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
  fuzz::AcceptingDialogs dialogs;
  GameState read;
  read.HostOptions.PrizeFile =
      fuzz::WriteFuzzFile(folder, "prizes.txt", std::string(reinterpret_cast<const char*>(data), size));
  LoadPrizeFile(read, dialogs);
  fuzz::Require(read.MasterPrizeCount >= 0 && read.MasterPrizeCount <= kMaxMasterPrizes &&
                    read.GamePrizeCount >= 0 && read.GamePrizeCount <= kMaxGamePrizes,
                "prize counts stay within their tables");

  std::string written = PrizeFileText(read);
  GameState again;
  again.HostOptions.PrizeFile = fuzz::WriteFuzzFile(folder, "again.txt", written);
  fuzz::AcceptingDialogs quiet;
  LoadPrizeFile(again, quiet);
  fuzz::Require(quiet.messages == 0, "a written prize file reads without a failure");
  fuzz::Require(PrizeFileText(again) == written, "a written prize file reads back whole");
  return 0;
}
