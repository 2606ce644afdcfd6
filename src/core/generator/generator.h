#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/string_grid.h"
#include "base/window_model.h"

namespace duno {

class Program;

// The batch assembly generator window: a table of chimney definitions, one per row, that a
// run builds one after another through the main window and fills with the results.
struct TGenerator : WindowModel {
    explicit TGenerator(Program& program);

    // Table columns.
    static constexpr int kColumns = 20;
    static constexpr int kVlastnyText = 1, kSystem = 2, kPrieduch = 3, kSachta = 4, kDn1 = 5,
                         kDn2 = 6, kVyska = 7, kNap1 = 8, kNap2 = 9;
    static constexpr int kNazovSystemu = 10, kHmotnost = 11, kCena = 12, kVyskaZostavy = 13,
                         kHmotnostSpolu = 14, kDN = 15, kNazov = 16, kCenaBezDPH = 17;
    // Installation setting naming the list read at every showing; default below.
    static constexpr const char* kInputFileKey = "generator_vstupny_subor";
    static constexpr const char* kDefaultInputFile = "KZ generuj.csv";
    // A list of assemblies is a few hundred kilobytes; anything far larger is not one.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    Control Panel1;  // top panel with the buttons and the label
    Control Button1;
    Control Button2;
    Control generovať;
    Control Label1;
    Control ProgressBar1;  // Tag: rows done, Height: rows in the run; shown while a run goes on
    Control LA_riadok;     // the row being built
    StringGrid PubStrGrid1;

    // Handlers.
    void FormShow();
    void Button1Click();
    void Button2Click();
    void generovaťClick();

    // Reads the file into the table (line k into row k, fields into columns 1, 2, ...);
    // false when it cannot be read or is too large.
    bool nacitaj_tabulku(const std::string& path);
    // Writes rows 1 to the last, columns 1 to 19 each ended by ";", so that the file reads
    // back in place. False on a write failure (the old file stays as it was).
    bool uloz_tabulku_csv(const std::string& path) const;
    // Full path of the list that every showing reads.
    std::string vstupny_subor() const;

    bool prebieha = false;    // a run goes on
    int aktualny_riadok = 0;  // table row being built; 0 when none
    // Called before each row of a run is built and once after the last one; the window
    // repaints here.
    std::function<void()> on_progress;

  private:
    void zapis_titulky();
    Program& program_;
};

}  // namespace duno
