/*
 * Turns a table of chimney definitions into finished assemblies by working the main window's own
 * controls, as a user would, one row at a time. The table comes from a CSV list, read at each
 * showing or picked in the open dialog. A run first picks the rows it can build, then makes a new
 * quotation for each and copies the resulting texts back into that row; the save dialog writes the
 * table out. A run works on the shared DUNO_systems state, so a quotation open there is dealt with
 * before each row.
 */
#include "generator/generator.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "generator/assembly_outputs.h"

namespace duno {

namespace {
using K = ControlKind;

// Indexed by the column constants of the header: entry 5, "dn1", stands over kDn1. A list shorter
// than kColumns still compiles and leaves null pointers at its end, so a new column needs its
// title here.
const char* const kTitles[TGenerator::kColumns] = {
    "-",      "vlastny text", "system", "prieduch", "sachta", "dn1",   "dn2",      "vyska",
    "nap1",   "nap2",         "-",      "hmotnost", "cena",   "vyska", "hmonost2", "DN",
    "nazov ", "cena bez DPH", "",       ""};

// "*.CSV" as the list files are named; the lower-case form too, since file names on this
// platform differ by case and a spreadsheet saves "*.csv".
const char* kFilter = "Excel CSV|*.CSV;*.csv";

// Decides from the text alone, without asking the file system. Both kinds of slash count on every
// platform, and so does a colon in second place.
bool is_absolute_path_text(const std::string& p) {
    if (p.empty()) return false;
    if (p[0] == '/' || p[0] == '\\') return true;
    return p.size() >= 2 && p[1] == ':';  // a drive letter
}

}  // namespace

TGenerator::TGenerator(Program& program)
    : WindowModel("generator", "DUNO Generátor"),
      Panel1(registry, "Panel1", K::Panel, &Self),
      Button1(registry, "Button1", K::Button, &Panel1),
      Button2(registry, "Button2", K::Button, &Panel1),
      generovať(registry, "generovať", K::Button, &Panel1),
      Label1(registry, "Label1", K::Label, &Panel1),
      ProgressBar1(registry, "ProgressBar1", K::Other, &Panel1),
      LA_riadok(registry, "LA_riadok", K::Label, &Panel1),
      PubStrGrid1(kColumns, 2, 0, 1),
      program_(program) {
    Self.Width = 676;
    Self.Height = 365;
    Button1.Caption = "Otvoriť";
    Button2.Caption = "Uložiť";
    generovať.Caption = "generovať";
    Label1.Caption = "iba ZENTA, ZENTA s vetracou šachtou a ZENTA dvojprieduch";
    Label1.Color = 0xFF0000;  // red, bold in the window
    ProgressBar1.Visible = false;
    LA_riadok.Visible = false;
    zapis_titulky();
    // The handlers hold `this`, so the window object has to stay at its address for as long as its
    // buttons can be clicked.
    Button1.OnClick = [this](Control&) { Button1Click(); };
    Button2.OnClick = [this](Control&) { Button2Click(); };
    generovať.OnClick = [this](Control&) { generovaťClick(); };
}

void TGenerator::zapis_titulky() {
    for (int c = 0; c < kColumns; ++c) PubStrGrid1.SetCell(c, 0, kTitles[c]);
}

// The setting is looked up at each call, so a changed name takes effect at the next showing. A
// relative name is appended to `cesta` as plain text with no separator added, so `cesta` has to
// end in one.
std::string TGenerator::vstupny_subor() const {
    std::string file = program_.nastavenia_instalacie.get(kInputFileKey);
    if (file.empty()) file = kDefaultInputFile;
    return is_absolute_path_text(file) ? file : program_.DUNO_systems.cesta + file;
}

bool TGenerator::nacitaj_tabulku(const std::string& path) {
    std::error_code ec;
    // The size is asked before anything is read, so an oversized file never reaches the table. A
    // file whose size can't be had gives false without a message; exactly 8388608 bytes still
    // passes.
    const std::uintmax_t size = std::filesystem::file_size(to_path(path), ec);
    if (ec) return false;
    if (size > kMaxFileBytes) {
        program_.platform.dialogs.message("Súbor " + path +
                                          " je príliš veľký na zoznam zostáv (viac ako 8 MB).");
        return false;
    }
    nacitaj_csv_do_tabulky(PubStrGrid1, path);
    return true;
}

bool TGenerator::uloz_tabulku_csv(const std::string& path) const {
    std::vector<std::string> lines;
    for (int r = 1; r < PubStrGrid1.RowCount(); ++r) {
        std::string line;
        // Empty cells keep their ";", which holds later fields in their columns: a row with only
        // the system set becomes ";ZENTA;" and 17 more semicolons.
        for (int c = 1; c < kColumns; ++c) line += PubStrGrid1.Cell(c, r) + ";";
        lines.push_back(std::move(line));
    }
    return write_text_lines(path, lines);
}

void TGenerator::FormShow() {
    const std::string file = vstupny_subor();
    // A missing list leaves the table as it was, with no message.
    if (subor_existuje(file)) nacitaj_tabulku(file);
}

void TGenerator::Button1Click() {
    const FileDialogOptions options{"Otvoriť", kFilter, "", program_.DUNO_systems.cesta, ""};
    std::string path;
    if (program_.platform.dialogs.openFile(options, path) && !path.empty()) nacitaj_tabulku(path);
}

void TGenerator::Button2Click() {
    const FileDialogOptions options{"Uložiť", kFilter, "CSV", program_.DUNO_systems.cesta, ""};
    std::string path;
    if (!program_.platform.dialogs.saveFile(options, path) || path.empty()) return;
    // Silence here would let the user believe the results were kept.
    if (!uloz_tabulku_csv(path))
        program_.platform.dialogs.message("Tabuľku sa nepodarilo uložiť do súboru " + path + ".");
}

void TGenerator::generovaťClick() {
    // `on_progress` runs outside code in the middle of a run; a call that comes back here from it
    // must not start a second run on the same state.
    if (prebieha) return;
    TDUNO_systems& m = program_.DUNO_systems;
    StringGrid& t = PubStrGrid1;

    struct Job {
        int row;
        Control* button;
        bool twoFlues;
    };
    // Rows are gathered before any is built, so the total is known for the progress display and a
    // table with nothing to build changes nothing.
    std::vector<Job> jobs;
    for (int r = 1; r < t.RowCount(); ++r) {
        if (t.Cell(kSystem, r).empty()) continue;
        if (t.Cell(kSystem, r) != "ZENTA") continue;
        const std::string& flues = t.Cell(kPrieduch, r);
        const std::string& shaft = t.Cell(kSachta, r);
        // Texts are compared exactly. Flues and shaft "1"/"0", "1"/"1" and "2"/"0" each have a
        // line button; any other pair, such as "2"/"1", is passed over silently.
        if (flues == "1" && shaft == "0")
            jobs.push_back({r, &m.TL_ZENTA, false});
        else if (flues == "1" && shaft == "1")
            jobs.push_back({r, &m.TL_ZENTA_SACHAT, false});
        else if (flues == "2" && shaft == "0")
            jobs.push_back({r, &m.TL_ZENTA_dvoj, true});
    }
    if (jobs.empty()) return;

    prebieha = true;
    for (Control* c : {&Button1, &Button2, &generovať}) c->Enabled = false;
    ProgressBar1.Visible = true;
    LA_riadok.Visible = true;
    ProgressBar1.Tag = 0;
    ProgressBar1.Height = static_cast<int>(jobs.size());
    auto progress = [this] {
        if (on_progress) on_progress();
    };

    try {
        for (const Job& job : jobs) {
            const int r = job.row;
            aktualny_riadok = r;
            const std::string dn =
                job.twoFlues ? t.Cell(kDn1, r) + t.Cell(kDn2, r) : t.Cell(kDn1, r);
            // Tag counts finished rows, hence the + 1: with two of five done the caption says
            // "Zostava 3 z 5".
            LA_riadok.Caption = "Zostava " + std::to_string(ProgressBar1.Tag + 1) + " z " +
                                std::to_string(jobs.size()) + " (riadok " + std::to_string(r) +
                                "): " + job.button->Caption + ", DN " + dn + ", výška " +
                                t.Cell(kVyska, r) + " m";
            progress();

            // 1. A quotation the user left open is saved first. When it still is not saved
            // (the save dialog was cancelled), the run stops rather than create over it.
            m.CP_zavriet();
            if (!m.nazov_cenovej_ponuky.empty()) {
                program_.platform.dialogs.message(
                    "Generovanie sa zastavilo: otvorená cenová ponuka nie je uložená.");
                // Leaves by way of the unlocking code below; rows already built keep their
                // results.
                break;
            }
            m.CP_vytvorit();
            // 2.
            user_click(*job.button);
            // 3.
            select_item_ignoring_case(m.SPC_CB_din, dn);
            // 4.
            user_set_text(m.SPC_CB_vyska, t.Cell(kVyska, r));
            // 5.
            user_click(t.Cell(kNap1, r) == "45" ? m.PP_1rb45 : m.PP_1rb90);
            // Only the exact text "45" picks an rb45 control; anything else, an empty cell
            // included, picks rb90. The second choice is made for two-flue rows alone.
            if (job.twoFlues) user_click(t.Cell(kNap2, r) == "45" ? m.PP_2rb45 : m.PP_2rb90);
            // 6.
            user_click(m.MASKA_TL_vygenerovat_zostavu);
            // 7.
            const AssemblyOutputs o = assembly_outputs(m, m, m);
            // Results go to columns 10 to 17 only. The inputs in 1 to 9 stay as they were, so the
            // same table can be run again.
            t.SetCell(kNazovSystemu, r, o.SPC_nazov);
            t.SetCell(kHmotnost, r, o.SPC_LA_Hmotnost);
            t.SetCell(kCena, r, o.SPC_LA_cena_s_DPH);
            t.SetCell(kVyskaZostavy, r, o.SPC_vyska);
            t.SetCell(kHmotnostSpolu, r, o.SPC_LA_Hmotnost_v);
            t.SetCell(kDN, r, o.SPC_DN1);
            t.SetCell(kNazov, r, o.SPC_meno_specifikacie);
            t.SetCell(kCenaBezDPH, r, o.SPC_LA_cena_bez_DPH);
            // 8.
            m.CP_vynulovat();
            // Counted only once the whole row is done, so after a stop or an exception Tag is
            // still the number of finished rows.
            ++ProgressBar1.Tag;
        }
    } catch (const std::exception& e) {
        // An exception ends the whole run, not just its row.
        program_.platform.dialogs.message(e.what());
    }

    // Reached after a full run, a stop and a caught exception alike. The state is cleared before
    // the last progress() call, so the window repaints as idle, with the summary still visible.
    prebieha = false;
    aktualny_riadok = 0;
    for (Control* c : {&Button1, &Button2, &generovať}) c->Enabled = true;
    ProgressBar1.Visible = false;
    LA_riadok.Caption = "Hotovo: " + std::to_string(ProgressBar1.Tag) + " z " +
                        std::to_string(jobs.size()) + " zostáv.";
    progress();
}

}  // namespace duno
