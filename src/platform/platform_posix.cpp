// The platform seam on POSIX systems: open/write/fsync/rename, flock, localtime_r, getrusage and
// dlopen.
#include "platform/platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lq::platform {
namespace {

FileFailure FromErrno(int err) {
  switch (err) {
    case 0: return FileFailure::DeviceError;  // a short write that set no error
    case ENOENT: return FileFailure::NotFound;
    case ENOTDIR: return FileFailure::PathNotFound;
    case ENAMETOOLONG: return FileFailure::BadName;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return FileFailure::AccessDenied;
    case EISDIR: return FileFailure::NotAFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFailure::DiskFull;
    case EMFILE:
    case ENFILE: return FileFailure::TooManyFiles;
    default: return FileFailure::DeviceError;
  }
}

// A file cannot be created when its folder is missing: that is the folder's failure, not a
// missing file.
FileFailure FromCreateErrno(int err) {
  return err == ENOENT ? FileFailure::PathNotFound : FromErrno(err);
}

// Writes every byte, going on after interruptions; false with errno set on failure.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileFailure ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  // Non-blocking open, then only regular files: a named pipe or a device must not hang the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FromErrno(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileFailure::NotAFile;
  }
  char buffer[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      bytes.clear();
      return FromErrno(err);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      bytes.clear();
      return FileFailure::TooLarge;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileFailure::None;
}

FileFailure ReplaceFileWhole(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp~";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FromCreateErrno(errno);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return FromErrno(err);
  }
  if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return FromErrno(err);
  }
  return FileFailure::None;
}

FileFailure AppendToFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return FromCreateErrno(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    int err = errno;
    ::close(fd);
    return FromErrno(err);
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    int err = errno;
    // Whatever part of the record reached the file goes again; should even that fail, a reader
    // of the log still stops at the last complete record.
    while (::ftruncate(fd, info.st_size) != 0 && errno == EINTR) {
    }
    ::close(fd);
    return FromErrno(err);
  }
  if (::close(fd) != 0) return FromErrno(errno);
  return FileFailure::None;
}

FileFailure RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return FileFailure::None;
  return FromErrno(errno);
}

bool IsFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

bool SamePath(const std::string& a, const std::string& b) { return a == b; }

std::string ProgramFilePath() {
  std::string path(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return {};
  path.resize(static_cast<size_t>(n));
  return path;
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  ::localtime_r(&t, &local);
  return local;
}

double ProcessCpuSeconds() {
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

SingleCopyLock::SingleCopyLock(const std::string& folder, const std::string& name) {
  std::string path = JoinPath(folder, "." + name + ".lock");
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // flock locks belong to the open file, so a second open in this same process conflicts too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    heldByAnother_ = errno == EWOULDBLOCK;
    ::close(fd);
    return;
  }
  handle_ = fd;
}

SingleCopyLock::~SingleCopyLock() {
  if (handle_ != kNone) ::close(static_cast<int>(handle_));
}

std::string LibraryFileName(const std::string& base) { return "lib" + base + ".so"; }

bool SharedLibrary::Open(const std::string& path, std::string& detail) {
  Close();
  // dlopen searches the library path for a name without a slash; "./" keeps it to this folder.
  std::string exact = path.find('/') == std::string::npos ? "./" + path : path;
  dlerror();
  handle_ = ::dlopen(exact.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    detail = why ? why : "cannot load";
  }
  return handle_ != nullptr;
}

SharedLibrary::Function SharedLibrary::Find(const char* name) const {
  if (!handle_) return nullptr;
  return reinterpret_cast<Function>(::dlsym(handle_, name));
}

void SharedLibrary::Close() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace lq::platform
