// The sample installation in the repository: catalogue, module files, diameter and reduction
// lists, installation settings. Every cell that the mask reads must name a catalogue element,
// every diameter a line offers must have its column, and the files must keep their code page.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "catalogue/databaza.h"
#include "config/dn_columns.h"
#include "support/fakes.h"
#include "support/sample_copy.h"

namespace duno {
namespace {

// The closing slash lets callers append relative names directly. Those names keep the program's
// backslash form, such as settings\databaza.csv.
const std::string kSample = std::string(DUNO_SAMPLE_DIR) + "/";

// The result of the read is not examined here; the callers check the size, the content or the
// emptiness of what comes back.
std::vector<std::string> lines_of(const std::string& relative) {
    std::vector<std::string> lines;
    read_text_lines(kSample + relative, lines);
    return lines;
}

// Binary mode keeps the carriage returns, which the round-trip test compares byte by byte. A file
// that cannot be opened gives an empty string, and both callers report that as a failure.
std::string raw_bytes(const std::string& fullPath) {
    std::ifstream in(to_path(fullPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole text must match, with a decimal comma and no sign: "12,5" and "12" pass, while "12.5",
// "-3", "12," and an empty cell fail.
bool is_number(const std::string& s) {
    static const std::regex number("[0-9]+(,[0-9]+)?");
    return std::regex_match(s, number);
}
// The test for an empty text is needed because all_of is true on an empty range, so a blank cell
// would otherwise count as an integer.
bool is_integer(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Prints at most 25 problems so that one broken column does not flood the log; with 30 problems it
// lists 25 and then "... 5 more".
std::string report(const std::vector<std::string>& problems) {
    std::ostringstream out;
    for (size_t i = 0; i < problems.size() && i < 25; ++i) out << "\n  " << problems[i];
    if (problems.size() > 25) out << "\n  ... " << problems.size() - 25 << " more";
    return out.str();
}

// Which module rows the mask rules read, by line family.
enum class Family { Stainless, Blocks, Kamir };

// A line named in neither comparison falls into Blocks. A new stainless line must therefore be
// added to this set, or its module file is checked against the wrong rows.
Family family_of(const std::string& line) {
    static const std::set<std::string> stainless = {"BQX",  "BQX-RAL", "RVQ", "RVQF",
                                                    "RVQM", "GMQ",     "GMQV"};
    if (stainless.count(line)) return Family::Stainless;
    return line == "KAMIR" ? Family::Kamir : Family::Blocks;
}

// Both ends of a range belong to it: {6, 12} gives seven rows and {35, 35} gives one.
std::set<int> rows(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> out;
    for (auto [from, to] : ranges)
        for (int r = from; r <= to; ++r) out.insert(r);
    return out;
}

// A filled cell in one of these rows must hold a catalogue code, and its row must carry a mark of
// 0 or 1 in column 7. A row missing here makes ModuleCellsNameCatalogueElements report its cells
// as not read by the mask.
const std::set<int>& option_rows(Family f) {
    static const std::set<int> stainless = rows({{6, 12},
                                                 {15, 20},
                                                 {24, 30},
                                                 {35, 35},
                                                 {37, 37},
                                                 {39, 41},
                                                 {43, 43},
                                                 {45, 50},
                                                 {52, 52},
                                                 {55, 58},
                                                 {60, 65},
                                                 {67, 68},
                                                 {70, 77},
                                                 {92, 98},
                                                 {102, 102},
                                                 {107, 113}});
    static const std::set<int> blocks = rows(
        {{6, 10}, {13, 16}, {18, 37}, {40, 41}, {55, 58}, {63, 63}, {67, 68}, {70, 72}, {75, 83}});
    static const std::set<int> kamir = rows({{6, 10},
                                             {13, 37},
                                             {40, 41},
                                             {55, 58},
                                             {63, 63},
                                             {67, 67},
                                             {70, 72},
                                             {74, 77},
                                             {92, 95},
                                             {100, 110}});
    return f == Family::Stainless ? stainless : f == Family::Blocks ? blocks : kamir;
}

// These rows hold plain numbers, not codes. The same row can differ by family: 64 names an element
// on the stainless lines but is a value on the ceramic ones. Within one family the two sets must
// not overlap, because the module test asks for option rows first and would look a number up in
// the catalogue.
const std::set<int>& value_rows(Family f) {
    static const std::set<int> stainless = {80, 83};
    static const std::set<int> ceramic = {64, 65, 66};
    return f == Family::Stainless ? stainless : ceramic;
}

// Diameters the line choice offers from its own lists rather than from the DN list files.
const std::map<std::string, std::vector<std::string>>& fixed_lists() {
    // The texts go to dn_column exactly as written, so the spelling counts: ZENTA runs two
    // diameters together as "140180", while KAMIR joins them with a dash as "120/120-160/160".
    static const std::map<std::string, std::vector<std::string>> lists = {
        {"ZENTA",
         {"140", "160", "180", "200", "180180", "200200", "140180", "140200", "160180", "160200",
          "180200"}},
        {"ZENTA LUXA", {"160", "180", "200"}},
        {"BRIO", {"160", "180", "200"}},
        {"BRIO VELOR", {"160", "180", "200"}},
        {"KAMIR",
         {"120/120", "140/140", "160/160", "180/180", "200/200", "120/120-160/160",
          "140/140-160/160", "120/120-180/180", "140/140-180/180"}},
        {"FLAV", {"140", "200"}},
        {"ZENTA-FLAV",
         {"140140", "140200", "160140", "160200", "180140", "180200", "200140", "200200"}},
    };
    return lists;
}

// The catalogue and settings are loaded once and shared by the tests of the suite. A test must
// leave them unchanged, otherwise its result would leak into those that run after it.
class SampleData : public ::testing::Test {
  protected:
    // The order matters. The catalogue is built on the dialogs, so these come first, and the load
    // takes no path argument, so nastav_cestu has to run before it. The scratch installation comes
    // last; if it were made earlier, nastav_cestu would point the program back at the repository.
    static void SetUpTestSuite() {
        dialogs = std::make_unique<testing::FakeDialogs>();
        catalogue = std::make_unique<TDatabaza>(*dialogs);
        nastav_cestu(DUNO_SAMPLE_DIR);
        catalogue->TL_nacitaj_databazuClick();
        settings.load_from(kSample + InstallationSettings::kRelativePath);
        // Anything the routines log from here on goes to a scratch folder, not into the repository.
        scratch = std::make_unique<testing::TempInstallation>();
    }
    // Runs against the order of creation: the catalogue was given a reference to the dialogs and
    // must be gone before they are.
    static void TearDownTestSuite() {
        scratch.reset();
        catalogue.reset();
        dialogs.reset();
    }

    // Catalogue field of an element by code; empty when the catalogue lacks it.
    static std::string field(const std::string& code, int f) {
        // Row 0 means that the code was not found, so the row number itself serves as the test.
        int row = catalogue->row_of(code);
        return row ? catalogue->TAB1.Cell(f, row) : std::string();
    }

    // Reads through the full sample path, so it still finds the repository files after the scratch
    // installation has been set up. Cells of the grid are addressed as column, then row.
    static StringGrid module(const std::string& line) {
        StringGrid grid(30, 180);
        nacitaj_csv_do_tabulky(grid, kSample + "settings\\" + line + ".csv");
        return grid;
    }

    static std::unique_ptr<testing::FakeDialogs> dialogs;
    static std::unique_ptr<TDatabaza> catalogue;
    static InstallationSettings settings;
    static std::unique_ptr<testing::TempInstallation> scratch;
};

// Static members need a definition outside the class. The pointers stay null until SetUpTestSuite
// fills them, which keeps the objects' lifetime inside the suite instead of tying it to program
// start and exit.
std::unique_ptr<testing::FakeDialogs> SampleData::dialogs;
std::unique_ptr<TDatabaza> SampleData::catalogue;
InstallationSettings SampleData::settings;
std::unique_ptr<testing::TempInstallation> SampleData::scratch;

TEST_F(SampleData, CatalogueLoadsAndEveryLineIsWellFormed) {
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs->shown.empty()) << dialogs->shown.front();
    const auto lines = lines_of("settings\\databaza.csv");
    // Stops the test here, because a missing or cut-off catalogue would let the loop below pass
    // with little or nothing checked.
    ASSERT_GT(lines.size(), 1000u);

    std::set<std::string> lineNames;
    for (const auto& l : dn_column_table()) lineNames.insert(l.line);
    std::vector<std::string> problems;
    std::set<std::string> codes;
    // Index 0 is the header line. Grid rows count from 1, so lines[1] is row 2, and the row number
    // in a problem is also the line number in the file.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        // Counted in the raw text and not in the grid: n separators make n + 1 fields, so 34 is
        // the most that 35 fields can have. Shorter lines are accepted.
        const auto separators = std::count(text.begin(), text.end(), ';');
        const int row = static_cast<int>(i) + 1;
        auto cell = [&](int f) { return catalogue->TAB1.Cell(f, row); };
        const std::string code = cell(3);
        const std::string where = "line " + std::to_string(row) + " " + code + ": ";
        if (separators > 34) problems.push_back(where + "more than 35 fields");
        // insert reports false for a code already in the set, so it is the later occurrence of a
        // repeated code that is listed. An empty code is caught first and never enters the set.
        if (code.empty() || !codes.insert(code).second)
            problems.push_back(where + "empty or repeated code");
        if (!lineNames.count(cell(1))) problems.push_back(where + "unknown line " + cell(1));
        if (cell(8).empty() || cell(19).empty()) problems.push_back(where + "no name or picture");
        // The three fields must all be numbers, but only field 16 must also be above zero; 0 is
        // accepted in fields 11 and 17.
        if (!is_number(cell(11)) || !is_number(cell(16)) || !is_number(cell(17)) ||
            Text_na_cislo(cell(16)) <= 0)
            problems.push_back(where + "weight or prices are not numbers");
        // Zero is accepted here but a blank is not. Whether a length must be positive depends on
        // the slot the element fills, which EveryDiameterHasItsRunningMetreElements checks.
        for (int f = 22; f <= 26; ++f)
            if (!is_integer(cell(f)))
                problems.push_back(where + "length field " + std::to_string(f) + " '" + cell(f) +
                                   "'");
        if (cell(28) != "" && cell(28) != "s" && cell(28) != "o")
            problems.push_back(where + "class " + cell(28));
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(SampleData, DiameterListsMatchTheColumnTable) {
    // The whole list is compared, so a diameter in a different position fails just as a missing or
    // an additional one does.
    for (const auto& l : dn_column_table()) {
        std::vector<std::string> expected;
        for (const auto& c : l.columns) expected.push_back(c.text);
        EXPECT_EQ(lines_of("settings\\DN_" + l.line + ".txt"), expected) << l.line;
    }
    // dn_column returns 0 for a text without a column. The check runs one way only: a column that
    // the fixed list leaves out is not reported.
    for (const auto& [line, list] : fixed_lists())
        for (const auto& text : list) EXPECT_NE(dn_column(line, text), 0) << line << " " << text;
}

// Every diameter column of every line: the header, and every cell that feeds an option names
// an element of the catalogue; cells outside the rows the mask reads stay empty.
TEST_F(SampleData, ModuleCellsNameCatalogueElements) {
    std::vector<std::string> problems;
    for (const auto& l : dn_column_table()) {
        const StringGrid grid = module(l.line);
        const Family fam = family_of(l.line);
        for (const auto& dn : l.columns) {
            // The column number comes from the table and not from the position in the list, so the
            // file must keep its columns where dn_column_table places them.
            const int col = dn.column;
            const std::string where = l.line + " " + dn.text + " row ";
            auto cell = [&](int row) { return grid.Cell(col, row); };
            // Row 3 repeats the line's name in each diameter column, which exposes a module file
            // saved under another line's name or a column left blank.
            if (cell(3) != l.line) problems.push_back(where + "3 names " + cell(3));
            if (cell(4).empty()) problems.push_back(where + "4 is empty");
            // ZENTA-FLAV has two flues in all its columns, ZENTA and KAMIR from column 15 on. The
            // comparison below is true on a mismatch: KAMIR column 15 with an empty row 5 gives
            // true == true and is reported, as is column 14 with row 5 filled. Stainless lines are
            // exempt, since they may use row 5 with a single flue.
            const bool twoFlues =
                l.line == "ZENTA-FLAV" || ((l.line == "ZENTA" || l.line == "KAMIR") && col > 14);
            if (twoFlues == cell(5).empty() && fam != Family::Stainless)
                problems.push_back(where + "5 does not match the flue count");
            // Starts below the header rows 3 to 5, which are checked above. It runs to the end of
            // the grid so that a stray cell in a row outside the sets is found too.
            for (int row = 6; row < grid.RowCount(); ++row) {
                const std::string text = cell(row);
                if (text.empty()) continue;
                if (option_rows(fam).count(row)) {
                    if (!catalogue->Existuje_prvok(text))
                        problems.push_back(where + std::to_string(row) + ": " + text);
                    // The mark belongs to the row and not to the diameter, so it is read from
                    // column 7 whichever column is being checked.
                    const std::string mark = grid.Cell(7, row);
                    if (mark != "0" && mark != "1")
                        problems.push_back(where + std::to_string(row) + " mark " + mark);
                } else if (value_rows(fam).count(row)) {
                    if (!is_number(text) || Text_na_cislo(text) <= 0)
                        problems.push_back(where + std::to_string(row) + " value " + text);
                } else if (row != 89) {
                    problems.push_back(where + std::to_string(row) +
                                       " is not read by the mask: " + text);
                }
            }
        }
        // The description is stored once per line, in column 3, so it is checked outside the loop
        // over diameters. Row 89 is also exempt from the stray-cell check above.
        if (grid.Cell(3, 89).empty()) problems.push_back(l.line + ": no description in row 89");
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// The running metres need their pieces and the piece lengths of the slots they fill.
TEST_F(SampleData, EveryDiameterHasItsRunningMetreElements) {
    std::vector<std::string> problems;
    // An unknown code gives an empty field, so it ends up in the same report as an element whose
    // length is missing or zero. The field number depends on the slot, because an element can have
    // a length for one slot and none for another.
    auto need = [&](const std::string& where, const std::string& code, int lengthField) {
        if (code.empty())
            problems.push_back(where + " is empty");
        else if (Text_na_cele_cislo(field(code, lengthField)) <= 0)
            problems.push_back(where + " " + code + " has no length in field " +
                               std::to_string(lengthField));
    };
    for (const auto& l : dn_column_table()) {
        const StringGrid grid = module(l.line);
        for (const auto& dn : l.columns) {
            const int col = dn.column;
            const std::string where = l.line + " " + dn.text + " row ";
            auto at = [&](int row) { return grid.Cell(col, row); };
            switch (family_of(l.line)) {
                case Family::Stainless:
                    need(where + "6", at(6), 22);
                    // These rows may stay empty; only a filled one must name an element with a
                    // length in field 22.
                    for (int row : {7, 8, 9})
                        if (!at(row).empty()) need(where + std::to_string(row), at(row), 22);
                    break;
                // Rows 6 and 15 are required on all block lines. FLAV also needs row 9 with field
                // 25, and ZENTA-FLAV row 10 with field 26.
                case Family::Blocks:
                    need(where + "6", at(6), 24);
                    need(where + "15", at(15), 22);
                    if (!at(16).empty()) need(where + "16", at(16), 23);
                    if (l.line == "FLAV") need(where + "9", at(9), 25);
                    if (l.line == "ZENTA-FLAV") need(where + "10", at(10), 26);
                    break;
                case Family::Kamir:
                    need(where + "6", at(6), 24);
                    need(where + "15", at(15), 22);
                    // Columns from 15 on, which have two flues, need the second liner in row 16.
                    // Columns up to 14 need row 100 with a length in field 24 instead.
                    if (col > 14)
                        need(where + "16", at(16), 23);
                    else
                        need(where + "100", at(100), 24);
                    break;
            }
            // A second flue of the same diameter can do without an entry in row 16. With 140 in
            // row 4 and 180 in row 5, an empty row 16 is reported; with 180 in both it is
            // accepted.
            if (!at(5).empty() && family_of(l.line) != Family::Stainless && at(5) != at(4) &&
                at(16).empty())
                problems.push_back(where + "16: no liner for the second flue");
        }
    }
    // The variants with a ventilation shaft take their blocks from row 7.
    for (const auto& [line, list] : std::map<std::string, std::vector<std::string>>{
             {"ZENTA", {"140", "160", "180", "200"}},
             {"FLAV", {"140", "200"}},
             {"KAMIR", {"120/120", "140/140", "160/160", "180/180"}}}) {
        const StringGrid grid = module(line);
        for (const auto& text : list)
            need(line + " " + text + " row 7", grid.Cell(dn_column(line, text), 7), 24);
    }
    // RVQF's double-wall liner exists wherever the liner choice is offered.
    const StringGrid rvqf = module("RVQF");
    // The loop above lets row 9 of a stainless line stay empty, so these four diameters have to be
    // required by name.
    for (const char* text : {"130", "150", "180", "200"})
        need(std::string("RVQF ") + text + " row 9", rvqf.Cell(dn_column("RVQF", text), 9), 22);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(SampleData, FixedElementCodesNameCatalogueElements) {
    std::vector<std::string> problems;
    // An empty code is printed as "(empty)", so the message still shows which setting lacks its
    // value.
    auto exists = [&](const std::string& key, const std::string& code) {
        if (!catalogue->Existuje_prvok(code))
            problems.push_back(key + ": " + (code.empty() ? "(empty)" : code));
    };
    for (const char* key : {"prvok_k_manzete_A", "prvok_k_manzete_B", "prvok_prislusenstva_LUXA",
                            "dvojprieduch_prvok_AB_250"})
        exists(key, settings.get(key));
    // The sizes are exact, so an element added to or dropped from one of these settings needs the
    // same change here.
    const std::map<std::string, size_t> lists = {{"dvojprieduch_prvky_AB", 6},
                                                 {"kombinovany_prvky_prieduchu_B", 8},
                                                 {"Kody_beznych_metrov", 6}};
    for (const auto& [key, size] : lists) {
        const auto codes = settings.get_list(key);
        EXPECT_EQ(codes.size(), size) << key;
        for (const auto& code : codes) exists(key, code);
    }
    const auto ab = settings.get_list("dvojprieduch_prvky_AB");
    // The single code must be one of the codes in the list, so the two settings have to be changed
    // together.
    EXPECT_NE(std::find(ab.begin(), ab.end(), settings.get("dvojprieduch_prvok_AB_250")), ab.end());

    std::map<std::string, std::string> velor;
    for (const auto& item : settings.get_list("prvok_BRIO_VELOR_podla_DN")) {
        const size_t colon = item.find(':');
        // Must stop the test: with npos, colon + 1 wraps to 0 and the whole item would be stored
        // as both diameter and code.
        ASSERT_NE(colon, std::string::npos) << item;
        velor[item.substr(0, colon)] = item.substr(colon + 1);
    }
    // Checked before the loop below, because velor[dn] inserts an empty entry for a diameter that
    // is missing and would change the size. Such an entry is then reported as "(empty)".
    EXPECT_EQ(velor.size(), 3u);
    for (const char* dn : {"160", "180", "200"}) {
        exists(std::string("prvok_BRIO_VELOR_podla_DN ") + dn, velor[dn]);
        // The element's own field 6 must repeat the diameter, which catches two codes swapped
        // between diameters.
        EXPECT_EQ(field(velor[dn], 6), dn);
    }
    for (const char* key :
         {"paticka_adresa", "paticka_kontakt", "web_adresa", "heslo_predajca", "heslo_duno"})
        EXPECT_FALSE(settings.get(key).empty()) << key;
    EXPECT_TRUE(problems.empty()) << report(problems);

    // The program version is compared as a number in the user's format.
    EXPECT_GT(Text_na_cislo(nacitaj_prvy_riadok(kSample + "settings\\ver_duno.dpx")), 0.0f);
    EXPECT_FALSE(nacitaj_prvy_riadok(kSample + "settings\\ver_dat.dpx").empty());
}

// A reduction code is prefix + from-diameter + "/" + to-diameter + " - " + type.
TEST_F(SampleData, ReductionCodesFollowThePrefixRule) {
    const std::string bqx = settings.get("predpona_redukcie_BQX");
    const std::string rvq = settings.get("predpona_redukcie_RVQ");
    // The length is part of the rule, since the substitute search works by position. After three
    // prefix characters the from-diameter begins at character 4 and the to-diameter at character
    // 12, as in RBQ150/200/180/230 - I. A longer prefix would shift both.
    ASSERT_EQ(bqx.size(), 3u);
    ASSERT_EQ(rvq.size(), 2u);
    // Groups 1 and 2 capture the two diameter pairs. Three digits in each number keep the
    // positions fixed. The prefix enters the pattern unescaped, so it must contain no characters
    // that are special in a regular expression.
    const std::regex bqxCode(bqx + "([0-9]{3}/[0-9]{3})/([0-9]{3}/[0-9]{3}) - (I|II)");
    const std::regex rvqCode(rvq + "([0-9]+)/([0-9]+) - (I|II|III|IV)");

    std::vector<std::string> problems;
    std::set<std::string> bqxFrom, bqxTo, rvqFrom;
    const int rows = catalogue->TAB1.RowCount();
    // Row 1 is the header, so the elements begin at row 2.
    for (int r = 2; r < rows; ++r) {
        const std::string code = catalogue->TAB1.Cell(3, r);
        std::smatch m;
        if (code.rfind(bqx, 0) == 0) {
            // The substitute search takes every code with this prefix for a reduction.
            if (!std::regex_match(code, m, bqxCode))
                problems.push_back("not a BQX reduction code: " + code);
            else {
                bqxFrom.insert(m[1]);
                bqxTo.insert(m[2]);
            }
        } else if (std::regex_match(code, m, rvqCode)) {
            rvqFrom.insert(m[1]);
        }
    }
    const auto bqxList = lines_of("settings\\bqx red dn3.txt");
    // An empty list would pass the loop below without a single check, so it has to fail here.
    EXPECT_FALSE(bqxList.empty());
    for (const auto& to : bqxList)
        if (!bqxTo.count(to))
            problems.push_back("bqx red dn3.txt offers " + to + " but no reduction leads there");
    for (const char* line : {"BQX", "BQX-RAL"}) {
        const StringGrid grid = module(line);
        for (const auto& dn : dn_columns(line)) {
            // Composes the from-part out of rows 4 and 5 of the module column: 150 and 200 give
            // "150/200", the form captured by the first group of the pattern.
            const std::string from = grid.Cell(dn.column, 4) + "/" + grid.Cell(dn.column, 5);
            if (!bqxFrom.count(from))
                problems.push_back(std::string(line) + ": no reduction from " + from);
        }
    }
    const auto& rvqDns = dn_columns("RVQ");
    // The empty letter stands for no manufacture chosen. Its file name keeps the space before the
    // dot: "rvq red dn3 .txt".
    for (const char* manufacture : {"R", "S", ""}) {
        const auto list = lines_of(std::string("settings\\rvq red dn3 ") + manufacture + ".txt");
        EXPECT_FALSE(list.empty()) << manufacture;
        for (const auto& to : list)
            if (dn_column("RVQ", to) == 0)
                problems.push_back(std::string("rvq list ") + manufacture + ": " + to);
    }
    // Every diameter of RVQ and RVQF reduces to its neighbours two steps either way, types I and
    // II.
    for (const char* line : {"RVQ", "RVQF"}) {
        for (const auto& dn : dn_columns(line)) {
            // The neighbours are taken from the RVQ list for both lines, so an RVQF diameter must
            // occur there as well. The assertion keeps the end iterator from being turned into an
            // index.
            auto it = std::find_if(rvqDns.begin(), rvqDns.end(),
                                   [&](const DnColumn& c) { return c.text == dn.text; });
            ASSERT_NE(it, rvqDns.end()) << dn.text;
            const long i = it - rvqDns.begin();
            // The index is signed so that i - 2 may fall below zero before it is clamped. For the
            // second diameter, i = 1, the loop visits 0 to 3 and skips 1 itself, which leaves
            // three neighbours if the list is long enough.
            for (long j = std::max(0L, i - 2);
                 j <= std::min<long>(static_cast<long>(rvqDns.size()) - 1, i + 2); ++j)
                for (const char* type : {"I", "II"})
                    if (j != i && !catalogue->Existuje_prvok(rvq + dn.text + "/" + rvqDns[j].text +
                                                             " - " + type))
                        problems.push_back(std::string(line) + ": no reduction " + dn.text + "/" +
                                           rvqDns[j].text + " - " + type);
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(SampleData, FilesSurviveTheCodePageRoundTrip) {
    // The byte comparison alone would also succeed if reading and writing both left the bytes
    // unconverted. Finding a Slovak letter in its UTF-8 form shows that the conversion really
    // takes place.
    bool sawDiacritics = false;
    // Covers whatever lies in the folder, not a fixed list of names. A file added there must be
    // non-empty text with CR LF line ends, or this test fails.
    for (const auto& entry : std::filesystem::directory_iterator(kSample + "settings")) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = raw_bytes(entry.path().string());
        ASSERT_FALSE(bytes.empty()) << name;
        // Bytes that Windows-1250 leaves undefined, lone line feeds or carriage returns, a missing
        // final line end: each would change on the way through the program's file routines.
        for (unsigned char undefined : {0x81, 0x83, 0x88, 0x90, 0x98})
            EXPECT_EQ(bytes.find(static_cast<char>(undefined)), std::string::npos) << name;
        // Line feeds and carriage returns are accepted only as a pair, so each is checked against
        // its neighbour; the index tests keep the look-up inside the string at both ends.
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
            } else if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << " byte " << i;
            }
        }
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
        std::vector<std::string> lines;
        ASSERT_TRUE(read_text_lines(entry.path().string(), lines)) << name;
        for (const auto& l : lines)
            if (l.find("\xC5\xA1") != std::string::npos || l.find("\xC3\xA1") != std::string::npos)
                sawDiacritics = true;
        // The copy goes to the scratch folder under one name that is overwritten for each file, so
        // the repository is only read.
        ASSERT_TRUE(write_text_lines(scratch->path("settings\\copy.txt"), lines));
        EXPECT_EQ(scratch->bytes("settings\\copy.txt"), bytes) << name;
    }
    EXPECT_TRUE(sawDiacritics) << "Slovak letters are read as UTF-8";
}

// Pictures: element pictures named by the catalogue, the line logos and buttons, the assembly
// drawings of the base settings and of the line buttons, and the other named pictures.
TEST_F(SampleData, EveryNamedPictureExists) {
    // A set, because elements may share a picture; each file is then read and reported once.
    std::set<std::string> names;
    const int rows = catalogue->TAB1.RowCount();
    for (int r = 2; r < rows; ++r)
        if (!catalogue->TAB1.Cell(3, r).empty()) names.insert(catalogue->TAB1.Cell(19, r));
    // Line identifier + variant, as the logos and the base-settings drawings are named.
    const std::vector<std::string> variants = {
        "BQX",      "BQX-RAL",    "RVQ",      "GMQ",      "GMQV",      "RVQM",       "RVQF",
        "ZENTA",    "ZENTA LUXA", "ZENTA IS", "ZENTA II", "BRIO",      "BRIO VELOR", "KAMIR",
        "KAMIR IS", "KAMIR II",   "FLAV",     "FLAV IS",  "ZENTA-FLAV"};
    for (const auto& v : variants) {
        // Each variant needs two files, for example "DUNO BQX v1.bmp" and "rozt_BQX.jpg".
        names.insert("DUNO " + v + " v1.bmp");
        names.insert("rozt_" + v + ".jpg");
    }
    // Button pictures and hover drawings with names of their own.
    for (const char* button : {"ZENTA I", "ZENTA LUXA I", "BRIO I", "BRIO VELOR I", "FLAV I"})
        names.insert(std::string("DUNO ") + button + " v1.bmp");
    for (const char* hover : {"ZENTA I", "ZENTA LUXA I", "ZENTA IS I", "ZENTA II I", "FLAV I",
                              "FLAV IS I", "ZENTA-FLAV I"})
        names.insert(std::string("rozt_") + hover + ".jpg");
    for (const char* other :
         {"BQX red 1.jpg", "RVQ red 2.jpg", "iDunoOtvorVytvor.jpg", "o_programe.jpg",
          // the settings window's logo and decoration, the KAMIR tab pictures
          "nastavenia_logo.jpg", "nastavenia_obr1.jpg", "nastavenia_obr2.jpg",
          "kamir_tab_zalozenie.jpg", "kamir_tab_prevodnik.jpg"})
        names.insert(other);

    std::vector<std::string> problems;
    // Looks at the first bytes and not just at the name: "BM" for a .bmp, FF D8 for the rest,
    // which must therefore be JPEG. A missing file reads as empty and fails the same comparison.
    // The suffix test is case-sensitive.
    auto check = [&](const std::string& relative) {
        const std::string bytes = raw_bytes(kSample + relative);
        const bool bmp =
            relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".bmp") == 0;
        const std::string magic = bmp ? "BM" : "\xFF\xD8";
        if (bytes.compare(0, magic.size(), magic) != 0) problems.push_back(relative);
    };
    for (const auto& name : names) check("obr\\" + name);
    check(settings.get("logo_tlace"));
    EXPECT_TRUE(problems.empty()) << "missing or not a picture:" << report(problems);
}

// Every reduction a user can pick from the selectors of the sample installation leads to an
// element: on the BQX lines the wanted code or the substitute the search finds (the sample
// relies on that search for distant diameters), on the RVQ lines the wanted code itself. The
// BQX from-diameter is written DN1/DN2 as activation sets it (the items of its list are the
// line's plain diameters, which compose codes of another form).
TEST(SampleReductions, EveryChoiceTheListsOfferLeadsToAnElement) {
    // Works on an installation of its own and not on the SampleData fixture, because it drives the
    // whole program. The platform is declared before the program that uses it, so it is destroyed
    // after it.
    testing::SampleInstallation inst;
    testing::FakePlatform fp;
    Program program(fp.platform);
    TDUNO_systems& w = program.DUNO_systems;
    w.FormCreate(inst.folder, {}, "");
    std::vector<std::string> problems;
    int substitutes = 0;
    struct Line {
        Control& button;
        const char* dn;
        std::vector<const char*> manufactures;
    } lines[] = {{w.TL_bqx, "150", {""}},
                 {w.TL_bqxRAL, "180", {""}},
                 {w.TL_rvq, "150", {"", "R - Lisovaná", "S - Segmentová"}},
                 {w.TL_rvqf, "150", {"", "R - Lisovaná", "S - Segmentová"}}};
    for (auto& l : lines) {
        // The steps follow the user's order: open the line, set diameter and height, then generate
        // the mask. The reduction selectors are usable only after that, which the assertion below
        // confirms.
        w.v_sys_RVQFClick(l.button);
        w.SPC_CB_din.Text = l.dn;
        w.SPC_CB_vyska.Text = "8";
        w.MASKA_TL_vygenerovat_zostavuClick();
        ASSERT_TRUE(w.dR_DN1.Visible) << l.button.Name;
        for (const char* manufacture : l.manufactures) {
            w.dCB_LS.Text = manufacture;
            // Passing dCB_LS as the sender loads the to-diameters of the chosen manufacture, so it
            // must come before the lists are walked.
            w.dR_DN1Click(w.dCB_LS);
            // A copy, because the BQX lines replace it below with their DN1/DN2 pairs without
            // touching the selector's own items.
            std::vector<std::string> from = w.dR_DN1.Items;
            // A hidden manufacture selector marks the BQX lines here; the same condition decides
            // below whether equal diameters are skipped.
            if (!w.dCB_LS.Visible) {
                from.clear();
                for (const auto& dn : dn_columns(w.otvoreny_system))
                    from.push_back(w.spec_TABULKA.Cell(dn.column, 4) + "/" +
                                   w.spec_TABULKA.Cell(dn.column, 5));
            }
            for (const auto& a : from)
                for (const auto& b : w.dR_DN3.Items)
                    for (const auto& type : w.dCB_RTYP.Items) {
                        // On the RVQ lines a reduction from 150 to 150 is no real choice and is
                        // left out. The BQX lines keep equal diameters, since their search handles
                        // them as well.
                        if (a.substr(0, 3) == b.substr(0, 3) && w.dCB_LS.Visible) continue;
                        w.dR_DN1.Text = a;
                        w.dR_DN3.Text = b;
                        w.dCB_RTYP.Text = type;
                        // The sender is dR_DN3 and not dCB_LS, since a click from the latter
                        // reloads the very items this loop is walking.
                        w.dR_DN1Click(w.dR_DN3);
                        // A hidden option means that neither the wanted code nor a substitute was
                        // found. If it is visible, i_red1 still holds the wanted code, so a
                        // different hint on d_red1 shows that a substitute was taken.
                        if (!w.d_red1.Visible)
                            problems.push_back(w.otvoreny_system + ": " + w.i_red1.Hint);
                        else if (w.d_red1.Hint != w.i_red1.Hint)
                            ++substitutes;
                    }
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
    EXPECT_TRUE(fp.dialogs.shown.empty()) << fp.dialogs.shown.front();
    // Guards the test itself: if each choice had its exact code, the substitute search would go
    // unexercised and the test would still pass.
    EXPECT_GT(substitutes, 0) << "no choice needs the substitute search";
}

}  // namespace
}  // namespace duno
