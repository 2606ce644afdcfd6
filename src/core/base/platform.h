#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace duno {

// Everything outside the process goes through these interfaces; the Qt front end implements
// them with real dialogs, tests with scripted fakes that record every text.

struct LocalTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The system clock in local time.
class SystemClock : public Clock {
  public:
    LocalTime now() const override;
};

enum class DialogResult { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

enum class DialogButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortIgnore };

// What an open or save dialog shows and proposes.
struct FileDialogOptions {
    std::string title;
    std::string filter;            // "Description|*.ext"
    std::string defaultExtension;  // added to a name typed without one
    std::string initialFolder;     // empty: the dialog's own choice
    std::string fileName;          // proposed name, may be a full path
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal information box (ShowMessage).
    virtual void message(const std::string& text) = 0;
    // A modal confirmation with the given buttons.
    virtual DialogResult confirm(const std::string& text, DialogButtons buttons) = 0;
    // An input box; false when cancelled. Password boxes do not echo.
    virtual bool input(const std::string& title, const std::string& prompt, std::string& value,
                       bool password) = 0;
    // A file open dialog; false when cancelled, else path is the chosen file's full path. The
    // chosen file need not exist.
    virtual bool openFile(const FileDialogOptions& options, std::string& path) = 0;
    // A file save dialog; false when cancelled. Choosing an existing file asks nothing.
    virtual bool saveFile(const FileDialogOptions& options, std::string& path) = 0;
};

// The dialogs of a run without a user: every message is recorded in order, a question is
// answered No (or Abort, or Cancel where there is neither), an input box and the file dialogs
// are cancelled.
class RecordedDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { shown.push_back(text); }
    DialogResult confirm(const std::string& text, DialogButtons buttons) override;
    bool input(const std::string& title, const std::string& prompt, std::string&, bool) override {
        shown.push_back(title + ": " + prompt);
        return false;
    }
    bool openFile(const FileDialogOptions&, std::string&) override { return false; }
    bool saveFile(const FileDialogOptions&, std::string&) override { return false; }
    std::vector<std::string> shown;
};

// The system-wide named marker that tells a second instance the program already runs.
class InstanceMarker {
  public:
    virtual ~InstanceMarker() = default;
    virtual bool exists(const std::string& name) = 0;
    virtual void create(const std::string& name) = 0;
    virtual void remove(const std::string& name) = 0;
};

// One HTTP GET of the update service. The body is held in memory, so it is bounded; the
// timeouts keep a start-up without a reachable server short.
struct HttpRequest {
    std::string url;
    std::string accept;          // the Accept header
    int connect_timeout_ms = 0;  // until the response headers are in; 0: no limit
    int idle_timeout_ms = 0;     // longest silence while the body arrives; 0: no limit
    int total_timeout_ms = 0;    // the whole request; 0: no limit
    std::int64_t max_bytes = 0;  // the largest body accepted; 0: no limit
    // A transfer slower than min_rate_bytes per second over any min_rate_window_ms once the
    // body has begun is ended; 0: no such limit.
    std::int64_t min_rate_bytes = 0;
    int min_rate_window_ms = 0;
    // When set, the body goes to this file as it arrives (created or emptied first) and the
    // response's body stays empty; the file is left to the caller, whole or not.
    std::string body_file;
    // Asked while the transfer runs; true ends it ("the user cancelled").
    std::function<bool()> cancelled;
};

// Progress of one transfer, on the calling thread: begin once a successful response's
// headers are in (with the announced size, 0 when unknown), work as bytes arrive (the bytes
// received so far), end when the transfer is over, complete or not; end follows every begin.
struct HttpProgress {
    std::function<void(std::int64_t expected)> begin;
    std::function<void(std::int64_t received)> work;
    std::function<void()> end;
};

struct HttpResponse {
    bool ok = false;
    std::string body;
    std::string error;  // why the request failed, as the user is told
};

// The network as the update service sees it.
class Network {
  public:
    virtual ~Network() = default;
    // Whether the computer has a connection; throws std::exception when the query fails.
    virtual bool connected() = 0;
    // A blocking GET; a response other than 2xx is a failure.
    virtual HttpResponse get(const HttpRequest& request, const HttpProgress& progress) = 0;
};

// Opens a document or web address with the desktop's default handler.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual void open(const std::string& target) = 0;
};

struct WindowModel;

// What the core asks of the windowing front end.
class WindowHost {
  public:
    virtual ~WindowHost() = default;
    virtual void showModal(WindowModel& window) = 0;
    virtual void show(WindowModel& window) = 0;
    // A picture in a borderless window of the given size that closes by itself.
    virtual void showSplash(const std::string& picturePath, int milliseconds, int width,
                            int height) = 0;
    virtual void applyStyle(const std::string& styleName) = 0;
    // Closes the main window; the close handler runs as for any other close.
    virtual void closeMainWindow() = 0;
};

// The services one running program uses; all references outlive the program model.
struct Platform {
    Dialogs& dialogs;
    InstanceMarker& marker;
    Network& network;
    Shell& shell;
    WindowHost& windows;
};

}  // namespace duno
