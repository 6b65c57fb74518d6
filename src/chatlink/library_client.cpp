// LibraryClient: dlopen/LoadLibrary of the plug-in and the C callbacks that reach the chat link.
#include "chatlink/library_client.h"

#include <filesystem>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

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
extern "C" void LQ_STDCALL OnText(const char* text) {
  if (g_sink) g_sink->TextCallback(text ? text : "");
}

void* OpenLibrary(const std::string& path, std::string& detail) {
#if defined(_WIN32)
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) detail = "error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(module);
#else
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    detail = why ? why : "cannot load";
  }
  return handle;
#endif
}

void* Symbol(void* handle, const char* name) {
#if defined(_WIN32)
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle), name));
#else
  return dlsym(handle, name);
#endif
}

void CloseLibrary(void* handle) {
#if defined(_WIN32)
  FreeLibrary(reinterpret_cast<HMODULE>(handle));
#else
  dlclose(handle);
#endif
}

template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& fn, std::string& detail) {
  fn = reinterpret_cast<Fn>(Symbol(handle, name));
  if (!fn) detail = std::string("the library lacks ") + name;
  return fn != nullptr;
}

}  // namespace

std::string PluginFileName() {
#if defined(_WIN32)
  return "wadapi.dll";
#else
  return "libwadapi.so";
#endif
}

LibraryClient::~LibraryClient() {
  if (open_) KillDDE();
  if (handle_) CloseLibrary(handle_);
}

LibraryClient::LoadResult LibraryClient::Load(const std::string& folder, std::string& detail) {
  std::string path = (std::filesystem::path(folder) / PluginFileName()).string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return LoadResult::NotThere;
  handle_ = OpenLibrary(path, detail);
  if (!handle_) return LoadResult::Broken;
  if (!Resolve(handle_, "InitDDE", init_, detail) || !Resolve(handle_, "KillDDE", kill_, detail) ||
      !Resolve(handle_, "DapiRegister", register_, detail) ||
      !Resolve(handle_, "DapiCommunicate", communicate_, detail) ||
      !Resolve(handle_, "DapiGetAllText", getAllText_, detail)) {
    CloseLibrary(handle_);
    handle_ = nullptr;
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
