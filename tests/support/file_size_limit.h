#pragma once

#include <cstddef>

namespace duno::testing {

// While it lives, writes of this process beyond `bytes` into any one file fail, as on a full
// disk. Only where the system has such a limit (available()).
class FileSizeLimit {
  public:
    static bool available();
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long long savedCurrent_ = 0;
    void (*savedHandler_)(int) = nullptr;
};

}  // namespace duno::testing
