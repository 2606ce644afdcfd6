// The element information window: what pointing at mask options and line buttons shows.
#include <cstdint>
#include <gtest/gtest.h>

#include "app/program.h"
#include "core/bom/spec_fixture.h"
#include "support/fakes.h"

namespace duno::testing {
namespace {

// Loads a three-element catalogue and the pictures into a full Program, so the tests can call the
// mouse handlers directly and read the result from the information window. The catalogue has to be
// on disk before TL_nacitaj_databazuClick reads it.
class ElementInfoTest : public ::testing::Test {
  protected:
    ElementInfoTest() {
        // The first row holds the column headings. BEZ names chyba.jpg, which is not created
        // below, so it stands for an element whose picture file is missing.
        inst.write("settings\\databaza.csv",
                   {catalogue_line({{1, "SYSTEM"}, {3, "KOD"}, {8, "NAZOV"}}),
                    element("KON", "Konzola BQX", "41,5", "nerez 1.4301", "konzola.jpg"),
                    element("MIS", "Miska BQX", "12", "nerez 1.4404", "miska.bmp"),
                    element("BEZ", "Bez obrázka", "5", "", "chyba.jpg")});
        inst.write_bmp("obr\\konzola.jpg", 180, 120);
        inst.write_bmp("obr\\miska.bmp", 90, 60);
        inst.write_bmp("obr\\rozt_BQX.jpg", 300, 220);
        inst.write_bmp("obr\\rozt_RVQ.jpg", 120, 80);
        w.FormCreate(inst.folder, {}, "");
        program.Databaza1.TL_nacitaj_databazuClick();
        // An option's Hint carries the catalogue code that is looked up when the pointer moves
        // over it, so the tests choose an element by changing the Hint.
        w.d_konzola.Hint = "KON";
        w.d_miska1.Hint = "MIS";
        w.d_tvarXX.Hint = "BEZ";
        w.dSifon.Hint = "KON";
        // Fixed panel geometry makes the expected window position for the line buttons a plain
        // number.
        w.Panel_volba_systemu.Left = 100;
        w.Panel_volba_systemu.Top = 40;
        w.Panel_volba_systemu.Width = 600;
    }
    static std::string element(const char* code, const char* name, const char* price,
                               const char* third, const char* picture) {
        // Cells are given by column number: code in 3, third text in 4, name in 8, price in 17 and
        // picture name in 19. These must agree with the columns the catalogue reader uses.
        return catalogue_line({{3, code}, {4, third}, {8, name}, {17, price}, {19, picture}});
    }

    // Members are built in this order. Program takes the fake platform and the two references
    // point into Program, so moving a line up would use an object before it exists.
    TempInstallation inst;
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
    TPrvok_info& info = program.Prvok_info1;
};

TEST_F(ElementInfoTest, TheHandlerListsNameExistingControls) {
    // The exact counts make an option or panel dropped from the lists, or added to them, show up
    // here.
    EXPECT_EQ(w.info_options().size(), 83u);
    EXPECT_EQ(w.info_panels().size(), 8u);
    for (const Control* c : w.info_options()) EXPECT_TRUE(c->IsToggle()) << c->Name;
    EXPECT_FALSE(info.Self.Visible);
    EXPECT_FALSE(info.zobrazeny);
    EXPECT_FALSE(w.OBR_show.Checked) << "off by default";
}

// A picture name is a file name inside "obr\": one that leaves the folder is never opened.
TEST_F(ElementInfoTest, PictureNamesThatLeaveThePicturesFolderShowNoPicture) {
    // This picture really exists outside obr\, so the relative names that lead to it cannot pass
    // merely because the file is missing.
    inst.write_bmp("settings\\mimo.jpg", 50, 50);
    const std::string outside[] = {"../settings/mimo.jpg",
                                   "..\\settings\\mimo.jpg",
                                   inst.folder + "settings/mimo.jpg",
                                   "C:\\mimo.jpg",
                                   "..",
                                   ""};
    std::vector<std::string> lines{catalogue_line({{1, "SYSTEM"}, {3, "KOD"}, {8, "NAZOV"}}),
                                   element("KON", "Konzola BQX", "41,5", "", "konzola.jpg")};
    // Gives the six names the codes Z0 to Z5, in the order of the array, so the loop below can
    // rebuild each code from its index.
    for (size_t i = 0; i < std::size(outside); ++i)
        lines.push_back(
            element(("Z" + std::to_string(i)).c_str(), "Zlý", "1", "", outside[i].c_str()));
    // Replaces the catalogue written by the fixture. KON is listed again because the end of the
    // test needs one element with a good picture.
    inst.write("settings\\databaza.csv", lines);
    program.Databaza1.TL_nacitaj_databazuClick();
    w.OBR_show.SetChecked(true);
    for (size_t i = 0; i < std::size(outside); ++i) {
        SCOPED_TRACE(outside[i]);
        w.d_konzola.Hint = "Z" + std::to_string(i);
        w.d_konzola.OnMouseMove(w.d_konzola);
        // The caption proves that the element was found, so the empty picture text comes from the
        // refused name and not from a failed lookup.
        EXPECT_EQ(info.LA_TEXT2.Caption, "Z" + std::to_string(i));
        EXPECT_EQ(info.Image1.Text, "");
        // Resets zobrazeny; while it is set, the next option pointed at would be ignored.
        w.d_konzola.OnMouseLeave(w.d_konzola);
    }
    // A plain name still works after six refused ones, so a refusal leaves nothing behind that
    // blocks later pictures.
    w.d_konzola.Hint = "KON";
    w.d_konzola.OnMouseMove(w.d_konzola);
    EXPECT_EQ(info.Image1.Text, inst.folder + "obr\\konzola.jpg");

    EXPECT_EQ(picture_path("/p/", "a b.jpg"), "/p/obr\\a b.jpg");
    for (const char* bad : {"a/b.jpg", "a\\b.jpg", "c:x.jpg", ".", "..", "", "a\nb"})
        EXPECT_EQ(picture_path("/p/", bad), "") << bad;
}

TEST_F(ElementInfoTest, MaskOptionsShowNothingUntilTheBoxIsTicked) {
    w.d_konzola.OnMouseMove(w.d_konzola);
    EXPECT_FALSE(info.Self.Visible);
    // Product-line buttons work all the same.
    w.TL_bqx.OnMouseMove(w.TL_bqx);
    EXPECT_TRUE(info.Self.Visible);
    // Paths are compared as exact text. Line drawings are joined with a separator before obr,
    // option pictures without one.
    EXPECT_EQ(info.Image1.Text, inst.folder + "\\obr\\rozt_BQX.jpg");
}

TEST_F(ElementInfoTest, PointingAtAnOptionShowsItsElement) {
    w.OBR_show.SetChecked(true);
    w.d_konzola.OnMouseMove(w.d_konzola);
    EXPECT_TRUE(info.Self.Visible && info.zobrazeny);
    EXPECT_EQ(info.LA_TEXT2.Caption, "KON");
    // The caption is built from three catalogue cells: the name, the price after " Eur: ", and the
    // third text on its own line.
    EXPECT_EQ(info.LA_TEXT3.Caption, "Konzola BQX\r\n Eur: 41,5\r\nnerez 1.4301");
    EXPECT_EQ(info.Image1.Text, inst.folder + "obr\\konzola.jpg");
    EXPECT_TRUE(info.Image1.Visible && info.Button1.Visible);
    // The box is 200 pixels wide and keeps its height; the window follows it.
    EXPECT_EQ(info.Image1.Width, 200);
    // The picture file measures 180 by 120, so neither side of the box is taken from it.
    EXPECT_EQ(info.Image1.Height, 200);
    EXPECT_EQ(info.Image1.Left, 1);
    // Both window sides are the box plus 3 pixels: 200 + 3 = 203.
    EXPECT_EQ(info.Self.Width, 203);
    EXPECT_EQ(info.Self.Height, 203);
    EXPECT_EQ(info.Self.Left, 915);
    EXPECT_EQ(info.Self.Top, 10);

    // While the pointer stays on the option nothing is refilled; leaving it lets the next
    // option replace the content without the window closing in between.
    w.d_miska1.OnMouseMove(w.d_miska1);
    // The move over the second option was ignored because zobrazeny is still set by the first.
    EXPECT_EQ(info.LA_TEXT2.Caption, "KON");
    w.d_konzola.OnMouseLeave(w.d_konzola);
    EXPECT_TRUE(info.Self.Visible);
    EXPECT_FALSE(info.zobrazeny);
    w.d_miska1.OnMouseMove(w.d_miska1);
    EXPECT_TRUE(info.Self.Visible && info.zobrazeny);
    EXPECT_EQ(info.LA_TEXT2.Caption, "MIS");
    EXPECT_EQ(info.Image1.Text, inst.folder + "obr\\miska.bmp");

    // Options outside the list neither show nor close; a panel's background closes.
    w.d_miska1.OnMouseLeave(w.d_miska1);
    w.dSifon.OnMouseMove(w.dSifon);
    EXPECT_EQ(info.LA_TEXT2.Caption, "MIS");
    w.MASKA_panel_nerez_zalozenie.OnMouseMove(w.MASKA_panel_nerez_zalozenie);
    EXPECT_TRUE(info.Self.Visible) << "closes only while showing an option";
    // Pointing at an option sets zobrazeny again, and with it set the same panel move that did
    // nothing before now closes the window.
    w.d_konzola.OnMouseMove(w.d_konzola);
    w.MASKA_panel_nerez_zalozenie.OnMouseMove(w.MASKA_panel_nerez_zalozenie);
    EXPECT_FALSE(info.Self.Visible || info.zobrazeny);
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(ElementInfoTest, AMissingPictureOrElementClosesTheWindow) {
    w.OBR_show.SetChecked(true);
    w.d_konzola.OnMouseMove(w.d_konzola);
    w.d_konzola.OnMouseLeave(w.d_konzola);
    // BEZ is in the catalogue, so the lookup succeeds and only the picture file is missing. That
    // closes the window without a message, unlike an unknown code.
    w.d_tvarXX.OnMouseMove(w.d_tvarXX);
    EXPECT_FALSE(info.Self.Visible || info.zobrazeny);
    EXPECT_FALSE(info.Image1.Visible);
    EXPECT_TRUE(fp.dialogs.shown.empty());

    // A code the catalogue lacks: each of the four lookups reports it.
    w.d_miska1.Hint = "NIE";
    w.d_miska1.OnMouseMove(w.d_miska1);
    EXPECT_FALSE(info.Self.Visible);
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>(4, "Chyba: nenašiel:NIE"));
    // An option without code shows nothing.
    w.d_miska1.Hint = "";
    // Drops the four messages of the unknown code, so the check below sees only what the empty
    // Hint causes.
    fp.dialogs.shown.clear();
    w.d_miska1.OnMouseMove(w.d_miska1);
    EXPECT_FALSE(info.Self.Visible);
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(ElementInfoTest, LineButtonsShowTheirDrawingInItsOwnSize) {
    w.TL_bqx.OnMouseMove(w.TL_bqx);
    EXPECT_TRUE(info.Self.Visible);
    EXPECT_FALSE(info.Button1.Visible);
    EXPECT_EQ(info.Image1.Width, 300);
    EXPECT_EQ(info.Image1.Height, 220);
    EXPECT_EQ(info.Image1.Left, 2);
    // The window is the 300 by 220 drawing plus 4 pixels each way. With Left at 2, that leaves 2
    // pixels on both sides.
    EXPECT_EQ(info.Self.Width, 304);
    EXPECT_EQ(info.Self.Height, 224);
    EXPECT_EQ(info.Self.Top, 70);
    // The fixture's panel ends at 100 + 600 = 700, so the window stands 10 pixels to its right.
    // Its top, 70, is 30 below the panel's 40.
    EXPECT_EQ(info.Self.Left, 710);
    // A small drawing: never below the minimum size.
    w.TL_rvq.OnMouseMove(w.TL_rvq);
    // The drawing is 120 by 80 and with the margin would need only 124 by 84, so the minimum of
    // 200 by 150 applies.
    EXPECT_EQ(info.Self.Width, 200);
    EXPECT_EQ(info.Self.Height, 150);
    // A line without a drawing, and one whose file is missing, hide the window.
    w.TL_bqx.OnMouseMove(w.TL_bqx);
    w.TL_bqxRAL.OnMouseMove(w.TL_bqxRAL);
    EXPECT_FALSE(info.Self.Visible);
    // Shows the window again, otherwise the second check would pass on a window that was already
    // hidden.
    w.TL_bqx.OnMouseMove(w.TL_bqx);
    w.TL_KAMIR.OnMouseMove(w.TL_KAMIR);
    EXPECT_FALSE(info.Self.Visible);
}

TEST_F(ElementInfoTest, AnOptionAfterALineKeepsTheDrawingsHeightIn200Pixels) {
    w.TL_bqx.OnMouseMove(w.TL_bqx);
    // The line's press hides the window without closing it; the first option pointed at
    // fills it all the same.
    info.Self.Visible = false;
    w.OBR_show.SetChecked(true);
    w.d_konzola.OnMouseMove(w.d_konzola);
    EXPECT_EQ(info.Image1.Width, 200);
    // An option sets only the width, so the 220 left by the line drawing stays and the window
    // becomes 220 + 3 = 223 high. Without a line before it the height is 200.
    EXPECT_EQ(info.Image1.Height, 220);
    EXPECT_EQ(info.Self.Width, 203);
    EXPECT_EQ(info.Self.Height, 223);
    EXPECT_TRUE(info.Button1.Visible);
}

TEST_F(ElementInfoTest, TheButtonAndADoubleClickClose) {
    // Calls the window directly, without the tick box or a catalogue lookup, so only its own
    // closing handlers are tested.
    info.Zobraz_Info(inst.folder + "obr\\konzola.jpg", "a", "b");
    ASSERT_TRUE(info.Self.Visible && info.zobrazeny);
    info.Button1.OnClick(info.Button1);
    EXPECT_FALSE(info.Self.Visible || info.zobrazeny);
    // The button has just closed the window, so it must be opened again for the double click to
    // have something to close.
    info.Zobraz_Info(inst.folder + "obr\\konzola.jpg", "a", "b");
    info.Image1.OnDblClick(info.Image1);
    EXPECT_FALSE(info.Self.Visible || info.zobrazeny);
    // A file that is not a picture: shown without one, no message.
    inst.write("obr\\zle.jpg", {"nie je obrázok"});
    info.Zobraz_Info(inst.folder + "obr\\zle.jpg", "a", "b");
    EXPECT_TRUE(info.Self.Visible);
    // The file exists but cannot be read as a picture. The window stays open, whereas a missing
    // file closes it when an option is pointed at.
    EXPECT_EQ(info.Image1.Text, "");
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

}  // namespace
}  // namespace duno::testing
