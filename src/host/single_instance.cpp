// SingleInstance: an exclusive lock on a file in the program's folder, released when the
// process ends, so a crashed copy never blocks the next start.
#include "host/single_instance.h"

#include "text/file_io.h"

namespace lq {

// A read-only folder cannot hold the lock: that copy runs.
SingleInstance::SingleInstance(const std::string& folder)
    : lock_(JoinPath(folder, ".lexiquarry.lock")) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherCopyRunning() const { return lock_.HeldByAnother(); }

}  // namespace lq
