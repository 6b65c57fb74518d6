// Whole-file reading, all-or-nothing writing and appending, with errors as numbered failures.
#pragma once

#include <string>

namespace lq {

// A failure as the host sees it: a number and a description ("53", "File not found").
struct FileError {
  int Number = 0;
  std::string Description;
  bool Failed() const { return Number != 0; }
};

inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kErrSubscript = 9;

FileError MakeError(int number);
std::string ErrorDescription(int number);

// The two wordings of a failure in a message box, each ending with the line that names the file:
// "Error = 53" CR LF "File not found" CR LF fileLine, and "File not found" CR LF "53" CR LF fileLine.
std::string NumberFirstMessage(const FileError& error, const std::string& fileLine);
std::string DescriptionFirstMessage(const FileError& error, const std::string& fileLine);

// Reads the whole file. Files beyond maxBytes are refused, so a stray huge file cannot
// exhaust memory; the failure's description names the limit.
bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error,
                   size_t maxBytes = 64u << 20);

// Writes the file whole: a temporary file in the same folder, flushed, then put in place of the
// old one in one step. On failure the old file stays as it was.
bool WriteFileWhole(const std::string& path, const std::string& bytes, FileError& error);

// Appends bytes and flushes them to the disk before returning. An append that fails is cut back
// to the old length, so the file holds all of the bytes or none.
bool AppendToFile(const std::string& path, const std::string& bytes, FileError& error);

// Deletes the file; a missing file is no failure.
bool DeleteFileIfThere(const std::string& path, FileError& error);

// Joins the program's folder and a file name with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace lq
