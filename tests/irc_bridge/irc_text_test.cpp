// The bridge's text rules: server lines read, client lines that cannot carry a second command,
// what players write made safe for the chat text, answers, long lines and the grid's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "irc_bridge/irc_text.h"

namespace lq::irc {
namespace {

// Checks text functions for both directions of an IRC link against exact expected strings, with no
// socket or server in play. Parsing, nick and chat display and answer normalising cover what comes
// in; line building, splitting, grid layout and Base64 cover what goes out. The tests share no
// state, so their order is free, and the table-driven ones trace the input so that a failure names
// its case.
TEST(IrcText, ReadsServerLines) {
  struct Case {
    const char* line;
    const char* prefix;
    const char* command;
    std::vector<std::string> params;
  } cases[] = {
      {":Ann!a@h PRIVMSG #quiz :3 4 5", "Ann!a@h", "PRIVMSG", {"#quiz", "3 4 5"}},
      {"PING :irc.example", "", "PING", {"irc.example"}},
      {"@time=x;msgid=1 :srv 001 Host :Welcome  here", "srv", "001", {"Host", "Welcome  here"}},
      {":srv CAP * LS * :multi-prefix sasl", "srv", "CAP", {"*", "LS", "*", "multi-prefix sasl"}},
      {"ping   a  b", "", "PING", {"a", "b"}},
      {":Ann PRIVMSG Host ::-)", "Ann", "PRIVMSG", {"Host", ":-)"}},
  };
  // Tags before the first blank are dropped, a missing prefix reads as empty and the command comes
  // out in capitals. Blanks between parameters collapse, but the last parameter keeps its own;
  // only its first colon is a marker, so "::-)" yields ":-)".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Message m = ParseLine(c.line);
    EXPECT_EQ(m.Prefix, c.prefix);
    EXPECT_EQ(m.Command, c.command);
    EXPECT_EQ(m.Params, c.params);
  }
  EXPECT_EQ(ParseLine(":Ann!a@h X").Nick(), "Ann");
  EXPECT_EQ(ParseLine(":irc.example X").Nick(), "irc.example");
}

TEST(IrcText, AClientLineNeverHoldsASecondCommand) {
  // The explicit length of 22 carries the NUL into the string. CR, LF and NUL each become one
  // blank, so "QUIT" stays inside the message text.
  std::string line = ClientLine("PRIVMSG", "#quiz", std::string("hi\r\nQUIT :bye\0JOIN #x\n", 22));
  EXPECT_EQ(line, std::string("PRIVMSG #quiz :hi  QUIT :bye JOIN #x \r\n"));
  EXPECT_EQ(ClientLine("NICK", "a\nb"), "NICK a b\r\n");
  // An empty middle argument is left out together with its blank.
  EXPECT_EQ(ClientLine("PONG", "", "t"), "PONG :t\r\n");
}

TEST(IrcText, NicksFromTheServerShowOnlyNickCharacters) {
  struct Case {
    std::string nick, shown;
  } cases[] = {
      {"Ann", "Ann"},
      {"[Bo]`_^{|}-9", "[Bo]`_^{|}-9"},
      {"<b>Eve</b>", "?b?Eve??b?"},
      {"Ann: 3", "Ann??3"},
      {std::string("x\0y\r\n\x03", 6), "x?y???"},
      {"<system>", "?system?"},
      {"", "?"},
      {std::string(100, 'a'), std::string(64, 'a')},
  };
  // Each unwanted byte becomes one "?", an empty nick still shows as "?", and the result stops at
  // 64 characters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nick);
    EXPECT_EQ(ShownNick(c.nick), c.shown);
  }
  EXPECT_TRUE(IsNick("Host_2"));
  // IsNick refuses instead of replacing: a digit may follow, as in "Host_2", but not lead.
  for (const char* bad : {"", "2host", "-x", "a b", "a,b", "a:b", "#quiz", "\xe9t\xe9"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IsNick(bad));
  }
}

TEST(IrcText, WhatPlayersWriteIsPlainCodePageText) {
  struct Case {
    std::string wire, shown;
  } cases[] = {
      {"plain <b>text</b> & more", "plain <b>text</b> & more"},
      {"\x02" "bold\x02 \x1fund\x1f \x1ditalic\x0f", "bold und italic"},
      {"\x03" "4,12red\x03 \x03" "5x \x03" ",y \x04" "FF00AAhex", "red x ,y hex"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xe9 \x80"},     // UTF-8 decoded
      {"caf\xe9", "caf\xe9"},                          // not UTF-8: taken as it is
      {"\xf0\x9f\x98\x80!", "?!"},                     // outside the code page
      {std::string("a\0b\rc\td\x7f", 8), "a?b?c d?"},
      {"*** Get Ready for Game 3 of 9 ***", "** Get Ready for Game 3 of 9 ***"},
      {"**** Get Ready for Game 3", "** Get Ready for Game 3"},
      {"----   Lexi Quarry by Zentak   ---", "--   Lexi Quarry by Zentak   ---"},
  };
  // Colour codes vanish with their digits, yet a comma with no digit before it is text, so ",y"
  // survives. A tab turns into a blank, other control bytes into "?". A leading run of three or
  // more stars or dashes shrinks to two, so "****" shows as "**".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    EXPECT_EQ(ShownText(c.wire), c.shown);
  }
}

TEST(IrcText, AnswersTakeABlankBeforeEachNumber) {
  struct Case {
    const char* text;
    const char* answer;
  } cases[] = {
      {"3 4 5", " 3 4 5"},   {"3,4,5", " 3 4 5"},   {" 3  4 5", " 3 4 5"}, {"12, 17 ,22 ", " 12 17 22"},
      {"7", " 7"},           {" 3 4 5", " 3 4 5"},  {"*", "*"},            {"3 4 five", "3 4 five"},
      {"3-4-5", "3-4-5"},    {"", ""},              {" , ", " , "},        {"hello", "hello"},
  };
  // Only text made wholly of numbers parted by blanks or commas is rewritten; "3 4 five" and " , "
  // come back unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NormalisedAnswer(c.text), c.answer);
  }
}

TEST(IrcText, LongTextIsSplitNeverCut) {
  std::string words;
  for (int i = 0; i < 400; ++i) words += "word" + std::to_string(i) + " ";
  std::string unbroken(1000, 'x');
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xc3\xa9";  // two bytes a character
  for (const std::string& text : {words, unbroken, accents, std::string("short")}) {
    std::vector<std::string> pieces = SplitText(text, 100);
    std::string joined;
    for (const std::string& p : pieces) {
      EXPECT_LE(p.size(), 100u);
      EXPECT_FALSE(p.empty());
      // UTF-8 continuation bytes have the top bits 10: for C3 A9, masking gives C0 for the first
      // byte and 80 for the second.
      EXPECT_NE(static_cast<unsigned char>(p[0]) & 0xC0, 0x80u) << "a piece starts inside a character";
      joined += p;
    }
    EXPECT_EQ(joined, text);
  }
  std::vector<std::string> pieces = SplitText(words, 100);
  // The last piece is exempt, because words itself ends in a blank and joining must give that
  // back.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_NE(pieces[i].back(), ' ') << "a server drops a blank at a line's end";
    EXPECT_EQ(pieces[i + 1].front(), ' ') << "split before a blank";
  }
}

TEST(IrcText, GridRowsNumberCellsByColumnPlusRow) {
  std::string grid;
  // The 64 characters all differ, so a misplaced cell cannot match by chance.
  for (int cell = 0; cell < 64; ++cell) grid += static_cast<char>(cell < 26 ? 'A' + cell : cell < 52 ? 'a' + cell - 26 : '0' + cell - 52);
  std::vector<std::string> rows = GridRows(grid);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], "      0  8 16 24 32 40 48 56");
  EXPECT_EQ(rows[1], " +0   A  I  Q  Y  g  o  w  4");
  // Each letter stands under the last digit of its column's number, in the row of its row number.
  for (int column = 0; column < 8; ++column) {
    // For cell 19, column 2 and row 3, this gives position 12, so rows[4][12] must be "T"; the
    // header's "16" fills positions 11 and 12.
    size_t at = 6 + 3 * static_cast<size_t>(column);
    std::string number = std::to_string(8 * column);
    EXPECT_EQ(rows[0].substr(at + 1 - number.size(), number.size()), number);
    for (int row = 0; row < 8; ++row) {
      SCOPED_TRACE(8 * column + row);
      EXPECT_EQ(rows[1 + row][at], grid[8 * column + row]);
      EXPECT_EQ(rows[1 + row].substr(0, 3), " +" + std::to_string(row));
    }
  }
}

TEST(IrcText, Base64OfSaslPlain) {
  // The NULs separate the SASL PLAIN fields, hence the explicit length; 12 bytes divide by three
  // and need no padding.
  EXPECT_EQ(Base64(std::string("Host\0Host\0pw", 12)), "SG9zdABIb3N0AHB3");
  EXPECT_EQ(Base64("a"), "YQ==");
  EXPECT_EQ(Base64("ab"), "YWI=");
  EXPECT_EQ(Base64(""), "");
}

}  // namespace
}  // namespace lq::irc
