// Tests of the prize list window's presenter over the practice room on the virtual clock.
#include "prizes/prize_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "files/prize_file.h"
#include "practice/practice_room.h"
#include "support/practice_chat.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Checks the prize list presenter by calling its event methods as the window would, then reading
// back its labels, boxes and lists, the shared GameState and the files it writes. The presenter
// and the tests work on the same state object, so a table put there by a helper reaches the
// presenter at once, but the controls show it only after Open or an action that redraws them.
// Dialog answers are queued with Expect calls before the action that asks for them, in the order
// they are asked. Chat text comes from the practice room through the link, which SetUp opens
// before each test body.
struct PrizeEditorFixture : ::testing::Test, test::PracticeChat {
  GameState state;
  ScriptedDialogs dialogs;
  TempFolder folder;
  // Members are built in the order they are declared, so state and dialogs must stay above this
  // line. The link comes from the PracticeChat base and exists before any member does.
  PrizeEditor editor{state, link, dialogs};

  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a link that
  // did not open.
  void SetUp() override { ASSERT_EQ(link.Open(), 0); }

  // The tables count from 1: the increment comes before the store, so the first entry lands in
  // slot 1 and the count names the last used slot. Slots above the new count keep what they held,
  // and nothing checks the table's size, so pass no more entries than it holds.
  void SetMaster(const std::vector<PrizeRecord>& entries) {
    state.MasterPrizeCount = 0;
    for (const auto& e : entries) state.MasterPrizes[static_cast<size_t>(++state.MasterPrizeCount)] = e;
  }
  void SetPlaces(const std::vector<PrizeRecord>& entries) {
    state.GamePrizeCount = 0;
    for (const auto& e : entries) state.GamePrizes[static_cast<size_t>(++state.GamePrizeCount)] = e;
  }
  // Goes through the same events as typing and clicking, donor included, so the presenter checks
  // and cleans the text as it would for a host.
  void Add(const std::string& prize, const std::string& donor) {
    editor.OnPrizeTextChanged(prize);
    editor.OnDonorTextChanged(donor);
    editor.OnAddClick();
  }
  // The index handed over is a line of the sorted list counted from 0, not a slot of the master
  // table. Of equal lines the first is taken. The assertion ends this helper alone, so after a
  // failed search the test goes on with its old selection.
  void Select(const std::string& prize) {
    const auto& lines = editor.lstMaster.Lines;
    auto it = std::find(lines.begin(), lines.end(), prize);
    ASSERT_NE(it, lines.end()) << prize;
    editor.OnMasterSelect(static_cast<int>(it - lines.begin()));
  }
  // Gives the prizes in table order, which differs from the sorted order of lstMaster.Lines. Tests
  // compare both to show that sorting stays in the view.
  std::vector<std::string> MasterPrizes() const {
    std::vector<std::string> out;
    for (int i = 1; i <= state.MasterPrizeCount; ++i) out.push_back(state.MasterPrizes[static_cast<size_t>(i)].Prize);
    return out;
  }
  void FillMaster(int n) {
    std::vector<PrizeRecord> entries;
    for (int i = 1; i <= n; ++i) entries.push_back({"Prize " + std::to_string(i), "Ann"});
    SetMaster(entries);
  }
  // A path whose save fails: its temporary file cannot be made.
  std::string UnwritablePath() {
    // The file already holds "old", so a test can also see that a failed save left it as it was.
    std::string path = folder.Write("locked.txt", "old");
    // A directory takes the name of the temporary file, so opening that name for writing fails
    // while the target itself stays an ordinary file.
    std::filesystem::create_directory(path + ".tmp~");
    return path;
  }
};

using PrizeEditorOpen = PrizeEditorFixture;

TEST_F(PrizeEditorOpen, ShowsTheTablesSortedAndEmptiesTheBoxes) {
  // Mixed letter case tells the sort apart from a plain byte order, which would put "Cup" before
  // "amber".
  SetMaster({{"ruby", "Ann"}, {"Amber", "Bo"}, {"Cup", "Cy"}, {"amber", "Di"}});
  SetPlaces({{"Cup", "Cy"}, {"Ring", "Mira"}});
  // Set directly and not through the text events, so that Open has something to clear.
  editor.txtPrize.Text = "left over";
  editor.txtDonor.Text = "Zed";
  int changes = 0;
  editor.Changed = [&] { ++changes; };
  editor.Open();
  EXPECT_EQ(editor.lstMaster.Lines, (std::vector<std::string>{"Amber", "amber", "Cup", "ruby"}));
  // The table keeps its entry order: only the lines shown are sorted.
  EXPECT_EQ(MasterPrizes(), (std::vector<std::string>{"ruby", "Amber", "Cup", "amber"}));
  EXPECT_EQ(editor.lstMaster.Selected, -1);
  EXPECT_EQ(editor.lblPlace[1].Caption, "1st - Cup - Cy");
  EXPECT_EQ(editor.lblPlace[2].Caption, "2nd - Ring - Mira");
  EXPECT_EQ(editor.lblPlace[2].ToolTip, "2nd - Ring - Mira");
  // A place without a prize shows its ordinal alone; a filled one adds " - prize - donor".
  EXPECT_EQ(editor.lblPlace[3].Caption, "3rd");
  EXPECT_EQ(editor.lblPlace[10].Caption, "10th");
  // The button names the next free place: two places are filled, so it offers the 3rd.
  EXPECT_EQ(editor.cmdSet.Caption, "Set as 3rd Prize");
  EXPECT_TRUE(editor.txtPrize.Text.empty());
  EXPECT_TRUE(editor.txtDonor.Text.empty());
  EXPECT_EQ(editor.Caption, "Prize List");
  EXPECT_EQ(editor.mnuExit.Shortcut, "Ctrl+X");
  EXPECT_GT(changes, 0);
  EXPECT_FALSE(state.PrizesChanged);
}

using PrizeEditorMaster = PrizeEditorFixture;

// Runs the four combinations of filled and empty boxes; the entry is taken only when both have
// text.
TEST_F(PrizeEditorMaster, AddNeedsBothBoxesAndKeepsTheDonor) {
  struct Case {
    const char* prize;
    const char* donor;
    bool added;
  } cases[] = {{"Ring", "Mira", true}, {"", "Mira", false}, {"Ring", "", false}, {"", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prize) + "/" + c.donor);
    GameState fresh;
    // Assigns into the same object the editor works on, so each case starts from empty tables
    // without a new presenter.
    state = fresh;
    editor.Open();
    if (!c.added) dialogs.ExpectMessage();
    // The serial grows with each focus request, so comparing it with this value shows that one
    // click asks for the focus once, even when the focus was already on that box.
    const int focusMoves = editor.Focus().Serial;
    Add(c.prize, c.donor);
    EXPECT_EQ(state.MasterPrizeCount, c.added ? 1 : 0);
    EXPECT_EQ(state.PrizesChanged, c.added);
    EXPECT_EQ(editor.lstMaster.Lines.size(), c.added ? 1u : 0u);
    EXPECT_EQ(editor.txtPrize.Text, "");
    // The donor stays after a refused entry as well as an accepted one, ready for the next prize
    // from the same person, while the prize box is emptied in both cases.
    EXPECT_EQ(editor.txtDonor.Text, c.donor);
    EXPECT_EQ(editor.Focus().To, PrizeEditor::Focusable::txtPrize);
    EXPECT_EQ(editor.Focus().Serial, focusMoves + 1);
    if (!c.added) {
      EXPECT_EQ(dialogs.shown.back().Text, "Must have both Prize AND Donor.");
      EXPECT_EQ(dialogs.shown.back().Title, "Prize and Donor Required");
    }
  }
  EXPECT_EQ(state.MasterPrizes[1].Prize, "");  // the last case left the table empty
}

// Equal prizes are allowed when the host types them, unlike names taken from the chat, where a
// repeat is skipped.
TEST_F(PrizeEditorMaster, SamePrizeTwiceAndEnterAddsAndLineBreaksBecomeBlanks) {
  Add("Cup", "Ann");
  editor.OnPrizeTextChanged("Cup");
  editor.OnDonorTextChanged("Bo");
  editor.OnEnterKey();
  // Each line break character becomes one blank and nothing is trimmed: "\r\n" gives two blanks
  // inside the prize, and the single "\n" leaves one at the end of the donor.
  Add("Two\r\nlines", "Cy\n");
  EXPECT_EQ(editor.lstMaster.Lines, (std::vector<std::string>{"Cup", "Cup", "Two  lines"}));
  ASSERT_EQ(state.MasterPrizeCount, 3);
  EXPECT_EQ(state.MasterPrizes[2].Donor, "Bo");
  EXPECT_EQ(state.MasterPrizes[3].Prize, "Two  lines");
  EXPECT_EQ(state.MasterPrizes[3].Donor, "Cy ");
}

// Fills the table to its limit first, so the next entry must be refused with a message and the
// count must stay. The prize box is emptied even so.
TEST_F(PrizeEditorMaster, AddToAFullListTellsTheHost) {
  FillMaster(kMaxMasterPrizes);
  editor.Open();
  dialogs.ExpectMessage();
  Add("One more", "Ann");
  EXPECT_EQ(state.MasterPrizeCount, kMaxMasterPrizes);
  EXPECT_EQ(dialogs.shown.back().Text, "Prize list is full!\r\nRemove prizes before adding more.");
  EXPECT_EQ(dialogs.shown.back().Title, "Prize List Full");
  EXPECT_EQ(editor.txtPrize.Text, "");
}

TEST_F(PrizeEditorMaster, RemoveTakesTheSelectedPrizeOutOfTheMiddle) {
  SetMaster({{"Cup", "Ann"}, {"Amber", "Bo"}, {"Ring", "Cy"}, {"Bell", "Di"}});
  editor.Open();
  editor.OnRemoveClick();  // nothing selected: nothing happens
  EXPECT_EQ(state.MasterPrizeCount, 4);
  EXPECT_FALSE(state.PrizesChanged);

  Select("Cup");  // third in the sorted list, first in the master list
  editor.OnRemoveClick();
  EXPECT_EQ(editor.lstMaster.Lines, (std::vector<std::string>{"Amber", "Bell", "Ring"}));
  // The entries behind the removed one move up a slot and keep their order: Amber 1, Ring 2, Bell
  // 3.
  EXPECT_EQ(MasterPrizes(), (std::vector<std::string>{"Amber", "Ring", "Bell"}));
  // Prize and donor move together; a shift of the prize text alone would leave Bell with another
  // donor.
  EXPECT_EQ(state.MasterPrizes[3].Donor, "Di");
  EXPECT_TRUE(state.PrizesChanged);

  state.HostOptions.PrizeFile = folder.File("p.txt");
  editor.OnSaveMenu();
  // Reading the file into an empty state shows that three entries were written and that the old
  // fourth slot did not come along.
  GameState reread;
  ApplyPrizeFile(ReadPrizeFile(state.HostOptions.PrizeFile).Contents, reread);
  ASSERT_EQ(reread.MasterPrizeCount, 3);
  EXPECT_EQ(reread.MasterPrizes[1].Prize, "Amber");
}

using PrizeEditorPlaces = PrizeEditorFixture;

// Fills the ten places one after another, from a selection, from no selection and past the end. A
// prize set as a place stays in the master list and can be set again.
TEST_F(PrizeEditorPlaces, SetFillsPlacesUntilFull) {
  SetMaster({{"Cup", "Ann"}, {"Ring", "Mira"}, {"Cup", "Bo"}});
  editor.Open();
  Select("Cup");
  editor.OnSetClick();
  EXPECT_EQ(state.GamePrizes[1].Prize, "Cup");
  EXPECT_EQ(state.GamePrizes[1].Donor, "Ann");  // the first entry of that text
  EXPECT_EQ(editor.lblPlace[1].Caption, "1st - Cup - Ann");
  EXPECT_TRUE(state.PrizesChanged);

  // Minus one means no line is selected.
  editor.OnMasterSelect(-1);
  editor.OnSetClick();  // nothing selected: an empty prize
  // The empty prize still takes the place: the caption has both separators, where an unused place
  // would read "2nd", and the next click goes on to the 3rd.
  EXPECT_EQ(editor.lblPlace[2].Caption, "2nd -  - ");
  EXPECT_EQ(state.GamePrizes[2].Donor, "");

  // Captions expected after place k is filled, at index k - 3: k = 3 gives "Set as 4th Prize" and
  // k = 10 gives "List is FULL". The loop runs to kMaxGamePrizes, so a larger limit needs more
  // entries here.
  const char* captions[] = {"Set as 4th Prize", "Set as 5th Prize", "Set as 6th Prize", "Set as 7th Prize",
                            "Set as 8th Prize", "Set as 9th Prize", "Set as 10th Prize", "List is FULL"};
  Select("Ring");
  for (int k = 3; k <= kMaxGamePrizes; ++k) {
    SCOPED_TRACE(k);
    editor.OnSetClick();
    EXPECT_EQ(editor.cmdSet.Caption, captions[k - 3]);
    EXPECT_EQ(editor.lblPlace[static_cast<size_t>(k)].Caption, PlaceOrdinal(k) + " - Ring - Mira");
  }
  dialogs.ExpectMessage();
  editor.OnSetClick();
  EXPECT_EQ(dialogs.shown.back().Text, "Remove prize from list before adding.");
  EXPECT_EQ(dialogs.shown.back().Title, "Prize List is Full");
  EXPECT_EQ(state.GamePrizeCount, kMaxGamePrizes);
}

// Places are taken away from the last one backwards, so the filled ones stay without gaps from the
// 1st on.
TEST_F(PrizeEditorPlaces, RemoveEmptiesTheLastPlace) {
  SetPlaces({{"Cup", "Ann"}, {"Ring", "Mira"}, {"Bell", "Bo"}});
  editor.Open();
  editor.OnPrizeRemoveClick();
  EXPECT_EQ(state.GamePrizeCount, 2);
  EXPECT_EQ(editor.lblPlace[3].Caption, "3rd");
  EXPECT_EQ(editor.lblPlace[3].ToolTip, "");
  EXPECT_EQ(editor.cmdSet.Caption, "Set as 3rd Prize");
  EXPECT_TRUE(state.PrizesChanged);
  // Two places are left after the first click, so these two clicks empty the table and the button
  // offers the 1st place again.
  editor.OnPrizeRemoveClick();
  editor.OnPrizeRemoveClick();
  EXPECT_EQ(editor.cmdSet.Caption, "Set as 1st Prize");
  // Clears the flag the earlier removals set, so the next check shows whether a click on an empty
  // table marks a change.
  state.PrizesChanged = false;
  editor.OnPrizeRemoveClick();  // none left: nothing happens
  EXPECT_EQ(state.GamePrizeCount, 0);
  EXPECT_FALSE(state.PrizesChanged);
}

using PrizeEditorFiles = PrizeEditorFixture;

// Cancel keeps the tables, the change mark and the file; Yes writes the file and then empties; No
// empties without writing.
TEST_F(PrizeEditorFiles, NewAsksFirstAndEmptiesTheTables) {
  struct Case {
    MessageAnswer answer;
    bool emptied;
    bool saved;
  } cases[] = {{MessageAnswer::Cancel, false, false}, {MessageAnswer::Yes, true, true},
               {MessageAnswer::No, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Written afresh for each case, since the Yes case replaces its contents and the No case must
    // start from "old" again.
    std::string path = folder.Write("last.txt", "old");
    state.HostOptions.PrizeFile = path;
    SetMaster({{"Cup", "Ann"}});
    SetPlaces({{"Cup", "Ann"}});
    state.PrizesChanged = true;
    editor.Open();
    dialogs.ExpectMessage(c.answer);
    editor.OnNewMenu();
    EXPECT_EQ(dialogs.shown.back().Text, "Save changes to Prize file?");
    EXPECT_EQ(dialogs.shown.back().Title, "Save Changes?");
    EXPECT_EQ(state.MasterPrizeCount, c.emptied ? 0 : 1);
    EXPECT_EQ(state.GamePrizeCount, c.emptied ? 0 : 1);
    EXPECT_EQ(editor.lstMaster.Lines.empty(), c.emptied);
    EXPECT_EQ(editor.lblPlace[1].Caption, c.emptied ? "1st" : "1st - Cup - Ann");
    EXPECT_EQ(state.PrizesChanged, !c.emptied);
    EXPECT_EQ(folder.Read("last.txt") != "old", c.saved);
    // New empties the tables but keeps the path, which is why the save after the loop asks for no
    // file name.
    EXPECT_EQ(state.HostOptions.PrizeFile, path);
  }
  // Save right after New (answered No) writes the emptied tables over the last file.
  editor.OnSaveMenu();
  // The text of an untouched state is what emptied tables must give, so any entry left behind by
  // New would show up in this comparison.
  GameState fresh;
  EXPECT_EQ(folder.Read("last.txt"), PrizeFileText(fresh));
}

// A Yes that could not be carried out must stop the action that asked, or the entries would be
// gone from memory and from the disk. Both New and Open are tried.
TEST_F(PrizeEditorFiles, NewKeepsTheTablesWhenTheirSaveFails) {
  state.HostOptions.PrizeFile = UnwritablePath();
  SetMaster({{"Cup", "Ann"}});
  state.PrizesChanged = true;
  editor.Open();
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectMessage();  // the failed save
  editor.OnNewMenu();
  EXPECT_EQ(dialogs.shown.back().Title, "Program Error");
  EXPECT_EQ(state.MasterPrizeCount, 1);
  EXPECT_TRUE(state.PrizesChanged);

  dialogs.ExpectMessage(MessageAnswer::Yes);  // Save As cancelled: nothing is lost either
  dialogs.ExpectSave(std::nullopt);
  // Without a path the wanted save goes through the Save As dialog, which is answered with
  // nothing. Open then stops before its own file dialog, so no answer is queued for that.
  state.HostOptions.PrizeFile.clear();
  editor.OnOpenMenu();
  EXPECT_EQ(state.MasterPrizeCount, 1);
  EXPECT_TRUE(dialogs.AllAnswered());
}

// Three old entries in both tables against one in the new file: any line or label left from the
// old file would show.
TEST_F(PrizeEditorFiles, OpenShowsOnlyTheNewFile) {
  SetMaster({{"Old1", "A"}, {"Old2", "B"}, {"Old3", "C"}});
  SetPlaces({{"Old1", "A"}, {"Old2", "B"}, {"Old3", "C"}});
  editor.Open();
  dialogs.ExpectOpen(std::nullopt);  // cancelled: nothing changes
  editor.OnOpenMenu();
  EXPECT_EQ(state.MasterPrizeCount, 3);
  EXPECT_EQ(dialogs.fileFilters.back(), "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*");

  // The pair of empty strings that closes each section is not taken as a prize: the list holds Zed
  // alone and the next free place is the 2nd.
  std::string path = folder.Write("second.txt",
                                  "[Prizes]\r\n\"Zed\",\"Mo\"\r\n\"\",\"\"\r\n\r\n"
                                  "[Game Prizes]\r\n\"Zed\",\"Mo\"\r\n\"\",\"\"\r\n\r\n");
  // Text typed but not added is no change, so Open asks no question here and simply clears the
  // box.
  editor.OnPrizeTextChanged("typed");
  dialogs.ExpectOpen(path);
  editor.OnOpenMenu();
  EXPECT_EQ(state.HostOptions.PrizeFile, path);
  EXPECT_EQ(editor.lstMaster.Lines, (std::vector<std::string>{"Zed"}));
  EXPECT_EQ(editor.lblPlace[1].Caption, "1st - Zed - Mo");
  EXPECT_EQ(editor.lblPlace[2].Caption, "2nd");
  EXPECT_EQ(editor.lblPlace[3].Caption, "3rd");
  EXPECT_EQ(editor.cmdSet.Caption, "Set as 2nd Prize");
  EXPECT_EQ(editor.txtPrize.Text, "");
  EXPECT_FALSE(editor.WaitPointer);
  EXPECT_FALSE(state.PrizesChanged);
}

TEST_F(PrizeEditorFiles, SaveWithoutAPathIsSaveAs) {
  SetMaster({{"Cup", "Ann"}});
  state.PrizesChanged = true;
  editor.Open();
  // A cancelled dialog leaves the path empty and the change mark set, so the next Save asks for a
  // name again.
  dialogs.ExpectSave(std::nullopt);  // cancelled
  editor.OnSaveMenu();
  EXPECT_EQ(dialogs.fileInitialNames.back(), "");
  EXPECT_TRUE(state.HostOptions.PrizeFile.empty());
  EXPECT_TRUE(state.PrizesChanged);

  std::string path = folder.File("new.txt");
  dialogs.ExpectSave(path);
  editor.OnSaveMenu();
  EXPECT_EQ(state.HostOptions.PrizeFile, path);
  EXPECT_EQ(folder.Read("new.txt"), PrizeFileText(state));
  EXPECT_FALSE(state.PrizesChanged);

  dialogs.ExpectSave(folder.File("other"));  // typed without the filter's extension
  editor.OnSaveAsMenu();
  EXPECT_EQ(dialogs.fileInitialNames.back(), path);  // preset to the current file
  EXPECT_EQ(dialogs.fileFilters.back(), kPrizeFileFilter);
  // The extension is added before the path is stored, so the stored name is that of the file
  // really written.
  EXPECT_EQ(state.HostOptions.PrizeFile, folder.File("other.txt"));
  EXPECT_TRUE(folder.Exists("other.txt"));
}

// Save and Save As report the same error with a slightly different last line: only Save has a
// colon after "file".
TEST_F(PrizeEditorFiles, FailedSaveNamesTheFileAndKeepsTheChange) {
  std::string path = UnwritablePath();
  struct Case {
    bool saveAs;
    const char* fixedLine;
  } cases[] = {{false, "Error with file: "}, {true, "Error with file "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixedLine);
    // Save As starts without a path, so the later check shows that it takes the chosen path even
    // when the writing fails.
    state.HostOptions.PrizeFile = c.saveAs ? "" : path;
    state.PrizesChanged = true;
    dialogs.ExpectMessage();
    if (c.saveAs) {
      dialogs.ExpectSave(path);
      editor.OnSaveAsMenu();
    } else {
      editor.OnSaveMenu();
    }
    EXPECT_EQ(dialogs.shown.back().Text, "Path/File access error\r\n75\r\n" + std::string(c.fixedLine) + path);
    EXPECT_EQ(dialogs.shown.back().Title, "Program Error");
    EXPECT_EQ(state.HostOptions.PrizeFile, path);  // kept though the writing failed
    EXPECT_TRUE(state.PrizesChanged);
    EXPECT_FALSE(editor.WaitPointer);
  }
  // The failure comes while making the temporary file, before the old contents are touched.
  EXPECT_EQ(folder.Read("locked.txt"), "old");
}

using PrizeEditorClose = PrizeEditorFixture;

TEST_F(PrizeEditorClose, AsksOnlyAfterChanges) {
  {
    // A second presenter on the same state, because a presenter whose close was granted counts as
    // closed and asks no more. The editor of the fixture is still needed below.
    PrizeEditor unchanged{state, link, dialogs};
    unchanged.Open();
    EXPECT_TRUE(unchanged.QueryClose());  // unchanged: no question
  }

  Add("Cup", "Ann");
  // No lets the window close but leaves the change mark in the state, and that is what the next
  // presenter finds.
  dialogs.ExpectMessage(MessageAnswer::No);
  EXPECT_TRUE(editor.QueryClose());
  EXPECT_EQ(dialogs.shown.back().Text, "Save changes to Prize file?");
  EXPECT_TRUE(editor.QueryClose());  // closed: no second question

  // The change outlives the window: the next one still asks.
  PrizeEditor next{state, link, dialogs};
  next.Open();
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectSave(folder.File("kept.txt"));
  EXPECT_TRUE(next.QueryClose());
  EXPECT_TRUE(folder.Exists("kept.txt"));
  EXPECT_FALSE(state.PrizesChanged);
}

// Three tries to close one window. The first two leave it open with the change mark set, so each
// later try asks again.
TEST_F(PrizeEditorClose, StaysOpenOnCancelOrWhenTheWantedSaveDidNotHappen) {
  Add("Cup", "Ann");
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectSave(std::nullopt);
  EXPECT_FALSE(editor.QueryClose());
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(editor.QueryClose());
  EXPECT_EQ(dialogs.shown.back().Buttons, MessageButtons::YesNoCancel);
  dialogs.ExpectMessage(MessageAnswer::No);
  EXPECT_TRUE(editor.QueryClose());
}

TEST_F(PrizeEditorClose, ExitAsksTheWindowToClose) {
  int requests = 0;
  // The menu item reports the wish to close, once, and leaves the closing to whoever handles the
  // request; this handler only counts.
  editor.CloseRequested = [&] { ++requests; };
  editor.OnExitMenu();
  EXPECT_EQ(requests, 1);
}

using PrizeEditorTMA = PrizeEditorFixture;

TEST_F(PrizeEditorTMA, EmptyDonorReadsNoChatText) {
  // An item is waiting in the room, so an empty table afterwards shows that the donor check came
  // first.
  room.SystemItem("Ring");
  dialogs.ExpectMessage();
  editor.OnTMAClick();
  EXPECT_EQ(dialogs.shown.back().Text, "Must have Donor.");
  EXPECT_EQ(dialogs.shown.back().Title, "Donor Required");
  EXPECT_EQ(room.getAllTextCalls, 0);
  EXPECT_EQ(state.MasterPrizeCount, 0);
  EXPECT_TRUE(editor.cmdTMA.Enabled);
}

TEST_F(PrizeEditorTMA, ReadsItemLinesOfOddChatText) {
  // An item line must begin with this text. The same words after a player's name or inside an ESP
  // line give no prize.
  const std::string m = "<system>: Name: ";
  // The names in added are those expected behind "Old", in chat order. In the texts, "\x01" stands
  // apart from "ctl" because a hex escape runs on through every hex digit, and c is one.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> added;
  } cases[] = {
      {"no item lines", "Bob: hello\r\nESP from Ann: 1 2 3\r\n", {}},
      {"empty text", "", {}},
      {"several, repeated, in chat order", m + "Ring\r\nBob: hi\r\n" + m + "Cup\r\n" + m + "Ring\r\n", {"Ring", "Cup"}},
      {"letter case counts", m + "ring\r\n" + m + "Ring\r\n", {"ring", "Ring"}},
      {"empty names and a marker cut short", m + "\r\n" + m, {}},
      {"last line without an end", "x\r\n" + m + "Bell", {"Bell"}},
      {"said by a player is not the system's", "Bob: " + m + "Fake\r\nESP from Bo: " + m + "Fake2\r\n", {}},
      {"odd bytes stay, line breaks end the name",
       m + "Caf\xE9 \"Gold\", big\tone\r\n" + m + "A\rB\r\n" + m + "C\nD\n" + m + "\x01" "ctl\r\n",
       {"Caf\xE9 \"Gold\", big\tone", "A", "C", "\x01" "ctl"}},
      {"already in the master list", m + "Old\r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with one known entry, so new names must be appended behind it and a repeat
    // of "Old" must add nothing.
    SetMaster({{"Old", "Zed"}});
    state.PrizesChanged = false;
    editor.Open();
    editor.OnDonorTextChanged("Mira");
    room.SetDeliveredText(c.text, true);
    editor.OnTMAClick();
    std::vector<std::string> expected = {"Old"};
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(MasterPrizes(), expected);
    for (int i = 2; i <= state.MasterPrizeCount; ++i) EXPECT_EQ(state.MasterPrizes[static_cast<size_t>(i)].Donor, "Mira");
    EXPECT_EQ(editor.lstMaster.Lines.size(), expected.size());
    // Reading the chat marks a change only if a name was really added.
    EXPECT_EQ(state.PrizesChanged, !c.added.empty());
    // The buttons switched off during the wait come back even when no item was found.
    EXPECT_TRUE(editor.cmdSet.Enabled && editor.cmdAdd.Enabled && editor.cmdRemove.Enabled);
  }
  // An item name with a quote and a comma survives the file.
  state.HostOptions.PrizeFile = folder.File("odd.txt");
  // The name holds the quote and the comma that the file uses around and between its fields, so
  // writing and reading must agree on how to keep them.
  SetMaster({{"Caf\xE9 \"Gold\", big", "Mira"}});
  editor.OnSaveMenu();
  GameState reread;
  ApplyPrizeFile(ReadPrizeFile(state.HostOptions.PrizeFile).Contents, reread);
  EXPECT_EQ(reread.MasterPrizes[1].Prize, "Caf\xE9 \"Gold\", big");
}

// With 48 entries two more fit: New 0 and New 1 take slots 49 and 50, and New 2, 3 and 4 each
// bring a message. Repeats are dropped before the room in the list is checked, so they bring none.
TEST_F(PrizeEditorTMA, AFullListTellsEachNewNameThatDoesNotFit) {
  FillMaster(48);
  editor.Open();
  editor.OnDonorTextChanged("Mira");
  for (int i = 0; i < 5; ++i) room.SystemItem("New " + std::to_string(i));
  room.SystemItem("New 0");    // added above: no message
  room.SystemItem("Prize 3");  // in the list from the start: no message
  for (int i = 0; i < 3; ++i) dialogs.ExpectMessage();
  editor.OnTMAClick();
  EXPECT_EQ(state.MasterPrizeCount, kMaxMasterPrizes);
  EXPECT_EQ(state.MasterPrizes[49].Prize, "New 0");
  EXPECT_EQ(state.MasterPrizes[50].Prize, "New 1");
  // Counts the messages exactly: one more would mean that a repeated name was reported too.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  for (const auto& shown : dialogs.shown) {
    EXPECT_EQ(shown.Text, "Prize list is full!\r\nRemove prizes before adding more.");
    EXPECT_EQ(shown.Title, "Prize List Full");
  }
}

TEST_F(PrizeEditorTMA, ButtonsWaitDisabledAndACloseWaitsForTheText) {
  // The text arrives after 500 ms of virtual time, which leaves a gap for the callback posted at
  // 100 ms to run inside OnTMAClick.
  room.SetDeliveryDelayMs(500);
  room.SystemItem("Ring");
  editor.OnDonorTextChanged("Mira");
  int closes = 0;
  // Does what a window does on a close request: it asks QueryClose. By then the text has been
  // read, so the answer is yes.
  editor.CloseRequested = [&] {
    ++closes;
    EXPECT_TRUE(editor.QueryClose());
  };
  bool checked = false;
  clock.Post(100, [&] {
    checked = true;
    EXPECT_FALSE(editor.cmdSet.Enabled || editor.cmdPrizeRemove.Enabled || editor.cmdAdd.Enabled ||
                 editor.cmdTMA.Enabled || editor.cmdRemove.Enabled);
    // The refused close is remembered, and CloseRequested is called once the text has been
    // handled.
    EXPECT_FALSE(editor.QueryClose());  // the close box while the text is on its way
    // Nothing has changed yet at this moment, so New asks no question and leaves the one queued
    // answer for the close.
    editor.OnNewMenu();                 // the menu stays live
  });
  dialogs.ExpectMessage(MessageAnswer::No);  // the close that waited asks about the new prize
  editor.OnTMAClick();
  // Without this check the test could pass although the callback, with its checks inside, had not
  // run.
  EXPECT_TRUE(checked);
  EXPECT_EQ(MasterPrizes(), (std::vector<std::string>{"Ring"}));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(editor.cmdTMA.Enabled);
  EXPECT_TRUE(dialogs.AllAnswered());
}

}  // namespace
}  // namespace lq
