#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace duno {

// A table of text cells addressed (column, row) from 0, like the platform grid the data
// files were designed for. Reads outside the counts give the empty text; writes outside the
// counts are stored and show once the counts grow; shrinking a count drops what lies beyond.
class StringGrid {
  public:
    // Names the grid's contents: every change gives a new revision, and no two grids (nor a
    // grid before and after an assignment) share one, so a caller that remembers a revision
    // knows whether anything touched the grid since.
    struct Revision {
        std::uint64_t epoch = 0;
        std::uint64_t edits = 0;
        bool operator==(const Revision&) const = default;
    };

    StringGrid() = default;
    StringGrid(int colCount, int rowCount, int fixedCols = 0, int fixedRows = 0);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetFixedCols(int n) {
        fixedCols_ = n < 0 ? 0 : n;
        ++edits_.count;
    }
    void SetFixedRows(int n) {
        fixedRows_ = n < 0 ? 0 : n;
        ++edits_.count;
    }

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // The same, copying into the cell's own storage (no allocation once the cell held as
    // long a text).
    void SetCellText(int col, int row, std::string_view text);

    // Empties every cell from (col, row) to the counts' end, as SetCell(c, r, "") on each would.
    void ClearFrom(int col, int row);

    // Replaces a whole row as stored: cells past those given read empty.
    void SetRow(int row, std::vector<std::string> cells);

    // Takes a whole row out as stored, leaving it empty, for a caller that puts it back.
    std::vector<std::string> TakeRow(int row);

    // Whole row as stored (may be shorter than ColCount); empty outside the counts.
    const std::vector<std::string>& Row(int row) const;

    Revision revision() const { return {edits_.epoch, edits_.count}; }

  private:
    // The edit count with an epoch of its own: a copy gets a new epoch, and a move gives both
    // sides new ones (the moved-from grid changed too).
    struct Edits {
        Edits() : epoch(fresh_epoch()) {}
        Edits(const Edits&) : epoch(fresh_epoch()) {}
        Edits(Edits&& o) noexcept : epoch(fresh_epoch()) { o.renew(); }
        Edits& operator=(const Edits&) {
            renew();
            return *this;
        }
        Edits& operator=(Edits&& o) noexcept {
            renew();
            o.renew();
            return *this;
        }
        void renew() {
            epoch = fresh_epoch();
            count = 0;
        }
        static std::uint64_t fresh_epoch();
        std::uint64_t epoch;
        std::uint64_t count = 0;
    };

    Edits edits_;
    int colCount_ = 0;
    int rowCount_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    std::vector<std::vector<std::string>> rows_;  // rows_[row][col], grown on demand
};

}  // namespace duno
