// AnsweringDialogs: the dialogs of window tests: one fixed answer to every message box, file
// dialogs answered from a queue (cancelled once it is empty), and counts of what was asked.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace lq::test {

class AnsweringDialogs : public Dialogs {
 public:
  explicit AnsweringDialogs(MessageAnswer answer = MessageAnswer::Ok) : answer_(answer) {}

  MessageAnswer Message(const std::string&, const std::string&, MessageButtons) override {
    ++messages;
    return answer_;
  }
  std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return Next(); }
  std::optional<std::string> SaveFile(const std::string&, const std::string&) override { return Next(); }
  // The next of texts, or cancelled once they are used up.
  std::optional<std::string> AskText(const std::string&, const std::string&) override {
    ++textRequests;
    if (texts.empty()) return std::nullopt;
    auto text = texts.front();
    texts.pop_front();
    return text;
  }

  int Requests() const { return messages + fileRequests + textRequests; }
  void SetAnswer(MessageAnswer answer) { answer_ = answer; }

  std::deque<std::optional<std::string>> files;
  std::deque<std::string> texts;
  int messages = 0;
  int fileRequests = 0;
  int textRequests = 0;

 private:
  std::optional<std::string> Next() {
    ++fileRequests;
    if (files.empty()) return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
  }

  MessageAnswer answer_;
};

}  // namespace lq::test
