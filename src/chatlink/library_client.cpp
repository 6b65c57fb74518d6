// LibraryClient: the plug-in loaded through the platform seam, and the C callbacks that reach the
// chat link.
#include "chatlink/library_client.h"

#include <cstring>
#include <string_view>

#include "platform/platform.h"

namespace lq {
namespace {

// The callbacks carry no context, so they reach the one open link of the process through this.
ChatSink* g_sink = nullptr;

extern "C" void LQ_STDCALL OnStatus(const char* status) {
  if (g_sink) g_sink->StatusCallback(status ? status : "");
}
extern "C" void LQ_STDCALL OnEvent(const char* name, int16_t code, const char* text) {
  if (g_sink) g_sink->EventCallback(name ? name : "", code, text ? text : "");
}
// The text through its terminator: the link cuts it there, with the client's four end characters.
extern "C" void LQ_STDCALL OnText(const char* text) {
  if (g_sink) g_sink->TextCallback(text ? std::string_view(text, std::strlen(text) + 1) : std::string_view());
}

template <typename Fn>
bool Resolve(const platform::SharedLibrary& library, const char* name, Fn& fn, std::string& detail) {
  fn = reinterpret_cast<Fn>(library.Find(name));
  if (!fn) detail = std::string("the library lacks ") + name;
  return fn != nullptr;
}

}  // namespace

std::string PluginFileName() { return platform::LibraryFileName("wadapi"); }

LibraryClient::~LibraryClient() {
  if (open_) KillDDE();
}

LibraryClient::LoadResult LibraryClient::Load(const std::string& folder, std::string& detail) {
  std::string path = platform::JoinPath(folder, PluginFileName());
  if (!platform::IsFile(path)) return LoadResult::NotThere;
  if (!library_.Open(path, detail)) return LoadResult::Broken;
  if (!Resolve(library_, "InitDDE", init_, detail) || !Resolve(library_, "KillDDE", kill_, detail) ||
      !Resolve(library_, "DapiRegister", register_, detail) ||
      !Resolve(library_, "DapiCommunicate", communicate_, detail) ||
      !Resolve(library_, "DapiGetAllText", getAllText_, detail)) {
    init_ = nullptr;
    kill_ = nullptr;
    register_ = nullptr;
    communicate_ = nullptr;
    getAllText_ = nullptr;
    library_.Close();
    return LoadResult::Broken;
  }
  return LoadResult::Loaded;
}

int16_t LibraryClient::InitDDE(const std::string& exe, ChatSink* sink) {
  if (!init_) return -1;
  g_sink = sink;
  int16_t result = init_(exe.c_str(), &OnStatus, &OnEvent, &OnText);
  open_ = result == 0;
  if (!open_) g_sink = nullptr;
  return result;
}

void LibraryClient::KillDDE() {
  if (kill_ && open_) kill_();
  open_ = false;
  g_sink = nullptr;
}

void LibraryClient::DapiRegister(const std::string& exe) {
  if (register_) register_(exe.c_str());
}

void LibraryClient::DapiCommunicate(const std::string& exe, int16_t kind, const std::string& target,
                                    const std::string& text) {
  if (communicate_) communicate_(exe.c_str(), kind, target.c_str(), text.c_str());
}

void LibraryClient::DapiGetAllText(const std::string& exe) {
  if (getAllText_) getAllText_(exe.c_str());
}

}  // namespace lq
