// A product-line button's press on the parts of an assembly: the base settings the line shows,
// its module table and its diameter list.
#include <algorithm>
#include <filesystem>

#include "base/funkcie.h"
#include "base/line_families.h"
#include "config/assembly_view.h"
#include "config/item_lists.h"
#include "config/line_choice_part.h"

namespace duno {
namespace {

// The line's module table, its logo and its diameter list; the diameters the list file
// offered, or nothing when no line is open.
std::optional<std::vector<std::string>> load_line(AssemblyView& w) {
    LineState& l = w.line;
    MaskPart& k = w.mask;
    BaseSettingsPart& b = w.base;
    if (l.otvoreny_system.empty()) return std::nullopt;

    const std::string module = w.cesta + "settings\\" + l.otvoreny_system + ".csv";
    k.modul_nacitany = false;
    // A load writes the file's cells over the table and leaves the rest, so loading the file
    // the table last took whole, unchanged since, into the untouched table is skipped.
    const FileStamp now = FileStamp::of(module);  // unknown exactly when there is no such file
    // A line whose module is missing or damaged gets an empty table, never what the line
    // pressed before it left there.
    if (!now.known) {
        k.moduleLoaded_ = {};
        k.spec_TABULKA = StringGrid{MaskPart::kModuleColumns, MaskPart::kModuleRows};
        w.dialogs.message("Chyba: Modul sa nenašiel: " + l.otvoreny_system);
    } else if (now == k.moduleLoaded_ && k.spec_TABULKA.revision() == k.moduleRevision_) {
        k.modul_nacitany = now.size > 0;
    } else if (!nacitaj_csv_do_tabulky(k.spec_TABULKA, module)) {
        k.moduleLoaded_ = {};
        k.spec_TABULKA = StringGrid{MaskPart::kModuleColumns, MaskPart::kModuleRows};
        const std::string msg = "Chyba: Modul sa nepodarilo načítať: " + l.otvoreny_system;
        zapis_chybu(msg);
        w.dialogs.message(msg);
    } else {
        std::error_code ec;
        k.modul_nacitany = std::filesystem::file_size(to_path(module), ec) > 0 && !ec;
        // A file written just before the load is not trusted to be the same next time.
        k.moduleLoaded_ = now.settled() ? now : FileStamp{};
        k.moduleRevision_ = k.spec_TABULKA.revision();
    }

    const std::string logo = w.cesta + "obr\\DUNO " + l.otvoreny_system + l.obr_param + " v1.bmp";
    if (subor_existuje(logo)) b.I_System_logo.Text = logo;

    const std::string dn = w.cesta + "settings\\DN_" + l.otvoreny_system + ".txt";
    const FileStamp dnNow = FileStamp::of(dn);
    bool dnRead = dnNow.known && dnNow == k.dnListLoaded_;
    if (!dnRead) {
        k.dnListLoaded_ = {};
        std::vector<std::string> items;
        dnRead = nacitaj_zoznam(dn, items);
        if (dnRead) {
            k.dnListItems_ = std::move(items);
            if (dnNow.settled()) k.dnListLoaded_ = dnNow;
        } else if (std::error_code ec; std::filesystem::exists(to_path(dn), ec)) {
            // A list that is there but cannot be taken is said, as for the module.
            const std::string msg = "Chyba: Zoznam svetlostí sa nepodarilo načítať: settings\\DN_" +
                                    l.otvoreny_system + ".txt (" + preco_zoznam_chyba(dn) + ")";
            zapis_chybu(msg);
            w.dialogs.message(msg);
        }
    }
    if (dnRead) {
        b.SPC_CB_din.Items = k.dnListItems_;
        b.SPC_CB_din.ItemIndex = -1;
        b.SPC_CB_din.Text.clear();
    }
    b.SPC_MASKA_LA_SYSTEM_TYP.Caption = l.otvoreny_system;
    return b.SPC_CB_din.Items;
}

}  // namespace

std::optional<std::vector<std::string>> press_line(AssemblyView& w, std::string_view button) {
    LineState& l = w.line;
    BaseSettingsPart& s = w.base;
    AssemblyHeaderPart& h = w.header;
    std::optional<std::vector<std::string>> listed;

    l.obr_param.clear();
    s.rb45.Enabled = true;
    l.vetracia_sachta = false;
    for (Control* c :
         {&h.Paneldn, &s.SPC_CB_prieduchov, &s.SPC_CB_Sachta, &s.PPnapojenie1, &s.PPnapojenie2,
          &s.PPnapojenie_pocet, &s.CHB_kompl_dozstava, &s.SPC_LA_farbaRAL, &s.SPC_CB_farbaRAL})
        c->Visible = false;
    s.SPC_CB_farbaRAL.Enabled = false;
    for (Control* c :
         {&w.mask.SPC_SC_sucasti_nerez, &s.Panel_KAMIR, &s.pc_kamir, &s.PanelKAMIR_zalozenie})
        c->Visible = false;
    l.otvoreny_system.clear();
    h.MASKA_ScrollBox1.Width = 580;

    // The branches run in the order of the buttons; the settings between them apply to
    // every press.
    auto branch = [&](const LineButton& b) {
        l.otvoreny_system = b.line;
        l.tlacidlo = b.name;
        l.obr_param = b.obr_param;
        l.vetracia_sachta = b.shaft;
        const std::string line = b.line;
        const std::string_view c = b.name;
        // The lines with a FLAV flue take the connection count instead of a complete assembly.
        s.CHB_kompl_dozstava.Visible = !has_flav_flue(line);
        s.PPnapojenie1.Visible =
            c != "TL_BRIO" && c != "TL_BRIOVELOR" && c != "TL_FLAV" && c != "TL_FLAV_SACHTA";
        if (c == "TL_bqxRAL") {
            s.SPC_LA_farbaRAL.Visible = true;
            s.SPC_CB_farbaRAL.Visible = true;
            s.SPC_CB_farbaRAL.Enabled = true;
        }
        if (c == "TL_rvqf") s.PP_Pplastou.Visible = true;
        if (c == "TL_ZENTA_SACHAT" || c == "TL_FLAV_SACHTA") s.SPC_CB_Sachta.Visible = true;
        if (c == "TL_ZENTA_dvoj" || c == "TL_KAMIR_DVOJ" || c == "TL_KOMBI")
            s.SPC_CB_prieduchov.Visible = true;
        if (c == "TL_ZENTA_dvoj") s.PPnapojenie2.Visible = true;
        if (c == "TL_KAMIR") s.Panel_KAMIR.Visible = true;
        if (is_kamir(line)) {
            s.PanelKAMIR_zalozenie.Visible = true;
            s.PP_1rb45.Visible = false;
            s.PP_2rb45.Visible = false;
            s.rb45.Enabled = false;
            s.rb45_2.Enabled = false;
        }
        if (c == "TL_KAMIR_DVOJ") s.pl_p2.Visible = true;
        if (has_flav_flue(line)) s.PPnapojenie_pocet.Visible = true;
        if (c == "TL_KOMBI") s.PP_ZENTAFLAV.Visible = true;
        if (line_series(line) == "BRIO")
            h.HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komína BRIO";
        listed = load_line(w);
        if (!b.fixedDn.empty()) s.SPC_CB_din.Items = b.fixedDn;
        s.SPC_CB_din.ItemIndex = -1;
        s.SPC_CB_din.Text.clear();
        if (c == "TL_KOMBI") {
            s.SPC_CB_dinZENTA.Items = {"140", "160", "180", "200"};
            s.SPC_CB_dinFLAV.Items = {"140", "200"};
            for (Control* d : {&s.SPC_CB_dinZENTA, &s.SPC_CB_dinFLAV}) {
                d->ItemIndex = -1;
                d->Text.clear();
            }
        }
    };
    for (const LineButton& b : line_definitions()) {
        const std::string_view c = b.name;
        if (c == button) branch(b);
        if (c == "TL_rvqm") s.PP_Pplastou.Visible = false;
        if (c == "TL_ZENTA_dvoj")
            h.HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komínového systému";
        if (c == "TL_BRIOVELOR") {
            s.PP_1rb45.Visible = true;
            s.PP_2rb45.Visible = true;
        }
        if (c == "TL_FLAV_SACHTA") s.PP_ZENTAFLAV.Visible = false;
    }

    const std::string drawing = w.cesta + "\\obr\\rozt_" + l.otvoreny_system + l.obr_param + ".jpg";
    if (!l.otvoreny_system.empty() && subor_existuje(drawing)) s.Obr_roztrel.Text = drawing;
    return listed;
}

}  // namespace duno
