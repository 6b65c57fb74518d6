// The bridge's settings: wadapi-irc.ini in the program's folder, and the password's other home,
// the environment.
#pragma once

#include <string>

namespace lq::irc {

inline constexpr const char* kSettingsFileName = "wadapi-irc.ini";
inline constexpr const char* kPasswordVariable = "WADAPI_IRC_PASSWORD";

struct Settings {
  std::string Server;
  int Port = 6667;
  bool Tls = false;
  std::string Nick;
  std::string Channel;
  std::string Password;  // never shown, logged or said
  std::string CaFile;    // certificates to trust besides the system's (TLS)
  double Burst = 8;      // lines that may go out at once
  double Rate = 1;       // lines a second after the burst
};

struct SettingsRead {
  bool Ok = false;
  Settings Values;
  // What is wrong, for the host: a few words before ": ", the whole story after.
  std::string Problem;
};

// Reads the file in the folder; environmentPassword is the variable's value (nullptr: unset).
SettingsRead ReadSettings(const std::string& folder, const char* environmentPassword, bool tlsBuiltIn);
// The same from the file's text (for tests and for ReadSettings).
SettingsRead ParseSettings(const std::string& text, const char* environmentPassword, bool tlsBuiltIn);

}  // namespace lq::irc
