/*
 * Takes whole quotations through saving, reopening, revising, repricing and comparing, and checks
 * the results against a fresh build, a second running program or the files on disk. Session starts
 * a program on a shared sample installation, build_by_hand makes an assembly in it, and a saved
 * file or a captured configuration passes that assembly on to further sessions. The configuration
 * travels in two extra rows of the packed table, which the first tests damage or blank. Answers to
 * dialogs must be set before the action that asks for them. The tests of texts and of row matching
 * use hand-made data and no program.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>

#include "app/assembly_capture.h"
#include "app/program.h"
#include "base/codepage.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "bom/bom_rows.h"
#include "catalogue/databaza.h"
#include "config/assembly_config.h"
#include "document/comparison.h"
#include "document/quotation_config.h"
#include "document/quotation_file.h"
#include "document/quotation_revisions.h"
#include "document/quotation_storage.h"
#include "support/catalogue_edit.h"
#include "support/fakes.h"
#include "support/hand_choices.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

using L = QuotationExtrasLayout;

// 131 rows is the size that packing gives for a list of 11 rows, so the table is large enough for
// the extra rows.
StringGrid packed_table() { return StringGrid(QuotationStoragePart::kColumns, 131, 1, 1); }

// The table as a file's text and back, as saving and opening see it.
StringGrid through_file(const StringGrid& t) {
    // The lines are UTF-8 and the file is in code page 1250. A character which that page lacks
    // survives only if it was escaped before this conversion.
    std::string text;
    for (const std::string& line : quotation_file_lines(t)) text += line + "\r\n";
    StringGrid back(QuotationStoragePart::kColumns, 1, 1, 1);
    EXPECT_EQ(nacitaj_tabulku_z_textu(back, utf8_to_cp1250(text)), QuotationReadResult::Read);
    return back;
}

TEST(QuotationConfigTest, TheConfigurationComesBackThroughTheFileWhateverItsValues) {
    AssemblyConfig c;
    c.line = "TL_rvq";
    // The values hold what could break the stored form: the backslash that starts an escape, a
    // bar, a line break, and "✓", which code page 1250 does not have.
    c.choices = {{"SPC_CB_din", "150"},
                 {"SPC_meno_specifikacie", "Novák\\RD|prízemie\nšachta ✓ €"},
                 {"SPC_CB_vyska", "8,5"}};
    // Enough choices for several parts of the row.
    for (int i = 0; i < 600; ++i) c.choices.emplace_back("d_volba" + std::to_string(i), "1");
    StringGrid t = packed_table();
    zapis_konfiguraciu(t, c);
    EXPECT_EQ(t.Cell(2, L::kHeaderRow), "zostava");
    // This cell holds the number of parts. The 600 names and values alone come to 6,490 bytes (10
    // × 9 + 90 × 10 + 500 × 11), and more than one part is expected for them.
    EXPECT_GT(std::stoi(t.Cell(3, L::kHeaderRow)), 1);
    // Parts start in column 2. The unused cells after the last part are checked as well, which
    // does no harm because they are short.
    for (int col = 2; col < t.ColCount(); ++col)
        EXPECT_LE(t.Cell(col, L::kPartsRow).size(), L::kMaxPartBytes);
    const StringGrid back = through_file(t);
    std::string why;
    const auto read = precitaj_konfiguraciu(back, &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, c);

    EXPECT_EQ(precitaj_verziu(back), 1) << "no revision named";
    // The revision goes into the header row beside the configuration's mark and count, and is
    // written after them here.
    zapis_verziu(t, 3);
    EXPECT_EQ(precitaj_verziu(through_file(t)), 3);
}

TEST(QuotationConfigTest, ABadOrMissingBlockIsNoConfiguration) {
    AssemblyConfig c;
    c.line = "TL_rvq";
    c.choices = {{"SPC_CB_din", "150"}};
    StringGrid good = packed_table();
    zapis_konfiguraciu(good, c);
    ASSERT_TRUE(precitaj_konfiguraciu(good));

    struct Case {
        const char* what;
        int col, row;
        std::string text;
    };
    // A case spoils one cell of a table that is otherwise good. The row has 50 columns and parts
    // start at column 2, so 48 parts fit and 49 is one too many. "1a" must not pass as 1. In the
    // texts a doubled backslash is a single one in the cell, so "a cut escape" ends with a lone
    // backslash. A surrogate such as d800 is no character by itself, and "no text form" lacks the
    // opening line.
    const Case cases[] = {
        {"no mark", 2, L::kHeaderRow, ""},
        {"another mark", 2, L::kHeaderRow, "zostavy"},
        {"no parts", 3, L::kHeaderRow, "0"},
        {"more parts than the row holds", 3, L::kHeaderRow, "49"},
        {"a count that is no number", 3, L::kHeaderRow, "1a"},
        {"a bad escape", 2, L::kPartsRow, "DUNO-ZOSTAVA 1\\ntlacidlo=TL_rvq\\x"},
        {"a cut escape", 2, L::kPartsRow, "DUNO-ZOSTAVA 1\\ntlacidlo=TL_rvq\\"},
        {"a bad character escape", 2, L::kPartsRow, "DUNO-ZOSTAVA 1\\ntlacidlo=\\u{zz}\\n"},
        {"a surrogate", 2, L::kPartsRow, "DUNO-ZOSTAVA 1\\ntlacidlo=\\u{d800}\\n"},
        {"an overlong part", 2, L::kPartsRow, std::string(L::kMaxPartBytes + 100, 'a')},
        {"no text form", 2, L::kPartsRow, "tlacidlo=TL_rvq\\n"},
    };
    for (const Case& k : cases) {
        // A new copy for each case, so that the damage of one does not hide the next.
        StringGrid t = good;
        t.SetCell(k.col, k.row, k.text);
        std::string why;
        EXPECT_FALSE(precitaj_konfiguraciu(t, &why)) << k.what;
        // A refusal has to come with a reason, so a new way to fail must also fill why.
        EXPECT_FALSE(why.empty()) << k.what;
    }
    EXPECT_FALSE(precitaj_konfiguraciu(StringGrid(2, 2, 1, 1))) << "a small table";

    StringGrid t = good;
    for (const char* bad : {"0", "x", "-2", "99999"}) {
        // Writes a good revision 2 first, then spoils only its cell. The result 1 is therefore the
        // fallback and not a leftover: the value before was 2.
        zapis_verziu(t, 2);
        t.SetCell(6, L::kHeaderRow, bad);
        EXPECT_EQ(precitaj_verziu(t), 1) << bad;
    }
}

// A program on a copy of the sample installation; several of them share one installation,
// as the program run after run does.
struct Session {
    // The platform comes before the program that is built on it, and m refers into that program.
    // Each session has its own platform, so dialog answers and recorded messages do not mix
    // between sessions that share an installation.
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;
    explicit Session(const SampleInstallation& inst) {
        m.FormCreate(inst.folder, {}, "");
        // The user type is set between creating the form and the program's start-up, so that
        // start-up already finds it.
        m.TypUzivatela = "0";
        m.inicializacia_DUNO();
    }
    // The whole list by rows, title row included, in a form that EXPECT_EQ can compare and print.
    std::vector<std::vector<std::string>> grid() const {
        std::vector<std::vector<std::string>> rows;
        const StringGrid& g = m.Tabulka_specifikacie;
        for (int r = 0; r < g.RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < g.ColCount(); ++c) rows.back().push_back(g.Cell(c, r));
        }
        return rows;
    }
    void open(const std::string& path) {
        // Replaces the answers left from an earlier call, then clicks as a user would, so opening
        // takes its full path through the dialog.
        fp.dialogs.openAnswers = {path};
        user_click(m.TL_CP_otvorit);
    }
};

// A user's assembly of the button in a new quotation: a diameter from the middle of its list,
// 8 m, two assemblies.
void build_by_hand(TDUNO_systems& m, Control& button) {
    user_click(m.TL_CP_vytvorit);
    duno::testing::build_middle_assembly(m, button);
    user_set_text(m.SPC_CB_mnozstvo, "2");
}

// A shown option of a ticked group, the nth one found (0 for the first).
Control* shown_option(TDUNO_systems& m, int nth) {
    for (const MaskGroup& g : m.mask_groups()) {
        if (!g.box->Visible || !g.box->Checked) continue;
        // The counter drops only for options that pass the tests before it, because && stops
        // early: hidden options and other kinds of control do not use up a place. With nth = 1 the
        // second match is returned, and with too few matches the result is null.
        for (Control* o : g.options)
            if (o->Visible && o->Kind == ControlKind::CheckBox && nth-- == 0) return o;
    }
    return nullptr;
}

// What a dealer does with a quotation reopened: a new height, the running metres recounted,
// one option flipped.
void change(TDUNO_systems& m) {
    user_set_text(m.SPC_CB_vyska, "10");
    user_click(m.Button10);
    // The option is looked up last, after the height and the metres have had their effect on the
    // form. Without a second shown option nothing is flipped, and both compared sessions then skip
    // the step alike.
    if (Control* o = shown_option(m, 1)) user_click(*o);
}

// Every line: built, saved, the program quit; a new run opens the file and goes on, and its
// list is the one a fresh assembly with the same choices gives.
TEST(QuotationConfigTest, EveryLineReopenedGoesOnAsAFreshAssembly) {
    SampleInstallation inst;
    // Supplies only the list of line buttons and the folder for the files. Nothing is built in it.
    Session probe(inst);
    int lines = 0;
    for (const LineButton& b : probe.m.line_buttons()) {
        if (!b.button->Visible) continue;
        SCOPED_TRACE(b.button->Name);
        ++lines;
        const std::string path = probe.m.cesta_ponuky + b.button->Name + ".dcx";
        AssemblyConfig config;
        {
            // Lives only inside this block, so the program that saved is gone before another one
            // opens its file.
            Session saved(inst);
            // The button from the loop belongs to the probe's form. The one to click is looked up
            // by name in this session.
            build_by_hand(saved.m, *saved.m.registry.find(b.button->Name));
            config = capture(saved.m);
            saved.fp.dialogs.saveAnswers = {path};
            ASSERT_TRUE(saved.m.CP_ulozit());
        }
        Session reopened(inst);
        reopened.open(path);
        ASSERT_EQ(reopened.m.nazov_cenovej_ponuky, b.button->Name);
        EXPECT_EQ(reopened.m.tlacidlo, b.button->Name);
        EXPECT_EQ(capture(reopened.m).line, config.line);
        EXPECT_FALSE(reopened.m.ponuka_zmenena()) << "opening changes nothing";

        Session fresh(inst);
        user_click(fresh.m.TL_CP_vytvorit);
        // This session never sees the file. It gets only the captured choices, which makes it the
        // measure for what reopening should give.
        ASSERT_TRUE(apply(config, fresh.m));
        EXPECT_EQ(reopened.grid(), fresh.grid());
        EXPECT_EQ(capture(reopened.m), capture(fresh.m)) << "line, base settings and mask";
        // The same further steps in both sessions. Equal lists before them are not enough: state
        // that was not restored may show only when the list is rebuilt.
        change(reopened.m);
        change(fresh.m);
        EXPECT_EQ(reopened.grid(), fresh.grid());
        EXPECT_EQ(reopened.m.SPC_LA_cena_s_DPH_v.Caption, fresh.m.SPC_LA_cena_s_DPH_v.Caption);
    }
    // Hidden buttons are skipped, so without this bound the test would pass even if no line had
    // been tried.
    EXPECT_GE(lines, 10);
}

// The dealer's own count, saved in the list, outlives a rebuild after reopening as it does in
// the run it was typed in.
TEST(QuotationConfigTest, AManualCountSurvivesARebuildAfterReopening) {
    SampleInstallation inst;
    // Both sessions get the same assembly and the same edit. Only saved goes through a file, while
    // same_run stays open and shows what the result has to be.
    Session saved(inst), same_run(inst);
    std::string code;
    int typed = 0;
    for (Session* s : {&saved, &same_run}) {
        build_by_hand(s->m, s->m.TL_rvq);
        // A plain row: no running-metre pipe, no clamp, whose count the rules recount.
        BomGrid& g = s->m.Tabulka_specifikacie;
        int row = 0;
        for (int r = 1; r < g.RowCount() && !row; ++r) {
            bool slot = false;
            // A row whose code is chosen in a pipe slot is passed over, since its count is worked
            // out again from the metres and a typed value would not last.
            for (Control* c : s->m.pipe_slots()) slot = slot || c->Text == g.Cell(bom::kKod, r);
            if (!slot && g.Cell(bom::kTrieda, r).empty() && !g.Cell(bom::kKod, r).empty()) row = r;
        }
        ASSERT_GT(row, 0);
        code = g.Cell(bom::kKod, row);
        // Five more than the rules gave, so a count that was quietly recomputed cannot equal the
        // typed one. A count of 2 becomes 7.
        typed = std::stoi(g.Cell(bom::kPocet, row)) + 5;
        g.SetCell(bom::kPocet, row, std::to_string(typed));
    }
    const std::string path = saved.m.cesta_ponuky + "rucne.dcx";
    saved.fp.dialogs.saveAnswers = {path};
    ASSERT_TRUE(saved.m.CP_ulozit());

    Session reopened(inst);
    reopened.open(path);
    for (Session* s : {&reopened, &same_run}) {
        // Changing this option makes the program rebuild the list, which is the moment when the
        // typed count could be lost.
        user_click(s->m.d_Meidinger);
    }
    EXPECT_EQ(Pocet_prvku(same_run.m.Tabulka_specifikacie, code), typed);
    EXPECT_EQ(Pocet_prvku(reopened.m.Tabulka_specifikacie, code), typed);
    EXPECT_EQ(reopened.grid(), same_run.grid());
}

// The other direction: a file with the block opens in a program that reads only the cell map
// as one without it does, and that program's save leaves a file without it.
TEST(QuotationConfigTest, AReaderOfTheCellMapOnlyPassesTheBlockOver) {
    SampleInstallation inst;
    Session saved(inst);
    build_by_hand(saved.m, saved.m.TL_bqx);
    saved.m.CP_data_nacitaj();
    const StringGrid with = saved.m.CP_data_tabulka;
    ASSERT_TRUE(precitaj_konfiguraciu(with));
    StringGrid without = with;
    // Blanks the two rows of the block from column 2 on. Columns 0 and 1 keep their content, so
    // the two tables differ by the block alone.
    for (int c = 0; c < without.ColCount(); ++c) {
        without.SetCell(c, L::kHeaderRow, c < 2 ? without.Cell(c, L::kHeaderRow) : "");
        without.SetCell(c, L::kPartsRow, c < 2 ? without.Cell(c, L::kPartsRow) : "");
    }
    // Reads a table by the cell map alone and packs the form again, without the usual opening.
    // What comes back is what such a program would save.
    auto unpacked = [&](const StringGrid& table) {
        Session old(inst);
        old.m.CP_data_tabulka = through_file(table);
        old.m.CP_data_vycitaj();
        old.m.CP_data_nacitaj();
        return old.m.CP_data_tabulka;
    };
    const StringGrid a = unpacked(with), b = unpacked(without);
    // Equal row counts come first, because the loops below take their limits from a and index b
    // with them.
    ASSERT_EQ(a.RowCount(), b.RowCount());
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            EXPECT_EQ(a.Cell(c, r), b.Cell(c, r)) << c << "," << r;
    // Reading the cell map gave that session no configuration, so it had none to write when it
    // packed again.
    EXPECT_FALSE(precitaj_konfiguraciu(a)) << "dropped by the next save";
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

std::string file_bytes(const std::string& path) {
    std::string b;
    // The outcome of the read is not passed on, so the tests check that a file exists before they
    // compare its bytes.
    read_file_bytes(path, b);
    return b;
}

// v1, v2, v3 beside each other, each file as it was written; the header and the page name the
// revision; a later revision never replaces an earlier one; "Otvoriť" proposes the newest.
TEST(QuotationRevisionTest, EachRevisionIsItsOwnFileAndTheNewestIsProposed) {
    SampleInstallation inst;
    Session s(inst);
    TDUNO_systems& m = s.m;
    build_by_hand(m, m.TL_rvq);
    const std::string number = m.cislo_ponuky_label.Text;
    const std::string base = m.cesta_ponuky + "Nová CP " + number;
    const std::string v1 = base + ".dcx", v2 = base + " v2.dcx", v3 = base + " v3.dcx";

    // The quotation has no file yet, so a new revision here means revision 1, which bears no
    // number in its file name or in the label.
    ASSERT_TRUE(m.CP_ulozit_novu_verziu()) << "never saved: the first revision, as today";
    EXPECT_TRUE(subor_existuje(v1));
    EXPECT_EQ(m.verzia_ponuky, 1);
    EXPECT_EQ(m.verzia_ponuky_label.Caption, "");
    const std::string bytes1 = file_bytes(v1);

    // Changes the quotation before the next save, so v2 is a real revision and v1 would differ if
    // it were written over.
    user_set_text(m.SPC_CB_mnozstvo, "4");
    user_click(m.TL_m_ulozit_verziu);
    ASSERT_TRUE(subor_existuje(v2));
    EXPECT_EQ(m.nazov_cenovej_ponuky, "Nová CP " + number + " v2");
    EXPECT_EQ(m.verzia_ponuky_label.Caption, "/ v2");
    EXPECT_EQ(file_bytes(v1), bytes1);
    const std::string bytes2 = file_bytes(v2);

    user_click(m.d_Meidinger);
    ASSERT_TRUE(m.CP_ulozit_novu_verziu());
    EXPECT_TRUE(subor_existuje(v3));
    EXPECT_EQ(file_bytes(v1), bytes1);
    EXPECT_EQ(file_bytes(v2), bytes2);
    EXPECT_EQ(s.program.Tlacovy_formular1.citaj_texty().cislo_ponuky_label, number + " / v3");

    // Saved over v1 by hand: refused, v1 stays.
    s.fp.dialogs.saveAnswers = {v1};
    // The quotation is at v3 by now, and choosing the file of an earlier revision has to fail
    // before anything is written to it.
    EXPECT_FALSE(m.CP_ulozit());
    EXPECT_EQ(file_bytes(v1), bytes1);
    EXPECT_EQ(s.fp.dialogs.shown.back(),
              "Súbor „" + native_path(v1) +
                  "“ je staršia verzia (v1) tejto cenovej ponuky, verzia v3 ho neprepíše.");
    // Its own file again is fine.
    s.fp.dialogs.saveAnswers = {v3};
    EXPECT_TRUE(m.CP_ulozit());

    user_click(m.TL_m_zavriet);
    ASSERT_TRUE(m.nazov_cenovej_ponuky.empty());
    // Empties the record of file dialogs, so the entry checked below is the one from this opening.
    s.fp.dialogs.fileDialogs.clear();
    // The dialog proposes v3 and the user picks v2, so the proposal and the revision opened are
    // told apart.
    s.open(v2);
    ASSERT_FALSE(s.fp.dialogs.fileDialogs.empty());
    EXPECT_EQ(s.fp.dialogs.fileDialogs.back().fileName, v3) << "the newest revision proposed";
    EXPECT_EQ(m.verzia_ponuky, 2) << "the chosen one opened";
    EXPECT_EQ(m.verzia_ponuky_label.Caption, "/ v2");
    // The next number comes from the folder and not from the open quotation: v2 is open, v3 is the
    // newest there, so v4 is written and v3 is left alone.
    ASSERT_TRUE(m.CP_ulozit_novu_verziu());
    EXPECT_TRUE(subor_existuje(base + " v4.dcx")) << "next after the newest, not after v2";
    EXPECT_EQ(file_bytes(v2), bytes2);
}

TEST(QuotationRevisionTest, NamesCarryTheirRevision) {
    struct Case {
        const char* name;
        const char* base;
        int revision;
    };
    // Only a space, "v" and a plain number from 2 up count as a revision. Revision 1 has no
    // suffix, so "v1" stays part of the name, as do a leading zero, a missing number, a letter
    // after the digits and a number as large as 99999.
    const Case cases[] = {
        {"Nová CP 12", "Nová CP 12", 1},         {"Nová CP 12 v2", "Nová CP 12", 2},
        {"Nová CP 12 v13", "Nová CP 12", 13},    {"Nová CP 12 v1", "Nová CP 12 v1", 1},
        {"Nová CP 12 v02", "Nová CP 12 v02", 1}, {"Novák v", "Novák v", 1},
        {"Novák v2a", "Novák v2a", 1},           {"Novák v99999", "Novák v99999", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zaklad_nazvu(c.name), c.base) << c.name;
        EXPECT_EQ(verzia_z_nazvu(c.name), c.revision) << c.name;
    }
    EXPECT_EQ(nazov_verzie("Nová CP 12", 1), "Nová CP 12");
    EXPECT_EQ(nazov_verzie("Nová CP 12", 3), "Nová CP 12 v3");
}

// The newest revision is the highest of the base name's files in the folder, gaps and other
// quotations' files notwithstanding; a folder without the first revision may still hold later
// ones.
TEST(QuotationRevisionTest, TheNewestRevisionIsTheHighestFileOfTheName) {
    // No file gives 0. In the long case only the plain name counts: a different extension, "v02",
    // "v4x" and names with another beginning are passed over, so the result is 1. The last case
    // wants numbers compared as numbers, since as text "v3" would come after "v12".
    const struct {
        std::vector<std::string> files;
        int newest;
    } cases[] = {
        {{}, 0},
        {{"Nová CP 12.dcx"}, 1},
        {{"Nová CP 12.dcx", "Nová CP 12 v2.dcx", "Nová CP 12 v7.dcx"}, 7},
        {{"Nová CP 12 v3.dcx"}, 3},
        {{"Nová CP 12.dcx", "Nová CP 12 v9.bak", "Nová CP 12 v02.dcx", "Nová CP 1 v8.dcx",
          "Nová CP 12 v4x.dcx", "Iná Nová CP 12 v6.dcx"},
         1},
        {{"Nová CP 12.dcx", "Nová CP 12 v12.dcx", "Nová CP 12 v3.dcx"}, 12},
    };
    for (const auto& c : cases) {
        TempInstallation inst;
        const std::string folder = inst.path("ponuky\\");
        std::filesystem::create_directories(to_path(folder));
        // The content is no quotation, so the answer can depend on file names only.
        for (const std::string& f : c.files) std::ofstream(to_path(folder + f)) << "x";
        EXPECT_EQ(najnovsia_verzia(folder, "Nová CP 12"), c.newest) << c.files.size();
    }
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// The list's rows with a code, but the one, in order.
std::vector<std::vector<std::string>> rows_without(const StringGrid& g, const std::string& code) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < g.RowCount(); ++r) {
        // The title row is kept whatever it holds. Rows with no code are dropped, so gaps in one
        // list do not make it unequal to another.
        if (r > 0 && (g.Cell(bom::kKod, r).empty() || g.Cell(bom::kKod, r) == code)) continue;
        rows.emplace_back();
        for (int c = 0; c < g.ColCount(); ++c) rows.back().push_back(g.Cell(c, r));
    }
    return rows;
}

// Three new prices and one code gone: exactly those four entries, shown before anything
// changes; confirmed, the list and its totals are those of a fresh build by that catalogue
// (the gone row kept as it was); cancelled, nothing changes.
TEST(QuotationRepriceTest, TodaysCatalogueGivesTheChangesAndTheTotalsOfAFreshBuild) {
    SampleInstallation inst;
    Session saved(inst);
    TDUNO_systems& m = saved.m;
    build_by_hand(m, m.TL_rvq);
    // Taken before the dealer's own row is added, so the fresh build at the end does not contain
    // that row.
    const AssemblyConfig config = capture(m);
    // A row of the dealer's own, from the catalogue, not generated.
    const TDatabaza& db = saved.program.Databaza1;
    std::string own;
    for (int r = 1; r < db.TAB1.RowCount() && own.empty(); ++r) {
        const std::string& code = db.TAB1.Cell(TDatabaza::kCodeColumn, r);
        // The code must not be in the list yet, for which Riadok_prvku gives 0, the title row's
        // number. It must also be found at this very catalogue row, so a repeated code whose
        // lookup leads to another row is not chosen.
        if (!code.empty() && Riadok_prvku(m.Tabulka_specifikacie, code) == 0 &&
            db.row_of(code) == r && !db.TAB1.Cell(16, r).empty())
            own = code;
    }
    ASSERT_FALSE(own.empty());
    m.user_step([&] { m.Pridaj_prvok_do_specifikacie(m.Tabulka_specifikacie, own, "2"); });
    m.TL_prepocitajClick();
    const BomGrid& g = m.Tabulka_specifikacie;
    std::vector<std::string> codes;
    // Takes the first three coded rows with a price above zero, leaving out the dealer's own,
    // whose code is about to vanish from the catalogue.
    for (int r = 1; r < g.RowCount() && codes.size() < 3; ++r)
        if (!g.Cell(bom::kKod, r).empty() && g.Cell(bom::kKod, r) != own &&
            Text_na_cislo(g.Cell(bom::kCena, r)) > 0)
            codes.push_back(g.Cell(bom::kKod, r));
    ASSERT_EQ(codes.size(), 3u);
    std::vector<std::string> old;
    for (const std::string& c : codes) old.push_back(g.Cell(bom::kCena, Riadok_prvku(g, c)));
    const std::string path = m.cesta_ponuky + "cennik.dcx";
    saved.fp.dialogs.saveAnswers = {path};
    ASSERT_TRUE(m.CP_ulozit());
    const std::string ownLine = g.Cell(bom::kSuma, Riadok_prvku(g, own));

    // Comes after the save and before the next sessions start: the file holds the old prices, and
    // the programs started below work with the changed catalogue.
    ASSERT_TRUE(
        change_catalogue(inst, {{codes[0], "999,5"}, {codes[1], "1"}, {codes[2], "123,25"}}, own));

    Session kept(inst);
    kept.open(path);
    const auto before = kept.grid();
    // The answer is given in advance. The repricing asks for confirmation before it touches the
    // list, so after Cancel the list must equal the copy taken above.
    kept.fp.dialogs.confirmAnswers = {DialogResult::Cancel};
    const Reprice cancelled = kept.m.prepocitaj_podla_cennika(true);
    EXPECT_FALSE(cancelled.uplatnene);
    EXPECT_EQ(kept.grid(), before) << "cancelled: nothing changes";

    Session repriced(inst);
    repriced.open(path);
    repriced.fp.dialogs.confirmAnswers = {DialogResult::Ok};
    const Reprice p = repriced.m.prepocitaj_podla_cennika(true);
    EXPECT_TRUE(p.uplatnene);
    ASSERT_EQ(p.zmenene.size(), 3u);
    const char* prices[] = {"999,5", "1", "123,25"};
    for (size_t i = 0; i < 3; ++i) {
        // Looked up by code, so the test does not depend on the order in which changed rows are
        // reported.
        const auto it = std::find_if(p.zmenene.begin(), p.zmenene.end(),
                                     [&](const Reprice::Row& r) { return r.kod == codes[i]; });
        ASSERT_NE(it, p.zmenene.end()) << codes[i];
        EXPECT_EQ(it->stara_cena, old[i]);
        EXPECT_EQ(it->nova_cena, prices[i]);
        // A rise gets a plus sign in front, while a fall brings its minus from the number itself:
        // 6,5 → 1 is "-5,5".
        EXPECT_EQ(it->rozdiel, (Text_na_cislo(prices[i]) > Text_na_cislo(old[i]) ? "+" : "") +
                                   Cislo_na_text(Text_na_cislo(prices[i]) - Text_na_cislo(old[i])));
    }
    EXPECT_EQ(p.chybajuce, std::vector<std::string>{own});
    const std::string& shown = repriced.fp.dialogs.shown.back();
    EXPECT_NE(shown.find(codes[0] + ": " + old[0] + " → 999,5 ("), std::string::npos) << shown;
    EXPECT_NE(shown.find("Už nie sú v cenníku (ostávajú bez zmeny):\n" + own + "\n"),
              std::string::npos)
        << shown;

    Session fresh(inst);
    user_click(fresh.m.TL_CP_vytvorit);
    ASSERT_TRUE(apply(config, fresh.m));
    const BomGrid& rg = repriced.m.Tabulka_specifikacie;
    EXPECT_EQ(rows_without(rg, own), rows_without(fresh.m.Tabulka_specifikacie, own));
    EXPECT_EQ(rg.Cell(bom::kSuma, Riadok_prvku(rg, own)), ownLine) << "the gone row as it was";
    // The repriced total still includes the gone row, which the fresh build lacks, so that row's
    // sum is taken off first. The small tolerance allows for decimal fractions that a double
    // cannot hold exactly.
    EXPECT_NEAR(Text_na_cislo(repriced.m.SPC_LA_cena_bez_DPH.Caption) - Text_na_cislo(ownLine),
                Text_na_cislo(fresh.m.SPC_LA_cena_bez_DPH.Caption), 0.01);
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// Reduces rows to their codes in the order reported, so a comparison with an expected list checks
// the order too.
std::vector<std::string> codes_of(const std::vector<Comparison::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.kod);
    return out;
}

// A plain generated row: no running-metre pipe, no clamp.
int plain_row(TDUNO_systems& m, int skip = 0) {
    const BomGrid& g = m.Tabulka_specifikacie;
    for (int r = 1; r < g.RowCount(); ++r) {
        bool slot = false;
        for (Control* c : m.pipe_slots()) slot = slot || c->Text == g.Cell(bom::kKod, r);
        // The skip counter comes last in the chain and drops only at rows that meet the other
        // conditions. skip = 1 therefore gives the second plain row, and 0 means that none was
        // found.
        if (!slot && g.Cell(bom::kTrieda, r).empty() && !g.Cell(bom::kKod, r).empty() &&
            skip-- == 0)
            return r;
    }
    return 0;
}

// v1 → v2 (a count raised) → v3 (a row added, one deleted): comparing v1 with v3, by the menu
// (proposing v2, the previous revision) and from the files, lists exactly those changes.
TEST(QuotationCompareTest, ComparingRevisionsListsExactlyTheChangesMade) {
    SampleInstallation inst;
    Session s(inst);
    TDUNO_systems& m = s.m;
    build_by_hand(m, m.TL_rvq);
    BomGrid& g = m.Tabulka_specifikacie;
    ASSERT_TRUE(m.CP_ulozit_novu_verziu());
    // Must be read now, while the name has no suffix: later saves add " v2" and " v3" to it.
    const std::string base = m.cesta_ponuky + m.nazov_cenovej_ponuky;

    const int raisedRow = plain_row(m);
    ASSERT_GT(raisedRow, 0);
    const std::string raised = g.Cell(bom::kKod, raisedRow);
    const std::string countBefore = g.Cell(bom::kPocet, raisedRow);
    g.SetCell(bom::kPocet, raisedRow, std::to_string(std::stoi(countBefore) + 5));
    // Setting a cell changes the count only. The recalculation brings the sums in line before the
    // revision is saved.
    m.TL_prepocitajClick();
    ASSERT_TRUE(m.CP_ulozit_novu_verziu());

    const TDatabaza& db = s.program.Databaza1;
    std::string own;
    for (int r = 1; r < db.TAB1.RowCount() && own.empty(); ++r) {
        const std::string& code = db.TAB1.Cell(TDatabaza::kCodeColumn, r);
        if (!code.empty() && Riadok_prvku(g, code) == 0 && db.row_of(code) == r) own = code;
    }
    m.user_step([&] { m.Pridaj_prvok_do_specifikacie(g, own, "2"); });
    m.TL_prepocitajClick();
    // The first plain row is the one whose count was raised, so the second is taken. Deleting the
    // first would turn the expected change into a removal.
    const int deletedRow = plain_row(m, 1);
    const std::string deleted = g.Cell(bom::kKod, deletedRow);
    ASSERT_NE(deleted, raised);
    // The delete button works on the selected row.
    g.Row = deletedRow;
    user_click(m.TL_zmaz_riadok);
    ASSERT_EQ(Riadok_prvku(g, deleted), 0);
    ASSERT_TRUE(m.CP_ulozit_novu_verziu());
    ASSERT_EQ(m.verzia_ponuky, 3);

    // The menu proposes v2; the user picks v1.
    s.fp.dialogs.fileDialogs.clear();
    s.fp.dialogs.openAnswers = {base + ".dcx"};
    const std::optional<Comparison> menu = m.TL_m_porovnatClick();
    ASSERT_TRUE(menu);
    EXPECT_EQ(s.fp.dialogs.fileDialogs.back().fileName, base + " v2.dcx");
    // The chosen file is side a and the open quotation side b, so an added row is one that only
    // the open quotation has. Swapping the sides would turn additions into removals.
    EXPECT_EQ(codes_of(menu->pridane), std::vector<std::string>{own});
    EXPECT_EQ(codes_of(menu->odobrane), std::vector<std::string>{deleted});
    EXPECT_EQ(codes_of(menu->zmenene), std::vector<std::string>{raised});
    EXPECT_EQ(menu->zmenene[0].pocet_a, countBefore);
    EXPECT_EQ(menu->pridane[0].pocet_b, "2");
    const std::string& shown = s.fp.dialogs.shown.back();
    EXPECT_NE(shown.find("Pridané položky: 1\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Súčty:\n"), std::string::npos) << shown;

    StringGrid a, b;
    std::string why;
    ASSERT_TRUE(nacitaj_ponuku_na_porovnanie(base + ".dcx", a, why));
    ASSERT_TRUE(nacitaj_ponuku_na_porovnanie(base + " v3.dcx", b, why));
    // The same two revisions read straight from their files must give the same lists as the menu,
    // where v3 came from the open form.
    const Comparison files = porovnaj_ponuky(a, b);
    EXPECT_EQ(codes_of(files.pridane), codes_of(menu->pridane));
    EXPECT_EQ(codes_of(files.odobrane), codes_of(menu->odobrane));
    EXPECT_EQ(codes_of(files.zmenene), codes_of(menu->zmenene));
    ASSERT_FALSE(files.sucty.empty());
    for (const Comparison::Total& t : files.sucty) {
        // Only this total is checked by value, with the sign rule used for prices: plus for a
        // rise, the number's own minus for a fall.
        if (t.nazov != "Cena všetkých zostáv bez DPH") continue;
        EXPECT_EQ(t.rozdiel, (Text_na_cislo(t.b) > Text_na_cislo(t.a) ? "+" : "") +
                                 Cislo_na_text(Text_na_cislo(t.b) - Text_na_cislo(t.a)));
    }
    // A table compared with itself must give no differences, including for codes that stand on
    // several rows.
    const Comparison same = porovnaj_ponuky(b, b);
    EXPECT_TRUE(same.pridane.empty() && same.odobrane.empty() && same.zmenene.empty());
    EXPECT_FALSE(nacitaj_ponuku_na_porovnanie(base + " v9.dcx", a, why));
    EXPECT_NE(why.find("Súbor neexistuje"), std::string::npos);
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// The comparison's text word for word: the rows of each kind, the totals that moved with both
// values (an empty field read as 0) and the unmoved ones by name only.
TEST(QuotationCompareTest, TheTextNamesEveryChangeAndTheUnchangedTotalsByName) {
    Comparison c;
    // After the code and the name come count, price and sum for side a, then the same for side b.
    // An added row has side a empty.
    c.pridane = {{"RVQ-R250-150", "Rúra RVQ 250 mm DN150", "", "", "", "1", "24", "24"}};
    c.zmenene = {{"RVQ-DO-150", "Objímka", "8", "6,5", "52", "9", "6,5", "58,5"}};
    // A total holds its name, both values and the difference. "Zľava %" is empty on both sides and
    // "Montáž" goes from empty to 0, so neither has moved and both appear by name only.
    c.sucty = {{"Cena bez DPH", "708,6", "690,2", "-18,4"},
               {"Doprava", "", "15", "+15"},
               {"Zľava %", "", "", "0"},
               {"Montáž", "", "0", "0"}};
    EXPECT_EQ(c.text(),
              "Pridané položky: 1\n"
              "  RVQ-R250-150 Rúra RVQ 250 mm DN150: 1 ks × 24 = 24\n"
              "Odobrané položky: 0\n"
              "Zmenené položky: 1\n"
              "  RVQ-DO-150 Objímka: 8 ks × 6,5 = 52 → 9 ks × 6,5 = 58,5\n"
              "Súčty:\n"
              "  Cena bez DPH: 708,6 → 690,2 (-18,4)\n"
              "  Doprava: 0 → 15 (+15)\n"
              "Bez zmeny: Zľava %, Montáž\n");
    c.sucty.resize(1);
    // Makes the one total left equal on both sides. It moves to the unchanged names, while the
    // headings with zero counts and "Súčty:" stay in the text.
    c.sucty[0].b = c.sucty[0].a, c.sucty[0].rozdiel = "0";
    c.pridane.clear();
    c.zmenene.clear();
    EXPECT_EQ(c.text(),
              "Pridané položky: 0\nOdobrané položky: 0\nZmenené položky: 0\nSúčty:\n"
              "Bez zmeny: Cena bez DPH\n");
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// The repricing's list word for word, for each mix of changed rows and codes gone.
TEST(QuotationRepriceTest, TheListNamesEachChangedRowAndEachCodeGone) {
    const Reprice::Row rise{"RVQ-R1000-150", "Rúra", "52", "999,5", "+947,5"};
    const Reprice::Row fall{"RVQ-DO-150", "Objímka", "6,5", "1", "-5,5"};
    // A section without entries is left out together with its heading, and the blank line appears
    // only between two sections. With nothing to report the text is empty.
    const struct {
        std::vector<Reprice::Row> changed;
        std::vector<std::string> gone;
        std::string text;
    } cases[] = {
        {{rise, fall},
         {"RVQ-KM-150"},
         "Zmenené položky (kód: stará → nová cena za kus, rozdiel):\n"
         "RVQ-R1000-150: 52 → 999,5 (+947,5)\nRVQ-DO-150: 6,5 → 1 (-5,5)\n\n"
         "Už nie sú v cenníku (ostávajú bez zmeny):\nRVQ-KM-150\n"},
        {{fall},
         {},
         "Zmenené položky (kód: stará → nová cena za kus, rozdiel):\nRVQ-DO-150: 6,5 → 1 (-5,5)\n"},
        {{}, {"A", "B"}, "Už nie sú v cenníku (ostávajú bez zmeny):\nA\nB\n"},
        {{}, {}, ""},
    };
    for (const auto& c : cases) {
        Reprice p;
        p.zmenene = c.changed;
        p.chybajuce = c.gone;
        EXPECT_EQ(p.text(), c.text);
        // nic must agree with the text: true exactly when there are neither changed rows nor
        // missing codes.
        EXPECT_EQ(p.nic(), c.text.empty());
    }
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// A packed quotation holding only a list: each row code, count, unit price.
StringGrid packed_list(const std::vector<std::array<std::string, 3>>& rows) {
    StringGrid t(QuotationStoragePart::kColumns, 200, 1, 1);
    // The stored count includes the list's title row, so three rows give "4". The title's place,
    // row 111, stays empty here.
    t.SetCell(3, 110, std::to_string(rows.size() + 1));
    for (size_t i = 0; i < rows.size(); ++i) {
        // List rows start at 112, one below the title, and list columns are shifted by 2. Three
        // rows fill 112 to 114, and a table of 200 rows has room for 88.
        const int r = 112 + static_cast<int>(i);
        t.SetCell(2 + bom::kKod, r, rows[i][0]);
        t.SetCell(2 + bom::kNazov, r, "Prvok " + rows[i][0]);
        t.SetCell(2 + bom::kPocet, r, rows[i][1]);
        t.SetCell(2 + bom::kCena, r, rows[i][2]);
        t.SetCell(2 + bom::kSuma, r,
                  Cislo_na_text(Text_na_cislo(rows[i][1]) * Text_na_cislo(rows[i][2])));
    }
    return t;
}

// Rows are matched by code, a code on several rows occurrence by occurrence, so a change on
// its second row is found and an extra row of it is one added.
TEST(QuotationCompareTest, ACodeOnSeveralRowsIsComparedRowByRow) {
    const StringGrid a = packed_list({{"A", "1", "10"}, {"B", "2", "5"}, {"A", "3", "10"}});
    // Against A, B, A: a new count on the second A is one change, a third A is one addition, and
    // losing the second A is one removal. In the last case B is gone and the second A moves up a
    // row, yet it is still matched with its counterpart and not reported.
    const struct {
        StringGrid b;
        std::vector<std::string> added, removed, changed;
    } cases[] = {
        {packed_list({{"A", "1", "10"}, {"B", "2", "5"}, {"A", "4", "10"}}), {}, {}, {"A"}},
        {packed_list({{"A", "1", "10"}, {"B", "2", "5"}, {"A", "3", "10"}, {"A", "1", "10"}}),
         {"A"},
         {},
         {}},
        {packed_list({{"A", "1", "10"}, {"B", "2", "5"}}), {}, {"A"}, {}},
        {packed_list({{"A", "1", "10"}, {"A", "3", "10"}, {"C", "1", "1"}}), {"C"}, {"B"}, {}},
    };
    for (const auto& c : cases) {
        const Comparison d = porovnaj_ponuky(a, c.b);
        EXPECT_EQ(codes_of(d.pridane), c.added);
        EXPECT_EQ(codes_of(d.odobrane), c.removed);
        EXPECT_EQ(codes_of(d.zmenene), c.changed);
    }
    const Comparison changed = porovnaj_ponuky(a, cases[0].b);
    ASSERT_EQ(changed.zmenene.size(), 1u);
    // The counts tell which A was matched: 3 → 4 belongs to the second one, while the first has 1
    // on both sides.
    EXPECT_EQ(changed.zmenene[0].pocet_a, "3");
    EXPECT_EQ(changed.zmenene[0].pocet_b, "4");
}

}  // namespace
}  // namespace duno::testing
