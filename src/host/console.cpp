// Console: the main window's controls, load and unload, the busy lock, Options, About and macros.
#include "host/console.h"

#include <random>

#include "chatlink/chat_link.h"
#include "files/macro_file.h"
#include "files/prize_file.h"
#include "files/recent_files.h"
#include "files/settings_file.h"
#include "host/banner.h"
#include "host/game_log.h"
#include "host/host_guide.h"
#include "macros/macro_codes.h"
#include "platform/platform.h"
#include "text/file_io.h"

namespace lq {
namespace {

std::tm LocalNow() { return platform::LocalTime(std::time(nullptr)); }

const char* const kAutoCaptions[4] = {"Countdown", "Auto 30", "Auto 45", "Auto 60"};
constexpr const char* kSearchToolTip = "Send Lexi Quarry";
constexpr const char* kRepeatToolTip = "Send this puzzle's grid again; answers count from its first announcement";

constexpr const char* kRecentFileTitle = "Recent Game File";

// A path as a menu item's caption: an "&" shows as itself, a control character as "?".
std::string MenuText(const std::string& path) {
  std::string text;
  for (char c : path) {
    if (c == '&') text += '&';
    text += static_cast<unsigned char>(c) < 32 ? '?' : c;
  }
  return text;
}

// The status line shows about 20 characters; a longer notice shows a few words of it there.
constexpr const char* kLogNotWritten = "Game log not written";

std::string BriefOfLinkNotice(const std::string& notice) {
  if (notice == ChatLink::kGaveUpSending) return "Line dropped";
  if (notice == ChatLink::kGaveUpFetching) return "No chat text";
  return notice.substr(0, notice.find(": "));  // a chat client's own notice: its first words
}

void Tell(Dialogs& dialogs, const FileReport& report) {
  if (report.HasMessage()) ShowMessage(dialogs, report.Text, report.Title);
}

// Loads a prize or macro file a settings line names; what was read stays as its rules say.
void LoadNamedFile(const NamedFile& file, GameState& state, Dialogs& dialogs) {
  if (file.Of == NamedFile::Kind::Prizes) {
    PrizeFileRead read = ReadPrizeFile(file.Path);
    ApplyPrizeFile(read.Contents, state);
    Tell(dialogs, read.Report);
  } else {
    MacroFileRead read = ReadMacroFile(file.Path);
    ApplyMacroFile(read.Contents, state);
    Tell(dialogs, read.Report);
  }
}

}  // namespace

// Sets the initial values of the game state, registers with the chat client and reads the
// settings file; false when the settings could not be read and the program must end.
bool InitGameState(GameState& state, ChatLink& link, const std::string& folder, Dialogs& dialogs) {
  state.Mode = GameMode::NoGame;
  state.MasterPrizeCount = 0;
  state.PlayerCount = 0;
  state.DrawnCount = 0;
  state.HostName = "Me";
  state.HostOptions.TieBreaker = 0;
  state.HostOptions.Scoring = true;
  for (int i = 1; i <= kMaxPlayers; ++i) {
    state.Players[i] = PlayerRecord{};
    state.Answers[i].Name.clear();
    state.Answers[i].Points = Tenths{};
    state.RaffleCandidates[i].clear();
  }
  for (int i = 1; i <= kMaxPuzzles; ++i) state.GridSent[i] = false;
  link.Register();
  SettingsRead settings = ReadSettingsFile(folder, state.HostOptions);
  for (const NamedFile& file : settings.Files) LoadNamedFile(file, state, dialogs);
  if (settings.Result == SettingsResult::MustExit) {
    Tell(dialogs, settings.Report);
    return false;
  }
  state.HostOptions = settings.Options;
  return true;
}

Console::Console(GameState& state, ChatLink& link, EventLoop& loop, Dialogs& dialogs,
                 std::string folder)
    : state_(state),
      link_(link),
      loop_(loop),
      dialogs_(dialogs),
      folder_(std::move(folder)),
      contactAddress_(kDefaultContactAddress),
      now_(LocalNow),
      pick_([](int n) {
        static std::mt19937 generator(std::random_device{}());
        return std::uniform_int_distribution<int>(0, n - 1)(generator);
      }) {
  link_.SetNotifier([this](const std::string& message) { TellHost(BriefOfLinkNotice(message), message); });
}

Console::LoadOutcome Console::Load(bool anotherCopyRunning, int linkResult) {
  if (anotherCopyRunning) {
    ShowMessage(dialogs_, kAlreadyRunningText, kAlreadyRunningTitle);
    EndProgram();
    return LoadOutcome::Exit;
  }
  if (linkResult != 0) {
    ShowMessage(dialogs_,
                "Run-time error '" + std::to_string(kDdeInitError) + "':\r\n\r\n" + kDdeInitMessage,
                link_.Exe());
    EndProgram();
    return LoadOutcome::Exit;
  }
  ShowConnection(false);
  if (!InitGameState(state_, link_, folder_, dialogs_)) {
    link_.Close();
    EndProgram();
    return LoadOutcome::Exit;
  }
  recent_ = ReadRecentFiles(folder_);
  ShowRecentFiles();
  ApplyOptionMarks();
  NameMacroButtons();
  moveAtStart_ = state_.HostOptions.Left > 0 && state_.HostOptions.Top > 0;
  if (moveAtStart_) SetWindowPosition(state_.HostOptions.Left, state_.HostOptions.Top);
  stayOnTop_ = state_.HostOptions.OnTop;

  state_.Mode = GameMode::NoGame;
  cmdStart.Caption = "Load";
  cmdStart.Enabled = true;
  ShowHeading("Load Game");
  Text1.Text = "";
  SetEnabled({&cmdScores, &cmdFinish, &cmdLQ, &cmdWord, &cmdCountDown, &cmdGet}, false);
  state_.PuzzlesChanged = false;
  cmdGet.Caption = "Get Regs";
  // The designed "999" would read as 999 players until the first collection.
  lblPlayers.Caption = lblAnswers.Caption = "0";
  state_.LogPath = JoinPath(folder_, kLogFileName);
  Refresh();
  return LoadOutcome::Run;
}

void Console::EndProgram() {
  saveOnUnload_ = false;
  closed_ = true;
  if (CloseRequested) CloseRequested();
}

void Console::Unload() {
  if (!saveOnUnload_) return;
  saveOnUnload_ = false;
  StopTimer2();
  link_.Close();
  SaveSettingsNow();
  closed_ = true;
}

void Console::SetWindowPosition(int leftTwips, int topTwips) {
  if (!Visible) return;
  windowLeft_ = leftTwips;
  windowTop_ = topTwips;
}

Place Console::WindowPlace(int outerWidth, int outerHeight, const Place& area) const {
  return KeepOnScreen({windowLeft_, windowTop_, outerWidth, outerHeight}, area);
}

void Console::ShowPracticeRoomItem() {
  mnuPracticeRoom.Visible = true;
  practice_ = true;
  ShowConnection(hostNameShown_);
  Refresh();
}

void Console::ShowConnection(bool withHostName) {
  // First, so that the narrow window's title bar shows it; the chat's name is plain text.
  hostNameShown_ = withHostName;
  Caption = practice_ ? kPracticeRoomCaption : kChatClientCaption;
  if (withHostName) Caption += ": " + state_.HostName;
  Caption += std::string(" - ") + kMainCaption;
}

void Console::OnPracticeRoomMenu() {
  if (PracticeRoomRequested) PracticeRoomRequested();
}

SideBySide Console::PracticeRoomPlace(int width, int height, const Place& mainWindow, const Place& area) {
  SideBySide placed{mainWindow, {}};
  if (practiceRoomLeft_) {
    placed.Window = KeepOnScreen({practiceRoomLeft_->Left, practiceRoomLeft_->Top, width, height}, area);
  } else {
    placed = PlaceBeside(width, height, mainWindow, area, !practiceRoomOpened_ && !moveAtStart_);
  }
  practiceRoomOpened_ = true;
  return placed;
}

void Console::SetPracticeRoomPosition(int leftTwips, int topTwips) {
  practiceRoomLeft_ = Place{leftTwips, topTwips, 0, 0};
}

// --- The recent game files.

void Console::ShowRecentFiles() {
  static_assert(std::tuple_size_v<decltype(mnuRecent)> == kRecentFileCount);
  for (size_t i = 0; i < mnuRecent.size(); ++i) {
    MenuItem& item = mnuRecent[i];
    item.Visible = i < recent_.size();
    item.Caption = item.Visible ? "&" + std::to_string(i + 1) + " " + MenuText(recent_[i]) : "";
  }
  mnuRecentSeparator.Visible = !recent_.empty();
}

void Console::SaveRecentFiles(std::vector<std::string> list) {
  if (list == recent_) return;
  recent_ = std::move(list);
  ShowRecentFiles();
  FileError error;
  if (!WriteRecentFiles(folder_, recent_, error)) TellHost("Recent list not saved", "Recent list not saved: " + error.Description);
}

void Console::OnRecentMenu(int index) {
  MoveFocusToSink();
  BeginCommand();
  if (!mnuLoad.Enabled || index < 0 || index >= static_cast<int>(recent_.size())) return;
  const std::string path = recent_[static_cast<size_t>(index)];
  if (!platform::IsFile(path)) {
    std::vector<std::string> rest = recent_;
    rest.erase(rest.begin() + index);
    SaveRecentFiles(std::move(rest));
    Refresh();
    ShowMessage(dialogs_, path + "\r\nis not there any more; it is taken off the list of recent game files.",
                kRecentFileTitle);
    return;
  }
  LoadGameFileNamed(path);
}

void Console::SaveSettingsNow() {
  FileReport report = SaveSettings(state_, folder_, windowLeft_, windowTop_);
  if (!report.Failed() || settingsFailureTold_) return;
  settingsFailureTold_ = true;  // a read-only folder fails every time: tell the host once
  Tell(dialogs_, report);
  TellHost("Settings not saved");
}

// Alt and a letter press the game buttons. Each button's letters are its own and none opens a
// menu (F, E, O, H); the first of them that its caption holds is its key, so the key follows the
// caption through the modes (Scores, Player, List).
void Console::MarkAccessKeys() {
  const std::pair<Button*, const char*> keys[] = {
      {&cmdStart, "a"}, {&cmdScores, "sp"}, {&cmdFinish, "n"}, {&cmdLQ, "r"},
      {&cmdWord, "w"},  {&cmdCountDown, "t"}, {&cmdGet, "g"},  {&cmdDelete, "d"}};
  for (const auto& [button, letters] : keys) {
    button->AccessKey = 0;
    for (const char* letter = letters; *letter && !button->AccessKey; ++letter) {
      for (char c : button->Caption) {
        if (c == *letter || c == *letter - 'a' + 'A') {
          button->AccessKey = *letter;
          break;
        }
      }
    }
  }
}

// Tool tips for the captions whose meaning is not plain from their words, short enough (under
// 80 characters) for the tool tips of every system.
void Console::ExplainCaptions() {
  cmdLQ.ToolTip = cmdLQ.Caption == "Repeat LQ" ? kRepeatToolTip : kSearchToolTip;
  const std::string& countDown = cmdCountDown.Caption;
  cmdCountDown.ToolTip = countDown.rfind("Auto ", 0) == 0
                             ? "Closes the puzzle by itself " + countDown.substr(5) +
                                   " seconds after the word; a click stops it"
                             : "";
}

void Console::Refresh() {
  ExplainCaptions();
  MarkAccessKeys();
  for (MenuItem& item : mnuRecent) item.Enabled = mnuLoad.Enabled;
  if (!NoticeShown()) {
    notice_.clear();
    noticeWhole_.clear();
  }
  // Text3's tool tip: a notice's whole text; else the line itself, for a heading too long for it.
  Text3.ToolTip = noticeWhole_.empty() ? Text3.Text : noticeWhole_;
  if (Changed) Changed();
}

void Console::TellHost(const std::string& brief, const std::string& whole) {
  if (!NoticeShown()) heading_ = Text3.Text;
  Text3.Text = notice_ = brief;
  noticeWhole_ = whole;
  noticeCommand_ = command_;
  Refresh();
}

void Console::ShowHeading(const std::string& heading) {
  heading_ = heading;
  if (NoticeShown() && noticeCommand_ == command_) return;
  Text3.Text = heading;
}

void Console::BeginCommand() {
  ++command_;
  if (!NoticeShown()) return;
  Text3.Text = heading_;
  Refresh();
}

void Console::TellLogNotWritten(const FileError& error) {
  TellHost(kLogNotWritten, std::string(kLogNotWritten) + ": " + error.Description);
}

void Console::BeginBusy() {
  // Counted, so a countdown that closes inside a macro's pause leaves the macro's lock in place.
  ++busyDepth_;
  mnuFile.Enabled = mnuEdit.Enabled = mnuOptions.Enabled = mnuHelp.Enabled = false;
  for (int k = 1; k <= kMacroCount; ++k) Macro[k].Enabled = false;
  Refresh();
}

void Console::EndBusy() {
  if (busyDepth_ > 0) --busyDepth_;
  if (busyDepth_ > 0) return;
  mnuFile.Enabled = mnuEdit.Enabled = mnuOptions.Enabled = mnuHelp.Enabled = true;
  for (int k = 1; k <= kMacroCount; ++k) Macro[k].Enabled = true;
  Refresh();
}

void Console::Say(const std::string& line, int pauseLevel) {
  Refresh();
  link_.SendLine(SendKind::SayInRoom, "", line);
  link_.Pause(pauseLevel);
}

void Console::SayAll(const std::vector<std::string>& lines, int pauseLevel, bool pauseAfterLast) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 == lines.size() && !pauseAfterLast) {
      Refresh();
      link_.SendLine(SendKind::SayInRoom, "", lines[i]);
    } else {
      Say(lines[i], pauseLevel);
    }
  }
}

// --- Options menu.

void Console::SetCountDownCaptionByAuto() {
  int16_t a = state_.HostOptions.Auto;
  cmdCountDown.Caption = a >= 0 && a <= 3 ? kAutoCaptions[a] : "Count Down";  // else as designed
}

void Console::ApplyOptionMarks() {
  const HostOptionsRecord& o = state_.HostOptions;
  auto mark = [](auto& items, int value) {
    int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
      // A value outside the range leaves the submenu as designed: every item marked.
      items[i].Checked = value < 0 || value >= count || i == value;
    }
  };
  mark(mnuDelay, o.Delay);
  mark(mnuAuto, o.Auto);
  SetCountDownCaptionByAuto();
  mark(mnuTie, o.TieBreaker);
  mnuScoring[0].Checked = o.Scoring;
  mnuScoring[1].Checked = !o.Scoring;
  mnuOnTop.Checked = o.OnTop;
}

void Console::OnAutoMenu(int value) {
  state_.HostOptions.Auto = static_cast<int16_t>(value);
  for (int i = 0; i < 4; ++i) mnuAuto[i].Checked = i == value;
  SetCountDownCaptionByAuto();
  Refresh();
  if (value != 2) SaveSettingsNow();  // "45 Seconds" waits for the next save
}

void Console::OnDelayMenu(int value) {
  state_.HostOptions.Delay = static_cast<int16_t>(value);
  for (int i = 0; i < 4; ++i) mnuDelay[i].Checked = i == value;
  Refresh();
  SaveSettingsNow();
}

void Console::OnTieBreakerMenu(int value) {
  state_.HostOptions.TieBreaker = static_cast<int16_t>(value);
  for (int i = 0; i < 2; ++i) mnuTie[i].Checked = i == value;
  Refresh();
  if (value != 1) SaveSettingsNow();  // "1" waits for the next save
}

void Console::OnScoringMenu(bool topFiveOnly) {
  if (!mnuScoring[0].Enabled) return;
  state_.HostOptions.Scoring = topFiveOnly;
  mnuScoring[0].Checked = topFiveOnly;
  mnuScoring[1].Checked = !topFiveOnly;
  Refresh();
  SaveSettingsNow();
}

void Console::OnStayOnTopMenu() {
  // The state is read from the check mark, not from the option.
  bool on = !mnuOnTop.Checked;
  mnuOnTop.Checked = on;
  state_.HostOptions.OnTop = on;
  stayOnTop_ = on;
  Refresh();
  SaveSettingsNow();
}

// --- Help and Edit menus.

void Console::OnAboutMenu() {
  About.Visible = true;
  Refresh();
}

void Console::OnAboutOk() {
  About.Visible = false;
  Refresh();
}

void Console::OnHowToMenu() {
  if (Guide.txtGuide.Text.empty()) Guide.txtGuide.Text = HostGuideText();
  Guide.Visible = true;
  Refresh();
}

void Console::OnGuideClose() {
  Guide.Visible = false;
  Refresh();
}

void Console::OnEditMenu(EditorWindow which) {
  if (!EditorRequested) {
    NotInThisVersion("The editor");
    return;
  }
  Visible = false;
  Refresh();
  const bool started = state_.Mode == GameMode::Playing || state_.Mode == GameMode::Raffle;
  EditorRequested({which, which == EditorWindow::Game && started});
}

void Console::OnEditorClosed(EditorWindow which) {
  Visible = true;
  NameMacroButtons();
  Refresh();
  if (which != EditorWindow::Game) SaveSettingsNow();
}

void Console::OnExitMenu() {
  if (CloseRequested) CloseRequested();
}

bool Console::GameRunning() const {
  if (state_.Mode != GameMode::Playing && state_.Mode != GameMode::Raffle) return false;
  const int cur = state_.CurrentPuzzle;
  const bool gridOut = cur >= 1 && cur <= kMaxPuzzles && state_.GridSent[cur] && !puzzlesPlayed_;
  return gridOut || !state_.WinnersAnnounced;
}

bool Console::QueryClose() {
  if (closed_ || !GameRunning()) return true;
  return dialogs_.Message(kExitQuestion, kExitTitle, MessageButtons::OkCancel) == MessageAnswer::Ok;
}

// --- Macro buttons.

// A screen reader cannot hover to learn a macro's name from lblMacro: each button says it.
void Console::NameMacroButtons() {
  for (int k = 1; k <= kMacroCount; ++k) {
    const std::string& name = state_.Macros[k].Name;
    Macro[k].Name = "Macro " + std::to_string(k) + (name.empty() ? "" : ": " + name);
  }
}

void Console::OnMacroMouseMove(int n) {
  if (n < 1 || n > kMacroCount) return;
  lblMacro.Caption = state_.Macros[n].Name;
  Refresh();
}

void Console::SendMacro(int n) {
  if (n < 1 || n > kMacroCount) return;
  MoveFocusToSink();
  BeginBusy();
  LineScan scan;  // its own scan: a collection during a pause does not disturb it
  std::string line = scan.GetNext(state_.Macros[n].Text, "\r\n");
  while (!line.empty()) {
    bool prizes = false;
    std::string expanded = ExpandMacroCodes(line, state_, prizes);
    if (prizes) {
      SayAll(PrizeAnnouncementLines(state_), state_.HostOptions.Delay);
    } else if (!expanded.empty()) {
      Say(expanded, state_.HostOptions.Delay);
    }
    line = scan.GetNext("", "\r\n");
  }
  EndBusy();
}

}  // namespace lq
