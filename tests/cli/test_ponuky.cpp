/*
 * Drives the command-line program through a shell against a sample installation and checks its
 * "ponuky" register by exit status, the two output streams and the files left behind. The
 * PonukyTest fixture gives each test its own installation; save() stores a quotation with "zostava
 * --ulozit", which also enters it in the register, and listed() reads the register back as file
 * names. Status 1 goes with a request that cannot be met, status 2 with wrong options. The later
 * tests load the same path with saves killed half way and with eight programs saving at once, into
 * a local register or onto a PostgreSQL server.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>

#include "register/register.h"
#include "support/pg_server.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status = -1;
    std::string out, err;
    // Parses the standard output anew at each call and throws on text that is not JSON, so callers
    // check the status first.
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

class PonukyTest : public ::testing::Test {
  public:
    // The shell reads args as part of its command line, so callers quote whatever holds spaces or
    // newlines. Standard error goes to a file that each run overwrites, which keeps warnings out
    // of the output parsed as JSON; the empty standard input means that no command can wait for an
    // answer. It is public because eight_programs_save_at_once() calls it from outside the
    // fixture.
    CliRun cli(const std::string& args) {
        const std::string errFile = inst.folder + "cli_err.txt";
        const std::string cmd = duno::testing::cli_exe() + " --cesta '" + inst.folder + "' " +
                                args + " 2>'" + errFile + "' </dev/null";
        CliRun r;
        const duno::testing::ShellRun s = duno::testing::run_shell(cmd);
        r.status = s.status;
        r.out = s.out;
        std::ifstream e(errFile);
        r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
        return r;
    }
    // A quotation saved as "Uložiť" saves it, for a customer.
    void save(const std::string& file, const std::string& customer,
              const std::string& line = "TL_bqx") {
        // A fatal assertion here leaves save() only; the calling test goes on. Standard error must
        // be empty too, since a warning would not show in the status.
        const CliRun r = cli("zostava --tlacidlo " + line +
                             " --dn 150 --vyska 6 --text 'ZA_memo_odberatel=" + customer +
                             "' --text ZA_email=kto@firma.sk --ulozit '" + quotation(file) + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.err, "");
    }
    std::string quotation(const std::string& file) const { return inst.folder + "ponuky/" + file; }
    // Keeps the order the program printed, so sorting can be checked. A failed run also gives an
    // empty list, but the test is already marked as failed by then, so one that expects no rows
    // cannot pass by mistake.
    std::vector<std::string> listed(const std::string& args) {
        const CliRun r = cli("ponuky --json " + args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> names;
        if (r.status != 0) return names;
        for (const auto& row : r.json())
            names.push_back(fs::path(row["subor"].get<std::string>()).filename().string());
        return names;
    }
    duno::testing::SampleInstallation inst;
};

TEST_F(PonukyTest, TheRebuildTakesTheQuotationFolderAndEverySaveIsRecorded) {
    CliRun r = cli("ponuky --obnovit");
    ASSERT_EQ(r.status, 0) << r.err;
    // Three quotations lie in the sample folder before the first save(); the rebuild count in the
    // moved-file test builds on the same three.
    EXPECT_EQ(r.out, "Register ponúk obnovený: 3 cenových ponúk.\n");
    EXPECT_TRUE(fs::exists(inst.root / "register_ponuk.sqlite"));
    save("Novák.dcx", "Ján Novák");
    save("Nová CP 12 v2.dcx", "Stavby Sever", "TL_rvq");
    // The search ignores case and accents: "novak" finds "Novák".
    EXPECT_EQ(listed("--hladaj novak"), std::vector<std::string>{"Novák.dcx"});
    // One of the two RVQ files came in by the rebuild and the other by save(), so the filter and
    // the sorting span both kinds of row.
    EXPECT_EQ(listed("--rad RVQ --zorad subor --vzostupne"),
              (std::vector<std::string>{"Nová CP 12 v2.dcx", "RVQ 150 s dopravou.dcx"}));
    r = cli("ponuky --json --hladaj sever");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json row = r.json().at(0);
    // The file was saved only once; its name ends in "v2".
    EXPECT_EQ(row["revizia"], 2);
    EXPECT_EQ(row["stav"], "rozpracovaná");
    EXPECT_EQ(row["odberatel"], "Stavby Sever");
    EXPECT_EQ(row["email"], "kto@firma.sk");
    EXPECT_EQ(row["rad"], "RVQ");
    EXPECT_EQ(row["dn1"], "150");
    EXPECT_TRUE(row["cena_s_dph"].is_number());
    EXPECT_GT(row["cena_s_dph"].get<double>(), row["cena_bez_dph"].get<double>());
    EXPECT_EQ(row["pocet_zostav"], 1);

    r = cli("ponuky --csv --hladaj novak");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "cislo;revizia;stav;datum;platnost;odberatel;kontakt;email;rad;system;dn;vyska;"
              "pocet_zostav;cena_bez_dph;cena_s_dph;autor;nazov_zostavy;subor");
    // The empty field after the name is the contact, which save() does not pass. The dn column
    // reads 150/200, while dn1 in the JSON row is 150 alone.
    EXPECT_NE(r.out.find(";Ján Novák;;kto@firma.sk;BQX;NEREZ;150/200;"), std::string::npos)
        << r.out;
    r = cli("ponuky --hladaj novak");
    EXPECT_NE(r.out.find("\trozpracovaná\tJán Novák\tBQX 150/200\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Spolu: 1\n"), std::string::npos);
}

TEST_F(PonukyTest, TheStatusIsSetKeptBySavesAndFiltered) {
    save("a.dcx", "Ján Novák");
    save("b.dcx", "Peter Hruška");
    CliRun r = cli("ponuky --stav-nastav '" + quotation("b.dcx") + "' odoslaná");
    ASSERT_EQ(r.status, 0) << r.err;
    save("b.dcx", "Peter Hruška");  // a later save keeps the status
    EXPECT_EQ(listed("--stav odoslaná"), std::vector<std::string>{"b.dcx"});
    // Statuses joined by a comma match either one, and accents may be left out. a.dcx was given no
    // status, so it counts as "rozpracovaná" from its save.
    EXPECT_EQ(listed("--stav rozpracovana,odoslana --zorad subor --vzostupne"),
              (std::vector<std::string>{"a.dcx", "b.dcx"}));
    EXPECT_EQ(listed("--stav prijatá"), std::vector<std::string>{});
    // x.dcx was not saved: the options are well formed, so this ends with 1 and not 2.
    r = cli("ponuky --stav-nastav '" + quotation("x.dcx") + "' prijatá");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Chyba: Cenová ponuka nie je v registri: " + quotation("x.dcx") + "\n");
}

TEST_F(PonukyTest, TheCustomerListComesFromTheSavesAndIsEdited) {
    // The newline stays inside the single quotes that save() puts round the customer. The memo
    // thus has two lines, and only the first becomes the name in the list.
    save("a.dcx", "Ján Novák\nŽilina");
    CliRun r = cli("ponuky --odberatelia");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Ján Novák\t\tkto@firma.sk\n");
    // The name is the key: a known one has its contact and e-mail replaced, an unknown one is
    // added, and empty values are accepted.
    ASSERT_EQ(cli("ponuky --odberatel-nastav 'Ján Novák' '0903 111 222' jan@novak.sk").status, 0);
    ASSERT_EQ(cli("ponuky --odberatel-nastav 'Stavby Sever' '' ''").status, 0);
    r = cli("ponuky --odberatelia --hladaj NOVAK --json");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json(), nlohmann::json::parse(R"([{"meno": "Ján Novák", "kontakt": "0903 111 222",
                                                  "email": "jan@novak.sk"}])"));
    ASSERT_EQ(cli("ponuky --odberatel-zmaz 'Ján Novák'").status, 0);
    EXPECT_EQ(cli("ponuky --odberatelia").out, "Stavby Sever\t\t\n");
    r = cli("ponuky --odberatel-zmaz 'Ján Novák'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Chyba: Odberateľ nie je v zozname: Ján Novák\n");
}

TEST_F(PonukyTest, DatesAmountsAndValidityFilter) {
    save("a.dcx", "Ján Novák");
    // Saved today, valid for 31 days.
    EXPECT_EQ(listed("--platnost-do 31"), std::vector<std::string>{"a.dcx"});
    // The limit is inclusive: 31 finds the quotation, 30 just misses it. No rebuild runs in this
    // test, so the sample quotations are not expected in any of these lists.
    EXPECT_EQ(listed("--platnost-do 30"), std::vector<std::string>{});
    EXPECT_EQ(listed("--od 1.1.2000 --do 31.12.2999"), std::vector<std::string>{"a.dcx"});
    EXPECT_EQ(listed("--od 2999-01-01"), std::vector<std::string>{});
    EXPECT_EQ(listed("--suma-od 1 --suma-do 1000000"), std::vector<std::string>{"a.dcx"});
    EXPECT_EQ(listed("--suma-do 1"), std::vector<std::string>{});
}

TEST_F(PonukyTest, WrongOptionsAreRefusedWithTheirReason) {
    // In the last case a.dcx is not in the register either, yet the answer is the unknown status
    // with 2: the status word is judged before the file is looked up.
    const struct {
        const char* args;
        const char* first_line;
    } cases[] = {
        {"ponuky --stav hotová", "Chyba: neznámy stav: hotová"},
        {"ponuky --od 31.2.2026", "Chyba: neplatný dátum: 31.2.2026"},
        {"ponuky --suma-od veľa", "Chyba: neplatná suma: veľa"},
        {"ponuky --platnost-do -1", "Chyba: neplatný počet dní: -1"},
        {"ponuky --zorad farba", "Chyba: neznámy stĺpec: farba"},
        {"ponuky --json --csv", "Chyba: --json a --csv sa vylučujú."},
        {"ponuky --hladaj", "Chyba: voľba --hladaj potrebuje hodnotu alebo je neznáma."},
        {"ponuky --stav-nastav a.dcx", "Chyba: --stav-nastav potrebuje SÚBOR a STAV."},
        {"ponuky --stav-nastav a.dcx hotová", "Chyba: neznámy stav: hotová"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Only the first line is compared, so more text may follow the reason. Without a newline
        // find() gives npos and substr() takes everything.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first_line) << c.args;
    }
}

TEST_F(PonukyTest, AMovedFileIsGivenBackAndARebuildFollowsTheFolder) {
    save("a.dcx", "Ján Novák");
    save("b.dcx", "Peter Hruška");
    // Read before the file is removed, because afterwards only the register can supply these
    // bytes.
    const std::string saved = inst.bytes("ponuky\\a.dcx");
    fs::remove(quotation("a.dcx"));
    CliRun r = cli("ponuky --vrat '" + quotation("a.dcx") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(inst.bytes("ponuky\\a.dcx"), saved);
    r = cli("ponuky --vrat '" + quotation("a.dcx") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "Chyba: súbor už existuje, register ho neprepíše: " + quotation("a.dcx") + "\n");

    // The files are the truth: a deleted file leaves, a file that is no quotation is named.
    fs::remove(quotation("b.dcx"));
    std::ofstream(quotation("zle.dcx")) << "nie je to ponuka";
    r = cli("ponuky --obnovit");
    ASSERT_EQ(r.status, 0) << r.err;
    // The three sample files and a.dcx make 4. b.dcx is gone, and zle.dcx is passed over with a
    // warning that leaves the status at 0.
    EXPECT_EQ(r.out, "Register ponúk obnovený: 4 cenových ponúk.\n");
    EXPECT_EQ(r.err, "Upozornenie: súbor nie je cenová ponuka: " + quotation("zle.dcx") + "\n");
    EXPECT_EQ(listed("--hladaj hruska"), std::vector<std::string>{});
    EXPECT_EQ(listed("--hladaj novak"), std::vector<std::string>{"a.dcx"});
}

// Eight programs saving 50 quotations each at once into one register: every save is
// recorded and nothing reaches the user. With a server, each new quotation is numbered by it.
void eight_programs_save_at_once(PonukyTest& t, const std::string& folder, bool server) {
    // Each program is a background subshell with its own loop. The path closes its single quotes
    // round $i so that the shell fills in the number: p = 3 and i = 7 give p3-7.dcx. A save's
    // standard output is dropped, but its standard error and the word ZLYHALO after a failure
    // reach s.out.
    std::string script;
    for (int p = 0; p < 8; ++p) {
        script += "( for i in $(seq 1 50); do " + duno::testing::cli_exe() + " --cesta '" + folder +
                  "' zostava --tlacidlo TL_bqx --dn 150 --vyska 6 --text " +
                  "'ZA_memo_odberatel=Predajca " + std::to_string(p) + "' --ulozit '" + folder +
                  "ponuky/p" + std::to_string(p) + "-'$i'.dcx' >/dev/null || echo " +
                  "ZLYHALO; done ) 2>&1 & ";
    }
    // Without this the script could end while saves are still running, and the counts below would
    // come out short.
    script += "wait";
    const duno::testing::ShellRun s = duno::testing::run_shell(script);
    // No failure, no warning that the register was locked or out of reach.
    EXPECT_EQ(s.out, "");
    const CliRun r = t.cli("ponuky --json --hladaj predajca");
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> files, numbers;
    for (const auto& row : r.json()) {
        files.insert(row["subor"].get<std::string>());
        numbers.insert(row["cislo"].get<std::string>());
    }
    // 8 programs times 50 files. The names are all different, so a single lost row shows.
    EXPECT_EQ(files.size(), 400u);
    if (server) {
        EXPECT_EQ(numbers.size(), 400u);
    }
    EXPECT_FALSE(fs::exists(fs::path(folder) / "register_ponuk_caka.txt"));
}

// Saves killed at random moments, 200 of them over ten files: afterwards the rebuild takes
// every file as a quotation and the register holds each file's bytes exactly.
TEST_F(PonukyTest, KilledSavesLeaveNothingTheRebuildCannotMend) {
    ASSERT_EQ(cli("ponuky --obnovit").status, 0);
    // The fixed seed repeats the same pauses in every run; where a kill lands still depends on the
    // machine.
    std::mt19937 random(24);
    // 5 to 44 ms: a save takes about 30, so most die on the way and some finish.
    auto pause = [](std::mt19937& g) {
        char text[16];
        // A remainder of 7 gives 12 and the text "0.012". The leading zeros matter: "0.12" would
        // be 120 ms.
        std::snprintf(text, sizeof text, "0.%03u", static_cast<unsigned>(5 + g() % 40));
        return std::string(text);
    };
    std::string script;
    // Heights run from 3 to 9 and files from k0 to k9, so successive saves of one file differ: k0
    // gets 3 at i = 0, 6 at i = 10 and 9 at i = 20. The shell reports a process ended by signal 9
    // as 128 + 9 = 137, and only then is a K printed; a save that finished in time prints none.
    for (int i = 0; i < 200; ++i) {
        script += duno::testing::cli_exe() + " --cesta '" + inst.folder +
                  "' zostava --tlacidlo TL_bqx --dn 150 --vyska " + std::to_string(3 + i % 7) +
                  " --text 'ZA_memo_odberatel=Zabitý " + std::to_string(i) + "' --ulozit '" +
                  quotation("k" + std::to_string(i % 10) + ".dcx") +
                  "' >/dev/null 2>&1 & p=$!; sleep " + pause(random) +
                  "; kill -9 $p 2>/dev/null; wait $p; [ $? = 137 ] && echo K\n";
    }
    const duno::testing::ShellRun run = duno::testing::run_shell(script);
    const size_t killed = static_cast<size_t>(std::count(run.out.begin(), run.out.end(), 'K'));
    EXPECT_GT(killed, 20u) << "too few saves were killed to prove anything";
    std::cerr << killed << " of 200 saves killed\n";
    const CliRun r = cli("ponuky --obnovit");
    ASSERT_EQ(r.status, 0) << r.err;
    // The rebuild names files that are no quotation on standard error, so a half-written .dcx
    // would show here.
    EXPECT_EQ(r.err, "");
    std::set<std::string> onDisk;
    for (const auto& f : fs::directory_iterator(inst.root / "ponuky"))
        if (f.path().extension() == ".dcx") onDisk.insert(f.path().string());
    std::string error;
    auto reg = duno::reg::open_register(inst.folder, error);
    ASSERT_TRUE(reg) << error;
    std::vector<duno::reg::QuotationRecord> rows;
    ASSERT_TRUE(reg->search({}, rows));
    std::set<std::string> registered;
    for (const auto& row : rows) {
        registered.insert(row.file);
        std::string bytes;
        ASSERT_TRUE(reg->content(row.file, bytes));
        std::ifstream in(row.file, std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, file) << row.file;
    }
    // Equality works both ways: a row without its file fails, and so does a file without its row.
    EXPECT_EQ(registered, onDisk);
}

TEST_F(PonukyTest, EightProgramsSavingAtOnceLoseNothing) {
    // The rebuild has the register in place before the eight programs start on it.
    ASSERT_EQ(cli("ponuky --obnovit").status, 0);
    eight_programs_save_at_once(*this, inst.folder, false);
}

#ifdef DUNO_WITH_REGISTER_SERVER
TEST_F(PonukyTest, EightProgramsOnOneServerGetDistinctNumbers) {
    duno::testing::PgServer& pg = duno::testing::PgServer::get();
    if (!pg.running()) GTEST_SKIP() << "PostgreSQL: " << pg.why_not();
    const std::string server = pg.fresh_database();
    ASSERT_FALSE(server.empty());
    // This must be written before the first command, as each command is a new process. The last
    // check expects that no local register file was made at all.
    std::ofstream(inst.folder + "settings/instalacia.txt", std::ios::app)
        << "register_ponuk_server=" << server << "\r\n";
    ASSERT_EQ(cli("ponuky --obnovit").status, 0);
    eight_programs_save_at_once(*this, inst.folder, true);
    EXPECT_FALSE(fs::exists(inst.root / "register_ponuk.sqlite"));
}
#endif

}  // namespace
