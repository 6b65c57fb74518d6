// Fuzz target for the macro file reader: any bytes load calmly, and what was read saves and loads
// back to the same file (after one more round when the reading stopped at a failure, which can
// leave a text cut short).
#include <cstddef>
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/macro_file.h"
#include "model/game_state.h"

namespace {

// Loads the written file into a fresh state and writes that again.
std::string ReadBack(const std::string& written) {
  lq::GameState state;
  state.HostOptions.MacroFile = lq::fuzz::WriteFuzzFile(lq::fuzz::ScratchFolder(), "again.txt", written);
  lq::fuzz::AcceptingDialogs dialogs;
  lq::LoadMacroFile(state, dialogs);
  lq::fuzz::Require(dialogs.messages == 0, "a written macro file reads without a failure");
  return lq::MacroFileText(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lq;
  fuzz::AcceptingDialogs dialogs;
  GameState read;
  read.HostOptions.MacroFile = fuzz::WriteFuzzFile(
      fuzz::ScratchFolder(), "macros.txt", std::string(reinterpret_cast<const char*>(data), size));
  LoadMacroFile(read, dialogs);

  std::string written = MacroFileText(read);
  std::string again = ReadBack(written);
  if (dialogs.messages == 0) fuzz::Require(again == written, "a written macro file reads back whole");
  fuzz::Require(ReadBack(again) == again, "a written macro file reads back whole");
  return 0;
}
