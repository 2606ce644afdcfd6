/*
 * Checks the data files of an installation and collects what is wrong with them, each finding with
 * its file and line. One Check object runs its steps in a fixed order and appends to one vector.
 * The early steps feed the later ones: the settings step fills the loaded settings and the line of
 * each key, and the catalogue step fills the table and the set of codes that the later lookups
 * use. The command prints the collected findings as text or JSON and turns their presence into the
 * exit code.
 */
#include "cli/installation_check.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/line_families.h"
#include "base/login.h"
#include "base/picture_size.h"
#include "base/string_grid.h"
#include "cli/cli_options.h"
#include "config/dn_columns.h"
#include "update/minisign.h"
#include "update/update_part.h"

namespace duno::cli {
namespace {

const char* kCatalogue = "settings\\databaza.csv";

// The widths the program reads the catalogue and a module with.
constexpr int kCatalogueColumns = 40;
constexpr int kModuleColumns = 30;
// Catalogue columns (1-based, as the program reads them).
constexpr int kCodeColumn = 3;
constexpr int kPictureColumn = 19;
// The numbers of an element: weight, the two prices, the height.
constexpr int kNumberColumns[] = {11, 16, 17, 24};

// Module rows the mask reads element codes from; the value rows hold numbers instead.
constexpr int kFirstCodeRow = 6;
constexpr int kLastCodeRow = 88;
// Example: row 80 is skipped for a nerez line but read as codes for the others, which skip rows 64
// to 66 instead.
bool value_row(bool nerez, int row) {
    return nerez ? (row == 80 || row == 83) : (row >= 64 && row <= 66);
}

// Settings keys that name one element code, and those that name several.
const char* const kCodeKeys[] = {"prvok_k_manzete_A", "prvok_k_manzete_B",
                                 "prvok_prislusenstva_LUXA", "dvojprieduch_prvok_AB_250"};
const char* const kCodeListKeys[] = {"dvojprieduch_prvky_AB", "kombinovany_prvky_prieduchu_B",
                                     "Kody_beznych_metrov"};
// The items of these lists have the form DN:code, so they are split before the lookup.
const char* const kDnCodeListKeys[] = {"prvok_BRIO_VELOR_podla_DN"};
// These values are compared with the beginnings of catalogue codes, not with whole codes.
const char* const kReductionPrefixKeys[] = {"predpona_redukcie_BQX", "predpona_redukcie_RVQ"};
// Keys the program cannot do without.
const char* const kRequiredKeys[] = {"heslo_predajca",      "heslo_duno",     "web_adresa",
                                     "adresa_aktualizacii", "paticka_adresa", "paticka_kontakt"};

std::string quoted(const std::string& s) { return "„" + s + "“"; }

// A number as the data files write it: digits, a decimal comma, a minus sign in front.
enum class NumberForm { Number, Negative, NotANumber };
// The comma is accepted once, after a digit and with something behind it: "12,5" is a number,
// while ",5", "12," and "1,2,3" are not. Empty text and a lone "-" have no digits and are not
// numbers either. A minus makes a value negative only when a digit from 1 to 9 follows, so "-0,0"
// still counts as Number.
NumberForm number_form(const std::string& s) {
    size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    size_t digits = 0;
    bool comma = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == ',' && !comma && digits > 0 && i + 1 < s.size()) {
            comma = true;
        } else {
            return NumberForm::NotANumber;
        }
    }
    if (digits == 0) return NumberForm::NotANumber;
    if (s[0] == '-') {
        for (char c : s)
            if (c >= '1' && c <= '9') return NumberForm::Negative;
    }
    return NumberForm::Number;
}

// Holds the state of a single pass. run() moves the findings out at its end, so a new pass needs a
// new object, as check_installation() makes.
class Check {
  public:
    // The order matters: settings_file() must come before the steps that ask for settings or key
    // lines, and catalogue() before pictures(), modules() and settings_codes(). It also sets the
    // order of the findings in the output.
    std::vector<Finding> run() {
        settings_file();
        catalogue();
        pictures();
        modules();
        lists();
        settings_codes();
        version();
        return std::move(found_);
    }

  private:
    void add(const std::string& file, int line, const std::string& text) {
        found_.push_back({file, line, text});
    }
    // Plain concatenation puts no separator in between, so it has to come from cesta().
    std::string full(const std::string& relative) const { return cesta() + relative; }
    // A lookup that fails with an error also gives false, so such a file is reported as missing
    // and nothing is thrown.
    bool exists(const std::string& relative) const {
        std::error_code ec;
        return std::filesystem::exists(to_path(full(relative)), ec);
    }
    bool known(const std::string& code) const { return codes_.count(code) != 0; }

    // The settings file, and the line each key stands on.
    void settings_file() {
        const std::string rel = InstallationSettings::kRelativePath;
        std::vector<std::string> lines;
        if (!exists(rel)) {
            add(rel, 0, "súbor chýba");
        } else if (!read_text_lines(full(rel), lines)) {
            add(rel, 0, "súbor sa nedá prečítať");
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t eq = lines[i].find('=');
            // The key is the text before the first '=', taken without trimming. When a key occurs
            // twice, emplace keeps its upper line. Lines count from 1: a key in the third line has
            // i = 2 and is stored with 3.
            if (lines[i].empty() || lines[i][0] == '#' || eq == std::string::npos) continue;
            keyLine_.emplace(lines[i].substr(0, eq), static_cast<int>(i) + 1);
        }
        settings_.load();
        for (const char* key : kRequiredKeys)
            if (settings_.get(key).empty()) key_missing(key);
        const RoleVerifiers v = RoleVerifiers::from(settings_);
        // damaged_key() gives one name, or empty text for none, so a run reports at most one
        // damaged key here.
        if (const std::string key = v.damaged_key(); !key.empty())
            add(rel, line_of(key), damaged_settings_message(key));
        const std::string server = settings_.get(update::kServerSetting);
        // rfind with position 0 tests the prefix only, and it is case-sensitive. An empty address
        // is left out here.
        if (!server.empty() && server.rfind("http://", 0) != 0 && server.rfind("https://", 0) != 0)
            add(rel, line_of(update::kServerSetting),
                std::string(update::kServerSetting) + ": " + quoted(server) +
                    " nie je adresa http:// ani https://");
        // No key is a state of its own (the program then starts no installer); a key given
        // must be one.
        if (!settings_.has(update::kKeySetting)) {
            // Only a key that is absent altogether comes here; one that is present with an empty
            // value gets no finding from either branch.
            key_missing(update::kKeySetting);
        } else if (const std::string key = settings_.get(update::kKeySetting);
                   !key.empty() && !minisign::parse_public_key(key)) {
            add(rel, line_of(update::kKeySetting),
                std::string(update::kKeySetting) +
                    " nemá tvar verejného kľúča minisign (riadok \"RW...\" z duno-cli "
                    "podpis-kluc)");
        }
    }
    int line_of(const std::string& key) const {
        const auto it = keyLine_.find(key);
        return it == keyLine_.end() ? 0 : it->second;
    }
    // Callers pass a key whose value came back empty or that is absent; has() decides which of the
    // two the text says.
    void key_missing(const std::string& key) {
        add(InstallationSettings::kRelativePath, line_of(key),
            "kľúč " + key + (settings_.has(key) ? " je prázdny" : " chýba"));
    }

    // Codes twice (the upper line wins), numbers, the picture names.
    void catalogue() {
        // Both early returns leave codes_ empty, which modules() and settings_codes() take as the
        // sign to skip their lookups.
        if (!exists(kCatalogue)) {
            add(kCatalogue, 0, "katalóg chýba");
            return;
        }
        if (!nacitaj_csv_do_tabulky(table_, full(kCatalogue))) {
            add(kCatalogue, 0, "katalóg sa nedá prečítať (poškodený alebo nad limity súboru)");
            return;
        }
        // Maps each code to the row where it first stood. Row 1 holds the column titles, so the
        // data starts at row 2, and the grid row is used directly as the line number in findings.
        std::map<std::string, int> first;
        for (int r = 2; r < table_.RowCount(); ++r) {
            const std::string& code = table_.Cell(kCodeColumn, r);
            if (code.empty()) continue;
            const auto [it, fresh] = first.emplace(code, r);
            if (!fresh) {
                // With the same code in rows 5, 9 and 12, rows 9 and 12 each get a finding that
                // names row 5. The numbers of a repeated row are not checked, because the upper
                // row is the one that applies.
                add(kCatalogue, r,
                    "kód " + quoted(code) + " je aj na riadku " + std::to_string(it->second) +
                        "; platí riadok " + std::to_string(it->second));
                continue;
            }
            codes_.insert(code);
            for (int c : kNumberColumns) {
                const std::string& v = table_.Cell(c, r);
                const NumberForm f = number_form(v);
                if (f == NumberForm::Number) continue;
                // The message takes the column's title from row 1. An empty cell also gets here,
                // since number_form() does not count it as a number.
                const std::string what = "stĺpec " + std::to_string(c) + " (" + table_.Cell(c, 1) +
                                         ") kódu " + quoted(code) + ": " + quoted(v);
                add(kCatalogue, r,
                    what + (f == NumberForm::Negative ? " je záporné číslo" : " nie je číslo"));
            }
        }
    }

    // Each picture name once, at the first line that names it.
    void pictures() {
        std::set<std::string> seen;
        // This goes over the table and not over codes_, so rows with a repeated or empty code have
        // their pictures checked as well.
        for (int r = 2; r < table_.RowCount(); ++r) {
            const std::string& name = table_.Cell(kPictureColumn, r);
            if (name.empty() || !seen.insert(name).second) continue;
            const std::string path = picture_path(cesta(), name);
            // The size itself is not used; reading it is the test of whether the picture can be
            // read. The tests below run from cheap to costly, and a name gets at most one finding.
            int w = 0, h = 0;
            if (path.empty())
                add(kCatalogue, r,
                    "obrázok " + quoted(name) + " nie je názov súboru v priečinku obr");
            else if (std::error_code ec; !std::filesystem::exists(to_path(path), ec))
                add(kCatalogue, r, "obrázok obr\\" + name + " chýba");
            else if (!rozmery_obrazka(path, w, h))
                add(kCatalogue, r, "obrázok obr\\" + name + " sa nedá prečítať (BMP ani JPEG)");
        }
    }

    // Every code a line's module names for its diameters.
    void modules() {
        // Without a catalogue every code in the modules would look unknown and bury the one
        // finding that matters.
        if (codes_.empty()) return;
        for (const LineDnColumns& l : dn_column_table()) {
            const std::string rel = "settings\\" + l.line + ".csv";
            if (!exists(rel)) {
                add(rel, 0, "modul radu " + l.line + " chýba");
                continue;
            }
            // A new grid for each line keeps rows of the previous module out of this check.
            StringGrid grid(kModuleColumns, 0);
            if (!nacitaj_csv_do_tabulky(grid, full(rel))) {
                add(rel, 0, "modul sa nedá prečítať (poškodený alebo nad limity súboru)");
                continue;
            }
            const bool nerez = is_nerez(l.line);
            // The row count bounds the loop too, so a short module is checked just as far as it
            // goes.
            for (int r = kFirstCodeRow; r <= kLastCodeRow && r < grid.RowCount(); ++r) {
                if (value_row(nerez, r)) continue;
                for (const DnColumn& dn : l.columns) {
                    const std::string& code = grid.Cell(dn.column, r);
                    // Empty cells are passed over. An unknown code that stands in two diameter
                    // columns gives two findings, each with its own DN.
                    if (!code.empty() && !known(code))
                        add(rel, r,
                            "kód " + quoted(code) + " (DN " + dn.text + ") nie je v katalógu");
                }
            }
        }
    }

    // Diameter and reduction lists within the limits of a list file.
    void lists() {
        // The set drops a file that both loops below find and puts the checks in name order. A
        // missing diameter list is reported at once and not added, so it gets no second finding.
        std::set<std::string> files;
        for (const LineDnColumns& l : dn_column_table()) {
            const std::string rel = "settings\\DN_" + l.line + ".txt";
            if (!exists(rel))
                add(rel, 0, "zoznam svetlostí radu " + l.line + " chýba");
            else
                files.insert(rel);
        }
        std::error_code ec;
        // Errors end up in ec: a folder that cannot be opened or read further ends the walk
        // without an exception, and the names gathered so far are still checked.
        for (std::filesystem::directory_iterator it(to_path(full("settings"))), end;
             !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.find(" red ") != std::string::npos && name.ends_with(".txt"))
                files.insert("settings\\" + name);
        }
        for (const std::string& rel : files) {
            std::vector<std::string> lines;
            // A successful file_size clears ec, so an error left by the folder walk does not count
            // against the first file.
            const auto size = std::filesystem::file_size(to_path(full(rel)), ec);
            // The size is tested before the lines are read, so an oversized list is never loaded,
            // and each file gets one finding at most.
            if (ec || !is_regular_for_reading(full(rel)))
                add(rel, 0, "zoznam sa nedá prečítať");
            else if (size > kMaxListFileBytes)
                add(rel, 0,
                    "zoznam je väčší ako " + std::to_string(kMaxListFileBytes / 1024) +
                        " kB; program ho nenačíta");
            else if (!read_list_lines(full(rel), lines))
                add(rel, 0,
                    "zoznam má viac ako " + std::to_string(kMaxFileLines) +
                        " riadkov; program ho nenačíta");
        }
    }

    // Codes the settings name, and the reduction prefixes.
    void settings_codes() {
        // As in modules(), an empty code set would make every lookup fail.
        if (codes_.empty()) return;
        const std::string rel = InstallationSettings::kRelativePath;
        auto need = [&](const std::string& key, const std::string& code) {
            if (!known(code))
                add(rel, line_of(key), key + ": kód " + quoted(code) + " nie je v katalógu");
        };
        for (const char* key : kCodeKeys) {
            if (settings_.get(key).empty())
                key_missing(key);
            else
                need(key, settings_.get(key));
        }
        for (const char* key : kCodeListKeys) {
            // An empty list is reported once; the loop after it then has nothing to go through.
            if (settings_.get_list(key).empty()) key_missing(key);
            for (const std::string& code : settings_.get_list(key)) need(key, code);
        }
        for (const char* key : kDnCodeListKeys) {
            if (settings_.get_list(key).empty()) key_missing(key);
            for (const std::string& item : settings_.get_list(key)) {
                // The item is split at its first colon: "250:X1" has colon = 3 and looks up "X1".
                // The part before the colon is not checked.
                const size_t colon = item.find(':');
                if (colon == std::string::npos)
                    add(rel, line_of(key),
                        std::string(key) + ": položka " + quoted(item) + " nemá tvar DN:kód");
                else
                    need(key, item.substr(colon + 1));
            }
        }
        for (const char* key : kReductionPrefixKeys) {
            const std::string prefix = settings_.get(key);
            if (prefix.empty()) {
                key_missing(key);
                continue;
            }
            bool any = false;
            // A code counts only when it starts with the prefix: for "AB", "AB12" matches and
            // "XAB" does not. One match is enough.
            for (const std::string& code : codes_) any = any || code.rfind(prefix, 0) == 0;
            if (!any)
                add(rel, line_of(key),
                    std::string(key) + ": katalóg nemá žiadnu redukciu s predponou " +
                        quoted(prefix));
        }
    }

    void version() {
        const std::string rel = update::kInstalledVersion;
        std::vector<std::string> lines;
        if (!exists(rel))
            add(rel, 0, "súbor chýba");
        else if (!read_text_lines(full(rel), lines) || lines.empty() ||
                 number_form(lines[0]) != NumberForm::Number)
            add(rel, 1, "verzia programu nie je číslo");
    }

    InstallationSettings settings_;
    // Key to its 1-based line in the settings file, for line_of().
    std::map<std::string, int> keyLine_;
    StringGrid table_{kCatalogueColumns, 0};
    // Each non-empty code of the catalogue once; empty also when the catalogue could not be read.
    std::set<std::string> codes_;
    std::vector<Finding> found_;
};

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] kontrola [--json]\n"
    "  skontroluje údaje celej inštalácie (katalóg, moduly, zoznamy, obrázky, nastavenia)\n"
    "  a vypíše každé zistenie ako SÚBOR:RIADOK: POPIS (alebo ako JSON);\n"
    "  návratový kód 0 bez zistení, 1 so zisteniami\n";

}  // namespace

std::vector<Finding> check_installation() { return Check().run(); }

int command_kontrola(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return kExitOk;
        }
        if (a != "--json") {
            err << "Chyba: neznáma voľba príkazu kontrola: " << a << "\n" << kHelp;
            return kExitUsage;
        }
        json = true;
    }
    // The check starts only after all arguments are accepted, so wrong usage never produces a
    // partial report.
    const std::vector<Finding> found = check_installation();
    if (json) {
        nlohmann::ordered_json doc;
        // Set up as an array in advance so that a run without findings prints [] and not null.
        doc["zistenia"] = nlohmann::ordered_json::array();
        for (const Finding& f : found)
            doc["zistenia"].push_back(
                {{"subor", f.subor}, {"riadok", f.riadok}, {"popis", f.popis}});
        doc["pocet"] = found.size();
        // Texts from damaged files may hold bytes that are not UTF-8; they are replaced.
        out << doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else {
        for (const Finding& f : found)
            out << f.subor << (f.riadok > 0 ? ":" + std::to_string(f.riadok) : std::string())
                << ": " << f.popis << "\n";
        if (found.empty()) out << "Inštalácia je v poriadku.\n";
    }
    return found.empty() ? kExitOk : kExitFailure;
}

}  // namespace duno::cli
