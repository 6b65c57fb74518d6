// Fuzz target for the settings file reader: any bytes load calmly, and options that were read
// save and load back unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "file_fuzz_support.h"
#include "files/settings_file.h"
#include "model/game_state.h"

namespace {

// Writes the input bytes as one settings file and reads it; if that loads, its options are written
// to a second folder, read again and compared. SameOptions decides whether both records agree, so
// a field missing from its comparison would go unchecked. The separate folders keep the second
// read from finding the first file.
bool SameOptions(const lq::HostOptionsRecord& a, const lq::HostOptionsRecord& b) {
  return a.Delay == b.Delay && a.Auto == b.Auto && a.Left == b.Left && a.Top == b.Top &&
         a.OnTop == b.OnTop && a.TieBreaker == b.TieBreaker && a.Scoring == b.Scoring &&
         a.PrizeFile == b.PrizeFile && a.MacroFile == b.MacroFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lq;
  const std::string first = fuzz::ScratchFolder() + "/first";
  const std::string second = fuzz::ScratchFolder() + "/second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);

  fuzz::WriteFuzzFile(first, kSettingsFileName,
                      std::string(reinterpret_cast<const char*>(data), size));
  SettingsRead read = ReadSettingsFile(first, HostOptionsRecord{});
  // The equality checks both directions: MustExit without a message fails, and so does a message
  // with another result.
  fuzz::Require((read.Result == SettingsResult::MustExit) == read.Report.HasMessage(),
                "only a failure that ends the program is told");
  if (read.Result != SettingsResult::Loaded) return 0;

  const HostOptionsRecord& options = read.Options;
  // Passing the record's own Left and Top keeps the window position part of the comparison.
  fuzz::WriteFuzzFile(second, kSettingsFileName, SettingsText(options, options.Left, options.Top));
  SettingsRead again = ReadSettingsFile(second, HostOptionsRecord{});
  fuzz::Require(again.Result == SettingsResult::Loaded, "written settings read without a failure");
  fuzz::Require(SameOptions(again.Options, options), "written settings read back unchanged");
  return 0;
}
