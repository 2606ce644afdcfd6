/*
 * Prints saved quotations to PDF with "duno-cli tlac" and reads the pages back with pdfinfo and
 * pdftotext, which the shell must be able to find. Most quotations are built here through the
 * program's own handlers; the printing is a separate process that gets only the installation
 * folder and the saved .dcx. TlacTest builds its quotation in the constructor and keeps the names,
 * price and footer its tests look for, while the drawing and extended print tests use
 * installations of their own. Standard error is merged into the output, so messages and the page
 * count are searched in one string.
 */
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "print/formatuj_cislo.h"
#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

using CliResult = duno::testing::ShellRun;

// A shell command's standard output and exit status.
CliResult shell(const std::string& cmd) { return duno::testing::run_shell(cmd); }

// Single quotes stop the shell from expanding spaces, $ and backquotes, which the odd file name
// further down depends on. The text itself must hold no single quote.
std::string q(const std::string& s) { return "'" + s + "'"; }

// A BQX quotation built and saved through the handlers on the sample installation, with
// sixty more catalogue elements so that it runs over two pages.
class TlacTest : public ::testing::Test {
  protected:
    // The steps follow a user's order: new quotation, line, diameter, height, generate. A
    // constructor cannot hold gtest's ASSERT macros, so whether the save produced a file is
    // checked at the start of the first test.
    TlacTest() {
        TDUNO_systems& m = program.DUNO_systems;
        m.FormCreate(inst.folder, {}, "");
        m.inicializacia_DUNO();
        m.TL_CP_vytvorit.OnClick(m.TL_CP_vytvorit);
        user_click(*m.registry.find("TL_bqx"));
        user_set_text(m.SPC_CB_din, m.SPC_CB_din.Items.at(m.SPC_CB_din.Items.size() / 2));
        user_set_text(m.SPC_CB_vyska, "8");
        user_click(m.MASKA_TL_vygenerovat_zostavu);
        const CatalogueTable& cat = program.Databaza1.TAB1;
        // Rows with an empty third column do not count towards the sixty. The tests that expect
        // exactly two pages rest on this number.
        for (int r = 1, added = 0; r < cat.RowCount() && added < 60; ++r) {
            if (cat.Cell(3, r).empty()) continue;
            m.Pridaj_prvok_do_specifikacie(m.Tabulka_specifikacie, cat.Cell(3, r), "1");
            ++added;
        }
        // The rows are recalculated once all are added, and CP_Spocitaj() runs after the VAT rate
        // is set. Both must come before the save and before finalPrice is read from its caption,
        // or the price looked for would not be the printed one.
        m.TL_prepocitajClick();
        m.ZA_memo_odberatel.Text = "Ľubomír Šťastný\nŽilina";
        m.ZA_ED_DPH.Text = "20";
        m.CP_Spocitaj();
        file = (inst.root / "ponuky" / "Šťastný.dcx").string();
        // Queued before CP_ulozit(), which takes the file name from this answer to its save
        // dialog.
        fp.dialogs.saveAnswers = {file};
        m.CP_ulozit();
        // Blank names are left out because an empty string is found in any text and would prove
        // nothing; the set keeps a repeated name once.
        for (int r = 1; r < m.Tabulka_specifikacie.RowCount(); ++r)
            if (!m.Tabulka_specifikacie.Cell(2, r).empty())
                names.insert(m.Tabulka_specifikacie.Cell(2, r));
        finalPrice = Formatuj_cislo(m.ZA_LA_h_cena_s_DPH.Caption) + " €";
        footer = program.nastavenia_instalacie.get("paticka_adresa");
    }

    // The arguments are pasted in as they are, so callers put paths through q().
    CliResult tlac(const std::string& args) {
        return shell(duno::testing::cli_exe() + " --cesta " + q(inst.folder) + " tlac " + args +
                     " 2>&1 </dev/null");
    }

    // Members are built in this order and destroyed in reverse. The program is constructed from
    // fp.platform, so fp has to stand before it.
    duno::testing::SampleInstallation inst;
    duno::testing::FakePlatform fp;
    Program program{fp.platform};
    std::string file, finalPrice, footer;
    std::set<std::string> names;
};

TEST_F(TlacTest, WritesThePagesAsPdfWithTheirTexts) {
    ASSERT_TRUE(subor_existuje(file));
    const std::string pdf = (inst.root / "ponuka.pdf").string();
    const CliResult r = tlac(q(file) + " --pdf " + q(pdf));
    ASSERT_EQ(r.status, 0) << r.out;
    const CliResult info = shell("pdfinfo " + q(pdf));
    ASSERT_EQ(info.status, 0);
    // The run of spaces is pdfinfo's column padding and part of the match.
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    // The PDF is titled by the quotation's name.
    EXPECT_NE(info.out.find("Title:           Šťastný"), std::string::npos) << info.out;
    EXPECT_NE(r.out.find("Strán: 2"), std::string::npos) << r.out;

    const CliResult text = shell("pdftotext -enc UTF-8 " + q(pdf) + " -");
    ASSERT_EQ(text.status, 0);
    const std::string& t = text.out;
    EXPECT_NE(t.find("Cenová ponuka komínového systému"), std::string::npos);
    // The match needs each name in one piece: one broken over two lines would not be found.
    for (const std::string& name : names) EXPECT_NE(t.find(name), std::string::npos) << name;
    EXPECT_NE(t.find(finalPrice), std::string::npos) << finalPrice;
    // An empty footer would be found in any text, and the counting loop below would count every
    // position in it.
    ASSERT_FALSE(footer.empty());
    EXPECT_NE(t.find(footer), std::string::npos);
    EXPECT_NE(t.find("Ceny položiek sú vrátane DPH."), std::string::npos);
    EXPECT_NE(t.find("Verzia DUNO Systems: "), std::string::npos);
    EXPECT_NE(t.find("Ľubomír Šťastný"), std::string::npos);
    // Both footers, one per page.
    size_t footers = 0;
    for (size_t at = t.find(footer); at != std::string::npos; at = t.find(footer, at + 1))
        ++footers;
    EXPECT_EQ(footers, 2u);
}

TEST_F(TlacTest, WithoutPricesVariantPrintsNoUnitPrices) {
    const std::string pdf = (inst.root / "bez.pdf").string();
    ASSERT_EQ(tlac(q(file) + " --pdf " + q(pdf) + " --variant bez-cien").status, 0);
    const CliResult text = shell("pdftotext -enc UTF-8 " + q(pdf) + " -");
    EXPECT_EQ(text.out.find("Cena 1ks"), std::string::npos);
    // The missing unit price would also hold for an empty text; finding the total shows that the
    // page was really read.
    EXPECT_NE(text.out.find(finalPrice), std::string::npos);
}

TEST_F(TlacTest, FailuresEndWithStatusOneAndAMessage) {
    const CliResult missing =
        tlac(q((inst.root / "nie.dcx").string()) + " --pdf " + q((inst.root / "x.pdf").string()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Chyba: súbor ponuky neexistuje"), std::string::npos);

    const std::string bad = (inst.root / "zly.dcx").string();
    // The shell's printf turns \n into a newline. This file exists, so it gets past the check that
    // stopped the missing one and fails only when it is opened as a quotation.
    shell("printf 'nie je to ponuka\\n' > " + q(bad));
    const CliResult unreadable = tlac(q(bad) + " --pdf " + q((inst.root / "x.pdf").string()));
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.out.find("Chyba: cenovú ponuku sa nepodarilo otvoriť"), std::string::npos)
        << unreadable.out;

    // The folders nie/je do not exist. The output must hold both the command's own message and the
    // line with the detail.
    const CliResult unwritable =
        tlac(q(file) + " --pdf " + q((inst.root / "nie/je/x.pdf").string()));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.out.find("Chyba: PDF sa nepodarilo zapísať"), std::string::npos)
        << unwritable.out;
    EXPECT_NE(unwritable.out.find("PDF súbor sa nepodarilo uložiť: "), std::string::npos);

    // A missing --pdf and an unknown variant are wrong options, so they end with 2, unlike the
    // file failures above.
    EXPECT_EQ(tlac(q(file)).status, 2);
    EXPECT_EQ(tlac(q(file) + " --pdf x.pdf --variant farebna").status, 2);
}

// duno-cli hands "tlac" to its print helper as an argument vector: names a shell would expand
// reach it unchanged, what duno-cli printed before goes out first, and the helper's output
// and exit status are the command's.
TEST_F(TlacTest, ThePrintHelperGetsTheArgumentsUnchanged) {
    // q() keeps the test's own shell from acting on this name, so a file made by one of the touch
    // commands could only come from a shell started further on.
    const std::string odd = "Šťastný $(touch vyraz) `touch spatne` \"x\" ; touch bodkociarka";
    const fs::path dcx = inst.root / (odd + ".dcx");
    fs::copy_file(file, dcx);
    // The cd makes the sample folder the working directory, which is where the loop below looks
    // for files that touch would have made.
    const CliResult r =
        shell("cd " + q(inst.folder) + " && " + duno::testing::cli_exe() + " --version --cesta " +
              q(inst.folder) + " tlac " + q(dcx.string()) + " --pdf " +
              q((inst.root / (odd + ".pdf")).string()) + " 2>&1 </dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    // rfind() with position 0 matches only at the very start, so the version line has to come out
    // ahead of the helper's page count.
    EXPECT_EQ(r.out.rfind("duno-cli ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nStrán: 2\n"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_regular_file(inst.root / (odd + ".pdf")));
    for (const char* made : {"vyraz", "spatne", "bodkociarka"})
        EXPECT_FALSE(fs::exists(inst.root / made)) << made;

    const CliResult help = tlac("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Použitie: duno-cli [--cesta PRIEČINOK] tlac SÚBOR.dcx", 0), 0u)
        << help.out;
}

// Without its print helper duno-cli says what is missing and fails as its commands do.
TEST_F(TlacTest, AMissingPrintHelperIsAFailureWithAMessage) {
    const fs::path alone = inst.root / "bez pomocnika";
    fs::create_directory(alone);
    // The program is copied into a folder of its own, without the helper. The message gives the
    // path beside the running program, so it must name this folder, and the whole output is
    // compared so that an extra line fails too.
    fs::copy_file(DUNO_CLI_EXE, alone / "duno-cli");
    const CliResult r =
        shell(q((alone / "duno-cli").string()) + " --cesta " + q(inst.folder) + " tlac " + q(file) +
              " --pdf " + q((inst.root / "x.pdf").string()) + " 2>&1 </dev/null");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Chyba: chýba program tlače " + (alone / "duno-cli-tlac").string() +
                         " (patrí do priečinka programu duno-cli); preinštalujte program.\n");
    EXPECT_FALSE(fs::exists(inst.root / "x.pdf"));
}

}  // namespace

// "--nakres" adds one page with the chimney drawn to scale after the closing block, for a
// line of each family; without it the pages are those of the quotation alone, the same texts.
TEST(TlacNakres, AddsTheDrawingPageWithScaleAndHeight) {
    // The diameter is written in the form each line uses: 160, 160180 or 160/160.
    const struct {
        const char* button;
        const char* dn;
    } cases[] = {{"TL_bqx", "160"},
                 {"TL_ZENTA", "160"},
                 {"TL_ZENTA_dvoj", "160180"},
                 {"TL_KAMIR", "160/160"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        duno::testing::SampleInstallation inst;
        duno::testing::FakePlatform fp;
        Program program{fp.platform};
        TDUNO_systems& m = program.DUNO_systems;
        m.FormCreate(inst.folder, {}, "");
        m.inicializacia_DUNO();
        m.TL_CP_vytvorit.OnClick(m.TL_CP_vytvorit);
        user_click(*m.registry.find(c.button));
        user_set_text(m.SPC_CB_din, c.dn);
        user_set_text(m.SPC_CB_vyska, "8");
        user_click(m.MASKA_TL_vygenerovat_zostavu);
        // The height reached is read from the form, because it need not be exactly the 8 asked
        // for; the drawing page has to print this value.
        const std::string reached = m.SPC_vyska.Caption;
        const std::string file = (inst.root / "ponuky" / "nakres.dcx").string();
        fp.dialogs.saveAnswers = {file};
        m.CP_ulozit();
        ASSERT_TRUE(subor_existuje(file));

        auto run = [&](const std::string& pdf, const std::string& extra) {
            return shell(std::string(DUNO_CLI_EXE) + " --cesta " + q(inst.folder) + " tlac " +
                         q(file) + " --pdf " + q(pdf) + extra + " 2>&1 </dev/null");
        };
        const std::string plain = (inst.root / "bez.pdf").string();
        const std::string drawn = (inst.root / "s.pdf").string();
        const CliResult a = run(plain, "");
        const CliResult b = run(drawn, " --nakres");
        ASSERT_EQ(a.status, 0) << a.out;
        ASSERT_EQ(b.status, 0) << b.out;
        // The label is eight bytes long, as "á" takes two in UTF-8, so + 7 lands on the space
        // before the number and atoi() skips it: "Strán: 2" gives 2. Text without a number there
        // gives 0, which the next check stops.
        const int pages = std::atoi(a.out.substr(a.out.find("Strán: ") + 7).c_str());
        ASSERT_GE(pages, 1);
        EXPECT_NE(b.out.find("Strán: " + std::to_string(pages + 1)), std::string::npos) << b.out;
        EXPECT_NE(
            shell("pdfinfo " + q(drawn)).out.find("Pages:           " + std::to_string(pages + 1)),
            std::string::npos);

        const std::string n = std::to_string(pages);
        const CliResult before = shell("pdftotext -enc UTF-8 " + q(plain) + " -");
        // -l ends at the last page of the plain print, so the two texts must be equal byte for
        // byte; -f below starts at the page after it, which is the drawing.
        const CliResult same = shell("pdftotext -enc UTF-8 -l " + n + " " + q(drawn) + " -");
        EXPECT_EQ(before.out, same.out);
        const std::string page =
            shell("pdftotext -enc UTF-8 -f " + std::to_string(pages + 1) + " " + q(drawn) + " -")
                .out;
        EXPECT_NE(page.find("Nákres komína"), std::string::npos) << page;
        EXPECT_NE(page.find("Mierka 1:"), std::string::npos) << page;
        EXPECT_NE(page.find("Dosiahnutá výška: " + reached + " m"), std::string::npos) << page;
        // The page has the quotation's header and footer.
        EXPECT_NE(page.find("Cenová ponuka komínového systému"), std::string::npos);
        EXPECT_NE(page.find("Ceny položiek sú vrátane DPH."), std::string::npos);
    }
}

// The extended print of the sample BQX quotation, whose detail lines are longer than the
// page is wide: every word stands left of the right margin at 205 mm and the whole of each
// detail text is printed; the second page repeats the column headings.
TEST(TlacRozsirena, DetailLinesWrapWithinTheMarginAndHeadingsRepeat) {
    duno::testing::SampleInstallation inst;
    const std::string file = (inst.root / "ponuky" / "BQX 150 s redukciou.dcx").string();
    const std::string pdf = (inst.root / "r.pdf").string();
    const CliResult r =
        shell(std::string(DUNO_CLI_EXE) + " --cesta " + q(inst.folder) + " tlac " + q(file) +
              " --pdf " + q(pdf) + " --variant rozsirena 2>&1 </dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_NE(r.out.find("Strán: 2"), std::string::npos) << r.out;
    const CliResult boxes = shell("pdftotext -enc UTF-8 -bbox " + q(pdf) + " -");
    ASSERT_EQ(boxes.status, 0);
    // 205 / 25.4 * 72 is about 581.1 points. The half point allowed below is less than 0.2 mm.
    const double margin = 205 / 25.4 * 72;  // in points
    int words = 0;
    for (size_t at = boxes.out.find("xMax=\""); at != std::string::npos;
         at = boxes.out.find("xMax=\"", at + 1)) {
        // The text searched for, xMax=", is six characters long, so + 6 lands on the first digit,
        // and atof() stops at the closing quote.
        const double x = std::atof(boxes.out.c_str() + at + 6);
        const size_t end = boxes.out.find("</word>", at);
        EXPECT_LE(x, margin + 0.5) << boxes.out.substr(at, end - at);
        ++words;
    }
    // Without any word boxes the loop would check nothing and pass, so a minimum count is
    // demanded.
    EXPECT_GT(words, 300);
    // The longest detail line, of the first pipe, goes on below its first line.
    const std::string text = shell("pdftotext -enc UTF-8 " + q(pdf) + " -").out;
    // The newline before the second "0,5 mm" is where the line wraps. The closing bracket in the
    // match shows that nothing was cut off at the margin.
    EXPECT_NE(text.find("[ Cena 1ks 98 €, Hmotnosť 1ks: 6,1kg, A/B/C 1000/0/0, EN 1856-1 T600 N1 "
                        "D V2-L50050 G50, vnútro nerez 1.4404 0,5 mm, izolácia 25 mm, plášť "
                        "nerez 1.4301\n0,5 mm, 150 200 ]"),
              std::string::npos)
        << text;
    // -f 2 leaves out the first page, whose own headings would otherwise satisfy both checks.
    const std::string page2 = shell("pdftotext -enc UTF-8 -f 2 " + q(pdf) + " -").out;
    EXPECT_NE(page2.find("KÓD"), std::string::npos) << page2;
    EXPECT_NE(page2.find("NÁZOV"), std::string::npos) << page2;
}
