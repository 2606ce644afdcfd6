#include <filesystem>
#include <iostream>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "cli/assembly_command.h"
#include "cli/cli_options.h"
#include "cli/headless_platform.h"
#include "cli/role_check.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] ponuka [--rola 0|1] [--heslo-stdin] SÚBOR\n"
    "  otvorí uloženú cenovú ponuku (ako \"Otvoriť existujúcu cenovú ponuku\") a vypíše ju\n"
    "  ako JSON ako príkaz zostava\n"
    "  --rola 0|1            rola používateľa (0 predajca, 1 DUNO; rola 1 potrebuje\n"
    "                        zapamätané prihlásenie roly 1 alebo --heslo-stdin)\n"
    "  --heslo-stdin         heslo roly prečíta zo štandardného vstupu (bez zobrazenia)\n";

}  // namespace

int command_ponuka(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    std::string file, rola = "0";
    bool hesloStdin = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kHelp;
            return kExitOk;
        }
        if (args[i] == "--rola" && i + 1 < args.size()) {
            rola = args[++i];
        } else if (args[i] == "--heslo-stdin") {
            hesloStdin = true;
        } else if (file.empty() && !args[i].starts_with("--")) {
            file = args[i];
        } else {
            err << "Chyba: neznáma voľba príkazu ponuka: " << args[i] << "\n" << kHelp;
            return kExitUsage;
        }
    }
    if (file.empty() || (rola != "0" && rola != "1")) {
        err << (file.empty() ? "Chyba: chýba súbor cenovej ponuky.\n"
                             : "Chyba: --rola musí byť 0 alebo 1.\n")
            << kHelp;
        return kExitUsage;
    }
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(to_path(file), ec);
    // Said here before anything starts, on standard error, where a script reads it.
    if (!std::filesystem::exists(path, ec)) {
        err << "Chyba: súbor neexistuje: " << file << "\n";
        return kExitFailure;
    }
    if (!role_granted(rola, hesloStdin, in, err)) return kExitFailure;

    HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(cesta(), {}, "");
    m.TypUzivatela = rola;
    m.inicializacia_DUNO();
    hp.dialogs.openAnswer = path_text(path);
    user_click(m.TL_CP_otvorit);
    if (m.nazov_cenovej_ponuky.empty()) {
        for (const std::string& message : hp.dialogs.shown) err << message << "\n";
        err << "Chyba pri otvoreni: " << file << "\n";
        return kExitFailure;
    }
    return print_window_json(m, hp.dialogs.shown, out, err) ? kExitOk : kExitFailure;
}

}  // namespace duno::cli
