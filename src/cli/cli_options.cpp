/*
 * Serves as the entry point of the command-line tool: it reads the options before the command,
 * fixes the installation folder for the whole process and passes the remaining arguments to the
 * matching command. The folder must be set first because the commands read their data through it.
 * Printing is reached through a function or a helper program registered beforehand. Password
 * entry, the role query and the choice to leave large objects undestroyed at exit are also handled
 * here, the last through state shared by the whole process.
 */
#include "cli/cli_options.h"

#include <filesystem>
#include <functional>
#include <iostream>

#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/login.h"
#include "base/os.h"
#include "cli/assembly_command.h"
#include "cli/compare_command.h"
#include "cli/installation_check.h"
#include "cli/price_list_command.h"
#include "cli/register_command.h"
#include "cli/signature_command.h"

namespace duno::cli {
namespace {

const char* kUsage =
    "Použitie: duno-cli [--cesta PRIEČINOK] PRÍKAZ\n"
    "  --cesta PRIEČINOK   priečinok inštalácie (predvolený: priečinok programu, inak\n"
    "                      ~/.local/share/duno, inak nainštalovaná ukážková inštalácia)\n"
    "  --version           verzia programu a dát inštalácie\n"
    "  heslo predajca|duno prečíta heslo (bez zobrazenia) a vypíše riadky overovača\n"
    "                      a zapamätaného prihlásenia pre settings\\instalacia.txt\n"
    "  rola                vypíše rolu, ktorú dáva zapamätané prihlásenie inštalácie\n"
    "                      (0, 1 alebo -)\n"
    "  zostava ...         vytvorí komínovú zostavu a vypíše ju ako JSON (zostava --help)\n"
    "  tlac SÚBOR --pdf VÝSTUP\n"
    "                      zapíše strany cenovej ponuky do PDF (tlac --help)\n"
    "  podpis-kluc SÚBOR   vytvorí nový pár kľúčov podpisu inštalátora: tajný kľúč do\n"
    "                      nového SÚBORU, riadok kluc_aktualizacii=... na výstup\n"
    "  podpis SÚBOR --kluc TAJNÝ_KĽÚČ [--verzia V]\n"
    "                      podpíše SÚBOR (vytvorí SÚBOR.minisig) pre verziu V\n"
    "  over-podpis SÚBOR   overí SÚBOR.minisig kľúčom aktualizácií inštalácie\n"
    "  ponuka SÚBOR        otvorí uloženú cenovú ponuku a vypíše ju ako JSON\n"
    "  porovnaj A B        porovná dve uložené cenové ponuky a vypíše rozdiely ako JSON\n"
    "  ponuky ...          register cenových ponúk: hľadanie, stav, obnova (ponuky --help)\n"
    "  cennik ...          cenník všetkých radov, svetlostí a výšok (cennik --help)\n"
    "  kontrola [--json]   skontroluje údaje celej inštalácie (kontrola --help)\n";

// Both start out empty and must be set before `run` to have an effect. If both are set, the
// function wins and the helper is not started.
PrintCommand printCommand = nullptr;
std::filesystem::path printHelper;

// The print helper in place of this process, on the same installation folder; what it
// prints and its exit code are the command's.
int run_print_helper(const std::string& folder, const std::vector<std::string>& cmdArgs,
                     std::ostream& out, std::ostream& err) {
    // The folder is passed on explicitly, so "tlac X --pdf Y" becomes "--cesta FOLDER tlac X --pdf
    // Y" and the helper works on the same installation.
    std::vector<std::string> args = {"--cesta", folder, "tlac"};
    args.insert(args.end(), cmdArgs.begin(), cmdArgs.end());
    // Buffered text has to leave this process before the helper writes, or it could appear after
    // the helper's output or be lost.
    out.flush();
    err.flush();
    int code = kExitFailure;
    std::string reason;
    if (os::run_in_place(printHelper, args, code, reason)) return code;
    std::error_code ec;
    // Whether the file exists is examined only after the start has failed, to tell a missing
    // helper from one that cannot be started.
    if (!std::filesystem::exists(printHelper, ec))
        err << "Chyba: chýba program tlače " << path_text(printHelper)
            << " (patrí do priečinka programu duno-cli); preinštalujte program.\n";
    else
        err << "Chyba: program tlače sa nedá spustiť: " << path_text(printHelper) << " (" << reason
            << ").\n";
    return kExitFailure;
}

}  // namespace

void set_print_command(PrintCommand command) { printCommand = command; }
void set_print_helper(const std::filesystem::path& helper) { printHelper = helper; }

// Reads one line as the secret. The prompt and the hidden typing apply only at a terminal, so a
// piped password is read without any prompt.
bool read_secret(std::istream& in, std::ostream& err, const std::string& prompt,
                 std::string& value) {
    // Comparing addresses makes sure that a stream other than the standard input is not treated as
    // a terminal, even when the process has one.
    const bool tty = &in == &std::cin && os::stdin_is_terminal();
    std::function<void()> restore;
    if (tty) {
        err << prompt << std::flush;
        restore = os::hide_typed_input();
    }
    bool ok = static_cast<bool>(std::getline(in, value));
    if (tty) {
        // Echo must be switched back on whether or not the read succeeded, so this comes before
        // the result is used. The line break is printed because the user's Enter was not shown.
        restore();
        err << "\n";
    }
    // A line ending in "\r\n" leaves the "\r" in the text, which would make it a different
    // password: "abc\r" becomes "abc".
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return ok;
}

namespace {

// Turns one password into two settings lines for the chosen role, a verifier and a remembered
// login. Only `out` receives them; the settings file is not changed here.
int command_heslo(const std::vector<std::string>& rest, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    if (rest.size() != 1 || (rest[0] != "predajca" && rest[0] != "duno")) {
        err << "Chyba: príkaz heslo potrebuje rolu predajca alebo duno.\n" << kUsage;
        return kExitUsage;
    }
    std::string password, again;
    if (!read_secret(in, err, "Heslo: ", password) || password.empty()) {
        err << "Chyba: heslo nesmie byť prázdne.\n";
        return kExitFailure;
    }
    const bool tty = &in == &std::cin && os::stdin_is_terminal();
    // Typing is hidden, so a mistake would go unnoticed and the password is asked for twice. Piped
    // input needs just one line.
    if (tty) {
        if (!read_secret(in, err, "Heslo znova: ", again) || again != password) {
            err << "Chyba: heslá sa nezhodujú.\n";
            return kExitFailure;
        }
    }
    // The library has to be initialised before the cost is measured and the values are made.
    if (!login::init()) {
        err << "Chyba: knižnicu libsodium sa nepodarilo spustiť.\n";
        return kExitFailure;
    }
    const bool dealer = rest[0] == "predajca";
    // Both values at the same cost; the remembered-login value has its own random salt.
    const unsigned long long ops = login::calibrated_ops();
    const std::string verifier = login::make_verifier(password, ops, login::kMemBytes);
    const std::string remembered = login::make_login_value(password, ops, login::kMemBytes);
    // An empty string signals that a value could not be made. Nothing has been printed yet, so a
    // half-finished pair never reaches the output.
    if (verifier.empty() || remembered.empty()) {
        err << "Chyba: overovač hesla sa nepodarilo vytvoriť.\n";
        return kExitFailure;
    }
    out << (dealer ? InstallationSettings::kDealerVerifier : InstallationSettings::kStaffVerifier)
        << "=" << verifier << "\n"
        << (dealer ? InstallationSettings::kDealerLogin : InstallationSettings::kStaffLogin) << "="
        << remembered << "\n";
    return kExitOk;
}

// The role the remembered login grants, read exactly as start-up reads it; nothing is written.
int command_rola(const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
    if (!rest.empty()) {
        err << "Chyba: príkaz rola nemá argumenty.\n" << kUsage;
        return kExitUsage;
    }
    InstallationSettings settings;
    settings.load();
    const RoleVerifiers v = RoleVerifiers::from(settings);
    // A damaged setting is reported instead of being taken for a missing login. "-" still goes to
    // `out`, so a caller reading it gets an answer along with the failure code.
    if (const std::string key = v.damaged_key(); !key.empty()) {
        err << "Chyba: " << damaged_settings_message(key) << "\n";
        out << "-\n";
        return kExitFailure;
    }
    // `remembered_role` fills these two as extra results; this command prints only the role it
    // returns.
    bool legacy = false;
    std::string line;
    out << remembered_role(v, legacy, line) << "\n";
    return kExitOk;
}

}  // namespace

namespace {
bool leaveObjects = false;
}  // namespace

// Not destroyed at exit: what it points to stays reachable to the end.
const void* keptObjects = nullptr;

void leave_objects_at_exit(bool leave) { leaveObjects = leave; }

// Stores a single untyped pointer that is never used to delete the object. A later call replaces
// the earlier pointer.
void keep_until_exit(const void* objects) { keptObjects = objects; }

bool leaving_objects_at_exit() {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the answer is fixed to false, so the objects are destroyed normally
    // and their destructors are exercised too.
    return false;
#else
    return leaveObjects;
#endif
}

// Starts from the folder of the executable as the installation unless `--cesta` names another one;
// the last `--cesta` given counts.
int run(const std::vector<std::string>& args, const std::string& exeFolder, std::istream& in,
        std::ostream& out, std::ostream& err) {
    std::string folder = exeFolder;
    std::vector<std::string> rest;
    bool version = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--cesta") {
            if (i + 1 >= args.size()) {
                err << "Chyba: --cesta potrebuje priečinok.\n" << kUsage;
                return kExitUsage;
            }
            folder = args[++i];
        } else if (args[i] == "--version") {
            version = true;
        } else if (args[i] == "--help" || args[i] == "-h") {
            out << kUsage;
            return kExitOk;
        } else {
            // The first word that is not a global option is the command, and everything after it
            // is kept untouched. So "zostava --help" reaches the command's own help, while "--help
            // zostava" prints the general one.
            rest.assign(args.begin() + static_cast<long>(i), args.end());
            break;
        }
    }
    std::error_code ec;
    // The error code overload keeps an unreadable path from throwing; it is reported as a missing
    // folder. Help has returned earlier, so it works without an installation.
    if (!std::filesystem::is_directory(to_path(folder), ec)) {
        err << "Chyba: priečinok inštalácie neexistuje: " << folder << "\n";
        return kExitUsage;
    }
    // Must come before the version output and every command, which find their files through
    // `cesta()`. The absolute form keeps it valid if the working directory changes.
    nastav_cestu(path_text(std::filesystem::absolute(to_path(folder), ec)));

    if (version) {
        out << "duno-cli " << DUNO_VERSION << "\n"
            << "verzia programu: " << nacitaj_prvy_riadok(cesta() + "settings\\ver_duno.dpx")
            << "\n"
            << "verzia dát: " << nacitaj_prvy_riadok(cesta() + "settings\\ver_dat.dpx") << "\n";
        // Alone, `--version` ends the run successfully; followed by a command, it prints the
        // versions first and the command still runs.
        if (rest.empty()) return kExitOk;
    }
    if (rest.empty()) {
        err << "Chyba: chýba príkaz.\n" << kUsage;
        return kExitUsage;
    }
    const std::string cmd = rest[0];
    std::vector<std::string> cmdArgs(rest.begin() + 1, rest.end());
    if (cmd == "heslo") return command_heslo(cmdArgs, in, out, err);
    if (cmd == "rola") return command_rola(cmdArgs, out, err);
    if (cmd == "zostava") return command_zostava(cmdArgs, in, out, err);
    if (cmd == "podpis-kluc") return command_podpis_kluc(cmdArgs, out, err);
    if (cmd == "podpis") return command_podpis(cmdArgs, out, err);
    if (cmd == "over-podpis") return command_over_podpis(cmdArgs, out, err);
    // With neither a function nor a helper registered, the command is known but cannot be carried
    // out, so it gives the failure code rather than the usage code.
    if (cmd == "tlac") {
        if (printCommand) return printCommand(cmdArgs, out, err);
        if (!printHelper.empty())
            return run_print_helper(path_text(std::filesystem::absolute(to_path(folder), ec)),
                                    cmdArgs, out, err);
        err << "Chyba: táto zostava programu netlačí (zostavená bez Qt).\n";
        return kExitFailure;
    }
    if (cmd == "ponuka") return command_ponuka(cmdArgs, in, out, err);
    if (cmd == "porovnaj") return command_porovnaj(cmdArgs, out, err);
    if (cmd == "kontrola") return command_kontrola(cmdArgs, out, err);
    if (cmd == "ponuky") return command_ponuky(cmdArgs, out, err);
    if (cmd == "cennik")
        return command_cennik(cmdArgs, out, err, &err == &std::cerr && os::stderr_is_terminal());
    err << "Chyba: neznámy príkaz: " << cmd << "\n" << kUsage;
    return kExitUsage;
}

}  // namespace duno::cli
