/*
 * Opens a saved quotation in the window program without a screen and prints it as JSON. The
 * arguments, the input file, the output path and the role are checked in that order before a
 * Program is built, so a refused call starts nothing. The steps after that are also ordered: open,
 * reprice if asked, save if asked, print, so that both the saved file and the JSON come after the
 * repricing. Messages gathered by the dialogs go to err when opening or saving fails, and
 * otherwise to the JSON printer.
 */
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "cli/assembly_command.h"
#include "cli/cli_options.h"
#include "cli/headless_platform.h"
#include "cli/output_check.h"
#include "cli/role_check.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] ponuka [--rola 0|1] [--heslo-stdin] SÚBOR\n"
    "  otvorí uloženú cenovú ponuku (ako \"Otvoriť existujúcu cenovú ponuku\") a vypíše ju\n"
    "  ako JSON ako príkaz zostava\n"
    "  --rola 0|1            rola používateľa (0 predajca, 1 DUNO; rola 1 potrebuje\n"
    "                        zapamätané prihlásenie roly 1 alebo --heslo-stdin)\n"
    "  --heslo-stdin         heslo roly prečíta zo štandardného vstupu (bez zobrazenia)\n"
    "  --prepocitat          prepočíta ponuku podľa aktuálneho cenníka; JSON má navyše\n"
    "                        \"prepocet\": zmenené položky a kódy, ktoré už nie sú v cenníku\n"
    "  --ulozit SÚBOR        napokon uloží cenovú ponuku do súboru (ako Uložiť)\n";

// The changes of a repricing as JSON.
nlohmann::ordered_json reprice_json(const Reprice& p) {
    // Starts as an explicit array, so a repricing that changed nothing gives [] and not null.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Reprice::Row& r : p.zmenene)
        rows.push_back({{"kod", r.kod},
                        {"nazov", r.nazov},
                        {"stara_cena", r.stara_cena},
                        {"nova_cena", r.nova_cena},
                        {"rozdiel", r.rozdiel}});
    return {{"zmenene", rows}, {"chybajuce", p.chybajuce}};
}

}  // namespace

int command_ponuka(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    std::string file, rola = "0", ulozit;
    bool hesloStdin = false, prepocitat = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kHelp;
            return kExitOk;
        }
        // An option that needs a value but stands last fails this test and falls through to the
        // unknown option error, as does a second file name.
        if (args[i] == "--rola" && i + 1 < args.size()) {
            rola = args[++i];
        } else if (args[i] == "--heslo-stdin") {
            hesloStdin = true;
        } else if (args[i] == "--prepocitat") {
            prepocitat = true;
        } else if (args[i] == "--ulozit" && i + 1 < args.size()) {
            ulozit = args[++i];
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
    // The overloads with ec do not throw; when the check itself fails, exists gives false and the
    // call ends as for a missing file.
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(to_path(file), ec);
    // Said here before anything starts, on standard error, where a script reads it.
    if (!std::filesystem::exists(path, ec)) {
        err << "Chyba: súbor neexistuje: " << file << "\n";
        return kExitFailure;
    }
    // Stands before the role check, so a refused output path never leads to a password being read.
    if (!ulozit.empty() && !output_allowed(ulozit, {file}, err)) return kExitUsage;
    if (!role_granted(rola, hesloStdin, in, err)) return kExitFailure;

    HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(cesta(), {}, "");
    m.TypUzivatela = rola;
    m.inicializacia_DUNO();
    // The answer has to be in place before the click, because the click's handler takes the file
    // name from the dialog.
    hp.dialogs.openAnswer = path_text(path);
    user_click(m.TL_CP_otvorit);
    // The click returns no result, so a quotation name that is still empty is the sign that
    // opening failed.
    if (m.nazov_cenovej_ponuky.empty()) {
        for (const std::string& message : hp.dialogs.shown) err << message << "\n";
        err << "Chyba pri otvoreni: " << file << "\n";
        return kExitFailure;
    }
    // Empty means repricing was not asked for; a repricing without changes still has a value and
    // prints "prepocet" with its lists.
    std::optional<Reprice> reprice;
    if (prepocitat) reprice = m.prepocitaj_podla_cennika(false);
    if (!ulozit.empty()) {
        hp.dialogs.saveAnswer = path_text(std::filesystem::absolute(to_path(ulozit), ec));
        if (!m.CP_ulozit()) {
            for (const std::string& message : hp.dialogs.shown) err << message << "\n";
            err << "Chyba: cenovú ponuku sa nepodarilo uložiť do " << ulozit << ".\n";
            return kExitFailure;
        }
    }
    if (!reprice) return print_window_json(m, hp.dialogs.shown, out, err) ? kExitOk : kExitFailure;
    // The window's JSON is caught as text and parsed again so that "prepocet" can be added;
    // ordered_json keeps the keys in their printed order.
    std::ostringstream window;
    if (!print_window_json(m, hp.dialogs.shown, window, err)) return kExitFailure;
    nlohmann::ordered_json result = nlohmann::ordered_json::parse(window.str());
    result["prepocet"] = reprice_json(*reprice);
    out << result.dump(1) << "\n";
    return kExitOk;
}

}  // namespace duno::cli
