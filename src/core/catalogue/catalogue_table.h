#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/string_grid.h"

namespace duno {

// One cell of the catalogue as read: a view into the table's text, valid until the next load.
// It reads as a std::string wherever one is wanted, so callers that copy a cell need not know.
class CatalogueCell {
  public:
    constexpr CatalogueCell() = default;
    constexpr explicit CatalogueCell(std::string_view text) : text_(text) {}

    operator std::string() const { return std::string(text_); }
    constexpr operator std::string_view() const { return text_; }
    constexpr std::string_view view() const { return text_; }
    std::string str() const { return std::string(text_); }
    constexpr bool empty() const { return text_.empty(); }
    constexpr std::size_t size() const { return text_.size(); }
    constexpr const char* data() const { return text_.data(); }

    friend constexpr bool operator==(CatalogueCell a, CatalogueCell b) {
        return a.text_ == b.text_;
    }
    friend constexpr bool operator==(CatalogueCell a, std::string_view b) { return a.text_ == b; }
    friend std::string operator+(std::string a, CatalogueCell b) { return a.append(b.text_); }
    friend std::string operator+(CatalogueCell a, std::string_view b) {
        return std::string(a.text_).append(b);
    }
    friend std::ostream& operator<<(std::ostream& os, CatalogueCell c) { return os << c.text_; }

  private:
    std::string_view text_;
};

// The element catalogue as a table of (column, row) cells from 0, read like the grid it was
// designed for: row 0 numbers the columns 0 to 26, rows 1 on hold the file's lines (column 0
// numbering the row before, columns 1 to 31 the line's first 31 fields), the row after the
// last element numbers it, and ten empty rows follow. Reads outside the counts are empty.
//
// The whole file's text is held in one UTF-8 buffer; a row is 32 offsets into it, so a
// catalogue costs little more than its own size, and a lookup index is a table of row
// numbers hashed on the cells' text.
class CatalogueTable {
  public:
    static constexpr int kColumns = 32;  // column 0 and the 31 stored fields
    static constexpr int kFields = kColumns - 1;
    static constexpr int kHeaderColumns = 27;  // row 0 numbers columns 0 to 26

    CatalogueTable();

    int ColCount() const { return kColumns; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return 0; }
    int FixedRows() const { return 2; }

    CatalogueCell Cell(int col, int row) const;

    // Changes with every load; no two tables share one.
    StringGrid::Revision revision() const { return revision_; }

    // Row of the first cell of this column (rows 1 on) holding exactly `text`, or 0.
    int find(int column, std::string_view text) const;

    // A table being loaded: the text is taken over whole, then the elements are added in
    // order, each as kColumns offsets laid out as the table keeps them (see offsets_).
    class Builder {
      public:
        // `text` was allocated with std::malloc and holds `size` bytes of UTF-8; at most
        // `rows` rows are added.
        Builder(char* text, std::size_t size, std::size_t rows);
        std::string_view text() const { return {text_.get(), size_}; }
        std::uint32_t* add_row() { return offsets_.get() + kColumns * rows_++; }
        int elements() const { return static_cast<int>(rows_); }
        // Makes the table, its code column indexed; the builder is used up.
        void finish_into(CatalogueTable& table, int indexedColumn);

      private:
        struct Free {
            void operator()(char* p) const { std::free(p); }
        };
        std::unique_ptr<char, Free> text_;
        std::size_t size_;
        std::unique_ptr<std::uint32_t[]> offsets_;
        std::size_t rows_ = 0;
    };

  private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    using Index = std::vector<std::uint32_t>;  // open addressing: row + 1, 0 for a free slot
    const Index& index_for(int column) const;
    void build_index(int column, Index& idx) const;
    std::string_view number(int n) const;

    std::unique_ptr<char, Free> text_;
    std::size_t size_ = 0;
    // Per element row, kColumns offsets: field c is [o[c], o[c + 1] - 1), empty when
    // o[c + 1] <= o[c]; the offset after the last field is one past its end.
    std::unique_ptr<std::uint32_t[]> offsets_;
    int elements_ = 0;
    int rowCount_ = 0;
    std::string numbers_;                  // "0" "1" "2" ... as one text
    std::vector<std::uint32_t> numberAt_;  // where number n starts; one past the last
    StringGrid::Revision revision_;
    // Each column's index is built once, at its first lookup, also when several threads
    // share the table.
    mutable std::array<Index, kColumns> indexes_;
    mutable std::unique_ptr<std::array<std::once_flag, kColumns>> indexed_;
};

}  // namespace duno
