/*
 * Runs the command-line program on a sample installation and checks the price lists it writes.
 * Each test may first alter a settings file, then starts the program through the shell and judges
 * it by exit status, captured output and the files left behind. The CSV is split into fields here,
 * while the workbook is read by a small Python script that hands its content back as JSON. The
 * expected exit status is 0 for a run without messages, 1 when assemblies carry messages and 2 for
 * bad arguments.
 */
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "base/codepage.h"
#include "base/funkcie.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

using duno::testing::ShellRun;

ShellRun shell(const std::string& cmd) { return duno::testing::run_shell(cmd); }

std::string cli(const std::string& folder) {
    return duno::testing::cli_exe() + " --cesta '" + folder + "' ";
}

// The rows of a CSV price list: fields of every line after the header.
std::vector<std::vector<std::string>> csv_rows(const std::string& path) {
    std::vector<std::string> lines;
    duno::read_text_lines(path, lines);
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> f;
        size_t start = 0;
        for (;;) {
            size_t semi = lines[i].find(';', start);
            // For the last field semi is npos and substr takes the rest of the line. Empty fields
            // are kept, so "a;;b" gives three and a trailing semicolon adds an empty one. Quotes
            // have no meaning here.
            f.push_back(lines[i].substr(start, semi - start));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        rows.push_back(f);
    }
    return rows;
}

// The workbook as openpyxl (Debian's python3-openpyxl) reads it: per sheet its rows, the
// frozen cell and the number format of the price cells.
nlohmann::json read_xlsx(const std::string& folder, const std::string& path) {
    // The name is appended directly, so folder must end with a separator.
    const std::string script = folder + "read_xlsx.py";
    FILE* f = fopen(script.c_str(), "w");
    fputs(
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "out = {}\n"
        "for ws in wb:\n"
        "    rows = [[c.value for c in r] for r in ws.iter_rows()]\n"
        "    out[ws.title] = {'rows': rows, 'frozen': ws.freeze_panes,\n"
        "                     'format': ws['J2'].number_format,\n"
        "                     'width_G': ws.column_dimensions['G'].width}\n"
        "print(json.dumps({'order': wb.sheetnames, 'sheets': out}))\n",
        f);
    fclose(f);
    ShellRun r = shell("/usr/bin/python3 '" + script + "' '" + path + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    // A failed script has been reported with its output by now; text that is not JSON makes parse
    // throw, which ends the test as failed.
    return nlohmann::json::parse(r.out);
}

// GoogleTest makes a new fixture object for each test, so each has its own SampleInstallation to
// alter.
class CennikTest : public ::testing::Test {
  protected:
    duno::testing::SampleInstallation inst;
};

// Built on several threads, each in a window of its own, the price list is the one a single
// window builds, byte for byte, messages included.
TEST_F(CennikTest, EveryThreadCountGivesTheSameList) {
    // A damaged module makes one line's every assembly carry a message.
    inst.write("settings\\RVQ.csv", {"poškodený"});
    std::string first, firstErr;
    // The run with one thread comes first and sets the reference that the runs with 4 and 7 are
    // compared with.
    for (const char* threads : {"1", "4", "7"}) {
        const std::string csv = inst.folder + "cennik-" + threads + ".csv";
        // Standard error is joined to the output, so r.out holds the messages and the comparison
        // below covers their order as well as their text.
        ShellRun r = shell(cli(inst.folder) + "cennik --vlakna " + threads +
                           " --vysky 5,8 --csv '" + csv + "' 2>&1 </dev/null");
        const std::string bytes = inst.bytes(std::string("cennik-") + threads + ".csv");
        // Stops on an empty list, which also guarantees that the reference is taken in the first
        // pass only.
        ASSERT_FALSE(bytes.empty()) << threads << " threads, status " << r.status << ": " << r.out;
        if (first.empty()) {
            first = bytes;
            firstErr = r.out;
            EXPECT_EQ(r.status, 1) << "the damaged line's messages";
            EXPECT_NE(r.out.find("Zostava TL_rvq DN "), std::string::npos) << r.out;
        }
        EXPECT_EQ(bytes, first) << threads;
        EXPECT_EQ(r.out, firstErr) << threads;
    }
    // Zero, a word, a count that is too large and an empty value are all refused as bad arguments.
    for (const char* bad : {"0", "abc", "300", ""}) {
        ShellRun r = shell(cli(inst.folder) + "cennik --vlakna '" + bad + "' --csv x.csv 2>&1");
        EXPECT_EQ(r.status, 2) << bad;
    }
}

TEST_F(CennikTest, WritesBothFormatsWithEveryLineDiameterAndTheChosenHeights) {
    const std::string csv = inst.folder + "cennik.csv", xlsx = inst.folder + "cennik.xlsx";
    // The comma both separates heights and marks decimals: "8,12,5" has to come out as 8 and 12,5,
    // as the set of heights below expects.
    ShellRun r = shell(cli(inst.folder) + "cennik --vysky 8,12,5 --csv '" + csv + "' --xlsx '" +
                       xlsx + "' 2>&1 </dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "") << "no progress when standard error is no terminal";

    // The CSV is Windows-1250: the header's "č" is one byte 0xE8.
    const std::string bytes = inst.bytes("cennik.csv");
    // rfind with position 0 matches only at the very start, so this checks that the file begins
    // with the header.
    EXPECT_EQ(bytes.rfind(duno::utf8_to_cp1250("rad;tlačidlo;dn1;dn2;"), 0), 0u);
    EXPECT_NE(bytes.find('\xE8'), std::string::npos);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    const auto rows = csv_rows(csv);
    std::map<std::string, std::set<std::string>> heights;  // button + dn -> heights
    std::set<std::string> buttons;
    for (const auto& f : rows) {
        // Columns used below: 1 is the button, 2 and 3 the diameters, 4 the height, 9 and 10 the
        // price without and with VAT, 13 the message. The size is asserted first because they are
        // read by index.
        ASSERT_EQ(f.size(), 14u);
        heights[f[1] + " " + f[2] + " " + f[3]].insert(f[4]);
        buttons.insert(f[1]);
        EXPECT_EQ(f[13], "") << f[1] << " " << f[2];
        EXPECT_GT(duno::Text_na_cislo(f[9]), 0.0f) << f[1] << " " << f[2];
    }
    for (const auto& [what, hs] : heights)
        EXPECT_EQ(hs, (std::set<std::string>{"8", "12,5"})) << what;
    EXPECT_EQ(buttons.size(), 15u) << "every visible line button";
    // Every combination was just found to have exactly two different heights, so a repeated row
    // would make this count too large.
    EXPECT_EQ(rows.size(), heights.size() * 2);

    const nlohmann::json book = read_xlsx(inst.folder, xlsx);
    // Compares an array, so the order of the sheets counts and not just their names.
    EXPECT_EQ(book["order"], (nlohmann::json{"BQX", "BQX-RAL", "RVQ", "ZENTA", "ZENTA LUXA", "BRIO",
                                             "BRIO VELOR", "KAMIR", "FLAV", "ZENTA-FLAV"}));
    size_t total = 0;
    for (const auto& [name, sheet] : book["sheets"].items()) {
        const auto& sr = sheet["rows"];
        EXPECT_EQ(sr[0][0], "rad") << name;
        EXPECT_EQ(sr[0][9], "cenník 1 bez DPH") << name;
        EXPECT_EQ(sheet["frozen"], "A2") << name;
        EXPECT_EQ(sheet["format"], "0.00") << name;
        EXPECT_GT(sheet["width_G"].get<double>(), 10.0) << name;
        for (size_t i = 1; i < sr.size(); ++i) {
            // Rows are sorted into sheets by their first column, so it must repeat the sheet's
            // name in each row after the header.
            EXPECT_EQ(sr[i][0], name);
            EXPECT_TRUE(sr[i][9].is_number()) << name << " row " << i;
            EXPECT_TRUE(sr[i][7].is_number()) << name << " row " << i;
        }
        total += sr.size() - 1;
    }
    // Together the sheets hold as many assemblies as the CSV, so none is lost or doubled on the
    // way into a sheet.
    EXPECT_EQ(total, rows.size());

    // Spot checks against the one-assembly command, which builds in a program of its own.
    struct Spot {
        // dn1, dn2 and height are the texts expected in the CSV row, while args holds the same
        // diameters as options of the one-assembly command. An empty dn2 stands for a line with a
        // single diameter.
        std::string sheet, button, dn1, dn2, height, args;
    } spots[] = {
        {"ZENTA", "TL_ZENTA_dvoj", "160200", "", "12,5", "--dn 160200"},
        {"ZENTA-FLAV", "TL_KOMBI", "180", "140", "8", "--dn 180140 --dn-zenta 180 --dn-flav 140"},
        {"RVQ", "TL_rvq", "150", "", "8", "--dn 150"},
    };
    for (const Spot& s : spots) {
        // Standard error is dropped here so that the output is the JSON alone and can be parsed.
        ShellRun z = shell(cli(inst.folder) + "zostava --tlacidlo " + s.button + " " + s.args +
                           " --vyska " + s.height + " 2>/dev/null </dev/null");
        ASSERT_EQ(z.status, 0) << s.button;
        const auto controls = nlohmann::json::parse(z.out)["ovladace"];
        const std::string price = controls["SPC_LA_cena_bez_DPH"]["Caption"];
        const std::string withVat = controls["SPC_LA_cena_s_DPH"]["Caption"];
        bool found = false;
        for (const auto& f : rows)
            if (f[1] == s.button && f[2] == s.dn1 && f[3] == s.dn2 && f[4] == s.height) {
                found = true;
                // Prices in the CSV must equal the caption as text, down to the decimal comma; the
                // workbook holds numbers and is compared within about 0.001.
                EXPECT_EQ(f[9], price) << s.button;
                EXPECT_EQ(f[10], withVat) << s.button;
            }
        EXPECT_TRUE(found) << s.button;
        found = false;
        // The button is compared first, so the header row drops out before its height cell, which
        // is text, would be read as a number. openpyxl gives an empty cell as None, which arrives
        // as null.
        for (const auto& row : book["sheets"][s.sheet]["rows"])
            if (row[1] == s.button && row[2] == s.dn1 &&
                (s.dn2.empty() ? row[3].is_null() : row[3] == s.dn2) &&
                row[4].get<double>() == duno::Text_na_cislo(s.height)) {
                found = true;
                EXPECT_NEAR(row[9].get<double>(), duno::Text_na_cislo(price), 1e-9 + 0.001)
                    << s.button;
            }
        EXPECT_TRUE(found) << s.button;
    }
}

TEST_F(CennikTest, AnAssemblyWithMessagesIsReportedAndTheRunGoesOn) {
    // The mortar of the ZENTA lines leaves the catalogue.
    std::vector<std::string> lines, kept;
    duno::read_text_lines(inst.path("settings\\databaza.csv"), lines);
    for (const std::string& l : lines)
        if (l.find(";ZEN-MAL;") == std::string::npos) kept.push_back(l);
    // Without a removed line the run would have no messages, and the checks below would fail for a
    // reason that has nothing to do with the program.
    ASSERT_LT(kept.size(), lines.size());
    inst.write("settings\\databaza.csv", kept);

    const std::string csv = inst.folder + "cennik.csv";
    // The order of the redirections matters: standard error takes over the captured output first,
    // then standard output is thrown away, so r.out holds the messages alone.
    ShellRun r = shell(cli(inst.folder) + "cennik --vysky 8 --csv '" + csv + "' 2>&1 >/dev/null");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Zostava TL_ZENTA DN 160 výška 8 m: "), std::string::npos) << r.out;
    // Counts rows with a message and rows of a line that does not need the removed item. Both must
    // occur: a failed assembly keeps its row, and the unaffected ones are free of messages.
    size_t withMessage = 0, bqx = 0;
    for (const auto& f : csv_rows(csv)) {
        if (!f[13].empty()) ++withMessage;
        if (f[1] == "TL_bqx") {
            ++bqx;
            EXPECT_EQ(f[13], "");
        }
    }
    EXPECT_GT(withMessage, 0u);
    EXPECT_GT(bqx, 0u) << "the lines after a failure are still built";
}

// A whole price list of the sample installation writes nothing to the error log: the log
// keeps real errors only.
TEST_F(CennikTest, ACleanRunLeavesTheErrorLogEmpty) {
    const std::string csv = inst.folder + "cennik.csv";
    ShellRun r = shell(cli(inst.folder) + "cennik --vysky 5,8 --csv '" + csv + "' 2>&1");
    // Asserted before the log is read, since a run that failed early could leave it empty too.
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> log;
    duno::read_text_lines(inst.path("settings\\lo_er.txt"), log);
    EXPECT_EQ(log, std::vector<std::string>{});
}

// A field a spreadsheet would run as a formula is written as text (a leading apostrophe).
TEST_F(CennikTest, FieldsThatStartLikeAFormulaAreWrittenAsText) {
    // One text for each leading character that has to be defused: equals sign, plus, minus, at
    // sign and tab.
    const std::string starts[] = {"=HYPERLINK(\"http://x\")", "+1", "-1+A1", "@SUM(A1)", "\tX"};
    std::vector<std::string> lines;
    duno::read_text_lines(inst.path("settings\\RVQ.csv"), lines);
    // The system names of the first diameters (columns 7 to 12) of the module.
    std::string& names = lines.at(2);
    std::vector<std::string> f;
    for (size_t start = 0;;) {
        const size_t semi = names.find(';', start);
        f.push_back(names.substr(start, semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // i runs from 0 to 4, so the fields at indexes 7 to 11 are replaced. at() throws if the line
    // is shorter, instead of writing past its end.
    for (size_t i = 0; i < std::size(starts); ++i) f.at(7 + i) = starts[i];
    names.clear();
    // Joins the fields again with a semicolon before each but the first, which keeps the number of
    // columns.
    for (size_t i = 0; i < f.size(); ++i) names += (i ? ";" : "") + f[i];
    inst.write("settings\\RVQ.csv", lines);

    const std::string csv = inst.folder + "cennik.csv";
    ShellRun r = shell(cli(inst.folder) + "cennik --vysky 8 --csv '" + csv + "' 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
    std::set<std::string> systems;
    for (const auto& row : csv_rows(csv)) {
        if (row[1] != "TL_rvq") continue;
        systems.insert(row[5]);
        EXPECT_NE(row[9].front(), '\'') << "a price stays a number";
    }
    for (const std::string& s : starts) {
        EXPECT_TRUE(systems.count("'" + s)) << s;
    }
    EXPECT_TRUE(systems.count("RVQ")) << "a plain name is written as it is";
}

TEST_F(CennikTest, BadArgumentsExitWithTwo) {
    // In turn: no output file named, a height that is no number, an empty item in the list of
    // heights, an option without its value, and an option that is not accepted here.
    for (const char* args :
         {"cennik", "cennik --vysky abc --csv x.csv", "cennik --vysky 8,,9 --csv x.csv",
          "cennik --csv", "cennik --farba 1 --csv x.csv"}) {
        ShellRun r = shell(cli(inst.folder) + args + " 2>&1");
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("Chyba: "), std::string::npos) << args;
    }
    // Refused arguments must not leave an output file in the installation.
    EXPECT_FALSE(std::filesystem::exists(inst.root / "x.csv"));
}

}  // namespace
