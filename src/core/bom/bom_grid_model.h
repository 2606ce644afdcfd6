#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_grid.h"

namespace duno {

// What the user may do in a drawn grid; the names follow the platform grid's options.
struct GridOptions {
    bool Editing = false;
    bool AlwaysShowEditor = false;
    bool RowSelect = true;
    bool ColSizing = false;
    bool RowMoving = true;
    bool Tabs = true;
    bool TitleClick = true;  // a click on a title cell sorts
};

// What the user's hand does in a drawn grid, in model cells; the owning window sets them and
// the screen fires them. Apart from the grid's data, so a copied grid keeps its owner's.
struct GridEvents {
    std::function<void(int column, int row)> OnSelectCell;  // before the cell may be edited
    std::function<void()> OnDblClick;                       // on the current cell
    std::function<void(int column)> OnFixedCellClick;       // a title cell
    std::function<void()> OnKeyUp;                          // a key released in the grid
};

// The BOM grid: 25 text columns, the title row 0 and at least one data row, plus the view
// state the screen draws (current cell, column widths, options).
class BomGrid : public StringGrid {
  public:
    static constexpr int kColumns = 25;
    static constexpr int kHidden = -1;  // a column width that hides the column

    BomGrid();

    int Row = 1;  // current row, always a data row
    int Col = 1;
    std::vector<int> ColWidths;
    GridOptions Options;
    std::string Hint;
    std::string FontName = "Arial Narrow";
    int FontSize = 8;
    bool FontBold = true;

    int DataRows() const { return RowCount() - 1; }
    // Keeps the current row on a data row after the row count changed.
    void clamp_current();
};

// Moves rows r and below one down and leaves row r empty.
void insert_empty_row(StringGrid& grid, int r);
// Removes row r; the rows below move up. The last data row of a grid with a title row is
// emptied instead, so the title row stays a title row.
void delete_row(StringGrid& grid, int r);

// Moves row `from` to position `to`, the rows between shifting by one (a dragged row).
void move_row(StringGrid& grid, int from, int to);

}  // namespace duno
