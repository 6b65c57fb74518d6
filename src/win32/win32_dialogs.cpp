// Win32Dialogs: message boxes of the system with their standard icons, and the common file dialogs.
#include "win32/win32_dialogs.h"

#include <commdlg.h>

#include <initializer_list>
#include <vector>

#include "win32/win32_controls.h"

namespace lq {
namespace {

// Long enough for any path the dialogs can return (they report a longer one as a failure).
constexpr DWORD kPathBuffer = 32768;

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);

// The common dialogs' library is loaded at the first file dialog, not at the program's start:
// it brings the shell and COM along, which would double the start-up. Always the system's own
// copy, by its full path.
FileDialogFunction CommonDialog(bool save) {
  static HMODULE library = [] {
    char folder[MAX_PATH] = {};
    UINT n = GetSystemDirectoryA(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return HMODULE{};
    return LoadLibraryA((std::string(folder) + "\\comdlg32.dll").c_str());
  }();
  if (!library) return nullptr;
  FARPROC f = GetProcAddress(library, save ? "GetSaveFileNameA" : "GetOpenFileNameA");
  return reinterpret_cast<FileDialogFunction>(reinterpret_cast<void*>(f));
}

constexpr int kTextPromptId = 100;
constexpr WORD kButtonClass = 0x0080, kEditClass = 0x0081, kStaticClass = 0x0082;

// A dialog template built in memory, so the program needs no resource file: the dialog, then its
// items, each on a 4-byte boundary; sizes in dialog units.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short width, short height) {
    DLGTEMPLATE dialog{};
    dialog.style = style | DS_SETFONT;
    dialog.cx = width;
    dialog.cy = height;
    Append(&dialog, sizeof dialog);
    Words({0, 0, 0});  // no menu, the dialog class, no title (set when it opens)
    Words({8});
    Text(L"MS Shell Dlg");
  }
  void Add(WORD atom, DWORD style, short x, short y, short width, short height, WORD id, const wchar_t* text) {
    bytes_.resize((bytes_.size() + 3) & ~size_t{3});
    DLGITEMTEMPLATE item{};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = width;
    item.cy = height;
    item.id = id;
    Append(&item, sizeof item);
    Words({0xFFFF, atom});
    Text(text);
    Words({0});  // no creation data
    ++reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit;
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void Append(const void* data, size_t size) {
    const auto* p = static_cast<const BYTE*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void Words(std::initializer_list<WORD> words) {
    for (WORD w : words) Append(&w, sizeof w);
  }
  void Text(const wchar_t* text) {
    for (; *text; ++text) Words({static_cast<WORD>(*text)});
    Words({0});
  }
  std::vector<BYTE> bytes_;
};

struct TextDialogState {
  const std::string& prompt;
  const std::string& title;
  std::string text;
};

INT_PTR CALLBACK TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<TextDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<TextDialogState*>(lParam);
      SetWindowTextA(dialog, PlainWindowText(state->title).c_str());
      SetDlgItemTextA(dialog, kTextPromptId, PlainWindowText(state->prompt).c_str());
      SetFocus(GetDlgItem(dialog, Win32Dialogs::kTextBoxId));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) state->text = EditText(GetDlgItem(dialog, Win32Dialogs::kTextBoxId));
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

std::string PlainWindowText(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (c == '\0') c = ' ';
  }
  return shown;
}

HWND Win32Dialogs::Owner() const {
  if (owner_ && IsWindowVisible(owner_)) return owner_;
  return GetActiveWindow();
}

UINT Win32Dialogs::MessageBoxFlags(const std::string& text, const std::string& title, MessageButtons buttons) {
  UINT flags = MB_SETFOREGROUND;
  switch (buttons) {
    case MessageButtons::Ok: flags |= MB_OK; break;
    case MessageButtons::OkCancel: flags |= MB_OKCANCEL | MB_DEFBUTTON2; break;  // Enter on a slip cancels
    case MessageButtons::YesNo: flags |= MB_YESNO; break;
    case MessageButtons::YesNoCancel: flags |= MB_YESNOCANCEL; break;
  }
  switch (KindOfMessage(text, title, buttons)) {
    case MessageKind::Information: flags |= MB_ICONINFORMATION; break;
    case MessageKind::Question: flags |= MB_ICONQUESTION; break;
    case MessageKind::Warning: flags |= MB_ICONWARNING; break;
    case MessageKind::Error: flags |= MB_ICONERROR; break;
  }
  return flags;
}

MessageAnswer Win32Dialogs::Message(const std::string& text, const std::string& title, MessageButtons buttons) {
  // A message box shows plain text: names and paths from outside are never markup here.
  int answer = MessageBoxA(Owner(), PlainWindowText(text).c_str(), PlainWindowText(title).c_str(),
                           MessageBoxFlags(text, title, buttons));
  switch (answer) {
    case IDYES: return MessageAnswer::Yes;
    case IDNO: return MessageAnswer::No;
    case IDOK: return MessageAnswer::Ok;
    case IDCANCEL: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

std::string Win32Dialogs::CommonDialogFilter(const std::string& filter) {
  std::string out;
  size_t start = 0;
  int parts = 0;
  while (start <= filter.size()) {
    size_t bar = filter.find('|', start);
    std::string part = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    for (char& c : part) {
      if (c == '\0') c = ' ';
    }
    out += part;
    out += '\0';
    ++parts;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (parts % 2 != 0) out += std::string("*.*") + '\0';  // a description without its pattern
  out += '\0';
  return out;
}

std::optional<std::string> Win32Dialogs::FileDialog(bool save, const std::string& filter,
                                                   const std::string& initialName) {
  std::vector<char> path(kPathBuffer, '\0');
  // A name that ends with a separator is only the folder to open in.
  const bool folderOnly = !initialName.empty() && (initialName.back() == '\\' || initialName.back() == '/');
  if (!folderOnly) initialName.copy(path.data(), std::min<size_t>(initialName.size(), kPathBuffer - 1));
  std::string filters = CommonDialogFilter(filter);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = Owner();
  ofn.lpstrFilter = filters.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = kPathBuffer;
  if (folderOnly) ofn.lpstrInitialDir = initialName.c_str();
  // The program's folder stays the current folder; a save does not ask before replacing, as the
  // core tells the host itself.
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
  if (!save) ofn.Flags |= OFN_FILEMUSTEXIST;
  FileDialogFunction dialog = CommonDialog(save);
  if (!dialog) {
    MessageBoxA(Owner(), "The file dialog of the system could not be opened.", "Program Error", MB_OK | MB_ICONERROR);
    return std::nullopt;
  }
  if (!dialog(&ofn)) return std::nullopt;  // cancelled, or a failure the dialog has shown
  return std::string(path.data());
}

std::optional<std::string> Win32Dialogs::OpenFile(const std::string& filter, const std::string& initialName) {
  return FileDialog(false, filter, initialName);
}

std::optional<std::string> Win32Dialogs::SaveFile(const std::string& filter, const std::string& initialName) {
  return FileDialog(true, filter, initialName);
}

std::optional<std::string> Win32Dialogs::AskText(const std::string& prompt, const std::string& title) {
  DialogTemplate t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 180, 170);
  // No prefix: an ampersand in the prompt is shown, not taken as an access key.
  t.Add(kStaticClass, SS_LEFT | SS_NOPREFIX, 7, 7, 166, 16, kTextPromptId, L"");
  t.Add(kEditClass, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 26, 166,
        116, kTextBoxId, L"");
  t.Add(kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP, 69, 149, 50, 14, IDOK, L"OK");
  t.Add(kButtonClass, BS_PUSHBUTTON | WS_TABSTOP, 123, 149, 50, 14, IDCANCEL, L"Cancel");
  TextDialogState state{prompt, title, {}};
  const INT_PTR answer = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), Owner(), TextDialogProc,
                                                 reinterpret_cast<LPARAM>(&state));
  if (answer != IDOK) return std::nullopt;
  return state.text;
}

}  // namespace lq
