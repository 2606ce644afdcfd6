/*
 * Serves the catalogue as a grid of cells cut from one text buffer, with a fast search by column.
 * A Builder hands its buffer and offsets over through finish_into, which also prepares the row and
 * column numbers; Cell then works out each cell from the offsets. find goes through a hash index
 * per column, built at the first search of that column, and compares the real text through Cell,
 * so the index stores row numbers only.
 */
#include "catalogue/catalogue_table.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <functional>

namespace duno {
namespace {

std::uint64_t fresh_epoch() {
    // Apart from the grids' epochs, so a catalogue revision never equals a grid's.
    static std::atomic<std::uint64_t> next{std::uint64_t{1} << 63};
    // Only uniqueness matters here, not the order towards other memory, so relaxed is enough.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::size_t hash_of(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

CatalogueTable::CatalogueTable()
    : indexed_(std::make_unique<std::array<std::once_flag, kColumns>>()) {
    revision_.epoch = fresh_epoch();
}

CatalogueTable::Builder::Builder(char* text, std::size_t size, std::size_t rows)
    : text_(text), size_(size), offsets_(new std::uint32_t[rows * kColumns]) {}

void CatalogueTable::Builder::finish_into(CatalogueTable& table, int indexedColumn) {
    table.text_ = std::unique_ptr<char, CatalogueTable::Free>(text_.release());
    table.size_ = size_;
    table.offsets_ = std::move(offsets_);
    table.elements_ = static_cast<int>(rows_);
    const int k = table.elements_;
    table.rowCount_ = k + 10;
    // Column 0 and row 0 number rows and columns: the numbers up to the larger count.
    const int top = std::max(k, kHeaderColumns);
    table.numbers_.clear();
    table.numbers_.reserve(static_cast<std::size_t>(top + 1) * 6);
    // One entry more than there are numbers: the last marks the end of the final number. "10"
    // starts at 10, after ten single digits, and ends at 12, where "11" starts.
    table.numberAt_.assign(static_cast<std::size_t>(top) + 2, 0);
    char digits[16];
    for (int n = 0; n <= top; ++n) {
        table.numberAt_[static_cast<std::size_t>(n)] =
            static_cast<std::uint32_t>(table.numbers_.size());
        const auto r = std::to_chars(digits, digits + sizeof digits, n);
        table.numbers_.append(digits, r.ptr);
    }
    table.numberAt_.back() = static_cast<std::uint32_t>(table.numbers_.size());
    table.revision_ = {fresh_epoch(), 0};
    for (auto& idx : table.indexes_) idx = Index();
    // A once_flag cannot be reset, so a new set is needed for the emptied indexes to be built
    // again.
    table.indexed_ = std::make_unique<std::array<std::once_flag, kColumns>>();
    // Must stay last, as building an index reads the new text, offsets and numbers through Cell.
    if (indexedColumn >= 0 && indexedColumn < kColumns) table.index_for(indexedColumn);
}

// n is not checked and must lie between 0 and the larger count prepared in finish_into. The view
// points into numbers_ and ends with the next finish_into.
std::string_view CatalogueTable::number(int n) const {
    const auto at = static_cast<std::size_t>(n);
    return {numbers_.data() + numberAt_[at], numberAt_[at + 1] - numberAt_[at]};
}

CatalogueCell CatalogueTable::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= kColumns || row >= rowCount_) return {};
    if (row == 0) return col < kHeaderColumns ? CatalogueCell(number(col)) : CatalogueCell();
    // Column 0 runs one row behind: with 3 elements, row 1 is empty, rows 2 and 3 read "1" and
    // "2", and row 4, past the last element, reads "3".
    if (row > elements_) {
        return row == elements_ + 1 && col == 0 && elements_ >= 1 ? CatalogueCell(number(elements_))
                                                                  : CatalogueCell();
    }
    if (col == 0) return row >= 2 ? CatalogueCell(number(row - 1)) : CatalogueCell();
    const std::uint32_t* o = offsets_.get() + static_cast<std::size_t>(row - 1) * kColumns;
    const std::uint32_t from = o[col - 1], next = o[col];
    if (next <= from) return {};
    // The last character before the next cell's start is a separator and is cut off: offsets 10
    // and 15 give 4 characters.
    return CatalogueCell(std::string_view(text_.get() + from, next - from - 1));
}

const CatalogueTable::Index& CatalogueTable::index_for(int column) const {
    Index& idx = indexes_[static_cast<std::size_t>(column)];
    if (rowCount_ <= 1) return idx;
    if (!indexed_) indexed_ = std::make_unique<std::array<std::once_flag, kColumns>>();
    // Threads that ask for the same column together wait until one of them has built the index.
    std::call_once((*indexed_)[static_cast<std::size_t>(column)],
                   [this, column, &idx] { build_index(column, idx); });
    return idx;
}

void CatalogueTable::build_index(int column, Index& idx) const {
    // Rows past the element after the last all read empty but for its number: the first of
    // them stands for all.
    const int last = std::min(rowCount_ - 1, elements_ + 2);
    // A power of two lets the mask stand in for a division, and at least twice as many slots as
    // rows guarantees a free one to end each probe. For 20 rows this gives 64.
    std::size_t slots = 16;
    while (slots < static_cast<std::size_t>(last) * 2) slots *= 2;
    idx.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (int r = 1; r <= last; ++r) {
        const std::string_view text = Cell(column, r);
        for (std::size_t s = hash_of(text) & mask;; s = (s + 1) & mask) {
            // 0 marks a free slot, which works because row 0 is never indexed.
            if (idx[s] == 0) {
                idx[s] = static_cast<std::uint32_t>(r);
                break;
            }
            if (Cell(column, static_cast<int>(idx[s])).view() == text) break;  // keeps the first
        }
    }
}

// Returns the first row whose text is exactly equal, or 0 for none.
int CatalogueTable::find(int column, std::string_view text) const {
    if (rowCount_ <= 1) return 0;
    // Outside the columns every row reads empty.
    if (column < 0 || column >= kColumns) return text.empty() ? 1 : 0;
    const Index& idx = index_for(column);
    const std::size_t mask = idx.size() - 1;
    for (std::size_t s = hash_of(text) & mask; idx[s] != 0; s = (s + 1) & mask) {
        const int r = static_cast<int>(idx[s]);
        if (Cell(column, r).view() == text) return r;
    }
    return 0;
}

}  // namespace duno
