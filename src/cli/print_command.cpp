/*
 * Turns a saved quotation into a PDF without a window by driving the desktop program's own
 * objects. The command checks its arguments and both paths first, so a bad call returns before Qt
 * or the program is started. It then initialises the program, opens the quotation through a dialog
 * with a prepared answer, and hands the print form its devices, variant and drawing choice before
 * saving. Failures after start-up are reported from the messages the headless dialogs collected.
 */
#include "cli/print_command.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include <QGuiApplication>

#include "app/program.h"
#include "base/funkcie.h"
#include "cli/cli_options.h"
#include "cli/headless_platform.h"
#include "cli/output_check.h"
#include "print_qt/headless_devices.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] tlac SÚBOR.dcx --pdf VÝSTUP.pdf\n"
    "          [--variant standardna|rozsirena|bez-cien] [--nakres]\n"
    "  otvorí cenovú ponuku a zapíše jej strany do PDF s voľbami tlačidla tlače\n"
    "  (predvolená: standardna); --nakres priloží stranu s nákresom komína\n";

// A display-less GUI application for the run of the command; QtGui needs one to draw texts.
class OffscreenApp {
  public:
    // An application that already exists is reused and app_ stays null, so this object destroys
    // only what it created. The platform variable has to be set before the constructor, which is
    // where Qt picks its platform plugin.
    OffscreenApp() {
        if (!QGuiApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        print_qt::install_font_substitutes();
    }

  private:
    // QGuiApplication keeps references to argc and argv, so they are members declared before app_
    // and outlive it.
    int argc_ = 1;
    char name_[9] = "duno-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

int command_tlac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file, pdf, variant = "standardna";
    bool drawing = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return kExitOk;
        }
        if (a == "--nakres") {
            drawing = true;
        } else if ((a == "--pdf" || a == "--variant") && i + 1 < args.size()) {
            (a == "--pdf" ? pdf : variant) = args[++i];
        } else if (a.rfind("--", 0) != 0 && file.empty()) {
            file = a;
        } else {
            err << "Chyba: neznámy alebo neúplný argument: " << a << "\n" << kHelp;
            return kExitUsage;
        }
    }
    if (file.empty() || pdf.empty()) {
        err << "Chyba: príkaz tlac potrebuje súbor ponuky a --pdf VÝSTUP.pdf.\n" << kHelp;
        return kExitUsage;
    }
    Ttlacovy_formular::Variant v;
    if (variant == "standardna")
        v = Ttlacovy_formular::Variant::Standard;
    else if (variant == "rozsirena")
        v = Ttlacovy_formular::Variant::Extended;
    else if (variant == "bez-cien")
        v = Ttlacovy_formular::Variant::WithoutPrices;
    else {
        err << "Chyba: neznámy variant tlače: " << variant << "\n" << kHelp;
        return kExitUsage;
    }
    std::error_code ec;
    const std::string source = path_text(std::filesystem::absolute(to_path(file), ec));
    const std::string target = path_text(std::filesystem::absolute(to_path(pdf), ec));
    if (!subor_existuje(source)) {
        err << "Chyba: súbor ponuky neexistuje: " << file << "\n";
        return kExitFailure;
    }
    // The quotation counts as an input, so a --pdf path leading to the same file is refused before
    // anything is written.
    if (!output_allowed(target, {source}, err)) return kExitUsage;

    // Declared before the program, so the Qt application is destroyed after it.
    OffscreenApp app;
    HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(cesta(), {}, "");
    m.inicializacia_DUNO();
    // Opening goes through the open dialog, which answers the file of the command line.
    hp.dialogs.openAnswer = source;
    m.CP_otvorit();
    // An empty quotation name after opening is the sign of failure here.
    if (m.nazov_cenovej_ponuky.empty()) {
        err << "Chyba: cenovú ponuku sa nepodarilo otvoriť: " << file << "\n";
        for (const std::string& s : hp.dialogs.shown) err << s << "\n";
        return kExitFailure;
    }
    m.TL_m_vytlacitClick();
    print_qt::HeadlessDevices devices;
    Ttlacovy_formular& p = program.Tlacovy_formular1;
    p.zariadenia = &devices;
    p.nastav_variant(v);
    // The command line asks for the drawing page itself; the window's remembered choice
    // does not apply.
    p.chb_nakres.Checked = drawing;
    // Messages from start-up and opening are already in the list; with two of them, a failed save
    // prints from index 2 on.
    const size_t before = hp.dialogs.shown.size();
    if (!p.uloz_pdf(target)) {
        err << "Chyba: PDF sa nepodarilo zapísať: " << pdf << "\n";
        for (size_t i = before; i < hp.dialogs.shown.size(); ++i)
            err << hp.dialogs.shown[i] << "\n";
        return kExitFailure;
    }
    out << "Strán: " << p.LIST_POCET << "\n";
    return kExitOk;
}

}  // namespace duno::cli
