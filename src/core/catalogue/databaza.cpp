#include "catalogue/databaza.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/codepage.h"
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
    const FileStamp now = FileStamp::of(path);  // unknown exactly when there is no such file
    if (!now.known) {
        loadOk_ = false;
        loaded_ = {};
        dialogs_.message("neexistuje databaza " + native_path(path));
        return;
    }
    // Every line press reloads the catalogue; when the file is the one the last sound load
    // read (same path, size and modification time), the table already holds what a load
    // would give, so the work is skipped. A changed or damaged file takes the full load.
    if (loadOk_ && now == loaded_) {
        // The lists a load fills end as the load would leave them.
        if (onListsRefilled) {
            onListsRefilled(TAB1, loadedElements_);
        } else {
            if (onListsCleared) onListsCleared();
            if (onElementLoaded)
                for (int k = 1; k <= loadedElements_; ++k)
                    onElementLoaded(TAB1.Cell(kCodeColumn, k), TAB1.Cell(kNameColumn, k));
        }
    } else {
        otvorenie(path);
        // A file written just before the load is not trusted to be the same next time.
        loaded_ = loadOk_ && now.settled() ? now : FileStamp{};
    }
    LA_databazy.Caption = path;
}

void TDatabaza::otvorenie(const std::string& subor) {
    if (onListsCleared) onListsCleared();
    loadOk_ = false;
    loaded_ = {};
    std::string bytes;
    if (!read_file_bytes(subor, bytes)) {
        // Nothing was read, so the table loaded before stays whole.
        dialogs_.message(kLoadFailed);
        return;
    }
    const std::string text = cp1250_to_utf8(bytes);
    bytes = std::string();
    // A line ends at CR LF or at a lone LF; a last line without LF keeps a CR it may end with.
    size_t lineCount = 0;
    for (const char* q = text.data();
         (q = static_cast<const char*>(
              std::memchr(q, '\n', static_cast<size_t>(text.data() + text.size() - q))));
         ++q)
        ++lineCount;
    if (!text.empty() && text.back() != '\n') ++lineCount;
    if (lineCount > kMaxFileLines) {
        dialogs_.message(kLoadFailed);
        return;
    }
    const bool ended = text.empty() || text.back() == '\n';
    // A load replaces the whole table: rows left over from a longer catalogue must not
    // answer lookups after the file was replaced by a shorter one.
    TAB1.SetRowCount(1);
    TAB1.SetRowCount(10);
    for (int c = 0; c <= 26; ++c) TAB1.SetCell(c, 0, std::to_string(c));
    bool failed = false;
    int k = 0;
    std::array<std::string_view, kMaxFields> fields;
    const std::string_view all(text);
    size_t start = 0;
    while (start < all.size()) {
        const size_t lf = all.find('\n', start);
        size_t stop = lf == std::string_view::npos ? all.size() : lf;
        if (lf != std::string_view::npos && stop > start && all[stop - 1] == '\r') --stop;
        const std::string_view line = all.substr(start, stop - start);
        start = lf == std::string_view::npos ? all.size() : lf + 1;
        // Fields past the 35th may only be further empty separators; they are checked, not
        // kept, so a line of separators costs no memory.
        size_t nFields = 0;
        bool bad = false;
        size_t from = 0;
        for (;;) {
            const size_t semi = line.find(';', from);
            const size_t end = semi == std::string_view::npos ? line.size() : semi;
            if (nFields < kMaxFields) {
                if (end - from > kMaxCellBytes) bad = true;
                fields[nFields++] = line.substr(from, end - from);
            } else if (end > from) {
                bad = true;
            }
            if (bad || semi == std::string_view::npos) break;
            from = semi + 1;
        }
        if (bad) {
            failed = true;
            break;
        }
        ++k;
        TAB1.SetRowCount(k + 10);
        // The row whole, in one go: column 0 numbers the row before it, columns 1 to 31
        // hold the fields, missing ones empty.
        std::vector<std::string> row;
        row.reserve(kStoredFields + 1);
        row.push_back(k >= 2 ? std::to_string(k - 1) : std::string());
        for (size_t c = 0; c < static_cast<size_t>(kStoredFields); ++c)
            row.emplace_back(c < nFields ? fields[c] : std::string_view());
        TAB1.SetRow(k, std::move(row));
        if (onElementLoaded) onElementLoaded(TAB1.Cell(kCodeColumn, k), TAB1.Cell(kNameColumn, k));
    }
    if (k >= 1) TAB1.SetCell(0, k + 1, std::to_string(k));
    loadedElements_ = k;
    rebuild_index();
    if (failed) dialogs_.message(kLoadFailed);
    loadOk_ = !failed && ended && k >= 2;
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
