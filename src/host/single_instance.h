// SingleInstance: tells whether another copy of the program runs from the same folder.
#pragma once

#include <string>

#include "platform/platform.h"

namespace lq {

class SingleInstance {
 public:
  // Takes the folder's lock for the life of this object; copies in other folders run freely.
  explicit SingleInstance(const std::string& folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool AnotherCopyRunning() const;

 private:
  platform::SingleCopyLock lock_;
};

}  // namespace lq
