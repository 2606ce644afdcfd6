// Reductions and the other sub-choices of the mask: the reduction selectors of the BQX and RVQ
// lines, the extension and accessory lengths and the roof-part heights.
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "base/line_families.h"
#include "config/item_lists.h"
#include "config/mask.h"

namespace duno {

namespace {

// The reduction selectors belong to the BQX series (BQX, BQX-RAL) and the RVQ series (RVQ,
// RVQF).
bool bqx_line(const std::string& line) { return line_series(line) == "BQX"; }
bool rvq_line(const std::string& line) { return line_series(line) == "RVQ"; }

// The first three characters of a diameter text as a whole number; false when they are not
// three digits.
bool leading_number(const std::string& text, int& value) {
    if (text.size() < 3) return false;
    value = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The first n bytes of a text (whole text when shorter).
std::string head(const std::string& text, size_t n) { return text.substr(0, n); }

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void TDUNO_systems::wire_reduction_events() {
    for (Control* c : {&dR_DN1, &dR_DN3, &dCB_LS, &dCB_RTYP})
        c->OnClick = [this](Control& s) { dR_DN1Click(s); };
    dcb_predlzenie.OnClick = [this](Control& s) { dcb_predlzenieClick(s); };
    dcb_prisl_DLZ.OnClick = [this](Control& s) { dcb_prisl_DLZClick(s); };
    for (Control* c : {&CB_nadstresna1, &CB_nadstresna2, &CB_nadstresna3})
        c->OnClick = [this](Control& s) { CB_nadstresna1Click(s); };
}

std::string TDUNO_systems::rvq_reduction_list() const {
    const std::string& ls = dCB_LS.Text;
    return cesta + "settings\\rvq red dn3 " + head(ls, ls.empty() ? 0 : 1) + ".txt";
}

// Shows d_red1 with a catalogue element, or hides it with its caption and code cleared.
void TDUNO_systems::offer_reduction(const std::string& code, const std::string& caption) {
    const bool shown = !code.empty();
    d_red1.Caption = caption;
    d_red1.Hint = code;
    d_red1.Enabled = shown;
    d_red1.Visible = shown;
    dCB_red1.Visible = shown;
}

void TDUNO_systems::dR_DN1Click(Control& Sender) {
    TDatabaza& db = program_.Databaza1;
    const std::string& type = dCB_RTYP.Text;
    if (bqx_line(otvoreny_system)) {
        const std::string wanted = program_.nastavenia_instalacie.get("predpona_redukcie_BQX") +
                                   dR_DN1.Text + "/" + dR_DN3.Text + " - " + type;
        i_red1.Hint = wanted;
        int found = 0;
        const bool known = db.Existuje_prvok(wanted);
        if (!known) {
            int to = 0, from = 0;
            for (const auto& [text, value] :
                 {std::pair<const std::string&, int&>{dR_DN3.Text, to}, {dR_DN1.Text, from}}) {
                if (!leading_number(text, value)) {
                    program_.platform.dialogs.message("'" + head(text, 3) +
                                                      "' nie je platné celé číslo.");
                    return;
                }
            }
            if (from < to)
                ExistujeRedukciaBQX(head(dR_DN3.Text, 7), " - " + type, 12, found);
            else
                ExistujeRedukciaBQX(head(dR_DN1.Text, 7), " - " + type, 4, found);
        }
        if (known)
            offer_reduction(wanted, db.Text_Prvok_STLPEC(wanted, 8) + " " + wanted);
        else
            offer_reduction("", "");
        if (found != 0) {
            const std::string code = db.TAB1.Cell(TDatabaza::kCodeColumn, found);
            offer_reduction(code, db.Text_Prvok_STLPEC(code, 8) + " " + wanted);
        }
        return;
    }
    if (rvq_line(otvoreny_system)) {
        if (&Sender == &dCB_LS) {
            std::vector<std::string> items;
            if (nacitaj_zoznam(rvq_reduction_list(), items)) dR_DN3.Items = std::move(items);
        }
        const std::string wanted = program_.nastavenia_instalacie.get("predpona_redukcie_RVQ") +
                                   dR_DN1.Text + "/" + dR_DN3.Text + " - " + type;
        i_red1.Hint = wanted;
        if (db.Existuje_prvok(wanted))
            offer_reduction(wanted, db.Text_Prvok_STLPEC(wanted, 8) + " " + wanted);
        else
            offer_reduction("", "");
    }
}

bool TDUNO_systems::ExistujeRedukciaBQX(const std::string& nazov_prvku, const std::string& typRD,
                                        int pozicia, int& cislo) {
    cislo = 0;
    if (nazov_prvku.empty() || pozicia < 1) return false;
    const std::string prefix = program_.nastavenia_instalacie.get("predpona_redukcie_BQX");
    const auto& tab = program_.Databaza1.TAB1;
    const size_t from = static_cast<size_t>(pozicia - 1);
    for (int r = 1; r < tab.RowCount(); ++r) {
        const std::string& code = tab.Cell(TDatabaza::kCodeColumn, r);
        if (code.empty()) continue;
        if (head(code, 3) != prefix || !ends_with(code, typRD)) continue;
        if (from > code.size() || code.substr(from, 7) != nazov_prvku) continue;
        cislo = r;
        return true;
    }
    return false;
}

void TDUNO_systems::dcb_predlzenieClick(Control&) {
    const std::string& t = dcb_predlzenie.Text;
    const int row = t == "200" ? 27 : t == "300" ? 28 : t == "500" ? 29 : t == "1000" ? 30 : 0;
    if (row != 0) nastav_volbu(spec_TABULKA, DN_v_stlpci, d_prechod_jednoplast1, row);
}

void TDUNO_systems::dcb_prisl_DLZClick(Control&) {
    const std::string& t = dcb_prisl_DLZ.Text;
    const int row = t == "150" ? 109 : t == "250" ? 110 : t == "500" ? 111 : 0;
    if (row != 0) nastav_volbu(spec_TABULKA, DN_v_stlpci, d_prisl_rvqf_3, row);
}

void TDUNO_systems::CB_nadstresna1Click(Control& Sender) {
    // A roof part is 8,5 cm high.
    auto pieces = [](const Control& height) {
        return std::to_string(najblizsie(static_cast<double>(Text_na_cislo(height.Text)) / 8.5));
    };
    for (const auto& [count, height] :
         {std::pair<Control*, const Control*>{&dCB_pris3, &CB_nadstresna1},
          {&dCB_pris2, &CB_nadstresna2},
          {&dCB_pris7, &CB_nadstresna3}}) {
        count->Text = pieces(*height);
        count->ItemIndex = -1;
        for (size_t i = 0; i < count->Items.size(); ++i)
            if (count->Items[i] == count->Text) count->ItemIndex = static_cast<int>(i);
    }
    d_MeidingerClick(Sender);
}

}  // namespace duno
