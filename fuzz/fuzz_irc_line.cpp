// Fuzz target: any line from an IRC server and any wadapi-irc.ini through the bridge's readers.
// What a player sends must come out as one plain chat-text line whose sender reads back as the
// nick shown, with no control byte and none of the program's markers; a client line must stay
// one line; a split must give back every byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chatlink/chat_dialect.h"
#include "irc_bridge/irc_settings.h"
#include "irc_bridge/irc_text.h"
#include "text/code_page.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  lq::irc::ParseSettings(input, nullptr, size % 2 == 0);

  std::string line = input.substr(0, input.find('\n'));
  lq::irc::Message m = lq::irc::ParseLine(line);
  std::string nick = lq::irc::ShownNick(m.Nick());
  std::string text = lq::irc::ShownText(m.Params.empty() ? line : m.Params.back());
  for (char c : text) Require(static_cast<unsigned char>(c) >= 0x20 && c != '\x7f');
  Require(text.find(lq::GridMarker(0).substr(0, lq::GridMarker(0).size() - 1)) == std::string::npos);
  Require(text.find(lq::kBannerLine1) == std::string::npos);

  std::string answer = lq::irc::NormalisedAnswer(text);
  if (answer != text) {
    for (size_t i = 0; i < answer.size(); ++i) {
      Require(answer[i] == ' ' ? i + 1 < answer.size() && answer[i + 1] != ' ' : answer[i] >= '0' && answer[i] <= '9');
    }
  }
  std::string chatLine = lq::PrivateLineFrom(nick, answer);
  auto read = lq::ReadPrivateMessage(chatLine);
  Require(read && read->Sender == nick && read->Text == answer);

  std::string client = lq::irc::ClientLine("PRIVMSG", "#quiz", input);
  Require(client.find('\n') == client.size() - 1 && client.find('\r') == client.size() - 2);
  Require(client.find('\0') == std::string::npos);

  std::string wire = lq::Cp1252ToUtf8(input);
  std::string joined;
  size_t most = 8 + size % 500;
  for (const std::string& piece : lq::irc::SplitText(wire, most)) {
    Require(piece.size() <= most);
    joined += piece;
  }
  Require(joined == wire);
  return 0;
}
