/*
 * Turns the storage table of a quotation file into the flat record the register keeps, and
 * translates statuses and column names between text and enum. record_from_bytes parses the bytes
 * into a table, record_from_table picks the cells out of it, and the helpers for paths, revisions,
 * numbers and dates bring single values into the register's form. An unreadable number or date
 * becomes zero or empty text instead of an error, so a quotation with odd cells can still be
 * recorded.
 */
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "base/funkcie.h"
#include "document/quotation_file.h"
#include "register/register.h"

namespace duno::reg {
namespace {

// Storage-table cells the record takes (the quotation file's cell map).
constexpr int kFirstValueRow = 2;
constexpr int kLastValueRow = 100;
constexpr int kSystemRow = 102;
constexpr int kAssemblyRow = 107;

// Text that is no number counts as 0. The value passes through a float, so it carries about seven
// significant digits although the record holds a double.
double number_of(const std::string& text) {
    float v = 0;
    return read_number(text, v) ? static_cast<double>(v) : 0.0;
}

std::string file_name(const std::string& file) {
    const size_t slash = file.find_last_of("/\\");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

const char* status_text(Status s) {
    switch (s) {
        case Status::Sent:
            return "odoslaná";
        case Status::Accepted:
            return "prijatá";
        case Status::Rejected:
            return "zamietnutá";
        // Draft shares the return below the switch with a value outside the enum, so the caller
        // gets a text in every case.
        case Status::Draft:
            break;
    }
    return "rozpracovaná";
}

bool status_from_text(const std::string& text, Status& s) {
    static const std::map<std::string, Status> names = {
        {"rozpracovaná", Status::Draft},  {"rozpracovana", Status::Draft},
        {"odoslaná", Status::Sent},       {"odoslana", Status::Sent},
        {"prijatá", Status::Accepted},    {"prijata", Status::Accepted},
        {"zamietnutá", Status::Rejected}, {"zamietnuta", Status::Rejected},
    };
    // The match is exact, capitals included, and s is written only on success, so a caller's
    // default survives an unknown text.
    const auto it = names.find(text);
    if (it == names.end()) return false;
    s = it->second;
    return true;
}

bool column_from_name(const std::string& name, Column& c) {
    static const std::map<std::string, Column> names = {
        {"subor", Column::File},
        {"cislo", Column::Number},
        {"revizia", Column::Revision},
        {"odberatel", Column::Customer},
        {"email", Column::Email},
        {"kontakt", Column::Contact},
        {"rad", Column::Line},
        {"system", Column::System},
        {"dn", Column::Diameter},
        {"vyska", Column::Height},
        {"pocet", Column::Assemblies},
        {"cena_bez_dph", Column::PriceNet},
        {"cena_s_dph", Column::PriceGross},
        {"datum", Column::Date},
        {"platnost", Column::Validity},
        {"autor", Column::Author},
        {"stav", Column::Status},
        {"ulozene", Column::Saved},
    };
    const auto it = names.find(name);
    if (it == names.end()) return false;
    c = it->second;
    return true;
}

// The database finds a row by comparing this text exactly, so a path must have this form before it
// is used for a lookup. Normalizing works on the text alone: "a/../b.dcx" ends in "b.dcx" without
// the disk being asked.
std::string file_key(const std::string& file) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(to_path(file), ec);
    // If the absolute path cannot be formed, the path as given is still normalized and used.
    if (ec) p = to_path(file);
    return path_text(p.lexically_normal());
}

int revision_from_name(const std::string& file) {
    std::string name = file_name(file);
    const size_t dot = name.rfind('.');
    // A dot at the very start of the name does not count as the start of an extension.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    // The last " v" decides, so "A v2 v3.dcx" gives 3.
    const size_t v = name.rfind(" v");
    if (v == std::string::npos || v + 2 >= name.size()) return 1;
    int n = 0;
    for (size_t i = v + 2; i < name.size(); ++i) {
        const char ch = name[i];
        // One foreign character makes the whole ending no revision. The bound is tested before the
        // next digit is added, so n never exceeds 100000 * 10 + 9 and cannot overflow.
        if (ch < '0' || ch > '9' || n > 100000) return 1;
        n = n * 10 + (ch - '0');
    }
    // " v0" also counts as revision 1.
    return n >= 1 ? n : 1;
}

namespace {

// Zero-padded fields of fixed width make the order of the texts the order of the dates, which the
// date conditions in the search rely on.
std::string iso_date_of(const LocalTime& t) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", t.year, t.month, t.day);
    return out;
}

}  // namespace

std::string iso_date(const std::string& text) {
    LocalTime t;
    if (!read_date_text(text, t)) return {};
    return iso_date_of(t);
}

std::string today_iso() { return iso_date_of(now()); }

std::string now_iso() {
    const LocalTime t = now();
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return out;
}

// Status, saved and content keep their defaults here; the content is added by the callers, which
// hold or read the bytes.
QuotationRecord record_from_table(const StringGrid& table, const std::string& file) {
    std::map<std::string, std::string> values;
    for (int row = kFirstValueRow; row <= kLastValueRow; ++row) {
        const std::string& key = table.Cell(2, row);
        // emplace keeps the first value when a key stands in two rows.
        if (!key.empty()) values.emplace(key, table.Cell(3, row));
    }
    // A missing key reads as empty text, so an incomplete table still gives a record.
    auto value = [&](const char* key) {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    QuotationRecord r;
    r.file = file_key(file);
    r.revision = revision_from_name(file);
    r.number = value("cislo_ponuky");
    r.customer = value("za_urcena1");
    // The line break is added only between two filled lines. The register later cuts the
    // customer's name at this break.
    if (const std::string second = value("za_urcena2"); !second.empty())
        r.customer += (r.customer.empty() ? "" : "\n") + second;
    r.contact = value("za_kontakt");
    r.email = value("za_mail");
    r.author = value("ponuku vypracoval 1");
    r.date = iso_date(value("datum_dna"));
    r.validity = iso_date(value("datum_platnosti"));
    r.price_net = number_of(value("cena_koncova_bez_DPH"));
    r.price_gross = number_of(value("cena_koncova_s_DPH"));
    // These cells are taken by their fixed position, not looked up by a key.
    r.line = table.Cell(2, kSystemRow);
    r.height = number_of(table.Cell(3, kSystemRow));
    r.dn1 = table.Cell(5, kSystemRow);
    r.dn2 = table.Cell(6, kSystemRow);
    r.system = table.Cell(7, kSystemRow);
    r.assemblies = Text_na_cele_cislo(table.Cell(3, kAssemblyRow));
    r.assembly_name = table.Cell(4, kAssemblyRow);
    return r;
}

bool record_from_bytes(const std::string& bytes, const std::string& file, QuotationRecord& r) {
    // The size is checked before any parsing work is done.
    if (bytes.size() > kMaxContentBytes) return false;
    StringGrid table;
    if (nacitaj_tabulku_z_textu(table, bytes) != QuotationReadResult::Read) return false;
    // The whole record is replaced, so one reused for several files carries nothing over; on
    // failure r is left untouched.
    r = record_from_table(table, file);
    r.content = bytes;
    return true;
}

}  // namespace duno::reg
