/*
 * Checks the quotation register from single helper functions up to saves made through the
 * program's main window. RegisterTest repeats its cases on SQLite and PostgreSQL, with the
 * connection string in server choosing the store. SaveRegisterTest starts a whole program on a
 * temporary installation, saves quotations and then opens the register separately to see what
 * arrived. The plain tests cover names, dates, table reading, grouping and password refusal. The
 * file path is the key of an entry throughout, so a repeated save updates one and a new revision
 * adds one.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#ifdef DUNO_WITH_REGISTER_SERVER
#include <libpq-fe.h>
#endif

#include "app/program.h"
#include "base/funkcie.h"
#include "register/customer_pick.h"
#include "register/overview.h"
#include "register/register.h"
#include "register/register_link.h"
#include "support/fakes.h"
#include "support/pg_server.h"
#include "support/quotation_table.h"

namespace duno {
namespace {

using reg::Column;
using reg::QuotationRecord;
using reg::Status;

// Builds a record from a few values and derives the rest: the revision comes from the file name,
// the net price is gross / 1.2 (1200 gives 1000), and the content is "obsah " plus the name, so a
// test can tell whose bytes it got back. No status is set here.
QuotationRecord rec(const std::string& file, const std::string& number, const std::string& customer,
                    const std::string& date, const std::string& validity, double gross,
                    const std::string& line = "BQX") {
    QuotationRecord r;
    r.file = "/q/" + file;
    r.number = number;
    r.revision = reg::revision_from_name(file);
    r.customer = customer;
    r.date = date;
    r.validity = validity;
    r.price_gross = gross;
    r.price_net = gross / 1.2;
    r.line = line;
    r.content = "obsah " + file;
    return r;
}

// The same cases run on the SQLite file and on a PostgreSQL server of the tests' own.
class RegisterTest : public ::testing::TestWithParam<std::string> {
  protected:
    // An empty server string means SQLite for the whole fixture. GTEST_SKIP returns from SetUp, so
    // a skipped case never reaches reopen(). The assertion on fresh_database() matters because an
    // empty result would otherwise run the PostgreSQL case on the SQLite file and pass under the
    // wrong name.
    void SetUp() override {
        if (GetParam() == "postgresql") {
#ifndef DUNO_WITH_REGISTER_SERVER
            GTEST_SKIP() << "this build has no libpq";
#else
            testing::PgServer& pg = testing::PgServer::get();
            if (!pg.running()) GTEST_SKIP() << "PostgreSQL: " << pg.why_not();
            server = pg.fresh_database();
            ASSERT_FALSE(server.empty());
#endif
        }
        reopen();
    }
    // The old register is dropped before the new one is opened, so two handles of this fixture
    // never hold the store at once. A failed open leaves r null, and the assertion reports the
    // reason.
    void reopen() {
        r.reset();
        std::string error;
        r = reg::open_register(inst.folder, server, error);
        ASSERT_TRUE(r) << error;
    }
    // Raw SQL on the store behind the register, as someone outside the program would.
    void outside(const std::string& sql) {
        // The register is closed first and r stays null afterwards, so a test has to call reopen()
        // before it uses r again.
        r.reset();
        if (server.empty()) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(reg::register_path(inst.folder).c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else {
#ifdef DUNO_WITH_REGISTER_SERVER
            PGconn* c = PQconnectdb(server.c_str());
            PGresult* res = PQexec(c, sql.c_str());
            // PGRES_COMMAND_OK is the result of a statement that returns no rows, so this helper
            // suits INSERT or UPDATE but would report a SELECT as failed.
            EXPECT_EQ(PQresultStatus(res), PGRES_COMMAND_OK) << PQerrorMessage(c);
            PQclear(res);
            PQfinish(c);
#endif
        }
    }
    bool sqlite() const { return server.empty(); }
    std::vector<std::string> files(const reg::Query& q) {
        std::vector<QuotationRecord> out;
        EXPECT_TRUE(r->search(q, out)) << r->error();
        std::vector<std::string> names;
        // Cuts the three characters of the "/q/" prefix that rec() adds, so "/q/a.dcx" is compared
        // as "a.dcx". The order of the search result is kept, which lets the callers check sorting
        // too.
        for (const QuotationRecord& x : out) names.push_back(x.file.substr(3));
        return names;
    }
    // Stores four quotations that the search cases are computed from. Number 12 has two revisions
    // with different dates and prices, and b.dcx alone is moved to Sent. Changing a date, price or
    // customer here shifts the expected lists in several tests.
    void fill() {
        for (const QuotationRecord& x : {
                 rec("a.dcx", "1", "Ján Novák\nŽilina", "2026-01-10", "2026-02-10", 1000),
                 rec("b.dcx", "2", "Peter Hruška", "2026-03-05", "2026-04-05", 250.5, "RVQ"),
                 rec("c.dcx", "12", "Stavby \"Sever\" s.r.o.", "2026-06-01", "2026-07-02", 5000,
                     "ZENTA"),
                 rec("c v2.dcx", "12", "Stavby \"Sever\" s.r.o.", "2026-06-03", "2026-07-04", 5100,
                     "ZENTA"),
             })
            ASSERT_TRUE(r->record(x)) << r->error();
        ASSERT_TRUE(r->set_status("/q/b.dcx", Status::Sent)) << r->error();
    }
    testing::TempInstallation inst;
    std::string server;
    std::unique_ptr<reg::Register> r;
};

// The parameter doubles as the suffix of the test name, so it may hold only letters, digits and
// underscores. SetUp compares it with "postgresql", and another value would run on SQLite.
INSTANTIATE_TEST_SUITE_P(BackEnds, RegisterTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(RegisterNames, RevisionsStatusesAndDates) {
    struct {
        const char* file;
        int revision;
    } revisions[] = {
        {"Nová CP 12.dcx", 1},   {"Nová CP 12 v2.dcx", 2}, {"/x/Nová CP 12 v13.dcx", 13},
        {"Nová CP 12 v.dcx", 1}, {"Nová CP 12 v0.dcx", 1}, {"Nová CP 12 v2a.dcx", 1},
        {"v3.dcx", 1},           {"a v99999999999.dcx", 1}};
    // A revision counts only as a space, "v" and digits at the very end of the name. "v3" has
    // nothing before it, "v2a" does not end in digits, "v0" is below the first revision and
    // 99999999999 does not fit an int, so these all give 1.
    for (const auto& c : revisions)
        EXPECT_EQ(reg::revision_from_name(c.file), c.revision) << c.file;
    for (Status s : {Status::Draft, Status::Sent, Status::Accepted, Status::Rejected}) {
        Status back = Status::Draft;
        ASSERT_TRUE(reg::status_from_text(reg::status_text(s), back));
        EXPECT_EQ(back, s);
    }
    EXPECT_STREQ(reg::status_text(Status::Draft), "rozpracovaná");
    EXPECT_STREQ(reg::status_text(Status::Rejected), "zamietnutá");
    Status s;
    // A status is also recognised when typed without diacritics, while an unknown word is refused
    // by the return value.
    EXPECT_TRUE(reg::status_from_text("odoslana", s));
    EXPECT_FALSE(reg::status_from_text("hotová", s));
    EXPECT_EQ(reg::iso_date("1.2.2026"), "2026-02-01");
    // February has no 31st day, so the date is turned into an empty text and not moved into March.
    EXPECT_EQ(reg::iso_date("31.2.2026"), "");
    EXPECT_EQ(reg::iso_date(""), "");
}

TEST(RegisterRecord, TakesTheFieldsOfTheStorageTable) {
    StringGrid t = testing::quotation_table(2);
    const std::pair<const char*, const char*> values[] = {{"cislo_ponuky", "12"},
                                                          {"za_urcena1", "Ján Novák"},
                                                          {"za_urcena2", "Žilina"},
                                                          {"za_kontakt", "0903 111 222"},
                                                          {"za_mail", "jan@novak.sk"},
                                                          {"ponuku vypracoval 1", "Kominár Peter"},
                                                          {"datum_dna", "3.2.2026"},
                                                          {"datum_platnosti", "6.3.2026"},
                                                          {"cena_koncova_bez_DPH", "1000,5"},
                                                          {"cena_koncova_s_DPH", "1200,6"}};
    // The ten pairs fill rows 3 to 12, with the key in column 2 and the value in column 3. Line,
    // system, diameter, height and assembly name are not among them: they come from the table that
    // quotation_table() prepared.
    int row = 3;
    for (const auto& [k, v] : values) {
        t.SetCell(2, row, k);
        t.SetCell(3, row++, v);
    }
    const QuotationRecord r = reg::record_from_table(t, "/p/ponuky/Nová CP 12 v3.dcx");
    EXPECT_EQ(r.file, "/p/ponuky/Nová CP 12 v3.dcx");
    EXPECT_EQ(r.revision, 3);
    EXPECT_EQ(r.number, "12");
    // The two addressee fields become one text with a line break between them. Its first line
    // serves as the customer's name elsewhere in the register.
    EXPECT_EQ(r.customer, "Ján Novák\nŽilina");
    EXPECT_EQ(r.contact, "0903 111 222");
    EXPECT_EQ(r.email, "jan@novak.sk");
    EXPECT_EQ(r.author, "Kominár Peter");
    EXPECT_EQ(r.date, "2026-02-03");
    EXPECT_EQ(r.validity, "2026-03-06");
    // The table holds prices with a decimal comma, so "1000,5" has to be read as 1000.5 and not
    // cut to 1000.
    EXPECT_NEAR(r.price_net, 1000.5, 1e-3);
    EXPECT_NEAR(r.price_gross, 1200.6, 1e-3);
    EXPECT_EQ(r.line, "BQX");
    EXPECT_EQ(r.system, "NEREZ");
    EXPECT_EQ(r.dn1, "150");
    EXPECT_NEAR(r.height, 6.5, 1e-6);
    EXPECT_EQ(r.assemblies, 1);
    EXPECT_EQ(r.assembly_name, "Komín rodinný dom");
}

TEST_P(RegisterTest, SearchesByTextAndFiltersAndSortsByAnyColumn) {
    fill();
    // Makes a query with default settings and lets the lambda change just the fields a case is
    // about. The defaults give all rows with the newest date first, which is why most expected
    // lists run from June back to January.
    auto q = [](auto&& set) {
        reg::Query x;
        set(x);
        return x;
    };
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        reg::Query query;
        V expected;
    } cases[] = {
        {"all, newest first", q([](reg::Query&) {}), V{"c v2.dcx", "c.dcx", "b.dcx", "a.dcx"}},
        {"without diacritics, word start", q([](reg::Query& x) { x.text = "novak"; }), V{"a.dcx"}},
        {"second customer line", q([](reg::Query& x) { x.text = "zili"; }), V{"a.dcx"}},
        {"number", q([](reg::Query& x) { x.text = "12"; }), V{"c v2.dcx", "c.dcx"}},
        {"all words", q([](reg::Query& x) { x.text = "ján žilina"; }), V{"a.dcx"}},
        {"no match", q([](reg::Query& x) { x.text = "ján hruška"; }), V{}},
        {"query syntax is text", q([](reg::Query& x) { x.text = "\"Sever\" OR * NEAR("; }), V{}},
        {"quotes in a word", q([](reg::Query& x) { x.text = "\"sever\""; }),
         V{"c v2.dcx", "c.dcx"}},
        {"date range", q([](reg::Query& x) {
             // Both ends of the range belong to it: c.dcx is dated exactly 2026-06-01 and stays,
             // while its second revision from 2026-06-03 drops out.
             x.date_from = "2026-03-01";
             x.date_to = "2026-06-01";
         }),
         V{"c.dcx", "b.dcx"}},
        {"line", q([](reg::Query& x) { x.line = "ZENTA"; }), V{"c v2.dcx", "c.dcx"}},
        {"status", q([](reg::Query& x) { x.statuses = {Status::Sent}; }), V{"b.dcx"}},
        {"two statuses", q([](reg::Query& x) {
             x.statuses = {Status::Sent, Status::Draft};
         }),
         V{"c v2.dcx", "c.dcx", "b.dcx", "a.dcx"}},
        {"amount", q([](reg::Query& x) {
             // The limits are inclusive and apply to the gross price: 5000 passes, 5100 and 250.5
             // do not. The rows still come by date, so c.dcx stands before a.dcx.
             x.min_price = 500;
             x.max_price = 5000;
         }),
         V{"c.dcx", "a.dcx"}},
        {"expiring within 3 days", q([](reg::Query& x) {
             // Three days from 2026-07-01 reach 2026-07-04, so validities of 2 and 4 July both
             // match. Quotations that ran out before today, in February and April, are not counted
             // as expiring.
             x.today = "2026-07-01";
             x.expiring_within_days = 3;
         }),
         V{"c v2.dcx", "c.dcx"}},
        {"expiring today only", q([](reg::Query& x) {
             // With zero days the window is today itself: 2026-07-04 matches, and c.dcx, which
             // ended on 2 July, is already past.
             x.today = "2026-07-04";
             x.expiring_within_days = 0;
         }),
         V{"c v2.dcx"}},
        {"price ascending", q([](reg::Query& x) {
             x.sort = Column::PriceGross;
             x.descending = false;
         }),
         V{"b.dcx", "a.dcx", "c.dcx", "c v2.dcx"}},
        {"number as a number", q([](reg::Query& x) {
             // Sorted as text, "12" would come before "2". The expected order 1, 2, 12, 12 needs a
             // numeric comparison.
             x.sort = Column::Number;
             x.descending = false;
         }),
         V{"a.dcx", "b.dcx", "c.dcx", "c v2.dcx"}},
        {"customer by name", q([](reg::Query& x) {
             x.sort = Column::Customer;
             x.descending = false;
         }),
         V{"a.dcx", "b.dcx", "c.dcx", "c v2.dcx"}},
        {"revision", q([](reg::Query& x) { x.sort = Column::Revision; }),
         V{"c v2.dcx", "c.dcx", "b.dcx", "a.dcx"}},
        {"limit", q([](reg::Query& x) { x.limit = 1; }), V{"c v2.dcx"}},
    };
    for (const auto& c : cases) EXPECT_EQ(files(c.query), c.expected) << c.what;
    // Every column can sort.
    for (int c = 0; c <= static_cast<int>(Column::Saved); ++c) {
        // The loop walks the enum values from 0 to Saved, so a column added after Saved would not
        // be tried. Only the row count is checked, which catches a column the store cannot sort
        // by.
        reg::Query x;
        x.sort = static_cast<Column>(c);
        EXPECT_EQ(files(x).size(), 4u) << c;
    }
}

TEST_P(RegisterTest, ASaveAgainKeepsTheStatusAndReplacesTheRest) {
    fill();
    // The new record carries no status, yet the stored one must still be Sent afterwards.
    // Recording an existing file therefore may not write the status column.
    QuotationRecord again = rec("b.dcx", "2", "Peter Hruška ml.", "2026-03-06", "2026-04-06", 300);
    ASSERT_TRUE(r->record(again));
    std::vector<QuotationRecord> out;
    reg::Query x;
    x.text = "hruska";
    ASSERT_TRUE(r->search(x, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, Status::Sent);
    EXPECT_EQ(out[0].customer, "Peter Hruška ml.");
    EXPECT_EQ(out[0].date, "2026-03-06");
    // Search results come without the file bytes. They are fetched for one file at a time through
    // content().
    EXPECT_TRUE(out[0].content.empty());
    std::string bytes;
    ASSERT_TRUE(r->content("/q/b.dcx", bytes));
    EXPECT_EQ(bytes, "obsah b.dcx");
    // An unknown file is an error for both set_status() and content(), and the message names the
    // key that was asked for.
    EXPECT_FALSE(r->set_status("/q/x.dcx", Status::Sent));
    EXPECT_EQ(r->error(), "Cenová ponuka nie je v registri: /q/x.dcx");
    EXPECT_FALSE(r->content("/q/x.dcx", bytes));
    EXPECT_EQ(r->error(), "Cenová ponuka nie je v registri: /q/x.dcx");
}

TEST_P(RegisterTest, ARebuildReplacesEverythingAndKeepsTheStatusOfFilesThatStay) {
    fill();
    // b.dcx is in the old and the new set, d.dcx is new, and a.dcx and both revisions of number 12
    // must disappear.
    std::vector<QuotationRecord> next = {rec("b.dcx", "2", "Peter Hruška", "2026-03-05", "", 1),
                                         rec("d.dcx", "4", "Nový", "2026-08-01", "", 2)};
    size_t i = 0;
    // The register pulls the records one by one: the callback fills x and returns true, and false
    // ends the list without adding a record.
    ASSERT_TRUE(r->replace_all([&](QuotationRecord& x) {
        if (i >= next.size()) return false;
        x = next[i++];
        return true;
    })) << r->error();
    reg::Query all;
    all.sort = Column::File;
    all.descending = false;
    EXPECT_EQ(files(all), (std::vector<std::string>{"b.dcx", "d.dcx"}));
    reg::Query sent;
    sent.statuses = {Status::Sent};
    EXPECT_EQ(files(sent), std::vector<std::string>{"b.dcx"});
    reg::Query text;
    text.text = "novak";
    EXPECT_TRUE(files(text).empty());  // the text index follows the rebuild
}

TEST_P(RegisterTest, CustomersComeFromTheSavesNewestFirst) {
    QuotationRecord a = rec("a.dcx", "1", "Ján Novák\nŽilina", "2026-01-10", "", 1);
    a.contact = "0903 111";
    a.email = "jan@novak.sk";
    a.saved = "2026-01-10 10:00:00";
    QuotationRecord b = rec("b.dcx", "2", "Jana Nováková", "2026-01-11", "", 1);
    b.saved = "2026-01-11 10:00:00";
    // This is the same customer as in a.dcx, because only the first line "Ján Novák" is the name.
    // The later save moves him ahead of Jana Nováková, whose save is from 11 January.
    QuotationRecord a2 = rec("a2.dcx", "3", "Ján Novák", "2026-01-12", "", 1);
    a2.saved = "2026-01-12 10:00:00";  // no contact: the known one stays
    for (const auto& x : {a, b, a2}) ASSERT_TRUE(r->record(x));
    std::vector<reg::Customer> out;
    ASSERT_TRUE(r->customers("nov", 10, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "Ján Novák");
    EXPECT_EQ(out[0].contact, "0903 111");
    EXPECT_EQ(out[0].email, "jan@novak.sk");
    EXPECT_EQ(out[1].name, "Jana Nováková");
    ASSERT_TRUE(r->customers("hruška", 10, out));
    EXPECT_TRUE(out.empty());

    // Edited by hand: replaced, added, removed.
    ASSERT_TRUE(r->set_customer({"Jana Nováková", "0911 000 111", ""})) << r->error();
    ASSERT_TRUE(r->set_customer({"Peter Hruška", "", "peter@hruska.sk"}));
    ASSERT_TRUE(r->remove_customer("Ján Novák"));
    ASSERT_TRUE(r->customers("", 10, out));
    ASSERT_EQ(out.size(), 2u);
    // The names are compared as a set, so the order of customers edited by hand is left open.
    std::set<std::string> names{out[0].name, out[1].name};
    EXPECT_EQ(names, (std::set<std::string>{"Jana Nováková", "Peter Hruška"}));
    ASSERT_TRUE(r->customers("NOVAKOVA", 10, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].contact, "0911 000 111");
    EXPECT_EQ(out[0].email, "");
    // He was removed a few steps above, so a second removal has to fail and not pass silently.
    EXPECT_FALSE(r->remove_customer("Ján Novák"));
    EXPECT_EQ(r->error(), "Odberateľ nie je v zozname: Ján Novák");
    EXPECT_FALSE(r->set_customer({"", "x", "y"}));
    EXPECT_EQ(r->error(), "Odberateľ potrebuje meno.");
}

TEST_P(RegisterTest, TheSchemaIsMadeOnceAndANewerOneIsRefused) {
    fill();
    reopen();
    // Opening an existing store again must keep its data: the four rows from fill() are still
    // there.
    EXPECT_EQ(files(reg::Query{}).size(), 4u);
    // outside() leaves the register closed, so the next open has to read the version row itself.
    // Version 99 makes it return null with a message, which keeps an older program from writing
    // into a newer schema.
    outside("INSERT INTO schema_version VALUES (99)");
    std::string error;
    EXPECT_FALSE(reg::open_register(inst.folder, server, error));
    EXPECT_EQ(error, "Register ponúk je z novšej verzie programu (schéma 99).");
}

TEST_P(RegisterTest, ContentBeyondTheLimitIsRefusedAndNeverGivenBack) {
    QuotationRecord big = rec("big.dcx", "1", "X", "", "", 0);
    // One byte over the limit is the smallest content that has to be refused.
    big.content.assign(reg::kMaxContentBytes + 1, 'x');
    EXPECT_FALSE(r->record(big));
    EXPECT_EQ(r->error(), "Súbor je pre register príliš veľký.");
    // A register damaged from outside: the stored bytes are larger than a file may be.
    ASSERT_TRUE(r->record(rec("d.dcx", "1", "X", "", "", 0)));
    // Both statements store 16777217 zero bytes, which is 16 MiB and one byte more. In the
    // PostgreSQL form each repeated "00" is the hex text of one byte.
    outside(sqlite() ? "UPDATE quotations SET content = zeroblob(16777217)"
                     : "UPDATE quotations SET content = decode(repeat('00', 16777217), 'hex')");
    reopen();
    std::string bytes;
    EXPECT_FALSE(r->content("/q/d.dcx", bytes));
    EXPECT_EQ(r->error(), "Obsah súboru v registri je poškodený: /q/d.dcx");
    // A refused read must leave the caller's buffer empty, not partly filled.
    EXPECT_TRUE(bytes.empty());
}

TEST_P(RegisterTest, NumbersComeFromAServerOnly) {
    // SQLite has no shared counter, so next_number() reports failure there. On a server two calls
    // in a row give consecutive numbers.
    int a = 0, b = 0;
    if (sqlite()) {
        EXPECT_FALSE(r->next_number(a));
        return;
    }
    ASSERT_TRUE(r->next_number(a)) << r->error();
    ASSERT_TRUE(r->next_number(b));
    EXPECT_EQ(b, a + 1);
}

TEST(RegisterServer, APasswordInTheSettingsIsRefused) {
    std::string error;
    EXPECT_TRUE(reg::server_without_password("service=duno", error));
#ifdef DUNO_WITH_REGISTER_SERVER
    EXPECT_FALSE(reg::server_without_password("host=x dbname=d password=tajne", error));
    EXPECT_EQ(error,
              "Heslo k registru nepatrí do nastavení inštalácie: patrí do súboru .pgpass alebo "
              "súboru služieb PostgreSQL.");
    // The password is also found in the address form, and open_register() applies the check
    // itself. The expected error is the one about the password, not one about a failed connection.
    EXPECT_FALSE(reg::open_register("/nikde/", "postgresql://u:tajne@x/d", error));
    EXPECT_EQ(error,
              "Heslo k registru nepatrí do nastavení inštalácie: patrí do súboru .pgpass alebo "
              "súboru služieb PostgreSQL.");
#endif
}

// Runs the real program over a temporary installation with fake dialogs. The settings and the
// offers folder are written before FormCreate() and inicializacia_DUNO() start the window on that
// folder.
class SaveRegisterTest : public ::testing::Test {
  protected:
    SaveRegisterTest() {
        inst.write("settings\\databaza.csv", {"SYSTEM;;KOD"});
        inst.write("settings\\set_n1.dpx", {"Kominár Novák", "Žilina", "0903", "k@k.sk", "ID"});
        std::filesystem::create_directories(inst.root / "ponuky");
        w.FormCreate(inst.folder, {}, "");
        w.TypUzivatela = "1";
        w.inicializacia_DUNO();
    }
    // Makes, saves and closes one quotation. The dialog answer is queued only after the create
    // click, since that click sets the name used for the path, and before CP_ulozit(), which takes
    // the answer. CP_vynulovat() clears the quotation so the helper can be called again.
    void save_new(const std::string& customer) {
        w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
        w.ZA_memo_odberatel.Text = customer;
        fp.dialogs.saveAnswers.push_back(inst.path("ponuky\\" + w.nazov_cenovej_ponuky + ".dcx"));
        ASSERT_TRUE(w.CP_ulozit());
        w.CP_vynulovat();
    }
    // Reads the stored customers through a register of its own, apart from the one the program
    // uses. Sorting by number gives them in the order the quotations were made.
    std::vector<std::string> customers() {
        std::string error;
        auto r = reg::open_register(inst.folder, error);
        EXPECT_TRUE(r) << error;
        std::vector<QuotationRecord> out;
        reg::Query q;
        q.sort = Column::Number;
        q.descending = false;
        if (r) {
            EXPECT_TRUE(r->search(q, out));
        }
        std::vector<std::string> names;
        for (const auto& x : out) names.push_back(x.customer);
        return names;
    }
    testing::TempInstallation inst;
    testing::FakePlatform fp;
    // The program is built from fp.platform, and w refers to a window inside the program, so the
    // order of these members has to stay as it is.
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
};

TEST_F(SaveRegisterTest, AChosenCustomerFillsTheNameContactAndEMail) {
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    w.ZA_memo_odberatel.Text = "nov\nŽilina, Hlavná 1";
    w.ZA_kontakt.Text = "typed";
    EXPECT_EQ(reg::customer_name_typed(w.ZA_memo_odberatel.Text), "nov");
    reg::fill_customer(w.ZA_memo_odberatel, w.ZA_kontakt, w.ZA_email,
                       {"Ján Novák", "0903 111 222", "jan@novak.sk"});
    // Only the first line of the memo is replaced. The address typed below it has to survive the
    // choice.
    EXPECT_EQ(w.ZA_memo_odberatel.Text, "Ján Novák\nŽilina, Hlavná 1");
    EXPECT_EQ(w.ZA_kontakt.Text, "0903 111 222");
    EXPECT_EQ(w.ZA_email.Text, "jan@novak.sk");
    // What the register does not know stays as typed.
    reg::fill_customer(w.ZA_memo_odberatel, w.ZA_kontakt, w.ZA_email, {"Peter", "", ""});
    EXPECT_EQ(w.ZA_memo_odberatel.Text, "Peter\nŽilina, Hlavná 1");
    EXPECT_EQ(w.ZA_kontakt.Text, "0903 111 222");
}

TEST_F(SaveRegisterTest, EverySaveIsRecordedWithItsFile) {
    save_new("Ján Novák");
    EXPECT_EQ(customers(), std::vector<std::string>{"Ján Novák"});
    EXPECT_TRUE(program.register_note.empty());
    std::string error;
    auto r = reg::open_register(inst.folder, error);
    std::string bytes;
    // file_key() turns the path into the form the register stores, and the bytes kept there must
    // equal the file on disk.
    ASSERT_TRUE(r->content(reg::file_key(inst.path("ponuky\\Nová CP 1.dcx")), bytes));
    EXPECT_EQ(bytes, inst.bytes("ponuky\\Nová CP 1.dcx"));
}

// A new revision is a file of its own, so it is an entry of its own with its revision.
TEST_F(SaveRegisterTest, EveryRevisionIsRecordedAsItsOwnEntry) {
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    w.ZA_memo_odberatel.Text = "Ján Novák";
    fp.dialogs.saveAnswers.push_back(inst.path("ponuky\\" + w.nazov_cenovej_ponuky + ".dcx"));
    ASSERT_TRUE(w.CP_ulozit());
    // A single dialog answer was queued, for the first save. The new revision needs none and lands
    // beside it as "Nová CP 1 v2.dcx".
    ASSERT_TRUE(w.CP_ulozit_novu_verziu());
    std::string error;
    auto r = reg::open_register(inst.folder, error);
    ASSERT_TRUE(r) << error;
    reg::Query q;
    q.sort = Column::Revision;
    q.descending = false;
    std::vector<QuotationRecord> out;
    ASSERT_TRUE(r->search(q, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].revision, 1);
    EXPECT_EQ(out[1].revision, 2);
    EXPECT_EQ(out[0].number, out[1].number);
    std::string bytes;
    ASSERT_TRUE(r->content(reg::file_key(inst.path("ponuky\\Nová CP 1 v2.dcx")), bytes));
    EXPECT_EQ(bytes, inst.bytes("ponuky\\Nová CP 1 v2.dcx"));
}

TEST_F(SaveRegisterTest, AnUnreachableRegisterNeverStopsTheSaveAndCatchesUpLater) {
    // A folder where the register's file should be: it cannot be opened.
    std::filesystem::create_directories(to_path(reg::register_path(inst.folder)));
    save_new("Ján Novák");
    EXPECT_TRUE(inst.exists("ponuky\\Nová CP 1.dcx"));
    // The failure may not open a dialog. It goes to the note and the status bar, and a waiting
    // file on disk remembers the work to be done.
    EXPECT_TRUE(fp.dialogs.shown.empty());
    EXPECT_EQ(program.register_note,
              "Ponuka je uložená, register ponúk však nie je dostupný (unable to open database "
              "file); doplní sa pri ďalšom uložení.");
    EXPECT_EQ(w.stavova_sprava, program.register_note);
    EXPECT_TRUE(inst.exists(reg::RegisterLink::kWaitingName));
    // With the folder gone the register can be created, and the next save delivers the waiting
    // quotation along with its own. Both customers are then found and the waiting file has
    // disappeared.
    std::filesystem::remove(to_path(reg::register_path(inst.folder)));
    save_new("Peter Hruška");
    EXPECT_TRUE(program.register_note.empty());
    EXPECT_EQ(customers(), (std::vector<std::string>{"Ján Novák", "Peter Hruška"}));
    EXPECT_FALSE(inst.exists(reg::RegisterLink::kWaitingName));
}

TEST(RegisterOverview, RevisionsGoUnderTheirQuotationAndValidityIsMarked) {
    // The rows come newest date first, and a group stands where its first row stood. Within it the
    // revision decides, not the date: v3 from 1 May leads over v2 from 3 June.
    std::vector<QuotationRecord> rows = {
        rec("Nová CP 12 v2.dcx", "12", "A", "2026-06-03", "", 1),
        rec("Nová CP 3.dcx", "3", "B", "2026-06-02", "", 1),
        rec("Nová CP 12.dcx", "12", "A", "2026-06-01", "", 1),
        rec("Nová CP 12 v3.dcx", "12", "A", "2026-05-01", "", 1),
        rec("Nová CP 1.dcx", "1", "C", "2026-04-01", "", 1),
    };
    const std::vector<reg::OverviewRow> g = reg::group_revisions(rows);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].newest.file, "/q/Nová CP 12 v3.dcx");
    ASSERT_EQ(g[0].older.size(), 2u);
    EXPECT_EQ(g[0].older[0].file, "/q/Nová CP 12 v2.dcx");
    EXPECT_EQ(g[0].older[1].file, "/q/Nová CP 12.dcx");
    EXPECT_EQ(g[1].newest.file, "/q/Nová CP 3.dcx");
    EXPECT_EQ(g[2].newest.file, "/q/Nová CP 1.dcx");  // "1" is no revision of "12"
    EXPECT_TRUE(g[2].older.empty());

    using V = reg::Validity;
    const struct {
        const char* validity;
        V expected;
    } cases[] = {{"2026-06-09", V::Expired},
                 {"2026-06-10", V::Expiring},
                 {"2026-06-17", V::Expiring},
                 {"2026-06-18", V::Valid},
                 {"", V::Unknown},
                 {"2026-02-30", V::Unknown}};
    // Seen from 2026-06-10 with seven days, the last expiring date is 2026-06-17 and the 18th is
    // valid. The day of expiry itself still counts as expiring. An empty date and the impossible
    // 30 February are unknown.
    for (const auto& c : cases)
        EXPECT_EQ(reg::validity_on(c.validity, "2026-06-10", 7), c.expected) << c.validity;
}

#ifdef DUNO_WITH_REGISTER_SERVER
// For libpq a host that begins with a slash is a directory of Unix sockets, so a path that does
// not exist fails without any network. This first half also runs where no test server is
// available, because the skip comes after it.
TEST_F(SaveRegisterTest, AServerNumbersNewQuotationsAndOneOutOfReachLeavesItToTheFolder) {
    // Out of reach: the folder numbers, the status bar says why.
    program.nastavenia_instalacie.set(reg::kServerKey,
                                      "host=" + inst.folder + "nikde dbname=x connect_timeout=2");
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    EXPECT_TRUE(program.register_note.starts_with("Register ponúk nie je dostupný ("));
    EXPECT_TRUE(program.register_note.ends_with("); číslo ponuky je z priečinka ponúk."));
    w.CP_vynulovat();

    testing::PgServer& pg = testing::PgServer::get();
    if (!pg.running()) GTEST_SKIP() << "PostgreSQL: " << pg.why_not();
    const std::string server = pg.fresh_database();
    ASSERT_FALSE(server.empty());
    program.nastavenia_instalacie.set(reg::kServerKey, server);
    // Another program of the office took the first two numbers; number 4's file is here.
    std::string error;
    auto other = reg::open_register(inst.folder, server, error);
    ASSERT_TRUE(other) << error;
    int n = 0;
    ASSERT_TRUE(other->next_number(n) && other->next_number(n));
    ASSERT_EQ(n, 2);
    inst.write("ponuky\\Nová CP 4.dcx", {""});
    // Clears the note left by the unreachable server, so the empty note at the end shows that no
    // new one was written.
    program.register_note.clear();
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
        names.push_back(w.nazov_cenovej_ponuky);
        w.CP_vynulovat();
    }
    // The other program used up 1 and 2, so the first quotation gets 3. The server then offers 4,
    // whose file already exists in the folder, and 5 is taken. Neither quotation is saved, yet 3
    // is not handed out twice.
    EXPECT_EQ(names, (std::vector<std::string>{"Nová CP 3", "Nová CP 5"}));
    EXPECT_EQ(program.register_note, "");
}
#endif

}  // namespace
}  // namespace duno
