/*
 * Holds the fixed table of product lines and builds the choice panel from it. A line's press reads
 * the table directly, with no controls involved. The panel's constructor copies the table, ties
 * each copied row to its registered control by name, then sets caption, hint and visibility.
 * Captions come from a separate array matched by position, so the table, the registered names and
 * that array have to change together. Button pictures come in a later call, which needs the
 * installation folder.
 */
#include "config/line_choice_part.h"

#include "base/funkcie.h"

namespace duno {
namespace {
using K = ControlKind;

// Copied into the table at the first call of line_definitions, so that call must not come from
// another file's static initialiser, which may run before these vectors are built.
const std::vector<std::string> kZentaDn = {"140", "160", "180", "200"};
// kamir_converter compares these texts as whole strings; with another spelling here it would find
// no converter.
const std::vector<std::string> kKamirDn = {"120/120", "140/140", "160/160", "180/180", "200/200"};
}  // namespace

// Built once, at the first call, and shared by all callers; the button pointers stay null in it.
// Row order matters, because press_line applies settings between the rows: it hides PP_ZENTAFLAV
// after the TL_FLAV_SACHTA row, and the later TL_KOMBI row can still show it. The line and suffix
// fields also form file names: "ZENTA" with " IS" gives the logo "DUNO ZENTA IS v1.bmp", while the
// module table is "ZENTA.csv" whatever the suffix.
const std::vector<LineButton>& line_definitions() {
    // clang-format off
    static const std::vector<LineButton> lines = {
        {nullptr, "TL_bqx", true, "BQX",        "BQX",        "",    false, "DUNO BQX v1.bmp",          "\\obr\\rozt_BQX.jpg", {}},
        {nullptr, "TL_bqxRAL", true, "BQX-RAL",    "BQX-RAL",    "",    false, "DUNO BQX-RAL v1.bmp",      "", {}},
        {nullptr, "TL_rvq", true, "RVQ",        "RVQ",        "",    false, "DUNO RVQ v1.bmp",          "\\obr\\rozt_RVQ.jpg", {}},
        {nullptr, "TL_GMQ", false, "GMQ",        "GMQ",        "",    false, "DUNO GMQ v1.bmp",          "", {}},
        {nullptr, "TL_GMQV", false, "GMQV",       "GMQV",       "",    false, "DUNO GMQV v1.bmp",         "", {}},
        {nullptr, "TL_rvqm", false, "RVQM",       "RVQM",       "",    false, "DUNO RVQM v1.bmp",         "\\obr\\rozt_RVQM.jpg", {}},
        {nullptr, "TL_rvqf", false, "RVQF",       "RVQF",       "",    false, "DUNO RVQF v1.bmp",         "\\obr\\rozt_RVQF.jpg", {}},
        {nullptr, "TL_ZENTA", true, "ZENTA I",    "ZENTA",      "",    false, "DUNO ZENTA I v1.bmp",      "\\obr\\rozt_ZENTA I.jpg", kZentaDn},
        {nullptr, "TL_ZENTALUXA", true, "ZENTA I",    "ZENTA LUXA", "",    false, "DUNO ZENTA LUXA I v1.bmp", "\\obr\\rozt_ZENTA LUXA I.jpg", {"160", "180", "200"}},
        {nullptr, "TL_ZENTA_SACHAT", true, "ZENTA IS",   "ZENTA",      " IS", true,  "DUNO ZENTA IS v1.bmp",     "\\obr\\rozt_ZENTA IS I.jpg", kZentaDn},
        {nullptr, "TL_ZENTA_dvoj", true, "ZENTA II",   "ZENTA",      " II", false, "DUNO ZENTA II v1.bmp",     "\\obr\\rozt_ZENTA II I.jpg",
         {"180180", "200200", "140180", "140200", "160180", "160200", "180200"}},
        {nullptr, "TL_BRIO", true, "BRIO",       "BRIO",       "",    false, "DUNO BRIO I v1.bmp",       "", {"160", "180", "200"}},
        {nullptr, "TL_BRIOVELOR", true, "BRIO VELOR", "BRIO VELOR", "",    false, "DUNO BRIO VELOR I v1.bmp", "\\obr\\rozt_BRIO VELOR.jpg", {"160", "180", "200"}},
        {nullptr, "TL_KAMIR", true, "KAMIR I",    "KAMIR",      "",    false, "DUNO KAMIR v1.bmp",        "\\obr\\rozt_KAMIR.jpg", kKamirDn},
        {nullptr, "TL_KAMIR_SACHTA", true, "KAMIR IS",   "KAMIR",      " IS", true,  "DUNO KAMIR IS v1.bmp",     "\\obr\\rozt_KAMIR IS.jpg",
         {"120/120", "140/140", "160/160", "180/180"}},
        {nullptr, "TL_KAMIR_DVOJ", true, "KAMIR II",   "KAMIR",      " II", false, "DUNO KAMIR II v1.bmp",     "\\obr\\rozt_KAMIR II.jpg",
         {"120/120-160/160", "140/140-160/160", "120/120-180/180", "140/140-180/180"}},
        {nullptr, "TL_FLAV", true, "FLAV",       "FLAV",       "",    false, "DUNO FLAV I v1.bmp",       "\\obr\\rozt_FLAV I.jpg", {}},
        {nullptr, "TL_FLAV_SACHTA", true, "FLAV IS",    "FLAV",       " IS", true,  "DUNO FLAV IS v1.bmp",      "\\obr\\rozt_FLAV IS I.jpg", {"140", "200"}},
        {nullptr, "TL_KOMBI", true, "ZENTA-FLAV", "ZENTA-FLAV", "",    false, "DUNO ZENTA-FLAV v1.bmp",   "\\obr\\rozt_ZENTA-FLAV I.jpg", {}},
    };
    // clang-format on
    return lines;
}

// The result points into the shared table, so it stays valid while the program runs, but its
// button is null; line_button gives the row with a control. An unknown name gives null.
const LineButton* line_definition(std::string_view name) {
    for (const LineButton& b : line_definitions())
        if (name == b.name) return &b;
    return nullptr;
}

LineChoicePart::LineChoicePart(ControlRegistry& r, Control& panel)
    : LA_volba_systemu(r, "LA_volba_systemu", K::Label, &panel),
      LA_nerezove_systemy(r, "LA_nerezove_systemy", K::Label, &panel),
      LA_keramicke_systemy(r, "LA_keramicke_systemy", K::Label, &panel),
      TL_bqx(r, "TL_bqx", K::Button, &panel),
      TL_bqxRAL(r, "TL_bqxRAL", K::Button, &panel),
      TL_rvq(r, "TL_rvq", K::Button, &panel),
      TL_GMQ(r, "TL_GMQ", K::Button, &panel),
      TL_GMQV(r, "TL_GMQV", K::Button, &panel),
      TL_rvqm(r, "TL_rvqm", K::Button, &panel),
      TL_rvqf(r, "TL_rvqf", K::Button, &panel),
      TL_ZENTA(r, "TL_ZENTA", K::Button, &panel),
      TL_ZENTALUXA(r, "TL_ZENTALUXA", K::Button, &panel),
      TL_ZENTA_SACHAT(r, "TL_ZENTA_SACHAT", K::Button, &panel),
      TL_ZENTA_dvoj(r, "TL_ZENTA_dvoj", K::Button, &panel),
      TL_BRIO(r, "TL_BRIO", K::Button, &panel),
      TL_BRIOVELOR(r, "TL_BRIOVELOR", K::Button, &panel),
      TL_KAMIR(r, "TL_KAMIR", K::Button, &panel),
      TL_KAMIR_SACHTA(r, "TL_KAMIR_SACHTA", K::Button, &panel),
      TL_KAMIR_DVOJ(r, "TL_KAMIR_DVOJ", K::Button, &panel),
      TL_FLAV(r, "TL_FLAV", K::Button, &panel),
      TL_FLAV_SACHTA(r, "TL_FLAV_SACHTA", K::Button, &panel),
      TL_KOMBI(r, "TL_KOMBI", K::Button, &panel),
      btSpat(r, "btSpat", K::Button, &panel) {
    LA_volba_systemu.Caption = "Voľba komínového systému";
    LA_nerezove_systemy.Caption = " Nerezové komínové systémy";
    LA_keramicke_systemy.Caption = "Keramické komínové systémy";
    btSpat.Caption = "späť";

    // A copy, so that filling in the button pointers leaves the shared table free of any window's
    // controls.
    buttons_ = line_definitions();
    // The name is the only link between a row and its control. Each name in the table must be
    // registered by the initialisers above, because the loops below use the pointer without a
    // check.
    for (LineButton& b : buttons_) b.button = r.find(b.name);
    // One caption for each row of line_definitions, in the same order. A row added or moved there
    // needs the same change here, or buttons get each other's captions and the index can run past
    // the end of this array.
    const char* captions[] = {
        "BQX ( Trojplášťový )",
        "BQX-RAL ( Trojplášťový )",
        "RVQ ( Jednoplášťový )",
        "GMQ ( Spalinový )",
        "GMQV ( Vzduchovo-spalinový )",
        "RVQM ( Oválny )",
        "RVQF ( Flexibilný )",
        "ZENTA ( Univerzálny )",
        "ZENTA LUXA",
        "ZENTA s vetracou šachtou",
        "ZENTA dvojprieduchový",
        "BRIO ( Pre pevné palivá )",
        "BRIO VELOR",
        "KAMIR ( Univerzálny )",
        "KAMIR s vetracou šachtou",
        "KAMIR ( Dvojprieduch )",
        "FLAV ( pre odvod spalín )",
        "FLAV s vetracou šachtou",
        "ZENTA - FLAV ( kombinovaný )",
    };
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].button->Caption = captions[i];
        buttons_[i].button->Hint = buttons_[i].hint;
    }
    for (const LineButton& b : buttons_) b.button->Visible = b.offered;
}

// Compares addresses, not names, so it recognises only this panel's own line buttons; btSpat and
// the captions give null.
const LineButton* LineChoicePart::line_button(const Control& c) const {
    for (const auto& b : buttons_)
        if (b.button == &c) return &b;
    return nullptr;
}

void LineChoicePart::nacitaj_obrazky_tlacidiel(const std::string& cesta) {
    for (const auto& b : buttons_) {
        const std::string path = cesta + "\\obr\\" + b.picture;
        if (subor_existuje(path)) b.button->Text = path;
    }
}

}  // namespace duno
