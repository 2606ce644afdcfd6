// Reductions and the other sub-choices of the mask: the reduction selectors of the BQX and RVQ
// lines, the extension and accessory lengths and the roof-part heights.
#include <string>

#include "base/funkcie.h"
#include "base/line_families.h"
#include "catalogue/databaza.h"
#include "config/assembly_view.h"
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
    // After a false result the value must not be used: "12a" leaves 12 in it, and a text shorter
    // than three characters leaves it unchanged.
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

std::string rvq_reduction_list(const AssemblyView& w) {
    // The first character of the choice selects the file: "45" leads to "rvq red dn3 4.txt". An
    // empty choice leaves that place in the name empty.
    const std::string& ls = w.mask.dCB_LS.Text;
    return w.cesta + "settings\\rvq red dn3 " + head(ls, ls.empty() ? 0 : 1) + ".txt";
}

// Shows d_red1 with a catalogue element, or hides it with its caption and code cleared.
void offer_reduction(AssemblyView& w, const std::string& code, const std::string& caption) {
    const bool shown = !code.empty();
    w.mask.d_red1.Caption = caption;
    w.mask.d_red1.Hint = code;
    w.mask.d_red1.Enabled = shown;
    w.mask.d_red1.Visible = shown;
    w.mask.dCB_red1.Visible = shown;
}

}  // namespace

// Composes the code of the reduction from both diameters and the type and offers it if the
// catalogue has it. Only the BQX series searches for a substitute; in the RVQ series an unknown
// code hides the option.
void reduction_click(AssemblyView& w, Control& Sender) {
    const TDatabaza& db = w.catalogue;
    const std::string& type = w.mask.dCB_RTYP.Text;
    if (bqx_line(w.line.otvoreny_system)) {
        const std::string wanted = w.settings.get("predpona_redukcie_BQX") + w.mask.dR_DN1.Text +
                                   "/" + w.mask.dR_DN3.Text + " - " + type;
        // The composed code is kept here even when the catalogue does not have it.
        w.mask.i_red1.Hint = wanted;
        int found = 0;
        const bool known = db.Existuje_prvok(wanted);
        if (!known) {
            int to = 0, from = 0;
            for (const auto& [text, value] :
                 {std::pair<const std::string&, int&>{w.mask.dR_DN3.Text, to},
                  {w.mask.dR_DN1.Text, from}}) {
                // The check runs only when the exact code is unknown. A bad diameter ends the
                // click with a message before offer_reduction is reached, so the previous offer
                // stays visible.
                if (!leading_number(text, value)) {
                    w.dialogs.message("'" + head(text, 3) + "' nie je platné celé číslo.");
                    return;
                }
            }
            // The positions follow the composed code: three characters of prefix, DN1 from
            // position 4, a slash at 11 and DN3 from 12, each diameter seven characters long.
            // "150/200" to "200/250" widens, so DN3 is searched at 12; otherwise DN1 is searched
            // at 4.
            if (from < to)
                ExistujeRedukciaBQX(w, head(w.mask.dR_DN3.Text, 7), " - " + type, 12, found);
            else
                ExistujeRedukciaBQX(w, head(w.mask.dR_DN1.Text, 7), " - " + type, 4, found);
        }
        if (known)
            offer_reduction(w, wanted, db.Text_Prvok_STLPEC(wanted, 8, w.dialogs) + " " + wanted);
        else
            offer_reduction(w, "", "");
        // A substitute replaces the empty offer made just above. The option then carries the code
        // that was found, while its caption still names the wanted one.
        if (found != 0) {
            const std::string code = db.TAB1.Cell(TDatabaza::kCodeColumn, found);
            offer_reduction(w, code, db.Text_Prvok_STLPEC(code, 8, w.dialogs) + " " + wanted);
        }
        return;
    }
    if (rvq_line(w.line.otvoreny_system)) {
        // The diameters are reloaded only when dCB_LS itself was changed. If the file cannot be
        // read, the old items stay.
        if (&Sender == &w.mask.dCB_LS) {
            std::vector<std::string> items;
            if (w.files.list(rvq_reduction_list(w), items)) w.mask.dR_DN3.Items = std::move(items);
        }
        const std::string wanted = w.settings.get("predpona_redukcie_RVQ") + w.mask.dR_DN1.Text +
                                   "/" + w.mask.dR_DN3.Text + " - " + type;
        w.mask.i_red1.Hint = wanted;
        if (db.Existuje_prvok(wanted))
            offer_reduction(w, wanted, db.Text_Prvok_STLPEC(wanted, 8, w.dialogs) + " " + wanted);
        else
            offer_reduction(w, "", "");
    }
}

bool ExistujeRedukciaBQX(const AssemblyView& w, const std::string& nazov_prvku,
                         const std::string& typRD, int pozicia, int& cislo) {
    // Returns the first matching catalogue row in cislo; zero means none, which is unambiguous
    // because the search starts at row 1.
    cislo = 0;
    if (nazov_prvku.empty() || pozicia < 1) return false;
    const std::string prefix = w.settings.get("predpona_redukcie_BQX");
    const auto& tab = w.catalogue.TAB1;
    const size_t from = static_cast<size_t>(pozicia - 1);
    for (int r = 1; r < tab.RowCount(); ++r) {
        const std::string& code = tab.Cell(TDatabaza::kCodeColumn, r);
        if (code.empty()) continue;
        // Exactly three bytes of the code are compared with the prefix, so a setting of another
        // length matches no full code.
        if (head(code, 3) != prefix || !ends_with(code, typRD)) continue;
        // substr throws when its start lies beyond the end, so short codes are rejected first.
        if (from > code.size() || code.substr(from, 7) != nazov_prvku) continue;
        cislo = r;
        return true;
    }
    return false;
}

void extension_click(AssemblyView& w) {
    const std::string& t = w.mask.dcb_predlzenie.Text;
    // Translates the length into a row of the mask's table, "500" into row 29 for example. Any
    // other text gives zero and leaves the option as it was.
    const int row = t == "200" ? 27 : t == "300" ? 28 : t == "500" ? 29 : t == "1000" ? 30 : 0;
    if (row != 0)
        w.nastav_volbu(w.mask.spec_TABULKA, w.line.DN_v_stlpci, w.mask.d_prechod_jednoplast1, row);
}

void rvqf_length_click(AssemblyView& w) {
    const std::string& t = w.mask.dcb_prisl_DLZ.Text;
    const int row = t == "150" ? 109 : t == "250" ? 110 : t == "500" ? 111 : 0;
    if (row != 0)
        w.nastav_volbu(w.mask.spec_TABULKA, w.line.DN_v_stlpci, w.mask.d_prisl_rvqf_3, row);
}

void roof_height_click(AssemblyView& w, Control& Sender) {
    // A roof part is 8,5 cm high.
    auto pieces = [](const Control& height) {
        return std::to_string(najblizsie(static_cast<double>(Text_na_cislo(height.Text)) / 8.5));
    };
    // The pairs do not follow the numbering: the first height sets the count of accessory 3, the
    // second that of accessory 2 and the third that of accessory 7.
    for (const auto& [count, height] :
         {std::pair<Control*, const Control*>{&w.mask.dCB_pris3, &w.mask.CB_nadstresna1},
          {&w.mask.dCB_pris2, &w.mask.CB_nadstresna2},
          {&w.mask.dCB_pris7, &w.mask.CB_nadstresna3}}) {
        count->Text = pieces(*height);
        // The computed count need not be among the offered items; the index then stays at -1 while
        // the text keeps the count. A height of 34 gives "4".
        count->ItemIndex = -1;
        for (size_t i = 0; i < count->Items.size(); ++i)
            if (count->Items[i] == count->Text) count->ItemIndex = static_cast<int>(i);
    }
    // Comes after the counts, because the click rebuilds the list from them.
    mask_option_click(w, Sender);
}

}  // namespace duno
