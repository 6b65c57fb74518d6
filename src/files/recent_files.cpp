// The recent game files: read, remembered and written whole.
#include "files/recent_files.h"

#include <algorithm>

#include "platform/platform.h"
#include "text/line_reader.h"

namespace lq {
namespace {

// No list of four paths comes near this; a larger file is not ours.
constexpr size_t kMaxListBytes = 64u << 10;

// One file in any of its spellings.
auto SameFileAs(const std::string& path) {
  return [&path](const std::string& other) { return platform::SamePath(other, path); };
}

}  // namespace

std::vector<std::string> ReadRecentFiles(const std::string& folder) {
  std::vector<std::string> list;
  std::string bytes;
  FileError error;
  if (!ReadWholeFile(JoinPath(folder, kRecentFilesName), bytes, error, kMaxListBytes)) return list;
  LineReader reader(bytes);
  std::string line;
  while (static_cast<int>(list.size()) < kRecentFileCount && reader.ReadLine(line)) {
    if (!line.empty() && std::none_of(list.begin(), list.end(), SameFileAs(line))) list.push_back(line);
  }
  return list;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
  // A path that holds a line break would come back as two.
  if (path.find_first_of("\r\n") != std::string::npos) return list;
  list.erase(std::remove_if(list.begin(), list.end(), SameFileAs(path)), list.end());
  list.insert(list.begin(), path);
  if (static_cast<int>(list.size()) > kRecentFileCount) list.resize(kRecentFileCount);
  return list;
}

bool WriteRecentFiles(const std::string& folder, const std::vector<std::string>& list, FileError& error) {
  std::string text;
  for (const std::string& path : list) text += path + "\r\n";
  return WriteFileWhole(JoinPath(folder, kRecentFilesName), text, error);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace lq
