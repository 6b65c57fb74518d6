// ScriptedDialogs: a Dialogs double that answers from a script and fails on unexpected requests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace lq::test {

class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    std::string Text;
    std::string Title;
    MessageButtons Buttons = MessageButtons::Ok;
  };

  // Queue the answers of the next requests, in order.
  void ExpectMessage(MessageAnswer answer = MessageAnswer::Ok) { messages_.push_back(answer); }
  void ExpectOpen(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void ExpectSave(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  MessageAnswer Message(const std::string& text, const std::string& title,
                        MessageButtons buttons) override {
    shown.push_back({text, title, buttons});
    if (messages_.empty()) {
      ADD_FAILURE() << "unexpected message box \"" << title << "\": " << text;
      return MessageAnswer::Ok;
    }
    MessageAnswer answer = messages_.front();
    messages_.pop_front();
    return answer;
  }
  std::optional<std::string> OpenFile(const std::string& filter, const std::string& initial) override {
    return NextFile("open", filter, initial);
  }
  std::optional<std::string> SaveFile(const std::string& filter, const std::string& initial) override {
    return NextFile("save", filter, initial);
  }

  bool AllAnswered() const { return messages_.empty() && files_.empty(); }

  std::vector<Shown> shown;
  std::vector<std::string> fileFilters;
  std::vector<std::string> fileInitialNames;

 private:
  std::optional<std::string> NextFile(const char* kind, const std::string& filter,
                                      const std::string& initial) {
    fileFilters.push_back(filter);
    fileInitialNames.push_back(initial);
    if (files_.empty()) {
      ADD_FAILURE() << "unexpected " << kind << " dialog";
      return std::nullopt;
    }
    auto answer = files_.front();
    files_.pop_front();
    return answer;
  }

  std::deque<MessageAnswer> messages_;
  std::deque<std::optional<std::string>> files_;
};

}  // namespace lq::test
