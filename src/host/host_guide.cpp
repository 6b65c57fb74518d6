// The guide of the Help menu: a game night in order, making a puzzle, the macro codes, the
// special characters and Get TMA, in plain text.
#include "host/host_guide.h"

#include <string_view>

#include "macros/function_key_characters.h"

namespace lq {
namespace {

// Lines end with "\n" here; the text box takes CR LF.
constexpr std::string_view kBeforeTheKeys = R"(HOW TO HOST A GAME

The title bar says where your lines go: "Chat client" when the chat
client's plug-in library lies in the program's folder, "Practice room"
when it does not. The practice room is a chat room inside the program:
in its window you speak as players, so you can rehearse a whole game
alone. Once a game has started, the title bar also shows the name the
chat knows you by.

Before the night: set the prizes (Edit > Edit Prizes, below) and look
at the Options menu: Auto Countdown, Delay (the pause after each line
said), Tie Breakers, Scoring and Stay on Top. The Scoring choice is
fixed once the first puzzle has closed.


A GAME NIGHT, STEP BY STEP

1. Load. Press Load (or File > Load, Ctrl+L) and choose the game file
   (.lqd). The File menu also lists the last four game files you
   opened. The status line then reads "Press Start to Begin". No game
   file yet? File > Write a Sample Game writes one of five puzzles
   where you choose, and offers to load it.

2. Start. The program says its banner into the chat and reads your
   avatar name from the chat's echo of the first line. It starts the
   game log, vurodozuza.log in the program's folder; an old log is
   replaced. Without prizes it warns you: winners cannot be named.

3. Registrations. Players send you the private message "*" after the
   banner. Press Get Regs to read them; the player list and the count
   above it show who is in. A player who answers a puzzle without
   having sent "*" is registered too.

4. Search sends the puzzle: "*** Get Ready for Game 1 of 10 ***", the
   line of "LQ " and the 64 letters, which the players' cards draw as
   the grid, and the call to press the card. Pressed again, the button
   reads Repeat LQ and sends the same grid once more as a repeat.

5. Word sends the word to find, in a frame of asterisks. With Auto
   Countdown set, the countdown starts here.

6. Answers. Players pick the word's cells on their card, which sends
   you the cell numbers privately. Press Get Calls at any time to read
   them: a "+" in the list marks a player who has answered. The first
   correct answer wins; a player who changes an answer loses the place
   of the earlier one.

7. Countdown closes the puzzle: the lines 5, 4, 3, 2, 1 and CLOSED.
   With Auto 30, 45 or 60 the program says "You have 30 seconds",
   later "Closing in 10 seconds", and closes by itself; a click while
   it counts stops the countdown, a second click closes at once. At the
   close the program reads the answers, says the winners' order and
   gives 5, 4, 3, 2 and 1 points to the first five correct answers
   (with "Top 4 + all correct get 1", 1 point to every later one too).
   It writes the puzzle to the game log and shows the next puzzle.
   Between puzzles, Edit > Show Solution shows the puzzle just played;
   its Show Solution button says the answer in the chat.

8. Scores. Before the first puzzle has closed the button reads Player
   and names the registered players; after it, Scores says every
   player's score. To remove a player, select the name between
   puzzles and press Delete: the player gets a private message.

9. Raffle. Between puzzles, once somebody is registered, press Raffle.
   Draw picks a registered player at random (each once), Repeat calls
   the winner again, List says who has been drawn. When everybody has
   been drawn the program offers to start the raffle over. Press Game
   to go back to the puzzles.

10. Finish, after the last puzzle: the program says the scores and
   looks for ties among the prize places. Without a tie it names the
   winners with their prizes, and the button reads Winner (a press
   repeats the list). With a tie and Tie Breakers "None", select a
   tied player and press Add .1 to raise the score by a tenth, then
   press Finish again. With Tie Breakers "1" the last puzzle of the
   file was held back: play it as usual (Search, Word, Countdown);
   only the tied players' answers count, for 0.5 down to 0.1 points.
   Then press Finish again.

11. Exit: File > Exit. While a game is running the program asks first.

RECOVERY. If the program was closed or crashed during a game, start it
again and choose File > Recover Game (Ctrl+R) before you press Start.
It reads vurodozuza.log: the game file, the players
and scores after the last closed puzzle, later removals and raffle
draws, and goes on with the next puzzle. Players who registered after
the last closed puzzle register again with their next message. Start
replaces the log, so recover before you start a new game.


MAKING A PUZZLE (Edit > Edit Game, before Start)

1. Type the word in the box under the grid. Several words, separated
   by a blank, are each hidden on their own.
2. Double-click the cells that are to hold it, one letter per
   double-click, in the order of the word; a double-click on a placed
   cell takes it back. Or: Arrows > On, double-click the cell where
   the word begins, pick a direction and press Fill.
3. Fill puts random letters into the empty cells.
4. Check proves that each word is in the grid exactly once, on the
   cells you marked. Green: found on its marked cells. Blue: found
   where you did not mark it, a second placement; change a letter
   there and Check again. Red: marked, but not part of the word. "OK"
   behind the puzzle's number means the puzzle is good.
5. Add checks again, stores the puzzle and moves on to the next one.
   File > Save (or Save As) writes the game file; Add alone does not.
   A game file holds up to 50 puzzles. < and > move between puzzles
   (a grid not stored with Add is dropped); Edit > Copy and Paste copy
   a grid's letters to another puzzle.

Or let the program make them: File > Puzzles from Words (type or
paste the words) or Puzzles from a Word File (one word a line) makes
a puzzle of each word after the last one, each proven as Check proves
it. A word it cannot hide is named with the reason and skipped: more
than 8 letters, characters other than letters, or a word that reads
the same both ways (LEVEL), which always has two placements.


MACROS (Edit > Edit Macro)

Twenty macros, each with a name and the lines it says: click a number
to choose one, type its name and its lines, and File > Save writes the
macro file, which is loaded again at the next start. On the main
window, point at a macro button to see its name in the line above the
buttons; click it to say its lines, one after the other at the Delay
pace. An empty line ends the macro. These codes, in any letter case,
are replaced in each line:

  %host% becomes your avatar name, as read at Start ("Me" until
    then).
  %round% becomes the number of the current puzzle (0 before the
    game); %current% the same.
  %puzzles% becomes the number of puzzles in the game, without the
    tie breaker held back.
  %places% becomes the number of prize places that have a prize.
  %sub0% to %sub9% become the texts of Edit > Edit Macro Subs, which
    may hold codes themselves.
  %prizes% says the prize announcement in place of its line:
    " Today's prizes are: ", one line per place ("Cup donated by
    Ann"), "-o-o-o-o-" and "Thank you for the donations.". The rest
    of the line that holds %prizes% is not said.

A "%" that opens no code is said as it is (50% off).


SPECIAL CHARACTERS

In the macro text and the substitution boxes, Shift or Ctrl with a
function key types a character the keyboard lacks:

)";

// The newline right after the opening parenthesis belongs to the text: it ends the second row of
// keys, which FunctionKeyLines leaves open, and the next two make the blank lines above the
// heading. In a raw string a closing parenthesis directly followed by a double quote ends the
// literal, so the guide's wording must not contain that pair. Backslashes would also show as
// typed, since no escapes are read here.
constexpr std::string_view kAfterTheKeys = R"(


PRIZES AND GET TMA (Edit > Edit Prizes)

The master list holds up to 50 donated prizes, each with its donor;
the game has up to ten prize places. Type a prize and its donor and
press Add Prize; select a prize in the list and press Set as 1st Prize
(then 2nd, and so on). Get TMA reads the chat text and adds to the
master list every item named in a line that begins with
"<system>: Name: ", as the chat world's system messages list items,
with the donor typed in the Donor box (fill it in first). An item
already in the list is not added again. File > Save keeps the prizes
for the next start.


THE KEYBOARD

Alt and the underlined letter press a game button: Alt+A Load, Start,
Raffle or Game; Alt+R Search, Repeat LQ or Draw; Alt+W Word; Alt+T the
countdown; Alt+G Get; Alt+S Scores or List (Alt+P while it reads
Player); Alt+N Finish; Alt+D Delete. Tab moves between the buttons and
lists; the control that has the keyboard shows a yellow frame.
)";

// Puts a CR before every LF and copies all else unchanged, so "a\nb" grows from 3 to 4 bytes. The
// input must hold bare "\n" breaks: text that already has CR LF would come out with two CRs per
// line, which is why this may run only once over any piece of the guide. Empty text gives an empty
// string.
std::string WithCrLf(std::string_view text) {
  std::string out;
  // Each line break adds one byte, and the extra fortieth allows for lines of about 40 characters:
  // 8000 bytes of text reserve 8200. The estimate only saves reallocations; with shorter lines the
  // string simply grows, and the result is the same.
  out.reserve(text.size() + text.size() / 40);
  // Works byte by byte, which suits an 8-bit code page: one byte is one character, so the special
  // characters from the key table pass through untouched.
  for (char c : text) {
    // Only the CR is added here. The newline itself is appended by the next statement like any
    // other character, which keeps the pair in the order CR, LF.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// "F2" and its character, to F11, in two rows, from the table the editors type from.
std::string FunctionKeyLines() {
  // Two blanks indent the first row; the second row gets the same indent where it is started
  // inside the loop.
  std::string lines = "  ";
  // The counter is the function key's own number, used both for the lookup and for the label. F1
  // and F12 lie outside the range and are not listed.
  for (int key = 2; key <= 11; ++key) {
    // Asks with the first modifier flag set and the other two clear, so the guide shows one
    // character per key, for that combination alone. The result is optional, since a key may have
    // no character, and it must be tested before it is read.
    std::optional<char> c = SpecialCharacter(key, KeyModifiers{true, false, false});
    // A key without a character still gets its label, followed by a blank and nothing more. The
    // character is wrapped in a one-character string because both arms of the choice need a common
    // type, which a char and "" do not have. The comma and two blanks separate entries and are
    // left out after F11, the last one.
    lines += "F" + std::to_string(key) + " " + (c ? std::string(1, *c) : "") + (key == 11 ? "" : ",  ");
    // F2 to F6 fill the first row and F7 to F11 the second, five entries each. The break follows
    // the separator already added for F6, so the first row ends in a comma and blanks. If the key
    // range changes, this number and the 11 in the line above have to change with it.
    if (key == 6) lines += "\n  ";
  }
  // The text ends right after F11's entry, without a line break; the part that follows in the
  // guide supplies it.
  return lines;
}

}  // namespace

// Joins the three parts anew on each call; nothing is cached, so a caller that shows the guide
// often may keep the result. The wording repeats facts held elsewhere, and nothing links the two:
// the log's name is kLogFileName, the twenty macros are kMacroCount, and menu captions and
// shortcuts such as Ctrl+L are set in LQMainControls. A change there needs the same change in the
// guide.
std::string HostGuideText() {
  // The parts are joined before the conversion, so the break inside the key rows becomes CR LF
  // too; converting the two fixed texts alone would leave that one bare. The views are copied into
  // strings so that + can join them.
  return WithCrLf(std::string(kBeforeTheKeys) + FunctionKeyLines() + std::string(kAfterTheKeys));
}

}  // namespace lq
