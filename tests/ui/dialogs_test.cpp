// Tests of the save-name helpers: the filter's extension for a name typed without one.
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace lq {
namespace {

// Checks the helpers around the dialogs: completing a typed name, choosing the kind of a message
// box, and asking for a save name, which joins the first helper with a scripted dialog. A filter
// is a row of label and pattern pairs split by bars. This one has the extension in capitals in its
// label and in small letters in its pattern, so the expected names show that the pattern is used.
constexpr const char* kGameFilter = "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*";

TEST(Dialogs, WithFilterExtensionAddsOnlyWhereTheNameHasNone) {
  // The first pattern supplies the extension, so "*.a;*.b" gives ".a", while "*.*" and an empty
  // filter add nothing. Only a dot inside the last path part counts: one in a folder name or at
  // the start of the name is no extension. A path ending in a slash has no name to extend and
  // stays as it is.
  struct Case {
    const char* name;
    const char* filter;
    const char* expected;
  } cases[] = {
      {"space", kGameFilter, "space.lqd"},
      {"/home/host/games/space", kGameFilter, "/home/host/games/space.lqd"},
      {"C:\\Games\\space", kGameFilter, "C:\\Games\\space.lqd"},
      {"space.lqd", kGameFilter, "space.lqd"},
      {"space.LQD", kGameFilter, "space.LQD"},
      {"x.txt", kGameFilter, "x.txt"},                      // an extension of its own
      {"/home/my.games/space", kGameFilter, "/home/my.games/space.lqd"},  // a dot in a folder
      {".hidden", kGameFilter, ".hidden.lqd"},
      {"prizes", "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*", "prizes.txt"},
      {"either", "Two (*.a;*.b)|*.a;*.b", "either.a"},
      {"any", "All Files (*.*)|*.*", "any"},
      {"any", "", "any"},
      {"/home/host/", kGameFilter, "/home/host/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithFilterExtension(c.name, c.filter), c.expected);
  }
}

TEST(Dialogs, KindOfMessageFollowsTheProgramsTitles) {
  // Titles decide most cases, and Yes/No buttons go with a question. The run-time error has only
  // the program's name as its title, so there the text must give it away, yet "Error Man wins"
  // must not count as an error.
  struct Case {
    const char* text;
    const char* title;
    MessageButtons buttons;
    MessageKind expected;
  } cases[] = {
      {"Error = 53\r\nFile not found\r\nProblem with Puzzle file.", "Problem with File",
       MessageButtons::Ok, MessageKind::Error},
      {"Access denied\r\n75\r\nError with file x.ini", "Program Error", MessageButtons::Ok,
       MessageKind::Error},
      {"Bad number", "Program Exiting", MessageButtons::Ok, MessageKind::Error},
      {"Run-time error '10001':\r\n\r\nFailed to initialize DDE layer", "lexiquarry",
       MessageButtons::Ok, MessageKind::Error},
      {"No Prizes set!!", "Warning: No Prizes", MessageButtons::Ok, MessageKind::Warning},
      {"Zentak Lexi Quarry is already running!", "Zentak Lexi Quarry Ending", MessageButtons::Ok,
       MessageKind::Warning},
      {"Enter a prize and a donor.", "Prize and Donor Required", MessageButtons::Ok,
       MessageKind::Warning},
      {"Prize List Full", "Prize List Full", MessageButtons::Ok, MessageKind::Warning},
      {"All players have been drawn.", "LQ Raffle", MessageButtons::YesNo, MessageKind::Question},
      {"Save changes?", "Lexi Quarry", MessageButtons::YesNoCancel, MessageKind::Question},
      {"Tie for 1st place", "Tie Scores", MessageButtons::Ok, MessageKind::Information},
      // A player's name in the text does not make a message a failure.
      {"Error Man wins", "Tie Scores", MessageButtons::Ok, MessageKind::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(KindOfMessage(c.text, c.title, c.buttons), c.expected);
  }
}

TEST(Dialogs, AskSaveNameTellsACancelApart) {
  test::ScriptedDialogs dialogs;
  // The three answers are used in this order: a name without extension, a cancel, and an empty
  // name.
  dialogs.ExpectSave("space");
  dialogs.ExpectSave(std::nullopt);
  dialogs.ExpectSave("");
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, "old.lqd"), "space.lqd");
  EXPECT_EQ(dialogs.fileInitialNames.at(0), "old.lqd");
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, ""), std::nullopt);
  // An empty name counts as a cancel; otherwise it could end up as a file called just ".lqd".
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, ""), std::nullopt);
}

}  // namespace
}  // namespace lq
