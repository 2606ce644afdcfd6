#pragma once

#include <string>

#include "base/platform.h"
#include "base/string_grid.h"

namespace duno {

class TDatabaza;

// Row routines of the BOM grid. Data rows are rows 1 to RowCount - 1; column 1 holds the
// element code, column 3 the count.
namespace bom {
constexpr int kKod = 1, kNazov = 2, kPocet = 3, kCena = 4, kSuma = 5, kHmotnost = 6,
              kHmotnostSpolu = 7, kDlzka = 8, kAB = 9, kBC = 10, kSystem = 12, kTrieda = 18,
              kCena2 = 20, kSuma2 = 21;
}  // namespace bom

// Rounds to the nearest whole number, halves to the even neighbour; false when the value is
// not finite or does not fit an int.
bool round_half_even(double value, int& out);

int Riadok_prvku(const StringGrid& grid, const std::string& code);
bool Je_v_stlpci(const StringGrid& grid, const std::string& text, int column);
void Nastav_pocet_prvku(StringGrid& grid, const std::string& code, const std::string& count);
int Pocet_prvku(const StringGrid& grid, const std::string& code);
int Sucet_sucinov_stlpcov(const StringGrid& grid, int columnA, int columnB);

// Copies the catalogue columns of the element in catalogue row `catalogueRow` into grid row
// `row` (the code column excepted).
void copy_catalogue_columns(StringGrid& grid, int row, const TDatabaza& databaza, int catalogueRow);

// Adds `count` pieces of element `code`: to the lowest row that already holds the code, or
// as a new row in the first empty row (the grid grows when there is none).
void Pridaj_prvok_do_specifikacie(StringGrid& grid, const TDatabaza& databaza, Dialogs& dialogs,
                                  const std::string& code, const std::string& count);

// Writes element `code` into grid row `row` from the catalogue row whose column `stlpec` holds
// the code; the count replaces the row's count only when it is above 0.
void Doplnit_riadok_z_databazy(StringGrid& grid, int row, const TDatabaza& databaza,
                               Dialogs& dialogs, const std::string& code, const std::string& count,
                               int stlpec);

// Removes empty rows and rows of count "0" or "00", then writes the titles.
void Utriedit_tabulku_specifikacie(StringGrid& grid);

// Sorts the data rows by `column` after a title click: as text for the name, as numbers
// otherwise. A title ending with a blank loses it and sorts ascending, one without gets a
// blank and sorts descending, an empty title keeps `descending` as it was.
void sort_by_title_click(StringGrid& grid, int column, bool& descending);

}  // namespace duno
