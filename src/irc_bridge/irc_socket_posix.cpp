// IrcSocket on POSIX sockets, TLS through OpenSSL.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "irc_bridge/irc_socket.h"

namespace lq::irc {
namespace {

// Carries the bytes of one server link over a blocking socket, with or without TLS, and lets
// another thread cut a wait short through a pipe. Connect must come first, then StartTls if
// wanted, before any data moves: once tls_ is set, SendAll, WaitFor and Read go through OpenSSL
// instead of the bare socket. Waits poll the socket and the waker's pipe together. Socket timeouts
// bound each blocked send or receive, and Close undoes it all and may be repeated.
constexpr int kBlockedSendSeconds = 20;

void SetTimeouts(int fd) {
  timeval tv{kBlockedSendSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  // Also bounds each socket read inside the TLS handshake and inside an SSL_read that waits for
  // the rest of a record.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Connects one address without blocking longer than timeoutMs.
int ConnectOne(const addrinfo* a, int timeoutMs, int wake, std::string& error) {
  int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  // Non-blocking only while connecting, so that poll can watch the time and the waker; the old
  // flags come back on success, since SendAll counts on a blocking socket.
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int rc = connect(fd, a->ai_addr, a->ai_addrlen);
  if (rc != 0 && errno == EINPROGRESS) {
    pollfd p[2] = {{fd, POLLOUT, 0}, {wake, POLLIN, 0}};
    rc = poll(p, 2, timeoutMs);
    // With rc above 0 and no event on the socket, only the waker's pipe spoke. Its byte is not
    // drained here, so the next address's wait ends at once too.
    if (rc <= 0 || p[0].revents == 0) {
      error = rc <= 0 ? "no answer" : "stopped";
      close(fd);
      return -1;
    }
    int soError = 0;
    socklen_t len = sizeof soError;
    // A refused connection ends the poll as well; SO_ERROR tells the two apart, and errno takes
    // its value for the message below.
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
    rc = soError == 0 ? 0 : -1;
    errno = soError;
  }
  if (rc != 0) {
    error = std::strerror(errno);
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, flags);
  SetTimeouts(fd);
  return fd;
}

}  // namespace

struct IrcSocket::Tls {
  SSL_CTX* context = nullptr;
  SSL* ssl = nullptr;
  // SSL_free leaves the descriptor open, as SSL_set_fd does not hand over its ownership; Close
  // closes it.
  ~Tls() {
    if (ssl) SSL_free(ssl);
    if (context) SSL_CTX_free(context);
  }
};

Waker::Waker() {
  int fds[2];
  // Non-blocking at both ends: Wake must not hang on a full pipe, and Drain must stop at an empty
  // one.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    read_ = fds[0];
    write_ = fds[1];
  }
}

Waker::~Waker() {
  if (read_ >= 0) close(static_cast<int>(read_));
  if (write_ >= 0) close(static_cast<int>(write_));
}

void Waker::Wake() {
  char c = 1;
  if (write(static_cast<int>(write_), &c, 1) < 0) {
    // A full pipe wakes the thread as well.
  }
}

void Waker::Drain() {
  char buffer[64];
  while (read(static_cast<int>(read_), buffer, sizeof buffer) > 0) {
  }
}

IrcSocket::IrcSocket() = default;
IrcSocket::~IrcSocket() { Close(); }

bool IrcSocket::TlsBuiltIn() { return true; }

bool IrcSocket::Connect(const std::string& host, int port, int timeoutMs, const Waker& waker, std::string& error) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) {
    error = std::string("cannot find ") + host + " (" + gai_strerror(rc) + ")";
    return false;
  }
  for (addrinfo* a = found; a && socket_ < 0; a = a->ai_next) socket_ = ConnectOne(a, timeoutMs, static_cast<int>(waker.Handle()), error);
  freeaddrinfo(found);
  if (socket_ < 0) error = "cannot reach " + host + " port " + std::to_string(port) + " (" + error + ")";
  return socket_ >= 0;
}

bool IrcSocket::StartTls(const std::string& host, const std::string& caFile, std::string& error) {
  tls_ = std::make_unique<Tls>();
  tls_->context = SSL_CTX_new(TLS_client_method());
  bool ok = tls_->context != nullptr;
  if (ok) {
    SSL_CTX_set_min_proto_version(tls_->context, TLS1_2_VERSION);
    SSL_CTX_set_verify(tls_->context, SSL_VERIFY_PEER, nullptr);
    ok = SSL_CTX_set_default_verify_paths(tls_->context) == 1;
    if (ok && !caFile.empty()) ok = SSL_CTX_load_verify_locations(tls_->context, caFile.c_str(), nullptr) == 1;
    if (!ok) error = "cannot read the certificates to trust";
  }
  if (ok) {
    tls_->ssl = SSL_new(tls_->context);
    // A server named by its address is checked against the addresses its certificate names,
    // and gets no name indication (which holds host names only).
    in6_addr address;
    bool literal = inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
    ok = tls_->ssl && SSL_set_fd(tls_->ssl, static_cast<int>(socket_)) == 1 &&
         (literal ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls_->ssl), host.c_str()) == 1
                  : SSL_set_tlsext_host_name(tls_->ssl, host.c_str()) == 1 && SSL_set1_host(tls_->ssl, host.c_str()) == 1);
    if (ok && SSL_connect(tls_->ssl) != 1) {
      long verify = SSL_get_verify_result(tls_->ssl);
      error = verify != X509_V_OK ? std::string("the server's certificate is not trusted (") +
                                        X509_verify_cert_error_string(verify) + ")"
                                  : "the TLS handshake failed";
      ok = false;
    }
  }
  // SSL_get_error looks at the thread's error queue, so entries left here could spoil the verdict
  // on a later read.
  ERR_clear_error();
  if (!ok) {
    if (error.empty()) error = "TLS could not start";
    // A failed start drops the connection, so the caller cannot go on over it in plain text.
    Close();
  }
  return ok;
}

bool IrcSocket::SendAll(std::string_view bytes) {
  while (!bytes.empty() && socket_ >= 0) {
    long sent = tls_ ? SSL_write(tls_->ssl, bytes.data(), static_cast<int>(bytes.size()))
                     : send(static_cast<int>(socket_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      if (!tls_ && sent < 0 && errno == EINTR) continue;
      ERR_clear_error();
      return false;
    }
    // send may take a part only: of 100 bytes with 60 taken, the last 40 go round again.
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return bytes.empty();
}

IrcSocket::Wait IrcSocket::WaitFor(const Waker& waker, int timeoutMs) {
  // Bytes OpenSSL has already decrypted are invisible to poll; without this they would lie there
  // until more came in or the time ran out.
  if (tls_ && SSL_pending(tls_->ssl) > 0) return Wait::Readable;
  pollfd p[2] = {{static_cast<int>(socket_), POLLIN, 0}, {static_cast<int>(waker.Handle()), POLLIN, 0}};
  int rc = poll(p, 2, timeoutMs < 0 ? 0 : timeoutMs);
  if (rc <= 0) return Wait::Timeout;
  // Errors and hang-ups count as Readable so that Read reports them. The socket goes before the
  // waker, whose byte stays in the pipe for a later wait.
  if (p[0].revents) return Wait::Readable;
  return Wait::Woken;
}

long IrcSocket::Read(char* buffer, size_t size) {
  if (socket_ < 0) return kFailed;
  if (!tls_) {
    long got = recv(static_cast<int>(socket_), buffer, size, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return kNothingYet;
    return got < 0 ? kFailed : got;
  }
  int got = SSL_read(tls_->ssl, buffer, static_cast<int>(size));
  if (got > 0) return got;
  int why = SSL_get_error(tls_->ssl, got);
  ERR_clear_error();
  if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) return kNothingYet;
  // Only a proper TLS goodbye is kClosed; a link cut without one is kFailed.
  return why == SSL_ERROR_ZERO_RETURN ? kClosed : kFailed;
}

void IrcSocket::Close() {
  // The goodbye needs both the SSL object and the open socket, so it comes before either goes.
  if (tls_ && tls_->ssl && socket_ >= 0) SSL_shutdown(tls_->ssl);
  tls_.reset();
  if (socket_ >= 0) close(static_cast<int>(socket_));
  socket_ = -1;
}

bool IrcSocket::IsOpen() const { return socket_ >= 0; }

void PrepareNetworkThread() {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // The mask belongs to the calling thread, so the program's other threads keep theirs; the write
  // then fails with EPIPE and SendAll returns false.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
}

std::string LibraryFolder() {
  Dl_info info{};
  // The function's own address leads dladdr to the library's file rather than the program's.
  if (dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) == 0 || !info.dli_fname) return "";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace lq::irc
