// Shared by the file readers' fuzz targets: a scratch folder, fuzz files and a loud check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace lq::fuzz {

// A folder of this process's own below the temporary folder, removed when the process ends.
inline const std::string& ScratchFolder() {
  struct Folder {
    Folder() {
      // A fresh name: create_directory tells whether this call made the folder.
      std::random_device random;
      for (int attempt = 0; path.empty(); ++attempt) {
        if (attempt == 100) std::abort();
        auto candidate = std::filesystem::temp_directory_path() /
                         ("lq-fuzz-" + std::to_string(random()) + std::to_string(random()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) path = candidate.string();
      }
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
    std::string path;
  };
  static Folder folder;
  return folder.path;
}

// Writes bytes to a file in the given folder and returns its path.
inline std::string WriteFuzzFile(const std::string& folder, const std::string& name,
                                 const std::string& bytes) {
  std::string path = (std::filesystem::path(folder) / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) std::abort();
  return path;
}

// Stops the run loudly: a broken promise of a reader is a finding.
inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace lq::fuzz
