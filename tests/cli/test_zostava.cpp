/*
 * Runs the command-line program as a separate process on a sample installation and checks its exit
 * status, the JSON on standard output and the messages on standard error. A test builds an
 * argument string, hands it to the runner, and reads the specification rows and the state of the
 * controls from the parsed JSON. Runs within one test usually share one installation folder, so
 * files written by an earlier run are still there for the next; the table of damaged inputs makes
 * a new copy for each case. Status 2 stands for a request the program cannot take, status 1 for
 * installation data or a password that failed.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/login.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

namespace fs = std::filesystem;

// The status starts at -1, so a result that was never filled cannot pass for one of the expected
// exit codes 0, 1 or 2.
struct CliRun {
    int status = -1;
    std::string out, err;
    // Parses anew on each call and returns a temporary. Empty or broken output makes the parser
    // throw, which googletest reports as a failure, so call it for runs that are expected to
    // succeed.
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// Runs "zostava" with the arguments; standard input is the given text, standard error is kept.
CliRun zostava(const std::string& folder, const std::string& args, const std::string& input = "",
               const std::string& command = "zostava") {
    // Both files lie in the installation folder and are overwritten by each call, so two runs on
    // one folder must not overlap.
    const fs::path in = fs::path(folder) / "stdin.txt";
    const fs::path errFile = fs::path(folder) / "stderr.txt";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // shell opens it. With empty input the file still exists, and the program reads end of file
    // instead of waiting for a terminal.
    std::ofstream(in, std::ios::binary) << input;
    // The arguments go in unquoted so that the shell splits them into words; a value with spaces
    // needs its own single quotes inside args. The folder is quoted here and therefore must not
    // contain a single quote itself.
    const std::string cmd = duno::testing::cli_exe() + " --cesta '" + folder + "' " + command +
                            " " + args + " 2>'" + errFile.string() + "' <'" + in.string() + "'";
    CliRun r;
    const duno::testing::ShellRun s = duno::testing::run_shell(cmd);
    r.status = s.status;
    r.out = s.out;
    std::ifstream e(errFile, std::ios::binary);
    // Stream buffer iterators keep blanks and line ends, so the messages can be searched exactly
    // as they were printed.
    r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    return r;
}

// googletest builds a new fixture object for each test, so no test sees the files another one left
// in its installation.
class ZostavaTest : public ::testing::Test {
  protected:
    duno::testing::SampleInstallation inst;
};

// Every line button the line choice shows, with one diameter it offers.
TEST_F(ZostavaTest, EveryVisibleLinePrintsAFullPricedAssembly) {
    const char* buttons[] = {"TL_bqx",       "TL_bqxRAL",       "TL_rvq",          "TL_ZENTA",
                             "TL_ZENTALUXA", "TL_ZENTA_SACHAT", "TL_ZENTA_dvoj",   "TL_BRIO",
                             "TL_BRIOVELOR", "TL_KAMIR",        "TL_KAMIR_SACHTA", "TL_KAMIR_DVOJ",
                             "TL_FLAV",      "TL_FLAV_SACHTA",  "TL_KOMBI"};
    // The ASSERT checks leave the whole test at the first failure, so buttons after a failing one
    // are not tried; the button or the arguments in the message tell how far it got.
    for (const char* button : buttons) {
        // A first run without a diameter tells which diameters the line offers.
        CliRun probe = zostava(inst.folder, std::string("--tlacidlo ") + button);
        ASSERT_EQ(probe.status, 0) << button;
        // Taken by value on purpose: json() returns a temporary, and a reference into it would
        // dangle after this statement.
        const auto items = probe.json()["ovladace"]["SPC_CB_din"]["Items"];
        ASSERT_FALSE(items.empty()) << button;
        // Takes the middle diameter: index 2 of five items, index 0 of a single one. The index is
        // valid because the list was just checked not to be empty.
        std::string args = std::string("--tlacidlo ") + button + " --dn '" +
                           items[items.size() / 2].get<std::string>() + "' --vyska 8";
        if (std::string(button) == "TL_KOMBI") args += " --dn-zenta 160 --dn-flav 140";
        CliRun r = zostava(inst.folder, args);
        ASSERT_EQ(r.status, 0) << args;
        const auto j = r.json();
        EXPECT_EQ(j["hlasenia"], nlohmann::json::array()) << args;
        const auto& rows = j["specifikacia"];
        // Eight rows are the headings in row 0 and at least seven elements.
        ASSERT_GE(rows.size(), 8u) << args;
        EXPECT_EQ(rows[0][1], "KÓD");
        // Starts at 1 because row 0 holds headings, whose texts are not numbers.
        for (size_t i = 1; i < rows.size(); ++i) {
            // The width is asserted before columns 3 and 5 are read, since indexing a constant
            // JSON array past its end is undefined.
            ASSERT_EQ(rows[i].size(), 25u);
            EXPECT_GT(duno::Text_na_cele_cislo(rows[i][3].get<std::string>()), 0)
                << args << " " << rows[i][1];
            EXPECT_GT(duno::Text_na_cislo(rows[i][5].get<std::string>()), 0.0f)
                << args << " " << rows[i][1];
        }
        EXPECT_GT(
            duno::Text_na_cislo(j["ovladace"]["ZA_ED_cena_material"]["Text"].get<std::string>()),
            100.0f)
            << args;
        EXPECT_FALSE(j["ovladace"]["Panel_zakladne_nastavenia"]["Visible"].get<bool>());
    }
}

// Compares a plain run with one that adds a click and a quantity, so the difference comes from the
// two actions alone.
TEST_F(ZostavaTest, ActionsRunInOrderAfterTheGeneration) {
    CliRun base = zostava(inst.folder, "--tlacidlo TL_rvq --dn 150 --vyska 8");
    ASSERT_EQ(base.status, 0);
    const auto before = base.json()["ovladace"];
    // The box must start unchecked; otherwise the click below would switch it off and the test
    // would prove nothing.
    ASSERT_FALSE(before["d_Meidinger"]["Checked"].get<bool>());
    // The hint of the box is the catalogue code that must turn up in column 1 of the grid after
    // the click.
    const std::string meidinger = before["d_Meidinger"]["Hint"];

    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_rvq --dn 150 --vyska 8 --klik d_Meidinger "
                       "--text SPC_CB_mnozstvo=3");
    ASSERT_EQ(r.status, 0);
    const auto j = r.json();
    EXPECT_TRUE(j["ovladace"]["d_Meidinger"]["Checked"].get<bool>());
    bool found = false;
    for (const auto& row : j["specifikacia"]) found = found || row[1] == meidinger;
    EXPECT_TRUE(found);
    // Both prices come from the same run, so whatever the click added is in both. With a unit
    // price of 250.50 the total for quantity 3 must be 751.50.
    const float one =
        duno::Text_na_cislo(j["ovladace"]["SPC_LA_cena_bez_DPH"]["Caption"].get<std::string>());
    const float all =
        duno::Text_na_cislo(j["ovladace"]["SPC_LA_cena_bez_DPH_v"]["Caption"].get<std::string>());
    EXPECT_FLOAT_EQ(all, 3 * one);
}

// Code and count must stand in the same row. Both are compared as text, so a count of "1" does not
// match a cell such as "1,00".
bool has_row(const nlohmann::json& j, const std::string& code, const std::string& count) {
    for (const auto& row : j["specifikacia"])
        if (row[1] == code && row[3] == count) return true;
    return false;
}

TEST_F(ZostavaTest, ActionsReachTheReductionAndRoofHeightSelectors) {
    // 150/200 to 300/350 is not in the catalogue: the first reduction to 300/350 stands in.
    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_bqx --dn 150 --vyska 8 --klik d_Redukcie "
                       "--text dCB_RTYP=I --text 'dR_DN3=300/350' --klik d_red1");
    ASSERT_EQ(r.status, 0);
    auto j = r.json();
    EXPECT_EQ(j["hlasenia"], nlohmann::json::array());
    const auto& red = j["ovladace"]["d_red1"];
    EXPECT_EQ(j["ovladace"]["i_red1"]["Hint"], "RBQ150/200/300/350 - I");
    EXPECT_EQ(red["Hint"], "RBQ225/275/300/350 - I");
    EXPECT_TRUE(red["Checked"].get<bool>());
    EXPECT_TRUE(red["Caption"].get<std::string>().ends_with(" RBQ150/200/300/350 - I"));
    EXPECT_TRUE(has_row(j, "RBQ225/275/300/350 - I", "1"));

    // A text that is no whole number does not fail the run: the status stays 0 and the message is
    // collected in the JSON instead.
    r = zostava(inst.folder, "--tlacidlo TL_bqx --dn 150 --vyska 8 --text 'dR_DN3=abc'");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["hlasenia"], nlohmann::json::array({"'abc' nie je platné celé číslo."}));

    // Choosing 200 in the first selector must carry through to the dependent one, which then shows
    // 24.
    r = zostava(inst.folder, "--tlacidlo TL_ZENTA --dn 160 --vyska 8 --text CB_nadstresna1=200");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["ovladace"]["dCB_pris3"]["Text"], "24");
}

TEST_F(ZostavaTest, InsertPutsACatalogueElementIntoTheGrid) {
    // The system filter is set before the insertion because it decides which codes are offered.
    // The same code under the filter RVQ is refused with status 2 at the end of this test.
    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_rvq --dn 150 --vyska 8 --text CB_zoznam_SYSTEM=BQX "
                       "--vlozit 'RBQ150/200/180/230 - I'");
    ASSERT_EQ(r.status, 0);
    const auto j = r.json();
    EXPECT_TRUE(has_row(j, "RBQ150/200/180/230 - I", "1"));
    EXPECT_FALSE(j["ovladace"]["SPC_rychle_vyhladanie"]["Visible"].get<bool>());
    // A code the filtered lists do not offer.
    EXPECT_EQ(zostava(inst.folder,
                      "--tlacidlo TL_rvq --dn 150 --vyska 8 --text "
                      "CB_zoznam_SYSTEM=RVQ --vlozit 'RBQ150/200/180/230 - I'")
                  .status,
              2);
}

// Each entry has one thing wrong: a missing button or value, an unknown name, a text action
// without an equals sign, or a value the control does not offer. The empty string is the run with
// no arguments at all.
TEST_F(ZostavaTest, BadArgumentsExitWithStatusTwo) {
    for (const char* args :
         {"", "--tlacidlo", "--tlacidlo TL_nikde", "--tlacidlo btSpat",
          "--tlacidlo TL_rvq --napojenie 60", "--tlacidlo TL_rvq --klik nic_take",
          "--tlacidlo TL_rvq --text bez_rovnasa", "--tlacidlo TL_rvq --neznama 1",
          "--tlacidlo TL_rvq --dn 999", "--tlacidlo TL_bqxRAL --dn 150 --ral zelena",
          "--tlacidlo TL_rvq --dn 150 --mnozstvo 99", "--tlacidlo TL_rvq --vlozit",
          "--tlacidlo TL_rvq --dn 150 --vlozit NEEXISTUJE"})
        EXPECT_EQ(zostava(inst.folder, args).status, 2) << args;
}

// Role "1" is the installation's to grant: its remembered login of that role or the role's
// password on standard input. Role "0" stays free. Every command that takes "--rola" checks
// it the same way.
TEST_F(ZostavaTest, RoleOneNeedsTheInstallationsLoginOfThatRoleInEveryCommand) {
    // The quotation is saved once, before the loop, because the "ponuka" command needs an existing
    // file to open. The path is appended directly, so the folder name must end with a separator.
    const std::string dcx = inst.folder + "ponuky/rola.dcx";
    ASSERT_EQ(
        zostava(inst.folder, "--tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" + dcx + "'").status,
        0);
    // The argument texts end with a blank because the flags of each case are appended to them
    // directly.
    const std::pair<std::string, std::string> commands[] = {
        {"zostava", "--tlacidlo TL_rvq --dn 150 --vyska 8 "},
        {"ponuka", "'" + dcx + "' "},
    };
    for (const auto& [command, args] : commands) {
        // Adds the command name to each failure below, as both commands go through the same table.
        SCOPED_TRACE(command);
        duno::InstallationSettings s;
        s.load_from(inst.path("settings\\instalacia.txt"));
        // The verifiers are read from the installation under test, so the remembered lines built
        // from them match what the program checks against.
        const duno::RoleVerifiers v = duno::RoleVerifiers::from(s);
        const std::string u1 = inst.path("settings\\u1.dhl");
        // Here u1 is the content of the remembered login file, and an empty one means no file. The
        // rejected rows cover the other role's password, empty input, a remembered line of role 0,
        // and two lines that merely have a plausible shape: a role with 64 hex digits, and 32 hex
        // digits with 64 more.
        struct Case {
            std::string u1, flags, input;
            int status;
        } cases[] = {
            {"", "--rola 0", "", 0},
            {"", "--rola 1", "", 1},
            {"", "--rola 1 --heslo-stdin", "duno\n", 0},
            {"", "--rola 1 --heslo-stdin", "predajca\n", 1},
            {"", "--rola 1 --heslo-stdin", "", 1},
            {duno::remembered_line(v, "1", "duno"), "--rola 1", "", 0},
            {duno::remembered_line(v, "0", "predajca"), "--rola 1", "", 1},
            {"1:" + std::string(64, 'a'), "--rola 1", "", 1},
            {"00112233445566778899aabbccddeeff:" + std::string(64, 'a'), "--rola 1", "", 1},
        };
        for (const Case& c : cases) {
            std::error_code ec;
            // Removes the line of the previous case, which could otherwise open role 1 in this
            // one. The error code overload keeps a missing file from throwing.
            fs::remove(duno::to_path(u1), ec);
            if (!c.u1.empty()) duno::zapis_riadok_do_suboru(u1, c.u1);
            CliRun r = zostava(inst.folder, args + c.flags, c.input, command);
            EXPECT_EQ(r.status, c.status) << c.flags << " " << c.u1 << "\n" << r.err;
            // The second discount field is shown for role 1 alone, so its visibility tells which
            // role the run really had.
            if (c.status == 0)
                EXPECT_EQ(r.json()["ovladace"]["ZA_ED_zlava2"]["Visible"].get<bool>(),
                          c.flags.find("--rola 1") != std::string::npos);
            else
                EXPECT_EQ(r.out, "") << "nothing of the maker's view is shown";
            // The password read from standard input must not be echoed, whether the run succeeds
            // or not.
            EXPECT_EQ(r.out.find("duno\n"), std::string::npos);
        }
        // A role that does not exist is a bad argument, hence 2 and not the 1 of a refused
        // password.
        EXPECT_EQ(zostava(inst.folder, args + "--rola 2", "", command).status, 2);
    }
}

// Bad input on a copy of the sample installation: each case gets the program's message and a
// non-zero exit, or a sane assembly; never a crash, a hang or a wrong success.
TEST_F(ZostavaTest, BadInputTable) {
    using Setup = std::function<void(const std::string& settings)>;
    // Binary mode writes the bytes as given, which matters for the "\r\n" line ends and the random
    // data.
    auto write = [](const std::string& file, const std::string& bytes) {
        std::ofstream(duno::to_path(file), std::ios::binary | std::ios::trunc) << bytes;
    };
    auto read = [](const std::string& file) {
        std::ifstream in(duno::to_path(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // A linear congruential generator with a fixed seed, so each run gets the same bytes and a
    // failure can be repeated; the first byte is 0xDC. Unsigned arithmetic wraps by definition,
    // and the higher bits are used because the lowest ones repeat quickly.
    auto binary = [](size_t n) {
        std::string b(n, '\0');
        unsigned x = 12345;
        for (char& c : b) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
        return b;
    };
    // Keeps the first lines of a file and the first cells of each: with two fields "a;b;c;d"
    // becomes "a;b;". A line with fewer semicolons stays whole. The field count must be at least
    // 1, since 0 would keep the first character.
    auto keep_lines = [read, write](const std::string& file, size_t count, size_t fields) {
        const std::string text = read(file);
        std::string out;
        size_t start = 0;
        for (size_t line = 0; line < count && start < text.size(); ++line) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            std::string l = text.substr(start, end - start);
            size_t cut = 0;
            // The first search starts at 0 and later ones just behind the last semicolon. Testing
            // f as well as cut matters when a line begins with a semicolon: cut is then 0 after
            // the first round, and the search must still move on.
            for (size_t f = 0; f < fields && cut != std::string::npos; ++f)
                cut = l.find(';', cut == 0 && f == 0 ? 0 : cut + 1);
            if (cut != std::string::npos) l = l.substr(0, cut + 1);
            out += l + "\r\n";
            // Steps over the two characters of the line end. After a last line without one this
            // passes the end of the text, which stops the loop.
            start = end + 2;
        }
        write(file, out);
    };
    const std::string zenta = "--tlacidlo TL_ZENTA --dn 160 --vyska 8";
    const std::string bqx = "--tlacidlo TL_bqx --dn 150 --vyska 8";
    const char* catalogueFailed =
        "Chyba: katalóg prvkov settings\\databaza.csv sa nepodarilo načítať.";
    const char* loadFailed = "Nepodarilo sa otvoriť databázu. Ukončite program.";
    // A null setup leaves the installation as it is, for rows where only the arguments are bad.
    // The err texts are searched for as parts of the output, so further messages do not fail a
    // case.
    struct Case {
        const char* name;
        Setup setup;
        std::string args;
        int status;                    // 0: a sane assembly
        std::vector<std::string> err;  // texts standard error must hold
    } cases[] = {
        {"empty catalogue",
         [&](const std::string& s) { write(s + "databaza.csv", ""); },
         zenta,
         1,
         {catalogueFailed}},
        {"missing catalogue",
         [&](const std::string& s) { fs::remove(duno::to_path(s + "databaza.csv")); },
         zenta,
         1,
         {"neexistuje databaza ", catalogueFailed}},
        {"unreadable catalogue (a folder)",
         [&](const std::string& s) {
             fs::remove(duno::to_path(s + "databaza.csv"));
             // A folder of the same name makes the path exist and yet be unreadable as a file,
             // unlike the missing catalogue above.
             fs::create_directory(duno::to_path(s + "databaza.csv"));
         },
         zenta,
         1,
         {catalogueFailed}},
        {"cut catalogue",
         [&](const std::string& s) {
             write(s + "databaza.csv", read(s + "databaza.csv").substr(0, 5000));
         },
         zenta,
         1,
         {catalogueFailed}},
        {"binary catalogue",
         [&](const std::string& s) { write(s + "databaza.csv", binary(1 << 16)); },
         zenta,
         1,
         {catalogueFailed}},
        {"100 MB line of ';'",
         [&](const std::string& s) {
             // Appends 104,857,600 semicolons behind a good catalogue, so the valid rows before
             // them must not turn the run into a success.
             write(s + "databaza.csv", read(s + "databaza.csv") + std::string(100u << 20, ';'));
         },
         zenta,
         1,
         {loadFailed, catalogueFailed}},
        {"a million catalogue lines",
         [&](const std::string& s) {
             std::string lines;
             // These are only two million bytes of bare line ends, so it is the number of lines
             // that is tried here, not the size.
             for (int i = 0; i < 1000000; ++i) lines += "\r\n";
             write(s + "databaza.csv", read(s + "databaza.csv") + lines);
         },
         zenta,
         1,
         {loadFailed, catalogueFailed}},
        {"catalogue cell beyond the cap",
         [&](const std::string& s) {
             write(s + "databaza.csv",
                   read(s + "databaza.csv") + "ZENTA;x;" + std::string(100000, 'A') + ";\r\n");
         },
         zenta,
         1,
         {loadFailed}},
        {"non-Windows-1250 bytes in the catalogue",
         [&](const std::string& s) {
             // The bytes 81, 83, 88, 90 and 98 have no character in Windows-1250. Such a row must
             // not stop the catalogue from loading.
             write(s + "databaza.csv",
                   read(s + "databaza.csv") + "ZENTA;\x81\x83;\xC5\xBE\x98;\x90\x88;\r\n");
         },
         zenta,
         0,
         {}},
        {"module file with missing rows",
         [&](const std::string& s) { keep_lines(s + "ZENTA.csv", 40, 100); },
         zenta,
         0,
         {}},
        {"module file with missing cells",
         [&](const std::string& s) { keep_lines(s + "ZENTA.csv", 1000, 6); },
         zenta,
         0,
         {"Upozornenie: zostava neobsahuje žiadny prvok"}},
        {"empty module file",
         [&](const std::string& s) { write(s + "ZENTA.csv", ""); },
         zenta,
         1,
         {"Chyba: modul radu settings\\ZENTA.csv sa nepodarilo načítať."}},
        {"module line beyond the field cap",
         [&](const std::string& s) {
             // A thousand semicolons make a line of 1001 fields behind otherwise good content.
             write(s + "ZENTA.csv", read(s + "ZENTA.csv") + std::string(1000, ';') + "\r\n");
         },
         zenta,
         1,
         {"Chyba: Modul sa nepodarilo načítať: ZENTA"}},
        {"garbage DN list",
         [&](const std::string& s) { write(s + "DN_BQX.txt", binary(5000)); },
         bqx,
         2,
         {"SPC_CB_din neponúka hodnotu \"150\""}},
        {"installation settings without keys",
         [&](const std::string& s) { write(s + "instalacia.txt", ""); },
         bqx,
         0,
         {}},
        {"installation settings without keys, role 1",
         [&](const std::string& s) { write(s + "instalacia.txt", ""); },
         bqx + " --rola 1 --heslo-stdin",
         1,
         {"nesprávne heslo roly 1"}},
        {"garbage verifiers, role 1",
         [&](const std::string& s) {
             // Both values are bad, and the message names the dealer's even though role 1 is asked
             // for. The second one demands 4 GiB of memory and over four billion passes, so the
             // run must end without computing it.
             write(s + "instalacia.txt",
                   "heslo_predajca=nezmysel\r\nheslo_duno=$argon2id$v=19$"
                   "m=4194304,t=4294967295,p=1$AAAA$BBBB\r\n");
         },
         bqx + " --rola 1 --heslo-stdin",
         1,
         {"Nastavenia inštalácie (settings\\instalacia.txt) sú poškodené: hodnota heslo_predajca "
          "je "
          "neplatná."}},
        {"height 1e30", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska 1e30", 2, {"--vyska"}},
        {"height -5", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska -5", 2, {"--vyska"}},
        {"height NaN", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska NaN", 2, {"--vyska"}},
        {"height 99999999999",
         nullptr,
         "--tlacidlo TL_ZENTA --dn 160 --vyska 99999999999",
         2,
         {"--vyska"}},
        {"height 8,5,5", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska 8,5,5", 2, {"--vyska"}},
        {"height 0", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska 0", 2, {"--vyska"}},
        {"height 200", nullptr, "--tlacidlo TL_ZENTA --dn 160 --vyska 200", 0, {}},
        {"amount -1", nullptr, zenta + " --mnozstvo -1", 2, {"SPC_CB_mnozstvo neponúka"}},
        {"unknown control",
         nullptr,
         zenta + " --klik TL_nikde",
         2,
         {"hlavné okno nemá ovládací prvok TL_nikde"}},
        {"unknown text control",
         nullptr,
         zenta + " --text ED_nikde=5",
         2,
         {"hlavné okno nemá ovládací prvok ED_nikde"}},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so the damage done by one setup cannot reach the next.
        duno::testing::SampleInstallation copy;
        if (c.setup) c.setup(copy.folder + "settings/");
        // The password is supplied to all cases, so the role 1 rows fail because of their settings
        // and not for lack of input.
        CliRun r = zostava(copy.folder, c.args, "duno\n");
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
        for (const std::string& text : c.err)
            EXPECT_NE(r.err.find(text), std::string::npos) << c.name << ": " << text << "\n"
                                                           << r.err;
        // The heading row alone is enough, since the module with missing cells gives a successful
        // run without a single element.
        if (c.status == 0) {
            const auto j = r.json();
            EXPECT_GE(j["specifikacia"].size(), 1u) << c.name;
            EXPECT_EQ(j["specifikacia"][0][1], "KÓD") << c.name;
        } else {
            EXPECT_TRUE(r.out.empty()) << c.name;
        }
    }
}

}  // namespace
