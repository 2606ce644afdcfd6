#pragma once

#include <string>
#include <vector>

#include "base/platform.h"

namespace duno::cli {

// The dialogs of a headless run: recorded, as in any run without a user, except that the file
// dialogs answer the file the command line named (or are cancelled).
class RecordingDialogs : public RecordedDialogs {
  public:
    bool openFile(const FileDialogOptions&, std::string& path) override {
        return answer(openAnswer, path);
    }
    bool saveFile(const FileDialogOptions&, std::string& path) override {
        return answer(saveAnswer, path);
    }
    std::string openAnswer, saveAnswer;  // empty: the dialog is cancelled

  private:
    static bool answer(const std::string& file, std::string& path) {
        if (file.empty()) return false;
        path = file;
        return true;
    }
};

class NoMarker : public InstanceMarker {
  public:
    bool exists(const std::string&) override { return false; }
    void create(const std::string&) override {}
    void remove(const std::string&) override {}
};

// No network: a headless run never reaches the update server.
class NoNetwork : public Network {
  public:
    bool connected() override { return false; }
    HttpResponse get(const HttpRequest&, const HttpProgress&) override {
        return {false, {}, "bez siete"};
    }
};

class NoShell : public Shell {
  public:
    void open(const std::string&) override {}
};

class NoWindows : public WindowHost {
  public:
    void showModal(WindowModel&) override {}
    void show(WindowModel&) override {}
    void showSplash(const std::string&, int, int, int) override {}
    void applyStyle(const std::string&) override {}
    void closeMainWindow() override {}
};

struct HeadlessPlatform {
    RecordingDialogs dialogs;
    NoMarker marker;
    NoNetwork network;
    NoShell shell;
    NoWindows windows;
    Platform platform{dialogs, marker, network, shell, windows};
};

}  // namespace duno::cli
