// The banner lines the host says at the start of a game and after a recovery, and the log repeats.
#pragma once

#include <string>

#include "chatlink/chat_dialect.h"
#include "host/version.h"

namespace lq {

inline constexpr const char* kProgramVersion = LQ_VERSION;
inline constexpr const char* kOwnershipNotice = "(c) Zentak";
inline constexpr const char* kDefaultContactAddress = "host@zentak.example";

// kBannerLine1 is the chat dialect's: the program looks for it in the chat text again.
inline constexpr const char* kBannerLine2 = "---   Lexi Quarry Version " LQ_VERSION " (c) Zentak   ---";

// The recovery banner: the same lines with one more dash at each end.
inline constexpr const char* kRecoveryBannerLine1 = "----   Lexi Quarry by Zentak   ----";
inline constexpr const char* kRecoveryBannerLine2 = "----   Lexi Quarry Version " LQ_VERSION " (c) Zentak   ----";

inline std::string BannerLine3(const std::string& address) {
  return "---  Inquiries - mailto: " + address + "  ---";
}

inline std::string RecoveryBannerLine3(const std::string& address) {
  return "----  Inquiries - mailto: " + address + "  ----";
}

}  // namespace lq
