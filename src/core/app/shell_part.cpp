/*
 * Sets up the fixed frame of the main window in its starting state. All the work is done once, in
 * the constructor: the initialiser list creates the controls in the given registry and ties nested
 * ones to their panel or menu, then the body sets sizes, captions and what is hidden or disabled.
 * No event handler is attached here, so a control added here does nothing until other code gives
 * it one.
 */
#include "app/shell_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

// Members are built in the order the header declares them, whatever the order written here. A
// panel or menu must therefore be declared before the controls that take its address as their last
// argument, as Panel_sumar comes before Panel_skonto.
ShellPart::ShellPart(ControlRegistry& r)
    : Panel_obsluha(r, "Panel_obsluha", K::Panel),
      iDunoOtvorVytvor(r, "iDunoOtvorVytvor", K::Image, &Panel_obsluha),
      TL_CP_vytvorit(r, "TL_CP_vytvorit", K::Button, &Panel_obsluha),
      TL_CP_otvorit(r, "TL_CP_otvorit", K::Button, &Panel_obsluha),
      Panel_volba_systemu(r, "Panel_volba_systemu", K::Panel),
      Panel_maska_specifikacie(r, "Panel_maska_specifikacie", K::Panel),
      Panel_specifikacia(r, "Panel_specifikacia", K::Panel, &Panel_maska_specifikacie),
      Panel_hlavicka(r, "Panel_hlavicka", K::Panel, &Panel_specifikacia),
      Panel_zakladne_nastavenia(r, "Panel_zakladne_nastavenia", K::Panel,
                                &Panel_maska_specifikacie),
      Panel_sumar(r, "Panel_sumar", K::Panel),
      Panel_skonto(r, "Panel_skonto", K::Panel, &Panel_sumar),
      duno_panel(r, "duno_panel", K::Panel),
      StatusBar1(r, "StatusBar1", K::Other),
      cbxVclStyles(r, "cbxVclStyles", K::ComboBox),
      MenuCenovaPonuka(r, "MenuCenovaPonuka", K::MenuItem),
      TL_m_vytvorit(r, "TL_m_vytvorit", K::MenuItem, &MenuCenovaPonuka),
      TL_m_Otvorit(r, "TL_m_Otvorit", K::MenuItem, &MenuCenovaPonuka),
      TL_m_ulozit(r, "TL_m_ulozit", K::MenuItem, &MenuCenovaPonuka),
      TL_m_ulozit_ako(r, "TL_m_ulozit_ako", K::MenuItem, &MenuCenovaPonuka),
      TL_m_ulozit_verziu(r, "TL_m_ulozit_verziu", K::MenuItem, &MenuCenovaPonuka),
      TL_m_prepocitat(r, "TL_m_prepocitat", K::MenuItem, &MenuCenovaPonuka),
      TL_m_porovnat(r, "TL_m_porovnat", K::MenuItem, &MenuCenovaPonuka),
      TL_m_zavriet(r, "TL_m_zavriet", K::MenuItem, &MenuCenovaPonuka),
      TL_m_vytlacit(r, "TL_m_vytlacit", K::MenuItem, &MenuCenovaPonuka),
      TL_m_ukoncit_program(r, "TL_m_ukoncit_program", K::MenuItem, &MenuCenovaPonuka),
      MenuPomocnik(r, "MenuPomocnik", K::MenuItem),
      Overinovverziu1(r, "Overinovverziu1", K::MenuItem, &MenuPomocnik),
      Overidostupnosnovejverziedatabzy1(r, "Overidostupnosnovejverziedatabzy1", K::MenuItem,
                                        &MenuPomocnik),
      Manul1(r, "Manul1", K::MenuItem, &MenuPomocnik),
      Hlavika1(r, "Hlavika1", K::MenuItem, &MenuPomocnik),
      Zobrazovasumr1(r, "Zobrazovasumr1", K::MenuItem, &MenuPomocnik),
      SpodninformanriadokoCP1(r, "SpodninformanriadokoCP1", K::MenuItem, &MenuPomocnik),
      NastaveniaDUNOSystems1(r, "NastaveniaDUNOSystems1", K::MenuItem, &MenuPomocnik),
      Oprograme1(r, "Oprograme1", K::MenuItem, &MenuPomocnik),
      Webstranka1(r, "Webstranka1", K::MenuItem, &MenuPomocnik),
      StiahnutInstalovat(r, "StiahnutInstalovat", K::MenuItem, &MenuPomocnik),
      Stiahnprogram1(r, "Stiahnprogram1", K::MenuItem, &MenuPomocnik),
      oTypUzivatel(r, "oTypUzivatel", K::MenuItem, &MenuPomocnik),
      Generovazostavz1(r, "Generovazostavz1", K::MenuItem, &MenuPomocnik),
      MenuAutoUpgrade(r, "MenuAutoUpgrade", K::MenuItem) {
    // Only this panel and Panel_zakladne_nastavenia get a size here.
    Panel_obsluha.Width = 700;
    Panel_obsluha.Height = 328;
    // By the usual button convention the ampersand marks the shortcut letter, V here and O below.
    // The runs of spaces are part of the caption text.
    TL_CP_vytvorit.Caption = "            &Vytvoriť novú               cenovú ponuku";
    TL_CP_otvorit.Caption = "       &Otvoriť existujúcu         cenovú ponuku";
    Panel_zakladne_nastavenia.Width = 900;
    Panel_zakladne_nastavenia.Height = 350;
    // One text for each entry of kStatusPanelWidths, in the same order: the first goes with width
    // 100, the empty second with 250. Keep both at six entries.
    StatusBar1.Items = {"DUNO Systems", "", "", "", "", ""};
    cbxVclStyles.Visible = false;

    MenuCenovaPonuka.Caption = "Cenová ponuka - DUNO Systems";
    TL_m_vytvorit.Caption = "Vytvoriť novú";
    TL_m_Otvorit.Caption = "Otvoriť ...";
    TL_m_ulozit.Caption = "Uložiť";
    TL_m_ulozit_ako.Caption = "Uložiť ako ...";
    // The item still exists while hidden, so code that refers to it keeps working.
    TL_m_ulozit_ako.Visible = false;
    TL_m_ulozit_verziu.Caption = "Uložiť ako novú verziu";
    TL_m_prepocitat.Caption = "Prepočítať podľa aktuálneho cenníka";
    TL_m_porovnat.Caption = "Porovnať s …";
    // These three start disabled and nothing in this constructor enables them. The loop goes over
    // pointers so that it changes the members themselves, not copies.
    for (Control* c : {&TL_m_ulozit_verziu, &TL_m_prepocitat, &TL_m_porovnat}) c->Enabled = false;
    TL_m_zavriet.Caption = "Zavrieť";
    TL_m_vytlacit.Caption = "Vytlačiť ...";
    TL_m_ukoncit_program.Caption = "Ukončiť prácu v programe";

    // This caption does not decide what belongs to the menu; the pointer passed in the initialiser
    // list does.
    MenuPomocnik.Caption = "Pomocník";
    Overinovverziu1.Caption = "Overiť dostupnosť novej verzie programu DUNO";
    Overidostupnosnovejverziedatabzy1.Caption = "Overiť dostupnosť novej verzie databázy";
    Manul1.Caption = "Manuál v PDF";
    Hlavika1.Caption = "Zobrazovať hlavičku CP";
    Zobrazovasumr1.Caption = "Zobrazovať sumár";
    SpodninformanriadokoCP1.Caption = "Spodný informačný riadok o CP";
    NastaveniaDUNOSystems1.Caption = "Nastavenia DUNO Systems";
    Oprograme1.Caption = "O programe";
    StiahnutInstalovat.Caption = "Stiahnuť a naištalovať priamo";
    Stiahnprogram1.Caption = "Stiahnuť program cez web";
    oTypUzivatel.Caption = "DUNO";
    Generovazostavz1.Caption = "Generovať zostavy";
    // Created without an enclosing menu, so it stands beside the two menus rather than in one. The
    // text is set now, and showing the item later takes only Visible.
    MenuAutoUpgrade.Caption = "( Vypnuté automatické novej verzie sťahovanie )";
    MenuAutoUpgrade.Visible = false;
}

}  // namespace duno
