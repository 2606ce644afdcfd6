// Quotation files from anywhere, composed into pages: whatever the storage table holds, the
// page composer must finish both passes with a bounded page count and never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "cli/headless_platform.h"
#include "document/quotation_file.h"
#include "print/formatuj_cislo.h"

namespace {

using namespace duno;

// A page that is "seen", so pictures and widths are asked for, but keeps nothing.
class SeenSurface : public ScratchSurface {
  public:
    bool visible() const override { return true; }
    double text_width(const std::string& s) override { return 1.5 * static_cast<double>(s.size()); }
};

// A print job that counts its pages into `printed` when it is finished.
class CountingJob : public PagedOutput {
  public:
    explicit CountingJob(long& printed) : printed_(printed) {}
    PageSurface& page() override { return surface; }
    void new_page() override { ++pages_; }
    bool finish() override {
        printed_ = pages_;
        return true;
    }
    SeenSurface surface;

  private:
    long& printed_;
    long pages_ = 1;
};

class Devices : public PrintDevices {
  public:
    PageSurface& blank_preview(int, int) override { return preview; }
    bool print_dialog(const std::string&, int, int) override { return true; }
    std::unique_ptr<PagedOutput> begin_print_job(const std::string&) override {
        return std::make_unique<CountingJob>(printed);
    }
    void printer_setup() override {}
    std::unique_ptr<PdfOutput> begin_pdf(const std::string&) override { return nullptr; }
    // Long detail texts wrap, as with a real font.
    double print_text_width(const PrintFont&, const std::string& s) override {
        return 0.8 * static_cast<double>(s.size());
    }
    SeenSurface preview;
    long printed = 0;  // pages of the last print job
};

struct Harness {
    cli::HeadlessPlatform headless;
    Program program{headless.platform};
    Devices devices;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* h = new Harness;
    TDUNO_systems& w = h->program.DUNO_systems;
    Ttlacovy_formular& p = h->program.Tlacovy_formular1;
    w.CP_vynulovat();
    h->devices.printed = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)Formatuj_cislo(std::string(bytes.substr(0, 256)));
    if (nacitaj_tabulku_z_textu(w.CP_data_tabulka, bytes) == QuotationReadResult::Failed) return 0;
    w.CP_data_vycitaj();
    w.TL_m_vytlacitClick();
    p.zariadenia = &h->devices;
    p.Button3Click();  // pictures and details: the tallest rows
    p.FormShow();
    p.TL_sipka_PP.OnClick(p.TL_sipka_PP);
    // Every page takes at least one row of the table, so the table bounds the page count.
    const long bound = w.CP_data_tabulka.RowCount() + 2L;
    if (p.LIST_POCET < 1 || p.LIST_POCET > bound) __builtin_trap();
    if (h->devices.printed != p.LIST_POCET) __builtin_trap();
    return 0;
}
