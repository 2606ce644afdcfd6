#pragma once

#include <filesystem>
#include <string>

#include "support/fakes.h"

namespace duno::testing {

// A temporary installation holding a copy of the repository's sample installation, so runs
// can write their logs without touching the repository.
class SampleInstallation : public TempInstallation {
  public:
    SampleInstallation() {
        std::filesystem::copy(DUNO_SAMPLE_DIR, root,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace duno::testing
