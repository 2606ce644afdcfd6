#pragma once

#include "base/platform.h"

namespace duno {

// The update service until the update server is wired in: always offline.
class OfflineUpdateService : public UpdateService {
  public:
    bool OnlineTest() override { return false; }
    void Internet_over_novu_verziu() override {}
};

}  // namespace duno
