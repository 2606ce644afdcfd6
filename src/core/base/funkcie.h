#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/platform.h"
#include "base/string_grid.h"

namespace duno {

// The program folder and the clock that the routines below read. The main window sets the
// folder once at creation; tests point it at their own temporary installation.
struct ProgramContext {
    std::string cesta;  // absolute, with a trailing separator
    const Clock* clock = nullptr;
};
ProgramContext& program_context();
void nastav_cestu(const std::string& cesta);
const std::string& cesta();

// cesta + a relative path written with "\" as the data files and rules write it.
std::filesystem::path data_path(const std::string& relative);
// Maps "\" to the platform separator in a full path text.
std::filesystem::path to_path(const std::string& text);
bool subor_existuje(const std::string& fullPath);

// One-line text-file routines. Files are Windows-1250 with CR LF outside, UTF-8 inside.
void vytvor_subor(const std::string& path);
void zapis_riadok_do_suboru(const std::string& path, const std::string& line);
void pripis_riadok_do_suboru(const std::string& path, const std::string& line);
std::string nacitaj_prvy_riadok(const std::string& path);
std::string nacitaj_riadok_suboru(const std::string& path, int n);

// All lines of a text file, converted to UTF-8, line ends removed; false when unreadable.
bool read_text_lines(const std::string& path, std::vector<std::string>& lines);
// The lines of a list file loaded as a whole (a drop-down's items): as above, except that a
// UTF-8 or UTF-16 byte-order mark decides the encoding. A file longer than kMaxListFileBytes
// (no list of an installation comes near it) counts as unreadable.
constexpr std::uintmax_t kMaxListFileBytes = 1u << 20;
bool read_list_lines(const std::string& path, std::vector<std::string>& lines);
// Writes the lines with CR LF in Windows-1250, atomically (a failure leaves the old file);
// false on any failure.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines);

// Number texts with "," as the decimal separator, single precision.
float Text_na_cislo(const std::string& text);
std::string Cislo_na_text(float value);
int Text_na_cele_cislo(const std::string& text);

// Date and time texts as the logs and the printed quotation show them.
std::string date_text(const LocalTime& t);  // d.M.yyyy
std::string time_text(const LocalTime& t);  // H:mm:ss
LocalTime now();

// Logs: date + " - " + time + " : " + message.
std::string log_line(const LocalTime& t, const std::string& message);
void zapis_chybu(const std::string& message);
void zapis_udalost(const std::string& message);

// Grid routines.
void vycisti_tabulku(StringGrid& grid);
void vycisti_tabulku_100(StringGrid& grid);
void nacitaj_csv_do_tabulky(StringGrid& grid, const std::string& path);

}  // namespace duno
