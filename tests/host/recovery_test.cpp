// Tests of recovery from the game log, with logs written by the game log's own writer.
#include "host/recovery.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "host/game_log.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using Failure = RecoveryResult::Failure;

std::string GameText(int puzzles) {
  std::string text;
  for (int k = 1; k <= puzzles; ++k) {
    text += std::string(64, static_cast<char>('A' + k)) + "\r\nWORD" + std::to_string(k) +
            "\r\n 0 1 2 3\r\n";
  }
  return text;
}

struct Player {
  const char* name;
  int tenths;
};

// A game of ten puzzles as the host played it: the log is built with the writer's own texts.
struct LoggedGame {
  test::TempFolder folder;
  GameState played;
  GameState recovered;

  LoggedGame() {
    played.GameFile = folder.Write("week1.lqd", GameText(10));
    played.HostName = "Kim Lee";
    played.LogPath = folder.File(kLogFileName);
    log = LogHeaderText(played, std::tm{});
  }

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

  RecoveryResult Recover() { return RecoverFromLog(recovered, folder.Write(kLogFileName, log)); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= recovered.PlayerCount; ++i) names.push_back(recovered.Players[i].Name);
    return names;
  }

  std::string log;
};

struct Recovery : ::testing::Test, LoggedGame {};

TEST_F(Recovery, HeaderOnlyStartsAtTheFirstPuzzle) {
  RecoveryResult result = Recover();
  ASSERT_EQ(result.failure, Failure::None);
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
  Block(4, {{"Ann", 124}, {"Bob Ray", 124}, {"Cy", -5}});
  RecoveryResult result = Recover();
  ASSERT_EQ(result.failure, Failure::None);
  EXPECT_TRUE(result.anyBlock);
  EXPECT_EQ(recovered.CurrentPuzzle, 5);
  const bool sent[] = {false, true, true, false, true, false};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(recovered.GridSent[k], sent[k]);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob Ray", "Cy"}));
  EXPECT_EQ(recovered.Players[1].Score, Tenths::FromTenths(124));
  EXPECT_EQ(recovered.Players[3].Score, Tenths::FromTenths(-5));
  EXPECT_EQ(recovered.Players[1].PuzzleAnswer, "");
  EXPECT_EQ(recovered.Players[1].PuzzlePoints, Tenths());
  // The puzzles come from the game file, not from the lines of the blocks.
  EXPECT_EQ(recovered.Puzzles[4].Word, "WORD4");
}

TEST_F(Recovery, NamesOfFortyCharactersOrMoreComeBackWhole) {
  const std::string longName(45, 'N');
  const std::string name39(39, 'M');
  Block(3, {{longName.c_str(), 70}, {name39.c_str(), 60}, {"Ann", 50}});
  ASSERT_NE(log.find(longName + "\r\n"), std::string::npos);  // the writer broke that row
  ASSERT_EQ(Recover().failure, Failure::None);
  EXPECT_EQ(Names(), (std::vector<std::string>{longName, name39, "Ann"}));
  EXPECT_EQ(recovered.Players[1].Score, Tenths::Whole(7));
}

TEST_F(Recovery, LastPuzzleLoggedLeavesNoneCurrent) {
  Block(10, {{"Ann", 10}});
  ASSERT_EQ(Recover().failure, Failure::None);
  EXPECT_EQ(recovered.CurrentPuzzle, 11);
}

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
    f.Block(3, {{"Ann", 90}, {"Bob", 50}, {"Cy", 20}});
    for (const Record& r : c.records) f.log += LogRecordText(r.kind, r.number, r.name);
    ASSERT_EQ(f.Recover().failure, Failure::None);
    EXPECT_EQ(f.Names(), c.players);
    EXPECT_EQ(f.recovered.DrawnCount, c.drawnCount);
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
  Block(2, {{"Ann", 90}, {"Bob", 40}});
  ASSERT_EQ(Recover().failure, Failure::None);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(recovered.DrawnCount, 1);
}

TEST_F(Recovery, MissingLogFails) {
  RecoveryResult result = RecoverFromLog(recovered, folder.File(kLogFileName));
  EXPECT_EQ(result.failure, Failure::Log);
  EXPECT_EQ(result.error.Number, kErrFileNotFound);
  EXPECT_EQ(result.error.Description, "File not found");
}

TEST_F(Recovery, DamagedLogsFailAsLogErrors) {
  const std::string plus(80, '+'), stars(80, '*');
  const std::string heading = "Player                                 Answer                   Points    Total\r\n";
  const std::string row = "Ann                                    +                         5         12.4 \r\n";
  const std::string block = "Question 2\r\nGRID\r\nWORD\r\n 1\r\n" + plus + "\r\n" + heading + row;
  std::string manyRows;
  for (int i = 0; i <= kMaxPlayers; ++i) manyRows += row;
  struct Case {
    const char* title;
    std::string body;  // after the header
    int error;
  } cases[] = {
      {"ends after the rule", "Question 2\r\nGRID\r\nWORD\r\n 1\r\n" + plus + "\r\n", kErrInputPastEnd},
      {"ends inside the rows", block, kErrInputPastEnd},
      {"ends without the closing line", block + stars + "\r\n", kErrInputPastEnd},
      {"ends before the rule", "Question 2\r\nGRID\r\n", kErrInputPastEnd},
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
    EXPECT_LE(f.recovered.PlayerCount, kMaxPlayers);
  }
}

TEST_F(Recovery, HeaderCutShortFails) {
  for (int lines = 0; lines < 6; ++lines) {
    SCOPED_TRACE(lines);
    LoggedGame f;
    size_t cut = 0;
    for (int i = 0; i < lines; ++i) cut = f.log.find("\r\n", cut) + 2;
    f.log.resize(cut);
    RecoveryResult result = f.Recover();
    EXPECT_EQ(result.failure, Failure::Log);
    EXPECT_EQ(result.error.Number, kErrInputPastEnd);
  }
}

TEST_F(Recovery, GameFileThatCannotBeReadKeepsTheHostName) {
  std::filesystem::remove(played.GameFile);
  recovered.HostName = "Me";
  RecoveryResult result = Recover();
  EXPECT_EQ(result.failure, Failure::GameFile);
  EXPECT_EQ(result.error.Number, kErrFileNotFound);
  EXPECT_EQ(recovered.HostName, "Me");
  EXPECT_EQ(recovered.PuzzleCount, 0);
}

}  // namespace
}  // namespace lq
