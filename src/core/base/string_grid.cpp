/*
 * Stores a grid of texts sparsely: the column and row counts are plain numbers, and rows_ holds
 * only what has been written, each row with its own length. Reads check the counts first and the
 * storage second, and anything not stored reads as empty. Writes may land beyond the counts; such
 * cells stay hidden until the counts grow over them. Changes raise edits_.count, which tells that
 * something may have changed, not that it did.
 */
#include "base/string_grid.h"

#include <algorithm>
#include <atomic>

namespace duno {
namespace {
const std::string kEmpty;
const std::vector<std::string> kEmptyRow;
}  // namespace

std::uint64_t StringGrid::Edits::fresh_epoch() {
    // Shared by all grids and threads. Only uniqueness matters, so relaxed order is enough;
    // numbering starts at 1, leaving 0 unused.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows) {
    SetColCount(colCount);
    SetRowCount(rowCount);
    SetFixedCols(fixedCols);
    SetFixedRows(fixedRows);
}

void StringGrid::SetColCount(int n) {
    ++edits_.count;
    if (n < 0) n = 0;
    // Only shrinking touches the storage, so cells cut off here do not return when the grid widens
    // again.
    if (n < colCount_) {
        for (auto& r : rows_)
            if (static_cast<int>(r.size()) > n) r.resize(static_cast<size_t>(n));
    }
    colCount_ = n;
}

void StringGrid::SetRowCount(int n) {
    ++edits_.count;
    if (n < 0) n = 0;
    if (n<rowCount_&& static_cast<int>(rows_.size())> n) rows_.resize(static_cast<size_t>(n));
    rowCount_ = n;
}

// The reference is to the stored text or a shared empty one; a later change to the grid can
// invalidate it.
const std::string& StringGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return kEmpty;
    if (row >= static_cast<int>(rows_.size())) return kEmpty;
    const auto& r = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) return kEmpty;
    return r[static_cast<size_t>(col)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || row < 0) return;
    ++edits_.count;
    if (row >= static_cast<int>(rows_.size())) {
        if (text.empty()) return;  // nothing to store
        rows_.resize(static_cast<size_t>(row) + 1);
    }
    auto& r = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) {
        if (text.empty()) return;
        // A row is usually filled across, so it takes the whole width at once.
        r.resize(static_cast<size_t>(std::max(col + 1, colCount_)));
    }
    r[static_cast<size_t>(col)] = std::move(text);
}

// Works as SetCell does, but assign can reuse the memory the cell already has. The text must not
// view a cell of this grid, since growing a row can move its strings.
void StringGrid::SetCellText(int col, int row, std::string_view text) {
    if (col < 0 || row < 0) return;
    ++edits_.count;
    if (row >= static_cast<int>(rows_.size())) {
        if (text.empty()) return;
        rows_.resize(static_cast<size_t>(row) + 1);
    }
    auto& r = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) {
        if (text.empty()) return;
        r.resize(static_cast<size_t>(std::max(col + 1, colCount_)));
    }
    r[static_cast<size_t>(col)].assign(text);
}

void StringGrid::ClearFrom(int col, int row) {
    col = std::max(col, 0);
    row = std::max(row, 0);
    if (col >= colCount_ || row >= rowCount_) return;
    ++edits_.count;
    // Both limits take the smaller of count and storage, so hidden cells outside the counts keep
    // their text. ClearFrom(1, 1) leaves the first column and row alone.
    const int rows = std::min(rowCount_, static_cast<int>(rows_.size()));
    for (int r = row; r < rows; ++r) {
        auto& cells = rows_[static_cast<size_t>(r)];
        const int cols = std::min(colCount_, static_cast<int>(cells.size()));
        for (int c = col; c < cols; ++c) cells[static_cast<size_t>(c)].clear();
    }
}

void StringGrid::SetRow(int row, std::vector<std::string> cells) {
    if (row < 0) return;
    ++edits_.count;
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(row) + 1);
    // The row is stored at the length given, even if that differs from the column count.
    rows_[static_cast<size_t>(row)] = std::move(cells);
}

std::vector<std::string> StringGrid::TakeRow(int row) {
    ++edits_.count;
    if (row < 0 || row >= rowCount_ || row >= static_cast<int>(rows_.size())) return {};
    // The emptied row stays in its place, so the rows after it keep their numbers and this one
    // reads as blank.
    return std::move(rows_[static_cast<size_t>(row)]);
}

// The stored row can be shorter or longer than the column count, so callers must go by its size.
const std::vector<std::string>& StringGrid::Row(int row) const {
    if (row < 0 || row >= rowCount_ || row >= static_cast<int>(rows_.size())) return kEmptyRow;
    return rows_[static_cast<size_t>(row)];
}

}  // namespace duno
