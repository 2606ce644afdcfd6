/*
 * Compares two packed quotation tables and words the result for the user. The command lets the
 * user pick a file, reads it into a table of its own, then compares it as the first side with the
 * open quotation as the second, so a positive difference means the open one is higher. The
 * comparison cuts the item rows out of both tables, pairs them by code and occurrence, and
 * collects the totals. Its rows and totals hold copied texts, so the result outlives both tables.
 */
#include "document/comparison.h"

#include <map>

#include "base/funkcie.h"
#include "base/platform.h"
#include "bom/bom_rows.h"
#include "document/quotation_file.h"
#include "document/quotation_revisions.h"
#include "document/quotation_storage.h"

namespace duno {
namespace {

// Cell map rows of the packed quotation.
constexpr int kFirstReadRow = 2, kLastReadRow = 92;
// The list's own row 0 lies in table row 111 and is skipped, so the first data row is table row
// 112.
constexpr int kWeightPriceRow = 106, kSizeRow = 110, kFirstSpecRow = 111;

// Keys stand in column 2 and their values in column 3, and the first match wins. A missing key
// gives the same empty text as an empty value.
std::string value_of(const StringGrid& t, const std::string& key) {
    for (int r = kFirstReadRow; r <= kLastReadRow && r < t.RowCount(); ++r)
        if (t.Cell(2, r) == key) return t.Cell(3, r);
    return {};
}

// The list's data rows in list order.
std::vector<std::vector<std::string>> spec_rows(const StringGrid& t) {
    const int rows = Text_na_cele_cislo(t.Cell(3, kSizeRow));
    std::vector<std::vector<std::string>> out;
    // The stored size counts row 0 too: a size of 4 reads list rows 1 to 3, table rows 112 to 114.
    // The second condition stops at the table's end when the stored size is larger than what is
    // there.
    for (int r = 1; r < rows && kFirstSpecRow + r < t.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= bom::kSuma; ++c) row.push_back(t.Cell(2 + c, kFirstSpecRow + r));
        if (!row[bom::kKod].empty()) out.push_back(std::move(row));
    }
    return out;
}

// Rows are matched by code; a code on several rows matches its first row with the other
// list's first row of it, its second with the second, and so on.
std::vector<std::string> row_keys(const std::vector<std::vector<std::string>>& rows) {
    std::map<std::string, int> seen;
    std::vector<std::string> keys;
    for (const auto& r : rows)
        keys.push_back(r[bom::kKod] + '\x1f' + std::to_string(seen[r[bom::kKod]]++));
    return keys;
}

std::string difference(const std::string& a, const std::string& b) {
    const float d = Text_na_cislo(b) - Text_na_cislo(a);
    return (d > 0 ? "+" : "") + Cislo_na_text(d);
}

}  // namespace

Comparison porovnaj_ponuky(const StringGrid& a, const StringGrid& b) {
    Comparison out;
    const auto ra = spec_rows(a), rb = spec_rows(b);
    const auto ka = row_keys(ra), kb = row_keys(rb);
    // The maps point into ra and rb, which must stay alive and unresized while the maps are in
    // use.
    std::map<std::string, const std::vector<std::string>*> byKeyA, byKeyB;
    for (size_t i = 0; i < ra.size(); ++i) byKeyA.emplace(ka[i], &ra[i]);
    for (size_t i = 0; i < rb.size(); ++i) byKeyB.emplace(kb[i], &rb[i]);
    // At most one side may be null: no x means an added row, no y a removed one. With both present
    // the name comes from the second.
    auto row = [](const std::vector<std::string>* x, const std::vector<std::string>* y) {
        Comparison::Row r;
        const std::vector<std::string>& any = x ? *x : *y;
        r.kod = any[bom::kKod];
        r.nazov = (y ? *y : *x)[bom::kNazov];
        if (x)
            r.pocet_a = (*x)[bom::kPocet], r.cena_a = (*x)[bom::kCena], r.suma_a = (*x)[bom::kSuma];
        if (y)
            r.pocet_b = (*y)[bom::kPocet], r.cena_b = (*y)[bom::kCena], r.suma_b = (*y)[bom::kSuma];
        return r;
    };
    for (size_t i = 0; i < ra.size(); ++i) {
        const auto it = byKeyB.find(ka[i]);
        if (it == byKeyB.end()) {
            out.odobrane.push_back(row(&ra[i], nullptr));
            continue;
        }
        const Comparison::Row c = row(&ra[i], it->second);
        // The fields are compared as texts, so a different spelling of the same number counts as a
        // change, while a changed name alone does not. With X counted 2 and 5 in the first list
        // and one X counted 5 in the second, the first X is reported as changed and the second as
        // removed.
        if (c.pocet_a != c.pocet_b || c.cena_a != c.cena_b || c.suma_a != c.suma_b)
            out.zmenene.push_back(c);
    }
    for (size_t i = 0; i < rb.size(); ++i)
        if (!byKeyA.count(kb[i])) out.pridane.push_back(row(nullptr, &rb[i]));

    const std::pair<const char*, int> fixed[] = {
        {"Hmotnosť zostavy", 3},
        {"Hmotnosť všetkých zostáv", 4},
        {"Cena zostavy bez DPH", 5},
        {"Cena zostavy s DPH", 6},
        {"Cena všetkých zostáv bez DPH", 7},
        {"Cena všetkých zostáv s DPH", 8},
    };
    for (const auto& [name, col] : fixed) {
        const std::string x = a.Cell(col, kWeightPriceRow), y = b.Cell(col, kWeightPriceRow);
        out.sucty.push_back({name, x, y, difference(x, y)});
    }
    const std::pair<const char*, const char*> keyed[] = {
        {"Cena materiálu", "cena_material"},
        {"Zľava %", "zlava"},
        {"Zľava 2 %", "zlava2"},
        {"Cena materiálu po zľave", "cena_zlava"},
        {"Doprava", "cena_doprava"},
        {"Montáž", "cena_montaz"},
        // The own line's amount; "cena_ine1" holds its caption, no total.
        {"Vlastná položka", "cena_ine2"},
        {"Expresné doručenie", "Expresne"},
        {"Cena bez DPH", "cena_koncova_bez_DPH"},
        {"Cena s DPH", "cena_koncova_s_DPH"},
        {"Skonto", "skonto_suma"},
        {"Cena po skonte bez DPH", "skonto_bez_DPH"},
        {"Cena po skonte s DPH", "skonto_s_DPH"},
    };
    // Each total is added whether it moved or not; text() separates them later. A key absent from
    // one table leaves that side empty.
    for (const auto& [name, key] : keyed) {
        const std::string x = value_of(a, key), y = value_of(b, key);
        out.sucty.push_back({name, x, y, difference(x, y)});
    }
    return out;
}

std::string Comparison::text() const {
    std::string t;
    auto list = [&](const char* title, const std::vector<Row>& rows, bool withA, bool withB) {
        t += std::string(title) + ": " + std::to_string(rows.size()) + "\n";
        for (const Row& r : rows) {
            t += "  " + r.kod + " " + r.nazov + ": ";
            if (withA) t += r.pocet_a + " ks × " + r.cena_a + " = " + r.suma_a;
            if (withA && withB) t += " → ";
            if (withB) t += r.pocet_b + " ks × " + r.cena_b + " = " + r.suma_b;
            t += "\n";
        }
    };
    list("Pridané položky", pridane, false, true);
    list("Odobrané položky", odobrane, true, false);
    list("Zmenené položky", zmenene, true, true);
    // The totals that moved with their values; the others only by name, an empty field
    // read as the 0 it stands for.
    auto shown = [](const std::string& v) { return v.empty() ? std::string("0") : v; };
    std::string same;
    t += "Súčty:\n";
    for (const Total& s : sucty) {
        // Both tests are needed: a total whose texts differ is still listed when its difference
        // reads as zero. An empty text against "0" counts as unchanged.
        if (Text_na_cislo(s.rozdiel) == 0 && shown(s.a) == shown(s.b)) {
            same += (same.empty() ? "" : ", ") + s.nazov;
            continue;
        }
        t += "  " + s.nazov + ": " + shown(s.a) + " → " + shown(s.b) + " (" + s.rozdiel + ")\n";
    }
    if (!same.empty()) t += "Bez zmeny: " + same + "\n";
    return t;
}

bool nacitaj_ponuku_na_porovnanie(const std::string& path, StringGrid& table, std::string& why) {
    // The caller's table is replaced before the checks, so its former content is gone even when
    // false is returned.
    table = StringGrid(QuotationStoragePart::kColumns, 1, 1, 1);
    if (!subor_existuje(path)) {
        why = "Súbor neexistuje: " + native_path(path);
        return false;
    }
    if (nacitaj_tabulku_zo_suboru(table, path) != QuotationReadResult::Read) {
        why = "Chyba pri otvoreni: " + native_path(path);
        return false;
    }
    return true;
}

}  // namespace duno

namespace duno {

std::optional<Comparison> porovnaj_s_inou(const OpenQuotation& open, Dialogs& dialogs,
                                          const std::function<const StringGrid&()>& packed) {
    if (open.nazov.empty()) return std::nullopt;
    const std::string current =
        open.subor.empty() ? open.cesta_ponuky + open.nazov + ".dcx" : open.subor;
    const std::string folder = priecinok_cesty(current);
    const std::string base = zaklad_nazvu(open.nazov);
    // The revision before this one that has a file, if any.
    std::string proposed;
    // Counts down and stops at the first file found: at revision 4 with no file for 3, revision 2
    // is proposed. At revision 1 the loop does not run and the proposal stays empty.
    for (int v = open.verzia - 1; v >= 1 && proposed.empty(); --v)
        if (subor_existuje(folder + nazov_verzie(base, v) + ".dcx"))
            proposed = folder + nazov_verzie(base, v) + ".dcx";
    std::string path;
    if (!dialogs.openFile(
            {"Porovnať s - DUNO Cenová ponuka", "Cenová ponuka|*.dcx", "dcx", folder, proposed},
            path) ||
        path.empty())
        return std::nullopt;
    StringGrid other;
    std::string why;
    if (!nacitaj_ponuku_na_porovnanie(path, other, why)) {
        dialogs.message(why);
        return std::nullopt;
    }
    Comparison c = porovnaj_ponuky(other, packed());
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
    // taken as the name.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    // A file called just ".dcx" keeps its name, as cutting it would leave nothing to show.
    if (name.size() > 4 && name.ends_with(".dcx")) name.resize(name.size() - 4);
    dialogs.message("Porovnanie: „" + name + "“ → „" + open.nazov + "“\n\n" + c.text());
    return c;
}

}  // namespace duno
