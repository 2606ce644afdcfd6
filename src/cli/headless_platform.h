#pragma once

#include <string>
#include <vector>

#include "base/platform.h"

namespace duno::cli {

// The platform of a headless run: every message is recorded in order, confirmations answer
// No (or Cancel where there is no No), input boxes are cancelled, windows are not shown. The
// file dialogs answer the file the command line named, or are cancelled.
class RecordingDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { shown.push_back(text); }
    DialogResult confirm(const std::string& text, DialogButtons buttons) override {
        shown.push_back(text);
        switch (buttons) {
            case DialogButtons::YesNo:
            case DialogButtons::YesNoCancel:
                return DialogResult::No;
            case DialogButtons::AbortIgnore:
                return DialogResult::Abort;
            default:
                return DialogResult::Cancel;
        }
    }
    bool input(const std::string& title, const std::string& prompt, std::string&, bool) override {
        shown.push_back(title + ": " + prompt);
        return false;
    }
    bool openFile(const FileDialogOptions&, std::string& path) override {
        return answer(openAnswer, path);
    }
    bool saveFile(const FileDialogOptions&, std::string& path) override {
        return answer(saveAnswer, path);
    }
    std::vector<std::string> shown;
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
