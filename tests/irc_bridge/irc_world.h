// The IRC world of the bridge's end-to-end tests: Debian's ngircd started on a free loopback port
// with a config written by the test, scripted players, and a program folder holding the bridge
// as libwadapi.so beside its wadapi-irc.ini.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "line_client.h"
#include "support/temp_folder.h"

namespace lq::test {

inline constexpr const char* kNgircd = "/usr/sbin/ngircd";
inline constexpr const char* kChannel = "#quiz";
inline constexpr const char* kHostNick = "Host";

class Ngircd {
 public:
  // withTls: a TLS port as well, with a certificate made for the run for localhost and 127.0.0.1.
  explicit Ngircd(bool withTls = false) : port_(FreePort()), tlsPort_(withTls ? FreePort() : 0) {
    // No penalties: the flood test's players send as fast as they can; the bridge paces itself.
    std::string config = "[Global]\nName = irc.lq.test\nInfo = Lexi Quarry tests\nListen = 127.0.0.1\n"
                         "Ports = " + std::to_string(port_) + "\nMotdPhrase = Lexi Quarry tests\n"
                         "[Limits]\nMaxPenaltyTime = 0\nMaxConnectionsIP = 0\nMaxNickLength = 30\n"
                         "PingTimeout = 300\n[Options]\nIdent = no\nDNS = no\nPAM = no\n";
    if (withTls) {
      std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                         " -subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
                         folder_.File("key.pem") + " -out " + CertFile() + " 2>/dev/null && chmod 644 " +
                         folder_.File("key.pem");
      EXPECT_EQ(std::system(make.c_str()), 0) << "openssl could not make the test certificate";
      config += "[SSL]\nCertFile = " + CertFile() + "\nKeyFile = " + folder_.File("key.pem") +
                "\nPorts = " + std::to_string(tlsPort_) + "\n";
    }
    folder_.Write("ngircd.conf", config);
  }
  int TlsPort() const { return tlsPort_; }
  std::string CertFile() const { return folder_.File("cert.pem"); }
  ~Ngircd() { Kill(); }
  Ngircd(const Ngircd&) = delete;
  Ngircd& operator=(const Ngircd&) = delete;

  int Port() const { return port_; }

  // Starts the server and waits until it takes connections; false when it did not come up.
  bool Start() {
    if (access(kNgircd, X_OK) != 0) {
      ADD_FAILURE() << kNgircd << " is missing: scripts/setup.sh installs Debian's ngircd";
      return false;
    }
    std::string config = folder_.File("ngircd.conf");
    std::string log = folder_.File("ngircd.log");
    pid_ = fork();
    if (pid_ == 0) {
      FILE* out = freopen(log.c_str(), "a", stdout);
      (void)out;
      dup2(1, 2);
      execl(kNgircd, kNgircd, "-n", "-f", config.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    bool up = Eventually([this] {
      LineSocket probe;
      return probe.Connect(port_);
    });
    if (!up) ADD_FAILURE() << "ngircd did not come up:\n" << folder_.Read("ngircd.log");
    return up;
  }
  // Ends the server at once, as a crash would.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  TempFolder folder_;
  int port_;
  int tlsPort_;
  pid_t pid_ = -1;
};

// A player with an IRC client of a few lines: registers, joins, speaks, reads the channel.
class Player {
 public:
  Player(int port, std::string nick) : nick_(std::move(nick)) {
    EXPECT_TRUE(socket_.Connect(port));
    socket_.Send("NICK " + nick_);
    socket_.Send("USER " + nick_ + " 0 * :Player");
    EXPECT_NE(Await(" 001 "), "") << nick_ << " was not let in";
    socket_.Send(std::string("JOIN ") + kChannel);
    EXPECT_NE(Await(" 366 "), "") << nick_ << " did not join";
  }
  const std::string& Nick() const { return nick_; }
  void Whisper(const std::string& text) { socket_.Send(std::string("PRIVMSG ") + kHostNick + " :" + text); }
  void Say(const std::string& text) { socket_.Send(std::string("PRIVMSG ") + kChannel + " :" + text); }
  void SendRaw(const std::string& bytes) { socket_.SendRaw(bytes); }
  // The text of the next channel message from the host that holds part; empty when none came.
  std::string AwaitFromHost(const std::string& part, int waitMs = kWaitMs) {
    std::string prefix = std::string(":") + kHostNick;
    for (;;) {
      std::string line = Await(part, waitMs);
      if (line.empty()) return "";
      if (line.rfind(prefix, 0) == 0 && line.find(" PRIVMSG ") != std::string::npos) {
        return line.substr(line.find(" :", 1) + 2);
      }
    }
  }
  // The next line that holds part (PINGs answered on the way); empty when none came.
  std::string Await(const std::string& part, int waitMs = kWaitMs) {
    for (;;) {
      std::string line = socket_.NextLine(waitMs);
      if (line.empty()) return "";
      if (line.rfind("PING ", 0) == 0) socket_.Send("PONG " + line.substr(5));
      if (line.find(part) != std::string::npos) return line;
    }
  }

 private:
  std::string nick_;
  LineSocket socket_;
};

// The program's folder with the bridge in it under the name the program loads.
class BridgeFolder {
 public:
  explicit BridgeFolder(int port, const std::string& extra = "") {
    std::filesystem::copy_file(LQ_IRC_BRIDGE_LIBRARY, folder_.File("libwadapi.so"));
    folder_.Write("wadapi-irc.ini", "Server=127.0.0.1\r\nPort=" + std::to_string(port) + "\r\nTLS=0\r\nNick=" +
                                        kHostNick + "\r\nChannel=" + kChannel + "\r\n" + extra);
  }
  const TempFolder& Folder() const { return folder_; }
  std::string Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};

}  // namespace lq::test
