// LineReader: line splitting for the host's text files.
#include "text/line_reader.h"

namespace lq {

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  if (AtEnd()) return false;
  // Moves past lone CRs that do not end a line, while pos_ keeps the line's start: "a\rb\r\nc"
  // gives "a\rb", then "c". A final CR LF adds no empty line.
  size_t search = pos_;
  while (true) {
    size_t cr = text_.find('\r', search);
    if (cr == std::string_view::npos) {
      line.assign(text_.substr(pos_));
      pos_ = text_.size();
      return true;
    }
    bool crlf = cr + 1 < text_.size() && text_[cr + 1] == '\n';
    if (crlf || loneCr_) {
      line.assign(text_.substr(pos_, cr - pos_));
      pos_ = cr + (crlf ? 2 : 1);
      return true;
    }
    search = cr + 1;
  }
}

}  // namespace lq
