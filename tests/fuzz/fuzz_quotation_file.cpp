// Quotation files from anywhere: reading one into the storage table and unpacking the table
// into the main window must stay within the reader's limits and never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/program.h"
#include "document/quotation_file.h"

namespace {

using namespace duno;

class NoDialogs : public Dialogs {
  public:
    void message(const std::string&) override {}
    DialogResult confirm(const std::string&, DialogButtons) override {
        return DialogResult::Cancel;
    }
    bool input(const std::string&, const std::string&, std::string&, bool) override {
        return false;
    }
    bool openFile(const FileDialogOptions&, std::string&) override { return false; }
    bool saveFile(const FileDialogOptions&, std::string&) override { return false; }
};

class NoMarker : public InstanceMarker {
  public:
    bool exists(const std::string&) override { return false; }
    void create(const std::string&) override {}
    void remove(const std::string&) override {}
};

class NoUpdate : public UpdateService {
  public:
    bool OnlineTest() override { return false; }
    void Internet_over_novu_verziu() override {}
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

struct Harness {
    NoDialogs dialogs;
    NoMarker marker;
    NoUpdate update;
    NoShell shell;
    NoWindows windows;
    Platform platform{dialogs, marker, update, shell, windows};
    Program program{platform};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* h = new Harness;
    TDUNO_systems& w = h->program.DUNO_systems;
    w.CP_vynulovat();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QuotationReadResult r = nacitaj_tabulku_z_textu(w.CP_data_tabulka, bytes);
    if (w.CP_data_tabulka.RowCount() > QuotationFileLimits::kMaxRows ||
        w.CP_data_tabulka.ColCount() > QuotationFileLimits::kMaxColumns)
        __builtin_trap();
    if (r != QuotationReadResult::Failed) {
        w.CP_data_vycitaj();
        w.CP_data_nacitaj();
        (void)quotation_file_lines(w.CP_data_tabulka);
    }
    return 0;
}
