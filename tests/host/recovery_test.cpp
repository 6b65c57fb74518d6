// Tests of recovery from the game log, with logs written by the game log's own writer.
#include "host/recovery.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <filesystem>
#include <string>
#include <vector>

#include "host/game_log.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using Failure = RecoveryResult::Failure;

// Makes three lines for a puzzle: 64 equal letters, a word with the puzzle's number, and a line of
// numbers. Puzzle 1 is filled with B and is called WORD1. The numbered words differ from the plain
// WORD that the log's blocks carry, so a test can tell which source a recovered puzzle came from.
std::string GameText(int puzzles) {
  std::string text;
  for (int k = 1; k <= puzzles; ++k) {
    text += std::string(64, static_cast<char>('A' + k)) + "\r\nWORD" + std::to_string(k) +
            "\r\n 0 1 2 3\r\n";
  }
  return text;
}

// A player's name and total in tenths, as expected after recovery. The defaulted comparison lets
// whole lists be compared in one step, order included.
struct Player {
  std::string name;
  int tenths;
  bool operator==(const Player&) const = default;
};

// GoogleTest finds this by its name and the argument's type, and uses it when a comparison fails.
// Printing the name through PrintToString makes control characters visible.
void PrintTo(const Player& player, std::ostream* out) {
  *out << ::testing::PrintToString(player.name) << " " << player.tenths;
}

// A game of ten puzzles as the host played it: the log is built with the writer's own texts.
struct LoggedGame {
  test::TempFolder folder;
  // The game being played and the recovered one are separate states, so a value can reach the
  // second just through the log and the game file.
  GameState played;
  GameState recovered;

  LoggedGame() {
    // The game file really exists, since the log's header holds its path and recovery loads the
    // puzzles from there.
    played.GameFile = folder.Write("week1.lqd", GameText(10));
    played.HostName = "Kim Lee";
    played.LogPath = folder.File(kLogFileName);
    log = LogHeaderText(played, std::tm{});
  }

  // Plays one puzzle: replaces the table with the given players, in the order given, and appends
  // the block to the text in memory. Totals are in tenths, so 124 stands for 12.4. Nothing reaches
  // the disk before Recover.
  void Block(int puzzle, const std::vector<Player>& players) {
    played.CurrentPuzzle = static_cast<int16_t>(puzzle);
    played.Puzzles[puzzle] = {std::string(64, 'Q'), "WORD", " 0 1 2 3"};
    played.PlayerCount = static_cast<int16_t>(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
      played.Players[i + 1] = {players[i].name, "+", Tenths::FromTenths(10),
                               Tenths::FromTenths(players[i].tenths)};
    }
    log += ResultBlockText(played);
  }
  void Delete(const std::string& name) { log += LogRecordText(kLogRecordDelete, 0, name); }
  void Raffle(int number, const std::string& name) {
    log += LogRecordText(kLogRecordRaffle, number, name);
  }

  // Writes the text collected so far and recovers from it, so a test may still add to the log or
  // cut it just before this call.
  RecoveryResult Recover() { return RecoverFromLog(recovered, folder.Write(kLogFileName, log)); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= recovered.PlayerCount; ++i) names.push_back(recovered.Players[i].Name);
    return names;
  }
  std::vector<Player> Recovered() const {
    std::vector<Player> players;
    for (int i = 1; i <= recovered.PlayerCount; ++i) {
      // Raw gives the score in tenths, the unit in which the expected players are written.
      players.push_back({recovered.Players[i].Name, recovered.Players[i].Score.Raw()});
    }
    return players;
  }

  std::string log;
};

// Inherits the logged game so that tests can use its helpers directly. Tests with a table of cases
// make a LoggedGame of their own for each case, because its log and states pile up.
struct Recovery : ::testing::Test, LoggedGame {};

TEST_F(Recovery, HeaderOnlyStartsAtTheFirstPuzzle) {
  RecoveryResult result = Recover();
  ASSERT_EQ(result.failure, Failure::None);
  // Tells a log without a result block apart from one whose last block happens to list no players.
  EXPECT_FALSE(result.anyBlock);
  EXPECT_EQ(recovered.GameFile, played.GameFile);
  EXPECT_EQ(recovered.PuzzleCount, 10);
  EXPECT_EQ(recovered.Puzzles[10].Word, "WORD10");
  EXPECT_EQ(recovered.HostName, "Kim Lee");
  EXPECT_EQ(recovered.CurrentPuzzle, 1);
  EXPECT_EQ(recovered.PlayerCount, 0);
  EXPECT_EQ(recovered.DrawnCount, 0);
}

TEST_F(Recovery, LastBlockGivesThePlayersAndThePuzzleAfterIt) {
  Block(1, {{"Old Timer", 50}});
  Block(2, {{"Old Timer", 50}, {"Ann", 40}});
  // Puzzle 3 is left out on purpose. Old Timer is missing from this block and must be gone after
  // recovery, since the last block replaces the table and is not merged with earlier ones.
  Block(4, {{"Ann", 124}, {"Bob Ray", 124}, {"Cy", -5}});
  RecoveryResult result = Recover();
  ASSERT_EQ(result.failure, Failure::None);
  EXPECT_TRUE(result.anyBlock);
  EXPECT_EQ(recovered.CurrentPuzzle, 5);
  // Index 0 is unused. Puzzles 1, 2 and 4 have blocks and count as sent; 3 was not logged, and 5
  // is the one to play next.
  const bool sent[] = {false, true, true, false, true, false};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(recovered.GridSent[k], sent[k]);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob Ray", "Cy"}));
  EXPECT_EQ(recovered.Players[1].Score, Tenths::FromTenths(124));
  EXPECT_EQ(recovered.Players[3].Score, Tenths::FromTenths(-5));
  // The row in the log has an answer and points, but they belong to the closed puzzle and must not
  // count for puzzle 5.
  EXPECT_EQ(recovered.Players[1].PuzzleAnswer, "");
  EXPECT_EQ(recovered.Players[1].PuzzlePoints, Tenths());
  // The puzzles come from the game file, not from the lines of the blocks.
  EXPECT_EQ(recovered.Puzzles[4].Word, "WORD4");
}

TEST_F(Recovery, NamesOfFortyCharactersOrMoreComeBackWhole) {
  // At 45 characters the name wraps onto a line of its own, while 39 is the longest that shares
  // its row with the answer. The table mixes both kinds with a short name.
  const std::string longName(45, 'N');
  const std::string name39(39, 'M');
  Block(3, {{longName, 70}, {name39, 60}, {"Ann", 50}});
  ASSERT_NE(log.find(longName + "\r\n"), std::string::npos);  // the writer broke that row
  ASSERT_EQ(Recover().failure, Failure::None);
  EXPECT_EQ(Names(), (std::vector<std::string>{longName, name39, "Ann"}));
  EXPECT_EQ(recovered.Players[1].Score, Tenths::Whole(7));
}

TEST_F(Recovery, LastPuzzleLoggedLeavesNoneCurrent) {
  Block(10, {{"Ann", 10}});
  ASSERT_EQ(Recover().failure, Failure::None);
  // One past the last of ten puzzles means that none is left; StageTieBreaker returns false for
  // this position.
  EXPECT_EQ(recovered.CurrentPuzzle, 11);
}

// Records change the table that the last block left: a removal takes out the player with exactly
// that name, and a draw adds its winner to the players if the name is not there yet.
TEST_F(Recovery, RecordsAfterTheLastBlock) {
  struct Record {
    const char* kind;
    int number;
    const char* name;
  };
  struct Case {
    const char* title;
    std::vector<Record> records;
    std::vector<std::string> players;
    int drawnCount;
    const char* lastDrawn;
  } cases[] = {
      {"removal", {{kLogRecordDelete, 0, "Bob"}}, {"Ann", "Cy"}, 0, ""},
      {"removal of an unknown name", {{kLogRecordDelete, 0, "Zed"}}, {"Ann", "Bob", "Cy"}, 0, ""},
      {"removal is exact", {{kLogRecordDelete, 0, "bob"}}, {"Ann", "Bob", "Cy"}, 0, ""},
      {"draws after a raffle reset",
       {{kLogRecordRaffle, 1, "Ann"}, {kLogRecordRaffle, 2, "Bob"}, {kLogRecordRaffle, 3, "Cy"},
        {kLogRecordRaffle, 1, "Cy"}},
       {"Ann", "Bob", "Cy"}, 1, "Cy"},
      {"drawn name not in the table", {{kLogRecordRaffle, 1, "Dee"}}, {"Ann", "Bob", "Cy", "Dee"}, 1,
       "Dee"},
      {"drawn name differing in case", {{kLogRecordRaffle, 2, "ann"}},
       {"Ann", "Bob", "Cy", "ann"}, 2, "ann"},
      {"drawn, then removed", {{kLogRecordRaffle, 1, "Dee"}, {kLogRecordDelete, 0, "Dee"}},
       {"Ann", "Bob", "Cy"}, 1, "Dee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    LoggedGame f;
    // Three players, so an added name lands in slot 4 and a removal leaves slot 3 and those behind
    // it empty.
    f.Block(3, {{"Ann", 90}, {"Bob", 50}, {"Cy", 20}});
    for (const Record& r : c.records) f.log += LogRecordText(r.kind, r.number, r.name);
    ASSERT_EQ(f.Recover().failure, Failure::None);
    // Names are compared with their case: removing "bob" leaves Bob in place, and a drawn "ann"
    // joins the table next to Ann.
    EXPECT_EQ(f.Names(), c.players);
    // The record's own number becomes the count. Draws 1, 2, 3 and then 1 again mean that the
    // raffle was started over, so one draw remains. A player who was drawn and then removed leaves
    // the table but stays among the drawn.
    EXPECT_EQ(f.recovered.DrawnCount, c.drawnCount);
    // Where no draw is expected this looks at the unused slot 0, which has to be empty.
    EXPECT_EQ(f.recovered.DrawnNames[c.drawnCount], c.lastDrawn);
    // An added name scores 0; a removal empties the freed slot.
    EXPECT_EQ(f.recovered.Players[4].Name, c.players.size() == 4 ? c.players[3] : "");
    EXPECT_EQ(f.recovered.Players[4].Score, Tenths());
  }
}

TEST_F(Recovery, RecordsBeforeABlockGiveWayToIt) {
  Block(1, {{"Ann", 50}, {"Bob", 40}});
  Delete("Ann");
  Raffle(1, "Dee");
  // Ann is back because this later block lists her, and Dee, whom the draw had added, is gone
  // because it does not. The draw itself survives: a block replaces the players, not the drawn
  // names.
  Block(2, {{"Ann", 90}, {"Bob", 40}});
  ASSERT_EQ(Recover().failure, Failure::None);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(recovered.DrawnCount, 1);
}

TEST_F(Recovery, MissingLogFails) {
  // Calls the function directly, because Recover would create the log first.
  RecoveryResult result = RecoverFromLog(recovered, folder.File(kLogFileName));
  EXPECT_EQ(result.failure, Failure::Log);
  EXPECT_EQ(result.error.Number, kErrFileNotFound);
  EXPECT_EQ(result.error.Description, "File not found");
}

// The lines at fault here are complete, which sets these logs apart from those a crash cut short:
// a finished line that cannot be read is an error, while an unfinished end is skipped.
TEST_F(Recovery, DamagedLogsFailAsLogErrors) {
  const std::string plus(80, '+'), stars(80, '*');
  // The rows are spelled out by hand, since the writer does not produce such damage.
  const std::string heading = "Player                                 Answer                   Points    Total\r\n";
  const std::string row = "Ann                                    +                         5         12.4 \r\n";
  // The row ends in "12.4 " and a line end, 7 characters in all. The first case cuts off those 7
  // and puts a total with a comma in their place.
  const std::string block = "Question 2\r\nGRID\r\nWORD\r\n 1\r\n" + plus + "\r\n" + heading + row;
  std::string manyRows;
  // Runs to kMaxPlayers inclusive, which makes one row more than the table holds.
  for (int i = 0; i <= kMaxPlayers; ++i) manyRows += row;
  struct Case {
    const char* title;
    std::string body;  // after the header
    int error;
  } cases[] = {
      {"total that is no number", block.substr(0, block.size() - 7) + "12,4 \r\n" + stars + "\r\n\r\n",
       kErrTypeMismatch},
      {"row without a total", block + "Bob\r\n" + stars + "\r\n\r\n", kErrTypeMismatch},
      {"puzzle number that is no number", "Question two\r\n", kErrTypeMismatch},
      {"puzzle number beyond the table", "Question 51\r\n", kErrSubscript},
      {"puzzle number 0", "Question 0\r\n", kErrSubscript},
      {"more players than the table",
       "Question 2\r\nG\r\nW\r\n 1\r\n" + plus + "\r\n" + heading + manyRows + stars + "\r\n\r\n",
       kErrSubscript},
      {"draw number that is no number", "Raffle x     Ann\r\n", kErrTypeMismatch},
      {"draw number 0", "Raffle 0      Ann\r\n", kErrSubscript},
      {"draw number beyond the table", "Raffle 128    Ann\r\n", kErrSubscript},
      {"draw number far beyond", "Raffle 99999999999999999999\r\n", kErrSubscript},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    LoggedGame f;
    f.log += c.body;
    RecoveryResult result = f.Recover();
    EXPECT_EQ(result.failure, Failure::Log);
    EXPECT_EQ(result.error.Number, c.error);
    // The extra row must not raise the count past the table, even though the recovery fails
    // anyway.
    EXPECT_LE(f.recovered.PlayerCount, kMaxPlayers);
  }
}

TEST_F(Recovery, HeaderCutShortFails) {
  // The header has six lines, so keeping 0 to 5 of them has to fail in the same way.
  for (int lines = 0; lines < 6; ++lines) {
    SCOPED_TRACE(lines);
    LoggedGame f;
    size_t cut = 0;
    // Moves the cut behind the next line end: the search starts at the last cut, and the 2 steps
    // over its two characters. With no lines to keep, the log becomes empty.
    for (int i = 0; i < lines; ++i) cut = f.log.find("\r\n", cut) + 2;
    f.log.resize(cut);
    RecoveryResult result = f.Recover();
    EXPECT_EQ(result.failure, Failure::Log);
    EXPECT_EQ(result.error.Number, kErrInputPastEnd);
  }
}

// Recovery can fail while reading the log or while loading the game file. In both cases the
// caller's state has to stay untouched, so results may be stored there just after both have
// succeeded.
TEST(RecoveryAllOrNothing, FailureLeavesTheStateAsItWas) {
  struct Case {
    const char* title;
    bool gameFileThere;
    const char* afterBlock;
    Failure failure;
    int error;
  } cases[] = {
      {"game file gone", false, "", Failure::GameFile, kErrFileNotFound},
      {"bad draw after a block", true, "Raffle x     Ann\r\n", Failure::Log, kErrTypeMismatch},
      {"bad block after a block", true, "Question two\r\n", Failure::Log, kErrTypeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    LoggedGame f;
    // A good block comes first, so that players and a sent puzzle have been read before the
    // failure and would show if they leaked into the state.
    f.Block(2, {{"Ann", 50}, {"Bob", 40}});
    f.log += c.afterBlock;
    // The file has to go after the constructor has written it, since the log already names its
    // path.
    if (!c.gameFileThere) std::filesystem::remove(f.played.GameFile);
    // A game loaded by hand before the attempt.
    f.recovered.GameFile = "mine.lqd";
    f.recovered.Puzzles[1] = {"GRID", "MINE", " 1"};
    f.recovered.PuzzleCount = 1;
    f.recovered.CurrentPuzzle = 1;
    RecoveryResult result = f.Recover();
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(result.error.Number, c.error);
    EXPECT_EQ(f.recovered.GameFile, "mine.lqd");
    EXPECT_EQ(f.recovered.Puzzles[1].Word, "MINE");
    EXPECT_EQ(f.recovered.PuzzleCount, 1);
    EXPECT_EQ(f.recovered.CurrentPuzzle, 1);
    // The default name; the log's header would have put Kim Lee here.
    EXPECT_EQ(f.recovered.HostName, "Me");
    EXPECT_EQ(f.recovered.PlayerCount, 0);
    EXPECT_EQ(f.recovered.Players[1].Name, "");
    EXPECT_FALSE(f.recovered.GridSent[2]);
  }
}

// Drills: logs written by the writer, each of which must recover to exactly the players and
// totals of its last complete block, skipping what a crash or a full disk left unfinished.
TEST(RecoveryDrills, EachLogRecoversItsLastCompleteBlock) {
  // A name of n characters with blanks inside, so that a blank can fall on the answer column.
  auto longName = [](size_t n) {
    std::string name;
    while (name.size() < n) name += "Sir Lancelot du Lac ";
    // Cuts the repeated 20 characters to length. At 40, 80 or 120 the cut falls on the closing
    // blank, so the last character becomes an X and the name does not end in a blank, which would
    // be escaped and so lengthen the field.
    name.resize(n);
    name.back() = 'X';
    return name;
  };
  // The players of the earlier block; none of them may turn up in the result.
  const std::vector<Player> early = {{"Old Timer", 50}, {"Ann", 40}};
  struct Drill {
    std::string title;
    std::vector<Player> last;  // the last complete block in ranking order; empty: no block
    std::string tail;          // cut off after it: a part of a block or record, or nothing
    // What the result reports as left out: the first line of an unfinished block, or the whole
    // unfinished line.
    std::string skipped;
  };
  const std::string torn = "Question 4\r\n";  // what the torn block begins with
  std::vector<Drill> drills = {
      {"header only", {}, "", ""},
      {"header and a torn first block", {}, "Question 1\r\nGRID\r\nWO", "Question 1"},
  };
  // 39 is the last length that stays on the row and 40 the first that wraps; the others go up to
  // and well past the width of the rules. The second long name is the first plus a Y, so cutting
  // either short would make them equal or drop the Y.
  for (size_t n : {39, 40, 74, 75, 80, 120, 255}) {
    drills.push_back({"wrapped name of " + std::to_string(n),
                      {{"Ann", 124}, {longName(n), 93}, {longName(n) + "Y", 0}, {"Bob", -5}}, "", ""});
  }
  // These names would imitate the log's structure if written raw, such as line ends or a name of
  // 80 stars that equals the closing rule. The one of 38 letters and a line feed has 39
  // characters, but its escape takes 3 bytes, so the field grows to 41 and wraps.
  drills.push_back({"control bytes and escapes in names",
                    {{"Annabelle Lee\nX: *", 80},
                     {"Cr\rAnd\r\nLf", 70},
                     {"Tab\tDel\x7f\x01", 60},
                     {std::string(38, 'Q') + "\n", 50},
                     {"Price \xA4" "20 each \xA4", 40},
                     {"************ Star", 30},
                     {std::string(80, '*'), 20}},
                    "", ""});
  // One more block, cut at every stage of being written.
  test::TempFolder scratch;
  // Puzzle 4 follows the complete block of puzzle 3, so a cut block read as complete would show up
  // in the players, the position and GridSent.
  GameState more;
  more.CurrentPuzzle = 4;
  more.Puzzles[4] = {std::string(64, 'Q'), "WORD", " 0 1 2 3"};
  more.PlayerCount = 2;
  more.Players[1] = {"Ann", "+", Tenths::Whole(5), Tenths::Whole(9)};
  more.Players[2] = {longName(90), "+", Tenths::Whole(4), Tenths::Whole(8)};
  const std::string block = ResultBlockText(more);
  // The cuts fall within the first line, right behind it, at the rule of plus signs, before a row,
  // before a total, within a wrapped name, within the closing rule, and between the two characters
  // of that rule's line end.
  for (size_t cut : {size_t{3}, torn.size(), block.find("+++"), block.find("Ann"),
                     block.find(" 9 \r\n"), block.find("Sir Lancelot", 100) + 50,
                     block.rfind(std::string(80, '*')) + 40, block.size() - 3}) {
    // Cut after 3 bytes, the log ends in "Que", and that is reported. Once the first line is
    // whole, it stands for the block without its line end.
    Drill drill{"torn at byte " + std::to_string(cut), {{"Cy", 77}, {"Dee", 66}}, block.substr(0, cut),
                cut < torn.size() ? block.substr(0, cut) : "Question 4"};
    drills.push_back(drill);
  }
  drills.push_back({"torn draw record", {{"Cy", 77}}, "Raffle 3      Dee Ma", "Raffle 3      Dee Ma"});
  // Without its full line end a removal does not count, so Cy is still expected among the players.
  drills.push_back({"torn removal record", {{"Cy", 77}}, "Delete        Cy\r", "Delete        Cy\r"});

  for (const Drill& d : drills) {
    SCOPED_TRACE(d.title);
    LoggedGame f;
    if (!d.last.empty()) {
      f.Block(2, early);
      f.Block(3, d.last);
    }
    f.log += d.tail;
    RecoveryResult result = f.Recover();
    ASSERT_EQ(result.failure, Failure::None) << result.error.Description;
    EXPECT_EQ(f.Recovered(), d.last);
    // Without a block the game starts at puzzle 1; after blocks 2 and 3 it goes on at 4, whatever
    // the cut end held.
    const int next = d.last.empty() ? 1 : 4;
    EXPECT_EQ(f.recovered.CurrentPuzzle, next);
    EXPECT_EQ(result.skipped, d.skipped);
    EXPECT_FALSE(f.recovered.GridSent[next]);  // a torn block does not count as played
  }

  // A block that lacks only the empty line after its closing rule holds all it needs.
  LoggedGame f;
  // Leaves the closing rule with its full line end, one byte more than the last cut above. That
  // byte decides between a skipped block and a complete one.
  f.log += block.substr(0, block.size() - 2);
  ASSERT_EQ(f.Recover().failure, Failure::None);
  // The totals 9 and 8 come back as 90 and 80 tenths, and the name of 90 characters is whole
  // again.
  EXPECT_EQ(f.Recovered(), (std::vector<Player>{{"Ann", 90}, {longName(90), 80}}));
  EXPECT_EQ(f.recovered.CurrentPuzzle, 5);
}

}  // namespace
}  // namespace lq
