/*
 * Runs duno-cli kontrola on copies of the sample installation and compares its exit status, its
 * JSON and its plain text with what is expected. The fixture's helpers rewrite files through the
 * pointer cur, which starts at the fixture's own copy and is turned to a fresh copy for each
 * damage. A table pairs each damage with the file, the line and the words its single finding must
 * carry. Status 0 goes with no finding, 1 with a finding and 2 with a refused option.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int status = -1;
    nlohmann::json json;
    std::string text;
};

// Runs the command twice on the same folder, with --json and without, to get both forms of the
// findings. The status kept is that of the JSON run.
CheckRun kontrola(const std::string& folder) {
    const std::string cli = std::string(DUNO_CLI_EXE) + " --cesta '" + folder + "' kontrola";
    CheckRun r;
    const auto j = duno::testing::run_shell(cli + " --json 2>&1 </dev/null");
    r.status = j.status;
    // With exceptions turned off, output that is not JSON gives a discarded value here instead of
    // throwing. stderr is merged into the output, so a stray message spoils the parsing too.
    r.json = nlohmann::json::parse(j.out, nullptr, false);
    r.text = duno::testing::run_shell(cli + " 2>&1 </dev/null").out;
    return r;
}

// A copy of the sample installation whose files a case damages line by line and field by field.
class KontrolaTest : public ::testing::Test {
  public:
    std::vector<std::string> lines(const std::string& rel) {
        std::vector<std::string> l;
        duno::read_text_lines(cur->path(rel), l);
        return l;
    }
    // Field f (1-based) of line n (1-based) of a ";" file.
    void set_field(const std::string& rel, size_t n, size_t f, const std::string& value) {
        std::vector<std::string> l = lines(rel);
        std::vector<std::string> fields;
        // Cuts the line at each semicolon, keeping empty fields so that the numbering holds. For
        // "a;b;c" and f = 2, start goes 0, 2, 4 and the fields are a, b, c; with the value "x" the
        // line becomes "a;x;c". The last field has no semicolon after it, and its over-long length
        // makes substr stop at the line's end.
        for (size_t start = 0;;) {
            const size_t semi = l.at(n - 1).find(';', start);
            fields.push_back(l[n - 1].substr(start, semi - start));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        // at() throws when the line has fewer fields than f, so a wrong column cannot pass as a
        // damage done.
        fields.at(f - 1) = value;
        std::string joined;
        for (size_t i = 0; i < fields.size(); ++i) joined += (i ? ";" : "") + fields[i];
        l[n - 1] = joined;
        cur->write(rel, l);
    }
    // Replaces the settings line of the key ("" removes it).
    void set_key(const std::string& key, const std::string& line) {
        // The key is matched together with its "=" at the start of a line, so a longer key with
        // the same beginning stays. A key that is not in the file is not added.
        std::vector<std::string> out;
        for (const std::string& l : lines("settings\\instalacia.txt"))
            if (l.rfind(key + "=", 0) != 0)
                out.push_back(l);
            else if (!line.empty())
                out.push_back(line);
        cur->write("settings\\instalacia.txt", out);
    }
    duno::testing::SampleInstallation inst;
    duno::testing::SampleInstallation* cur = &inst;  // the copy the helpers damage
};

TEST_F(KontrolaTest, TheSampleInstallationIsClean) {
    const CheckRun r = kontrola(inst.folder);
    EXPECT_EQ(r.status, 0) << r.text;
    EXPECT_EQ(r.json["pocet"], 0);
    EXPECT_EQ(r.json["zistenia"], nlohmann::json::array());
    EXPECT_EQ(r.text, "Inštalácia je v poriadku.\n");
}

// Each damage gives exactly one finding, in its file and line, that says what is wrong.
TEST_F(KontrolaTest, EachDamageIsFoundOnce) {
    const char* kCat = "settings\\databaza.csv";
    const char* kSet = "settings\\instalacia.txt";
    // One row of the table. The damage gets the fixture and works on whatever copy cur points to.
    // A line of 0 is compared like any other and belongs to findings about a whole file, such as
    // an oversized list or an absent key.
    struct Case {
        const char* what;
        std::function<void(KontrolaTest&)> damage;
        std::string file;
        int line;  // -1: any
        std::string says;
    } cases[] = {
        {"code twice",
         [&](KontrolaTest& t) {
             auto l = t.lines(kCat);
             l.push_back(l[1]);
             t.cur->write(kCat, l);
         },
         kCat, -1, "je aj na riadku 2; platí riadok 2"},
        {"price not a number", [&](KontrolaTest& t) { t.set_field(kCat, 5, 16, "abc"); }, kCat, 5,
         "„abc“ nie je číslo"},
        {"negative price", [&](KontrolaTest& t) { t.set_field(kCat, 6, 17, "-3,5"); }, kCat, 6,
         "„-3,5“ je záporné číslo"},
        {"weight not a number", [&](KontrolaTest& t) { t.set_field(kCat, 7, 11, "1.5"); }, kCat, 7,
         "stĺpec 11"},
        {"height negative", [&](KontrolaTest& t) { t.set_field(kCat, 8, 24, "-1"); }, kCat, 8,
         "stĺpec 24"},
        {"module code not in the catalogue",
         [&](KontrolaTest& t) { t.set_field("settings\\RVQ.csv", 6, 8, "RVQ-NIE-80"); },
         "settings\\RVQ.csv", 6, "„RVQ-NIE-80“ (DN 80) nie je v katalógu"},
        {"settings code",
         [&](KontrolaTest& t) { t.set_key("prvok_k_manzete_A", "prvok_k_manzete_A=NIC"); }, kSet,
         -1, "prvok_k_manzete_A: kód „NIC“ nie je v katalógu"},
        {"code list",
         [&](KontrolaTest& t) {
             // Only the second code may be reported: with exactly one finding allowed, the first
             // has to be accepted.
             t.set_key("Kody_beznych_metrov", "Kody_beznych_metrov=ZEN-VL-140;ZEN-NIE");
         },
         kSet, -1, "Kody_beznych_metrov: kód „ZEN-NIE“"},
        {"reduction prefix",
         [&](KontrolaTest& t) { t.set_key("predpona_redukcie_BQX", "predpona_redukcie_BQX=ZZQ"); },
         kSet, -1, "žiadnu redukciu s predponou „ZZQ“"},
        {"picture missing",
         [&](KontrolaTest& t) { fs::remove(t.cur->root / "obr" / "bqx_redukcia.jpg"); }, kCat, 2,
         "obrázok obr\\bqx_redukcia.jpg chýba"},
        {"picture unreadable",
         [&](KontrolaTest& t) {
             // The file stays in place but holds three bytes of text, so this is a different
             // finding from the absent picture.
             std::ofstream(t.cur->root / "obr" / "bqx_redukcia.jpg", std::ios::trunc) << "nie";
         },
         kCat, 2, "sa nedá prečítať"},
        {"picture outside obr",
         [&](KontrolaTest& t) { t.set_field(kCat, 9, 19, "../settings/instalacia.txt"); }, kCat, 9,
         "nie je názov súboru v priečinku obr"},
        {"list beyond its limit",
         [&](KontrolaTest& t) {
             // 300000 lines of 5 bytes are 1500000 bytes, over the limit of 1024 * 1024 = 1048576.
             std::ofstream f(t.cur->root / "settings" / "DN_RVQ.txt", std::ios::binary);
             for (int i = 0; i < 300000; ++i) f << "150\r\n";
         },
         "settings\\DN_RVQ.txt", 0, "väčší ako 1024 kB"},
        {"key missing", [&](KontrolaTest& t) { t.set_key("web_adresa", ""); }, kSet, 0,
         "kľúč web_adresa chýba"},
        {"damaged verifier",
         [&](KontrolaTest& t) { t.set_key("heslo_duno", "heslo_duno=pokazené"); }, kSet, -1,
         "heslo_duno"},
        {"update key form",
         [&](KontrolaTest& t) { t.set_key("kluc_aktualizacii", "kluc_aktualizacii=RWQ"); }, kSet,
         -1, "nemá tvar verejného kľúča"},
        {"update address",
         [&](KontrolaTest& t) { t.set_key("adresa_aktualizacii", "adresa_aktualizacii=ftp://x/"); },
         kSet, -1, "nie je adresa http://"},
        {"program version",
         [&](KontrolaTest& t) { t.cur->write("settings\\ver_duno.dpx", {"nová"}); },
         "settings\\ver_duno.dpx", 1, "nie je číslo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case on a fresh copy.
        duno::testing::SampleInstallation fresh;
        cur = &fresh;
        c.damage(*this);
        const CheckRun r = kontrola(fresh.folder);
        // Goes back to the fixture's copy before the first ASSERT can leave the function, as fresh
        // is destroyed at the end of the pass.
        cur = &inst;
        EXPECT_EQ(r.status, 1) << r.text;
        ASSERT_EQ(r.json["pocet"], 1) << r.text;
        const auto& f = r.json["zistenia"][0];
        EXPECT_EQ(f["subor"], c.file) << r.text;
        if (c.line >= 0) {
            EXPECT_EQ(f["riadok"], c.line) << r.text;
        }
        EXPECT_NE(f["popis"].get<std::string>().find(c.says), std::string::npos) << r.text;
        // The plain text must name the same file, followed by a colon.
        EXPECT_NE(r.text.find(c.file + ":"), std::string::npos) << r.text;
    }
    // An unknown option is told apart from a damaged installation by status 2 instead of 1.
    EXPECT_EQ(duno::testing::run_shell(std::string(DUNO_CLI_EXE) + " --cesta '" + inst.folder +
                                       "' kontrola --farba 2>&1")
                  .status,
              2);
}

}  // namespace
