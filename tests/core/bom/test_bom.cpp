#include <gtest/gtest.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "bom/bom.h"
#include "bom/bom_rows.h"
#include "bom/recalculation.h"
#include "catalogue/databaza.h"
#include "support/fakes.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

std::vector<std::string> error_log(const TempInstallation& inst) {
    std::vector<std::string> lines;
    read_text_lines(inst.path("settings\\lo_er.txt"), lines);
    return lines;
}

// A grid row of code, count, price, weight and second price.
BomGrid grid_of(const std::vector<std::vector<std::string>>& rows) {
    BomGrid g;
    g.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const int at = static_cast<int>(r) + 1;
        g.SetCell(bom::kKod, at, row[0]);
        g.SetCell(bom::kPocet, at, row[1]);
        if (row.size() > 2) g.SetCell(bom::kCena, at, row[2]);
        if (row.size() > 3) g.SetCell(bom::kHmotnost, at, row[3]);
        if (row.size() > 4) g.SetCell(bom::kCena2, at, row[4]);
    }
    return g;
}

// The recalculation as the grid did it cell by cell: the reference the bill of materials
// must give byte for byte, stored cells and their widths included.
void reckon_cell_by_cell(StringGrid& g, float& W, float& T) {
    const int passes[][2] = {{bom::kSuma, bom::kCena},
                             {bom::kSuma2, bom::kCena2},
                             {bom::kHmotnostSpolu, bom::kHmotnost}};
    for (const auto& p : passes)
        for (int r = 1; r < g.RowCount(); ++r) {
            const float v = Text_na_cislo(g.Cell(p[1], r)) * Text_na_cislo(g.Cell(bom::kPocet, r));
            g.SetCell(p[0], r, Cislo_na_text(v));
        }
    W = T = 0.0f;
    for (int r = 1; r < g.RowCount(); ++r) {
        W = W + Text_na_cislo(g.Cell(bom::kHmotnostSpolu, r));
        T = T + Text_na_cislo(g.Cell(bom::kSuma, r));
    }
}

// Row totals are taken as shown, and the totals add the shown totals.
TEST(BomTest, RowTotalsAreTakenAsShownAndAddUp) {
    TempInstallation inst;
    BomGrid g = grid_of({{"A", "3", "0,333", "0,5"}, {"B", "3", "0,333", "1,25", "7"}});
    Bom b = bom_of(g, {});
    const BomTotals t = reckon(b);
    EXPECT_EQ(b.lines[0].total().text(), "1");  // 0,999 shows as 1
    EXPECT_EQ(t.price, Amount(2.0f));           // not 1,998
    EXPECT_EQ(t.weight.text(), "5,25");
    EXPECT_EQ(b.lines[1].total_retail().text(), "21");
    EXPECT_EQ(b.lines[1].unit_price().text(), "0,33");
    EXPECT_EQ(Amount(1234.9f).whole(), "1234");
    EXPECT_EQ(Amount(-0.5f).whole(), "0");
    EXPECT_TRUE(error_log(inst).empty());
}

// The bill of materials fills the grid exactly as the cell-by-cell recalculation left it, and
// logs a text that is no number as often and in the same order.
TEST(BomTest, FilledGridEqualsTheCellByCellRecalculation) {
    const std::vector<std::vector<std::vector<std::string>>> grids = {
        {{"R1000", "2", "10,5", "4,5", "12"}, {"SP", "1", "3", "0,1", "3,5"}},
        {{"X", "1,5", "", ""}, {"", "", ""}, {"Y", "x", "2", "1"}},
        {{"Z", "0", "1e", "-2"}},
    };
    for (const auto& rows : grids) {
        TempInstallation inst;
        BomGrid cellwise = grid_of(rows), filled = cellwise;
        float W = 0, T = 0;
        reckon_cell_by_cell(cellwise, W, T);
        const std::vector<std::string> logged = error_log(inst);
        EXPECT_EQ(logged.empty(), &rows == &grids.front());  // "x", "1e": no numbers
        Bom bom = bom_of(filled, {});
        const BomTotals t = reckon(bom);
        fill_grid(bom, filled);
        EXPECT_EQ(t.weight.value(), W);
        EXPECT_EQ(t.price.value(), T);
        ASSERT_EQ(filled.RowCount(), cellwise.RowCount());
        for (int r = 0; r < cellwise.RowCount(); ++r)
            EXPECT_EQ(static_cast<const StringGrid&>(filled).Row(r),
                      static_cast<const StringGrid&>(cellwise).Row(r))
                << "row " << r;
        // The second run logs the first run's lines again (the clock stands still).
        std::vector<std::string> twice = logged;
        twice.insert(twice.end(), logged.begin(), logged.end());
        EXPECT_EQ(error_log(inst), twice);
        EXPECT_EQ(bom_of(filled, {}), bom);
    }
}

// The first adder of a code is its origin, also after many recalculations noted the same
// codes again.
TEST(BomTest, RowOriginsKeepTheFirstAdder) {
    RowOrigins o;
    o.note("A", RowSource::Option, "d_A");
    for (int i = 0; i < 10000; ++i) {
        o.note("A", RowSource::RunningMetres);
        o.note("B" + std::to_string(i % 3), RowSource::RunningMetres);
    }
    EXPECT_EQ(o.of("A"), (RowOrigin{RowSource::Option, "d_A"}));
    EXPECT_EQ(o.of("B2").source, RowSource::RunningMetres);
    EXPECT_EQ(o.of("C").source, RowSource::Unknown);
    o.clear();
    EXPECT_TRUE(o.empty());
}

// The recalculation needs no window: a grid, a catalogue and the texts it reads. On a BQX
// line it balances the clamps against the pipe joints and adds them from the catalogue.
TEST(BomTest, RecalculationRunsOnItsViewAlone) {
    TempInstallation inst;
    FakeDialogs dialogs;
    inst.write(
        "settings\\databaza.csv",
        {"SYSTEM;;KOD;;;;;NAZOV", "BQX;;R1000;;;160;;Rúra 1000 mm;;;4,5;;;;;10,5;12;;;;;1000",
         "BQX;;SP;;;;;Spona;;;0,1;;;;;3;3,5"});
    TDatabaza catalogue{dialogs};
    catalogue.TL_nacitaj_databazuClick();
    BomGrid g;
    Pridaj_prvok_do_specifikacie(g, catalogue, dialogs, "R1000", "4");
    g.SetCell(bom::kTrieda, 1, "s");  // four pipe joints
    RowOrigins origins;
    const std::string line = "BQX", clamp = "SP", none, vat = "20", count = "2";
    const RecalculationView view{line,  true, clamp,   none,      vat,    count,
                                 false, g,    origins, catalogue, dialogs};
    const RecalculationResult r = recalculate(view);
    ASSERT_EQ(Pocet_prvku(g, "SP"), 4);
    EXPECT_EQ(origins.of("SP").source, RowSource::ClampBalance);
    const std::string price = bom_of(g, origins).lines[0].total().text();
    EXPECT_EQ(r.price, Amount(Text_na_cislo(price) + 4 * 3.0f).text()) << price;
    EXPECT_EQ(r.price_all, Amount(Text_na_cislo(r.price) * 2).text());
    EXPECT_EQ(r.weight, "18");  // 4 × 4,5 + 4 × 0,1
    EXPECT_EQ(r.weight_all, "36");
    EXPECT_EQ(r.height, "4");  // four pipes of 1000 mm
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every row of a generated assembly knows where it came from; a row the user inserts is the
// user's.
TEST(BomTest, GeneratedRowsKnowTheirOrigin) {
    SampleInstallation inst;
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(inst.folder, {}, "");
    m.TypUzivatela = "0";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    user_click(m.TL_bqx);
    user_set_text(m.SPC_CB_din, "160");
    user_set_text(m.SPC_CB_vyska, "8");
    user_click(m.MASKA_TL_vygenerovat_zostavu);

    const Bom b = m.bom();
    ASSERT_GT(b.lines.size(), 5u);
    int options = 0, metres = 0;
    for (const BomLine& l : b.lines) {
        SCOPED_TRACE(l.code());
        EXPECT_NE(l.origin.source, RowSource::Unknown);
        if (l.origin.source == RowSource::Option) {
            ++options;
            const Control* o = m.registry.find(l.origin.option);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Hint, l.code());
            EXPECT_TRUE(o->Checked && o->Visible);
        }
        if (l.origin.source == RowSource::RunningMetres) ++metres;
        EXPECT_GT(l.count(), 0.0f);
    }
    EXPECT_GT(options, 0);
    EXPECT_GT(metres, 0);

    // A code from the quick search that the list does not hold yet.
    std::string code;
    for (const std::string& c : m.CB_zoznam_KOD.Items)
        if (!c.empty() && Riadok_prvku(m.Tabulka_specifikacie, c) == 0) {
            code = c;
            break;
        }
    ASSERT_FALSE(code.empty());
    m.CB_zoznam_KOD.Text = code;
    user_click(m.TL_vlozit_prvok);
    const Bom after = m.bom();
    bool found = false;
    for (const BomLine& l : after.lines)
        if (l.code() == code) {
            found = true;
            EXPECT_EQ(l.origin.source, RowSource::User);
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace duno::testing
