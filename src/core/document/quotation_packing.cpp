// Packing the open quotation into the storage table and unpacking it again.
#include <algorithm>
#include <string>
#include <vector>

#include "app/assembly_capture.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "config/assembly_config.h"
#include "document/quotation_config.h"
#include "document/quotation_file.h"

namespace duno {
namespace {

// Storage-table rows of the cell map.
constexpr int kValuesRow = 1;
constexpr int kKeyTitleRow = 2;
constexpr int kLastValueRow = 100;  // the value list must end above the fixed block
constexpr int kFirstFixedRow = 101;
constexpr int kLastFixedRow = 110;
constexpr int kCaptionRow = 101;
constexpr int kSystemRow = 102;
constexpr int kMetresTitleRow = 103;
constexpr int kSlotCodeRow = 104;
constexpr int kSlotLengthRow = 105;
constexpr int kWeightPriceRow = 106;
constexpr int kAssemblyRow = 107;
constexpr int kSizeRow = 110;
constexpr int kFirstSpecRow = 111;
constexpr int kPackRows = 1000;
constexpr int kUnpackRows = 2000;
// The bill of materials sits from column 2 up to the table's last column.
constexpr int kMaxSpecColumns = QuotationStoragePart::kColumns - 2;
// Every row the file reader takes fits: the table grows to hold a longer list.
constexpr int kMaxSpecRows = QuotationFileLimits::kMaxRows - kFirstSpecRow;
// Unpacking reads the value list from these rows.
constexpr int kFirstReadRow = 2;
constexpr int kLastReadRow = 92;

// Line i (from 1) of a memo's text; a line that does not exist is empty.
std::string memo_line(const std::string& text, int i) {
    size_t start = 0;
    for (int n = 1; start <= text.size(); ++n) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (n == i) {
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return {};
}

// An edit that takes a new text runs its change handler, as when anything else sets it; so
// the totals follow the restored fields the way they did when the quotation was saved.
void set_edit_text(Control& edit, const std::string& text) {
    if (edit.Text == text) return;
    edit.Text = text;
    if (edit.OnChange) edit.OnChange(edit);
}

// Lines added at the end of a memo; an empty memo has no lines, so its first added line,
// empty or not, is line 1.
void append_memo_lines(Control& memo, const std::vector<std::string>& lines) {
    std::string text = memo.Text;
    bool first = text.empty();
    for (const std::string& line : lines) {
        if (!first) text += "\n";
        text += line;
        first = false;
    }
    memo.Text = text;
}

}  // namespace

void TDUNO_systems::CP_data_nacitaj() {
    ValueList& h = CP_Hodnoty;
    // 1. The 34 keys, in this order.
    h.SetValue("nazov_cenovej_ponuky", nazov_cenovej_ponuky);
    h.SetValue("vezia_programu", StatusBar1.Items[2]);
    h.SetValue("vezia_databazy", StatusBar1.Items[3]);
    h.SetValue("cislo_ponuky", cislo_ponuky_label.Text);
    for (int i = 1; i <= 3; ++i)
        h.SetValue("ponuku vypracoval " + std::to_string(i), memo_line(ZA_Memo1.Text, i));
    h.SetValue("datum_dna", Datum_vyhotovenia.Text);
    h.SetValue("datum_platnosti", Datum_platnosti.Text);
    h.SetValue("za_urcena1", memo_line(ZA_memo_odberatel.Text, 1));
    h.SetValue("za_urcena2", memo_line(ZA_memo_odberatel.Text, 2));
    h.SetValue("za_kontakt", ZA_kontakt.Text);
    h.SetValue("za_mail", ZA_email.Text);
    for (int i = 1; i <= 5; ++i)
        h.SetValue("za_text" + std::to_string(i), memo_line(SU_ME_text1.Text, i));
    h.SetValue("cena_material", ZA_ED_cena_material.Text);
    h.SetValue("zlava", ZA_ED_zlava.Text);
    h.SetValue("zlava2", ZA_ED_zlava2.Text);
    h.SetValue("cena_zlava", ZA_ED_cena_material_zlava.Text);
    h.SetValue("cena_doprava", SU_doprava.Text);
    h.SetValue("cena_montaz", SU_montaz.Text);
    h.SetValue("cena_ine1", SU_ED1_ine.Text);
    h.SetValue("cena_ine2", SU_ED2_ine.Text);
    h.SetValue("cena_koncova_bez_DPH", ZA_LA_h_cena_bez_DPH.Caption);
    h.SetValue("cena_koncova_s_DPH", ZA_LA_h_cena_s_DPH.Caption);
    h.SetValue("DPH", ZA_ED_DPH.Text);
    h.SetValue("skonto_vyska", SKONTO_ED_vyska.Text);
    h.SetValue("skonto_suma", SKONTO_LA_vyska.Caption);
    h.SetValue("skonto_bez_DPH", SKONTO_LA_bez_dpH.Caption);
    h.SetValue("skonto_s_DPH", SKONTO_LA_vyska_s_dph.Caption);
    h.SetValue("Expresne", SU_ED2_expressDPH.Text);

    // 2. Emptied completely, fixed cells included.
    StringGrid& t = CP_data_tabulka;
    t = StringGrid(kColumns, kPackRows, 1, 1);

    // 3. The value list: the title row first, then the entries in list order. Entries that
    // would run into the fixed block are left out (only foreign keys of opened files can
    // grow the list that far).
    const int fitting = std::min(h.Count(), kLastValueRow - kKeyTitleRow);
    t.SetCell(1, kValuesRow, "hodnoty");
    t.SetCell(2, kValuesRow, std::to_string(fitting + 1));
    t.SetCell(3, kValuesRow, "2");
    t.SetCell(2, kKeyTitleRow, ValueList::kKeyTitle);
    for (int i = 0; i < fitting; ++i) {
        t.SetCell(2, kKeyTitleRow + 1 + i, h.Key(i));
        t.SetCell(3, kKeyTitleRow + 1 + i, h.ValueAt(i));
    }

    // 4. The fixed block.
    for (int r = kFirstFixedRow; r <= kLastFixedRow; ++r) {
        t.SetCell(0, r, "CP");
        t.SetCell(1, r, "1");
    }
    t.SetCell(2, kCaptionRow, La_spc_Nazov_systemu.Caption);
    t.SetCell(3, kCaptionRow, la_spc_vyska.Caption);
    t.SetCell(5, kCaptionRow, La_spc_Nazov_systemu.Caption);
    t.SetCell(7, kCaptionRow, LA_spc_typ1.Caption);
    t.SetCell(2, kSystemRow, SPC_nazov.Caption);
    t.SetCell(3, kSystemRow, SPC_vyska.Caption);
    t.SetCell(4, kSystemRow, SPC_vyska_pozadovana.Caption);
    t.SetCell(5, kSystemRow, SPC_DN1.Caption);
    t.SetCell(6, kSystemRow, SPC_DN2.Caption);
    t.SetCell(7, kSystemRow, SPC_typ);
    t.SetCell(2, kMetresTitleRow, "bezne metre");
    t.SetCell(3, kMetresTitleRow, "v paroch kod prvku a dlzka prvku");
    const auto slots = pipe_slots();
    const auto lengths = slot_lengths();
    for (int i = 0; i < 5; ++i) {
        t.SetCell(2 + i, kSlotCodeRow, slots[static_cast<size_t>(i)]->Text);
        t.SetCell(2 + i, kSlotLengthRow, lengths[static_cast<size_t>(i)]->Text);
    }
    t.SetCell(3, kWeightPriceRow, SPC_LA_Hmotnost.Caption);
    t.SetCell(4, kWeightPriceRow, SPC_LA_Hmotnost_v.Caption);
    t.SetCell(5, kWeightPriceRow, SPC_LA_cena_bez_DPH.Caption);
    t.SetCell(6, kWeightPriceRow, SPC_LA_cena_s_DPH.Caption);
    t.SetCell(7, kWeightPriceRow, SPC_LA_cena_bez_DPH_v.Caption);
    t.SetCell(8, kWeightPriceRow, SPC_LA_cena_s_DPH_v.Caption);
    t.SetCell(3, kAssemblyRow, SPC_CB_mnozstvo.Text);
    t.SetCell(4, kAssemblyRow, SPC_meno_specifikacie.Text);
    t.SetCell(5, kAssemblyRow, SPC_la_charakteristika.Caption);
    // The rows the cell map leaves empty: the assembly's configuration, once one is built,
    // so the quotation can be rebuilt when it is opened again.
    if (rucne_zmeny.active() && !tlacidlo.empty()) zapis_konfiguraciu(t, capture(*this));
    if (verzia_ponuky > 1) zapis_verziu(t, verzia_ponuky);

    // 5. The bill of materials, title row included; columns past the table's width are dropped.
    const StringGrid& g = Tabulka_specifikacie;
    const int R = g.RowCount();
    const int C = g.ColCount();
    t.SetCell(2, kSizeRow, "info tab");
    t.SetCell(3, kSizeRow, std::to_string(R));
    t.SetCell(4, kSizeRow, std::to_string(C));
    for (int r = 0; r < R; ++r) {
        t.SetCell(0, kFirstSpecRow + r, "CP");
        t.SetCell(1, kFirstSpecRow + r, "1");
        for (int c = 0; c < C && c < kMaxSpecColumns; ++c)
            t.SetCell(2 + c, kFirstSpecRow + r, g.Cell(c, r));
    }

    // 6.
    t.SetRowCount(R + 120);
}

std::string TDUNO_systems::CP_data_rozmer_chyba() const {
    const StringGrid& t = CP_data_tabulka;
    const int R = Text_na_cele_cislo(t.Cell(3, kSizeRow));
    const int C = Text_na_cele_cislo(t.Cell(4, kSizeRow));
    if (R <= kMaxSpecRows && C <= kMaxSpecColumns) return {};
    return "zoznam prvkov má " + t.Cell(3, kSizeRow) + " riadkov a " + t.Cell(4, kSizeRow) +
           " stĺpcov, program otvorí najviac " + std::to_string(kMaxSpecRows) + " riadkov a " +
           std::to_string(kMaxSpecColumns) + " stĺpcov.";
}

void TDUNO_systems::CP_data_vycitaj() {
    StringGrid& t = CP_data_tabulka;
    ValueList& h = CP_Hodnoty;
    // 1. Never fewer rows than the list the file says it holds.
    const int listed = std::clamp(Text_na_cele_cislo(t.Cell(3, kSizeRow)), 0, kMaxSpecRows);
    t.SetRowCount(std::max(kUnpackRows, kFirstSpecRow + listed));
    t.SetColCount(kColumns);

    // 2. Every key of the file, the title row's "Key" included.
    for (int r = kFirstReadRow; r <= kLastReadRow; ++r)
        if (!t.Cell(2, r).empty()) h.SetValue(t.Cell(2, r), t.Cell(3, r));

    // 3.
    nazov_cenovej_ponuky = h.Value("nazov_cenovej_ponuky");
    StatusBar1.Items[2] = h.Value("vezia_programu");
    StatusBar1.Items[3] = h.Value("vezia_databazy");
    cislo_ponuky_label.Text = h.Value("cislo_ponuky");
    // 4.
    append_memo_lines(ZA_Memo1, {h.Value("ponuku vypracoval 1"), h.Value("ponuku vypracoval 2"),
                                 h.Value("ponuku vypracoval 3")});
    // 5. A file without the key is one without express delivery.
    SU_ED2_expressDPH.Text = h.Value("Expresne");
    CB_ex_dor.Checked = !SU_ED2_expressDPH.Text.empty() && SU_ED2_expressDPH.Text != "0";
    // 6. Taken as texts, unchecked.
    Datum_vyhotovenia.Text = h.Value("datum_dna");
    Datum_platnosti.Text = h.Value("datum_platnosti");
    // 7.
    append_memo_lines(ZA_memo_odberatel, {h.Value("za_urcena1"), h.Value("za_urcena2")});
    ZA_kontakt.Text = h.Value("za_kontakt");
    ZA_email.Text = h.Value("za_mail");
    std::vector<std::string> text;
    for (int i = 1; i <= 5; ++i) text.push_back(h.Value("za_text" + std::to_string(i)));
    append_memo_lines(SU_ME_text1, text);
    // 8.
    set_edit_text(ZA_ED_cena_material, h.Value("cena_material"));
    set_edit_text(ZA_ED_zlava, h.Value("zlava"));
    set_edit_text(ZA_ED_zlava2, h.Value("zlava2"));
    set_edit_text(ZA_ED_cena_material_zlava, h.Value("cena_zlava"));
    set_edit_text(SU_doprava, h.Value("cena_doprava"));
    set_edit_text(SU_montaz, h.Value("cena_montaz"));
    set_edit_text(SU_ED1_ine, h.Value("cena_ine1"));
    set_edit_text(SU_ED2_ine, h.Value("cena_ine2"));
    ZA_LA_h_cena_bez_DPH.Caption = h.Value("cena_koncova_bez_DPH");
    ZA_LA_h_cena_s_DPH.Caption = h.Value("cena_koncova_s_DPH");
    set_edit_text(ZA_ED_DPH, h.Value("DPH"));
    set_edit_text(SKONTO_ED_vyska, h.Value("skonto_vyska"));
    SKONTO_LA_vyska.Caption = h.Value("skonto_suma");
    SKONTO_LA_bez_dpH.Caption = h.Value("skonto_bez_DPH");
    SKONTO_LA_vyska_s_dph.Caption = h.Value("skonto_s_DPH");

    // 9.
    BomGrid& g = Tabulka_specifikacie;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        for (int c = g.FixedCols(); c < g.ColCount(); ++c) g.SetCell(c, r, "");
    g.SetRowCount(10);

    // 10. The fixed block; the second copy of the system caption wins, as it comes later.
    La_spc_Nazov_systemu.Caption = t.Cell(2, kCaptionRow);
    la_spc_vyska.Caption = t.Cell(3, kCaptionRow);
    La_spc_Nazov_systemu.Caption = t.Cell(5, kCaptionRow);
    LA_spc_typ1.Caption = t.Cell(7, kCaptionRow);
    SPC_nazov.Caption = t.Cell(2, kSystemRow);
    SPC_vyska.Caption = t.Cell(3, kSystemRow);
    SPC_vyska_pozadovana.Caption = t.Cell(4, kSystemRow);
    SPC_DN1.Caption = t.Cell(5, kSystemRow);
    SPC_DN2.Caption = t.Cell(6, kSystemRow);
    SPC_typ = t.Cell(7, kSystemRow);
    const auto slots = pipe_slots();
    const auto lengths = slot_lengths();
    for (int i = 0; i < 5; ++i) {
        slots[static_cast<size_t>(i)]->Text = t.Cell(2 + i, kSlotCodeRow);
        lengths[static_cast<size_t>(i)]->Text = t.Cell(2 + i, kSlotLengthRow);
    }
    SPC_LA_Hmotnost.Caption = t.Cell(3, kWeightPriceRow);
    SPC_LA_Hmotnost_v.Caption = t.Cell(4, kWeightPriceRow);
    SPC_LA_cena_bez_DPH.Caption = t.Cell(5, kWeightPriceRow);
    SPC_LA_cena_s_DPH.Caption = t.Cell(6, kWeightPriceRow);
    SPC_LA_cena_bez_DPH_v.Caption = t.Cell(7, kWeightPriceRow);
    SPC_LA_cena_s_DPH_v.Caption = t.Cell(8, kWeightPriceRow);
    SPC_meno_specifikacie.Text = t.Cell(4, kAssemblyRow);
    SPC_la_charakteristika.Caption = t.Cell(5, kAssemblyRow);
    otvoreny_system = SPC_nazov.Caption;
    const std::string logo = cesta + "obr\\DUNO " + otvoreny_system + " v1.bmp";
    if (!otvoreny_system.empty() && subor_existuje(logo)) I_logo_systemu2.Text = logo;

    // 11. Only a position the list has selects; anything else selects nothing.
    const int count = Text_na_cele_cislo(t.Cell(3, kAssemblyRow));
    if (count >= 0 && count < static_cast<int>(SPC_CB_mnozstvo.Items.size())) {
        SPC_CB_mnozstvo.ItemIndex = count;
        SPC_CB_mnozstvo.Text = SPC_CB_mnozstvo.Items[static_cast<size_t>(count)];
    } else {
        SPC_CB_mnozstvo.ItemIndex = -1;
        SPC_CB_mnozstvo.Text.clear();
    }

    // 12. A size the table cannot hold is not applied; the cells go into the grid as it is.
    const int R = std::max(1, Text_na_cele_cislo(t.Cell(3, kSizeRow)));
    const int C = std::max(1, Text_na_cele_cislo(t.Cell(4, kSizeRow)));
    if (R > kMaxSpecRows || C > kMaxSpecColumns) {
        program_.platform.dialogs.message("chyba rozmeru dat" + t.Cell(3, kSizeRow) +
                                          t.Cell(4, kSizeRow));
    } else {
        g.SetRowCount(R);
        g.SetColCount(C);
    }
    // The saved title row is the grid's title row again.
    g.SetFixedRows(g.RowCount() > 1 ? 1 : 0);
    g.clamp_current();

    // 13.
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, t.Cell(2 + c, kFirstSpecRow + r));
}

}  // namespace duno
