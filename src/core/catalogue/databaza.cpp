#include "catalogue/databaza.h"

#include <vector>

#include "base/funkcie.h"

namespace duno {

TDatabaza::TDatabaza(Dialogs& dialogs)
    : WindowModel("Databaza", "Databaza"),
      TAB1(kStoredFields + 1, 0, 0, 2),
      LA_databazy(registry, "LA_databazy", ControlKind::Label),
      dialogs_(dialogs) {
    for (int c = 0; c <= 26; ++c) TAB1.SetCell(c, 0, std::to_string(c));
}

void TDatabaza::TL_nacitaj_databazuClick() {
    const std::string path = cesta() + "settings\\databaza.csv";
    if (!subor_existuje(path)) {
        dialogs_.message("neexistuje databaza " + native_path(path));
        return;
    }
    otvorenie(path);
    LA_databazy.Caption = path;
}

void TDatabaza::otvorenie(const std::string& subor) {
    if (onListsCleared) onListsCleared();
    std::vector<std::string> lines;
    if (!read_text_lines(subor, lines)) {
        // Nothing was read, so the table loaded before stays whole.
        dialogs_.message(kLoadFailed);
        return;
    }
    // A load replaces the whole table: rows left over from a longer catalogue must not
    // answer lookups after the file was replaced by a shorter one.
    TAB1.SetRowCount(1);
    TAB1.SetRowCount(10);
    for (int c = 0; c <= 26; ++c) TAB1.SetCell(c, 0, std::to_string(c));
    bool failed = false;
    int k = 0;
    std::vector<std::string> fields;
    for (const auto& line : lines) {
        fields.clear();
        size_t start = 0;
        for (;;) {
            size_t semi = line.find(';', start);
            fields.emplace_back(line, start,
                                semi == std::string::npos ? std::string::npos : semi - start);
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        // Fields past the 35th may only be further empty separators.
        bool tooLong = false;
        for (size_t f = kMaxFields; f < fields.size(); ++f)
            if (!fields[f].empty()) tooLong = true;
        if (tooLong) {
            failed = true;
            break;
        }
        ++k;
        TAB1.SetRowCount(k + 10);
        for (int c = 1; c <= kStoredFields; ++c)
            TAB1.SetCell(c, k,
                         c - 1 < static_cast<int>(fields.size())
                             ? std::move(fields[static_cast<size_t>(c - 1)])
                             : std::string());
        TAB1.SetCell(0, k + 1, std::to_string(k));
        if (onElementLoaded) onElementLoaded(TAB1.Cell(3, k), TAB1.Cell(8, k));
    }
    rebuild_index();
    if (failed) dialogs_.message(kLoadFailed);
}

void TDatabaza::rebuild_index() {
    indexes_.clear();
    index_for(kCodeColumn);  // the code index is wanted by nearly every caller
}

const TDatabaza::Index& TDatabaza::index_for(int column) const {
    auto it = indexes_.find(column);
    if (it != indexes_.end()) return it->second;
    Index& idx = indexes_[column];
    const int rows = TAB1.RowCount();
    idx.reserve(static_cast<size_t>(rows));
    for (int r = 1; r < rows; ++r) idx.emplace(TAB1.Cell(column, r), r);  // keeps the first
    return idx;
}

int TDatabaza::row_of(const std::string& code) const {
    const Index& idx = index_for(kCodeColumn);
    auto it = idx.find(code);
    return it == idx.end() ? 0 : it->second;
}

bool TDatabaza::Existuje_prvok(const std::string& nazov_prvku) const {
    return row_of(nazov_prvku) != 0;
}

int TDatabaza::PrvokToIndex(const std::string& retazec, int stlpec) const {
    if (retazec.empty()) return 1;
    const Index& idx = index_for(stlpec);
    auto it = idx.find(retazec);
    return it == idx.end() ? 1 : it->second;
}

std::string TDatabaza::Text_Prvok_STLPEC(const std::string& retazec, int stlpec) {
    if (retazec.empty()) return {};
    int row = row_of(retazec);
    if (row == 0) {
        const std::string msg = "Chyba: nenašiel:" + retazec;
        dialogs_.message(msg);
        zapis_chybu(msg);
        return "Prvok neexistuje.";
    }
    return TAB1.Cell(stlpec, row);
}

}  // namespace duno
