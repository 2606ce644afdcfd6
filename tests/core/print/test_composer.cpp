/*
 * Checks the printed quotation by where and how its texts are drawn, and the print window's
 * buttons by their effect on labels, options and devices. The Composer tests change cells or input
 * fields, print through the fixture and look texts up on the recorded pages; the PrintWindow tests
 * also read the preview, which shows one page at a time. Many expected positions, in millimetres,
 * follow from one layout: element rows start at y 45 on the first page and 25 on later ones, take
 * 5 mm when plain, and have their text 2 mm below the start.
 */
#include <algorithm>

#include "print/formatuj_cislo.h"
#include "print_fixture.h"

namespace duno::testing {
namespace {

// Number texts use a decimal comma, and a point makes them invalid. Empty text prints as zero,
// anything unreadable or too large as dashes. "1,005" must give 1,01: the nearest double lies just
// below 1.005, so rounding that would give 1,00. A negative value that rounds to zero loses its
// sign, as "-0,004" shows.
TEST(FormatujCislo, PrintedFormOfNumberTexts) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234,5", "1 234,50"}, {"", "0,00"},
        {"0", "0,00"},          {"abc", "---"},
        {"12.5", "---"},        {"-1234567,891", "-1 234 567,89"},
        {"1,005", "1,01"},      {"999,995", "1 000,00"},
        {"0,004", "0,00"},      {"-0,004", "0,00"},
        {" 12 ", "12,00"},      {"1E3", "1 000,00"},
        {"2,5e-1", "0,25"},     {"+7", "7,00"},
        {",5", "0,50"},         {"1e99999", "---"},
        {"-", "---"},           {"12,5 €", "---"},
    };
    for (const Case& c : cases) EXPECT_EQ(Formatuj_cislo(c.in), c.out) << c.in;
}

class Composer : public PrintFixture {};

TEST_F(Composer, QuotationWithoutElementRowsIsOnePageWithEveryBlock) {
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 1u);
    const RecordingSurface& s = pages[0];
    // Header.
    ASSERT_TRUE(has(s, "Ponuka č.:"));
    EXPECT_EQ(s.find("Ponuka č.:")->font.color, farby::seda);
    EXPECT_EQ(s.find("17")->x, 195);
    const DrawOp* title = s.find("Cenová ponuka komínového systému");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->kind, DrawOp::Centre);
    EXPECT_EQ(title->x, 128);
    EXPECT_EQ(title->font.size, 14);
    EXPECT_EQ(title->font.color, farby::tmavocervena);
    EXPECT_FALSE(has(s, "Maloobchod"));
    // Product-line block and column headings.
    const DrawOp* name = s.find("Komín rodinný dom");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y, 27);
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(s.find("BQX")->kind, DrawOp::Right);
    EXPECT_EQ(s.find("BQX")->x, 140);
    EXPECT_TRUE(has(s, "6,5 m"));
    EXPECT_TRUE(has(s, "Svetlosť prieduchu:"));
    EXPECT_TRUE(has(s, "150"));
    ASSERT_TRUE(has(s, "Kód"));
    EXPECT_EQ(s.find("Kód")->y, 42);
    EXPECT_EQ(s.find("Cena 1ks")->x, 200);
    EXPECT_EQ(s.find("Hmotnosť 1ks")->x, 180);
    // Totals rows, closing block, footer.
    const DrawOp* weight = s.find("Orientačná hmotnosť:");
    ASSERT_TRUE(weight);
    // With no element rows the totals follow the headings directly, 6 mm below them; their weight
    // and price keep the columns at x 180 and 200.
    EXPECT_EQ(weight->y, 48);
    EXPECT_EQ(s.find("1 234,50 kg")->x, 180);
    EXPECT_EQ(s.find("1 500,00 €")->x, 200);
    EXPECT_FALSE(has(s, "Počet komínových zostáv:"));
    EXPECT_TRUE(has(s, "Ponuku vypracoval:"));
    EXPECT_TRUE(has(s, "Ján Novák"));
    EXPECT_TRUE(has(s, "Peter Horváth"));
    EXPECT_TRUE(has(s, "1 200,00 €"));  // base price with VAT
    EXPECT_TRUE(has(s, "20% "));
    const DrawOp* address = s.find("DUNO Plus s.r.o., Žilina");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->kind, DrawOp::Centre);
    EXPECT_EQ(address->y, 280);
    EXPECT_EQ(address->font.color, farby::biela);
    EXPECT_TRUE(has(s, "Verzia DUNO Systems: 1.0.0 verzia databázy: 2026.12"));
    EXPECT_EQ(s.find("Ceny položiek sú vrátane DPH. ")->x, 205);
    EXPECT_EQ(p().LIST_POCET, 1);
    EXPECT_EQ(p().LA_strana_pocet.Caption, "1");
    EXPECT_EQ(devices.printed.finished, 1);
}

// Plain rows fill page 1 with 43 and later pages with 47; the totals rows go on every page
// where they fit after the last row, the closing block only on the last page.
TEST_F(Composer, PageBreaksOfPlainRows) {
    // The 43rd row starts at 45 + 42 × 5 = 255 and is the last that fits; on later pages the 47th
    // starts at 25 + 46 × 5 = 255 as well. After 27 rows, at y 180, the closing block still fits;
    // after 28, at 185, it moves to a page of its own, with the totals repeated there. After 43
    // rows, at 260, even the totals no longer fit.
    struct Case {
        int rows;
        std::vector<int> perPage;
        std::vector<int> totalsOn;  // pages, from 1
        int closingOn;
    } cases[] = {
        {0, {0}, {1}, 1},          {27, {27}, {1}, 1},    {28, {28, 0}, {1, 2}, 2},
        {42, {42, 0}, {1, 2}, 2},  {43, {43, 0}, {2}, 2}, {90, {43, 47, 0}, {3}, 3},
        {91, {43, 47, 1}, {3}, 3},
    };
    for (const Case& c : cases) {
        set_table(c.rows);
        const auto& pages = print();
        ASSERT_EQ(pages.size(), c.perPage.size()) << c.rows;
        std::vector<int> rows, totals;
        int closing = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            rows.push_back(element_rows(pages[i]));
            if (has(pages[i], "Orientačná hmotnosť:")) totals.push_back(static_cast<int>(i) + 1);
            if (has(pages[i], "Ponuku vypracoval:")) {
                EXPECT_EQ(closing, 0) << c.rows;
                closing = static_cast<int>(i) + 1;
            }
            EXPECT_TRUE(has(pages[i], "Ceny položiek sú vrátane DPH. ")) << c.rows;
            EXPECT_TRUE(has(pages[i], "Ponuka č.:")) << c.rows;
        }
        EXPECT_EQ(rows, c.perPage) << c.rows;
        EXPECT_EQ(totals, c.totalsOn) << c.rows;
        EXPECT_EQ(closing, c.closingOn) << c.rows;
        EXPECT_EQ(p().LIST_POCET, static_cast<int>(c.perPage.size())) << c.rows;
        EXPECT_EQ(p().LA_strana_pocet.Caption, std::to_string(c.perPage.size())) << c.rows;
        // The product-line block stands on page 1 only; every later page repeats the
        // headings above its rows, in the band between the header rule and y 25.
        for (size_t i = 1; i < pages.size(); ++i) {
            EXPECT_FALSE(has(pages[i], "Komín rodinný dom")) << c.rows;
            const DrawOp* code = pages[i].find("Kód");
            ASSERT_TRUE(code) << c.rows << " page " << i + 1;
            EXPECT_EQ(code->x, 10);
            EXPECT_EQ(code->y, 21);
            EXPECT_EQ(pages[i].find("Názov")->x, 50);
            EXPECT_EQ(pages[i].find("Počet")->x, 160);
            EXPECT_EQ(pages[i].find("Cena 1ks")->x, 200);
            EXPECT_EQ(pages[i].find("Hmotnosť 1ks")->x, 180);
            const bool rule = std::any_of(pages[i].ops.begin(), pages[i].ops.end(), [](auto& o) {
                return o.kind == DrawOp::Rect && o.x == 10 && o.x2 == 205 && o.y2 == 25 &&
                       o.fill == farby::cierna;
            });
            EXPECT_TRUE(rule) << c.rows;
        }
    }
}

TEST_F(Composer, LaterPagesContinueWithElementRowsAtTheTop) {
    set_table(50);
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 2u);
    const DrawOp* first = pages[1].find("E44");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->y, 27);
    EXPECT_EQ(pages[0].find("E43")->y, 257);
}

// With a 60 mm picture a row takes 61 mm, so rows start at 45, 106, 167 and 228. The fourth starts
// above the limit and is finished even though it reaches 289; the fifth opens page 2.
TEST_F(Composer, RowCrossingTheLimitIsCompletedOnItsPage) {
    set_table(6);
    inst.write("obr\\rura.jpg", {"x"});
    // The element rows of the table begin at row 112, so these are E1 to E6; column 15 names the
    // picture.
    for (int r = 112; r < 118; ++r) table.SetCell(15, r, "rura.jpg");
    p().chb_obrazky.Checked = true;
    p().obr_velkost.Text = "60";
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(element_rows(pages[0]), 4);
    // Fourth row: picture from 229 to 289 mm, past the footer's top, its text below it.
    const DrawOp* row4 = pages[0].find("E4");
    ASSERT_TRUE(row4);
    EXPECT_EQ(row4->y, 286);
    const auto& ops = pages[0].ops;
    auto pic = std::find_if(ops.rbegin(), ops.rend(),
                            [](const DrawOp& o) { return o.kind == DrawOp::Picture && o.x == 35; });
    ASSERT_NE(pic, ops.rend());
    EXPECT_EQ(pic->y, 229);
    EXPECT_EQ(pic->y2, 289);
    EXPECT_EQ(pic->x2, 35 + 120);  // 60 × 200 div 100
    // The text stands 58 mm below the start of a picture row: 228 + 58 = 286 on page 1, 25 + 58 =
    // 83 here.
    EXPECT_EQ(pages[1].find("E5")->y, 25 + 1 + 55 + 2);
}

TEST_F(Composer, MissingPictureTakesNoRoom) {
    set_table(2);
    // This file is not created, unlike the one in the tests around it, so both rows keep the plain
    // 5 mm pitch.
    table.SetCell(15, 112, "chyba.jpg");
    p().chb_obrazky.Checked = true;
    print();
    EXPECT_EQ(devices.printed.pages[0].find("E1")->y, 47);
    EXPECT_EQ(devices.printed.pages[0].find("E2")->y, 52);
}

TEST_F(Composer, PictureSizeThatIsNoWholeNumberStopsBeforeTheJobOpens) {
    set_table(2);
    inst.write("obr\\rura.jpg", {"x"});
    table.SetCell(15, 112, "rura.jpg");
    p().chb_obrazky.Checked = true;
    p().obr_velkost.Text = "13,5";
    print();
    ASSERT_EQ(fp.dialogs.shown.size(), 1u);
    EXPECT_EQ(fp.dialogs.shown[0], "'13,5' nie je platné celé číslo.");
    // The user has already confirmed the print dialog by now; the size text is converted only
    // after it.
    EXPECT_EQ(devices.dialog_calls.size(), 1u);
    EXPECT_TRUE(devices.job_titles.empty());  // counting failed: nothing went to the printer
}

TEST_F(Composer, DetailsLineAboveTheRow) {
    set_table(1);
    // Columns 10 to 12 fill A/B/C, then come 18, 19, 16 and 17. An empty cell leaves its
    // separators standing, hence the two spaces before the closing bracket.
    table.SetCell(10, 112, "1000");
    table.SetCell(11, 112, "0");
    table.SetCell(12, 112, "5");
    table.SetCell(18, 112, "info a");
    table.SetCell(19, 112, "info b");
    table.SetCell(16, 112, "150");
    table.SetCell(17, 112, "");
    p().chb_prvok_podrobnost.Checked = true;
    const auto& pages = print();
    const DrawOp* d = pages[0].find(
        "[ Cena 1ks 10,5 €, Hmotnosť 1ks: 1,5kg, A/B/C 1000/0/5,  info a,  info b, 150  ]");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x, 50);
    EXPECT_EQ(d->y, 47);
    EXPECT_TRUE(d->font.italic);
    EXPECT_EQ(d->font.size, 6);
    EXPECT_EQ(pages[0].find("E1")->y, 50);
}

// A detail line too long for the page goes on below, within the right margin; the row
// moves down by the lines added, and the counting pass breaks the pages as the print does.
TEST_F(Composer, LongDetailsWrapWithinTheMargin) {
    const std::string info = "Nerezová rúra s izoláciou pre kotly na tuhé palivo, plyn a olej";
    set_table(45);
    for (int r = 112; r < 157; ++r) table.SetCell(18, r, info);
    p().chb_prvok_podrobnost.Checked = true;
    // From x 50 to the margin at 205 there are 155 mm, or 103 characters of 1.5 mm, so the details
    // need two lines.
    devices.char_width = 1.5;  // the details are some 140 characters: about 210 mm
    const auto& pages = print();
    const std::string whole =
        "[ Cena 1ks 10,5 €, Hmotnosť 1ks: 1,5kg, A/B/C //,  " + info + ",  ,   ]";
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : pages[0].ops)
        if (op.kind == DrawOp::Text && op.x == 50 && op.font.size == 6) lines.push_back(&op);
    ASSERT_GE(lines.size(), 2u);
    // The first row's lines: at 47 and 50, joined by the space the break took.
    EXPECT_EQ(lines[0]->y, 47);
    EXPECT_EQ(lines[1]->y, 50);
    EXPECT_EQ(lines[0]->text + " " + lines[1]->text, whole);
    EXPECT_EQ(pages[0].find("E1")->y, 53);
    for (const auto& page : pages)
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Text)
                if (op.font.size == 6) {
                    EXPECT_LE(op.x + devices.print_text_width(op.font, op.text), 205) << op.text;
                }
    // Rows of 11 mm: 20 on page 1 (from y 45), 21 on page 2 (from 25), the rest on page 3.
    ASSERT_EQ(pages.size(), 3u);
    // A row may start at 255 but not at 256: the 20th starts at 45 + 19 × 11 = 254, and the 21st
    // of page 2 at 245, since one more would start at 256.
    EXPECT_EQ(element_rows(pages[0]), 20);
    EXPECT_EQ(element_rows(pages[1]), 21);
    EXPECT_EQ(element_rows(pages[2]), 4);
    EXPECT_EQ(p().LIST_POCET, 3);
    EXPECT_TRUE(has(pages[2], "Ponuku vypracoval:"));
    // The whole-page preview, whose small pixel fonts would fit in one line, breaks the
    // lines and the pages as the print does.
    p().ScrollBox1.Height = 594;
    // The button makes the page as high as the scroll area, 594 pixels for 297 mm, which is 2
    // pixels a millimetre.
    p().TL_zobrazenie_1.OnClick(p().TL_zobrazenie_1);
    ASSERT_TRUE(p().font_velkost_pri);
    EXPECT_EQ(p().LIST_POCET, 3);
    // The preview leaves the printed pages alone, so `lines` still points to live entries; the
    // next `print()` ends that.
    ASSERT_TRUE(has(devices.preview, lines[1]->text));
    EXPECT_EQ(devices.preview.find(lines[1]->text)->y, 50);
    EXPECT_EQ(devices.preview.find("E1")->y, 53);

    // A word wider than the whole line is broken inside; nothing is lost.
    const std::string word(200, 'x');
    // At 1.5 mm a character the word takes 300 mm against the 155 available.
    set_table(1);
    table.SetCell(18, 112, word);
    p().chb_prvok_podrobnost.Checked = true;
    print();
    std::string joined;
    for (const DrawOp& op : devices.printed.pages[0].ops)
        if (op.kind == DrawOp::Text && op.x == 50 && op.font.size == 6) {
            EXPECT_LE(50 + devices.print_text_width(op.font, op.text), 205) << op.text;
            joined += op.text;
        }
    // Only the word is looked for, since a break at a space drops that space and the joined text
    // may differ there.
    EXPECT_NE(joined.find(word), std::string::npos);
}

TEST_F(Composer, PerPieceOrPerLineValues) {
    set_table(1);
    auto& pages = print();
    EXPECT_TRUE(has(pages[0], "12,60 €"));
    EXPECT_TRUE(has(pages[0], "1,50 kg"));
    p().chb_prvok_cena1ks.Checked = false;
    print();
    // The sample row has a count of 2, so the line values are twice the piece values: 2 × 12,60 =
    // 25,20 and 2 × 1,50 = 3,00.
    EXPECT_TRUE(has(devices.printed.pages[0], "25,20 €"));
    EXPECT_TRUE(has(devices.printed.pages[0], "3,00 kg"));
    EXPECT_TRUE(has(devices.printed.pages[0], "Cena spolu"));
    EXPECT_FALSE(has(devices.printed.pages[0], "Cena 1ks"));
}

TEST_F(Composer, WithoutPricesNoEuroInRowsOrTotalsButTheClosingSummaryStays) {
    set_table(3);
    // Row 107 holds the assembly's texts and column 3 its count; two assemblies double the weight,
    // 2 × 1 234,50 = 2 469,00.
    table.SetCell(3, 107, "2");
    // Prices are printed while this box is checked, so clearing it is what removes them.
    p().chb_tlac_bez_cien.Checked = false;
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 1u);
    const auto& ops = pages[0].ops;
    // The closing block begins with its dark red rule from x 10.
    auto rule = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) {
        // The bound on y keeps the search above the footer, whose address line stands at 280.
        return o.kind == DrawOp::Rect && o.x == 10 && o.fill == farby::tmavocervena && o.y < 280;
    });
    ASSERT_NE(rule, ops.end());
    // This relies on the drawing order: header, rows and totals are drawn before the closing
    // block, whose own amounts keep their euro signs.
    for (auto it = ops.begin(); it != rule; ++it)
        EXPECT_EQ(it->text.find("€"), std::string::npos) << it->text;
    EXPECT_TRUE(has(pages[0], "Počet komínových zostáv:"));
    EXPECT_TRUE(has(pages[0], "2 469,00 kg"));
    EXPECT_TRUE(has(pages[0], "1 200,00 €"));
    EXPECT_TRUE(has(pages[0], "1 000,00 €"));
    EXPECT_FALSE(has(pages[0], "Cena 1ks"));
}

TEST_F(Composer, OwnPriceHidesTheTotalsPrices) {
    set_table(1);
    table.SetCell(3, 107, "3");
    w().VlastnaCena = true;
    const auto& pages = print();
    EXPECT_FALSE(has(pages[0], "1 500,00 €"));
    EXPECT_FALSE(has(pages[0], "3 000,00 €"));
    EXPECT_TRUE(has(pages[0], "3 ks"));
    EXPECT_TRUE(has(pages[0], "12,60 €"));
}

TEST_F(Composer, AlternativeCodeAndRunningMetreUnit) {
    set_table(3);
    // The fixture's settings list ZEN-VL-140 and ZEN-VL-160 as metre codes. They are matched
    // against column 3, so the first two rows count in metres and the third in pieces, whatever
    // column 24 prints.
    table.SetCell(3, 112, "ZEN-VL-140");
    table.SetCell(24, 112, "ZVL140-A");  // alternative code, metres by column 3
    table.SetCell(3, 113, "ZEN-VL-160");
    table.SetCell(5, 113, "4");
    table.SetCell(24, 114, "ZEN-VL-140");  // looks like a metre code, but column 3 decides
    const auto& pages = print();
    const RecordingSurface& s = pages[0];
    EXPECT_TRUE(has(s, "ZVL140-A"));
    // The third row may print this code, as its alternative; it must not stand in the first row,
    // where ZVL140-A replaces it.
    EXPECT_FALSE(has(s, "ZEN-VL-140") && s.find("ZEN-VL-140")->y == s.find("ZVL140-A")->y);
    EXPECT_EQ(s.count_prefix("2 m"), 1);
    EXPECT_TRUE(has(s, "4 m"));
    EXPECT_EQ(s.count_prefix("2 ks"), 1);
    EXPECT_EQ(s.find("4 m")->x, 160);
    EXPECT_EQ(s.find("4 m")->kind, DrawOp::Right);
}

TEST_F(Composer, NonNumberPriceIsPrintedAsDashes) {
    set_table(1);
    table.SetCell(22, 112, "cena?");
    const auto& pages = print();
    EXPECT_TRUE(has(pages[0], "--- €"));
}

TEST_F(Composer, ClosingBlockAmountsAndTheirFactor) {
    w().ZA_ED_zlava.Text = "10";
    w().ZA_ED_zlava2.Text = "5";
    // This is 1000 × 0,9 × 0,95: the second discount applies to what the first leaves, not 15 % at
    // once. With the 20 % tax it prints as 1 026,00.
    w().ZA_ED_cena_material_zlava.Text = "855";
    w().SU_doprava.Text = "100";
    // An empty amount drops its row without leaving a gap, so the row after transport moves up to
    // q + 25.
    w().SU_montaz.Text = "";
    w().SU_ED1_ine.Text = "Lešenie";
    w().SU_ED2_ine.Text = "50,5";
    w().CB_ex_dor.Checked = true;
    w().SU_ED2_expressDPH.Text = "+84";
    // The skonto figures fit together: 3 % of 1200 is 36, which leaves 1164, or 970 before tax.
    w().SKONTO_ED_vyska.Text = "3";
    w().SKONTO_LA_vyska.Caption = "-36";
    w().SKONTO_LA_bez_dpH.Caption = "970";
    w().SKONTO_LA_vyska_s_dph.Caption = "1164";
    const auto& pages = print();
    const RecordingSurface& s = pages[0];
    // `q` is the top of the closing block, taken from its first caption, so the checks below hold
    // wherever the block lands on the page. Its rows follow at 5 mm steps.
    const double q = s.find("Ponuku vypracoval:")->y - 5;
    EXPECT_EQ(s.find("1 200,00 €")->y, q + 5);
    EXPECT_EQ(s.find(" [ 10% + 5% ]")->x, 160);
    EXPECT_EQ(s.find("1 026,00 €")->y, q + 10);  // 855 × 1,2
    EXPECT_EQ(s.find("Doprava:")->y, q + 20);
    EXPECT_EQ(s.find("120,00 €")->y, q + 20);
    EXPECT_FALSE(has(s, "Montáž:"));
    EXPECT_EQ(s.find("Lešenie")->y, q + 25);
    EXPECT_TRUE(has(s, "60,60 €"));
    // Express: as stored, without the factor.
    EXPECT_EQ(s.find("Expresné doručenie +7% ")->y, q + 30);
    EXPECT_EQ(s.find("84,00 €")->y, q + 30);
    // The last amount row is at q + 30, so the next would be at q + 35; the total's band begins 4
    // mm below that.
    const double b = q + 35 + 4;
    EXPECT_EQ(s.find("Cena bez DPH:")->y, b + 1);
    EXPECT_EQ(s.find("Cena bez DPH:")->font.color, farby::biela);
    EXPECT_EQ(s.find("1 000,00 €")->y, b + 1);
    const double sk = b + 12;
    EXPECT_EQ(s.find("Skonto (%)")->y, sk + 3);
    EXPECT_TRUE(has(s, "3%"));
    EXPECT_TRUE(has(s, "-36,00 €"));
    EXPECT_TRUE(has(s, "970,00 €"));
    EXPECT_TRUE(has(s, "1 164,00 €"));
    EXPECT_EQ(s.find(" Cena platná za podmienok DUNO Plus s.r.o.")->y, sk + 17);
}

TEST_F(Composer, NoDiscountNoSkontoRows) {
    const auto& pages = print();
    EXPECT_FALSE(has(pages[0], "Zľava:"));
    EXPECT_FALSE(has(pages[0], "Skonto (%)"));
    EXPECT_FALSE(has(pages[0], "Expresné doručenie +7% "));
}

TEST_F(Composer, ProductLineBlockByLine) {
    struct Case {
        const char* system;
        const char* d2;
        const char* label;
        const char* flue;
        double xN;
    } cases[] = {
        {"BQX", "", "Svetlosť prieduchu:", "150", 50},
        {"BQX", "200", "Svetlosť prieduchu:", "150/200", 50},
        {"KAMIR", "", "Priedchu:", "150/150", 22},
        {"KAMIR", "200", "Priedchu:", "150/150-200/200", 22},
        {"ZENTA", "", "Svetlosť prieduchu:", "150", 40},
    };
    for (const Case& c : cases) {
        set_table(1);
        // Row 102 describes the product line: column 2 is the system, column 6 the second flue
        // diameter, which is empty for a single flue.
        table.SetCell(2, 102, c.system);
        table.SetCell(6, 102, c.d2);
        const auto& pages = print();
        const RecordingSurface& s = pages[0];
        EXPECT_TRUE(has(s, c.label)) << c.system;
        const DrawOp* flue = s.find(c.flue);
        ASSERT_TRUE(flue) << c.system << c.d2;
        // Only the two-flue KAMIR text, 15 characters against at most 7 in the other cases, is set
        // smaller.
        EXPECT_EQ(flue->font.size, std::string(c.system) == "KAMIR" && *c.d2 ? 8 : 10);
        EXPECT_EQ(s.find("Prvok 1")->x, c.xN) << c.system;
        EXPECT_EQ(s.find("Názov")->x, c.xN) << c.system;
    }
}

TEST_F(Composer, LongAssemblyTextsEndBeforeTheTypeColumn) {
    set_table(1);
    table.SetCell(4, 107, "Komín");
    // These are 83 characters, one too many: two are given up for the ellipsis, which leaves 79 +
    // 2 + 1 = 82. The last four letters take two bytes each, so cutting by bytes would miscount or
    // split one.
    table.SetCell(5, 107, std::string(79, 'x') + "ľščť");
    devices.char_width = 1;  // 82 mm up to the type column hold 82 characters
    const auto& pages = print();
    EXPECT_TRUE(has(pages[0], "Komín"));
    EXPECT_TRUE(has(pages[0], std::string(79, 'x') + "ľš…"));
}

TEST_F(Composer, WholesaleAndLineLogoInTheHeader) {
    w().LA_maloobchod.Text = "Veľkoobchod";
    inst.write("obr\\DUNO BQX v1.bmp", {"x"});
    w().I_logo_systemu2.Text = inst.path("obr\\DUNO BQX v1.bmp");
    const auto& pages = print();
    EXPECT_EQ(pages[0].find("Veľkoobchod")->x, 130);
    bool logo = false;
    // The logo's box is 60 mm × 15 mm and ends 1 mm short of the right margin at 205.
    for (const DrawOp& op : pages[0].ops)
        if (op.kind == DrawOp::Picture && op.text == w().I_logo_systemu2.Text)
            logo = op.x == 144 && op.y == 25 && op.x2 == 204 && op.y2 == 40;
    EXPECT_TRUE(logo);
}

// The number keeps its place while it fits the 10 mm up to the right margin; a longer one
// (the revision after it) moves left with its caption and ends at the margin.
TEST_F(Composer, TheQuotationNumberEndsAtTheRightMargin) {
    // At 2 mm a character "17" takes 4 mm and stays at 195, "17 / v2" takes 14 and starts at 205 -
    // 14 = 191, and "17 / v12" takes 16 and starts at 189.
    devices.char_width = 2;
    const struct {
        int revision;
        std::string printed;
        double x;
    } cases[] = {{1, "17", 195}, {2, "17 / v2", 191}, {12, "17 / v12", 189}};
    for (const auto& c : cases) {
        w().nastav_verziu(c.revision);
        const auto& pages = print();
        ASSERT_TRUE(has(pages[0], c.printed)) << c.printed;
        EXPECT_EQ(pages[0].find(c.printed)->x, c.x) << c.printed;
        EXPECT_EQ(pages[0].find("Ponuka č.:")->x, c.x - 20) << c.printed;
    }
}

TEST_F(Composer, CancelledPrintDialogDrawsNothing) {
    set_table(3);
    devices.print_answer = false;
    p().TL_TLACClick();
    EXPECT_EQ(devices.dialog_calls.size(), 1u);
    EXPECT_TRUE(devices.job_titles.empty());
    EXPECT_EQ(devices.blanks, 0);
}

TEST_F(Composer, PrinterThatDoesNotOpenIsReported) {
    set_table(3);
    devices.printer_ok = false;
    p().TL_TLACClick();
    // The title shows that the job was asked for; the refusal is a null output, which the window
    // turns into the message below.
    EXPECT_EQ(devices.job_titles, std::vector<std::string>{"DUNO document"});
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{"Tlačiareň sa nepodarilo otvoriť."});
}

// The print window.
class PrintWindow : public PrintFixture {};

TEST_F(PrintWindow, ShowingComposesPageOneEvenWithThePreviewTabHidden) {
    set_table(60);
    // 60 rows need two pages, and both are counted though only the first is drawn; E44 would open
    // the second.
    p().FormShow();
    EXPECT_FALSE(p().TAB_admin.Visible);
    EXPECT_EQ(devices.blanks, 1);
    EXPECT_EQ(devices.preview_size, std::make_pair(803, 1130));
    EXPECT_TRUE(has(devices.preview, "E1"));
    EXPECT_FALSE(has(devices.preview, "E44"));
    EXPECT_EQ(p().LA_strana.Caption, "1");
    EXPECT_EQ(p().LA_strana_pocet.Caption, "2");
    EXPECT_EQ(p().LIST_POCET, 2);
    EXPECT_EQ(p().drawn_pages, 1);
    // The window takes its scale from the surface, 1130 / 297 or about 3.8 pixels a millimetre.
    EXPECT_DOUBLE_EQ(p().PixelsPerMmX, devices.preview.ppm);
}

TEST_F(PrintWindow, AdminMarkerShowsThePreviewTab) {
    inst.write("settings\\admin.txt", {""});
    p().FormShow();
    EXPECT_TRUE(p().TAB_admin.Visible);
}

TEST_F(PrintWindow, NavigationIsClampedToThePages) {
    // The rows split into 43 + 47 + 10, and page 3 has room left for the closing block.
    set_table(100);  // three pages
    p().FormShow();
    p().TL_sipka_L.OnClick(p().TL_sipka_L);
    EXPECT_EQ(p().LA_strana.Caption, "1");
    EXPECT_TRUE(has(devices.preview, "E1"));
    p().TL_sipka_PP.OnClick(p().TL_sipka_PP);
    EXPECT_EQ(p().LA_strana.Caption, "3");
    EXPECT_TRUE(has(devices.preview, "E91"));
    EXPECT_TRUE(has(devices.preview, "Ponuku vypracoval:"));
    p().TL_sipka_P.OnClick(p().TL_sipka_P);
    EXPECT_EQ(p().LA_strana.Caption, "3");
    // Stepping forward leaves the offset at 0 even when there is no further page; stepping back
    // sets it to the full height of the scroll area.
    EXPECT_EQ(p().ScrollBox1.Top, 0);
    p().TL_sipka_L.OnClick(p().TL_sipka_L);
    EXPECT_EQ(p().LA_strana.Caption, "2");
    EXPECT_EQ(p().ScrollBox1.Top, p().ScrollBox1.Height);
    EXPECT_TRUE(has(devices.preview, "E44"));
    EXPECT_FALSE(has(devices.preview, "E43"));
    p().TL_sipka_LL.OnClick(p().TL_sipka_LL);
    EXPECT_EQ(p().LA_strana.Caption, "1");
    EXPECT_EQ(p().LA_strana_pocet.Caption, "3");
}

TEST_F(PrintWindow, PrintButtonsResetTheLabelsAndSetTheirOptions) {
    set_table(50);
    p().FormShow();
    // Leaves the window on its last page with a real page count, so that the reset to 1/1 seen by
    // the dialog has something to undo.
    p().TL_sipka_PP.OnClick(p().TL_sipka_PP);
    // With details a row takes 8 mm. Page 1 then holds 27 rows, and the 23 left end at 25 + 23 × 8
    // = 209 on page 2. From 185 down the closing block no longer fits, so it takes a third page.
    struct Case {
        Control* button;
        bool perPiece, prices, pictures, details;
        size_t pages;  // the details line makes every row 3 mm taller
    } cases[] = {
        {&p().Button1, true, true, false, false, 2},
        {&p().Button3, true, true, true, true, 3},
        {&p().TL_tlac_bez_cien, false, false, false, false, 2},
    };
    for (const Case& c : cases) {
        devices.dialog_calls.clear();
        p().LA_strana.Caption = "2";
        c.button->OnClick(*c.button);
        ASSERT_EQ(devices.dialog_calls.size(), 1u) << c.button->Name;
        // The dialog opens before the pages are counted, so it still shows 1/1; the true count
        // reaches the label afterwards.
        EXPECT_EQ(devices.dialog_calls[0], "DUNO document 1-15 [1/1]");
        EXPECT_EQ(p().LA_strana_pocet.Caption, std::to_string(c.pages));
        EXPECT_EQ(p().chb_prvok_cena1ks.Checked, c.perPiece);
        EXPECT_EQ(p().chb_tlac_bez_cien.Checked, c.prices);
        EXPECT_EQ(p().chb_obrazky.Checked, c.pictures);
        EXPECT_EQ(p().chb_prvok_podrobnost.Checked, c.details);
        EXPECT_EQ(devices.printed.pages.size(), c.pages);
        EXPECT_EQ(devices.job_titles.back(), "DUNO document");
    }
}

TEST_F(PrintWindow, ZoomModesSizeThePageAndTheFontMode) {
    set_table(50);
    p().ScrollBox1.Height = 594;
    p().FormShow();
    p().TL_sipka_P.OnClick(p().TL_sipka_P);
    p().TL_zobrazenie_1.OnClick(p().TL_zobrazenie_1);
    // A4 proportions give the width: 594 × 210 / 297 = 420.
    EXPECT_EQ(devices.preview_size, std::make_pair(420, 594));
    EXPECT_EQ(p().SHAPE_podlozka.Width, 420);
    EXPECT_TRUE(p().font_velkost_pri);
    EXPECT_EQ(p().LA_strana.Caption, "1");
    ASSERT_TRUE(has(devices.preview, "E1"));
    EXPECT_TRUE(devices.preview.find("E1")->font.pixels);
    p().TL_zobrazenie2.OnClick(p().TL_zobrazenie2);
    EXPECT_EQ(devices.preview_size, std::make_pair(803, 1130));
    EXPECT_EQ(p().SHAPE_podlozka.Width, 420);  // the backdrop keeps its size
    EXPECT_FALSE(p().font_velkost_pri);
    EXPECT_FALSE(devices.preview.find("E1")->font.pixels);
    EXPECT_EQ(p().LA_strana.Caption, "1");
}

// On a whole-page view smaller than the paper, a pixel height is no larger than the point
// size at the page's scale, so the texts keep the print's proportions and do not run into
// each other; on a larger one the heights stay as asked.
TEST_F(PrintWindow, WholePageViewTextsKeepThePagesProportions) {
    // A point is 25.4 / 72 mm, and the pixel height is rounded down: 8 pt at 2 pixels a millimetre
    // is 5.6, so 5, and at 3 it is 8.5, so 8. At 10 it would be 28, but the asked height of 8 is
    // the ceiling.
    struct Case {
        int height;  // of the scroll area, and so of the page
        int number, author, row;
    } cases[] = {
        {594, 7, 5, 5},    // 2 pixels a millimetre
        {891, 10, 8, 8},   // 3 pixels a millimetre: 10 pt are 10.6 pixels
        {2970, 10, 8, 8},  // 10 pixels a millimetre
    };
    set_table(1);
    for (const Case& c : cases) {
        p().ScrollBox1.Height = c.height;
        p().FormShow();
        p().TL_zobrazenie_1.OnClick(p().TL_zobrazenie_1);
        ASSERT_TRUE(has(devices.preview, "Ponuka č.:"));
        EXPECT_TRUE(devices.preview.find("Ponuka č.:")->font.pixels);
        EXPECT_EQ(devices.preview.find("Ponuka č.:")->font.size, c.number) << c.height;
        EXPECT_EQ(devices.preview.find("Ponuku vypracoval:")->font.size, c.author) << c.height;
        EXPECT_EQ(devices.preview.find("E1")->font.size, c.row) << c.height;
    }
}

TEST_F(PrintWindow, PrintAfterTheWholePageViewStillSizesTextInPoints) {
    set_table(1);
    p().FormShow();
    p().TL_zobrazenie_1.OnClick(p().TL_zobrazenie_1);
    // The preview leaves this flag set, so the print must not follow it: the 8 below is in points.
    ASSERT_TRUE(p().font_velkost_pri);
    const auto& pages = print();
    ASSERT_TRUE(has(pages[0], "E1"));
    EXPECT_FALSE(pages[0].find("E1")->font.pixels);
    EXPECT_EQ(pages[0].find("E1")->font.size, 8);
}

TEST_F(PrintWindow, MouseWheelScrollsByTenPixels) {
    p().FormMouseWheel(true);
    p().FormMouseWheel(true);
    EXPECT_EQ(p().ScrollBox1.Top, 20);
    p().FormMouseWheel(false);
    EXPECT_EQ(p().ScrollBox1.Top, 10);
}

TEST_F(PrintWindow, PrinterSetupGoesToTheDevices) {
    p().TL_printsetup.OnClick(p().TL_printsetup);
    EXPECT_EQ(devices.setups, 1);
}

TEST_F(PrintWindow, SaveToPdfWritesThePagesOfThePrint) {
    set_table(50);
    w().nazov_cenovej_ponuky = "Ponuka 17";
    w().cesta_ponuky = inst.path("ponuky\\");
    // No answer has been queued, which counts as a cancel; the dialog's options are recorded all
    // the same.
    p().TL_ulozit_pdf.OnClick(p().TL_ulozit_pdf);  // cancelled
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    const FileDialogOptions& o = fp.dialogs.fileDialogs[0];
    EXPECT_EQ(o.title, "Uložiť do PDF");
    EXPECT_EQ(o.filter, "PDF|*.pdf");
    EXPECT_EQ(o.defaultExtension, "pdf");
    EXPECT_EQ(o.initialFolder, inst.path("ponuky\\"));
    EXPECT_EQ(o.fileName, "Ponuka 17");
    EXPECT_FALSE(inst.exists("ponuky\\p.pdf"));
    fp.dialogs.saveAnswers.push_back(inst.path("ponuky\\p.pdf"));
    p().TL_ulozit_pdf.OnClick(p().TL_ulozit_pdf);
    // 50 rows make two pages, as in print, and the recorded count is what ends up in the file.
    EXPECT_EQ(inst.bytes("ponuky\\p.pdf"), "%PDF-1.4 pages 2");
    EXPECT_TRUE(devices.dialog_calls.empty());  // no print dialog
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(PrintWindow, UnwritablePdfIsReported) {
    // None of these folders has been created, so the file cannot be written. The call goes past
    // the file dialog and names the path directly, and the message must repeat that path in full.
    p().uloz_pdf(inst.path("chyba\\nie\\je\\p.pdf"));
    ASSERT_EQ(fp.dialogs.shown.size(), 1u);
    EXPECT_EQ(fp.dialogs.shown[0],
              "PDF súbor sa nepodarilo uložiť: " + inst.path("chyba\\nie\\je\\p.pdf"));
}

}  // namespace
}  // namespace duno::testing
