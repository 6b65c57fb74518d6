// The platform seam: file access, the single-copy lock, local time and loading a library, with a
// POSIX and a Win32 implementation behind this one header (the build picks one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace lq::platform {

// Why a file operation failed, in terms both systems share.
enum class FileFailure {
  None,
  NotFound,      // the file is not there
  PathNotFound,  // its folder is not there
  BadName,       // the system refuses the name itself
  AccessDenied,  // permissions, a read-only medium, a file held open by another program
  NotAFile,      // a folder, pipe or device where a file was expected
  DiskFull,
  TooManyFiles,
  TooLarge,      // more bytes than the caller allows
  DeviceError,   // anything else
};

// Reads the whole regular file. A pipe or device is refused without waiting on it; a file of
// more than maxBytes is TooLarge and bytes stay empty.
FileFailure ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

// Writes bytes to a temporary file beside path, flushes it to the disk and puts it in place of
// the old file in one step, so a crash or a full disk never leaves half a file. On failure the
// old file stays as it was and the temporary file is removed.
FileFailure ReplaceFileWhole(const std::string& path, const std::string& bytes);

// Appends bytes at the end of the file, creating it when missing, and flushes them to the disk.
// An append that fails is cut back to the file's old length, so no half record stays behind.
FileFailure AppendToFile(const std::string& path, const std::string& bytes);

// Deletes the file; a file that is not there is no failure.
FileFailure RemoveFile(const std::string& path);

// True when path names something that is there and is not a folder.
bool IsFile(const std::string& path);

// The folder and the file name joined with this system's separator; an empty folder is the
// current one.
std::string JoinPath(const std::string& folder, const std::string& name);

// True when the two paths name one file as this system compares names: byte for byte on POSIX;
// on Windows in any letter case of its code page and with / and \ as one separator. Nothing is
// looked up on the disk, so a relative path or a short name of the same file is not seen as it.
bool SamePath(const std::string& a, const std::string& b);

// The full path of the running program's file; empty when the system does not tell.
std::string ProgramFilePath();

// The calendar time t broken down in the local time zone.
std::tm LocalTime(std::time_t t);

// The processor time this process has used so far, in user and kernel mode, in seconds.
double ProcessCpuSeconds();

// The single-copy lock of one folder: taken for the life of this object and released by the
// system when the process ends, so a crashed holder never blocks the next one. On POSIX an
// exclusive lock on the file .NAME.lock in the folder; on Windows a named mutex whose name comes
// from the folder's full path, case-folded, so every spelling of one folder meets the same lock.
class SingleCopyLock {
 public:
  SingleCopyLock(const std::string& folder, const std::string& name);
  ~SingleCopyLock();
  SingleCopyLock(const SingleCopyLock&) = delete;
  SingleCopyLock& operator=(const SingleCopyLock&) = delete;

  bool Held() const { return handle_ != kNone; }
  // Another holder has the lock (in this process or another); false when the lock could not be
  // taken for some other reason, such as a read-only folder.
  bool HeldByAnother() const { return heldByAnother_; }

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;
  bool heldByAnother_ = false;
};

// The file name of a shared library of this base name: libNAME.so on POSIX, NAME.dll on Windows.
std::string LibraryFileName(const std::string& base);

// A shared library loaded from one exact path, never looked for along the system's search path.
class SharedLibrary {
 public:
  // A function found in the library, to be cast to its real type by the caller.
  using Function = void (*)();

  SharedLibrary() = default;
  ~SharedLibrary() { Close(); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loads the library at path; false with the system's reason in detail when it does not load.
  bool Open(const std::string& path, std::string& detail);
  // The exported function of this plain, undecorated name; null when the library lacks it.
  Function Find(const char* name) const;
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

}  // namespace lq::platform
