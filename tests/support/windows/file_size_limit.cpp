#include "support/file_size_limit.h"

namespace duno::testing {

// Windows has no per-process file size limit; the tests that need one are skipped there.
bool FileSizeLimit::available() { return false; }
FileSizeLimit::FileSizeLimit(std::size_t) {}
FileSizeLimit::~FileSizeLimit() = default;

}  // namespace duno::testing
