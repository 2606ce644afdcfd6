/*
 * Fills five edits from a text file each time the window is shown and writes them back when the
 * button is clicked, then hides the window. A line's position is the only link between the file
 * and an edit, so the edit lists in the load and the save must keep the same order.
 */
#include "settings/nastavenia.h"

#include "base/funkcie.h"

namespace duno {
namespace {
using K = ControlKind;
}

// The flag is held by reference, so the caller's bool must outlive this window.
TNastavenia::TNastavenia(const bool& adminMode, Dialogs* dialogs)
    : WindowModel("Nastavenia", "Nastavenia"),
      Ed_n1(registry, "Ed_n1", K::Edit),
      Ed_n2(registry, "Ed_n2", K::Edit),
      Ed_kontakt(registry, "Ed_kontakt", K::Edit),
      Ed_mail(registry, "Ed_mail", K::Edit),
      ED_ident(registry, "ED_ident", K::Edit),
      Button1(registry, "Button1", K::Button),
      TabHlavne(registry, "TabHlavne", K::Panel),
      TabOstatne(registry, "TabOstatne", K::Panel),
      CHB_skonto(registry, "CHB_skonto", K::CheckBox, &TabOstatne),
      TabAdmin(registry, "TabAdmin", K::Panel),
      adminMode_(adminMode),
      dialogs_(dialogs) {
    Self.Width = 728;
    Self.Height = 433;
    ED_ident.Enabled = false;
    ED_ident.ReadOnly = true;
    Button1.Caption = "Uložiť nastavenia / Zavrieť okno";
    TabHlavne.Caption = "Hlavné nastavenia";
    TabOstatne.Caption = "Ostatné nastavenia";
    CHB_skonto.Caption = "SKONTO";
    TabAdmin.Caption = "Administrátor";
    Button1.OnClick = [this](Control&) { Button1Click(); };
}

void TNastavenia::nacitaj_nastavenia() {
    const std::string path = cesta() + kRelativePath;
    if (!subor_existuje(path)) {
        // The edits are not touched on this path, nor after a failed read: they keep the text they
        // had.
        vytvor_subor(path);
        return;
    }
    std::vector<std::string> lines;
    if (!read_text_lines(path, lines)) {
        if (dialogs_) dialogs_->message("chyba otvarania");
        return;
    }
    Control* edits[] = {&Ed_n1, &Ed_n2, &Ed_kontakt, &Ed_mail, &ED_ident};
    // A shorter file blanks the remaining edits: with three lines, Ed_mail and ED_ident become
    // empty. Lines after the fifth are ignored.
    for (size_t i = 0; i < 5; ++i) edits[i]->Text = i < lines.size() ? lines[i] : std::string();
}

void TNastavenia::ulozit_nastavenia() {
    // The five lines replace the file in one step: a process ended half-way leaves the old
    // file, never an empty or partial one.
    const std::string path = cesta() + kRelativePath;
    std::vector<std::string> lines;
    for (Control* e : {&Ed_n1, &Ed_n2, &Ed_kontakt, &Ed_mail, &ED_ident}) lines.push_back(e->Text);
    if (!write_text_lines(path, lines) && dialogs_) dialogs_->message("chyba ukladania");
    // Reached whether or not the write succeeded.
    Self.Visible = false;
}

void TNastavenia::FormShow() {
    nacitaj_nastavenia();
    TabOstatne.Visible = adminMode_;
    TabAdmin.Visible = adminMode_;
    Self.Visible = true;
}

void TNastavenia::Button1Click() { ulozit_nastavenia(); }

}  // namespace duno
