// FileReport: what a read or a write of a file tells the host, for the presenter to show.
#pragma once

#include <string>

#include "text/file_io.h"

namespace lq {

struct FileReport {
  FileError Error;    // Number 0: the file was read or written
  std::string Text;   // the message box's text; empty when the host is told nothing
  std::string Title;

  bool Failed() const { return Error.Failed(); }
  bool HasMessage() const { return !Text.empty(); }
};

}  // namespace lq
