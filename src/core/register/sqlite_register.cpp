// The register in one SQLite file. Several programs on one computer write it at once: every
// write takes the write lock at its start (BEGIN IMMEDIATE) and waits for it up to the busy
// timeout, so a writer never fails on a lock that another one only holds for a moment.
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <thread>
#include <type_traits>

#include "base/funkcie.h"
#include "base/os.h"
#include "register/register.h"
#include "register/search_text.h"

namespace duno::reg {
namespace {

// SQLite is opened when the register is first used: linked in, loading it cost the desktop
// program's start more than the rest of the program's own set-up before the password window.
struct Sqlite {
    // Each pointer takes its type from the declaration in the SQLite header. decltype does not
    // evaluate its operand, so naming the functions here creates no link to the library.
    decltype(&::sqlite3_bind_blob64) bind_blob64;
    decltype(&::sqlite3_bind_double) bind_double;
    decltype(&::sqlite3_bind_int) bind_int;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_changes) changes;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_double) column_double;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_create_function) create_function;
    decltype(&::sqlite3_db_config) db_config;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_extended_result_codes) extended_result_codes;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_result_text) result_text;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_value_text) value_text;
};

// Set by open_register before anything here touches a file.
const Sqlite* sq = nullptr;

// Loads the library once per process: the initializer of the static runs at the first call only,
// even when several threads arrive together. A failure is remembered as well, so later calls
// report the same reason without trying again.
bool load_sqlite(std::string& error) {
    // Static because the lambda fills it only once, while every later failing call still needs the
    // reason.
    static std::string why;
    static const Sqlite* const loaded = []() -> const Sqlite* {
        static Sqlite f{};
        void* library = os::open_library(DUNO_SQLITE_FILE, why);
        if (!library) return nullptr;
        bool all = true;
        auto get = [&](auto& fn, const char* name) {
            // The target type is read off the member itself, so a pointer cannot be cast to the
            // signature of another function.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
                os::library_function(library, name));
            // All functions are required. With one missing the whole library is refused, which is
            // better than a call through a null pointer in the middle of a write.
            all = all && fn;
        };
        get(f.bind_blob64, "sqlite3_bind_blob64");
        get(f.bind_double, "sqlite3_bind_double");
        get(f.bind_int, "sqlite3_bind_int");
        get(f.bind_text, "sqlite3_bind_text");
        get(f.busy_timeout, "sqlite3_busy_timeout");
        get(f.changes, "sqlite3_changes");
        get(f.close_v2, "sqlite3_close_v2");
        get(f.column_blob, "sqlite3_column_blob");
        get(f.column_bytes, "sqlite3_column_bytes");
        get(f.column_double, "sqlite3_column_double");
        get(f.column_int, "sqlite3_column_int");
        get(f.column_int64, "sqlite3_column_int64");
        get(f.column_text, "sqlite3_column_text");
        get(f.create_function, "sqlite3_create_function");
        get(f.db_config, "sqlite3_db_config");
        get(f.errmsg, "sqlite3_errmsg");
        get(f.exec, "sqlite3_exec");
        get(f.extended_result_codes, "sqlite3_extended_result_codes");
        get(f.finalize, "sqlite3_finalize");
        get(f.open_v2, "sqlite3_open_v2");
        get(f.prepare_v2, "sqlite3_prepare_v2");
        get(f.result_text, "sqlite3_result_text");
        get(f.step, "sqlite3_step");
        get(f.value_text, "sqlite3_value_text");
        if (!all) why = "chýbajú v nej funkcie";
        return all ? &f : nullptr;
    }();
    // Stays null after a failed load, so no Statement or SqliteRegister may be created then.
    sq = loaded;
    if (!loaded)
        error = "Register ponúk sa nedá otvoriť: knižnica SQLite " DUNO_SQLITE_FILE
                " sa nedá načítať (" +
                why + ").";
    return loaded != nullptr;
}

// Half a minute. A writer that holds the lock longer, such as a long rebuild in another program,
// makes the waiting write fail.
constexpr int kBusyTimeoutMs = 30000;

// Each step moves the schema one version on; a new version adds a step and never edits one.
const char* const kMigrations[] = {
    // 1
    "CREATE TABLE quotations("
    " id INTEGER PRIMARY KEY,"
    " file TEXT NOT NULL UNIQUE,"
    " number TEXT NOT NULL DEFAULT '',"
    " revision INTEGER NOT NULL DEFAULT 1,"
    " customer TEXT NOT NULL DEFAULT '',"
    " email TEXT NOT NULL DEFAULT '',"
    " contact TEXT NOT NULL DEFAULT '',"
    " line TEXT NOT NULL DEFAULT '',"
    " system TEXT NOT NULL DEFAULT '',"
    " dn1 TEXT NOT NULL DEFAULT '',"
    " dn2 TEXT NOT NULL DEFAULT '',"
    " height REAL NOT NULL DEFAULT 0,"
    " assemblies INTEGER NOT NULL DEFAULT 0,"
    " price_net REAL NOT NULL DEFAULT 0,"
    " price_gross REAL NOT NULL DEFAULT 0,"
    " date TEXT NOT NULL DEFAULT '',"
    " validity TEXT NOT NULL DEFAULT '',"
    " author TEXT NOT NULL DEFAULT '',"
    " assembly_name TEXT NOT NULL DEFAULT '',"
    " status INTEGER NOT NULL DEFAULT 0,"
    " saved TEXT NOT NULL DEFAULT '',"
    " content BLOB);"
    "CREATE INDEX quotations_date ON quotations(date);"
    "CREATE INDEX quotations_validity ON quotations(validity);"
    "CREATE INDEX quotations_number ON quotations(number);"
    "CREATE INDEX quotations_price ON quotations(price_gross);"
    "CREATE VIRTUAL TABLE quotations_text USING fts5("
    " customer, contact, email, number, assembly_name,"
    " content='quotations', content_rowid='id', tokenize='unicode61 remove_diacritics 2',"
    " prefix='2 3');"
    "CREATE TRIGGER quotations_ai AFTER INSERT ON quotations BEGIN"
    " INSERT INTO quotations_text(rowid, customer, contact, email, number, assembly_name)"
    " VALUES (new.id, new.customer, new.contact, new.email, new.number, new.assembly_name); END;"
    "CREATE TRIGGER quotations_ad AFTER DELETE ON quotations BEGIN"
    " INSERT INTO quotations_text(quotations_text, rowid, customer, contact, email, number,"
    " assembly_name) VALUES ('delete', old.id, old.customer, old.contact, old.email, old.number,"
    " old.assembly_name); END;"
    "CREATE TRIGGER quotations_au AFTER UPDATE ON quotations BEGIN"
    " INSERT INTO quotations_text(quotations_text, rowid, customer, contact, email, number,"
    " assembly_name) VALUES ('delete', old.id, old.customer, old.contact, old.email, old.number,"
    " old.assembly_name);"
    " INSERT INTO quotations_text(rowid, customer, contact, email, number, assembly_name)"
    " VALUES (new.id, new.customer, new.contact, new.email, new.number, new.assembly_name); END;"
    "CREATE TABLE customers("
    " name TEXT PRIMARY KEY,"
    " contact TEXT NOT NULL DEFAULT '',"
    " email TEXT NOT NULL DEFAULT '',"
    " used TEXT NOT NULL DEFAULT '');",
};
// Follows from the number of steps, so a new entry raises the version by itself. Entry v leads
// from version v to v + 1.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

// The ORDER BY part for a column. search() splits it at every comma followed by a blank, so a
// single term must not contain that pair. The texts are fixed, so nothing the user typed gets into
// the SQL here.
const char* column_sql(Column c) {
    switch (c) {
        case Column::File:
            return "file";
        case Column::Number:
            // Compared as a number first, so "9" comes before "10"; texts with the same leading
            // number, such as "12" and "12a", are then ordered as text.
            return "CAST(number AS INTEGER), number";
        case Column::Revision:
            return "revision";
        case Column::Customer:
            // NOCASE ignores case for the ASCII letters only; "Č" and "č" still count as
            // different.
            return "customer COLLATE NOCASE";
        case Column::Email:
            return "email COLLATE NOCASE";
        case Column::Contact:
            return "contact";
        case Column::Line:
            return "line";
        case Column::System:
            return "system";
        case Column::Diameter:
            // The diameter is stored as text; without the cast "100" would come before "80".
            return "CAST(dn1 AS INTEGER)";
        case Column::Height:
            return "height";
        case Column::Assemblies:
            return "assemblies";
        case Column::PriceNet:
            return "price_net";
        case Column::PriceGross:
            return "price_gross";
        case Column::Date:
            return "date";
        case Column::Validity:
            return "validity";
        case Column::Author:
            return "author COLLATE NOCASE";
        case Column::Status:
            return "status";
        case Column::Saved:
            return "saved";
    }
    return "date";
}

// The user's words as an FTS5 query: each word a quoted prefix, all of them required; no
// character of the text can act as query syntax.
std::string match_query(const std::string& text) {
    // The text nov cp"1 becomes "nov"* "cp""1"*, and FTS5 takes the blank between the two as AND.
    // A text of blanks alone gives an empty result, which search() takes as no text condition.
    std::string out, word;
    auto flush = [&] {
        if (word.empty()) return;
        if (!out.empty()) out += ' ';
        out += '"';
        for (char ch : word) {
            // A quote inside a quoted FTS5 string is written twice; a single one would end the
            // string early.
            if (ch == '"') out += '"';
            out += ch;
        }
        // The star must stand outside the closing quote, or it would be part of the word instead
        // of marking a prefix.
        out += "\"*";
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r')
            flush();
        else
            word += ch;
    }
    // The last word has no blank after it to trigger the flush.
    flush();
    return out;
}

// Owns one prepared statement and finalizes it at the end of the scope. Test it with operator bool
// before binding or stepping. Parameters count from 1, result columns from 0.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        // On an error the reason stays with the connection, where fail() picks it up, so a caller
        // should call fail() before doing anything else with the connection.
        if (sq->prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &s_, nullptr) !=
            SQLITE_OK)
            s_ = nullptr;
    }
    // Finalizing a null statement does nothing, so a failed preparation needs no special case.
    ~Statement() { sq->finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s_ != nullptr; }
    void bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as the result
        // of now_iso() may be gone before step().
        sq->bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, double v) { sq->bind_double(s_, i, v); }
    void bind(int i, int v) { sq->bind_int(s_, i, v); }
    void bind_blob(int i, const std::string& v) {
        sq->bind_blob64(s_, i, v.data(), v.size(), SQLITE_TRANSIENT);
    }
    int step() { return sq->step(s_); }
    std::string text(int i) const {
        // The text is fetched before its length, since fetching may convert the value and change
        // its size. A NULL column gives a null pointer and is read as empty text.
        const auto* p = reinterpret_cast<const char*>(sq->column_text(s_, i));
        return p ? std::string(p, static_cast<size_t>(sq->column_bytes(s_, i))) : std::string();
    }
    double real(int i) const { return sq->column_double(s_, i); }
    int integer(int i) const { return sq->column_int(s_, i); }
    sqlite3_stmt* get() { return s_; }

  private:
    sqlite3_stmt* s_ = nullptr;
};

// One connection to one register file. open() must succeed before any other method is used. Writes
// run inside transaction(), reads go straight to the connection, and a method that returns false
// leaves its reason in error_.
class SqliteRegister : public Register {
  public:
    // SQLite may hand out a connection even when opening fails, and it accepts null, so this is
    // right after a failed open() too.
    ~SqliteRegister() override { sq->close_v2(db_); }

    bool open(const std::string& path) {
        // NOMUTEX switches off the connection's own locking, so one register object must not be
        // used by two threads at the same time.
        if (sq->open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
            return fail();
        sq->busy_timeout(db_, kBusyTimeoutMs);
        // A damaged or foreign file can only fail, never be written into further.
        sq->db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sq->extended_result_codes(db_, 1);
        // The customer list is searched as the server's is: any case, any diacritics.
        sq->create_function(
            db_, "duno_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context* ctx, int, sqlite3_value** v) {
                // An SQL NULL arrives as a null pointer and is folded as empty text.
                const auto* t = reinterpret_cast<const char*>(sq->value_text(v[0]));
                const std::string folded = fold_for_search(t ? t : "");
                sq->result_text(ctx, folded.data(), static_cast<int>(folded.size()),
                                SQLITE_TRANSIENT);
            },
            nullptr, nullptr);
        // WAL lets searches run beside a writer; the file stays on the local disk.
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
            !exec("PRAGMA foreign_keys=ON"))
            return false;
        // Comes last, so the schema is made on a connection that is already set up.
        return migrate();
    }

    bool record(const QuotationRecord& r) override {
        // Refused before the transaction starts, so an oversized file never makes other writers
        // wait.
        if (r.content.size() > kMaxContentBytes)
            return fail_with("Súbor je pre register príliš veľký.");
        // Both writes share one transaction, so a quotation is not stored without its customer
        // being noted.
        return transaction([&] { return upsert(r) && note_customer(r); });
    }

    bool replace_all(const std::function<bool(QuotationRecord&)>& next) override {
        // Existing rows are updated rather than deleted and inserted anew, which is how their
        // status survives. With A, B and C in the register and next() giving B and D, the result
        // is B with its old status and D as a draft. The customer list is only added to.
        return transaction([&] {
            // The temporary table is private to this connection and stays until it closes, so a
            // second rebuild finds it there and has to empty it first.
            if (!exec("CREATE TEMP TABLE IF NOT EXISTS kept(file TEXT PRIMARY KEY)") ||
                !exec("DELETE FROM kept"))
                return false;
            QuotationRecord r;
            while (next(r)) {
                // The path of an oversized record is not put into kept, so an older row of the
                // same file is removed at the end.
                if (r.content.size() > kMaxContentBytes) continue;
                // OR IGNORE lets the same file come twice; the later record then overwrites the
                // earlier one.
                Statement k(db_, "INSERT OR IGNORE INTO kept(file) VALUES (?1)");
                if (!k) return fail();
                k.bind(1, r.file);
                if (k.step() != SQLITE_DONE) return fail();
                if (!upsert(r) || !note_customer(r)) return false;
            }
            // If next() gave no record at all, kept is empty and this empties the register.
            return exec("DELETE FROM quotations WHERE file NOT IN (SELECT file FROM kept)") &&
                   exec("DELETE FROM kept");
        });
    }

    bool search(const Query& q, std::vector<QuotationRecord>& out) override {
        out.clear();
        // WHERE 1 lets every condition below begin with AND. The order of the columns is the order
        // of the indexes read in the loop further down; content is left out so that a long result
        // does not carry the bytes of every file.
        std::string sql =
            "SELECT file, number, revision, customer, email, contact, line, system, dn1, dn2,"
            " height, assemblies, price_net, price_gross, date, validity, author, assembly_name,"
            " status, saved FROM quotations WHERE 1";
        const std::string match = match_query(q.text);
        if (!match.empty())
            sql += " AND id IN (SELECT rowid FROM quotations_text WHERE quotations_text MATCH ?1)";
        // Dates are compared as text, which is right because ISO dates sort the same way as the
        // days they name.
        if (!q.date_from.empty()) sql += " AND date >= ?2";
        if (!q.date_to.empty()) sql += " AND date <= ?3";
        if (!q.line.empty()) sql += " AND line = ?4";
        if (q.min_price) sql += " AND price_gross >= ?5";
        if (q.max_price) sql += " AND price_gross <= ?6";
        // With today 2024-05-30 and 3 days, this keeps validities from 2024-05-30 to 2024-06-02. A
        // quotation without a validity drops out, as empty text sorts before any date.
        if (q.expiring_within_days)
            sql += " AND validity >= ?7 AND validity <= date(?7, '+' || ?8 || ' days')";
        if (!q.statuses.empty()) {
            sql += " AND status IN (";
            // The numbers come from the enum, so they can go into the SQL directly: Sent and
            // Rejected give "1,3".
            for (size_t i = 0; i < q.statuses.size(); ++i)
                sql += (i ? "," : "") + std::to_string(static_cast<int>(q.statuses[i]));
            sql += ")";
        }
        std::string order = column_sql(q.sort);
        // Each part of a compound order goes the same way; the order of recording breaks ties
        // (the row id, which every index holds, so an indexed column needs no sort).
        std::string ordered;
        // Number in descending order becomes "CAST(number AS INTEGER) DESC, number DESC, id DESC".
        // Without the split only the last term would get the direction.
        size_t start = 0;
        while (start <= order.size()) {
            size_t comma = order.find(", ", start);
            // The last term runs to the end of the text; start then lands beyond it and the loop
            // ends.
            if (comma == std::string::npos) comma = order.size();
            if (!ordered.empty()) ordered += ", ";
            ordered += order.substr(start, comma - start) + (q.descending ? " DESC" : " ASC");
            start = comma + 2;
        }
        sql += " ORDER BY " + ordered + (q.descending ? ", id DESC" : ", id ASC");
        if (q.limit > 0) sql += " LIMIT " + std::to_string(q.limit);
        Statement s(db_, sql);
        if (!s) return fail();
        // Each bind repeats the condition under which its placeholder was added above. The two
        // lists must stay alike, since binding a parameter the statement lacks is an error. The
        // fixed numbers let conditions be absent without moving the others.
        if (!match.empty()) s.bind(1, match);
        if (!q.date_from.empty()) s.bind(2, q.date_from);
        if (!q.date_to.empty()) s.bind(3, q.date_to);
        if (!q.line.empty()) s.bind(4, q.line);
        if (q.min_price) s.bind(5, *q.min_price);
        if (q.max_price) s.bind(6, *q.max_price);
        if (q.expiring_within_days) {
            s.bind(7, q.today);
            s.bind(8, *q.expiring_within_days);
        }
        int rc;
        // Any result other than a row ends the loop; only SQLITE_DONE means the result is
        // complete. After an error, out may hold the rows read so far.
        while ((rc = s.step()) == SQLITE_ROW) {
            QuotationRecord r;
            r.file = s.text(0);
            r.number = s.text(1);
            r.revision = s.integer(2);
            r.customer = s.text(3);
            r.email = s.text(4);
            r.contact = s.text(5);
            r.line = s.text(6);
            r.system = s.text(7);
            r.dn1 = s.text(8);
            r.dn2 = s.text(9);
            r.height = s.real(10);
            r.assemblies = s.integer(11);
            r.price_net = s.real(12);
            r.price_gross = s.real(13);
            r.date = s.text(14);
            r.validity = s.text(15);
            r.author = s.text(16);
            r.assembly_name = s.text(17);
            const int st = s.integer(18);
            // A stored number outside the enum is read as a draft, so no invalid Status gets out
            // of here.
            r.status = st >= 0 && st <= 3 ? static_cast<Status>(st) : Status::Draft;
            r.saved = s.text(19);
            out.push_back(std::move(r));
        }
        return rc == SQLITE_DONE || fail();
    }

    bool set_status(const std::string& file, Status st) override {
        return transaction([&] {
            Statement s(db_, "UPDATE quotations SET status = ?1 WHERE file = ?2");
            if (!s) return fail();
            s.bind(1, static_cast<int>(st));
            s.bind(2, file);
            if (s.step() != SQLITE_DONE) return fail();
            // SQLite counts a matched row as changed even when the value stays the same, so
            // setting the present status again succeeds and 0 means the file has no row. Returning
            // false also rolls the transaction back.
            if (sq->changes(db_) == 0) return fail_with("Cenová ponuka nie je v registri: " + file);
            return true;
        });
    }

    bool content(const std::string& file, std::string& bytes) override {
        // Works on at most one row, as file is unique; finishing at the first step therefore means
        // the file is unknown.
        Statement s(db_, "SELECT length(content), content FROM quotations WHERE file = ?1");
        if (!s) return fail();
        s.bind(1, file);
        const int rc = s.step();
        if (rc == SQLITE_DONE) return fail_with("Cenová ponuka nie je v registri: " + file);
        if (rc != SQLITE_ROW) return fail();
        // The length is asked before the bytes are taken, so a damaged register cannot make
        // the program hold more than a quotation file may be.
        const sqlite3_int64 n = sq->column_int64(s.get(), 0);
        // A NULL content has no length and reads as 0, which gives an empty result rather than an
        // error.
        if (n < 0 || static_cast<sqlite3_uint64>(n) > kMaxContentBytes)
            return fail_with("Obsah súboru v registri je poškodený: " + file);
        // SQLite returns a null pointer for an empty blob, so an empty string takes its place; n
        // is 0 then and nothing is copied.
        const void* p = sq->column_blob(s.get(), 1);
        bytes.assign(static_cast<const char*>(p ? p : ""), static_cast<size_t>(n));
        return true;
    }

    bool customers(const std::string& text, int limit, std::vector<Customer>& out) override {
        out.clear();
        Statement s(db_,
                    "SELECT name, contact, email FROM customers WHERE instr(duno_fold(name), ?1)"
                    " ORDER BY used DESC, name LIMIT ?2");
        if (!s) return fail();
        // Folded just like the names in the query, so "NOVÁK" finds "Novák" and "novak". An empty
        // text is contained in every name and lists the most recent customers.
        s.bind(1, fold_for_search(text));
        // Here a limit of 0 or less means 20 rows, unlike in search(), where it means all.
        s.bind(2, limit > 0 ? limit : 20);
        int rc;
        while ((rc = s.step()) == SQLITE_ROW) out.push_back({s.text(0), s.text(1), s.text(2)});
        return rc == SQLITE_DONE || fail();
    }

    bool set_customer(const Customer& c) override {
        if (c.name.empty()) return fail_with("Odberateľ potrebuje meno.");
        // Contact and e-mail are overwritten even with empty text, so a hand edit can clear them;
        // note_customer() keeps the old value in that case. The new time in used moves the
        // customer to the front of the list.
        return transaction([&] {
            Statement s(db_,
                        "INSERT INTO customers(name, contact, email, used) VALUES (?1, ?2, ?3, ?4)"
                        " ON CONFLICT(name) DO UPDATE SET contact = excluded.contact,"
                        " email = excluded.email, used = excluded.used");
            if (!s) return fail();
            s.bind(1, c.name);
            s.bind(2, c.contact);
            s.bind(3, c.email);
            s.bind(4, now_iso());
            return s.step() == SQLITE_DONE || fail();
        });
    }

    bool remove_customer(const std::string& name) override {
        // Only the list entry goes; quotations of the customer stay, and the next save of one with
        // this name adds the customer again.
        return transaction([&] {
            Statement s(db_, "DELETE FROM customers WHERE name = ?1");
            if (!s) return fail();
            s.bind(1, name);
            if (s.step() != SQLITE_DONE) return fail();
            if (sq->changes(db_) == 0) return fail_with("Odberateľ nie je v zozname: " + name);
            return true;
        });
    }

    const std::string& error() const override { return error_; }

  private:
    bool fail() {
        // The message is copied at once, because the next call on the connection may replace it.
        // There is no connection to ask when SQLite could not even allocate one.
        error_ = db_ ? sq->errmsg(db_) : "SQLite";
        return false;
    }
    bool fail_with(const std::string& text) {
        error_ = text;
        return false;
    }
    bool exec(const char* sql) {
        return sq->exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
    }

    // One write transaction; any failure inside rolls everything back.
    template <typename F>
    bool transaction(F&& body) {
        // Nothing has begun if this fails, so there is nothing to roll back. SQLite does not nest
        // BEGIN, so a body must not call a method that opens a transaction itself.
        if (!exec("BEGIN IMMEDIATE")) return false;
        bool ok = body();
        // A commit can fail too, and it then takes the same path as a failure in the body.
        if (ok) ok = exec("COMMIT");
        if (!ok) {
            const std::string why = error_;
            // Called directly with its result ignored: after some errors SQLite has already rolled
            // back by itself, and the failure to report is the first one, kept in why.
            sq->exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            error_ = why;
        }
        return ok;
    }

    // Gives 0 for a new file, since max() over an empty table is NULL and NULL reads as 0, and -1
    // when the version cannot be read.
    int schema_version() {
        Statement s(db_, "SELECT max(version) FROM schema_version");
        if (!s || s.step() != SQLITE_ROW) return -1;
        return s.integer(0);
    }

    bool migrate() {
        // The version is read under the write lock. When two programs open a new file together,
        // the second waits, then finds the schema in place and has no step left to do.
        return transaction([&] {
            if (!exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)"))
                return false;
            int v = schema_version();
            if (v < 0) return fail();
            // A file with a higher version may have a layout this program does not know, so it is
            // refused before any quotation is written.
            if (v > kSchemaVersion)
                return fail_with("Register ponúk je z novšej verzie programu (schéma " +
                                 std::to_string(v) + ").");
            // A new file starts at 0 and takes every step in turn. All steps and their version
            // rows share one transaction, so a failure leaves the file at the version it had.
            for (; v < kSchemaVersion; ++v) {
                if (!exec(kMigrations[v])) return false;
                Statement s(db_, "INSERT INTO schema_version(version) VALUES (?1)");
                if (!s) return fail();
                s.bind(1, v + 1);
                if (s.step() != SQLITE_DONE) return fail();
            }
            return true;
        });
    }

    bool upsert(const QuotationRecord& r) {
        // An update keeps the row's id, and the triggers of the schema bring the full-text index
        // along, so no separate write to it is needed. The update list leaves status out on
        // purpose: a file saved again stays sent, accepted or rejected. A new column must be added
        // to the insert list, the update list and the binds.
        Statement s(db_,
                    "INSERT INTO quotations(file, number, revision, customer, email, contact, line,"
                    " system, dn1, dn2, height, assemblies, price_net, price_gross, date, validity,"
                    " author, assembly_name, status, saved, content) VALUES (?1, ?2, ?3, ?4, ?5,"
                    " ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21)"
                    " ON CONFLICT(file) DO UPDATE SET number = excluded.number,"
                    " revision = excluded.revision, customer = excluded.customer,"
                    " email = excluded.email, contact = excluded.contact, line = excluded.line,"
                    " system = excluded.system, dn1 = excluded.dn1, dn2 = excluded.dn2,"
                    " height = excluded.height, assemblies = excluded.assemblies,"
                    " price_net = excluded.price_net, price_gross = excluded.price_gross,"
                    " date = excluded.date, validity = excluded.validity,"
                    " author = excluded.author, assembly_name = excluded.assembly_name,"
                    " saved = excluded.saved, content = excluded.content");
        if (!s) return fail();
        s.bind(1, r.file);
        s.bind(2, r.number);
        s.bind(3, r.revision);
        s.bind(4, r.customer);
        s.bind(5, r.email);
        s.bind(6, r.contact);
        s.bind(7, r.line);
        s.bind(8, r.system);
        s.bind(9, r.dn1);
        s.bind(10, r.dn2);
        s.bind(11, r.height);
        s.bind(12, r.assemblies);
        s.bind(13, r.price_net);
        s.bind(14, r.price_gross);
        s.bind(15, r.date);
        s.bind(16, r.validity);
        s.bind(17, r.author);
        s.bind(18, r.assembly_name);
        // Takes effect for a new row only, because the update does not touch the status.
        s.bind(19, static_cast<int>(r.status));
        // A record without a save time is stamped with the present moment.
        s.bind(20, r.saved.empty() ? now_iso() : r.saved);
        s.bind_blob(21, r.content);
        return s.step() == SQLITE_DONE || fail();
    }

    bool note_customer(const QuotationRecord& r) {
        // Only the first customer line is the name: "Firma A\nSklad 2" is noted as "Firma A".
        // Without a line break find() gives npos and the whole text is taken.
        const std::string name = r.customer.substr(0, r.customer.find('\n'));
        // A quotation without a customer is no failure; false here would undo the recording of the
        // quotation itself.
        if (name.empty()) return true;
        // An empty contact or e-mail in the quotation leaves the known one in place, so an
        // incomplete quotation does not erase what earlier ones gave.
        Statement s(db_,
                    "INSERT INTO customers(name, contact, email, used) VALUES (?1, ?2, ?3, ?4)"
                    " ON CONFLICT(name) DO UPDATE SET contact = CASE WHEN excluded.contact = ''"
                    " THEN contact ELSE excluded.contact END, email = CASE WHEN excluded.email"
                    " = '' THEN email ELSE excluded.email END, used = excluded.used");
        if (!s) return fail();
        s.bind(1, name);
        s.bind(2, r.contact);
        s.bind(3, r.email);
        s.bind(4, r.saved.empty() ? now_iso() : r.saved);
        return s.step() == SQLITE_DONE || fail();
    }

    // Owned by this object and closed in its destructor; null until open() has run.
    sqlite3* db_ = nullptr;
    std::string error_;
};

}  // namespace

bool register_available() { return true; }

std::unique_ptr<Register> open_register(const std::string& programFolder, std::string& error) {
    // Must come before the object is made: even its destructor calls SQLite through sq.
    if (!load_sqlite(error)) return nullptr;
    auto r = std::make_unique<SqliteRegister>();
    if (!r->open(path_text(to_path(register_path(programFolder))))) {
        // Copied out before the return, which destroys the register together with its error text.
        error = r->error();
        return nullptr;
    }
    return r;
}

}  // namespace duno::reg
