// Fuzz target for the macro file reader: any bytes read calmly, and what was read saves and reads
// back to the same file (after one more round when the reading stopped at a failure, which can
// leave a text cut short).
#include <cstddef>
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/macro_file.h"
#include "model/game_state.h"

namespace {

// Reads the written file into a fresh state and writes that again.
std::string ReadBack(const std::string& written) {
  lq::GameState state;
  lq::MacroFileRead read =
      lq::ReadMacroFile(lq::fuzz::WriteFuzzFile(lq::fuzz::ScratchFolder(), "again.txt", written));
  lq::fuzz::Require(!read.Report.Failed(), "a written macro file reads without a failure");
  lq::ApplyMacroFile(read.Contents, state);
  return lq::MacroFileText(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lq;
  GameState state;
  MacroFileRead read = ReadMacroFile(fuzz::WriteFuzzFile(
      fuzz::ScratchFolder(), "macros.txt", std::string(reinterpret_cast<const char*>(data), size)));
  fuzz::Require(read.Report.Failed() == read.Report.HasMessage(), "every failed read is told");
  ApplyMacroFile(read.Contents, state);

  std::string written = MacroFileText(state);
  std::string again = ReadBack(written);
  if (!read.Report.Failed()) fuzz::Require(again == written, "a written macro file reads back whole");
  fuzz::Require(ReadBack(again) == again, "a written macro file reads back whole");
  return 0;
}
