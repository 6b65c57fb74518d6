// Tests of the chat dialect: statuses, private messages, item lines, the banner's echo and markers.
#include "chatlink/chat_dialect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

// Holds the chat dialect's parsers and line builders to exact wording, since both ends of a
// conversation rely on the same text. Most tests walk a table of cases, with SCOPED_TRACE naming
// the row that fails. Input lines come largely from the dialect's own builders, and a few literal
// comparisons pin those builders, so a builder and its parser cannot drift together unnoticed. The
// tests share no state.
TEST(ChatDialect, StatusesByTheirText) {
  // Neither plain number nor plain text comparison fits these rows: "06" and "6.0" count as "6",
  // yet "010" is not "10" and "00" is not "0".
  struct Case { const char* text; RequestStatus expected; } cases[] = {
      {"0", RequestStatus::Done},       {"", RequestStatus::Done},
      {"-1", RequestStatus::Dropped},   {"6", RequestStatus::Busy},
      {"06", RequestStatus::Busy},      {"6.0", RequestStatus::Busy},
      {"10", RequestStatus::Unregistered}, {"010", RequestStatus::Unknown},
      {"00", RequestStatus::Unknown},   {"busy", RequestStatus::Unknown},
      {"-1 ", RequestStatus::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseStatus(c.text), c.expected);
  }
}

TEST(ChatDialect, PrivateMessagesReadBackAsWritten) {
  EXPECT_EQ(PrivateLineFrom("Kim Lee", "12 17"), "ESP from Kim Lee: 12 17");
  // The first colon ends the name, so "1: 2" survives whole as text, and blanks around the name
  // are dropped.
  struct Case { std::string line; bool read; const char* sender; const char* text; } cases[] = {
      {PrivateLineFrom("Kim Lee", "12 17"), true, "Kim Lee", "12 17"},
      {"ESP from  Ann : *", true, "Ann", "*"},
      {"ESP from Eve:  3 11", true, "Eve", " 3 11"},  // a second blank is the text's
      {"ESP from Hal:", true, "Hal", ""},
      {"ESP from Ida:x", true, "Ida", ""},  // the character after the colon is skipped unread
      {"ESP from Ann: 1: 2", true, "Ann", "1: 2"},
      {"ESP from no colon", false, "", ""},
      {"ESP from", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // True even for the rows that cannot be read: the opening words alone make a line private, so
    // callers must still check the result of ReadPrivateMessage.
    EXPECT_TRUE(IsPrivateMessage(c.line));
    auto message = ReadPrivateMessage(c.line);
    ASSERT_EQ(message.has_value(), c.read);
    if (!message) continue;
    EXPECT_EQ(message->Sender, c.sender);
    EXPECT_EQ(message->Text, c.text);
  }
  // The opening must be complete, in this case and at the very first character.
  for (const char* other : {"esp from Ann: 1", "Ann: ESP from Bob: 2", " ESP from Ann: 1", "ESP fro"}) {
    EXPECT_FALSE(IsPrivateMessage(other)) << other;
  }
}

TEST(ChatDialect, ItemNamesComeOnlyFromTheStartOfALine) {
  const std::string m = "<system>: Name: ";
  EXPECT_EQ(ItemLine("Ring"), m + "Ring");
  // An item line with nothing after the prefix yields an empty name rather than being skipped, and
  // a last line without a line end still counts.
  struct Case { const char* name; std::string text; std::vector<std::string> names; } cases[] = {
      {"in order, repeats kept", m + "Ring\r\nBob: hi\r\n" + m + "Cup\r\n" + m + "Ring\r\n",
       {"Ring", "Cup", "Ring"}},
      {"said by a player", "Bob: " + m + "Fake\r\n", {}},
      {"empty item, lone LF, no line end", m + "\r\n" + m + "Hat\n" + m + "Cap", {"", "Hat", "Cap"}},
      {"a lone CR ends the name", m + "Hat\rBob: x\r\n", {"Hat"}},
      {"empty text", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemNames(c.text), c.names);
  }
}

TEST(ChatDialect, BannerEchoNamesTheSpeakerOfTheLastOne) {
  const std::string banner = kBannerLine1;
  struct Case { const char* name; std::string text; EchoSearch result; const char* speaker; } cases[] = {
      {"a name of two words", "Bob: hi\r\n" + SaidLine("Kim Lee", banner) + "\r\n", EchoSearch::Found,
       "Kim Lee"},
      {"the last echo counts", SaidLine("Old", banner) + "\r\n" + std::string(50, 'x') + "\r\n" +
                                   SaidLine("New", banner), EchoSearch::Found, "New"},
      {"at the start of the text", SaidLine("Me", banner), EchoSearch::Found, "Me"},
      {"not yet", "Bob: hi\r\n", EchoSearch::NotYet, ""},
      {"another form", "Host says " + banner + "\r\n", EchoSearch::OtherForm, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each row: rows without an echo expect it to stay empty, which a name left from an
    // earlier row would break.
    std::string speaker;
    EXPECT_EQ(FindBannerEcho(c.text, speaker), c.result);
    EXPECT_EQ(speaker, c.speaker);
  }
}

TEST(ChatDialect, CardsPickTheGridFromASaidGridLine) {
  const std::string grid(64, 'Q');
  EXPECT_EQ(GridLine(grid), "LQ " + grid);
  // The grid is exactly 64 characters: "tail" after them is cut off, while substr(1) leaves 63 and
  // is refused.
  struct Case { const char* name; std::string line; bool read; } cases[] = {
      {"said by the host", SaidLine("Kim Lee", GridLine(grid + "tail")), true},
      {"too short", SaidLine("Host", GridLine(grid.substr(1))), false},
      {"not said", GridLine(grid), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = ReadGridLine(c.line);
    ASSERT_EQ(read.has_value(), c.read);
    // For refused rows the fallback makes this pass trivially; it checks only grids that were
    // read.
    EXPECT_EQ(read.value_or(grid), grid);
  }
}

TEST(ChatDialect, GridAnnouncementsAndTheirMarker) {
  EXPECT_EQ(GridAnnouncement(3, 9), "*** Get Ready for Game 3 of 9 ***");
  EXPECT_EQ(RepeatAnnouncement(3, 9), "*** Repeat of Game 3 of 9 ***");
  // rfind from position 0 tests for a prefix, so a marker alone cannot tell game 1 from game 12.
  EXPECT_EQ(GridAnnouncement(12, 19).rfind(GridMarker(1), 0), 0u);  // game 1's marker matches 12's
  // A repeat does not contain the marker, so searching for it finds only the first announcement's
  // form.
  EXPECT_EQ(RepeatAnnouncement(3, 9).find(GridMarker(3)), std::string::npos);
}

}  // namespace
}  // namespace lq
