// The page composer of the print window: both passes over the packed quotation, the page
// frame, the product-line block, the element rows, the totals rows and the closing block.

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "print/formatuj_cislo.h"
#include "print/tlacovy_formular.h"

namespace duno {
namespace {

constexpr double kPageBottom = 280;  // the footer begins here
// Top of the repeated headings: their rule ends at y 25, where the rows begin.
constexpr double kContinuedHeadings = 19;
// Room of a detail line from x 50 to the right margin at x 205, less a little for the
// devices whose hinted texts come out wider than the print-scale measure.
constexpr double kDetailsWidth = 205 - 50 - 3;

// A picture size that is not a whole number ends the composition.
struct CompositionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int strict_int(const std::string& text) {
    size_t i = 0;
    const std::string t = text;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i == t.size()) throw CompositionError("'" + text + "' nie je platné celé číslo.");
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9' || v > 1000000000LL)
            throw CompositionError("'" + text + "' nie je platné celé číslo.");
        v = v * 10 + (t[i] - '0');
    }
    if (v > 2147483647LL) throw CompositionError("'" + text + "' nie je platné celé číslo.");
    return static_cast<int>(neg ? -v : v);
}

// The text cut at a character boundary, with "…", so that it fits into the width; the long
// assembly texts would otherwise run into the type column beside them.
std::string fit_width(PageSurface& s, const std::string& text, double maxMm) {
    if (s.text_width(text) <= maxMm) return text;
    std::string t = text;
    while (!t.empty()) {
        do t.pop_back();
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80);
        if (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0xC0) t.pop_back();
        while (!t.empty() && t.back() == ' ') t.pop_back();
        if (s.text_width(t + "…") <= maxMm) return t + "…";
    }
    return t;
}

// The text broken into lines no wider than `maxMm`: at spaces where it can, inside a word
// only where the word alone is wider. The spaces at a break are dropped.
std::vector<std::string> wrap_lines(const std::string& text, double maxMm,
                                    const std::function<double(const std::string&)>& width) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (!rest.empty() && width(rest) > maxMm) {
        // The character boundaries, then the longest head that fits, by halving.
        std::vector<size_t> ends;
        for (size_t i = 1; i <= rest.size(); ++i)
            if (i == rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80)
                ends.push_back(i);
        size_t lo = 0, hi = ends.size() - 1;  // ends[hi] is the whole rest, which does not fit
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (width(rest.substr(0, ends[mid])) <= maxMm)
                lo = mid + 1;
            else
                hi = mid;
        }
        const size_t fit = lo == 0 ? ends[0] : ends[lo - 1];  // at least one character
        if (fit >= rest.size()) break;                        // a single character
        size_t cut = fit;
        if (rest[fit] != ' ') {
            const size_t space = rest.rfind(' ', fit);
            if (space != std::string::npos && rest.find_first_not_of(' ') < space) cut = space;
        }
        std::string head = rest.substr(0, cut);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        lines.push_back(std::move(head));
        rest.erase(0, next);
    }
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
    return lines;
}

bool in_list(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

// The state of one call: the inputs and the cursor.
struct Ttlacovy_formular::Composition {
    const StringGrid& t;
    PageTexts x;
    float f = 1;     // VAT factor, single precision
    double xN = 50;  // left edge of the name column
    double y = 0;    // vertical cursor
    int row = 0;     // table row index, carried over from page to page
    int page = 0;    // page number within the pass
    bool full = false;
    const std::string& c(int col, int r) const { return t.Cell(col, r); }
    // Money computed on the page: the field's amount, times the factor where asked, in
    // single precision, in the number pattern, then in the printed form with the euro sign.
    std::string money(const std::string& field, bool withVat) const {
        float v = Text_na_cislo(field);
        if (withVat) v = static_cast<float>(v * f);
        return Formatuj_cislo(Cislo_na_text(v)) + " €";
    }
};

void Ttlacovy_formular::set_color(Rgb c) {
    font_.color = c;
    if (List_Strany) List_Strany->set_font(font_);
}

void Ttlacovy_formular::vypis_text(double X, double Y, const std::string& S) {
    List_Strany->text(X, Y, S);
}

void Ttlacovy_formular::vypis_text_pravo(double X, double Y, const std::string& S) {
    // Fixed pitch is asked for so that amounts line up; Arial keeps its face and its figures
    // are of one width, so the surface measures the font it draws.
    font_.fixed_pitch = true;
    List_Strany->set_font(font_);
    List_Strany->text_right(X + 20, Y, S);
}

void Ttlacovy_formular::vypis_text_stred(double X, double Y, const std::string& S) {
    List_Strany->text_centre(X, Y, S);
}

void Ttlacovy_formular::NastavFont(const std::string& Name, bool bold, bool italic, int Size) {
    const Rgb color = font_.color;
    font_ = PrintFont{};
    font_.name = Name;
    font_.bold = bold;
    font_.italic = italic;
    font_.size = Size;
    font_.pixels = pixel_fonts_;
    // A pixel height above the size the point size has at the page's scale makes the texts
    // of a small page run into each other: such a height is brought down to that size.
    if (pixel_fonts_) {
        const double toScale = Size * 25.4 / 72.0 * PixelsPerMmY;
        font_.size = std::max(1, std::min(Size, static_cast<int>(std::floor(toScale))));
    }
    font_.color = color;
    font_.charset = 238;
    font_.fixed_pitch = false;
    List_Strany->set_font(font_);
}

void Ttlacovy_formular::NastavFont2(const PrintFont& font_XX) {
    font_ = font_XX;
    List_Strany->set_font(font_);
}

void Ttlacovy_formular::Obdlznik_vypln(double X1, double Y1, double X2, double Y2, Rgb farba_pera,
                                       Rgb farba_vypln) {
    List_Strany->fill_rect(X1, Y1, X2, Y2, farba_pera, farba_vypln);
}

void Ttlacovy_formular::Vykresli_Obrazok(const std::string& OBR1, double X1, double Y1, double X2,
                                         double Y2) {
    if (OBR1.empty()) return;
    List_Strany->picture(OBR1, X1, Y1, X2, Y2);
    R_Obrazok = {X1, Y1, X2, Y2};
}

void Ttlacovy_formular::Vykresli_Stranu_CP() {
    if (!zariadenia) return;
    if (Meno_TL != TL_TLAC.Name) {
        int strana = Text_na_cele_cislo(LA_strana.Caption);
        if (Meno_TL == TL_sipka_L.Name) strana -= 1;
        if (Meno_TL == TL_sipka_P.Name) strana += 1;
        if (Meno_TL == TL_sipka_LL.Name) strana = 1;
        if (Meno_TL == TL_sipka_PP.Name) strana = LIST_POCET;
        if (strana < 1) strana = 1;
        if (strana > LIST_POCET) strana = LIST_POCET;
        LA_strana.Caption = std::to_string(strana);
        PageSurface& preview = zariadenia->blank_preview(Strana_IMG.Width, Strana_IMG.Height);
        compose({}, &preview);
        return;
    }
    if (!zariadenia->print_dialog(nazov_dokumentu(), 1, 15)) return;
    // The job opens when the drawing pass begins, so a composition that fails while counting
    // sends nothing to the printer.
    std::unique_ptr<PagedOutput> job;
    const bool ok = compose(
        [&]() -> PagedOutput* {
            job = zariadenia->begin_print_job(nazov_dokumentu());
            if (!job) dialogs().message("Tlačiareň sa nepodarilo otvoriť.");
            return job.get();
        },
        nullptr);
    if (job && !job->finish() && ok) dialogs().message("Tlač sa nepodarila.");
}

bool Ttlacovy_formular::compose(const std::function<PagedOutput*()>& open_output,
                                PageSurface* preview) {
    PagedOutput* out = nullptr;
    static const StringGrid kEmpty;
    Composition k{CP_data_tabulka ? *CP_data_tabulka : kEmpty, citaj_texty()};
    k.f = static_cast<float>(1.0f + Text_na_cislo(k.x.ZA_ED_DPH) / 100.0f);
    if (preview) {
        PixelsPerMmX = preview->pixels_per_mm_x();
        PixelsPerMmY = preview->pixels_per_mm_y();
    }
    const int shown = Text_na_cele_cislo(LA_strana.Caption);
    const int lastRow = k.t.RowCount() - 1;
    const std::vector<std::string>& meters = k.x.Kody_beznych_metrov;
    const bool perPiece = chb_prvok_cena1ks.Checked;
    const bool prices = chb_tlac_bez_cien.Checked;
    drawn_pages = 0;
    font_ = Font;
    pixel_fonts_ = font_velkost_pri && !open_output;

    auto header = [&] {
        NastavFont("Arial", true, false, 10);
        set_color(farby::seda);
        if (k.x.LA_maloobchod == "Veľkoobchod") vypis_text(130, 6, k.x.LA_maloobchod);
        // A number wider than its room (a revision after it, a long number) moves left with
        // its caption, so it ends at the right margin instead of running off the page.
        const double over =
            std::max(0.0, List_Strany->text_width(k.x.cislo_ponuky_label) - (205.0 - 195.0));
        vypis_text(175 - over, 6, k.x.HL_LA_ponuka_cislo);
        set_color(farby::cierna);
        vypis_text(195 - over, 6, k.x.cislo_ponuky_label);
        NastavFont("Arial", true, false, 14);
        set_color(farby::tmavocervena);
        vypis_text_stred(128, 11, k.x.HL_LA_Orientacna_ponuka);
        Obdlznik_vypln(20, 17, 205, 18, farby::tmavocervena, farby::tmavocervena);
        Vykresli_Obrazok(k.x.LOGO_IMAGE, 10, 5, 50, 18);
        NastavFont2(Font);
    };

    auto product_line = [&] {
        const std::string& system = k.c(2, 102);
        const bool kamir = system == "KAMIR";
        double& y = k.y;
        set_color(farby::cierna);
        if (!k.x.I_logo_systemu2.empty() && subor_existuje(k.x.I_logo_systemu2))
            Vykresli_Obrazok(k.x.I_logo_systemu2, 144, y, 204, y + 15);
        // Both texts end before the type column at x 95.
        NastavFont("Arial", true, false, 12);
        vypis_text(11, y + 2, fit_width(*List_Strany, k.c(4, 107), 82));
        NastavFont("Arial", false, false, 8);
        vypis_text(11, y + 10, fit_width(*List_Strany, k.c(5, 107), 82));
        NastavFont("Arial", false, true, 8);
        vypis_text(95, y + 1, "Typ: ");
        NastavFont("Arial", true, false, 10);
        vypis_text_pravo(120, y + 1, system);
        NastavFont("Arial", false, true, 8);
        vypis_text(95, y + 5.5, "Výška komína:");
        NastavFont("Arial", true, false, 10);
        vypis_text_pravo(120, y + 5.5, k.c(3, 102) + " m");
        NastavFont("Arial", false, true, 8);
        vypis_text(95, y + 10, kamir ? "Priedchu:" : "Svetlosť prieduchu:");
        NastavFont("Arial", true, false, 10);
        const std::string& d1 = k.c(5, 102);
        const std::string& d2 = k.c(6, 102);
        std::string flue;
        if (d2.empty())
            flue = kamir ? d1 + "/" + d1 : d1;
        else if (kamir) {
            flue = d1 + "/" + d1 + "-" + d2 + "/" + d2;
            NastavFont("Arial", false, false, 8);
        } else
            flue = d1 + "/" + d2;
        vypis_text_pravo(120, y + 10, flue);
        if (kamir) k.xN = 22;
        if (system == "ZENTA") k.xN = 40;
        y += 15;
    };

    auto headings_at = [&](double y) {
        const int r = 111;
        NastavFont("Arial", false, true, 7);
        vypis_text(10, y + 2, k.c(3, r));
        vypis_text(k.xN, y + 2, k.c(4, r));
        vypis_text_pravo(140, y + 2, k.c(5, r));
        if (prices) vypis_text_pravo(180, y + 2, k.c(perPiece ? 22 : 23, r));
        vypis_text_pravo(160, y + 2, k.c(perPiece ? 8 : 9, r));
        Obdlznik_vypln(10, y + 5.8, 205, y + 6, farby::cierna, farby::cierna);
    };
    auto headings = [&] {
        headings_at(k.y);
        k.y += 5;
    };
    // A continuation page repeats the headings in the band between the header rule (y 18)
    // and the rows' top (y 25), so its rows keep their places and the pages their breaks.
    auto continued_headings = [&] {
        if (k.page == 1 || k.row <= 111) return;
        headings_at(kContinuedHeadings);
        NastavFont2(Font);
    };

    auto element = [&](int r) {
        double& y = k.y;
        if (chb_obrazky.Checked) {
            const std::string file = picture_path(k.x.cesta, k.c(15, r));
            if (!file.empty() && subor_existuje(file)) {
                const int s = strict_int(obr_velkost.Text);
                y += 1;
                // Only a page someone sees loads the picture; the flow is the same either way.
                int w = 0, h = 0;
                if (List_Strany->visible() && List_Strany->picture_size(file, w, h) && h > 0)
                    Vykresli_Obrazok(file, 35, y,
                                     35 + static_cast<double>(static_cast<long long>(s) * w / h),
                                     y + s);
                y += s - 5;
            }
        }
        if (chb_prvok_podrobnost.Checked) {
            NastavFont("Arial", false, true, 6);
            const std::string details =
                "[ Cena 1ks " + k.c(6, r) + " €, Hmotnosť 1ks: " + k.c(8, r) + "kg, A/B/C " +
                k.c(10, r) + "/" + k.c(11, r) + "/" + k.c(12, r) + ",  " + k.c(18, r) + ",  " +
                k.c(19, r) + ", " + k.c(16, r) + " " + k.c(17, r) + " ]";
            // A line that would run past the right margin goes on below. The breaks are
            // measured at print scale, alike on every surface, so both passes break the
            // pages at the same rows.
            PrintFont scale = font_;
            scale.pixels = false;
            scale.size = 6;  // as asked: a pixel height may have been brought down
            for (const std::string& line :
                 wrap_lines(details, kDetailsWidth, [&](const std::string& t) {
                     return zariadenia->print_text_width(scale, t);
                 })) {
                vypis_text(50, y + 2, line);
                y += 3;
            }
        }
        NastavFont("Arial", false, false, 8);
        const std::string& code = k.c(3, r);
        const std::string& alternative = k.c(24, r);
        vypis_text(10, y + 2, alternative.empty() ? code : alternative);
        vypis_text(k.xN, y + 2, k.c(4, r));
        vypis_text_pravo(140, y + 2, k.c(5, r) + (in_list(meters, code) ? " m" : " ks"));
        if (prices) vypis_text_pravo(180, y + 2, Formatuj_cislo(k.c(perPiece ? 22 : 23, r)) + " €");
        vypis_text_pravo(160, y + 2, Formatuj_cislo(k.c(perPiece ? 8 : 9, r)) + " kg");
        y += 5;
    };

    auto totals = [&] {
        double& y = k.y;
        const bool withPrice = prices && !k.x.VlastnaCena;
        y += 1;
        Obdlznik_vypln(10, y + 0.8, 205, y + 1, farby::cierna, farby::cierna);
        y += 2;
        NastavFont("Arial", true, false, 8);
        vypis_text(120, y, "Orientačná hmotnosť:");
        vypis_text_pravo(160, y, Formatuj_cislo(k.c(3, 106)) + " kg");
        if (withPrice) vypis_text_pravo(180, y, Formatuj_cislo(k.c(6, 106)) + " €");
        y += 5;
        if (Text_na_cislo(k.c(3, 107)) > 1) {
            NastavFont("Arial", true, false, 8);
            vypis_text(10, y, k.c(4, 107));
            vypis_text(55, y, "Počet komínových zostáv:");
            vypis_text(140, y, k.c(3, 107) + " ks");
            vypis_text_pravo(160, y, Formatuj_cislo(k.c(4, 106)) + " kg");
            if (withPrice) vypis_text_pravo(180, y, Formatuj_cislo(k.c(8, 106)) + " €");
            y += 5;
        }
        Obdlznik_vypln(10, y + 0.8, 205, y + 1, farby::cierna, farby::cierna);
    };

    auto closing = [&] {
        const PageTexts& x = k.x;
        const double q = k.y;
        set_color(farby::cierna);
        Obdlznik_vypln(10, q + 1, 205, q + 2, farby::tmavocervena, farby::tmavocervena);
        auto label = [&](double lx, double ly, const std::string& s) {
            NastavFont("Arial", false, true, 8);
            vypis_text(lx, ly, s);
        };
        auto value = [&](double vx, double vy, const std::string& s) {
            NastavFont("Arial", true, false, 8);
            vypis_text(vx, vy, s);
        };
        label(15, q + 5, x.ZA_LA_vypracoval);
        for (size_t i = 0; i < 3; ++i) value(45, q + 5 + 5.0 * i, memo_line(x.ZA_Memo1, i));
        Obdlznik_vypln(10, q + 20, 110, q + 24, farby::strieborna, farby::strieborna);
        label(15, q + 20, x.ZA_LA_dna);
        label(50, q + 20, x.ZA_LA_platnost);
        value(30, q + 20, x.Datum_vyhotovenia);
        value(82, q + 20, x.Datum_platnosti);
        label(15, q + 25, x.ZA_LA_urcene_pre);
        for (size_t i = 0; i < 2; ++i)
            value(45, q + 25 + 5.0 * i, memo_line(x.ZA_memo_odberatel, i));
        label(15, q + 35, x.ZA_LA_kontakt);
        value(45, q + 35, x.ZA_kontakt);
        label(15, q + 40, x.ZA_LA_mail);
        value(45, q + 40, x.ZA_email);
        for (size_t i = 0; i < 3; ++i) value(15, q + 45 + 5.0 * i, memo_line(x.SU_ME_text1, i));

        auto amount = [&](double ay, const std::string& s) {
            NastavFont("Arial", true, false, 8);
            vypis_text_pravo(180, ay, s);
        };
        label(120, q + 5, x.ZA_cena_zostam);
        amount(q + 5, k.money(x.ZA_ED_cena_material, true));
        if (Text_na_cislo(x.ZA_ED_zlava) > 0) {
            label(120, q + 10, x.ZA_LA_zlava);
            const std::string rates = Text_na_cislo(x.ZA_ED_zlava2) > 0
                                          ? " [ " + x.ZA_ED_zlava + "% + " + x.ZA_ED_zlava2 + "% ]"
                                          : " [ " + x.ZA_ED_zlava + "% ]";
            value(160, q + 10, rates);
            amount(q + 10, k.money(x.ZA_ED_cena_material_zlava, true));
        }
        double r = q + 20;
        auto line = [&](bool when, const std::string& caption, const std::string& money) {
            if (!when) return;
            label(120, r, caption);
            amount(r, money);
            r += 5;
        };
        line(!x.SU_doprava.empty(), x.SU_LA_doprava, k.money(x.SU_doprava, true));
        line(!x.SU_montaz.empty(), x.SU_LA_montaz, k.money(x.SU_montaz, true));
        line(!x.SU_ED2_ine.empty(), x.SU_ED1_ine, k.money(x.SU_ED2_ine, true));
        line(x.CB_ex_dor_Checked, x.CB_ex_dor, k.money(x.SU_ED2_expressDPH, false));

        const double b = r + 4;
        set_color(farby::biela);
        Obdlznik_vypln(110, b, 205, b + 11, farby::tmavocervena, farby::tmavocervena);
        NastavFont("Arial", false, true, 10);
        vypis_text(120, b + 1, x.ZA_LA_cena_bez_DPH);
        vypis_text(120, b + 6, x.ZA_LA_cena_s_DPH);
        NastavFont("Arial", true, false, 10);
        vypis_text(160, b + 6, x.ZA_ED_DPH + "% ");
        vypis_text_pravo(180, b + 1, Formatuj_cislo(x.ZA_LA_h_cena_bez_DPH) + " €");
        vypis_text_pravo(180, b + 6, Formatuj_cislo(x.ZA_LA_h_cena_s_DPH) + " €");

        const double s = b + 12;
        if (Text_na_cislo(x.SKONTO_ED_vyska) > 0) {
            Obdlznik_vypln(110, s + 1, 205, s + 21, farby::seda, farby::seda);
            NastavFont("Arial", false, true, 10);
            vypis_text(120, s + 3, x.SKONTO_LA);
            NastavFont("Arial", true, false, 10);
            vypis_text(160, s + 3, x.SKONTO_ED_vyska + "%");
            vypis_text_pravo(180, s + 3, Formatuj_cislo(x.SKONTO_LA_vyska) + " €");
            NastavFont("Arial", false, false, 8);
            vypis_text(120, s + 8, x.ZA_LA_cena_bez_DPH);
            vypis_text_pravo(180, s + 8, Formatuj_cislo(x.SKONTO_LA_bez_dpH) + " €");
            NastavFont("Arial", true, false, 10);
            vypis_text(120, s + 12, x.ZA_LA_cena_s_DPH);
            vypis_text_pravo(180, s + 12, Formatuj_cislo(x.SKONTO_LA_vyska_s_dph) + " €");
            NastavFont("Arial", false, true, 7);
            vypis_text(130, s + 17, " Cena platná za podmienok DUNO Plus s.r.o.");
        }
    };

    auto footer = [&] {
        Obdlznik_vypln(10, 280, 205, 290, farby::tmavocervena, farby::tmavocervena);
        NastavFont("Arial", false, false, 10);
        set_color(farby::biela);
        vypis_text_stred(110, 280, k.x.zahlavie_Label2);
        vypis_text_stred(110, 285, k.x.zahlavie_Label1);
        set_color(farby::cierna);
        NastavFont("Arial", true, false, 6);
        vypis_text(10, 290,
                   "Verzia DUNO Systems: " + k.x.vezia_programu +
                       " verzia databázy: " + k.x.vezia_databazy);
        vypis_text_pravo(185, 290, "Ceny položiek sú vrátane DPH. ");
    };

    // The drawing page follows the closing block when the option is on and there is an
    // assembly to draw.
    const auto drawing = [&](PageSurface& page) { return nakres_komina(page, 10, 25, 205, 276); };
    ScratchSurface probe;
    const int extra = chb_nakres.Checked && nakres_komina && drawing(probe) ? 1 : 0;

    int counter = 1;  // the page counter: pass 1 leaves the page total in it
    try {
        for (int pass = 1; pass <= 2; ++pass) {
            k.page = 0;
            k.row = 0;
            LIST_POCET = 0;
            if (pass == 2 && open_output) {
                out = open_output();
                if (!out) {
                    List_Strany = nullptr;
                    return false;
                }
                PixelsPerMmX = out->page().pixels_per_mm_x();
                PixelsPerMmY = out->page().pixels_per_mm_y();
            }
            while (true) {
                LIST_POCET = counter;
                ++k.page;
                LA_strana_pocet.Caption = std::to_string(counter);
                if (pass == 1) counter = k.page;
                if (pass == 1)
                    List_Strany = &CISTY_obrazok;
                else if (out)
                    List_Strany = &out->page();
                else
                    List_Strany = k.page == shown ? preview : &CISTY_obrazok;
                if (List_Strany->visible()) ++drawn_pages;
                List_Strany->set_font(font_);

                header();
                continued_headings();
                k.y = 25;
                k.full = false;
                while (k.row <= lastRow && !k.full) {
                    const int r = k.row;
                    if (r == 100)
                        product_line();
                    else if (r == 111)
                        headings();
                    else if (r > 111 && !k.c(3, r).empty())
                        element(r);
                    ++k.row;
                    k.full = k.y + 25 > kPageBottom;
                }
                if (k.y + 20 > kPageBottom) k.full = true;
                if (!k.full) totals();
                k.y += 10;
                if (k.y + 80 > kPageBottom) k.full = true;
                if (k.page == LIST_POCET - (pass == 2 ? extra : 0) && !k.full) closing();
                footer();

                if (k.full) {
                    if (pass == 2 && out) out->new_page();
                    continue;
                }
                break;
            }
            if (extra) {
                if (pass == 1) counter = k.page + 1;
                if (pass == 2 && out) out->new_page();
                ++k.page;
                if (pass == 1)
                    List_Strany = &CISTY_obrazok;
                else if (out)
                    List_Strany = &out->page();
                else
                    List_Strany = k.page == shown ? preview : &CISTY_obrazok;
                if (List_Strany->visible()) ++drawn_pages;
                List_Strany->set_font(font_);
                header();
                drawing(*List_Strany);
                footer();
            }
        }
    } catch (const CompositionError& e) {
        List_Strany = nullptr;
        dialogs().message(e.what());
        return false;
    }
    List_Strany = nullptr;
    return true;
}

}  // namespace duno
