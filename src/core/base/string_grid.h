#pragma once

#include <string>
#include <vector>

namespace duno {

// A table of text cells addressed (column, row) from 0, like the platform grid the data
// files were designed for. Reads outside the counts give the empty text; writes outside the
// counts are stored and show once the counts grow; shrinking a count drops what lies beyond.
class StringGrid {
  public:
    StringGrid() = default;
    StringGrid(int colCount, int rowCount, int fixedCols = 0, int fixedRows = 0);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetFixedCols(int n) { fixedCols_ = n < 0 ? 0 : n; }
    void SetFixedRows(int n) { fixedRows_ = n < 0 ? 0 : n; }

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // Whole row as stored (may be shorter than ColCount); empty outside the counts.
    const std::vector<std::string>& Row(int row) const;

  private:
    int colCount_ = 0;
    int rowCount_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    std::vector<std::vector<std::string>> rows_;  // rows_[row][col], grown on demand
};

}  // namespace duno
