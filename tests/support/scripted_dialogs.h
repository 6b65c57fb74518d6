// ScriptedDialogs: a Dialogs double that answers from a script and fails on unexpected requests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace lq::test {

// Plays the user for code that talks through Dialogs: the test queues answers with the Expect
// methods, and a request takes the oldest answer of its kind. Message boxes, file dialogs and text
// dialogs have separate queues, so order counts only within a kind, while open and save share one
// queue. What was asked stays in the public vectors for the test to check.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    std::string Text;
    std::string Title;
    MessageButtons Buttons = MessageButtons::Ok;
  };

  // Queue the answers of the next requests, in order.
  void ExpectMessage(MessageAnswer answer = MessageAnswer::Ok) { messages_.push_back(answer); }
  // A nullopt answer is a cancelled dialog.
  void ExpectOpen(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void ExpectSave(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void ExpectText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }

  MessageAnswer Message(const std::string& text, const std::string& title,
                        MessageButtons buttons) override {
    // Recorded before the answer is taken, so an unexpected request is listed too.
    shown.push_back({text, title, buttons});
    return Take(messages_, "message box \"" + title + "\": " + text, MessageAnswer::Ok);
  }
  std::optional<std::string> OpenFile(const std::string& filter, const std::string& initial) override {
    return NextFile("open", filter, initial);
  }
  std::optional<std::string> SaveFile(const std::string& filter, const std::string& initial) override {
    return NextFile("save", filter, initial);
  }

  std::optional<std::string> AskText(const std::string& prompt, const std::string& title) override {
    // Text dialogs go into the same list as message boxes, with Buttons left at Ok.
    shown.push_back({prompt, title});
    return Take(texts_, "text dialog \"" + title + "\"", std::optional<std::string>());
  }

  // Unused answers fail nothing by themselves, so a test has to check this at its end.
  bool AllAnswered() const { return messages_.empty() && files_.empty() && texts_.empty(); }

  std::vector<Shown> shown;
  std::vector<std::string> fileFilters;
  std::vector<std::string> fileInitialNames;

 private:
  std::optional<std::string> NextFile(const char* kind, const std::string& filter,
                                      const std::string& initial) {
    fileFilters.push_back(filter);
    // Grows in step with fileFilters: the same index in both is the same request.
    fileInitialNames.push_back(initial);
    return Take(files_, std::string(kind) + " dialog", std::optional<std::string>());
  }
  // The next scripted answer; a request the script did not expect fails the test.
  template <typename T>
  static T Take(std::deque<T>& answers, const std::string& request, T none) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected " << request;
      // ADD_FAILURE does not stop the test, so the caller still needs an answer to go on with.
      return none;
    }
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  std::deque<MessageAnswer> messages_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::optional<std::string>> texts_;
};

}  // namespace lq::test
