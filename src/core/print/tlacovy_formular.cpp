/*
 * Runs the print window: its buttons, its preview paging and its PDF saving. The print, paging and
 * view handlers put the state they need in place, leave the name of the requesting control in
 * Meno_TL and only then call Vykresli_Stranu_CP, which takes no arguments, so what they pass on
 * lies in members set beforehand. Saving to PDF takes another path, through compose with a
 * document opened for it. The page texts are gathered by citaj_texty from the main window and the
 * installation settings.
 */
#include "print/tlacovy_formular.h"

#include "app/program.h"
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/user_preferences.h"

namespace duno {

// Splits at "\n" and drops one "\r" before it, so "a\r\nb" gives "a" and "b". An empty text gives
// no lines at all, whereas "a\n" gives "a" and an empty last line.
std::vector<std::string> memo_lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string memo_line(const std::vector<std::string>& lines, size_t index) {
    return index < lines.size() ? lines[index] : std::string();
}

Ttlacovy_formular::Ttlacovy_formular(Program& program)
    : WindowModel("Tlacovy_formular", "Tlač"), program_(program) {
    Self.Width = 370;
    Self.Height = 239;
    PageControl1.ItemIndex = 0;
    TabSheet1.Caption = "Nastavenie tlače";
    Button1.Caption = "Tlačiť štandartnú zostavu";
    Button3.Caption = "Tlačiť zostavu rozšírenú";
    TL_tlac_bez_cien.Caption = "Tlačiť zostavu bez jednotkových cien";
    TL_ulozit_pdf.Caption = "Uložiť do PDF ...";
    LA_pdf_ulozene.Visible = false;
    chb_obrazky.Caption = "Tlačiť obrázky";
    obr_velkost.Text = "13";
    chb_prvok_podrobnost.Caption = "Tlačiť podrobnosti k prvkom";
    chb_prvok_cena1ks.Caption = "Tlačiť cenu a váhu za kus";
    chb_prvok_cena1ks.Checked = true;
    // Ticked means with prices, the reverse of what the name says; nastav_variant clears it for
    // the variant without prices.
    chb_tlac_bez_cien.Caption = "Cena";
    chb_tlac_bez_cien.Checked = true;
    chb_tlac_bez_cien.Visible = false;
    chb_nakres.Caption = "Priložiť nákres komína";
    chb_nakres.Checked = true;
    TAB_admin.Caption = "Admin";
    TAB_admin.Visible = false;
    TL_TLAC.Caption = "tlac";
    TL_TLAC.Hint = "Tlačiť cenovú ponuku";
    TL_printsetup.Caption = "nastav";
    TL_printsetup.Hint = "Nastavenie tlače";
    TL_zobrazenie_1.Caption = "Celá strana";
    TL_zobrazenie_1.Hint = "Zobraziť cenovú ponuku do okna.";
    TL_zobrazenie2.Caption = "Na šírku";
    TL_zobrazenie2.Hint = "Zobraziť cenovú ponuku na šírku strany.";
    TL_sipka_LL.Caption = "<<";
    TL_sipka_LL.Hint = "prvá strana";
    TL_sipka_L.Caption = "<";
    TL_sipka_L.Hint = "predchádzajúca strana";
    TL_sipka_P.Caption = ">";
    TL_sipka_P.Hint = "nasledovná strana";
    TL_sipka_PP.Caption = ">>";
    TL_sipka_PP.Hint = "posledná strana";
    LA_strana.Caption = "1";
    LA_pomlcka.Caption = "-";
    LA_strana_pocet.Caption = "1";
    ScrollBox1.Color = 0x808080;
    ScrollBox1.Height = 600;
    Strana_IMG.Width = 803;
    Strana_IMG.Height = 1130;
    SHAPE_podlozka.Left = 5;
    SHAPE_podlozka.Top = 4;
    SHAPE_podlozka.Width = 803;
    SHAPE_podlozka.Height = 1130;
    wire_events();
}

void Ttlacovy_formular::wire_events() {
    Button1.OnClick = [this](Control&) { Button1Click(); };
    Button3.OnClick = [this](Control&) { Button3Click(); };
    TL_tlac_bez_cien.OnClick = [this](Control&) { TL_tlac_bez_cienClick(); };
    TL_ulozit_pdf.OnClick = [this](Control&) { TL_ulozit_pdfClick(); };
    TL_TLAC.OnClick = [this](Control&) { TL_TLACClick(); };
    TL_printsetup.OnClick = [this](Control&) { TL_printsetupClick(); };
    TL_zobrazenie_1.OnClick = [this](Control&) { TL_zobrazenie_1Click(); };
    TL_zobrazenie2.OnClick = [this](Control&) { TL_zobrazenie2Click(); };
    chb_nakres.OnClick = [this](Control&) {
        write_preference(program_.DUNO_systems.cesta, "nakres_komina",
                         chb_nakres.Checked ? "1" : "0");
    };
    for (Control* c : {&TL_sipka_LL, &TL_sipka_L, &TL_sipka_P, &TL_sipka_PP})
        c->OnClick = [this](Control& sender) { TL_sipka_LLClick(sender); };
}

void Ttlacovy_formular::FormShow() {
    // Any value other than "0" counts as ticked.
    chb_nakres.Checked = read_preference(program_.DUNO_systems.cesta, "nakres_komina", "1") != "0";
    LA_strana.Caption = "1";
    LA_strana_pocet.Caption = "0";
    LIST_POCET = 1;
    // The first drawing goes through the first-page arrow's handler, after the captions and
    // LIST_POCET have been reset.
    TL_sipka_LLClick(TL_sipka_LL);
    TAB_admin.Visible = subor_existuje(program_.DUNO_systems.cesta + "settings\\admin.txt");
}

// Sets four options together so that nothing of the previous variant remains: WithoutPrices
// unticks all four, Standard ticks the two price options, and Extended ticks all four. The sketch
// option chb_nakres stays as the user left it.
void Ttlacovy_formular::nastav_variant(Variant v) {
    const bool standard = v == Variant::Standard;
    const bool extended = v == Variant::Extended;
    chb_prvok_cena1ks.Checked = standard || extended;
    chb_tlac_bez_cien.Checked = standard || extended;
    chb_obrazky.Checked = extended;
    chb_prvok_podrobnost.Checked = extended;
}

// The variant has to be set before drawing. Meno_TL receives the print button's name, so the
// request is marked like a click on TL_TLAC, but with the page captions put back to 1.
void Ttlacovy_formular::Button1Click() {
    nastav_variant(Variant::Standard);
    LA_strana.Caption = "1";
    LA_strana_pocet.Caption = "1";
    Meno_TL = TL_TLAC.Name;
    Vykresli_Stranu_CP();
}

void Ttlacovy_formular::Button3Click() {
    nastav_variant(Variant::Extended);
    LA_strana.Caption = "1";
    LA_strana_pocet.Caption = "1";
    Meno_TL = TL_TLAC.Name;
    Vykresli_Stranu_CP();
}

void Ttlacovy_formular::TL_tlac_bez_cienClick() {
    nastav_variant(Variant::WithoutPrices);
    LA_strana.Caption = "1";
    LA_strana_pocet.Caption = "1";
    Meno_TL = TL_TLAC.Name;
    Vykresli_Stranu_CP();
}

// Keeps the ticked options and the page captions as they stand, unlike the three variant buttons.
void Ttlacovy_formular::TL_TLACClick() {
    Meno_TL = TL_TLAC.Name;
    Vykresli_Stranu_CP();
}

// Serves the four arrows and, with TL_sipka_LL as the sender, also redraws after FormShow or a
// change of view. A step back sets the scroll offset to one box height and a step forward to the
// top; the first and last page arrows leave it alone.
void Ttlacovy_formular::TL_sipka_LLClick(Control& Sender) {
    Meno_TL = Sender.Name;
    if (&Sender == &TL_sipka_L) ScrollBox1.Top = ScrollBox1.Height;
    if (&Sender == &TL_sipka_P) ScrollBox1.Top = 0;
    Vykresli_Stranu_CP();
}

void Ttlacovy_formular::TL_zobrazenie_1Click() {
    // Keeps the A4 ratio: a box 600 high gives a page about 424 wide. Multiplying first matters in
    // whole numbers, where 210 / 297 alone is 0.
    Strana_IMG.Width = ScrollBox1.Height * 210 / 297;
    Strana_IMG.Height = ScrollBox1.Height;
    SHAPE_podlozka.Width = Strana_IMG.Width;
    SHAPE_podlozka.Height = Strana_IMG.Height;
    font_velkost_pri = true;
    TL_sipka_LLClick(TL_sipka_LL);
}

void Ttlacovy_formular::TL_zobrazenie2Click() {
    Strana_IMG.Width = 803;
    Strana_IMG.Height = 1130;
    font_velkost_pri = false;
    TL_sipka_LLClick(TL_sipka_LL);
}

void Ttlacovy_formular::TL_printsetupClick() {
    if (zariadenia) zariadenia->printer_setup();
}

void Ttlacovy_formular::FormMouseWheel(bool down) {
    ScrollBox1.Top += down ? 10 : -10;
    // At offset 5 a step up gives -5, which is put back to 0.
    if (ScrollBox1.Top < 0) ScrollBox1.Top = 0;
}

void Ttlacovy_formular::TL_ulozit_pdfClick() {
    const TDUNO_systems& m = program_.DUNO_systems;
    std::string path;
    if (!program_.platform.dialogs.saveFile(
            {"Uložiť do PDF", "PDF|*.pdf", "pdf", m.cesta_ponuky, m.nazov_cenovej_ponuky}, path) ||
        path.empty())
        return;
    uloz_pdf(path);
}

std::string Ttlacovy_formular::nazov_dokumentu() const {
    const std::string& name = program_.DUNO_systems.nazov_cenovej_ponuky;
    return name.empty() ? "DUNO document" : name;
}

// compose is handed a function that opens the document and returns a bare pointer, while `pdf`
// here keeps ownership until the bytes are written. Without devices the result is false and no
// message appears; a document that cannot be opened is reported inside the lambda.
bool Ttlacovy_formular::uloz_pdf(const std::string& path) {
    Dialogs& dialogs = program_.platform.dialogs;
    if (!zariadenia) return false;
    std::unique_ptr<PdfOutput> pdf;
    const bool ok = compose(
        [&]() -> PagedOutput* {
            pdf = zariadenia->begin_pdf(nazov_dokumentu());
            if (!pdf) dialogs.message("PDF súbor sa nepodarilo vytvoriť: " + path);
            return pdf.get();
        },
        nullptr);
    if (!ok) return false;
    // finish has to close the document before its bytes are taken, and the short circuit keeps a
    // document that failed to close from reaching the file. `pdf` is used unchecked, so compose
    // may return true only after the lambda gave it a document.
    if (!pdf->finish() || !write_file_atomic(path, pdf->bytes())) {
        dialogs.message("PDF súbor sa nepodarilo uložiť: " + path);
        return false;
    }
    zapis_udalost("Cenová ponuka uložená do PDF: " + path);
    const std::string done = "PDF bol uložený: " + native_path(path);
    LA_pdf_ulozene.Caption = done;
    LA_pdf_ulozene.Visible = true;
    program_.DUNO_systems.oznam_v_stavovom_riadku(done);
    return true;
}

// Labels not assigned here, such as ZA_LA_dna or ZA_LA_kontakt, keep their defaults from
// PageTexts; a control's text gets into the result only through an assignment in this method.
PageTexts Ttlacovy_formular::citaj_texty() const {
    const TDUNO_systems& m = program_.DUNO_systems;
    const InstallationSettings& s = program_.nastavenia_instalacie;
    PageTexts t;
    t.cesta = m.cesta;
    const std::string logo = s.get("logo_tlace");
    // An unset logo stays empty; joined to m.cesta it would name the program folder instead of a
    // picture.
    t.LOGO_IMAGE = logo.empty() ? std::string() : m.cesta + logo;
    t.LA_maloobchod = m.LA_maloobchod.Text;
    t.cislo_ponuky_label = m.cislo_ponuky_label.Text;
    // The version shows from 2 up: offer "15" in version 3 becomes "15 / v3", in version 1 it
    // stays "15".
    if (m.verzia_ponuky > 1) t.cislo_ponuky_label += " / v" + std::to_string(m.verzia_ponuky);
    t.HL_LA_Orientacna_ponuka = m.HL_LA_Orientacna_ponuka.Caption;
    t.I_logo_systemu2 = m.I_logo_systemu2.Text;
    t.VlastnaCena = m.VlastnaCena;
    t.ZA_Memo1 = memo_lines(m.ZA_Memo1.Text);
    t.Datum_vyhotovenia = m.Datum_vyhotovenia.Text;
    t.ZA_LA_platnost = m.ZA_LA_platnost.Caption;
    t.Datum_platnosti = m.Datum_platnosti.Text;
    t.ZA_memo_odberatel = memo_lines(m.ZA_memo_odberatel.Text);
    t.ZA_kontakt = m.ZA_kontakt.Text;
    t.ZA_email = m.ZA_email.Text;
    t.SU_ME_text1 = memo_lines(m.SU_ME_text1.Text);
    t.ZA_cena_zostam = m.ZA_cena_zostam.Caption;
    t.ZA_ED_cena_material = m.ZA_ED_cena_material.Text;
    t.ZA_LA_zlava = m.ZA_LA_zlava.Caption;
    t.ZA_ED_zlava = m.ZA_ED_zlava.Text;
    t.ZA_ED_zlava2 = m.ZA_ED_zlava2.Text;
    t.ZA_ED_cena_material_zlava = m.ZA_ED_cena_material_zlava.Text;
    t.SU_LA_doprava = m.SU_LA_doprava.Caption;
    t.SU_doprava = m.SU_doprava.Text;
    t.SU_LA_montaz = m.SU_LA_montaz.Caption;
    t.SU_montaz = m.SU_montaz.Text;
    t.SU_ED1_ine = m.SU_ED1_ine.Text;
    t.SU_ED2_ine = m.SU_ED2_ine.Text;
    t.CB_ex_dor = m.CB_ex_dor.Caption;
    t.CB_ex_dor_Checked = m.CB_ex_dor.Checked;
    t.SU_ED2_expressDPH = m.SU_ED2_expressDPH.Text;
    t.ZA_LA_cena_bez_DPH = m.ZA_LA_cena_bez_DPH.Caption;
    t.ZA_LA_h_cena_bez_DPH = m.ZA_LA_h_cena_bez_DPH.Caption;
    t.ZA_LA_cena_s_DPH = m.ZA_LA_cena_s_DPH.Caption;
    t.ZA_LA_h_cena_s_DPH = m.ZA_LA_h_cena_s_DPH.Caption;
    t.ZA_ED_DPH = m.ZA_ED_DPH.Text;
    t.SKONTO_LA = m.SKONTO_LA.Caption;
    t.SKONTO_ED_vyska = m.SKONTO_ED_vyska.Text;
    t.SKONTO_LA_vyska = m.SKONTO_LA_vyska.Caption;
    t.SKONTO_LA_bez_dpH = m.SKONTO_LA_bez_dpH.Caption;
    t.SKONTO_LA_vyska_s_dph = m.SKONTO_LA_vyska_s_dph.Caption;
    // These two lines come from the installation settings, not from the main window.
    t.zahlavie_Label2 = s.get("paticka_adresa");
    t.zahlavie_Label1 = s.get("paticka_kontakt");
    t.vezia_programu = m.CP_Hodnoty.Value("vezia_programu");
    t.vezia_databazy = m.CP_Hodnoty.Value("vezia_databazy");
    t.Kody_beznych_metrov = s.get_list("Kody_beznych_metrov");
    return t;
}

Dialogs& Ttlacovy_formular::dialogs() { return program_.platform.dialogs; }

}  // namespace duno
