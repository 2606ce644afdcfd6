/*
 * The fixture writes a small semicolon-separated catalogue into a temporary installation, builds a
 * Program on a fake platform and loads the catalogue through the program's own load handler. Tests
 * then add rows by code, read them back as short "code:count" texts and check the dialog texts the
 * fake collected. The order in the constructor matters: the catalogue file has to exist before the
 * load handler runs.
 */
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "support/fakes.h"

namespace duno::testing {

// One catalogue line from (field number, text) pairs; other fields stay empty.
inline std::string catalogue_line(std::initializer_list<std::pair<int, std::string>> fields) {
    // A line has 31 fields, so 30 semicolons. Field numbers count from 1 and must stay within 1 to
    // 31, as the index is not checked; a number given twice keeps the later text. For example {{1,
    // "BQX"}, {3, "SP"}} starts "BQX;;SP;".
    std::vector<std::string> v(31);
    for (const auto& [i, s] : fields) v[static_cast<size_t>(i - 1)] = s;
    std::string line;
    for (size_t i = 0; i < v.size(); ++i) line += (i ? ";" : "") + v[i];
    return line;
}

// A program over a small catalogue: pipes and a bend that count in the clamp balance,
// two clamps and a plain element.
class SpecFixture : public ::testing::Test {
  protected:
    SpecFixture() {
        // The first line holds the titles. In the grid, field 16 arrives in column 4, field 17 in
        // column 20, field 11 in column 6 and field 22 in column 8. Field 28 becomes column 18,
        // where "s" marks the pipes and "o" the bend for the clamp balance. Changing a number here
        // changes the sums expected in the tests.
        inst.write(
            "settings\\databaza.csv",
            {catalogue_line({{1, "SYSTEM"}, {3, "KOD"}, {8, "NAZOV"}}),
             catalogue_line({{1, "BQX"},
                             {3, "R1000"},
                             {5, "AR1000"},
                             {6, "160"},
                             {7, "200"},
                             {8, "Rúra 1000 mm"},
                             {11, "4,5"},
                             {12, "info 2"},
                             {14, "info 1"},
                             {16, "10,5"},
                             {17, "12"},
                             {19, "rura.jpg"},
                             {22, "1000"},
                             {23, "0"},
                             {24, "0"},
                             {28, "s"},
                             {29, "x29"}}),
             catalogue_line({{1, "BQX"},
                             {3, "R500"},
                             {6, "160"},
                             {8, "Rúra 500 mm"},
                             {11, "2,2"},
                             {16, "6"},
                             {17, "7"},
                             {22, "500"},
                             {28, "s"}}),
             catalogue_line({{1, "BQX"},
                             {3, "KOL"},
                             {6, "160"},
                             {8, "Koleno 45°"},
                             {11, "1"},
                             {16, "20"},
                             {17, "22"},
                             {22, "200"},
                             {23, "150"},
                             {28, "o"}}),
             catalogue_line(
                 {{1, "BQX"}, {3, "SP"}, {8, "Spona"}, {11, "0,1"}, {16, "3"}, {17, "3,5"}}),
             catalogue_line(
                 {{1, "BQX"}, {3, "SP50"}, {8, "Spona 50"}, {11, "0,2"}, {16, "4"}, {17, "4,5"}}),
             catalogue_line({{1, "ZENTA"},
                             {3, "ZB"},
                             {8, "Tvárnica"},
                             {11, "12,9"},
                             {16, "1"},
                             {17, "1"},
                             {22, "330"},
                             {24, "330"}})});
        program = std::make_unique<Program>(fp.platform);
        program->Databaza1.TL_nacitaj_databazuClick();
    }

    TDUNO_systems& w() { return program->DUNO_systems; }
    BomGrid& grid() { return program->DUNO_systems.Tabulka_specifikacie; }
    const std::string& cell(int c, int r) { return grid().Cell(c, r); }
    // The count is passed as text, because the fill routine does its own reading of odd counts
    // such as "" or "1,5".
    void add(const std::string& code, const std::string& count) {
        w().Pridaj_prvok_do_specifikacie(grid(), code, count);
    }
    // Rows as "code:count" for the data rows.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // Row 0 holds the titles and is skipped; an empty data row comes out as ":".
        for (int r = 1; r < grid().RowCount(); ++r) out.push_back(cell(1, r) + ":" + cell(3, r));
        return out;
    }
    // The texts pile up over a whole test, so a test either expects the earlier ones as well or
    // clears the list.
    std::vector<std::string>& shown() { return fp.dialogs.shown; }

    // Members are destroyed in reverse order, so program goes first, while the platform it was
    // built on and the temporary folder still exist.
    TempInstallation inst;
    FakePlatform fp;
    std::unique_ptr<Program> program;
};

}  // namespace duno::testing
