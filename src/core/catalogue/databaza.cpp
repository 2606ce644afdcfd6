#include "catalogue/databaza.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/codepage.h"
#include "base/funkcie.h"

namespace duno {
namespace {

// The ';' bytes of the eight at p, as the high bit of each: exact, no carry crosses a byte.
std::uint64_t separators_in(const char* p) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t x = w ^ 0x3B3B3B3B3B3B3B3Bull;  // zero bytes where ';' stood
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

}  // namespace

TDatabaza::TDatabaza(Dialogs& dialogs)
    : WindowModel("Databaza", "Databaza"),
      LA_databazy(registry, "LA_databazy", ControlKind::Label),
      dialogs_(dialogs) {}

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

void TDatabaza::preload() {
    const std::string path = cesta() + "settings\\databaza.csv";
    const FileStamp now = FileStamp::of(path);
    // A file written just now would be read again by the press anyway.
    if (!now.known || !now.settled() || (loadOk_ && now == loaded_)) return;
    if (load(path, true)) loaded_ = now;
}

void TDatabaza::otvorenie(const std::string& subor) { load(subor, false); }

bool TDatabaza::load(const std::string& subor, bool quiet) {
    if (!quiet) {
        if (onListsCleared) onListsCleared();
        loadOk_ = false;
        loaded_ = {};
    }
    FileBytes bytes;
    if (!read_file_bytes(subor, bytes)) {
        // Nothing was read, so the table loaded before stays whole.
        if (!quiet) dialogs_.message(kLoadFailed);
        return false;
    }
    // The text is converted once into the buffer the table keeps: a Windows-1250 byte is at
    // most 3 UTF-8 bytes, and the bound, never touched past what is written, is given back.
    char* buffer = static_cast<char*>(std::malloc(bytes.size * 3 + 1));
    if (!buffer) throw std::bad_alloc();
    const size_t size = cp1250_to_utf8({bytes.data.get(), bytes.size}, buffer);
    bytes = {};
    if (char* shrunk = static_cast<char*>(std::realloc(buffer, size + 1))) buffer = shrunk;
    const std::string_view all(buffer, size);
    // A line ends at CR LF or at a lone LF; a last line without LF keeps a CR it may end with.
    size_t lineCount = 0;
    for (const char* q = all.data();
         (q = static_cast<const char*>(
              std::memchr(q, '\n', static_cast<size_t>(all.data() + all.size() - q))));
         ++q)
        ++lineCount;
    if (!all.empty() && all.back() != '\n') ++lineCount;
    if (lineCount > kMaxFileLines) {
        std::free(buffer);
        if (!quiet) dialogs_.message(kLoadFailed);
        return false;
    }
    CatalogueTable::Builder built(buffer, size, lineCount);
    const bool ended = all.empty() || all.back() == '\n';
    bool failed = false;
    // Where fields 0 to 31 start; the start of field 31 is also one past the end of field 30.
    std::uint32_t o[CatalogueTable::kColumns];
    const char* const base = all.data();
    size_t start = 0;
    while (start < all.size()) {
        const char* nl =
            static_cast<const char*>(std::memchr(base + start, '\n', all.size() - start));
        size_t stop = nl ? static_cast<size_t>(nl - base) : all.size();
        const size_t next = nl ? stop + 1 : all.size();
        if (nl && stop > start && base[stop - 1] == '\r') --stop;
        // Fields past the 35th may only be further empty separators; they are checked, not
        // kept, so a line of separators costs no memory. The first 32 are the usual case.
        constexpr size_t kKept = CatalogueTable::kColumns;
        size_t nFields = 0;
        bool bad = false;
        size_t from = start;
        auto field_ends = [&](size_t end) {
            if (nFields < static_cast<size_t>(kMaxFields)) {
                bad |= end - from > kMaxCellBytes;
                if (nFields < kKept) o[nFields] = static_cast<std::uint32_t>(from);
            } else {
                bad |= end > from;
            }
            ++nFields;
            from = end + 1;
        };
        // Every separator of a word at once (the test is exact for each byte); the line's
        // tail byte by byte.
        size_t at = start;
        for (; stop - at >= 8; at += 8) {
            for (std::uint64_t m = separators_in(base + at); m != 0; m &= m - 1)
                field_ends(at + static_cast<size_t>(std::countr_zero(m)) / 8);
        }
        for (; at < stop; ++at)
            if (base[at] == ';') field_ends(at);
        field_ends(stop);
        if (bad) {
            failed = true;
            break;
        }
        start = next;
        // Columns 1 to 31 hold the first 31 fields; missing ones read empty.
        const auto after = static_cast<std::uint32_t>(stop + 1);
        for (size_t c = nFields; c < kKept; ++c) o[c] = after;
        std::memcpy(built.add_row(), o, sizeof o);
    }
    // A load replaces the whole table: rows left over from a longer catalogue must not
    // answer lookups after the file was replaced by a shorter one.
    const int k = built.elements();
    const bool sound = !failed && ended && k >= 2;
    if (quiet) {
        if (!sound) return false;  // the builder gives its buffer back
        if (onListsCleared) onListsCleared();
    }
    built.finish_into(TAB1, kCodeColumn);
    loadedElements_ = k;
    // The lists take the loaded elements: in one go where the holder of the lists can.
    if (onListsRefilled)
        onListsRefilled(TAB1, k);
    else if (onElementLoaded)
        for (int r = 1; r <= k; ++r)
            onElementLoaded(TAB1.Cell(kCodeColumn, r), TAB1.Cell(kNameColumn, r));
    if (failed) dialogs_.message(kLoadFailed);
    loadOk_ = sound;
    return true;
}

int TDatabaza::row_of(const std::string& code) const { return TAB1.find(kCodeColumn, code); }

bool TDatabaza::Existuje_prvok(const std::string& nazov_prvku) const {
    return row_of(nazov_prvku) != 0;
}

int TDatabaza::PrvokToIndex(const std::string& retazec, int stlpec) const {
    if (retazec.empty()) return 1;
    const int row = TAB1.find(stlpec, retazec);
    return row == 0 ? 1 : row;
}

std::string TDatabaza::Text_Prvok_STLPEC(const std::string& retazec, int stlpec) {
    return Text_Prvok_STLPEC(retazec, stlpec, dialogs_);
}

std::string TDatabaza::Text_Prvok_STLPEC(const std::string& retazec, int stlpec,
                                         Dialogs& dialogs) const {
    if (retazec.empty()) return {};
    int row = row_of(retazec);
    if (row == 0) {
        const std::string msg = "Chyba: nenašiel:" + retazec;
        dialogs.message(msg);
        zapis_chybu(msg);
        return "Prvok neexistuje.";
    }
    return TAB1.Cell(stlpec, row).str();
}

}  // namespace duno
