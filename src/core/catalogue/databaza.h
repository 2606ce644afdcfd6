#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/file_stamp.h"
#include "base/platform.h"
#include "base/window_model.h"
#include "catalogue/catalogue_table.h"

namespace duno {

// Holder of the element catalogue "settings\databaza.csv"; never shown.
// Lookups answer exactly as a scan from row 1 would (first match wins, the title line is
// searched, whole case-sensitive compare) but through indexes built at load, so their cost
// does not grow with the catalogue.
class TDatabaza : public WindowModel {
  public:
    explicit TDatabaza(Dialogs& dialogs);

    static constexpr int kStoredFields = 31;
    static constexpr int kMaxFields = 35;
    static constexpr int kCodeColumn = 3;
    static constexpr int kNameColumn = 8;

    CatalogueTable TAB1;
    Control LA_databazy;

    // Called when a load empties the quick-search lists and for every loaded line.
    std::function<void()> onListsCleared;
    std::function<void(std::string_view code, std::string_view name)> onElementLoaded;
    // Called in place of onElementLoaded after a load, and of both when a reload skips an
    // unchanged file: the lists must end as the load would leave them, from the table's rows
    // 1 to `elements`. Without it the skip calls the two above as a load would.
    std::function<void(const CatalogueTable& table, int elements)> onListsRefilled;

    void TL_nacitaj_databazuClick();
    void otvorenie(const std::string& subor);
    // Reads the catalogue ahead of the next line press while the program waits for the user,
    // saying nothing; the press then finds the file read. A file that is missing, damaged or
    // not sound changes nothing here: the press reads it and says why, as it would without.
    void preload();

    bool Existuje_prvok(const std::string& nazov_prvku) const;
    int PrvokToIndex(const std::string& retazec, int stlpec) const;
    std::string Text_Prvok_STLPEC(const std::string& retazec, int stlpec);
    // The same, saying a missing element through the caller's dialogs: a catalogue shared by
    // builds on several threads is only read.
    std::string Text_Prvok_STLPEC(const std::string& retazec, int stlpec, Dialogs& dialogs) const;

    // Whether the last load read the whole file, with at least one element under the title
    // line and its last line not cut short. The program goes on either way; the command line
    // refuses to build from a catalogue that fails this.
    bool load_ok() const { return loadOk_; }

    // Row of the first element with this code, or 0 when none has it.
    int row_of(const std::string& code) const;

    static constexpr const char* kLoadFailed = "Nepodarilo sa otvoriť databázu. Ukončite program.";

  private:
    // quiet: says nothing and changes nothing unless the load is sound. Whether the table
    // was replaced.
    bool load(const std::string& subor, bool quiet);

    Dialogs& dialogs_;
    bool loadOk_ = false;
    FileStamp loaded_;        // the file of the last sound load; unknown after any other
    int loadedElements_ = 0;  // lines the last load stored, rows 1 to this
};

}  // namespace duno
