#pragma once

// Scripted fakes of the platform interfaces: they record every text the system shows and
// answer from scripts, so tests can assert the system's messages word for word.

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/platform.h"

namespace duno::testing {

class FakeDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { shown.push_back(text); }
    DialogResult confirm(const std::string& text, DialogButtons) override {
        shown.push_back(text);
        if (confirmAnswers.empty()) return DialogResult::Cancel;
        DialogResult r = confirmAnswers.front();
        confirmAnswers.pop_front();
        return r;
    }
    bool input(const std::string& title, const std::string& prompt, std::string& value,
               bool) override {
        shown.push_back(title + ": " + prompt);
        if (inputAnswers.empty()) return false;  // cancelled
        value = inputAnswers.front();
        inputAnswers.pop_front();
        return true;
    }

    // File dialogs answer from their scripts; an empty script cancels.
    bool openFile(const FileDialogOptions& o, std::string& path) override {
        return file_answer(o, openAnswers, path);
    }
    bool saveFile(const FileDialogOptions& o, std::string& path) override {
        return file_answer(o, saveAnswers, path);
    }

    std::vector<std::string> shown;
    std::deque<DialogResult> confirmAnswers;
    std::deque<std::string> inputAnswers;
    std::deque<std::string> openAnswers, saveAnswers;
    std::vector<FileDialogOptions> fileDialogs;  // every file dialog shown, in order

  private:
    bool file_answer(const FileDialogOptions& o, std::deque<std::string>& answers,
                     std::string& path) {
        fileDialogs.push_back(o);
        if (answers.empty()) return false;
        path = answers.front();
        answers.pop_front();
        return true;
    }
};

class FakeMarker : public InstanceMarker {
  public:
    bool exists(const std::string& name) override { return names.count(name) != 0; }
    void create(const std::string& name) override { names.insert(name); }
    void remove(const std::string& name) override { names.erase(name); }
    std::set<std::string> names;
};

// The network from a table of addresses: a listed address answers with its body (and the
// progress events of one piece), any other fails as an unreachable server does.
class FakeNetwork : public Network {
  public:
    bool connected() override {
        ++connectivityQueries;
        if (queryFails) throw std::runtime_error("connectivity query failed");
        return online;
    }
    HttpResponse get(const HttpRequest& request, const HttpProgress& progress) override {
        requests.push_back(request);
        auto it = bodies.find(request.url);
        if (it == bodies.end()) return {false, {}, "Connection refused"};
        const auto size = static_cast<std::int64_t>(it->second.size());
        if (progress.begin) progress.begin(size);
        if (progress.work) progress.work(size);
        if (progress.end) progress.end();
        if (request.cancelled && request.cancelled()) return {false, {}, "zrušené"};
        if (!request.body_file.empty()) {
            std::ofstream f(request.body_file, std::ios::binary | std::ios::trunc);
            f << it->second;
            return {static_cast<bool>(f), {}, f ? "" : "cannot write"};
        }
        return {true, it->second, {}};
    }
    // How many requests asked for an address ending in the text.
    int requestsFor(const std::string& ending) const {
        int n = 0;
        for (const auto& r : requests)
            if (r.url.size() >= ending.size() &&
                r.url.compare(r.url.size() - ending.size(), ending.size(), ending) == 0)
                ++n;
        return n;
    }
    bool online = false;
    bool queryFails = false;
    int connectivityQueries = 0;
    std::map<std::string, std::string> bodies;
    std::vector<HttpRequest> requests;
};

class FakeShell : public Shell {
  public:
    void open(const std::string& target) override { opened.push_back(target); }
    std::vector<std::string> opened;
};

class FakeWindows : public WindowHost {
  public:
    void showModal(WindowModel& w) override { modal.push_back(w.Self.Caption); }
    void show(WindowModel& w) override { shownWindows.push_back(w.Self.Caption); }
    void showSplash(const std::string& picture, int ms, int width, int height) override {
        splashes.push_back(picture + " " + std::to_string(ms) + " " + std::to_string(width) + "x" +
                           std::to_string(height));
    }
    void applyStyle(const std::string& name) override { styles.push_back(name); }
    void closeMainWindow() override { ++closeRequests; }

    std::vector<std::string> modal, shownWindows, splashes, styles;
    int closeRequests = 0;
};

class FixedClock : public Clock {
  public:
    LocalTime now() const override { return time; }
    LocalTime time{2026, 12, 20, 9, 5, 7};
};

// All fakes wired into one Platform.
struct FakePlatform {
    FakeDialogs dialogs;
    FakeMarker marker;
    FakeNetwork network;
    FakeShell shell;
    FakeWindows windows;
    Platform platform{dialogs, marker, network, shell, windows};
};

// A throw-away installation folder with "settings\", "obr\" and "ponuky\"; the program
// context points at it with a fixed clock while the object lives.
class TempInstallation {
  public:
    TempInstallation();
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    // Full path text of a relative data path ("settings\\x.txt").
    std::string path(const std::string& relative) const { return folder + relative; }
    // Writes the lines in the data files' code page and line ends.
    void write(const std::string& relative, const std::vector<std::string>& lines) const;
    // A BMP header of the given size, all the program reads of a picture (whatever the name's
    // extension says).
    void write_bmp(const std::string& relative, int width, int height) const;
    // The raw bytes of a file, empty when missing.
    std::string bytes(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    std::filesystem::path root;
    std::string folder;  // with trailing separator
    FixedClock clock;
};

}  // namespace duno::testing
