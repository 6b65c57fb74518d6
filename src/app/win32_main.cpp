// WinMain(): the Windows program: finds its folder and name, then runs the Win32 front end.
#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "win32/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Settings, game log and the plug-in library live beside the program, wherever it was put.
  std::string path = lq::platform::ProgramFilePath();
  size_t slash = path.find_last_of("\\/");
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string exe = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = exe.rfind('.');
  if (dot != std::string::npos) exe.resize(dot);

  lq::Program program(folder, exe);
  if (!program.Start()) return 0;
  return program.Run();
}
