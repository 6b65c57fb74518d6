// PracticeChat: a chat link over the practice room on the virtual clock, as fixtures use it.
#pragma once

#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "practice/practice_room.h"

namespace lq::test {

struct PracticeChat {
  VirtualClock clock;
  PracticeRoom room{clock};
  ChatLink link{room, clock, "lexiquarry"};
};

}  // namespace lq::test
