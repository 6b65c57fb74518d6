// IrcSocket: one TCP connection to the server, with TLS where the build has it, and the Waker
// that lets the program's thread interrupt the network thread's wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lq::irc {

// A handle the network thread's wait watches beside the socket; Wake may be called from any
// thread.
class Waker {
 public:
  Waker();
  ~Waker();
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;
  void Wake();
  // Takes back every wake so far.
  void Drain();
  std::intptr_t Handle() const { return read_; }

 private:
  std::intptr_t read_ = -1;
  std::intptr_t write_ = -1;
};

class IrcSocket {
 public:
  enum class Wait { Readable, Woken, Timeout };
  // A read's result: bytes, or one of these.
  static constexpr long kClosed = 0;
  static constexpr long kFailed = -1;
  static constexpr long kNothingYet = -2;

  IrcSocket();
  ~IrcSocket();
  IrcSocket(const IrcSocket&) = delete;
  IrcSocket& operator=(const IrcSocket&) = delete;

  static bool TlsBuiltIn();

  // Resolves and connects within timeoutMs, or until the waker wakes; error says why not.
  bool Connect(const std::string& host, int port, int timeoutMs, const Waker& waker, std::string& error);
  // TLS over the connection, the server's certificate checked against the system's authorities
  // (and caFile when given) and the host's name.
  bool StartTls(const std::string& host, const std::string& caFile, std::string& error);
  // Sends every byte (a blocked send gives up after a while); false when the link is gone.
  bool SendAll(std::string_view bytes);
  Wait WaitFor(const Waker& waker, int timeoutMs);
  long Read(char* buffer, size_t size);
  void Close();
  bool IsOpen() const;

 private:
  struct Tls;
  std::intptr_t socket_ = -1;
  std::unique_ptr<Tls> tls_;
};

// Called first on the network thread: a write to a link the server has closed must not end the
// program (SIGPIPE on POSIX, where OpenSSL's writes do not ask to be spared it).
void PrepareNetworkThread();

// The folder of the file this library was loaded from (the program's folder); empty when the
// system does not tell.
std::string LibraryFolder();

}  // namespace lq::irc
