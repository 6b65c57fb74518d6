// Reading wadapi-irc.ini: Key=Value lines, keys in any letter case, ';' or '#' lines as comments, and
// " ;" comments after a value (not after a password).
#include "irc_bridge/irc_settings.h"

#include <algorithm>
#include <cstdlib>

#include "irc_bridge/irc_text.h"
#include "platform/platform.h"
#include "text/numbers.h"

namespace lq::irc {
namespace {

// Turns the settings text into a checked Settings value or into one message for the host.
// ReadSettings fetches the bytes and hands them to ParseSettings, which walks the text line by
// line, checks values as it meets them and stops at the first bad line. What depends on several
// lines (the needed keys, the TLS port, the password from the environment) is settled after the
// last line, so different keys may come in any order.
constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr const char* kMissing = "IRC settings missing";
constexpr const char* kWrong = "IRC settings wrong";

std::string Trimmed(const std::string& s) {
  size_t from = s.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t\r") - from + 1);
}

// A comment after a value begins with a blank and ';', as in the README's example.
std::string WithoutComment(const std::string& value) {
  // A ';' without a blank before it belongs to the value: "a;b" stays whole, while "6667 ; plain"
  // has its ';' at 5, after a blank, and becomes "6667".
  for (size_t at = value.find(';'); at != std::string::npos; at = value.find(';', at + 1)) {
    if (at > 0 && (value[at - 1] == ' ' || value[at - 1] == '\t')) return Trimmed(value.substr(0, at));
  }
  return value;
}

bool ReadInt(const std::string& s, int low, int high, int& out) {
  // Six digits at most keep atoi from overflowing. out is written even when the range check then
  // fails, so callers must drop it on false.
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::atoi(s.c_str());
  return out >= low && out <= high;
}

bool ReadPositive(const std::string& s, double& out) {
  // Only digits and points pass, so signs, exponents and "nan" never reach atof; a lone "." reads
  // as 0 and fails the test for above 0.
  if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789.") != std::string::npos) return false;
  out = std::atof(s.c_str());
  return out > 0 && out <= 1000;
}

// A channel name RFC 2812 allows: '#' or '&' first, no blank, comma, BEL or colon.
bool IsChannel(const std::string& c) {
  // The length 7 is given because the list ends in a NUL, which a plain C string would lose.
  return c.size() >= 2 && c.size() <= 50 && (c[0] == '#' || c[0] == '&') &&
         c.find_first_of(std::string(" ,:\a\r\n\0", 7)) == std::string::npos;
}

SettingsRead Wrong(const std::string& why) { return {false, {}, std::string(kWrong) + ": " + why}; }

}  // namespace

SettingsRead ParseSettings(const std::string& text, const char* environmentPassword, bool tlsBuiltIn) {
  Settings s;
  bool portGiven = false;
  bool passwordGiven = false;
  // Left in, the mark would stick to the first key and make it unknown.
  size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // Notepad's byte order mark
  for (int number = 1; at < text.size(); ++number) {
    size_t end = std::min(text.find('\n', at), text.size());
    std::string line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
    // The first '=' splits the line, so a value may hold more of them.
    size_t eq = line.find('=');
    std::string where = std::string(kSettingsFileName) + " line " + std::to_string(number);
    if (eq == std::string::npos) return Wrong(where + " is no Key=Value line");
    std::string key = LowerAscii(Trimmed(line.substr(0, eq)));
    std::string value = Trimmed(line.substr(eq + 1));
    if (key != "password") value = WithoutComment(value);  // a password may hold " ;"
    if (key == "server") {
      s.Server = value;
    } else if (key == "port") {
      if (!ReadInt(value, 1, 65535, s.Port)) return Wrong(where + ": Port= is a number from 1 to 65535");
      portGiven = true;
    } else if (key == "tls") {
      if (value != "0" && value != "1") return Wrong(where + ": TLS= is 0 or 1");
      s.Tls = value == "1";
    } else if (key == "nick") {
      if (!IsNick(value)) return Wrong(where + ": Nick= is no IRC nick (letters, digits, []\\`_^{|}-)");
      s.Nick = value;
    } else if (key == "channel") {
      if (!IsChannel(value)) return Wrong(where + ": Channel= is no channel name (#name)");
      s.Channel = value;
    } else if (key == "password") {
      s.Password = value;  // never quoted back: a wrong line names its number only
      // Password= with nothing after it counts as given too, and keeps the environment's password
      // out.
      passwordGiven = true;
    } else if (key == "cafile") {
      s.CaFile = value;
    } else if (key == "burst") {
      if (!ReadPositive(value, s.Burst) || s.Burst < 1) return Wrong(where + ": Burst= is a number of lines, 1 or more");
    } else if (key == "rate") {
      if (!ReadPositive(value, s.Rate)) return Wrong(where + ": Rate= is lines a second, above 0");
    } else {
      return Wrong(where + ": unknown key " + key.substr(0, 20));
    }
  }
  if (s.Server.empty() || s.Nick.empty() || s.Channel.empty()) {
    return Wrong(std::string(kSettingsFileName) + " needs Server=, Nick= and Channel= lines");
  }
  if (s.Server.find_first_of(" \t\r\n") != std::string::npos) return Wrong("Server= holds a blank");
  if (s.Tls && !tlsBuiltIn) return Wrong("TLS=1, but this bridge was built without TLS");
  // Waits until here because TLS= may come before or after Port=: TLS=1 without a Port= line gives
  // 6697, with Port=7000 it stays 7000.
  if (!portGiven && s.Tls) s.Port = 6697;
  if (!passwordGiven && environmentPassword) s.Password = environmentPassword;
  return {true, s, ""};
}

SettingsRead ReadSettings(const std::string& folder, const char* environmentPassword, bool tlsBuiltIn) {
  std::string path = platform::JoinPath(folder, kSettingsFileName);
  std::string bytes;
  platform::FileFailure failure = platform::ReadWholeFile(path, bytes, kMaxFileBytes);
  // An absent file gets the "missing" words; other read failures count as wrong settings.
  if (failure == platform::FileFailure::NotFound || failure == platform::FileFailure::PathNotFound) {
    return {false, {}, std::string(kMissing) + ": " + path + " is not there (Server=, Port=, TLS=, Nick=, Channel= lines)"};
  }
  if (failure != platform::FileFailure::None) return Wrong(path + " cannot be read");
  return ParseSettings(bytes, environmentPassword, tlsBuiltIn);
}

}  // namespace lq::irc
