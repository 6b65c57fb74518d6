// File access with the host's numbered failures; writes never leave half a file behind.
#include "text/file_io.h"

#include "platform/platform.h"

namespace lq {
namespace {

// Turns the platform's failure into the host's number and description. DeviceError, and any value
// without a case, leaves the switch and becomes 57.
FileError FromFailure(platform::FileFailure failure) {
  using platform::FileFailure;
  switch (failure) {
    // Number 0 is what Failed() takes as success, so assigning this result also clears an error
    // left from an earlier call.
    case FileFailure::None: return FileError{};
    case FileFailure::NotFound: return MakeError(kErrFileNotFound);
    case FileFailure::PathNotFound: return MakeError(76);
    case FileFailure::BadName: return MakeError(52);
    case FileFailure::AccessDenied:
    case FileFailure::NotAFile: return MakeError(75);
    case FileFailure::DiskFull: return MakeError(61);
    case FileFailure::TooManyFiles: return MakeError(67);
    case FileFailure::TooLarge: return MakeError(7);
    case FileFailure::DeviceError: break;
  }
  return MakeError(57);
}

// "64 MB", "1 KB" or "100 bytes".
std::string SizeText(size_t bytes) {
  constexpr size_t kKB = 1024, kMB = 1024 * 1024;
  // A larger unit is used only when it divides the size exactly, so the text is never rounded:
  // 67108864 gives "64 MB", 1572864 gives "1536 KB" and 1500 gives "1500 bytes".
  if (bytes >= kMB && bytes % kMB == 0) return std::to_string(bytes / kMB) + " MB";
  if (bytes >= kKB && bytes % kKB == 0) return std::to_string(bytes / kKB) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

// Numbers without a case get the general wording, so a description is never empty.
std::string ErrorDescription(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case kErrFileNotFound: return "File not found";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case kErrInputPastEnd: return "Input past end of file";
    case 67: return "Too many files";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Application-defined or object-defined error";
  }
}

FileError MakeError(int number) { return FileError{number, ErrorDescription(number)}; }

std::string NumberFirstMessage(const FileError& error, const std::string& fileLine) {
  return "Error = " + std::to_string(error.Number) + "\r\n" + error.Description + "\r\n" + fileLine;
}

std::string DescriptionFirstMessage(const FileError& error, const std::string& fileLine) {
  return error.Description + "\r\n" + std::to_string(error.Number) + "\r\n" + fileLine;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error, size_t maxBytes) {
  // Cleared before the path is tested, so a refused empty path does not leave the caller with an
  // earlier file's contents.
  bytes.clear();
  if (path.empty()) {
    error = MakeError(52);
    return false;
  }
  const platform::FileFailure failure = platform::ReadWholeFile(path, bytes, maxBytes);
  error = FromFailure(failure);
  // The number stays 7; only the words change, since "Out of memory" would not tell the host about
  // the limit. With the default maxBytes the message ends in "64 MB".
  if (failure == platform::FileFailure::TooLarge) {
    error.Description = "File is too large: the limit is " + SizeText(maxBytes);
  }
  return !error.Failed();
}

// An empty path is refused with 52 before the platform is asked. Otherwise error is overwritten on
// success as well as on failure, so the caller need not reset it.
bool WriteFileWhole(const std::string& path, const std::string& bytes, FileError& error) {
  if (path.empty()) {
    error = MakeError(52);
    return false;
  }
  error = FromFailure(platform::ReplaceFileWhole(path, bytes));
  return !error.Failed();
}

bool AppendToFile(const std::string& path, const std::string& bytes, FileError& error) {
  error = FromFailure(platform::AppendToFile(path, bytes));
  return !error.Failed();
}

bool DeleteFileIfThere(const std::string& path, FileError& error) {
  // A missing file passes as success only if RemoveFile reports None for it; NotFound would become
  // error 53 here.
  error = FromFailure(platform::RemoveFile(path));
  return !error.Failed();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return platform::JoinPath(folder, name);
}

}  // namespace lq
