// Tests of the chat client chosen at start: the library in the folder, or the practice room.
#include "host/chat_client_choice.h"

#include <gtest/gtest.h>

#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "practice/practice_room.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

TEST(ChatClientChoice, TheLibraryInTheFolderElseThePracticeRoom) {
  test::TempFolder empty;
  struct Case {
    const char* name;
    std::string folder;
    bool anotherCopy;
    bool library;      // the library is the client
    bool practice;     // the practice room's window shows
    bool linkFails;    // OpenLink gives the failure Console::Load reports
    int roomInits;     // InitDDE calls the practice room received
  } cases[] = {
      {"library", LQ_TEST_PLUGIN_FULL_DIR, false, true, false, false, 0},
      {"no library", empty.Path(), false, false, true, false, 1},
      // There but unusable: the program says it cannot open the link, it does not rehearse.
      {"broken library", LQ_TEST_PLUGIN_BROKEN_DIR, false, false, false, true, 0},
      // A second copy opens nothing: it only says so and ends.
      {"second copy", LQ_TEST_PLUGIN_FULL_DIR, true, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualClock clock;
    PracticeRoom room(clock);
    LibraryClient library;
    const ChatClientChoice choice(library, room, c.folder, c.anotherCopy);
    EXPECT_EQ(&choice.Client() == &library, c.library);
    EXPECT_EQ(choice.Practice(), c.practice);
    ChatLink link(choice.Client(), clock, "lexiquarry");
    const int result = choice.OpenLink(link);
    EXPECT_EQ(result, c.linkFails ? kDdeInitError : 0);
    EXPECT_EQ(room.initCalls, c.roomInits);
    if (result == 0 && !c.anotherCopy) link.Close();
  }
}

}  // namespace
}  // namespace lq
