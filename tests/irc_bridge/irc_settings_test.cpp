// wadapi-irc.ini: what is read, what the host is told when it is missing or wrong, and that the
// password never shows in what the host is told.
#include <gtest/gtest.h>

#include "irc_bridge/irc_settings.h"
#include "support/temp_folder.h"

namespace lq::irc {
namespace {

// Gives settings text to ParseSettings, or a folder to ReadSettings, and checks the SettingsRead
// that comes back: Ok, the Values, or a Problem written for the host. The second argument is the
// password from the environment, null if there is none, and the third says whether TLS can be
// used. Keys count in any letter case, and lines may end in CRLF or LF.
TEST(IrcSettings, ReadsEveryKey) {
  SettingsRead read = ParseSettings(
      "; quiz night\r\nserver = irc.example.org\r\nPORT=7000\r\ntls=1\r\nNick=Quizzer\r\nChannel=#quiz\r\n"
      "Password=s3cret\r\nCAFile=/etc/ca.pem\r\nBurst=4\r\nRate=0.5\r\n",
      nullptr, true);
  ASSERT_TRUE(read.Ok) << read.Problem;
  EXPECT_EQ(read.Values.Server, "irc.example.org");
  EXPECT_EQ(read.Values.Port, 7000);
  EXPECT_TRUE(read.Values.Tls);
  EXPECT_EQ(read.Values.Nick, "Quizzer");
  EXPECT_EQ(read.Values.Channel, "#quiz");
  EXPECT_EQ(read.Values.Password, "s3cret");
  EXPECT_EQ(read.Values.CaFile, "/etc/ca.pem");
  EXPECT_EQ(read.Values.Burst, 4);
  // 0.5 is exact in binary, so comparing for equality holds.
  EXPECT_EQ(read.Values.Rate, 0.5);
}

// What a host writes: Notepad's byte order mark, and the README's example with its comments after
// the values; a password keeps the whole rest of its line, since it may hold " ;".
TEST(IrcSettings, ReadsANotepadFileAndCommentsAfterValues) {
  // If the mark were kept, it would become part of the first key and Server= would not be
  // recognised.
  SettingsRead bom = ParseSettings("\xEF\xBB\xBFServer=irc.example.org\r\nNick=Q\r\nChannel=#q\r\n", nullptr, true);
  ASSERT_TRUE(bom.Ok) << bom.Problem;
  EXPECT_EQ(bom.Values.Server, "irc.example.org");
  // A blank or a tab may stand before the semicolon, and the padding must go along with the
  // comment to leave just "6697" or "QuizHost".
  SettingsRead commented = ParseSettings(
      "Server=irc.example.org\nPort=6697          ; 6667 without TLS\nTLS=1              ; 0 or 1\n"
      "Nick=QuizHost\t; the host\nChannel=#quiz ; where\nPassword=a ;b\n",
      nullptr, true);
  ASSERT_TRUE(commented.Ok) << commented.Problem;
  EXPECT_EQ(commented.Values.Port, 6697);
  EXPECT_TRUE(commented.Values.Tls);
  EXPECT_EQ(commented.Values.Nick, "QuizHost");
  EXPECT_EQ(commented.Values.Channel, "#quiz");
  EXPECT_EQ(commented.Values.Password, "a ;b");
}

TEST(IrcSettings, DefaultsAndThePasswordFromTheEnvironment) {
  const std::string base = "Server=irc.example.org\nNick=Q\nChannel=#q\n";
  SettingsRead plain = ParseSettings(base, "fromenv", true);
  ASSERT_TRUE(plain.Ok);
  EXPECT_EQ(plain.Values.Port, 6667);
  EXPECT_FALSE(plain.Values.Tls);
  EXPECT_EQ(plain.Values.Password, "fromenv");
  EXPECT_EQ(plain.Values.Burst, 8);
  EXPECT_EQ(plain.Values.Rate, 1);
  // The default port follows TLS: 6667 without it, 6697 with it, when the file names no port.
  EXPECT_EQ(ParseSettings(base + "TLS=1\n", nullptr, true).Values.Port, 6697);
  // A password in the file wins over the one from the environment, which only fills a gap.
  EXPECT_EQ(ParseSettings(base + "Password=file\n", "fromenv", true).Values.Password, "file");
  EXPECT_EQ(ParseSettings(base, nullptr, true).Values.Password, "");
}

TEST(IrcSettings, WrongLinesAreToldWithoutThePassword) {
  const std::string base = "Server=irc.example.org\nNick=Q\nChannel=#q\nPassword=hunter2\n";
  // Each text has one mistake, and names is a piece its message must contain. An unknown key is
  // reported in lower case, so Sever appears as sever. Burst=0.5 is refused although a Rate of 0.5
  // is accepted.
  struct Case {
    std::string text;
    const char* names;
  } cases[] = {
      {base + "Port=0\n", "line 5: Port="},
      {base + "Port=http\n", "line 5: Port="},
      {base + "TLS=yes\n", "TLS= is 0 or 1"},
      {"Server=a\nNick=9lives\nChannel=#q\n", "line 2: Nick="},
      {"Server=a\nNick=Q\nChannel=quiz\n", "Channel="},
      {"Server=a\nNick=Q\nChannel=#a,#b\n", "Channel="},
      {base + "Sever=irc\n", "unknown key sever"},
      {base + "just words\n", "line 5 is no Key=Value line"},
      {"Nick=Q\nChannel=#q\n", "needs Server=, Nick= and Channel="},
      {"Server=irc example\nNick=Q\nChannel=#q\n", "Server= holds a blank"},
      {base + "Rate=0\n", "Rate="},
      {base + "Burst=0.5\n", "Burst="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SettingsRead read = ParseSettings(c.text, nullptr, true);
    EXPECT_FALSE(read.Ok);
    EXPECT_EQ(read.Problem.rfind("IRC settings wrong: ", 0), 0u) << read.Problem;
    EXPECT_NE(read.Problem.find(c.names), std::string::npos) << read.Problem;
    // Checked for each case, as an error on another line must not reveal the password either.
    EXPECT_EQ(read.Problem.find("hunter2"), std::string::npos);
  }
  // When TLS cannot be used, TLS=1 is an error; going on unencrypted would ignore what the host
  // asked for.
  SettingsRead noTls = ParseSettings(base + "TLS=1\n", nullptr, false);
  EXPECT_FALSE(noTls.Ok);
  EXPECT_NE(noTls.Problem.find("without TLS"), std::string::npos);
}

TEST(IrcSettings, AMissingFileIsToldWithItsPath) {
  test::TempFolder folder;
  // The folder is still empty, so the message must tell the host where the file was looked for.
  SettingsRead missing = ReadSettings(folder.Path(), nullptr, true);
  EXPECT_FALSE(missing.Ok);
  EXPECT_EQ(missing.Problem.rfind("IRC settings missing: ", 0), 0u);
  EXPECT_NE(missing.Problem.find(folder.Path()), std::string::npos);
  // The same call succeeds once the file exists, so the missing file was the only cause of the
  // failure above.
  folder.Write(kSettingsFileName, "Server=localhost\r\nNick=Q\r\nChannel=#q\r\n");
  EXPECT_TRUE(ReadSettings(folder.Path(), nullptr, true).Ok);
}

}  // namespace
}  // namespace lq::irc
