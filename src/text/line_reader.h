// Reads the lines of a text held in memory: CR LF ends a line, and optionally a lone CR too.
#pragma once

#include <string>
#include <string_view>

namespace lq {

class LineReader {
 public:
  explicit LineReader(std::string_view text, bool loneCrEndsLine = false)
      : text_(text), loneCr_(loneCrEndsLine) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Reads the next line without its ending; false (and an empty line) at the end of the text.
  bool ReadLine(std::string& line);

 private:
  std::string_view text_;
  bool loneCr_;
  size_t pos_ = 0;
};

}  // namespace lq
