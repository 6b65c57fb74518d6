// The platform seam on Windows: CreateFileA/WriteFile/FlushFileBuffers, MoveFileExA, a named
// mutex as the single-copy lock, localtime_s, GetProcessTimes and LoadLibraryExA. Paths are 8-bit
// bytes as they are, handed to the A functions of the system's code page.
#include "platform/platform.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <time.h>

#include <algorithm>

namespace lq::platform {
namespace {

FileFailure FromLastError(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND: return FileFailure::NotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return FileFailure::PathNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return FileFailure::BadName;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return FileFailure::AccessDenied;
    case ERROR_DIRECTORY: return FileFailure::NotAFile;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFailure::DiskFull;
    case ERROR_TOO_MANY_OPEN_FILES: return FileFailure::TooManyFiles;
    default: return FileFailure::DeviceError;
  }
}

FileFailure LastFailure() { return FromLastError(GetLastError()); }

// Writes every byte; false with the last error set on failure.
bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += written;
  }
  return true;
}

// The folder as one key for every spelling of it: its full, long path without a closing
// separator, in capitals as the file system compares names, hashed (FNV-1a, 64 bits) into 16 hex
// digits, since a kernel object's name may hold no backslash and is bounded in length.
std::string FolderKey(const std::string& folder) {
  std::string path = folder.empty() ? "." : folder;
  DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (size > 0) {
    std::string full(size, '\0');
    DWORD n = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
    if (n > 0 && n < size) path.assign(full, 0, n);
  }
  DWORD longSize = GetLongPathNameA(path.c_str(), nullptr, 0);
  if (longSize > 0) {
    std::string full(longSize, '\0');
    DWORD n = GetLongPathNameA(path.c_str(), full.data(), longSize);
    if (n > 0 && n < longSize) path.assign(full, 0, n);
  }
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  if (!path.empty()) CharUpperBuffA(path.data(), static_cast<DWORD>(path.size()));
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : path) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char hex[17];
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[i] = "0123456789ABCDEF"[hash & 15];
  hex[16] = '\0';
  return hex;
}

// The path in UTF-16 from the code page, / as \, in capitals as the system folds names; empty
// when the bytes are no text of the code page, which then compare only as they are.
std::wstring PathKey(const std::string& path) {
  const int size = static_cast<int>(path.size());
  const int n = size ? MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0) : 0;
  if (n <= 0) return {};
  std::wstring key(static_cast<size_t>(n), L'\0');
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), size, key.data(), n) != n) return {};
  std::replace(key.begin(), key.end(), L'/', L'\\');
  CharUpperBuffW(key.data(), static_cast<DWORD>(n));
  return key;
}

std::string SystemMessage(DWORD err) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                           0, text, sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) --n;
  std::string message = "error " + std::to_string(err);
  if (n > 0) message += ": " + std::string(text, n);
  return message;
}

}  // namespace

FileFailure ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastFailure();
  // Only files on a disk: a pipe or a device name such as CON must not hang the program.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return FileFailure::NotAFile;
  }
  char buffer[1 << 16];
  while (true) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
      FileFailure failure = LastFailure();
      CloseHandle(file);
      bytes.clear();
      return failure;
    }
    if (n == 0) break;
    if (bytes.size() + n > maxBytes) {
      CloseHandle(file);
      bytes.clear();
      return FileFailure::TooLarge;
    }
    bytes.append(buffer, n);
  }
  CloseHandle(file);
  return FileFailure::None;
}

FileFailure ReplaceFileWhole(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp~";
  HANDLE file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastFailure();
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) {
    FileFailure failure = LastFailure();
    CloseHandle(file);
    DeleteFileA(temp.c_str());
    return failure;
  }
  // rename refuses an existing target here; MoveFileExA replaces it in one step and returns
  // only once the move is on the disk.
  if (!CloseHandle(file) ||
      !MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    FileFailure failure = LastFailure();
    DeleteFileA(temp.c_str());
    return failure;
  }
  return FileFailure::None;
}

FileFailure AppendToFile(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastFailure();
  LARGE_INTEGER oldSize{};
  LARGE_INTEGER zero{};
  if (!GetFileSizeEx(file, &oldSize) || !SetFilePointerEx(file, zero, nullptr, FILE_END)) {
    FileFailure failure = LastFailure();
    CloseHandle(file);
    return failure;
  }
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) {
    FileFailure failure = LastFailure();
    // Whatever part of the record reached the file goes again; should even that fail, a reader
    // of the log still stops at the last complete record.
    if (SetFilePointerEx(file, oldSize, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    CloseHandle(file);
    return failure;
  }
  if (!CloseHandle(file)) return LastFailure();
  return FileFailure::None;
}

FileFailure RemoveFile(const std::string& path) {
  if (DeleteFileA(path.c_str())) return FileFailure::None;
  DWORD err = GetLastError();
  if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return FileFailure::None;
  return FromLastError(err);
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + '\\' + name;
}

bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::wstring keyA = PathKey(a);
  return !keyA.empty() && keyA == PathKey(b);
}

std::string ProgramFilePath() {
  std::string path(MAX_PATH, '\0');
  while (true) {
    DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_s(&local, &t);
  return local;
}

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  auto seconds = [](const FILETIME& t) {  // in units of 100 ns
    return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
           1e7;
  };
  return seconds(kernel) + seconds(user);
}

SingleCopyLock::SingleCopyLock(const std::string& folder, const std::string& name) {
  // A named kernel object, not a file: nothing is left in the folder, a read-only folder holds
  // it too, and the system drops it with the last handle, also after a crash.
  std::string mutexName = "Local\\" + name + "-" + FolderKey(folder);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, mutexName.c_str());
  DWORD err = GetLastError();
  if (!mutex) {
    // A mutex of this name made by another user of this session, which we may not open.
    heldByAnother_ = err == ERROR_ACCESS_DENIED;
    return;
  }
  if (err == ERROR_ALREADY_EXISTS) {
    heldByAnother_ = true;
    CloseHandle(mutex);  // the holder alone keeps the name alive
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(mutex);
}

SingleCopyLock::~SingleCopyLock() {
  if (handle_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string LibraryFileName(const std::string& base) { return base + ".dll"; }

bool SharedLibrary::Open(const std::string& path, std::string& detail) {
  Close();
  // A full path, so the library itself is never looked for along the search path; the altered
  // search order takes its own dependencies from its folder first, and the empty DLL folder
  // drops the current folder from the search, so nothing planted there is picked up.
  DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  std::string full(size, '\0');
  DWORD n = size ? GetFullPathNameA(path.c_str(), size, full.data(), nullptr) : 0;
  if (n == 0 || n >= size) {
    detail = SystemMessage(GetLastError());
    return false;
  }
  full.resize(n);
  SetDllDirectoryA("");
  // A library that does not load fails quietly instead of with a system message box.
  UINT mode = SetErrorMode(0);
  SetErrorMode(mode | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE module = LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  DWORD err = GetLastError();
  SetErrorMode(mode);
  if (!module) {
    detail = SystemMessage(err);
    return false;
  }
  handle_ = reinterpret_cast<void*>(module);
  return true;
}

SharedLibrary::Function SharedLibrary::Find(const char* name) const {
  if (!handle_) return nullptr;
  return reinterpret_cast<Function>(GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}

void SharedLibrary::Close() {
  if (handle_) FreeLibrary(reinterpret_cast<HMODULE>(handle_));
  handle_ = nullptr;
}

}  // namespace lq::platform
