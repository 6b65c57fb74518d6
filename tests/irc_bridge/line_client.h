// LineSocket: the tests' end of an IRC connection (a scripted server's or a scripted player's):
// blocking reads of whole lines with a bound on every wait, so a fault fails a test instead of
// hanging it.
#pragma once

#if defined(_WIN32)
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace lq::test {

inline constexpr int kWaitMs = 15000;

#if defined(_WIN32)
using Fd = SOCKET;
inline constexpr Fd kNoFd = INVALID_SOCKET;
inline constexpr int kNoSignal = 0;
inline int CloseFd(Fd fd) { return closesocket(fd); }
inline int PollFds(WSAPOLLFD* fds, ULONG n, int ms) { return WSAPoll(fds, n, ms); }
using PollFd = WSAPOLLFD;
// Winsock is started once for the test program and kept.
inline bool SocketsReady() {
  static bool ready = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ready;
}
#else
using Fd = int;
inline constexpr Fd kNoFd = -1;
inline constexpr int kNoSignal = MSG_NOSIGNAL;
inline int CloseFd(Fd fd) { return close(fd); }
inline int PollFds(pollfd* fds, nfds_t n, int ms) { return poll(fds, n, ms); }
using PollFd = pollfd;
inline bool SocketsReady() { return true; }
#endif

class LineSocket {
 public:
  LineSocket() = default;
  explicit LineSocket(Fd fd) : fd_(fd) {}
  ~LineSocket() { Close(); }
  LineSocket(const LineSocket&) = delete;
  LineSocket& operator=(const LineSocket&) = delete;
  LineSocket& operator=(LineSocket&& other) noexcept {
    Close();
    fd_ = other.fd_;
    input_ = std::move(other.input_);
    other.fd_ = kNoFd;
    return *this;
  }

  bool Connect(int port) {
    Close();
    SocketsReady();
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  bool IsOpen() const { return fd_ != kNoFd; }
  void Close() {
    if (fd_ != kNoFd) CloseFd(fd_);
    fd_ = kNoFd;
    input_.clear();
  }
  void SendRaw(const std::string& bytes) {
    size_t at = 0;
    while (fd_ != kNoFd && at < bytes.size()) {
      long n = send(fd_, bytes.data() + at, static_cast<int>(bytes.size() - at), kNoSignal);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }
  void Send(const std::string& line) { SendRaw(line + "\r\n"); }

  // The next line without its CR LF; empty when none came within the wait or the link closed.
  std::string NextLine(int waitMs = kWaitMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      size_t lf = input_.find('\n');
      if (lf != std::string::npos) {
        std::string line = input_.substr(0, lf);
        input_.erase(0, lf + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (fd_ == kNoFd || left <= 0) return "";
      PollFd p{fd_, POLLIN, 0};
      if (PollFds(&p, 1, static_cast<int>(left)) <= 0) return "";
      char buffer[65536];
      long n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        Close();
        return "";
      }
      input_.append(buffer, static_cast<size_t>(n));
    }
  }
  // Reads lines until one begins with prefix and returns it; empty when none came.
  std::string Expect(const std::string& prefix, int waitMs = kWaitMs) {
    for (;;) {
      std::string line = NextLine(waitMs);
      if (line.empty() || line.rfind(prefix, 0) == 0) return line;
    }
  }

 private:
  Fd fd_ = kNoFd;
  std::string input_;
};

// A listening socket on a free loopback port.
class Listener {
 public:
  Listener() {
    SocketsReady();
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 8);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() { CloseFd(fd_); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  int Port() const { return port_; }
  // The next connection; kNoFd when none came within the wait.
  Fd Accept(int waitMs = kWaitMs) {
    PollFd p{fd_, POLLIN, 0};
    if (PollFds(&p, 1, waitMs) <= 0) return kNoFd;
    return accept(fd_, nullptr, nullptr);
  }

 private:
  Fd fd_ = kNoFd;
  int port_ = 0;
};

// A port nobody listens on (taken and given back at once).
inline int FreePort() {
  Listener l;
  return l.Port();
}

// Waits until the condition holds, looking again every few milliseconds; false after the bound.
inline bool Eventually(const std::function<bool()>& holds, int waitMs = kWaitMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace lq::test
