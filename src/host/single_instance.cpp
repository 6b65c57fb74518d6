// SingleInstance: an exclusive lock on a file in the program's folder, released when the
// process ends, so a crashed copy never blocks the next start.
#include "host/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "text/file_io.h"

namespace lq {

SingleInstance::SingleInstance(const std::string& folder) {
  std::string path = JoinPath(folder, ".lexiquarry.lock");
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;  // a read-only folder cannot hold the lock: let the copy run
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    another_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace lq
