// SingleInstance: the platform's single-copy lock of the program's folder, released when the
// process ends, so a crashed copy never blocks the next start.
#include "host/single_instance.h"

namespace lq {

// A lock that cannot be taken for another reason (on POSIX a read-only folder) lets that copy run.
SingleInstance::SingleInstance(const std::string& folder) : lock_(folder, "lexiquarry") {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherCopyRunning() const { return lock_.HeldByAnother(); }

}  // namespace lq
