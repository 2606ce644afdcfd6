#pragma once

#include <string>
#include <utility>
#include <vector>

namespace duno {

// One diameter text of a line and the module-table column that holds its element codes.
struct DnColumn {
    std::string text;
    int column;
};

struct LineDnColumns {
    std::string line;  // line identifier as in otvoreny_system
    std::vector<DnColumn> columns;
};

// The diameter columns of every line identifier.
const std::vector<LineDnColumns>& dn_column_table();
// The columns of one line; empty for an unknown line.
const std::vector<DnColumn>& dn_columns(const std::string& line);
// The column of a diameter text on a line; 0 when the line's row has no such text.
int dn_column(const std::string& line, const std::string& text);

}  // namespace duno
