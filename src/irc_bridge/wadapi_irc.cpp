// The five functions of the plug-in interface over one Bridge. The program calls them on its one
// thread, so the state here needs no lock; every callback happens inside one of these calls.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "chatlink/chat_dialect.h"
#include "chatlink/wadapi.h"
#include "irc_bridge/irc_bridge.h"

#if defined(_WIN32)
#define LQ_EXPORT /* exported under plain names through wadapi_irc.def */
#else
#define LQ_EXPORT __attribute__((visibility("default")))
#endif

namespace {

using lq::irc::Bridge;

constexpr int16_t kCannotConnect = 10001;

WadapiStatusCallback g_status = nullptr;
WadapiEventCallback g_event = nullptr;
WadapiTextCallback g_text = nullptr;
std::unique_ptr<Bridge> g_bridge;
// The chat text outlives a link, as the chat client's window does.
std::string g_chatText;
// Set when the settings could not be used: the link stays open so the host is told at each call.
std::string g_problem;

void TellHost() {
  std::string notice = g_bridge ? g_bridge->TakeNotice() : g_problem;
  if (!notice.empty() && g_event) g_event(lq::kHostNoticeEvent, 0, notice.c_str());
}

void EndLink() {
  if (g_bridge) {
    g_bridge->Stop();
    g_chatText = g_bridge->ChatText();
  }
  g_bridge.reset();
  g_problem.clear();
  g_status = nullptr;
  g_event = nullptr;
  g_text = nullptr;
}

void Status(const char* status) {
  if (g_status) g_status(status);
}

}  // namespace

extern "C" {

LQ_EXPORT int16_t LQ_STDCALL InitDDE(const char* /*exe*/, WadapiStatusCallback status, WadapiEventCallback event,
                                     WadapiTextCallback text) {
  EndLink();
  g_status = status;
  g_event = event;
  g_text = text;
  lq::irc::SettingsRead read = lq::irc::ReadSettings(lq::irc::LibraryFolder(), std::getenv(lq::irc::kPasswordVariable),
                                                     lq::irc::IrcSocket::TlsBuiltIn());
  if (!read.Ok) {
    g_problem = read.Problem;
    TellHost();
    return 0;
  }
  g_bridge = std::make_unique<Bridge>(read.Values, g_chatText);
  std::string why;
  if (!g_bridge->Start(why)) {
    std::fprintf(stderr, "wadapi-irc: %s\n", why.c_str());
    EndLink();
    return kCannotConnect;
  }
  return 0;
}

LQ_EXPORT void LQ_STDCALL KillDDE(void) { EndLink(); }

LQ_EXPORT void LQ_STDCALL DapiRegister(const char* /*exe*/) { TellHost(); }

LQ_EXPORT void LQ_STDCALL DapiCommunicate(const char* /*exe*/, int16_t kind, const char* target, const char* text) {
  TellHost();
  if (!g_bridge) {
    Status("-1");
    return;
  }
  Status(g_bridge->Say(kind, target ? target : "", text ? text : "").c_str());
}

LQ_EXPORT void LQ_STDCALL DapiGetAllText(const char* /*exe*/) {
  TellHost();
  Status("0");
  std::string chat = g_bridge ? g_bridge->ChatText() : "*** " + g_problem + "\r\n";
  chat += WADAPI_TEXT_END;  // as the real client ends its text; the program drops these four
  if (g_text) g_text(chat.c_str());
}

}  // extern "C"
