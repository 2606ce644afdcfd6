/*
 * Sets up the grid with its start titles and widths, and inserts, deletes and moves rows in place.
 * The row routines copy cell texts one by one and work on a plain StringGrid, so they leave
 * BomGrid's Row alone; after a deletion the caller has to call clamp_current.
 */
#include "bom/bom_grid_model.h"

namespace duno {

namespace {
const char* const kStartTitles[BomGrid::kColumns] = {
    "-",  "KÓD", "NÁZOV", "KS",     "KS / EUR", "CENA =", "KS / kg", "KG  =",  "Dĺžka",
    "AB", "BC",  "P",     "SYSTEM", "OBR",      "DIN I",  "DIN II",  "INFO 1", "-",
    "-",  "-",   "",      "",       "",         "",       ""};
}  // namespace

BomGrid::BomGrid() : StringGrid(kColumns, 2, 1, 1) {
    for (int c = 0; c < kColumns; ++c) SetCell(c, 0, kStartTitles[c]);
    ColWidths = {9, 51, 349, 41, 68, 49, 61, 59, 53, 64, 75, 42, 47};
    // The widths listed cover columns 0 to 12; the rest get 64.
    ColWidths.resize(kColumns, 64);
    Hint = "Pravým tlačidlom na myši sa aktivuje menu pre editáciu.";
}

void BomGrid::clamp_current() {
    if (Row >= RowCount()) Row = RowCount() - 1;
    // Runs last, so a grid left with only its title row still gives 1.
    if (Row < 1) Row = 1;
}

void insert_empty_row(StringGrid& grid, int r) {
    if (r < 0) r = 0;
    if (r > grid.RowCount()) r = grid.RowCount();
    grid.SetRowCount(grid.RowCount() + 1);
    // From the bottom up, so no row is overwritten before it has been copied down.
    for (int row = grid.RowCount() - 1; row > r; --row)
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, row, grid.Cell(c, row - 1));
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, "");
}

void delete_row(StringGrid& grid, int r) {
    if (r < 0 || r >= grid.RowCount()) return;
    if (grid.RowCount() <= grid.FixedRows() + 1) {
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, "");
        return;
    }
    for (int row = r; row + 1 < grid.RowCount(); ++row)
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, row, grid.Cell(c, row + 1));
    grid.SetRowCount(grid.RowCount() - 1);
}

void move_row(StringGrid& grid, int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= grid.RowCount() || to >= grid.RowCount())
        return;
    std::vector<std::string> moved;
    for (int c = 0; c < grid.ColCount(); ++c) moved.push_back(grid.Cell(c, from));
    // Moving 1 to 3 copies row 2 to 1 and 3 to 2, then writes the saved row to 3.
    const int step = from < to ? 1 : -1;
    for (int r = from; r != to; r += step)
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, grid.Cell(c, r + step));
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCell(c, to, std::move(moved[static_cast<size_t>(c)]));
}

}  // namespace duno
