// IrcSocket on Winsock. This build has no TLS: a TLS=1 line is refused when the settings are read.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <mutex>

#include "irc_bridge/irc_socket.h"

namespace lq::irc {
namespace {

// Gives the same socket and waker over Winsock, in plain text only. Both constructors start
// Winsock before their first socket call. Handles are stored as intptr_t, and the header's -1
// becomes INVALID_SOCKET when cast, so one test serves for "not open". Connecting and waiting use
// select on the socket and the waker's receiving end together. Data then moves over a blocking
// socket without a receive timeout, so Read belongs after a WaitFor that said Readable.
constexpr DWORD kBlockedSendMs = 20000;

void EnsureWinsock() {
  static std::once_flag once;
  // call_once lets wakers and sockets be made on different threads while WSAStartup runs a single
  // time.
  std::call_once(once, [] {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);  // kept for the life of the process
  });
}

SOCKET AsSocket(std::intptr_t handle) { return static_cast<SOCKET>(handle); }

std::string LastError() { return "error " + std::to_string(WSAGetLastError()); }

// Connects one address without blocking longer than timeoutMs.
SOCKET ConnectOne(const addrinfo* a, int timeoutMs, SOCKET wake, std::string& error) {
  SOCKET s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
  if (s == INVALID_SOCKET) {
    error = LastError();
    return s;
  }
  u_long on = 1;
  ioctlsocket(s, FIONBIO, &on);
  int rc = connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen));
  if (rc != 0 && WSAGetLastError() == WSAEWOULDBLOCK) {
    fd_set writable, failed, woken;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_ZERO(&woken);
    FD_SET(s, &writable);
    // Winsock reports a failed connect in the third set, not as writable; without it a refusal
    // would look like no answer once the time ran out.
    FD_SET(s, &failed);
    FD_SET(wake, &woken);
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    rc = select(0, &woken, &writable, &failed, &tv);
    bool connected = rc > 0 && FD_ISSET(s, &writable);
    if (!connected && rc > 0 && FD_ISSET(s, &failed)) {
      int soError = 0;
      int len = sizeof soError;
      getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&soError), &len);
      error = soError == WSAECONNREFUSED ? "Connection refused" : "error " + std::to_string(soError);
    } else if (!connected) {
      // The waker is not drained here, so after a stop the next address gives up as soon as its
      // select runs.
      error = rc == 0 ? "no answer" : "stopped";
    }
    rc = connected ? 0 : -1;
  } else if (rc != 0) {
    error = WSAGetLastError() == WSAECONNREFUSED ? "Connection refused" : LastError();
  }
  if (rc != 0) {
    closesocket(s);
    return INVALID_SOCKET;
  }
  u_long off = 0;
  // Blocking again, so SendAll waits for room in the send buffer, but no longer than the send
  // timeout set next.
  ioctlsocket(s, FIONBIO, &off);
  DWORD ms = kBlockedSendMs;
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&ms), sizeof ms);
  BOOL one = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
  return s;
}

}  // namespace

// Empty, yet needed: the unique_ptr in IrcSocket can destroy only a complete type.
struct IrcSocket::Tls {};

// Two UDP sockets on the loopback, the one connected to the other: Windows waits on sockets only.
Waker::Waker() {
  EnsureWinsock();
  SOCKET r = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  SOCKET w = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  // Port 0 lets the system pick a free one; getsockname writes it back into a, which is then the
  // address the sender connects to.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int len = sizeof a;
  if (r != INVALID_SOCKET && w != INVALID_SOCKET && bind(r, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(r, reinterpret_cast<sockaddr*>(&a), &len) == 0 &&
      connect(w, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    u_long on = 1;
    // Lets Drain stop at an empty socket; the same mode on the sender keeps Wake from blocking its
    // caller.
    ioctlsocket(r, FIONBIO, &on);
    ioctlsocket(w, FIONBIO, &on);
  }
  read_ = static_cast<std::intptr_t>(r);
  write_ = static_cast<std::intptr_t>(w);
}

Waker::~Waker() {
  if (AsSocket(read_) != INVALID_SOCKET) closesocket(AsSocket(read_));
  if (AsSocket(write_) != INVALID_SOCKET) closesocket(AsSocket(write_));
}

void Waker::Wake() {
  char c = 1;
  send(AsSocket(write_), &c, 1, 0);
}

void Waker::Drain() {
  char buffer[64];
  // Each recv takes one datagram, however large the buffer: three wakes need three calls, and the
  // fourth finds nothing and ends the loop.
  while (recv(AsSocket(read_), buffer, sizeof buffer, 0) > 0) {
  }
}

IrcSocket::IrcSocket() { EnsureWinsock(); }
IrcSocket::~IrcSocket() { Close(); }

bool IrcSocket::TlsBuiltIn() { return false; }

bool IrcSocket::Connect(const std::string& host, int port, int timeoutMs, const Waker& waker, std::string& error) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    error = "cannot find " + host + " (" + LastError() + ")";
    return false;
  }
  SOCKET s = INVALID_SOCKET;
  for (addrinfo* a = found; a && s == INVALID_SOCKET; a = a->ai_next) s = ConnectOne(a, timeoutMs, AsSocket(waker.Handle()), error);
  freeaddrinfo(found);
  if (s == INVALID_SOCKET) {
    error = "cannot reach " + host + " port " + std::to_string(port) + " (" + error + ")";
    return false;
  }
  // Set only on success, so a failed Connect leaves the object closed.
  socket_ = static_cast<std::intptr_t>(s);
  return true;
}

bool IrcSocket::StartTls(const std::string&, const std::string&, std::string& error) {
  // ParseSettings already refuses TLS=1 when TlsBuiltIn is false; the connection is left as it
  // was.
  error = "this bridge was built without TLS";
  return false;
}

bool IrcSocket::SendAll(std::string_view bytes) {
  while (!bytes.empty() && IsOpen()) {
    int sent = send(AsSocket(socket_), bytes.data(), static_cast<int>(bytes.size()), 0);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return bytes.empty();
}

IrcSocket::Wait IrcSocket::WaitFor(const Waker& waker, int timeoutMs) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(AsSocket(socket_), &readable);
  FD_SET(AsSocket(waker.Handle()), &readable);
  // select rejects a negative time, so a deadline already past becomes a mere look at the sockets.
  if (timeoutMs < 0) timeoutMs = 0;
  timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  if (select(0, &readable, nullptr, nullptr, &tv) <= 0) return Wait::Timeout;
  // A link closed by the server is readable too, and Read then returns 0, which is kClosed. The
  // socket goes first; a wake stays in its own socket until drained.
  if (FD_ISSET(AsSocket(socket_), &readable)) return Wait::Readable;
  return Wait::Woken;
}

long IrcSocket::Read(char* buffer, size_t size) {
  if (!IsOpen()) return kFailed;
  int got = recv(AsSocket(socket_), buffer, static_cast<int>(size), 0);
  if (got < 0 && WSAGetLastError() == WSAEWOULDBLOCK) return kNothingYet;
  return got < 0 ? kFailed : got;
}

void IrcSocket::Close() {
  if (IsOpen()) closesocket(AsSocket(socket_));
  socket_ = static_cast<std::intptr_t>(INVALID_SOCKET);
}

bool IrcSocket::IsOpen() const { return AsSocket(socket_) != INVALID_SOCKET; }

// Windows has no SIGPIPE: a write to a closed link just returns an error.
void PrepareNetworkThread() {}

std::string LibraryFolder() {
  HMODULE self = nullptr;
  // UNCHANGED_REFCOUNT takes no hold on the module, so there is nothing to free afterwards.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&LibraryFolder), &self)) {
    return "";
  }
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(self, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut, and a cut path could name a wrong folder.
  if (n == 0 || n >= MAX_PATH) return "";
  std::string folder(path, n);
  size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? "." : folder.substr(0, slash);
}

}  // namespace lq::irc
