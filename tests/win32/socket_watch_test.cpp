// Tests of the Win32 event loop's watched sockets, on a loopback pair of real sockets: a wait
// wakes when data comes, again while it stays unread, never inside its own run; a pipe is refused.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/win32_event_loop.h"

namespace lq {
namespace {

// Two connected sockets on 127.0.0.1.
class SocketPair {
 public:
  SocketPair() {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof at;
    if (bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && listen(listener, 1) == 0 &&
        getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size) == 0) {
      writer = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
      if (connect(writer, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) reader = accept(listener, nullptr, nullptr);
    }
    closesocket(listener);
  }
  ~SocketPair() {
    if (writer != INVALID_SOCKET) closesocket(writer);
    if (reader != INVALID_SOCKET) closesocket(reader);
    if (started_) WSACleanup();
  }
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;
  bool Connected() const { return reader != INVALID_SOCKET; }
  void Send(const std::string& bytes) const { send(writer, bytes.data(), static_cast<int>(bytes.size()), 0); }
  // What waits on the reader, read at once (the watch makes it non-blocking).
  std::string Receive() const {
    char buffer[256];
    int n = recv(reader, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }

  SOCKET writer = INVALID_SOCKET;
  SOCKET reader = INVALID_SOCKET;

 private:
  bool started_ = false;
};

// Processes events until done() holds, or gives up after a few seconds instead of hanging.
template <class Done>
bool RunUntil(Win32EventLoop& loop, Done done) {
  bool late = false;
  loop.Post(5000, [&] { late = true; });
  while (!done() && !late) loop.ProcessEvents(true);
  return done();
}

TEST(Win32EventLoopWatch, DataWakesTheWaitAndComesAgainWhileItStaysUnread) {
  SocketPair pair;
  ASSERT_TRUE(pair.Connected());
  Win32EventLoop loop;
  std::string got;
  EventLoop::WatchId id = loop.WatchReadable(static_cast<EventLoop::Handle>(pair.reader), [&] { got += pair.Receive(); });
  ASSERT_NE(id, 0);
  loop.ProcessEvents(false);
  EXPECT_EQ(got, "");  // nothing to read: the watch does not run
  loop.Post(30, [&] { pair.Send("Ann: hello"); });  // the reply comes while the loop waits
  ASSERT_TRUE(RunUntil(loop, [&] { return !got.empty(); }));
  EXPECT_EQ(got, "Ann: hello");
  loop.StopWatching(id);

  // A run that leaves the data unread comes again at the next pass, until it reads.
  int runs = 0;
  id = loop.WatchReadable(static_cast<EventLoop::Handle>(pair.reader), [&] {
    if (++runs == 3) got = pair.Receive();
  });
  pair.Send("Bob: 12");
  ASSERT_TRUE(RunUntil(loop, [&] { return runs >= 3; }));
  EXPECT_EQ(got, "Bob: 12");
  loop.StopWatching(id);
  pair.Send("Cy: after");
  bool passed = false;
  loop.Post(50, [&] { passed = true; });
  ASSERT_TRUE(RunUntil(loop, [&] { return passed; }));
  EXPECT_EQ(runs, 3);  // a stopped watch runs no more
}

TEST(Win32EventLoopWatch, AWatchDoesNotRunInsideItsOwnRunAndTheOtherEndsCloseWakesIt) {
  SocketPair pair;
  ASSERT_TRUE(pair.Connected());
  Win32EventLoop loop;
  int depth = 0, deepest = 0, runs = 0;
  std::string got;
  bool closed = false;
  EventLoop::WatchId id = 0;
  id = loop.WatchReadable(static_cast<EventLoop::Handle>(pair.reader), [&] {
    ++runs;
    deepest = std::max(deepest, ++depth);
    std::string piece = pair.Receive();
    if (piece.empty()) {
      closed = true;  // the other end has closed: nothing more will come
      loop.StopWatching(id);
    } else if (runs == 1) {
      // A wait inside the run (a pause), while more data arrives.
      pair.Send("more");
      bool waited = false;
      loop.Post(60, [&] { waited = true; });
      while (!waited) loop.ProcessEvents(true);
    }
    got += piece;
    --depth;
  });
  pair.Send("first");
  ASSERT_TRUE(RunUntil(loop, [&] { return got == "firstmore"; }));
  EXPECT_EQ(deepest, 1);
  closesocket(pair.writer);
  pair.writer = INVALID_SOCKET;
  ASSERT_TRUE(RunUntil(loop, [&] { return closed; }));
}

TEST(Win32EventLoopWatch, APipeCannotBeWatched) {
  HANDLE read = nullptr, write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  Win32EventLoop loop;
  EXPECT_EQ(loop.WatchReadable(reinterpret_cast<EventLoop::Handle>(read), [] {}), 0);
  CloseHandle(read);
  CloseHandle(write);
}

}  // namespace
}  // namespace lq
