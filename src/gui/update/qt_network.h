#pragma once

#include <functional>
#include <memory>

#include "base/platform.h"

class QNetworkAccessManager;

namespace duno::gui {

// HTTP and the connectivity question on Qt Network. A request blocks as the update service
// expects: it runs a local event loop that delivers the progress events and repaints, but
// takes no user input until the transfer is over, except a click on the download's cancel
// button ("ZrusitStahovanie") or Escape during a transfer that reports progress.
class QtNetwork : public Network {
  public:
    QtNetwork();
    ~QtNetwork() override;

    bool connected() override;
    HttpResponse get(const HttpRequest& request, const HttpProgress& progress) override;

    // Runs after the progress events (at most every 50 ms while bytes arrive), so the window
    // can draw what they changed.
    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::function<void()> redraw_;
    bool backendTried_ = false;
};

}  // namespace duno::gui
