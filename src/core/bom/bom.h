#pragma once

#include <string>
#include <vector>

#include "base/string_grid.h"
#include "bom/amount.h"

namespace duno {

// Where a row of the bill of materials came from.
enum class RowSource {
    Unknown,        // a row of an opened quotation, or one nobody recorded
    Option,         // a ticked mask option (its name in RowOrigin::option)
    Generation,     // the mask's own rules (a code the line always brings)
    RunningMetres,  // the pipes, clamps and brackets the running metres count
    ClampBalance,   // the clamps the recalculation balances against the pipe joints
    User,           // inserted by the user (quick search, an empty row)
};

struct RowOrigin {
    RowSource source = RowSource::Unknown;
    std::string option;  // Option: the mask option's name
    bool operator==(const RowOrigin&) const = default;
};

// The origin of each element code in the list, as the program added it; the first adder of a
// code is its origin. Noted in the order of the adds (a rebuild notes every option it adds,
// so noting costs no lookup), looked up when the list is read.
class RowOrigins {
  public:
    void note(const std::string& code, RowSource source, const std::string& option = {}) {
        // The recalculations between two rebuilds note their adds again and again.
        if (notes_.size() >= kCompactAt) compact();
        notes_.push_back({code, {source, option}});
    }
    void clear() { notes_.clear(); }  // keeps the room for the next rebuild
    bool empty() const { return notes_.empty(); }
    // The first origin noted for the code; Unknown when none was.
    RowOrigin of(const std::string& code) const;

  private:
    static constexpr size_t kCompactAt = 4096;
    void compact();  // keeps each code's first note
    struct Note {
        std::string code;
        RowOrigin origin;
    };
    std::vector<Note> notes_;
};

// One row of the bill of materials: the texts of its columns as the grid holds them (what is
// shown and stored byte for byte), read as typed values.
struct BomLine {
    std::vector<std::string> cells;
    RowOrigin origin;

    const std::string& cell(int column) const;
    // Writes one column as the grid stores a cell.
    void set(int column, std::string text);

    const std::string& code() const;
    const std::string& name() const;
    const std::string& count_text() const;
    float count() const;               // 0 for a text that is no number
    int length_mm() const;             // the element's length in millimetres
    Amount weight() const;             // of one piece, kg
    Amount unit_price() const;         // the shown price view's first price
    Amount unit_price_retail() const;  // the second price column
    Amount total() const;              // count × unit price, as shown
    Amount total_retail() const;
    Amount weight_total() const;
    const std::string& class_marker() const;  // "s" pipe joint, "o" brings its clamp, …
    bool empty() const { return code().empty(); }
};

// The bill of materials of one assembly: its rows in the grid's order.
struct Bom {
    std::vector<BomLine> lines;
    bool operator==(const Bom& o) const;
};

// The totals of one assembly.
struct BomTotals {
    Amount price;   // sum of the row totals
    Amount weight;  // sum of the row weights
};

// The grid's data rows as a bill of materials; each row's origin from `origins` by its code.
Bom bom_of(const StringGrid& grid, const RowOrigins& origins);
// The same, moving the rows out: the grid's data rows are empty until fill_grid.
Bom take_bom(StringGrid& grid, const RowOrigins& origins);
// Fills the grid's data rows from the bill of materials (the title row stays).
void fill_grid(Bom bom, StringGrid& grid);
// The row totals (price, second price, weight) and the assembly's totals, by Amount's rule.
BomTotals reckon(Bom& bom);

}  // namespace duno
