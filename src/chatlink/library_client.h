// LibraryClient: the chat client's plug-in library, loaded from the program's folder.
#pragma once

#include <memory>
#include <string>

#include "chatlink/chat_client.h"
#include "chatlink/wadapi.h"
#include "platform/platform.h"

namespace lq {

// libwadapi.so on Linux, wadapi.dll on Windows.
std::string PluginFileName();

class LibraryClient : public ChatClient {
 public:
  enum class LoadResult { NotThere, Loaded, Broken };

  LibraryClient() = default;
  ~LibraryClient() override;
  LibraryClient(const LibraryClient&) = delete;
  LibraryClient& operator=(const LibraryClient&) = delete;

  // Looks for the library in the folder. Broken: it is there but does not load or lacks one of
  // the five functions; detail tells why.
  LoadResult Load(const std::string& folder, std::string& detail);

  int16_t InitDDE(const std::string& exe, ChatSink* sink) override;
  void KillDDE() override;
  void DapiRegister(const std::string& exe) override;
  void DapiCommunicate(const std::string& exe, int16_t kind, const std::string& target,
                       const std::string& text) override;
  void DapiGetAllText(const std::string& exe) override;

 private:
  platform::SharedLibrary library_;
  WadapiInitDDE init_ = nullptr;
  WadapiKillDDE kill_ = nullptr;
  WadapiDapiRegister register_ = nullptr;
  WadapiDapiCommunicate communicate_ = nullptr;
  WadapiDapiGetAllText getAllText_ = nullptr;
  bool open_ = false;
};

}  // namespace lq
