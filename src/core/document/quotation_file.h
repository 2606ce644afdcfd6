#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/string_grid.h"

namespace duno {

// The quotation file: the storage table written as text, one line per non-empty cell.
struct QuotationFileLimits {
    // Anything larger is not a quotation; reading it fails before it costs memory.
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr size_t kMaxLineBytes = 64u << 10;
    static constexpr int kMaxRows = 10000;
    static constexpr int kMaxColumns = 64;
};

enum class QuotationReadResult {
    Read,     // the file's cells are in the table
    Nothing,  // no file, or an empty one: the table is unchanged
    Failed,   // a bad line, a size beyond the limits or an unreadable file; the cells read
              // before the bad line stay in the table
};

// The file's lines (UTF-8, without line ends) for the table.
std::vector<std::string> quotation_file_lines(const StringGrid& table);

// The name the previous version of a quotation file is kept under: the same name with the
// extension ".bak".
std::string backup_path(const std::string& path);

// Writes the table to the file; the previous version becomes the ".bak" file. False when the
// file could not be written, in which case the old file and its backup are as they were.
bool zapis_tabulku_do_suboru(const StringGrid& table, const std::string& path);

// Reads the bytes of a quotation file (Windows-1250 text) into the table; the table is not
// emptied first.
QuotationReadResult nacitaj_tabulku_z_textu(StringGrid& table, std::string_view bytes);
QuotationReadResult nacitaj_tabulku_zo_suboru(StringGrid& table, const std::string& path);

}  // namespace duno
