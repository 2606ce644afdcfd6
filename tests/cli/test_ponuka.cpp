/*
 * Drives the quotation commands of duno-cli as a user would: zostava builds and saves an assembly,
 * ponuka opens it and can reprice it, porovnaj compares two files. Each test has its own copy of
 * the sample installation, and the files it saves go into that copy's ponuky folder. The main
 * check is a round trip, in which the JSON printed on saving must agree with the JSON printed on
 * opening. Files that cannot be read or written must end with status 1, and wrong usage with
 * status 2.
 */
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "support/catalogue_edit.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out, err;
    // Throws when the output is not JSON, so it is called only where a command is expected to have
    // printed a document. An error message does not get in the way, since it is kept apart in err.
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

CliRun cli(const std::string& folder, const std::string& args) {
    // The folder's name has to end with a separator, as the file name is simply appended. Each run
    // overwrites the file, so err holds the messages of that run alone.
    const std::string errFile = folder + "cli_err.txt";
    const std::string cmd = duno::testing::cli_exe() + " --cesta '" + folder + "' " + args +
                            " 2>'" + errFile + "' </dev/null";
    CliRun r;
    const duno::testing::ShellRun s = duno::testing::run_shell(cmd);
    r.status = s.status;
    r.out = s.out;
    std::ifstream e(errFile);
    r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    return r;
}

// The texts a user reads in the header, the summary of the assembly and the totals.
const char* kShown[] = {"cislo_ponuky_label",
                        "ZA_Memo1",
                        "Datum_vyhotovenia",
                        "Datum_platnosti",
                        "SPC_nazov",
                        "SPC_DN1",
                        "SPC_DN2",
                        "SPC_vyska",
                        "SPC_vyska_pozadovana",
                        "SPC_meno_specifikacie",
                        "SPC_la_charakteristika",
                        "SPC_CB_mnozstvo",
                        "SPC_LA_Hmotnost",
                        "SPC_LA_Hmotnost_v",
                        "SPC_LA_cena_bez_DPH",
                        "SPC_LA_cena_s_DPH",
                        "SPC_LA_cena_bez_DPH_v",
                        "SPC_LA_cena_s_DPH_v",
                        "ZA_memo_odberatel",
                        "ZA_ED_cena_material",
                        "ZA_ED_cena_materialDPH",
                        "ZA_ED_zlava",
                        "ZA_ED_zlava2",
                        "ZA_ED_cena_material_zlava",
                        "ZA_ED_cena_material_zlavaDPH",
                        "SU_doprava",
                        "SU_dopravaDPH",
                        "SU_montaz",
                        "SU_montazDPH",
                        "SU_ED1_ine",
                        "SU_ED2_ine",
                        "SU_ED2_ineDPH",
                        "CB_ex_dor",
                        "SU_ED2_expressDPH",
                        "ZA_ED_DPH",
                        "ZA_LA_h_cena_bez_DPH",
                        "ZA_LA_h_cena_s_DPH",
                        "SKONTO_ED_vyska",
                        "SKONTO_LA_vyska",
                        "SKONTO_LA_bez_dpH",
                        "SKONTO_LA_vyska_s_dph",
                        "BM_p1",
                        "BM_dlzka1"};

// Reduces a run's output to the controls in kShown, so that a saved and an opened quotation can be
// compared as one value. Hints and visibility are left out of the comparison. Each name must be
// present under "ovladace", because a const JSON object may not be indexed by an absent key.
nlohmann::json shown(const nlohmann::json& run) {
    nlohmann::json out;
    for (const char* name : kShown) {
        nlohmann::json c = run["ovladace"][name];
        c.erase("Hint");
        c.erase("Visible");
        // A memo comes back with every line the file has for it, the empty ones too.
        if (c.contains("Text") && std::string(name).find("emo") != std::string::npos) {
            // "emo" matches both ZA_Memo1 and ZA_memo_odberatel. Only newlines at the end are
            // dropped: "a\n\nb\n\n" becomes "a\n\nb", so a difference inside the text still shows.
            std::string t = c["Text"];
            while (!t.empty() && t.back() == '\n') t.pop_back();
            c["Text"] = t;
        }
        out[name] = c;
    }
    return out;
}

class PonukaTest : public ::testing::Test {
  protected:
    duno::testing::SampleInstallation inst;
};

// Every line button the line choice shows: the assembly saved by "zostava --ulozit" opens
// with the same grid and the same texts.
TEST_F(PonukaTest, EveryVisibleLinesAssemblyComesBackFromItsFile) {
    const char* buttons[] = {"TL_bqx",       "TL_bqxRAL",       "TL_rvq",          "TL_ZENTA",
                             "TL_ZENTALUXA", "TL_ZENTA_SACHAT", "TL_ZENTA_dvoj",   "TL_BRIO",
                             "TL_BRIOVELOR", "TL_KAMIR",        "TL_KAMIR_SACHTA", "TL_KAMIR_DVOJ",
                             "TL_FLAV",      "TL_FLAV_SACHTA",  "TL_KOMBI"};
    // Counts the buttons so that one in three gets the extra fields: indexes 0, 3, 6, 9 and 12,
    // which are TL_bqx, TL_ZENTA, TL_ZENTA_dvoj, TL_KAMIR and TL_FLAV.
    int n = 0;
    for (const char* button : buttons) {
        // A first run without a diameter only fetches the list of diameters offered for this
        // button. The middle one is then used, with 7 items the one at index 3, so the test holds
        // no diameters of its own.
        CliRun probe = cli(inst.folder, std::string("zostava --tlacidlo ") + button);
        ASSERT_EQ(probe.status, 0) << button;
        const auto items = probe.json()["ovladace"]["SPC_CB_din"]["Items"];
        // Stops here on an empty list, since the index of the middle item would then be outside
        // it.
        ASSERT_FALSE(items.empty()) << button;
        const std::string file = inst.folder + "ponuky/" + button + ".dcx";
        std::string args = std::string("zostava --tlacidlo ") + button + " --dn '" +
                           items[items.size() / 2].get<std::string>() + "' --vyska 8";
        // This assembly is given two more diameters, one for each of its options.
        if (std::string(button) == "TL_KOMBI") args += " --dn-zenta 160 --dn-flav 140";
        // Some quotations carry every summary field.
        if (n++ % 3 == 0)
            args +=
                " --text SU_doprava=40 --text SU_montaz=120,5 --text ZA_ED_zlava=5"
                " --text SKONTO_ED_vyska=2 --text 'ZA_memo_odberatel=Ján Hruška'"
                " --mnozstvo 2";
        // The saving run prints the same kind of document as the opening run, so the two can be
        // compared directly without reading the file here.
        CliRun saved = cli(inst.folder, args + " --ulozit '" + file + "'");
        ASSERT_EQ(saved.status, 0) << args << saved.err;
        CliRun opened = cli(inst.folder, "ponuka '" + file + "'");
        ASSERT_EQ(opened.status, 0) << args << opened.err;
        const auto s = saved.json(), o = opened.json();
        EXPECT_EQ(o["specifikacia"], s["specifikacia"]) << args;
        EXPECT_EQ(shown(o), shown(s)) << args;
        // Opening must raise no message at all, even where the texts agree.
        EXPECT_EQ(o["hlasenia"], nlohmann::json::array()) << args;
        // The sixth item of the status bar names the file that was opened.
        EXPECT_EQ(o["ovladace"]["StatusBar1"]["Items"][5], file);
    }
}

TEST_F(PonukaTest, FilesThatCannotBeReadOrWrittenExitWithStatusOne) {
    {
        // The inner block closes the stream, so the whole file is on disk before the command reads
        // it.
        std::ofstream f(inst.folder + "ponuky/zly.dcx", std::ios::binary);
        f << "|\r\nveľa|50\r\n";
    }
    CliRun bad = cli(inst.folder, "ponuka '" + inst.folder + "ponuky/zly.dcx'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("Chyba pri otvoreni"), std::string::npos) << bad.err;
    // A failed opening prints nothing on standard output, so a caller cannot take half a document
    // for a result.
    EXPECT_EQ(bad.out, "");

    // A list longer than the window holds is refused, not shown cut.
    {
        std::ofstream f(inst.folder + "ponuky/dlhy.dcx", std::ios::binary);
        // The file itself is short and only states 20000 in one row. The refusal therefore has to
        // come from the stated number, which the message repeats.
        f << "|\r\n131|50\r\n21\r\n\r\n\r\nTop\r\nColumn 0 Width: "
             "21\r\n3|110|20000\r\n4|110|25\r\n\r\n";
    }
    CliRun longList = cli(inst.folder, "ponuka '" + inst.folder + "ponuky/dlhy.dcx'");
    EXPECT_EQ(longList.status, 1);
    EXPECT_NE(longList.err.find("zoznam prvkov má 20000 riadkov"), std::string::npos)
        << longList.err;
    EXPECT_EQ(longList.out, "");

    // A saved quotation cut exactly at a line end, before or inside its list, is not whole.
    const std::string whole = inst.folder + "ponuky/cely.dcx";
    ASSERT_EQ(
        cli(inst.folder, "zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" + whole + "'")
            .status,
        0);
    std::string bytes;
    {
        std::ifstream f(whole, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The cuts below rely on this ending. Without it, taking off two bytes might not leave a file
    // that ends at a line end.
    ASSERT_TRUE(bytes.ends_with("\r\n\r\n"));
    // The first cut drops only the last line end. The second finds the last line end at or before
    // the middle and keeps it: in a file of 1000 bytes with one at 480, the cuts are 998 and 482.
    for (const size_t cut : {bytes.size() - 2, bytes.rfind("\r\n", bytes.size() / 2) + 2}) {
        {
            std::ofstream f(inst.folder + "ponuky/rezany.dcx", std::ios::binary);
            f << bytes.substr(0, cut);
        }
        CliRun cutRun = cli(inst.folder, "ponuka '" + inst.folder + "ponuky/rezany.dcx'");
        EXPECT_EQ(cutRun.status, 1) << cut;
        EXPECT_NE(cutRun.err.find("Chyba pri otvoreni"), std::string::npos) << cutRun.err;
        EXPECT_EQ(cutRun.out, "");
    }

    CliRun missing = cli(inst.folder, "ponuka '" + inst.folder + "ponuky/nie.dcx'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("neexistuje"), std::string::npos) << missing.err;

    // The folder "nie" does not exist, so the save fails. The assembly was still built, which is
    // why the JSON is printed and carries the message while the status is 1.
    CliRun unwritable = cli(inst.folder, "zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" +
                                             inst.folder + "nie/x.dcx'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.json()["hlasenia"],
              nlohmann::json::array({"Počas ukladania nastala chyba."}));

    // The command without a file name is a usage error, told apart from an unreadable file by
    // status 2.
    EXPECT_EQ(cli(inst.folder, "ponuka").status, 2);
}

}  // namespace

// "--prepocitat": three new prices and one code gone give exactly those four entries in
// "prepocet"; "--ulozit" writes the repriced quotation, which opens as it was printed.
TEST_F(PonukaTest, RepricingListsTheChangesAndSavesTheRepricedQuotation) {
    const std::string file = inst.folder + "ponuky/rvq.dcx";
    CliRun saved =
        cli(inst.folder, "zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" + file + "'");
    ASSERT_EQ(saved.status, 0) << saved.err;
    std::vector<std::string> codes, old;
    const auto rows = saved.json()["specifikacia"];
    // Row 0 is skipped as the heading. Column 1 holds the code and column 4 the price; rows
    // without either, or with the price 0, are passed over because a price change could not be
    // told from them. The loop stops at four: three codes to reprice and one to remove.
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string code = rows[r][1], price = rows[r][4];
        if (code.empty() || price.empty() || price == "0") continue;
        codes.push_back(code);
        old.push_back(price);
        if (codes.size() == 4) break;
    }
    // The lines below index all four codes, so too few usable rows must stop the test here.
    ASSERT_EQ(codes.size(), 4u);
    // The catalogue is changed only after the quotation was saved, so the file keeps the old
    // prices and the catalogue has the new ones.
    ASSERT_TRUE(duno::testing::change_catalogue(
        inst, {{codes[0], "999,5"}, {codes[1], "1"}, {codes[2], "7"}}, codes[3]));

    // The name has a space in it, so this also covers a quoted path with a space.
    const std::string out = inst.folder + "ponuky/rvq prepocitana.dcx";
    CliRun repriced = cli(inst.folder, "ponuka '" + file + "' --prepocitat --ulozit '" + out + "'");
    ASSERT_EQ(repriced.status, 0) << repriced.err;
    const auto j = repriced.json();
    const auto& changes = j["prepocet"]["zmenene"];
    ASSERT_EQ(changes.size(), 3u) << changes;
    const char* prices[] = {"999,5", "1", "7"};
    // The changes are expected in the order of the grid rows, which is the order the codes were
    // collected in.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i]["kod"], codes[i]);
        EXPECT_EQ(changes[i]["stara_cena"], old[i]);
        EXPECT_EQ(changes[i]["nova_cena"], prices[i]);
    }
    // The code taken out of the catalogue is listed apart from the changed prices, without a
    // price.
    EXPECT_EQ(j["prepocet"]["chybajuce"], nlohmann::json::array({codes[3]}));

    CliRun reopened = cli(inst.folder, "ponuka '" + out + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    // The new file must hold the repriced rows and total, not those of the file it was made from.
    EXPECT_EQ(reopened.json()["specifikacia"], j["specifikacia"]);
    EXPECT_EQ(reopened.json()["ovladace"]["SPC_LA_cena_bez_DPH_v"],
              j["ovladace"]["SPC_LA_cena_bez_DPH_v"]);
    EXPECT_FALSE(cli(inst.folder, "ponuka '" + file + "'").json().contains("prepocet"))
        << "only asked for";

    // The quotation read is never the one written over, as with every writing command.
    std::string before;
    // The bytes are taken before the refused command, so the comparison at the end shows that the
    // file was not touched.
    ASSERT_TRUE(duno::read_file_bytes(file, before));
    CliRun over = cli(inst.folder, "ponuka '" + file + "' --prepocitat --ulozit '" + file + "'");
    EXPECT_EQ(over.status, 2);
    EXPECT_EQ(over.err, "Chyba: výstup " + file + " je vstupný súbor príkazu (" + file +
                            "); príkaz ho neprepíše.\n");
    std::string after;
    ASSERT_TRUE(duno::read_file_bytes(file, after));
    EXPECT_EQ(after, before);
}

// "porovnaj": two saved quotations give the rows added, removed and changed and every total's
// difference; a file that cannot be read exits 1.
TEST_F(PonukaTest, ComparingTwoFilesPrintsTheirDifferences) {
    // The two assemblies differ only in height, 8 against 12, so each difference reported comes
    // from that.
    const std::string a = inst.folder + "ponuky/a.dcx", b = inst.folder + "ponuky/b.dcx";
    ASSERT_EQ(cli(inst.folder, "zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" + a + "'")
                  .status,
              0);
    ASSERT_EQ(cli(inst.folder, "zostava --tlacidlo TL_rvq --dn 150 --vyska 12 --ulozit '" + b + "'")
                  .status,
              0);
    // A file compared with itself still lists its totals, each with the difference "0", and has no
    // changed or added rows. The check that the totals are not empty keeps the loop over them from
    // passing with nothing checked.
    CliRun same = cli(inst.folder, "porovnaj '" + a + "' '" + a + "'");
    ASSERT_EQ(same.status, 0) << same.err;
    const auto unchanged = same.json();
    EXPECT_EQ(unchanged["zmenene"], nlohmann::json::array());
    EXPECT_EQ(unchanged["pridane"], nlohmann::json::array());
    EXPECT_FALSE(unchanged["sucty"].empty());
    for (const auto& t : unchanged["sucty"]) EXPECT_EQ(t["rozdiel"], "0") << t;

    CliRun taller = cli(inst.folder, "porovnaj '" + a + "' '" + b + "'");
    ASSERT_EQ(taller.status, 0) << taller.err;
    const auto j = taller.json();
    EXPECT_FALSE(j["zmenene"].empty()) << "more pipes for 4 m more";
    // A row counts as changed only if its two sides differ, so equal sides here would be a false
    // report.
    for (const auto& r : j["zmenene"]) EXPECT_NE(r["a"], r["b"]) << r;
    // Stays false when no total has this name, so an absent total fails the test as well as one
    // that did not rise. The difference is a text with its sign first, and a plus means that the
    // second file costs more.
    bool priced = false;
    for (const auto& t : j["sucty"])
        if (t["nazov"] == "Cena zostavy bez DPH")
            priced = t["rozdiel"].get<std::string>()[0] == '+';
    EXPECT_TRUE(priced) << j["sucty"];

    // One readable file is not enough: the command fails as a whole and prints no partial
    // comparison.
    CliRun missing = cli(inst.folder, "porovnaj '" + a + "' '" + inst.folder + "ponuky/nie.dcx'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Súbor neexistuje"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");
    // With only one file named the command is used wrongly, hence status 2.
    EXPECT_EQ(cli(inst.folder, "porovnaj '" + a + "'").status, 2);
}
