#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
// A full path text (UTF-8, "\" or "/" as separators) as a path with this platform's
// separators.
std::filesystem::path to_path(const std::string& text);
// A path as UTF-8 text.
std::string path_text(const std::filesystem::path& path);
// A path text as this platform writes it: the form every path takes that is shown to the
// user or handed to a dialog.
std::string native_path(const std::string& text);
bool subor_existuje(const std::string& fullPath);

// One-line text-file routines. Files are Windows-1250 with CR LF outside, UTF-8 inside.
void vytvor_subor(const std::string& path);
void zapis_riadok_do_suboru(const std::string& path, const std::string& line);
// The same for a credential: the file is readable by its owner only. False on failure.
bool zapis_tajny_riadok_do_suboru(const std::string& path, const std::string& line);
void pripis_riadok_do_suboru(const std::string& path, const std::string& line);
std::string nacitaj_prvy_riadok(const std::string& path);
std::string nacitaj_riadok_suboru(const std::string& path, int n);

// What one data file may make the program hold. The installation's files are far below these;
// a file beyond them is damaged or hostile and its load fails as an unreadable one does.
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxFileLines = 50000;
constexpr size_t kMaxFieldsPerLine = 256;  // grid files; the catalogue has its own 35
constexpr size_t kMaxCellBytes = 4096;

// The path of a picture named by data (a catalogue column, a quotation cell): the name must be
// a plain file name inside the installation's "obr\" folder; anything else (a folder part,
// "..", a drive or an absolute path) gives an empty path, as a missing picture.
std::string picture_path(const std::string& programFolder, const std::string& name);

// The file's bytes; false when unreadable, not a plain file (a FIFO or a device is never
// opened in a way that could block) or larger than kMaxFileBytes.
bool read_file_bytes(const std::string& path, std::string& out);
// The same into a buffer that is not cleared first, for files read in one go.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};
bool read_file_bytes(const std::string& path, FileBytes& out);
// Whether the path names a plain file that can be opened for reading; asked without blocking
// (for readers of their own, before they open it).
bool is_regular_for_reading(const std::string& path);
// All lines of a text file, converted to UTF-8, line ends removed; false when unreadable or
// beyond the limits above.
// endsWithLineEnd, when given, tells whether the last line had its line end (a file cut
// short usually has not).
bool read_text_lines(const std::string& path, std::vector<std::string>& lines,
                     bool* endsWithLineEnd = nullptr);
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
// The same reading without the log line: false where Text_na_cislo would fail.
bool read_number(const std::string& text, float& value);
std::string Cislo_na_text(float value);
int Text_na_cele_cislo(const std::string& text);
// The key filter of number fields and cells: control keys (codes below 14), the comma and
// the digits pass; a full stop becomes the decimal comma (the numeric pad sends "."); any
// other key becomes 0 and is discarded.
void number_key(char32_t& key);

// Whole numbers computed from number texts: a result that an int cannot hold counts as a
// failure, 0 and the error-log line " Int " + value + " = 0", as Text_na_cislo fails; it
// never wraps. The double form takes a value already rounded or cut (a fraction is dropped).
int checked_int(long long value);
int checked_int(double value);
inline int checked_add(long long a, long long b) { return checked_int(a + b); }
inline int checked_sub(long long a, long long b) { return checked_int(a - b); }
inline int checked_mul(long long a, long long b) { return checked_int(a * b); }

// Date and time texts as the logs and the printed quotation show them.
std::string date_text(const LocalTime& t);  // d.M.yyyy
// Reads a "d.M.yyyy" text (leading zeros allowed) into the date of `t`; false, with `t`
// unchanged, when the text is no valid calendar date.
bool read_date_text(const std::string& text, LocalTime& t);
std::string time_text(const LocalTime& t);  // H:mm:ss
LocalTime now();

// Logs: date + " - " + time + " : " + message.
std::string log_line(const LocalTime& t, const std::string& message);
void zapis_chybu(const std::string& message);
void zapis_udalost(const std::string& message);
// The mask activation's traces (line and diameter, module column, description, running-metre
// codes) go to the error log as the window writes them; a batch of thousands of assemblies
// turns them off on its threads with BezStop, so its log keeps the real errors.
void zapis_stopu(const std::string& message);
class BezStop {
  public:
    BezStop();
    ~BezStop();
    BezStop(const BezStop&) = delete;
    BezStop& operator=(const BezStop&) = delete;

  private:
    bool predtym_;
};

// Grid routines.
void vycisti_tabulku(StringGrid& grid);
void vycisti_tabulku_100(StringGrid& grid);
// False when the file could not be read whole: unreadable, or a line beyond the limits above
// (the lines before it stay stored).
bool nacitaj_csv_do_tabulky(StringGrid& grid, const std::string& path);

}  // namespace duno
