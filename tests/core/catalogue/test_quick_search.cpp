// The quick search over the BOM grid and the insertion of a chosen element.
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/program.h"
#include "base/user_input.h"
#include "core/bom/spec_fixture.h"
#include "support/fakes.h"

namespace duno::testing {
namespace {

// Each test starts with the catalogue loaded and the search panel still closed. The helpers filter
// and pick act as the user would on the lists, and codes_in_grid reads back what an insertion left
// in the table.
class QuickSearchTest : public ::testing::Test {
  protected:
    QuickSearchTest() {
        // The rows of BQX and RVQ are mixed, so a filtered list must skip rows between its hits
        // and still keep the file's order: RVQ gives R150, R-X, R200. R-X and B-X have an empty
        // diameter field.
        inst.write("settings\\databaza.csv",
                   {catalogue_line({{1, "SYSTEM"}, {3, "KOD"}, {6, "DN"}, {8, "NAZOV"}}),
                    element("BQX", "B150", "150", "Rúra BQX 150", "12,5"),
                    element("BQX", "B200", "200", "Rúra BQX 200", "20"),
                    element("RVQ", "R150", "150", "Rúra RVQ 150", "7"),
                    element("RVQ", "R-X", "", "Čistiaca kefa", "3"),
                    element("BQX", "B-X", "", "Montážna sada", "4"),
                    element("RVQ", "R200", "200", "Rúra RVQ 200", "9")});
        inst.write("settings\\DN_RVQ.txt", {"200", "150", "80"});
        w.FormCreate(inst.folder, {}, "");
        // FormCreate alone leaves the catalogue empty, which the empty catalogue test relies on,
        // so the load is run here. The file must already be on disk by then.
        program.Databaza1.TL_nacitaj_databazuClick();
    }
    static std::string element(const char* line, const char* code, const char* dn, const char* name,
                               const char* price) {
        return catalogue_line({{1, line}, {3, code}, {6, dn}, {8, name}, {16, price}});
    }
    using V = std::vector<std::string>;
    void filter(Control& c, const std::string& text) { user_set_text(c, text); }
    // Sets the index and the text together, as a choice from the list does, and then calls the
    // handler itself if one is set. The index must lie within Items, since it is not checked.
    void pick(Control& list, int i) {
        list.ItemIndex = i;
        list.Text = list.Items[static_cast<size_t>(i)];
        if (list.OnChange) list.OnChange(list);
    }
    // One "code:count" entry per table row. Row 0 holds the headings and is skipped; a blank row
    // comes out as ":".
    V codes_in_grid() {
        V out;
        const BomGrid& g = w.Tabulka_specifikacie;
        for (int r = 1; r < g.RowCount(); ++r) out.push_back(g.Cell(1, r) + ":" + g.Cell(3, r));
        return out;
    }

    TempInstallation inst;
    FakePlatform fp;
    // The program is built on fp.platform and w refers into the program, so the declaration order
    // matters: members are initialised from top to bottom and destroyed in reverse.
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
};

TEST_F(QuickSearchTest, WithoutFiltersEveryCatalogueRowIsListedFromTheTitleLineOn) {
    EXPECT_FALSE(w.SPC_rychle_vyhladanie.Visible || w.SPC_rychle_vyhladanie.Enabled);
    EXPECT_EQ(w.SPC_rychle_vyhladanie.Caption, "Rýchle vyhľadanie prvku v databáze");
    // The list of lines does not come from the catalogue: it names FLAV and ZENTA, though the
    // catalogue has elements of BQX and RVQ only.
    EXPECT_EQ(w.CB_zoznam_SYSTEM.Items,
              (V{"", "", "BQX", "FLAV", "RVQ", "RVQF", "RVQM", "ZENTA", "ZENTA-FLAV"}));
    user_click(w.doplniprvokzdatabzy1);
    EXPECT_TRUE(w.SPC_rychle_vyhladanie.Visible && w.SPC_rychle_vyhladanie.Enabled);
    const int rows = program.Databaza1.TAB1.RowCount();
    // Opening the panel without filters gives one entry per grid row after the first, used or not.
    // The title is entry 0, the six elements are 1 to 6, and anything from 7 on is blank in both
    // lists.
    ASSERT_EQ(w.CB_zoznam_KOD.Items.size(), static_cast<size_t>(rows - 1));
    ASSERT_EQ(w.CB_zoznam_NAZOV.Items.size(), w.CB_zoznam_KOD.Items.size());
    EXPECT_EQ(w.CB_zoznam_KOD.Items[0], "KOD") << "the title line";
    EXPECT_EQ(w.CB_zoznam_NAZOV.Items[0], "NAZOV");
    EXPECT_EQ(w.CB_zoznam_KOD.Items[6], "R200");
    for (size_t i = 7; i < w.CB_zoznam_KOD.Items.size(); ++i)
        EXPECT_EQ(w.CB_zoznam_KOD.Items[i] + w.CB_zoznam_NAZOV.Items[i], "") << i;
    EXPECT_EQ(w.CB_zoznam_KOD.ItemIndex, -1);
    EXPECT_EQ(w.CB_zoznam_NAZOV.ItemIndex, -1);
}

TEST_F(QuickSearchTest, FiltersNarrowTheListsAndTheLineFilterBringsItsDiameters) {
    user_click(w.doplniprvokzdatabzy1);
    const V all = w.CB_zoznam_KOD.Items;
    filter(w.CB_zoznam_SYSTEM, "RVQ");
    // The title line drops out here, because its first field is "SYSTEM" and not the chosen line.
    EXPECT_EQ(w.CB_zoznam_KOD.Items, (V{"R150", "R-X", "R200"}));
    // The file holds 200, 150, 80. The order is that of text and not of numbers, so "80" comes
    // last.
    EXPECT_EQ(w.CB_zoznam_DN1.Items, (V{"150", "200", "80"})) << "the line's list, sorted";
    // An element without diameter goes as soon as a diameter is chosen.
    filter(w.CB_zoznam_DN1, "150");
    EXPECT_EQ(w.CB_zoznam_KOD.Items, (V{"R150"}));
    EXPECT_EQ(w.CB_zoznam_NAZOV.Items, (V{"Rúra RVQ 150"}));
    EXPECT_EQ(w.CB_zoznam_DN1.Items, (V{"150", "200", "80"})) << "the diameter filter keeps it";
    // A new line empties the diameter filter, and the lists follow both filters as shown:
    // no line and no diameter offer every element.
    filter(w.CB_zoznam_SYSTEM, "");
    EXPECT_EQ(w.CB_zoznam_KOD.Items, all);
    EXPECT_EQ(w.CB_zoznam_DN1.Items, V{}) << "no file for the empty line";
    EXPECT_EQ(w.CB_zoznam_DN1.Text, "");
    // A line without its file, and a typed text that would name another folder.
    filter(w.CB_zoznam_SYSTEM, "..\\settings\\DN_RVQ");
    // Put between "DN_" and ".txt", this text would lead back to the existing RVQ file, yet no
    // diameters appear. No element belongs to a line of that name, so the codes are empty as well.
    EXPECT_EQ(w.CB_zoznam_DN1.Items, V{});
    EXPECT_EQ(w.CB_zoznam_KOD.Items, V{});
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(QuickSearchTest, ListsKeepInStepAndTheChosenElementIsInsertedAtTheCurrentRow) {
    w.Pridaj_prvok_do_specifikacie(w.Tabulka_specifikacie, "B150", "2");
    w.Pridaj_prvok_do_specifikacie(w.Tabulka_specifikacie, "R150", "3");
    // Row 2 is R150, so the insertion below has to push it down to row 3.
    w.Tabulka_specifikacie.Row = 2;
    user_click(w.doplniprvokzdatabzy1);
    // Entry 0 is the title, so entry 4 is the fourth element, R-X. The code list must follow a
    // choice made in the name list, and the other way round; the last pick returns to R-X for the
    // insertion.
    pick(w.CB_zoznam_NAZOV, 4);
    EXPECT_EQ(w.CB_zoznam_KOD.ItemIndex, 4);
    EXPECT_EQ(w.CB_zoznam_KOD.Text, "R-X");
    pick(w.CB_zoznam_KOD, 2);
    EXPECT_EQ(w.CB_zoznam_NAZOV.Text, "Rúra BQX 200");
    pick(w.CB_zoznam_NAZOV, 4);

    user_click(w.TL_vlozit_prvok);
    EXPECT_EQ(codes_in_grid(), (V{"B150:2", "R-X:1", "R150:3"}));
    EXPECT_EQ(w.Tabulka_specifikacie.Row, 2);
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(2, 2), "Čistiaca kefa");
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(5, 2), "3") << "priced";
    EXPECT_EQ(w.SPC_LA_cena_bez_DPH.Caption, "49") << "2 x 12,5 + 3 + 3 x 7";
    EXPECT_FALSE(w.SPC_rychle_vyhladanie.Visible || w.SPC_rychle_vyhladanie.Enabled);
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(QuickSearchTest, NothingChosenInsertsAnEmptyRowAndCloseHidesThePanel) {
    w.Pridaj_prvok_do_specifikacie(w.Tabulka_specifikacie, "B150", "2");
    w.Tabulka_specifikacie.Row = 1;
    user_click(w.doplniprvokzdatabzy1);
    // The lists take no typing: a text that is not an entry is no choice.
    user_set_text(w.CB_zoznam_KOD, "NIE-JE");
    EXPECT_EQ(w.CB_zoznam_KOD.Text, "");
    EXPECT_EQ(w.CB_zoznam_NAZOV.ItemIndex, -1);
    user_click(w.TL_vlozit_prvok);
    // With no choice a row is still inserted at row 1, with neither code nor count, and B150 moves
    // down to row 2.
    EXPECT_EQ(codes_in_grid(), (V{":", "B150:2"}));
    EXPECT_TRUE(fp.dialogs.shown.empty());

    // The insertion has hidden the panel, so it is opened again; otherwise the check after BitBtn1
    // would pass without the button doing anything.
    user_click(w.doplniprvokzdatabzy1);
    user_click(w.BitBtn1);
    EXPECT_FALSE(w.SPC_rychle_vyhladanie.Visible || w.SPC_rychle_vyhladanie.Enabled);
}

TEST_F(QuickSearchTest, ACatalogueLoadEmptiesAndRefillsTheLists) {
    user_click(w.doplniprvokzdatabzy1);
    filter(w.CB_zoznam_SYSTEM, "BQX");
    ASSERT_EQ(w.CB_zoznam_KOD.Items, (V{"B150", "B200", "B-X"}));
    // The load ignores the line filter set above: elements of both lines and the title come back.
    // Unlike the opening of the panel, it leaves no blank entries, so both lists hold exactly
    // seven.
    program.Databaza1.TL_nacitaj_databazuClick();
    EXPECT_EQ(w.CB_zoznam_KOD.Items, (V{"KOD", "B150", "B200", "R150", "R-X", "B-X", "R200"}));
    EXPECT_EQ(w.CB_zoznam_NAZOV.Items.size(), 7u);
}

TEST_F(QuickSearchTest, AnEmptyCatalogueGivesEmptyLists) {
    FakePlatform other;
    // A second program on the same folder, where the catalogue file exists but is never loaded.
    // The lists depend on the loaded catalogue and not on the file.
    Program empty{other.platform};
    empty.DUNO_systems.FormCreate(inst.folder, {}, "");
    empty.DUNO_systems.doplniprvokzdatabzy1Click();
    EXPECT_TRUE(empty.DUNO_systems.CB_zoznam_KOD.Items.empty());
    EXPECT_TRUE(empty.DUNO_systems.CB_zoznam_NAZOV.Items.empty());
}

// A reload that skips an unchanged catalogue leaves the lists as a load leaves them: every
// code and name from the title line on, nothing chosen, whatever the lists held before.
TEST_F(QuickSearchTest, SkippedCatalogueReloadLeavesTheListsAsALoadWould) {
    const auto file = to_path(inst.path("settings\\databaza.csv"));
    // The file time is moved back an hour before the load, so that the file counts as settled and
    // the later loads can be skipped as unchanged.
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    TDatabaza& db = program.Databaza1;
    db.TL_nacitaj_databazuClick();  // a sound load of a settled file
    const V codes{"KOD", "B150", "B200", "R150", "R-X", "B-X", "R200"};
    const V names{"NAZOV",         "Rúra BQX 150",  "Rúra BQX 200", "Rúra RVQ 150",
                  "Čistiaca kefa", "Montážna sada", "Rúra RVQ 200"};
    // Checks the entries and also that no index or text of an earlier choice survives; the step
    // names the load that failed.
    auto expect_loaded = [&](const char* step) {
        EXPECT_EQ(w.CB_zoznam_KOD.Items, codes) << step;
        EXPECT_EQ(w.CB_zoznam_NAZOV.Items, names) << step;
        for (Control* c : {&w.CB_zoznam_KOD, &w.CB_zoznam_NAZOV}) {
            EXPECT_EQ(c->ItemIndex, -1) << step;
            EXPECT_EQ(c->Text, "") << step;
        }
    };
    expect_loaded("load");
    // A choice is made before each reload, so there is something to clear. The second round shows
    // that a skip works the same after another skip.
    for (const char* step : {"first skip", "second skip"}) {
        pick(w.CB_zoznam_KOD, 2);
        ASSERT_EQ(w.CB_zoznam_NAZOV.Text, "Rúra BQX 200");
        db.TL_nacitaj_databazuClick();
        expect_loaded(step);
    }
    // Narrowed by the filters, then reloaded.
    user_click(w.doplniprvokzdatabzy1);
    filter(w.CB_zoznam_SYSTEM, "RVQ");
    ASSERT_EQ(w.CB_zoznam_KOD.Items, (V{"R150", "R-X", "R200"}));
    db.TL_nacitaj_databazuClick();
    expect_loaded("after the filter");
    // A missing file says so and leaves the lists.
    std::filesystem::remove(file);
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(w.CB_zoznam_KOD.Items, codes) << "a missing file leaves the lists";
    // The comparison covers the whole dialog list, so it also proves that none of the earlier
    // loads in this test showed a message.
    EXPECT_EQ(fp.dialogs.shown, (V{"neexistuje databaza " + file.string()}));
}

}  // namespace
}  // namespace duno::testing
