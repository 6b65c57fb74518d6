// The recent game files: the last four game files the host opened, newest first, kept in a file
// of their own beside the settings file.
#pragma once

#include <string>
#include <vector>

#include "text/file_io.h"

namespace lq {

inline constexpr const char* kRecentFilesName = "vurodozuza.mru";
inline constexpr int kRecentFileCount = 4;

// Reads folder/vurodozuza.mru: one path a line, newest first, at most four. A missing or
// unreadable file is an empty list (the list is a convenience; nothing depends on it).
std::vector<std::string> ReadRecentFiles(const std::string& folder);

// The list with path first: taken out where it stood before, the oldest beyond four dropped.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

// Writes the list whole, one path a line with CR LF.
bool WriteRecentFiles(const std::string& folder, const std::vector<std::string>& list, FileError& error);

// The folder of a path, with its trailing separator; empty for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace lq
