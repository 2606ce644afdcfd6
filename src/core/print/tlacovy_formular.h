#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/platform.h"
#include "base/string_grid.h"
#include "base/window_model.h"
#include "print/page_surface.h"
#include "print/page_texts.h"

namespace duno {

class Program;

// The print window "Tlač": three ready-made print variants, the print options, and on an
// administrator's installation the page preview. Its composer draws the packed quotation on
// the preview page, the printer or a PDF document.
struct Ttlacovy_formular : WindowModel {
    explicit Ttlacovy_formular(Program& program);

    Control PageControl1{registry, "PageControl1", ControlKind::PageControl};
    Control TabSheet1{registry, "TabSheet1", ControlKind::Panel, &PageControl1};
    Control Button1{registry, "Button1", ControlKind::Button, &TabSheet1};
    Control Button3{registry, "Button3", ControlKind::Button, &TabSheet1};
    Control TL_tlac_bez_cien{registry, "TL_tlac_bez_cien", ControlKind::Button, &TabSheet1};
    Control TL_ulozit_pdf{registry, "TL_ulozit_pdf", ControlKind::Button, &TabSheet1};
    // Where the last "Uložiť do PDF" wrote its file; hidden until then.
    Control LA_pdf_ulozene{registry, "LA_pdf_ulozene", ControlKind::Label, &TabSheet1};
    Control chb_obrazky{registry, "chb_obrazky", ControlKind::CheckBox, &TabSheet1};
    Control obr_velkost{registry, "obr_velkost", ControlKind::Edit, &TabSheet1};
    Control chb_prvok_podrobnost{registry, "chb_prvok_podrobnost", ControlKind::CheckBox,
                                 &TabSheet1};
    Control chb_prvok_cena1ks{registry, "chb_prvok_cena1ks", ControlKind::CheckBox, &TabSheet1};
    Control chb_tlac_bez_cien{registry, "chb_tlac_bez_cien", ControlKind::CheckBox, &TabSheet1};
    // "Priložiť nákres komína": one page with the chimney drawn to scale after the closing
    // block; the user's last choice is remembered.
    Control chb_nakres{registry, "chb_nakres", ControlKind::CheckBox, &TabSheet1};

    Control TAB_admin{registry, "TAB_admin", ControlKind::Panel, &PageControl1};
    Control TL_TLAC{registry, "TL_TLAC", ControlKind::Button, &TAB_admin};
    Control TL_printsetup{registry, "TL_printsetup", ControlKind::Button, &TAB_admin};
    Control TL_zobrazenie_1{registry, "TL_zobrazenie_1", ControlKind::Button, &TAB_admin};
    Control TL_zobrazenie2{registry, "TL_zobrazenie2", ControlKind::Button, &TAB_admin};
    Control TL_sipka_LL{registry, "TL_sipka_LL", ControlKind::Button, &TAB_admin};
    Control TL_sipka_L{registry, "TL_sipka_L", ControlKind::Button, &TAB_admin};
    Control TL_sipka_P{registry, "TL_sipka_P", ControlKind::Button, &TAB_admin};
    Control TL_sipka_PP{registry, "TL_sipka_PP", ControlKind::Button, &TAB_admin};
    Control LA_strana{registry, "LA_strana", ControlKind::Label, &TAB_admin};
    Control LA_pomlcka{registry, "LA_pomlcka", ControlKind::Label, &TAB_admin};
    Control LA_strana_pocet{registry, "LA_strana_pocet", ControlKind::Label, &TAB_admin};
    // Height: the visible height of the scroll area; Top: its vertical scroll position.
    Control ScrollBox1{registry, "ScrollBox1", ControlKind::Panel, &TAB_admin};
    Control Strana_IMG{registry, "Strana_IMG", ControlKind::Image, &ScrollBox1};
    Control SHAPE_podlozka{registry, "SHAPE_podlozka", ControlKind::Other, &ScrollBox1};

    // Composer state.
    std::string Meno_TL;
    int LIST_POCET = 1;
    bool font_velkost_pri = false;
    double PixelsPerMmX = 1.0, PixelsPerMmY = 1.0;
    struct Rect {
        double left = 0, top = 0, right = 0, bottom = 0;
    } R_Obrazok;  // in mm

    // The packed quotation the composer prints from; the print entry points it at the main
    // window's storage table. Null prints an empty table.
    const StringGrid* CP_data_tabulka = nullptr;
    // Draws the open assembly's drawing into the frame (millimetres); false when there is no
    // assembly to draw, and then the page is left out. The program connects it.
    std::function<bool(PageSurface&, double left, double top, double right, double bottom)>
        nakres_komina;
    // The front end's devices; without them nothing is drawn and nothing printed.
    PrintDevices* zariadenia = nullptr;

    // Handlers.
    void FormShow();
    void Button1Click();
    void Button3Click();
    void TL_tlac_bez_cienClick();
    void TL_TLACClick();
    void TL_sipka_LLClick(Control& Sender);
    void TL_zobrazenie_1Click();
    void TL_zobrazenie2Click();
    void TL_printsetupClick();
    void FormMouseWheel(bool down);
    // "Uložiť do PDF ...": the save dialog, then the pages the print would print.
    void TL_ulozit_pdfClick();

    // The options of a print button without printing (the command line uses them).
    enum class Variant { Standard, Extended, WithoutPrices };
    void nastav_variant(Variant v);
    // Composes every page as the print does into a PDF file written atomically. False, after
    // the message, when the composition or the write failed.
    bool uloz_pdf(const std::string& path);
    // The title of a print job and of a PDF: the open quotation's name.
    std::string nazov_dokumentu() const;

    // The composer and its drawing primitives.
    void Vykresli_Stranu_CP();
    void vypis_text(double X, double Y, const std::string& S);
    void vypis_text_pravo(double X, double Y, const std::string& S);
    void vypis_text_stred(double X, double Y, const std::string& S);
    void NastavFont(const std::string& Name, bool bold, bool italic, int Size);
    void NastavFont2(const PrintFont& font_XX);
    void Obdlznik_vypln(double X1, double Y1, double X2, double Y2, Rgb farba_pera,
                        Rgb farba_vypln);
    void Vykresli_Obrazok(const std::string& OBR1, double X1, double Y1, double X2, double Y2);

    // The main window's texts as the composer reads them.
    PageTexts citaj_texty() const;
    // The window's own font: what the page returns to after its header.
    PrintFont Font;

    // Surface counters of the last composition, for the benchmark and tests.
    int drawn_pages = 0;

  private:
    struct Composition;
    // Both passes over the quotation. With an opener, pass 2 opens the output and draws every
    // page into it; without one, the shown page goes to the preview. False when the
    // composition stopped on an error or the output did not open (already reported).
    bool compose(const std::function<PagedOutput*()>& open_output, PageSurface* preview);
    void set_color(Rgb c);
    void wire_events();
    // The program's dialogs: all the composer needs of the program.
    Dialogs& dialogs();

    Program& program_;
    PageSurface* List_Strany = nullptr;
    // Pixel font heights serve the fit-to-window preview only: on a printer's or a PDF's
    // resolution they would make the text unreadably small.
    bool pixel_fonts_ = false;
    PrintFont font_;
    ScratchSurface CISTY_obrazok;
};

}  // namespace duno
