// CloseGate: the closing of an editor window, one shape for every presenter.
#pragma once

#include <functional>

namespace lq {

// The window asks its presenter's QueryClose() when the host closes it and closes only on true.
// While a handler waits on the event loop (a pause, the chat text on its way) the close is put
// off, so the presenter is not taken away under it; once the outermost waiting handler is done,
// the presenter asks the window to close again through its CloseRequested.
class CloseGate {
 public:
  // closeRequested: the presenter's CloseRequested, called for a close that was put off.
  explicit CloseGate(const std::function<void()>& closeRequested) : closeRequested_(closeRequested) {}
  CloseGate(const CloseGate&) = delete;
  CloseGate& operator=(const CloseGate&) = delete;

  // Brackets a handler that waits on the event loop.
  class Wait {
   public:
    explicit Wait(CloseGate& gate) : gate_(gate) { ++gate_.waits_; }
    ~Wait() {
      if (--gate_.waits_ > 0 || !gate_.putOff_) return;
      gate_.putOff_ = false;
      if (gate_.closeRequested_) gate_.closeRequested_();
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

   private:
    CloseGate& gate_;
  };

  bool Waiting() const { return waits_ > 0; }
  bool Closed() const { return closed_; }

  // For QueryClose: false, with the close remembered, while a handler waits.
  bool MayCloseNow() {
    if (waits_ == 0) return true;
    putOff_ = true;
    return false;
  }
  // QueryClose has said yes: later questions answer yes and do nothing more.
  void SetClosed() { closed_ = true; }

 private:
  const std::function<void()>& closeRequested_;
  int waits_ = 0;
  bool putOff_ = false;
  bool closed_ = false;
};

}  // namespace lq
