#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/string_grid.h"

namespace duno::reg {

// Where a quotation stands with its customer.
enum class Status { Draft, Sent, Accepted, Rejected };
// "rozpracovaná", "odoslaná", "prijatá", "zamietnutá".
const char* status_text(Status s);
// The status a text names (as status_text writes it, or without the diacritics); false else.
bool status_from_text(const std::string& text, Status& s);

// What the register keeps of one saved quotation file. Dates are ISO texts (yyyy-mm-dd),
// empty when the file's date is no date.
struct QuotationRecord {
    std::string file;  // full path, UTF-8
    std::string number;
    int revision = 1;
    std::string customer;  // both customer lines, joined by a line break
    std::string email;
    std::string contact;
    std::string line;    // product line
    std::string system;  // material group, "NEREZ" or "KERAMIKA"
    std::string dn1, dn2;
    double height = 0;
    int assemblies = 0;
    double price_net = 0;    // without VAT
    double price_gross = 0;  // with VAT
    std::string date;
    std::string validity;
    std::string author;
    std::string assembly_name;
    Status status = Status::Draft;
    std::string saved;    // when the register took it, ISO date and time
    std::string content;  // the file's bytes; empty in search results
};

// The columns a search can sort by.
enum class Column {
    File,
    Number,
    Revision,
    Customer,
    Email,
    Contact,
    Line,
    System,
    Diameter,
    Height,
    Assemblies,
    PriceNet,
    PriceGross,
    Date,
    Validity,
    Author,
    Status,
    Saved,
};
// The column a name ("cislo", "datum", …) stands for; false for any other name.
bool column_from_name(const std::string& name, Column& c);

struct Query {
    std::string text;  // full text over customer, contact, e-mail, number and assembly name
    std::string date_from, date_to;              // ISO, inclusive; empty: open
    std::string line;                            // product line; empty: any
    std::vector<Status> statuses;                // empty: any
    std::optional<double> min_price, max_price;  // with VAT
    // Valid from today up to today + N days (today: the ISO date below).
    std::optional<int> expiring_within_days;
    std::string today;
    Column sort = Column::Date;
    bool descending = true;
    int limit = 0;  // 0: all
};

struct Customer {
    std::string name;
    std::string contact;
    std::string email;
};

// The largest file the register takes or gives back: a quotation file's own limit.
constexpr size_t kMaxContentBytes = 16u << 20;

// The register of saved quotations. Every write is one transaction; a failure leaves the
// register as it was and says why in error().
class Register {
  public:
    virtual ~Register() = default;
    // Records a save: a new file enters as "rozpracovaná", a known one keeps its status.
    virtual bool record(const QuotationRecord& r) = 0;
    // Replaces the whole register with the records next() gives one at a time until it
    // returns false (a rebuild, in one transaction); files that stay keep their status.
    virtual bool replace_all(const std::function<bool(QuotationRecord&)>& next) = 0;
    virtual bool search(const Query& q, std::vector<QuotationRecord>& out) = 0;
    // False (with the reason) when the file is not in the register.
    virtual bool set_status(const std::string& file, Status s) = 0;
    // The file's bytes as last recorded.
    virtual bool content(const std::string& file, std::string& bytes) = 0;
    // Customers whose name contains the text (any case, any diacritics), most recent first.
    virtual bool customers(const std::string& text, int limit, std::vector<Customer>& out) = 0;
    // The customer list edited by hand: a customer set (added or replaced) or removed. False
    // (with the reason) for an empty name or, on removal, a name not in the list.
    virtual bool set_customer(const Customer& c) = 0;
    virtual bool remove_customer(const std::string& name) = 0;
    // The number of a new quotation, unique among every program sharing the register; false
    // where the register keeps no numbering (the SQLite file: the folder's files number).
    virtual bool next_number(int& n) {
        (void)n;
        return false;
    }
    virtual const std::string& error() const = 0;
};

// The register of an installation: the SQLite file in the program folder, made on first use.
// Null, with the reason in error, when it cannot be opened (or this build has none).
std::unique_ptr<Register> open_register(const std::string& programFolder, std::string& error);
// With a server named (a libpq connection text, the installation setting kServerKey) the
// register on that PostgreSQL server, else the SQLite file as above.
std::unique_ptr<Register> open_register(const std::string& programFolder, const std::string& server,
                                        std::string& error);
std::unique_ptr<Register> open_server_register(const std::string& server, std::string& error);
// False (with the reason) when the connection text carries a password: credentials come from
// libpq's service file or password file only.
bool server_without_password(const std::string& server, std::string& error);
constexpr const char* kServerKey = "register_ponuk_server";
// The register's file in a program folder.
std::string register_path(const std::string& programFolder);
// Whether this build keeps a register at all.
bool register_available();

// The record of a storage table as a quotation file holds it. The revision comes from a
// " vN" ending of the file's name (1 without one).
QuotationRecord record_from_table(const StringGrid& table, const std::string& file);
// The same from a file's bytes; false when they are no quotation file.
bool record_from_bytes(const std::string& bytes, const std::string& file, QuotationRecord& r);
// The form a file's path takes in the register: absolute, normalized, UTF-8.
std::string file_key(const std::string& file);
// The revision a file's name carries: "Nová CP 12 v2.dcx" is 2; 1 without such an ending.
int revision_from_name(const std::string& file);
// "d.M.yyyy" as an ISO date; empty when it is no date.
std::string iso_date(const std::string& text);
// Today as an ISO date, and this moment as "yyyy-mm-dd hh:mm:ss" (the time of a save).
std::string today_iso();
std::string now_iso();

}  // namespace duno::reg
