// The chimney drawn to scale: assemblies built through the handlers on the sample
// installation, drawn on a recording surface.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "base/user_preferences.h"
#include "bom/bom_rows.h"
#include "core/print/print_fixture.h"
#include "drawing/chimney_drawing.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

// Left, top, right and bottom edges in millimetres on the page, with y growing downwards. The
// usable height is 276 - 25 = 251, and that height limits the scale a chimney can be drawn at.
constexpr DrawingFrame kFrame{10, 25, 205, 276};

// Runs the real window handlers on a sample installation, so the drawing input comes from an
// assembly the program generated itself. FormCreate has to run before inicializacia_DUNO, and both
// have run before a test body starts.
class ChimneyDrawingTest : public ::testing::Test {
  protected:
    ChimneyDrawingTest() {
        program = std::make_unique<Program>(fp.platform);
        w().FormCreate(inst.folder, {}, "");
        w().inicializacia_DUNO();
    }
    TDUNO_systems& w() { return program->DUNO_systems; }

    // Builds an assembly the way a user does: a new quotation, the system's button, diameter,
    // height, then the generate button. The diameter and height are set after the system is chosen
    // and before generating. The ASSERT at the end leaves only this helper, so after a failed
    // build the calling test still runs on.
    void build(const std::string& button, const std::string& dn, const std::string& height) {
        auto control = [&](const std::string& name) -> Control& {
            Control* c = w().registry.find(name);
            EXPECT_NE(c, nullptr) << name;
            return *c;
        };
        user_click(control("TL_CP_vytvorit"));
        user_click(control(button));
        user_set_text(control("SPC_CB_din"), dn);
        user_set_text(control("SPC_CB_vyska"), height);
        user_click(control("MASKA_TL_vygenerovat_zostavu"));
        // A table of two rows or fewer counts as nothing generated.
        ASSERT_GT(w().Tabulka_specifikacie.RowCount(), 2);
    }
    // The one window object serves as all three arguments. Call it after build, so that the input
    // describes the assembly just generated.
    DrawingInput input() { return drawing_input(w(), w(), w()); }
    // The grid row of a code.
    int row(const std::string& code) { return Riadok_prvku(w().Tabulka_specifikacie, code); }

    // The order of these members matters: program is given fp.platform, so fp must be constructed
    // before it and destroyed after it. Members are destroyed in reverse order, so program goes
    // first.
    SampleInstallation inst;
    FakePlatform fp;
    std::unique_ptr<Program> program;
};

// Everything drawn lies inside the frame: lines and rectangles by their corners, texts by
// their measured width and the font's height.
void expect_inside(RecordingSurface& s, const DrawingFrame& f) {
    for (const DrawOp& op : s.ops) {
        double x1 = op.x, y1 = op.y, x2 = op.x2, y2 = op.y2;
        // Relies on the order of the DrawOp kinds: the text kinds Text, Right and Centre come no
        // later than Centre, lines and rectangles after it. A new kind put in the wrong place
        // would be measured by the wrong rule.
        if (op.kind <= DrawOp::Centre) {
            double w = 0;
            // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and
            // are skipped. "90°" is four bytes but three characters, so at a width of 1.1 it
            // measures 3.3.
            for (unsigned char c : op.text)
                if ((c & 0xC0) != 0x80) w += s.char_width;
            // op.x is the left edge, right edge or middle of a text, depending on its kind. A text
            // 3.3 wide at x = 100 covers 100 to 103.3 as Text, 96.7 to 100 as Right and 98.35 to
            // 101.65 as Centre.
            x2 = op.kind == DrawOp::Text ? op.x + w : op.x;
            if (op.kind == DrawOp::Right) x1 = op.x - w;
            if (op.kind == DrawOp::Centre) x1 = op.x - w / 2, x2 = op.x + w / 2;
            // Font sizes are in points and one point is 0.3528 mm, so a 10 point text reaches
            // 3.528 mm below its y.
            y2 = op.y + op.font.size * 0.3528;
        }
        // Both ends are tested against both limits, so it does not matter which corner of a line
        // or rectangle was recorded first. The 1e-9 lets a shape lying exactly on the frame pass
        // despite rounding.
        for (double x : {x1, x2}) {
            EXPECT_GE(x, f.left - 1e-9) << op.text << " kind " << op.kind;
            EXPECT_LE(x, f.right + 1e-9) << op.text << " kind " << op.kind;
        }
        for (double y : {y1, y2}) {
            EXPECT_GE(y, f.top - 1e-9) << op.text << " kind " << op.kind;
            EXPECT_LE(y, f.bottom + 1e-9) << op.text << " kind " << op.kind;
        }
    }
}

// A run of equal pieces standing directly on one another. They share one grid row, so seven metre
// pipes are one Piece with count 7.
struct Piece {
    std::string code;
    int count;
};

// One assembly to build and what its drawing must show. The stacks must list the pieces in the
// order they stand, since the expected heights are summed from them one after another.
struct Case {
    const char* name;
    std::string button, dn;
    std::vector<Piece> stack;  // the first flue from the base up
    std::string connection;    // its code
    // Codes that must be drawn without taking part in the sum of heights, and be named in the list
    // of elements without a dimension.
    std::vector<std::string> unsized;
    std::vector<Piece> stack2;  // the second flue, where there is one
};

// The expected positions are computed from the heights in the specification table, not from fixed
// coordinates, so a changed height in the sample data moves both sides together. The four
// assemblies are built one after another in the same program.
TEST_F(ChimneyDrawingTest, PiecesLieOnTheSumOfTheHeightsBelowThemToScale) {
    const Case cases[] = {
        {"BQX 160 / 8 m",
         "TL_bqx",
         "160",
         {{"BQX-KM-160", 1},
          {"BQX-RT-160", 1},
          {"BQX-T90-160", 1},
          {"BQX-R1000-160", 7},
          {"BQX-R250-160", 1},
          {"BQX-UK-160", 1}},
         "BQX-T90-160",
         {"BQX-KS-160", "BQX-VD-160", "BQX-OP50-160", "BQX-PJ90-160"},
         {}},
        {"ZENTA 160 / 8 m",
         "TL_ZENTA",
         "160",
         {{"ZEN-KM-160", 1}, {"ZEN-CD-160", 1}, {"ZEN-P90-160", 1}, {"ZEN-VL-160", 8}},
         "ZEN-P90-160",
         {"ZEN-DV36", "ZEN-UK-160", "ZEN-PM36", "ZEN-KD36"},
         {}},
        {"ZENTA dvojprieduchový 160/180 / 8 m",
         "TL_ZENTA_dvoj",
         "160180",
         {{"ZEN-2PV", 1},
          {"ZEN-KM-160", 1},
          {"ZEN-CD-160", 1},
          {"ZEN-P90-160", 1},
          {"ZEN-VL-160", 7},
          {"ZEN-2PM", 1},
          {"ZEN-2KD", 1}},
         "ZEN-P90-160",
         {"ZEN-DV36", "ZEN-UK-160", "ZEN-UK-180"},
         {{"ZEN-2PV", 1},
          {"ZEN-KM-180", 1},
          {"ZEN-CD-180", 1},
          {"ZEN-P90-180", 1},
          {"ZEN-VL-180", 7},
          {"ZEN-2PM", 1},
          {"ZEN-2KD", 1}}},
        {"KAMIR 160/160 / 8 m",
         "TL_KAMIR",
         "160/160",
         {{"KAM-KM-160", 1}, {"KAM-CD-160", 1}, {"KAM-P90-160", 1}, {"KAM-VL-160", 7}},
         "KAM-P90-160",
         {"KAM-DV", "KAM-UK-160", "KAM-PM", "KAM-KD", "KAM-PREV-160"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.button, c.dn, "8");
        const DrawingInput in = input();
        RecordingSurface s;
        // Set before drawing, because expect_inside later measures the texts with the same width.
        s.char_width = 1.1;
        const ChimneyDrawing d = draw_chimney(in, s, kFrame);
        // A scale of zero would make the division below meaningless, so the test stops here.
        ASSERT_GT(d.scale, 0);
        // Page millimetres for one millimetre of chimney. At 1:50 it is 0.02, which makes a 1000
        // mm pipe 20 mm long on the page.
        const double k = 1.0 / d.scale;

        // The pieces of each flue, bottom up, each on the sum below it; the height column is
        // the one the grid gives the flue (A for the first, B for the second).
        auto check_stack = [&](const std::vector<Piece>& stack, int column, double& top) {
            std::vector<const DrawnElement*> drawn;
            double h = 0;
            for (const Piece& p : stack) {
                const int r = row(p.code);
                // The assertions in this lambda end only the lambda. The height sum is then not
                // handed back and stays 0, so for the first flue the comparison with the reached
                // height fails too.
                ASSERT_GT(r, 0) << p.code;
                const double ph = Text_na_cele_cislo(w().Tabulka_specifikacie.Cell(column, r));
                ASSERT_GT(ph, 0) << p.code;
                // The drawn pieces of this row, in the order drawn; a shared piece is drawn
                // once, in the first flue.
                std::vector<const DrawnElement*> mine;
                // One row can own several drawn elements, including flat details. Only those
                // taller than half the piece's scaled height count as the piece itself: for 1000
                // mm at 1:50 that means taller than 10 mm.
                for (const DrawnElement& e : d.elements)
                    if (e.row == r && e.y2 - e.y1 > 0.5 * ph * k) mine.push_back(&e);
                ASSERT_GE(mine.size(), 1u) << p.code;
                // The index is held at the last element found, so a row with fewer elements than
                // pieces is not read past its end.
                for (int i = 0; i < p.count; ++i) {
                    const DrawnElement& e = *mine[std::min<size_t>(i, mine.size() - 1)];
                    // Positions are compared only when there is an element for each piece. With
                    // fewer, the heights still add up below, so the pieces further up are checked
                    // at their right place.
                    if (static_cast<int>(mine.size()) >= p.count) {
                        // y grows downwards, so a piece standing h above the base has its lower
                        // edge at base_y - h * k. On a condensate trap of 80 and an inspection
                        // piece of 300, the next piece starts at h = 380, which is 7.6 mm above
                        // the base line at 1:50.
                        EXPECT_NEAR(e.y2, d.base_y - h * k, 0.1) << p.code << " piece " << i;
                        EXPECT_NEAR(e.y1, d.base_y - (h + ph) * k, 0.1) << p.code;
                    }
                    h += ph;
                }
            }
            top = h;
        };
        double top1 = 0, top2 = 0;
        check_stack(c.stack, bom::kDlzka, top1);
        if (!c.stack2.empty()) check_stack(c.stack2, bom::kAB, top2);

        // The total dimension is the height reached that the header shows.
        const double reached = Text_na_cislo(w().SPC_vyska.Caption) * 1000.0;
        EXPECT_NEAR(top1, reached, 0.5);
        EXPECT_NEAR(d.reached_mm, reached, 0.5);
        EXPECT_NEAR(d.top_y, d.base_y - reached * k, 0.1);
        // Looks for a vertical line as long as the whole chimney with its lower end on the base
        // line. The abs and max calls make the result independent of the direction in which the
        // line was drawn.
        bool totalLine = false;
        for (const DrawOp& op : s.ops)
            if (op.kind == DrawOp::Line && op.x == op.x2 &&
                std::abs(std::abs(op.y2 - op.y) - reached * k) < 0.1 &&
                std::abs(std::max(op.y, op.y2) - d.base_y) < 0.1)
                totalLine = true;
        EXPECT_TRUE(totalLine);
        char mm[16];
        // Dimensions are written as whole millimetres without a unit, so the search text is, for
        // instance, "7930".
        std::snprintf(mm, sizeof mm, "%.0f", reached);
        EXPECT_NE(s.find(mm), nullptr) << mm;
        EXPECT_EQ(s.count_prefix("Mierka 1:" + std::to_string(d.scale) +
                                 "    Dosiahnutá výška: " + w().SPC_vyska.Caption + " m"),
                  1);

        // The connection at its height: the middle of its piece.
        {
            double h = 0;
            // Stays at -1 if the connection's code is missing from the stack, which puts the
            // expected point below the base line and fails the check.
            double axis = -1;
            for (const Piece& p : c.stack) {
                const double ph =
                    Text_na_cele_cislo(w().Tabulka_specifikacie.Cell(bom::kDlzka, row(p.code)));
                if (p.code == c.connection) axis = h + ph / 2;
                h += ph * p.count;
            }
            // Must hold before element 0 is read. Only the first flue's connection is compared.
            ASSERT_FALSE(d.connection_y.empty());
            EXPECT_NEAR(d.connection_y[0], d.base_y - axis * k, 0.1);
            std::snprintf(mm, sizeof mm, "%.0f", axis);
            EXPECT_NE(s.find(mm), nullptr) << "connection height " << mm;
            EXPECT_NE(s.find("90°"), nullptr);
        }

        // Elements without heights are drawn and listed.
        for (const std::string& code : c.unsized) {
            EXPECT_NE(std::find(d.unsized.begin(), d.unsized.end(), code), d.unsized.end()) << code;
            // The dash after the code ends it, so a longer code that begins with the same letters
            // is not counted as this one.
            EXPECT_EQ(s.count_prefix("bez rozmeru: " + code + " – "), 1) << code;
            bool drawn = false;
            for (const DrawnElement& e : d.elements) drawn = drawn || e.row == row(code);
            EXPECT_TRUE(drawn) << code;
        }
        // Consumables are neither drawn nor listed.
        for (const DrawingRow& r : in.rows)
            if (r.role == DrawingRole::Accessory) {
                EXPECT_EQ(std::find(d.unsized.begin(), d.unsized.end(), r.code), d.unsized.end())
                    << r.code;
            }

        expect_inside(s, kFrame);

        // The same drawing in the narrow frame of a window pane stays inside it too.
        RecordingSurface narrow;
        narrow.char_width = 1.1;
        // Smaller than kFrame in both directions, 110 by 180, so texts that fit beside the chimney
        // on the page have much less room here.
        const DrawingFrame pane{0, 0, 110, 180};
        const ChimneyDrawing dn = draw_chimney(in, narrow, pane);
        // The scales are whole numbers, so this means at least d.scale: a smaller frame may keep
        // the scale or make the drawing smaller, but not larger.
        EXPECT_GT(dn.scale, d.scale - 1);
        expect_inside(narrow, pane);
    }
}

TEST_F(ChimneyDrawingTest, TheScaleFitsTheHeightAndAHighlightedRowIsRed) {
    build("TL_bqx", "160", "8");
    // Reused for the first three drawings without being cleared, which is fine because only the
    // returned scales are looked at.
    RecordingSurface s;
    const ChimneyDrawing d8 = draw_chimney(input(), s, kFrame);
    // In the 251 mm of height, 8 m takes about 160 mm at 1:50 but would need 400 at 1:20. In the
    // same way 3 m takes 150 at 1:20, and 20 m takes 200 at 1:100 but would need 400 at 1:50.
    EXPECT_EQ(d8.scale, 50);
    build("TL_bqx", "160", "3");
    const ChimneyDrawing d3 = draw_chimney(input(), s, kFrame);
    EXPECT_EQ(d3.scale, 20);
    build("TL_bqx", "160", "20");
    const ChimneyDrawing d20 = draw_chimney(input(), s, kFrame);
    EXPECT_EQ(d20.scale, 100);

    // A row pointed at is drawn in red, and the point finds the row.
    const int pipe = row("BQX-R1000-160");
    RecordingSurface marked;
    // The last argument is the grid row to highlight. It was looked up after the last build, so it
    // belongs to the 20 m assembly now in the table.
    const ChimneyDrawing d = draw_chimney(input(), marked, kFrame, pipe);
    int red = 0;
    for (const DrawOp& op : marked.ops)
        if (op.kind == DrawOp::Rect && op.pen == Rgb{178, 0, 0}) ++red;
    EXPECT_GE(red, 1);
    for (const DrawnElement& e : d.elements)
        if (e.row == pipe) {
            // The middle of an element is used because neighbouring pieces share their edges,
            // where either row would be a fair answer. The first element of the row is enough.
            EXPECT_EQ(d.row_at((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2), pipe);
            break;
        }
    // Row 0 is the answer for a point where nothing is drawn, here just inside the frame's upper
    // left corner.
    EXPECT_EQ(d.row_at(kFrame.left + 1, kFrame.top + 1), 0);
}

// The print window's option adds the drawing page after the closing block; the user's last
// choice holds at the next showing.
TEST_F(ChimneyDrawingTest, ThePrintOptionAddsTheDrawingPageAndIsRemembered) {
    build("TL_bqx", "160", "8");
    Ttlacovy_formular& p = program->Tlacovy_formular1;
    RecordingDevices devices;
    devices.window = &p;
    // The form keeps a pointer to this local object, so it must be set before printing and stay
    // alive until the last print of the test.
    p.zariadenia = &devices;
    w().TL_m_vytlacitClick();
    p.FormShow();
    // With no choice stored yet, the option starts ticked.
    EXPECT_TRUE(p.chb_nakres.Checked);
    EXPECT_EQ(p.chb_nakres.Caption, "Priložiť nákres komína");
    p.TL_TLACClick();
    // A copy, because the second print below replaces the recorded pages and its page count is
    // compared with this one.
    const std::vector<RecordingSurface> with = devices.printed.pages;
    // The test reads the last page and the one before it, so at least two must exist.
    ASSERT_GE(with.size(), 2u);
    EXPECT_EQ(p.LIST_POCET, static_cast<int>(with.size()));
    const RecordingSurface& last = with.back();
    EXPECT_EQ(last.count_prefix("Nákres komína"), 1);
    EXPECT_EQ(last.count_prefix("Mierka 1:50    Dosiahnutá výška: " + w().SPC_vyska.Caption), 1);
    EXPECT_NE(last.find("Ceny položiek sú vrátane DPH. "), nullptr);  // the footer
    EXPECT_EQ(with[with.size() - 2].count_prefix("Nákres komína"), 0);

    user_click(p.chb_nakres);
    EXPECT_FALSE(p.chb_nakres.Checked);
    EXPECT_EQ(read_preference(inst.folder, "nakres_komina", ""), "0");
    // Sets the box without a click, so no preference is written. FormShow must then bring back the
    // stored "0", which proves that it reads the file and does not just keep the box as it was.
    p.chb_nakres.Checked = true;
    p.FormShow();
    EXPECT_FALSE(p.chb_nakres.Checked);
    p.TL_TLACClick();
    EXPECT_EQ(devices.printed.pages.size(), with.size() - 1);
    EXPECT_EQ(p.LIST_POCET, static_cast<int>(with.size()) - 1);
}

TEST(UserPreferences, KeepsEachNameAndReadsDamagedFilesAsNoChoices) {
    TempInstallation inst;
    // Nothing has been written yet, so the caller's default comes back.
    EXPECT_EQ(read_preference(inst.folder, "nakres_komina", "1"), "1");
    EXPECT_TRUE(write_preference(inst.folder, "nakres_komina", "0"));
    EXPECT_TRUE(write_preference(inst.folder, "nakres_panel", "1"));
    // Writing a name again replaces its value and leaves the other names as they were.
    EXPECT_TRUE(write_preference(inst.folder, "nakres_komina", "1"));
    EXPECT_EQ(read_preference(inst.folder, "nakres_komina", ""), "1");
    EXPECT_EQ(read_preference(inst.folder, "nakres_panel", ""), "1");
    // "nakres" is only the beginning of both stored names. A lookup must match the whole name, so
    // the default is returned.
    EXPECT_EQ(read_preference(inst.folder, "nakres", "x"), "x");
    // A line is a name, an equals sign and a value. An equals sign in the name or a line break in
    // the value would read back as something else, so both writes are refused.
    EXPECT_FALSE(write_preference(inst.folder, "a=b", "1"));
    EXPECT_FALSE(write_preference(inst.folder, "a", "1\n2"));
    // An overlong line and one without an equals sign come before a good line, which must still be
    // found.
    inst.write(kUserPreferencesPath, {std::string(4000, 'x') + "=1", "bez rovnasa", "b=2"});
    EXPECT_EQ(read_preference(inst.folder, "b", ""), "2");
    EXPECT_EQ(read_preference(inst.folder, "x", "-"), "-");
}

// A 45° connection, a roof penetration and a Meidinger head: the branch's angle, the roof on
// the pipe joint nearest a metre under the top and the run above it dimensioned.
TEST_F(ChimneyDrawingTest, FortyFiveDegreesAndTheRunAboveTheRoof) {
    build("TL_bqx", "160", "8");
    // The options are clicked after the assembly exists, so each changes the table already
    // generated. The rows looked up next show that the 45° branch and the roof piece arrived.
    for (const char* name : {"d_prestupy", "d_prestup35", "d_Meidinger", "d_napo45"})
        user_click(*w().registry.find(name));
    ASSERT_GT(row("BQX-T45-160"), 0);
    ASSERT_GT(row("BQX-ST35-160"), 0);
    RecordingSurface s;
    s.char_width = 1.1;
    const ChimneyDrawing d = draw_chimney(input(), s, kFrame);
    const double k = 1.0 / d.scale;
    EXPECT_NE(s.find("45°"), nullptr);
    EXPECT_EQ(s.find("90°"), nullptr);
    // Condensate trap 80, inspection piece 300, then the T-piece of 400 mm: its axis at 580.
    ASSERT_EQ(d.connection_y.size(), 1u);
    // 80 + 300 + 400 / 2 = 580, which at 1:50 lies 11.6 mm above the base line.
    EXPECT_NEAR(d.connection_y[0], d.base_y - 580 * k, 0.1);
    EXPECT_NE(s.find("580"), nullptr);
    // Pipes from 780 mm: joints at 1780 … 7780, the head on top to 7930; the joint nearest
    // 6930 is 6780, so 1150 mm stand above the roof.
    EXPECT_NEAR(d.reached_mm, 7930, 0.5);
    // The head's top less one metre is 6930. The joint at 6780 is 150 away from it and the one at
    // 7780 is 850 away, so the roof lies at 6780 and 7930 - 6780 = 1150.
    EXPECT_NE(s.find("1150"), nullptr);
    EXPECT_NE(std::find(d.unsized.begin(), d.unsized.end(), "BQX-ST35-160"), d.unsized.end());
    expect_inside(s, kFrame);
}

// Several names contain words of more than one role, so the narrower meaning must win: an
// inspection T-piece is Cleaning although it is a T-piece, and the insulation of a connecting
// piece is an Accessory, not a Connection.
TEST(ChimneyDrawingRoles, NamesGiveTheRoles) {
    const struct {
        const char* name;
        int c;
        DrawingRole role;
    } cases[] = {
        {"Rúra BQX 1000 mm DN160/210", 0, DrawingRole::Run},
        {"Keramická vložka ZENTA DN160, 1000 mm", 0, DrawingRole::Run},
        {"Kondenzátna miska BQX s odtokom DN160/210", 0, DrawingRole::Base},
        {"Podstavec vložiek ZENTA II", 0, DrawingRole::Base},
        {"Revízny T-kus BQX s viečkom DN160/210", 0, DrawingRole::Cleaning},
        {"Čistiaci diel ZENTA DN160", 0, DrawingRole::Cleaning},
        {"Komínové dvierka ZENTA 36/36", 0, DrawingRole::Cleaning},
        {"T-kus BQX 45° DN160/210", 0, DrawingRole::Connection},
        {"Pripojovací diel KAMIR 90° 160/160", 0, DrawingRole::Connection},
        {"Stenová konzola BQX 300 mm DN160/210", 0, DrawingRole::Support},
        {"Stenová objímka BQX prestaviteľná 50–90 mm DN160/210", 0, DrawingRole::Support},
        {"Strešný prestup BQX 20–35° DN160/210", 0, DrawingRole::Roof},
        {"Protidažďová manžeta ZENTA 36/36", 0, DrawingRole::Roof},
        {"Meidingerova hlavica BQX DN160/210", 0, DrawingRole::Termination},
        {"Krycia doska KAMIR", 0, DrawingRole::Termination},
        {"Komínová tvárnica ZENTA 36/36", 333, DrawingRole::Block},
        {"Izolácia pripojovacieho dielu ZENTA 90° DN160", 0, DrawingRole::Accessory},
        {"Spojovacia spona BQX 50 mm DN160/210", 0, DrawingRole::Accessory},
        {"Murovacia malta ZENTA 25 kg", 0, DrawingRole::Accessory},
    };
    for (const auto& c : cases) EXPECT_EQ(drawing_role(c.name, c.c), c.role) << c.name;
}

// Counts and heights typed beyond any assembly are drawn bounded, inside the frame.
TEST(ChimneyDrawingBounds, HugeFiguresStayInsideTheFrame) {
    // The input is filled by hand, without a program, because figures like these do not come from
    // generating an assembly.
    DrawingInput in;
    in.line = "BQX";
    in.nerez = true;
    in.dn1 = "160";
    in.dn2 = "210";
    in.reached = "99999";
    in.requested = "1e30";
    // Row 0 is left as the title row and the two pieces go into rows 1 and 2.
    StringGrid g(25, 3);
    g.SetCell(bom::kKod, 1, "BQX-R1000-160");
    g.SetCell(bom::kNazov, 1, "Rúra BQX 1000 mm DN160/210");
    // Together with the height in the next line this asks for about 10^16 mm, far beyond a 32-bit
    // integer, and for far too many pieces to draw one by one.
    g.SetCell(bom::kPocet, 1, "99999999");
    g.SetCell(bom::kDlzka, 1, "99999999");
    g.SetCell(bom::kKod, 2, "BQX-T90-160");
    g.SetCell(bom::kNazov, 2, "T-kus BQX 90° DN160/210");
    g.SetCell(bom::kPocet, 2, "1");
    g.SetCell(bom::kDlzka, 2, "300");
    in.rows = drawing_rows(g);
    RecordingSurface s;
    s.char_width = 1.1;
    const ChimneyDrawing d = draw_chimney(in, s, kFrame);
    // Only a lower bound, so the limits applied to counts and heights can change without touching
    // this test.
    EXPECT_GT(d.scale, 1000);
    expect_inside(s, kFrame);
}

}  // namespace
}  // namespace duno::testing
