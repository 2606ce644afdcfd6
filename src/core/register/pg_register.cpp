// The register on a PostgreSQL server that several programs of an office share. The server
// is named by a libpq connection text from the installation settings; the password, where the
// server wants one, comes from libpq's own service file or password file, never from there.
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>
#include <type_traits>

#include "base/funkcie.h"
#include "base/os.h"
#include "register/register.h"
#include "register/search_text.h"

namespace duno::reg {
namespace {

// libpq, with the TLS, Kerberos and LDAP libraries it brings, is opened when a register on a
// server is first used: linked in, loading them was a sixth of the desktop program's start.
struct Libpq {
    // decltype does not evaluate its operand, so each pointer takes its exact signature from
    // libpq-fe.h while the program gets no link dependency on the library.
    decltype(&::PQclear) clear;
    decltype(&::PQcmdTuples) cmdTuples;
    decltype(&::PQconnectdb) connectdb;
    decltype(&::PQconninfoFree) conninfoFree;
    decltype(&::PQconninfoParse) conninfoParse;
    decltype(&::PQerrorMessage) errorMessage;
    decltype(&::PQexec) exec;
    decltype(&::PQexecParams) execParams;
    decltype(&::PQfinish) finish;
    decltype(&::PQfreemem) freemem;
    decltype(&::PQgetlength) getlength;
    decltype(&::PQgetvalue) getvalue;
    decltype(&::PQntuples) ntuples;
    decltype(&::PQresultStatus) resultStatus;
    decltype(&::PQsetClientEncoding) setClientEncoding;
    decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
    decltype(&::PQstatus) status;
};

// Set by the entry points below before anything here talks to a server.
const Libpq* pq = nullptr;

// The library is opened once per process, on the first call. Later calls repeat that outcome, a
// failure included, so a library installed meanwhile is found only after a restart. why is static
// because the lambda fills it once and every later failing call still needs it for the message.
bool load_libpq(std::string& error) {
    static std::string why;
    static const Libpq* const loaded = []() -> const Libpq* {
        static Libpq f{};
        void* library = os::open_library(DUNO_LIBPQ_FILE, why);
        if (!library) return nullptr;
        bool all = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
                os::library_function(library, name));
            // One missing function rejects the library as a whole, so a non-null pq has all its
            // pointers set.
            all = all && fn;
        };
        get(f.clear, "PQclear");
        get(f.cmdTuples, "PQcmdTuples");
        get(f.connectdb, "PQconnectdb");
        get(f.conninfoFree, "PQconninfoFree");
        get(f.conninfoParse, "PQconninfoParse");
        get(f.errorMessage, "PQerrorMessage");
        get(f.exec, "PQexec");
        get(f.execParams, "PQexecParams");
        get(f.finish, "PQfinish");
        get(f.freemem, "PQfreemem");
        get(f.getlength, "PQgetlength");
        get(f.getvalue, "PQgetvalue");
        get(f.ntuples, "PQntuples");
        get(f.resultStatus, "PQresultStatus");
        get(f.setClientEncoding, "PQsetClientEncoding");
        get(f.setNoticeProcessor, "PQsetNoticeProcessor");
        get(f.status, "PQstatus");
        if (!all) why = "chýbajú v nej funkcie";
        return all ? &f : nullptr;
    }();
    // Stays null after a failure, so a caller must stop when this function returns false.
    pq = loaded;
    if (!loaded)
        error = "Register na serveri sa nedá použiť: knižnica PostgreSQL " DUNO_LIBPQ_FILE
                " sa nedá načítať (" +
                why + ").";
    return loaded != nullptr;
}

// Entry i takes the schema from version i to i + 1. A server that has recorded a version does not
// run that entry again, so a change of schema belongs in a new entry at the end, not in an
// existing one. An entry may hold several statements because migrate() sends it through PQexec;
// PQexecParams would take only one. The UNIQUE on file and the primary key on name are what the ON
// CONFLICT clauses below rely on.
const char* const kMigrations[] = {
    // 1
    "CREATE TABLE quotations("
    " id BIGSERIAL PRIMARY KEY,"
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
    " height DOUBLE PRECISION NOT NULL DEFAULT 0,"
    " assemblies INTEGER NOT NULL DEFAULT 0,"
    " price_net DOUBLE PRECISION NOT NULL DEFAULT 0,"
    " price_gross DOUBLE PRECISION NOT NULL DEFAULT 0,"
    " date TEXT NOT NULL DEFAULT '',"
    " validity TEXT NOT NULL DEFAULT '',"
    " author TEXT NOT NULL DEFAULT '',"
    " assembly_name TEXT NOT NULL DEFAULT '',"
    " status INTEGER NOT NULL DEFAULT 0,"
    " saved TEXT NOT NULL DEFAULT '',"
    " search TEXT NOT NULL DEFAULT '',"
    " content BYTEA);"
    "CREATE INDEX quotations_date ON quotations(date);"
    "CREATE INDEX quotations_validity ON quotations(validity);"
    "CREATE INDEX quotations_price ON quotations(price_gross);"
    "CREATE TABLE customers("
    " name TEXT PRIMARY KEY,"
    " contact TEXT NOT NULL DEFAULT '',"
    " email TEXT NOT NULL DEFAULT '',"
    " used TEXT NOT NULL DEFAULT '',"
    " search TEXT NOT NULL DEFAULT '');"
    "CREATE SEQUENCE quotation_numbers;",
};
// Follows the array by itself: with one entry the version is 1.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

// Keeps two programs from making the schema at once.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(1146506831)";

// The result goes into ORDER BY as SQL text, so it comes only from these fixed strings. A comma
// followed by a space separates two sort keys, and search() splits there; an expression must not
// contain that pair inside itself.
const char* column_sql(Column c) {
    switch (c) {
        case Column::File:
            return "file";
        case Column::Number:
            // Numbers made of digits sort by value, 9 before 10; the others become NULL and are
            // ordered among themselves by the second key, the text. Eighteen digits always fit a
            // BIGINT, so the cast cannot fail. The comma in {1,18} has no space after it and is
            // not taken for a separator.
            return "(CASE WHEN number ~ '^[0-9]{1,18}$' THEN number::BIGINT END), number";
        case Column::Revision:
            return "revision";
        case Column::Customer:
            return "lower(customer)";
        case Column::Email:
            return "lower(email)";
        case Column::Contact:
            return "contact";
        case Column::Line:
            return "line";
        case Column::System:
            return "system";
        case Column::Diameter:
            // As text 80 would come after 150. Nine digits always fit an INTEGER, and any other
            // content becomes NULL instead of failing the whole query.
            return "(CASE WHEN dn1 ~ '^[0-9]{1,9}$' THEN dn1::INTEGER END)";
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
            return "lower(author)";
        case Column::Status:
            return "status";
        case Column::Saved:
            return "saved";
    }
    return "date";
}

// A LIKE pattern's own characters taken as text.
std::string like_escaped(const std::string& word) {
    // Backslash is LIKE's default escape character, so 50%_a becomes 50\%\_a. Going byte by byte
    // is right for UTF-8, whose multibyte characters contain no ASCII bytes.
    std::string out;
    for (char ch : word) {
        if (ch == '%' || ch == '_' || ch == '\\') out += '\\';
        out += ch;
    }
    return out;
}

// Gathers the values of one statement and hands back the placeholder to put in its text, so the
// values themselves never become SQL. Several add() calls in one expression may run in any order;
// each placeholder carries its own number, so the statement still matches its values.
class Params {
  public:
    std::string add(std::string v, bool binary = false) {
        values_.push_back(std::move(v));
        binary_.push_back(binary ? 1 : 0);
        // The size after the push gives numbers from 1, as PostgreSQL counts parameters: the first
        // value is $1.
        return "$" + std::to_string(values_.size());
    }
    std::string add(double v) {
        char b[64];
        // Seventeen significant digits bring back the same double: 0.1 travels as
        // 0.10000000000000001. The cast fixes the type, since exec() declares none.
        std::snprintf(b, sizeof b, "%.17g", v);
        return add(std::string(b)) + "::DOUBLE PRECISION";
    }
    std::string add(int v) { return add(std::to_string(v)) + "::INTEGER"; }
    PGresult* exec(PGconn* c, const std::string& sql, int resultFormat = 0) const {
        // The pointers lead into values_, so they hold only while no value is added; libpq needs
        // them just for the call.
        std::vector<const char*> p;
        std::vector<int> len;
        for (const std::string& v : values_) {
            p.push_back(v.data());
            len.push_back(static_cast<int>(v.size()));
        }
        // The null stands for the parameter types, which the server then works out from the
        // context or from the casts add() appends. resultFormat 1 asks for binary columns, 0 for
        // text.
        return pq->execParams(c, sql.c_str(), static_cast<int>(p.size()), nullptr, p.data(),
                              len.data(), binary_.data(), resultFormat);
    }

  private:
    std::vector<std::string> values_;
    std::vector<int> binary_;
};

// Owns one PGresult and clears it once, which is why copying is forbidden. A null result, as libpq
// gives when it runs out of memory, counts as a fatal error, so ok() is false for it too. Rows may
// be read only after ok().
class Result {
  public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { pq->clear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    bool ok() const {
        const ExecStatusType s = pq->resultStatus(r_);
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    int rows() const { return pq->ntuples(r_); }
    std::string text(int row, int col) const {
        // The length is taken from libpq, so bytes of a binary column survive even where they are
        // zero. An SQL NULL reads as an empty string.
        return std::string(pq->getvalue(r_, row, col),
                           static_cast<size_t>(pq->getlength(r_, row, col)));
    }
    double real(int row, int col) const { return std::atof(pq->getvalue(r_, row, col)); }
    int integer(int row, int col) const { return std::atoi(pq->getvalue(r_, row, col)); }
    PGresult* get() const { return r_; }

  private:
    PGresult* r_;
};

// One connection, used by all methods. A method that fails leaves its reason in error_ and returns
// false. Work made of several statements runs inside transaction(); a single statement outside it
// commits on its own. Nothing may be called before open() has succeeded.
class PgRegister : public Register {
  public:
    ~PgRegister() override { pq->finish(c_); }

    bool open(const std::string& server) {
        // A failed connection also returns an object, which holds the message fail() reads and
        // which the destructor must still finish.
        c_ = pq->connectdb(server.c_str());
        if (pq->status(c_) != CONNECTION_OK) return fail();
        // The server's notices (a table that already exists) are no user's business; libpq
        // would print them on standard error.
        pq->setNoticeProcessor(
            c_, [](void*, const char*) {}, nullptr);
        // Texts go and come as UTF-8, whatever the server's own encoding.
        if (pq->setClientEncoding(c_, "UTF8") != 0) return fail();
        return migrate();
    }

    bool record(const QuotationRecord& r) override {
        if (r.content.size() > kMaxContentBytes)
            return fail_with("Súbor je pre register príliš veľký.");
        // The quotation and its customer are stored together or not at all.
        return transaction([&] { return upsert(r) && note_customer(r); });
    }

    // Makes the register hold just the records next() delivers: each is stored and its file noted
    // in kept, and at the end the rows not noted are deleted. One transaction covers it all, so
    // other programs see the old content until the commit, and an error leaves that content in
    // place.
    bool replace_all(const std::function<bool(QuotationRecord&)>& next) override {
        return transaction([&] {
            // A temporary table lives as long as the connection, so a second call finds it there
            // and has to empty it.
            if (!exec("CREATE TEMP TABLE IF NOT EXISTS kept(file TEXT PRIMARY KEY)") ||
                !exec("DELETE FROM kept"))
                return false;
            // The same record serves every round: a field that next() does not set keeps its value
            // from the round before.
            QuotationRecord r;
            while (next(r)) {
                // Skipped before it is noted in kept, so a row this file already had goes with the
                // final DELETE.
                if (r.content.size() > kMaxContentBytes) continue;
                Params p;
                const std::string f = p.add(r.file);
                if (!ok(p.exec(c_,
                               "INSERT INTO kept(file) VALUES (" + f + ") ON CONFLICT DO NOTHING")))
                    return false;
                if (!upsert(r) || !note_customer(r)) return false;
            }
            // With nothing delivered kept is empty and all quotations are deleted. NOT IN works
            // because kept.file is a primary key and so never NULL; a single NULL there would stop
            // every deletion.
            return exec("DELETE FROM quotations WHERE file NOT IN (SELECT file FROM kept)") &&
                   exec("DELETE FROM kept");
        });
    }

    bool search(const Query& q, std::vector<QuotationRecord>& out) override {
        out.clear();
        Params p;
        // WHERE TRUE lets each filter below simply append its own AND.
        std::string sql =
            "SELECT file, number, revision, customer, email, contact, line, system, dn1, dn2,"
            " height, assemblies, price_net, price_gross, date, validity, author, assembly_name,"
            " status, saved FROM quotations WHERE TRUE";
        // Every word has to be found. The space in the pattern ties a word to a place after a
        // space in the search column: "ova" does not match " nova", while "nov" does.
        for (const std::string& w : search_words(q.text))
            sql += " AND search LIKE " + p.add("% " + like_escaped(w) + "%");
        if (!q.date_from.empty()) sql += " AND date >= " + p.add(q.date_from);
        if (!q.date_to.empty()) sql += " AND date <= " + p.add(q.date_to);
        if (!q.line.empty()) sql += " AND line = " + p.add(q.line);
        // The test is for a limit being given, so a limit of 0 still applies.
        if (q.min_price) sql += " AND price_gross >= " + p.add(*q.min_price);
        if (q.max_price) sql += " AND price_gross <= " + p.add(*q.max_price);
        if (q.expiring_within_days) {
            // One value used twice under the same placeholder. DATE + INTEGER adds days, and
            // to_char turns the sum back into text to compare with the column: from 2024-03-01
            // within 7 days the upper bound is 2024-03-08. A row with an empty validity fails the
            // lower bound.
            const std::string today = p.add(q.today);
            sql += " AND validity >= " + today + " AND validity <= to_char(" + today + "::DATE + " +
                   p.add(*q.expiring_within_days) + ", 'YYYY-MM-DD')";
        }
        if (!q.statuses.empty()) {
            // Only integers made from the enum enter the text, so they need no parameters:
            // statuses 0 and 2 give IN (0,2).
            sql += " AND status IN (";
            for (size_t i = 0; i < q.statuses.size(); ++i)
                sql += (i ? "," : "") + std::to_string(static_cast<int>(q.statuses[i]));
            sql += ")";
        }
        const std::string order = column_sql(q.sort);
        std::string ordered;
        size_t start = 0;
        // The direction has to follow each key, not just the last one: a descending Number becomes
        // "(CASE ...) DESC NULLS LAST, number DESC NULLS LAST". After the last key start is size +
        // 2, which ends the loop. NULL placement is spelled out so that descending is the exact
        // reverse of ascending.
        while (start <= order.size()) {
            size_t comma = order.find(", ", start);
            if (comma == std::string::npos) comma = order.size();
            if (!ordered.empty()) ordered += ", ";
            ordered += order.substr(start, comma - start) +
                       (q.descending ? " DESC NULLS LAST" : " ASC NULLS FIRST");
            start = comma + 2;
        }
        // The unique id settles ties, so a LIMIT cuts equal rows at the same place each time.
        sql += " ORDER BY " + ordered + (q.descending ? ", id DESC" : ", id ASC");
        if (q.limit > 0) sql += " LIMIT " + std::to_string(q.limit);
        Result r(p.exec(c_, sql));
        if (!r.ok()) return fail();
        for (int i = 0; i < r.rows(); ++i) {
            QuotationRecord x;
            // The column numbers follow the SELECT list above; a column inserted there shifts all
            // those after it.
            x.file = r.text(i, 0);
            x.number = r.text(i, 1);
            x.revision = r.integer(i, 2);
            x.customer = r.text(i, 3);
            x.email = r.text(i, 4);
            x.contact = r.text(i, 5);
            x.line = r.text(i, 6);
            x.system = r.text(i, 7);
            x.dn1 = r.text(i, 8);
            x.dn2 = r.text(i, 9);
            x.height = r.real(i, 10);
            x.assemblies = r.integer(i, 11);
            x.price_net = r.real(i, 12);
            x.price_gross = r.real(i, 13);
            x.date = r.text(i, 14);
            x.validity = r.text(i, 15);
            x.author = r.text(i, 16);
            x.assembly_name = r.text(i, 17);
            const int st = r.integer(i, 18);
            // A number outside the enum's known range is shown as Draft instead of being cast to a
            // status that does not exist.
            x.status = st >= 0 && st <= 3 ? static_cast<Status>(st) : Status::Draft;
            x.saved = r.text(i, 19);
            out.push_back(std::move(x));
        }
        return true;
    }

    bool set_status(const std::string& file, Status st) override {
        Params p;
        const std::string sql = "UPDATE quotations SET status = " + p.add(static_cast<int>(st)) +
                                " WHERE file = " + p.add(file);
        Result r(p.exec(c_, sql));
        if (!r.ok()) return fail();
        // cmdTuples gives the count as text. PostgreSQL counts matched rows, so setting the status
        // a quotation already has is a success; 0 means that no row has this file.
        if (std::strcmp(pq->cmdTuples(r.get()), "0") == 0)
            return fail_with("Cenová ponuka nie je v registri: " + file);
        return true;
    }

    bool content(const std::string& file, std::string& bytes) override {
        // The length is asked before the bytes are taken, so a damaged register cannot make
        // the program hold more than a quotation file may be.
        Params p;
        const std::string f = p.add(file);
        // A row without content counts as length 0 and gives empty bytes; no row at all is the
        // separate error below.
        Result n(p.exec(
            c_, "SELECT coalesce(octet_length(content), 0) FROM quotations WHERE file = " + f));
        if (!n.ok()) return fail();
        if (n.rows() == 0) return fail_with("Cenová ponuka nie je v registri: " + file);
        const long long size = std::atoll(pq->getvalue(n.get(), 0, 0));
        if (size < 0 || static_cast<unsigned long long>(size) > kMaxContentBytes)
            return fail_with("Obsah súboru v registri je poškodený: " + file);
        // The limit is repeated in the statement that fetches the bytes, because another program
        // may change the row between the two. The last argument asks for the binary format, so the
        // file's raw bytes arrive and not their hexadecimal text.
        Result r(p.exec(
            c_,
            "SELECT content FROM quotations WHERE file = " + f +
                " AND coalesce(octet_length(content), 0) <= " + std::to_string(kMaxContentBytes),
            1));
        if (!r.ok()) return fail();
        if (r.rows() == 0) return fail_with("Obsah súboru v registri je poškodený: " + file);
        bytes = r.text(0, 0);
        return true;
    }

    bool customers(const std::string& text, int limit, std::vector<Customer>& out) override {
        out.clear();
        Params p;
        std::string sql = "SELECT name, contact, email FROM customers WHERE TRUE";
        const std::string folded = fold_for_search(text);
        // The text is matched as a whole and anywhere in the name, unlike search(), which takes
        // words and their beginnings. With nothing typed, the most recently used customers are
        // listed.
        if (!folded.empty()) sql += " AND search LIKE " + p.add("%" + like_escaped(folded) + "%");
        sql += " ORDER BY used DESC, name LIMIT " + std::to_string(limit > 0 ? limit : 20);
        Result r(p.exec(c_, sql));
        if (!r.ok()) return fail();
        for (int i = 0; i < r.rows(); ++i)
            out.push_back({r.text(i, 0), r.text(i, 1), r.text(i, 2)});
        return true;
    }

    // An edit by hand: an empty contact or e-mail overwrites the stored one, where note_customer()
    // would keep it. The search column is left out of the update because it depends on the name
    // alone, and the name is the key that matched.
    bool set_customer(const Customer& c) override {
        if (c.name.empty()) return fail_with("Odberateľ potrebuje meno.");
        Params p;
        const std::string sql =
            "INSERT INTO customers(name, contact, email, used, search) VALUES (" + p.add(c.name) +
            ", " + p.add(c.contact) + ", " + p.add(c.email) + ", " + p.add(now_iso()) + ", " +
            p.add(fold_for_search(c.name)) +
            ") ON CONFLICT(name) DO UPDATE SET contact = excluded.contact,"
            " email = excluded.email, used = excluded.used";
        return ok(p.exec(c_, sql));
    }

    bool remove_customer(const std::string& name) override {
        Params p;
        // Only the list entry goes. The quotations keep the name, and recording one of them again
        // brings the customer back through note_customer().
        Result r(p.exec(c_, "DELETE FROM customers WHERE name = " + p.add(name)));
        if (!r.ok()) return fail();
        if (std::strcmp(pq->cmdTuples(r.get()), "0") == 0)
            return fail_with("Odberateľ nie je v zozname: " + name);
        return true;
    }

    bool next_number(int& n) override {
        // A sequence gives no two callers the same value, even at the same moment, and takes none
        // back, so a number fetched and not used leaves a gap.
        Result r(pq->exec(c_, "SELECT nextval('quotation_numbers')"));
        if (!r.ok() || r.rows() != 1) return fail();
        const long long v = std::atoll(pq->getvalue(r.get(), 0, 0));
        // The upper limit lies below the largest 32-bit int, 2147483647, so the cast below cannot
        // overflow.
        if (v < 1 || v > 2000000000) return fail_with("Číslovanie ponúk v registri je vyčerpané.");
        n = static_cast<int>(v);
        return true;
    }

    const std::string& error() const override { return error_; }

  private:
    bool fail() {
        // libpq keeps the message of the connection's latest operation only, so this has to run
        // before the next command is sent.
        error_ = c_ ? pq->errorMessage(c_) : "PostgreSQL";
        while (!error_.empty() && (error_.back() == '\n' || error_.back() == ' '))
            error_.pop_back();
        return false;
    }
    bool fail_with(const std::string& text) {
        error_ = text;
        return false;
    }
    // Takes over the raw result and clears it on return, so a caller must not use it afterwards.
    bool ok(PGresult* raw) {
        Result r(raw);
        return r.ok() || fail();
    }
    bool exec(const char* sql) { return ok(pq->exec(c_, sql)); }

    // Commits when the body returns true, otherwise rolls back. Calls must not be nested:
    // PostgreSQL has no inner transactions, and the inner COMMIT would end the outer one.
    template <typename F>
    bool transaction(F&& body) {
        if (!exec("BEGIN")) return false;
        bool done = body();
        if (done) done = exec("COMMIT");
        if (!done) {
            // The caller is to learn what failed first, so the outcome of the ROLLBACK is dropped
            // and the earlier reason kept.
            const std::string why = error_;
            pq->clear(pq->exec(c_, "ROLLBACK"));
            error_ = why;
        }
        return done;
    }

    bool migrate() {
        return transaction([&] {
            // The lock lasts until the transaction ends. A second program starting at the same
            // time waits here and, under the default isolation, then reads the version the first
            // one committed, so it has nothing left to do.
            if (!exec(kSchemaLock) ||
                !exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)"))
                return false;
            // Each migration adds a row, so the highest one is the current version; an empty table
            // gives 0.
            Result v(pq->exec(c_, "SELECT coalesce(max(version), 0) FROM schema_version"));
            if (!v.ok() || v.rows() != 1) return fail();
            int version = v.integer(0, 0);
            // A newer program may have changed the tables in ways this one does not know, so it
            // refuses to work with them.
            if (version > kSchemaVersion)
                return fail_with("Register ponúk je z novšej verzie programu (schéma " +
                                 std::to_string(version) + ").");
            for (; version < kSchemaVersion; ++version) {
                // The version is also the index of the next entry: from 0 the loop runs
                // kMigrations[0] and records 1. PostgreSQL rolls back table definitions too, so a
                // failed step leaves the old schema.
                if (!exec(kMigrations[version])) return false;
                Params p;
                if (!ok(p.exec(c_, "INSERT INTO schema_version(version) VALUES (" +
                                       p.add(version + 1) + ")")))
                    return false;
            }
            return true;
        });
    }

    // Inserts the quotation or, where its file is already known, updates that row.
    bool upsert(const QuotationRecord& r) {
        Params p;
        std::string values;
        // The field's type picks the add() overload, and with it the cast. The calls below must
        // keep the order of the column list in the INSERT, since values are matched by position.
        auto v = [&](auto x) {
            if (!values.empty()) values += ", ";
            values += p.add(x);
        };
        v(r.file);
        v(r.number);
        v(r.revision);
        v(r.customer);
        v(r.email);
        v(r.contact);
        v(r.line);
        v(r.system);
        v(r.dn1);
        v(r.dn2);
        v(r.height);
        v(r.assemblies);
        v(r.price_net);
        v(r.price_gross);
        v(r.date);
        v(r.validity);
        v(r.author);
        v(r.assembly_name);
        // An enum class converts to none of the add() overloads, so the cast is required.
        v(static_cast<int>(r.status));
        v(r.saved.empty() ? now_iso() : r.saved);
        v(search_text(r));
        // Added apart from the others because it goes in binary form: the BYTEA column gets the
        // bytes as they are.
        values += ", " + p.add(r.content, true);
        // The status is missing from the update on purpose of the statement: a file saved again
        // keeps what set_status() gave it, and r.status counts only for a new row.
        const std::string sql =
            "INSERT INTO quotations(file, number, revision, customer, email, contact, line,"
            " system, dn1, dn2, height, assemblies, price_net, price_gross, date, validity,"
            " author, assembly_name, status, saved, search, content) VALUES (" +
            values +
            ") ON CONFLICT(file) DO UPDATE SET number = excluded.number,"
            " revision = excluded.revision, customer = excluded.customer,"
            " email = excluded.email, contact = excluded.contact, line = excluded.line,"
            " system = excluded.system, dn1 = excluded.dn1, dn2 = excluded.dn2,"
            " height = excluded.height, assemblies = excluded.assemblies,"
            " price_net = excluded.price_net, price_gross = excluded.price_gross,"
            " date = excluded.date, validity = excluded.validity, author = excluded.author,"
            " assembly_name = excluded.assembly_name, saved = excluded.saved,"
            " search = excluded.search, content = excluded.content";
        return ok(p.exec(c_, sql));
    }

    bool note_customer(const QuotationRecord& r) {
        const std::string name = r.customer.substr(0, r.customer.find('\n'));
        // A quotation without a customer is no failure; false here would roll back its recording.
        if (name.empty()) return true;
        Params p;
        // A quotation that leaves contact or e-mail empty does not erase what the list already
        // knows. The new used value moves the customer within the order customers() returns.
        const std::string sql =
            "INSERT INTO customers(name, contact, email, used, search) VALUES (" + p.add(name) +
            ", " + p.add(r.contact) + ", " + p.add(r.email) + ", " +
            p.add(r.saved.empty() ? now_iso() : r.saved) + ", " + p.add(fold_for_search(name)) +
            ") ON CONFLICT(name) DO UPDATE SET contact = CASE WHEN excluded.contact = ''"
            " THEN customers.contact ELSE excluded.contact END, email = CASE WHEN"
            " excluded.email = '' THEN customers.email ELSE excluded.email END,"
            " used = excluded.used";
        return ok(p.exec(c_, sql));
    }

    PGconn* c_ = nullptr;
    // The reason of the last failure; a later success does not clear it, so it means something
    // only right after a method returned false.
    std::string error_;
};

}  // namespace

std::unique_ptr<Register> open_server_register(const std::string& server, std::string& error) {
    // Has to come first: it sets pq, which PgRegister uses even in its destructor.
    if (!server_without_password(server, error)) return nullptr;  // loads libpq
    auto r = std::make_unique<PgRegister>();
    if (!r->open(server)) {
        // Copied out before the return destroys the register and its message.
        error = r->error();
        return nullptr;
    }
    return r;
}

// Only parses the text, without connecting. libpq reports just what the text itself contains, so a
// password waiting in its own files does not count here.
bool server_without_password(const std::string& server, std::string& error) {
    if (!load_libpq(error)) return false;
    char* why = nullptr;
    PQconninfoOption* options = pq->conninfoParse(server.c_str(), &why);
    if (!options) {
        error = "Neplatné pripojenie k registru (" + std::string(why ? why : "") + ").";
        // libpq allocated the message, so libpq has to free it; it may be null when memory ran
        // out.
        pq->freemem(why);
        return false;
    }
    bool clean = true;
    // The array ends with a null keyword. An option that was not given has a null value, and an
    // empty "password=" passes as none.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val) clean = false;
    pq->conninfoFree(options);
    if (!clean)
        error =
            "Heslo k registru nepatrí do nastavení inštalácie: patrí do súboru .pgpass alebo "
            "súboru služieb PostgreSQL.";
    return clean;
}

}  // namespace duno::reg
