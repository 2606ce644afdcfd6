/*
 * Turns two saved quotes into one JSON report of what differs between them. The argument loop
 * first settles the two paths, then each quote is loaded into its own string grid, and the
 * comparison runs only when both loads succeed. Results go to out and errors to err, so a failed
 * run writes nothing to out and the exit code tells wrong usage from an unreadable quote.
 */
#include "cli/compare_command.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "base/funkcie.h"
#include "cli/cli_options.h"
#include "document/comparison.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli porovnaj A.dcx B.dcx\n"
    "  porovná dve uložené cenové ponuky a vypíše ako JSON položky pridané, odobrané\n"
    "  a zmenené (počet, cena za kus, cena) z A do B a rozdiel každého súčtu\n";

using nlohmann::ordered_json;

// Starting from array() makes an empty list print as [] and not as null.
ordered_json rows_json(const std::vector<Comparison::Row>& rows) {
    ordered_json out = ordered_json::array();
    for (const Comparison::Row& r : rows)
        out.push_back({{"kod", r.kod},
                       {"nazov", r.nazov},
                       {"a", {{"pocet", r.pocet_a}, {"cena", r.cena_a}, {"suma", r.suma_a}}},
                       {"b", {{"pocet", r.pocet_b}, {"cena", r.cena_b}, {"suma", r.suma_b}}}});
    return out;
}

}  // namespace

int command_porovnaj(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return kExitOk;
        }
        // A third path lands here like an unknown option, so files never grows past two; a
        // single-dash argument other than -h counts as a path.
        if (a.starts_with("--") || files.size() == 2) {
            err << "Chyba: neznáma voľba príkazu porovnaj: " << a << "\n" << kHelp;
            return kExitUsage;
        }
        files.push_back(a);
    }
    if (files.size() != 2) {
        err << "Chyba: príkaz porovnaj potrebuje dva súbory cenových ponúk.\n" << kHelp;
        return kExitUsage;
    }
    StringGrid tables[2];
    for (int i = 0; i < 2; ++i) {
        std::error_code ec;
        const std::string path = path_text(std::filesystem::absolute(to_path(files[i]), ec));
        std::string why;
        if (!nacitaj_ponuku_na_porovnanie(path, tables[i], why)) {
            err << "Chyba: " << why << "\n";
            return kExitFailure;
        }
    }
    const Comparison c = porovnaj_ponuky(tables[0], tables[1]);
    ordered_json j;
    // The report repeats the paths as typed; the absolute form serves only for loading.
    j["a"] = files[0];
    j["b"] = files[1];
    j["pridane"] = rows_json(c.pridane);
    j["odobrane"] = rows_json(c.odobrane);
    j["zmenene"] = rows_json(c.zmenene);
    ordered_json totals = ordered_json::array();
    for (const Comparison::Total& t : c.sucty)
        totals.push_back({{"nazov", t.nazov}, {"a", t.a}, {"b", t.b}, {"rozdiel", t.rozdiel}});
    j["sucty"] = totals;
    // With replace, bytes that are not UTF-8 become U+FFFD; the default handler would throw.
    out << j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kExitOk;
}

}  // namespace duno::cli
