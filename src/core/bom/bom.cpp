/*
 * Converts between the string grid and typed rows, and reckons the row and assembly totals. bom_of
 * copies the grid's rows and take_bom moves them out; both look up a row's origin by its code when
 * origins were noted, and fill_grid moves the texts back. Cells stay text: the typed getters parse
 * a cell when called, and reckon writes its products as texts before summing them.
 */
#include "bom/bom.h"

#include <algorithm>
#include <set>

#include "base/funkcie.h"
#include "bom/bom_rows.h"

namespace duno {

namespace {

constexpr int kWidth = 25;  // the grid's columns
// One shared empty string, so cell() can return a reference for a column that is not stored.
const std::string kNone;

float quiet(const std::string& text) {
    float v = 0.0f;
    return read_number(text, v) ? v : 0.0f;
}

}  // namespace

RowOrigin RowOrigins::of(const std::string& code) const {
    for (const Note& n : notes_)
        if (n.code == code) return n.origin;
    return {};
}

void RowOrigins::compact() {
    // insert() succeeds only for a code not met before, so the first note of a code survives, in
    // the order noted, and of() answers the same before and after.
    std::set<std::string> seen;
    std::vector<Note> kept;
    for (Note& n : notes_)
        if (seen.insert(n.code).second) kept.push_back(std::move(n));
    notes_ = std::move(kept);
}

const std::string& BomLine::cell(int column) const {
    if (column < 0 || column >= static_cast<int>(cells.size())) return kNone;
    return cells[static_cast<size_t>(column)];
}

void BomLine::set(int column, std::string text) {
    if (column < 0) return;
    if (column >= static_cast<int>(cells.size())) {
        // An empty text past the stored cells needs no room, as cell() reads it as empty anyway.
        if (text.empty()) return;
        // Grows to the full 25 columns at once, or further for a column beyond them.
        cells.resize(static_cast<size_t>(std::max(column + 1, kWidth)));
    }
    cells[static_cast<size_t>(column)] = std::move(text);
}

const std::string& BomLine::code() const { return cell(bom::kKod); }
const std::string& BomLine::name() const { return cell(bom::kNazov); }
const std::string& BomLine::count_text() const { return cell(bom::kPocet); }
float BomLine::count() const { return quiet(count_text()); }
// The cast drops the fraction: 1250.7 gives 1250.
int BomLine::length_mm() const { return static_cast<int>(quiet(cell(bom::kDlzka))); }
Amount BomLine::weight() const { return Amount(quiet(cell(bom::kHmotnost))); }
Amount BomLine::unit_price() const { return Amount(quiet(cell(bom::kCena))); }
Amount BomLine::unit_price_retail() const { return Amount(quiet(cell(bom::kCena2))); }
Amount BomLine::total() const { return Amount(quiet(cell(bom::kSuma))); }
Amount BomLine::total_retail() const { return Amount(quiet(cell(bom::kSuma2))); }
Amount BomLine::weight_total() const { return Amount(quiet(cell(bom::kHmotnostSpolu))); }
const std::string& BomLine::class_marker() const { return cell(bom::kTrieda); }

bool Bom::operator==(const Bom& o) const {
    if (lines.size() != o.lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Cells past the stored ones read empty: equal rows may be stored to other widths.
        const BomLine &a = lines[i], &b = o.lines[i];
        if (!(a.origin == b.origin)) return false;
        for (int c = 0; c < kWidth; ++c)
            if (a.cell(c) != b.cell(c)) return false;
    }
    return true;
}

namespace {

template <typename Cells>
Bom bom_by(int rows, const RowOrigins& origins, Cells cells) {
    Bom b;
    b.lines.reserve(static_cast<size_t>(std::max(0, rows - 1)));
    for (int r = 1; r < rows; ++r) {
        BomLine line;
        line.cells = cells(r);
        // The code comes from the line, not the grid, since TakeRow may already have moved the row
        // out.
        if (!origins.empty()) line.origin = origins.of(line.code());
        b.lines.push_back(std::move(line));
    }
    return b;
}

}  // namespace

Bom bom_of(const StringGrid& grid, const RowOrigins& origins) {
    return bom_by(grid.RowCount(), origins, [&](int r) { return grid.Row(r); });
}

Bom take_bom(StringGrid& grid, const RowOrigins& origins) {
    return bom_by(grid.RowCount(), origins, [&](int r) { return grid.TakeRow(r); });
}

void fill_grid(Bom bom, StringGrid& grid) {
    const int rows = static_cast<int>(bom.lines.size()) + 1;
    if (grid.RowCount() != rows) grid.SetRowCount(rows);
    for (size_t i = 0; i < bom.lines.size(); ++i)
        grid.SetRow(static_cast<int>(i) + 1, std::move(bom.lines[i].cells));
}

BomTotals reckon(Bom& bom) {
    // Each column pass reads every row's texts before the next pass: a text that is no
    // number is logged in that order.
    struct Product {
        int out, price;
    } passes[] = {{bom::kSuma, bom::kCena},
                  {bom::kSuma2, bom::kCena2},
                  {bom::kHmotnostSpolu, bom::kHmotnost}};
    for (const auto& p : passes)
        for (BomLine& l : bom.lines)
            l.set(p.out, Amount::product(l.cell(p.price), l.cell(bom::kPocet)).text());
    BomTotals t;
    for (const BomLine& l : bom.lines) {
        // The sums read back the texts the passes above have just written, so they must run after
        // them.
        t.weight += Amount::of_text(l.cell(bom::kHmotnostSpolu));
        t.price += Amount::of_text(l.cell(bom::kSuma));
    }
    return t;
}

}  // namespace duno
