/*
 * Finds, adds, fills, tidies and sorts element rows in the grid, with the catalogue supplying the
 * mapped columns. Adding an element raises the count of its row, or takes an empty or new row and
 * copies the catalogue columns into it. The tidy-up drops rows without a code or with a zero count
 * and writes the titles afresh, which also removes the trailing blank by which the title sort
 * remembers its direction.
 */
#include "bom/bom_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "base/funkcie.h"
#include "base/os.h"
#include "bom/bom_grid_model.h"
#include "catalogue/databaza.h"

namespace duno {

namespace {

// BOM column <- catalogue field.
constexpr int kMap[][2] = {{2, 8},   {4, 16},  {6, 11},  {8, 22},  {9, 23},
                           {10, 24}, {12, 1},  {13, 19}, {14, 6},  {15, 7},
                           {16, 14}, {17, 12}, {18, 28}, {20, 17}, {22, 5}};

const char* const kTitles[] = {"-",       "KÓD",   "NÁZOV",   "POČET",  "CENA/KS", "CENA",
                               "kg / ks", "KG  =", "DĹŽKA",   "AB",     "BC",      "P",
                               "SYSTEM",  "OBR",   "DIN I",   "DIN II", "INFO 1",  "-",
                               "-",       "",      "CENA/KS", "CENA"};

int rows_end(const StringGrid& grid) { return grid.RowCount(); }

}  // namespace

bool round_half_even(double value, int& out) {
    if (!std::isfinite(value)) return false;
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    // The range is tested on the double, as casting a value outside int is undefined. 2.5 gives 2
    // and 3.5 gives 4.
    if (r < static_cast<double>(std::numeric_limits<int>::min()) ||
        r > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(r);
    return true;
}

int Riadok_prvku(const StringGrid& grid, const std::string& code) {
    if (code.empty()) return 0;
    for (int r = 1; r < rows_end(grid); ++r)
        if (grid.Cell(bom::kKod, r) == code) return r;
    // 0 is the title row, so it can stand for not found.
    return 0;
}

bool Je_v_stlpci(const StringGrid& grid, const std::string& text, int column) {
    // No check for an empty text: "" matches an empty cell, unlike in Riadok_prvku.
    for (int r = 1; r < rows_end(grid); ++r)
        if (grid.Cell(column, r) == text) return true;
    return false;
}

void Nastav_pocet_prvku(StringGrid& grid, const std::string& code, const std::string& count) {
    const int r = Riadok_prvku(grid, code);
    if (r != 0) grid.SetCell(bom::kPocet, r, count);
}

int Pocet_prvku(const StringGrid& grid, const std::string& code) {
    const int r = Riadok_prvku(grid, code);
    if (r == 0) return 0;
    int n = 0;
    return round_half_even(Text_na_cislo(grid.Cell(bom::kPocet, r)), n) ? n : 0;
}

int Sucet_sucinov_stlpcov(const StringGrid& grid, int columnA, int columnB) {
    long long sum = 0;
    for (int r = 1; r < rows_end(grid); ++r) {
        const float product =
            Text_na_cislo(grid.Cell(columnB, r)) * Text_na_cislo(grid.Cell(columnA, r));
        int n = 0;
        // Each product is rounded before it is added: 1.5 and 2.5 give 2 + 2 = 4. A product that
        // is not finite or does not fit an int is left out.
        if (round_half_even(product, n)) sum += n;
    }
    // Held at the int limits so the cast below cannot wrap.
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

void copy_catalogue_columns(StringGrid& grid, int row, const TDatabaza& databaza,
                            int catalogueRow) {
    for (const auto& m : kMap)
        grid.SetCellText(m[0], row, databaza.TAB1.Cell(m[1], catalogueRow).view());
}

void Pridaj_prvok_do_specifikacie(StringGrid& grid, const TDatabaza& databaza, Dialogs& dialogs,
                                  const std::string& code, const std::string& countText) {
    // A count that is not above 0, such as "-2", is taken as "0", so nothing is subtracted from an
    // existing row.
    const std::string count = Text_na_cislo(countText) > 0 ? countText : std::string(1, '0');
    if (code.empty()) return;

    int found = 0;
    for (int r = 1; r < rows_end(grid); ++r)
        if (grid.Cell(bom::kKod, r) == code) found = r;  // the last one
    // A row that already has the code only gets its count raised: 3 and 2 make 5. The catalogue is
    // not asked and its columns stay as they are.
    if (found != 0) {
        const long long sum =
            static_cast<long long>(Text_na_cele_cislo(grid.Cell(bom::kPocet, found))) +
            Text_na_cele_cislo(count);
        grid.SetCell(bom::kPocet, found, Cislo_na_text(static_cast<float>(sum)));
        return;
    }

    int target = 0;
    for (int r = 1; r < rows_end(grid) && target == 0; ++r)
        if (grid.Cell(bom::kKod, r).empty()) target = r;
    if (target == 0) {
        grid.SetRowCount(grid.RowCount() + 1);
        target = grid.RowCount() - 1;
    }
    if (!databaza.Existuje_prvok(code)) {
        dialogs.message(code + "  nenašiel!");
        return;
    }
    grid.SetCell(bom::kKod, target, code);
    grid.SetCell(bom::kPocet, target, count);
    copy_catalogue_columns(grid, target, databaza,
                           databaza.PrvokToIndex(code, TDatabaza::kCodeColumn));
}

void Doplnit_riadok_z_databazy(StringGrid& grid, int row, const TDatabaza& databaza,
                               Dialogs& dialogs, const std::string& code, const std::string& count,
                               int stlpec) {
    if (code.empty()) return;
    // Checked before any cell is written, so an unknown code leaves the row as it was.
    if (!databaza.Existuje_prvok(code)) {
        dialogs.message("Nenašiel: >" + code + "< ");
        return;
    }
    grid.SetCell(bom::kKod, row, code);
    copy_catalogue_columns(grid, row, databaza, databaza.PrvokToIndex(code, stlpec));
    // kMap has no count column, so the row's old count is still there; it is kept unless the given
    // one is above 0 or it is empty.
    if (Text_na_cislo(count) > 0)
        grid.SetCell(bom::kPocet, row, count);
    else if (grid.Cell(bom::kPocet, row).empty())
        grid.SetCell(bom::kPocet, row, "0");
}

void Utriedit_tabulku_specifikacie(StringGrid& grid) {
    // From the bottom up: a deletion shifts only rows already checked. The last data row is
    // emptied by delete_row rather than removed, so one data row remains.
    for (int r = grid.RowCount() - 1; r >= 1; --r) {
        const std::string& count = grid.Cell(bom::kPocet, r);
        const bool keep = !grid.Cell(bom::kKod, r).empty() && count != "0" && count != "00";
        if (!keep) delete_row(grid, r);
    }
    for (int c = 0; c < static_cast<int>(std::size(kTitles)); ++c) grid.SetCell(c, 0, kTitles[c]);
}

namespace {

// A number text as the sort reads it: decimal comma or point, blanks around; no logging.
bool quiet_number(const std::string& text, double& value) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    size_t e = text.find_last_not_of(" \t");
    std::string s = text.substr(b, e - b + 1);
    // from_chars takes a decimal point whatever the locale, and no leading plus, hence the two
    // changes.
    std::replace(s.begin(), s.end(), ',', '.');
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be read, so "12 ks" is no number; from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(value);
}

// Slovak collation, case-insensitive at the first levels as a user reads a name list.
int compare_text(const std::string& a, const std::string& b) {
    const int r = os::compare_slovak(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// By value, a text that is no number counting as 0; equal values in text order, so that
// codes still sort sensibly.
int compare_number(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    if (!quiet_number(a, x)) x = 0;
    if (!quiet_number(b, y)) y = 0;
    if (x != y) return x < y ? -1 : 1;
    return compare_text(a, b);
}

}  // namespace

void sort_by_title_click(StringGrid& grid, int column, bool& descending) {
    if (grid.RowCount() <= 1) return;
    std::string title = grid.Cell(column, 0);
    if (!title.empty()) {
        // The trailing blank is the memory of the last direction: "KS" becomes "KS " and sorts
        // descending, the next click takes the blank off and sorts ascending.
        if (title.back() == ' ') {
            title.pop_back();
            descending = false;
        } else {
            title += ' ';
            descending = true;
        }
        grid.SetCell(column, 0, title);
    }
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::vector<std::string> row(static_cast<size_t>(grid.ColCount()));
        for (int c = 0; c < grid.ColCount(); ++c) row[static_cast<size_t>(c)] = grid.Cell(c, r);
        rows.push_back(std::move(row));
    }
    const size_t key = static_cast<size_t>(column);
    const bool asText = column == bom::kNazov;
    const bool desc = descending;
    // Stable, so rows with equal keys keep their order. Both directions use a strict comparison,
    // which the sort requires; negating the ascending one would call equal rows smaller.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int cmp = asText ? compare_text(a[key], b[key]) : compare_number(a[key], b[key]);
        return desc ? cmp > 0 : cmp < 0;
    });
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCell(c, r, std::move(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]));
}

}  // namespace duno
