// File access with the host's numbered failures; writes never leave half a file behind.
#include "text/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace lq {
namespace {

int NumberFromErrno(int err) {
  switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return 76;
    case EACCES:
    case EPERM:
    case EROFS: return 75;
    case EISDIR: return 75;
    case ENOSPC:
    case EDQUOT: return 61;
    case EMFILE:
    case ENFILE: return 67;
    case EFBIG: return 61;
    default: return 57;
  }
}

FileError FromErrno(int err) { return MakeError(NumberFromErrno(err)); }

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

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
  bytes.clear();
  if (path.empty()) {
    error = MakeError(52);
    return false;
  }
  // Non-blocking open, then only regular files: a named pipe or a device must not hang the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = FromErrno(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = MakeError(75);
    ::close(fd);
    return false;
  }
  char buffer[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = FromErrno(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      error = MakeError(7);
      ::close(fd);
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  error = FileError{};
  return true;
}

// A file cannot be created when its folder is missing: that is "Path not found", not a missing
// file, so the host hears of it.
FileError FromCreateErrno(int err) { return err == ENOENT ? MakeError(76) : FromErrno(err); }

bool WriteFileWhole(const std::string& path, const std::string& bytes, FileError& error) {
  if (path.empty()) {
    error = MakeError(52);
    return false;
  }
  std::string temp = path + ".tmp~";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = FromCreateErrno(errno);
    return false;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    error = FromErrno(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    error = FromErrno(errno);
    ::unlink(temp.c_str());
    return false;
  }
  error = FileError{};
  return true;
}

bool AppendToFile(const std::string& path, const std::string& bytes, FileError& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = FromCreateErrno(errno);
    return false;
  }
  // The length before the append, so a failed one (a full disk midway) can be cut off again:
  // the game log must never end in half a record.
  struct stat info {};
  off_t oldLength = ::fstat(fd, &info) == 0 ? info.st_size : -1;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (!ok && oldLength >= 0) {
    while (::ftruncate(fd, oldLength) != 0 && errno == EINTR) {
    }
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = FromErrno(err);
    return false;
  }
  error = FileError{};
  return true;
}

bool DeleteFileIfThere(const std::string& path, FileError& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
    error = FileError{};
    return true;
  }
  error = FromErrno(errno);
  return false;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace lq
