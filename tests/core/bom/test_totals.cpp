/*
 * Checks how the summary panel turns material price, discounts, extras, skonto and express
 * delivery into totals with and without VAT. The tests write text into the inputs, then call
 * CP_Spocitaj() or fire the control's own handler, and read the results from texts and captions.
 * Amounts are strings with a decimal comma, so formatting is tested along with the arithmetic.
 * Where a table price is needed, an item is added and SPC_prepocitaj_tabulku() runs first, as it
 * fills the material field.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "spec_fixture.h"

namespace duno {
namespace {

using testing::SpecFixture;

class TotalsTest : public SpecFixture {
  protected:
    // Gives the object behind w() as a SummaryPart, so what an action run through w() changes is
    // read back from the same fields.
    SummaryPart& s() { return w(); }
};

TEST_F(TotalsTest, StartState) {
    EXPECT_EQ(s().ZA_ED_cena_material.Text, "000000");
    EXPECT_EQ(s().ZA_ED_zlava.Text, "0");
    EXPECT_EQ(s().ZA_ED_zlava2.Text, "0");
    EXPECT_EQ(s().SU_doprava.Text, "");
    EXPECT_EQ(s().SU_ED1_ine.Text, "[ edit - vlastná ]");
    EXPECT_EQ(s().ZA_ED_DPH.Text, "20");
    EXPECT_TRUE(s().ZA_ED_DPH.ReadOnly);
    EXPECT_TRUE(s().ZA_ED_cena_material_zlava.ReadOnly);
    EXPECT_EQ(s().SKONTO_ED_vyska.Text, "0");
    EXPECT_FALSE(s().CB_ex_dor.Visible);
    EXPECT_FALSE(s().CB_ex_dor.Checked);
    EXPECT_FALSE(s().SU_ED2_expressDPH.Visible);
    EXPECT_EQ(s().CB_ex_dor.Caption, "Expresné doručenie +7% ");
    EXPECT_EQ(s().CB_ex_dor.Hint, "Expresné doručenie: 7% príplatok z ceny matérialu.");
    EXPECT_FALSE(s().VlastnaCena);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{128, 128, 128}));
    const std::pair<const Control*, const char*> captions[] = {
        {&s().ZA_cena_zostam, "Základná cena:"},
        {&s().ZA_LA_zlava, "Zľava:"},
        {&s().ZA_LA_zlava2, "Zľava 2:"},
        {&s().SU_LA_doprava, "Doprava:"},
        {&s().SU_LA_montaz, "Montáž:"},
        {&s().ZA_LA_cena_bez_DPH, "Cena bez DPH:"},
        {&s().ZA_LA_cena_s_DPH, "Cena s DPH:"},
        {&s().SKONTO_LA, "Skonto (%)"},
        {&s().SKONTO_LA_cena_bez_DPH, "Cena bez DPH:"},
        {&s().SKONTO_LA_cena_s_DPH, "Cena s DPH:"},
        {&s().ZA_LA_platnost, "Platnosť ponuky do:"},
        {&s().LA_percento_znak, "%"}};
    for (const auto& [c, text] : captions) EXPECT_EQ(c->Caption, text) << c->Name;
}

// One row holds the texts typed in and the texts expected out. A blank input counts as zero: the
// row with blank discounts and skonto expects the same results as the plain one.
struct WorkedCase {
    const char* name;
    const char* material;
    const char* zlava;
    const char* zlava2;
    const char* doprava;
    const char* montaz;
    const char* ine;
    const char* skonto;
    bool express;
    // Expected: material with VAT, discount, discount with VAT, total, total with VAT,
    // express field, skonto amount, skonto total, skonto total with VAT.
    const char* materialDPH;
    // Signed, without VAT. The two percentages are added first: 10 and 5 on 1000 give 15 % and so
    // -150, where one after the other would give -145.
    const char* discount;
    const char* discountDPH;
    const char* total;
    const char* totalDPH;
    // Taken from the discounted material: 7 % of 900 is 63, with VAT 75,6. The total without VAT
    // grows by the 63, hence 963.
    const char* expressDPH;
    // Also taken from the discounted material, leaving out transport and installation: 2 % of 900
    // is 18, while 2 % of the 1050 total would be 21.
    const char* skontoAmount;
    const char* skontoTotal;
    const char* skontoTotalDPH;
    // True where the amount lowers the price. A zero amount or a surcharge hides both discount
    // fields, though their texts are still filled in.
    bool discountShown;
};

TEST_F(TotalsTest, WorkedCases) {
    // The last two rows pin down where rounding happens. 4,99 agrees with the rounded net, 4,16 x
    // 1,2 = 4,992, while 4,165 x 1,2 = 4,998 would show 5. The express total agrees with the
    // unrounded net instead: 164,5125 x 1,2 = 197,415 shows 197,42, where 164,51 would give
    // 197,41.
    const WorkedCase cases[] = {
        {"plain", "1000", "0", "0", "", "", "", "0", false, "1200", "0", "0", "1000", "1200", "0",
         "0", "0", "0", false},
        {"two discounts", "1000", "10", "5", "", "", "", "0", false, "1200", "-150", "-180", "850",
         "1020", "0", "0", "0", "0", true},
        {"transport and installation", "1000", "10", "0", "50", "100", "", "0", false, "1200",
         "-100", "-120", "1050", "1260", "0", "0", "0", "0", true},
        {"skonto", "1000", "10", "0", "50", "100", "", "2", false, "1200", "-100", "-120", "1050",
         "1260", "0", "-18", "1032", "1238,4", true},
        {"express", "1000", "10", "0", "", "", "", "0", true, "1200", "-100", "-120", "963",
         "1155,6", "+75,6", "0", "0", "0", true},
        {"empty skonto", "1000", "", "", "", "", "", "", false, "1200", "0", "0", "1000", "1200",
         "0", "0", "0", "0", false},
        {"extra item", "100", "0", "0", "", "", "20,5", "0", false, "120", "0", "0", "120,5",
         "144,6", "0", "0", "0", "0", false},
        {"negative discount is a surcharge", "1000", "-10", "0", "", "", "", "0", false, "1200",
         "100", "120", "1100", "1320", "0", "0", "0", "0", false},
        {"discount above 100 %", "1000", "150", "0", "", "", "", "0", false, "1200", "-1500",
         "-1800", "-500", "-600", "0", "0", "0", "0", true},
        // Single precision: 153,75 x 0,07 x 1,2 is 12,9149995, and 4,25 x 98 / 100 is 4,1649995.
        {"express in single precision", "153,75", "0", "0", "", "", "", "0", true, "184,5", "0",
         "0", "164,51", "197,42", "+12,91", "0", "0", "0", false},
        {"skonto in single precision", "4,25", "0", "0", "", "", "", "2", false, "5,1", "0", "0",
         "4,25", "5,1", "0", "-0,09", "4,16", "4,99", false},
    };
    // The rows share the same fields, so all eight inputs are written before each calculation. One
    // left out would carry over, for instance the 2 % skonto into the express row that follows it.
    for (const auto& c : cases) {
        s().ZA_ED_cena_material.Text = c.material;
        s().ZA_ED_zlava.Text = c.zlava;
        s().ZA_ED_zlava2.Text = c.zlava2;
        s().SU_doprava.Text = c.doprava;
        s().SU_montaz.Text = c.montaz;
        s().SU_ED2_ine.Text = c.ine;
        s().SKONTO_ED_vyska.Text = c.skonto;
        s().CB_ex_dor.Checked = c.express;
        s().CP_Spocitaj();
        EXPECT_EQ(s().ZA_ED_cena_materialDPH.Text, c.materialDPH) << c.name;
        EXPECT_EQ(s().ZA_ED_cena_material_zlava.Text, c.discount) << c.name;
        EXPECT_EQ(s().ZA_ED_cena_material_zlavaDPH.Text, c.discountDPH) << c.name;
        EXPECT_EQ(s().ZA_ED_cena_material_zlava.Visible, c.discountShown) << c.name;
        EXPECT_EQ(s().ZA_ED_cena_material_zlavaDPH.Visible, c.discountShown) << c.name;
        EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, c.total) << c.name;
        EXPECT_EQ(s().ZA_LA_h_cena_s_DPH.Caption, c.totalDPH) << c.name;
        EXPECT_EQ(s().SU_ED2_expressDPH.Text, c.expressDPH) << c.name;
        EXPECT_EQ(s().SKONTO_LA_vyska.Caption, c.skontoAmount) << c.name;
        EXPECT_EQ(s().SKONTO_LA_bez_dpH.Caption, c.skontoTotal) << c.name;
        EXPECT_EQ(s().SKONTO_LA_vyska_s_dph.Caption, c.skontoTotalDPH) << c.name;
    }
}

TEST_F(TotalsTest, VatColumnAndHints) {
    s().ZA_ED_cena_material.Text = "1000";
    s().ZA_ED_zlava.Text = "10";
    s().SU_doprava.Text = "50";
    s().SU_montaz.Text = "100";
    s().SU_ED2_ine.Text = "20";
    s().CP_Spocitaj();
    EXPECT_EQ(s().SU_dopravaDPH.Text, "60");
    EXPECT_EQ(s().SU_montazDPH.Text, "120");
    EXPECT_EQ(s().SU_ED2_ineDPH.Text, "24");
    EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, "1070");
    // The hint of a net field repeats its amount with VAT, so a calculation that updates one must
    // update the other.
    const std::pair<const Control*, const Control*> hints[] = {
        {&s().ZA_ED_cena_material, &s().ZA_ED_cena_materialDPH},
        {&s().ZA_ED_cena_material_zlava, &s().ZA_ED_cena_material_zlavaDPH},
        {&s().SU_doprava, &s().SU_dopravaDPH},
        {&s().SU_montaz, &s().SU_montazDPH},
        {&s().SU_ED2_ine, &s().SU_ED2_ineDPH}};
    for (const auto& [field, vat] : hints) EXPECT_EQ(field->Hint, vat->Text) << field->Name;
}

TEST_F(TotalsTest, SummaryFieldsRecomputeOnChange) {
    add("R1000", "2");
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, "21");
    // Puts 1 into both discounts, the three extras and the skonto, so the results are complete
    // after the last handler has run. The material price is not among these fields, or the total
    // would start from 1 instead of 21.
    for (Control* c : s().summary_fields()) {
        c->Text = "1";
        c->OnChange(*c);
    }
    // 21 less 2 % is 20,58; plus 3 of extras; skonto 1 %.
    EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, "23,58");
    // 1 % of the discounted 20,58 is 0,2058, and 23,58 less that is 23,3742.
    EXPECT_EQ(s().SKONTO_LA_bez_dpH.Caption, "23,37");
    s().CB_ex_dor.Checked = true;
    s().CB_ex_dor.OnClick(s().CB_ex_dor);
    EXPECT_EQ(s().SU_ED2_expressDPH.Text, "+1,73");
}

TEST_F(TotalsTest, OwnMaterialPriceMarksTheEuroSignUntilRestored) {
    add("R1000", "2");
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(s().ZA_ED_cena_material.Text, "21");

    // Setting the text and firing OnChange plays the part of typing; the handler marks the price
    // as the user's own and recomputes.
    s().ZA_ED_cena_material.Text = "800";
    s().ZA_ED_cena_material.OnChange(s().ZA_ED_cena_material);
    EXPECT_TRUE(s().VlastnaCena);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{255, 0, 0}));
    EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, "800") << "the typed price is totalled at once";

    w().ZA_ED_cena_materialDblClick();
    EXPECT_EQ(s().ZA_ED_cena_material.Text, "21");
    EXPECT_FALSE(s().VlastnaCena);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{128, 128, 128}));
    EXPECT_EQ(s().ZA_LA_h_cena_bez_DPH.Caption, "21");

    // Typed again because the double-click has cleared the mark, and the recalculation needs an
    // own price to replace.
    s().ZA_ED_cena_material.Text = "800";
    s().ZA_ED_cena_material.OnChange(s().ZA_ED_cena_material);
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(s().ZA_ED_cena_material.Text, "21") << "the next recalculation restores it";
    EXPECT_FALSE(s().VlastnaCena);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{128, 128, 128}));

    // A new quotation clears the mark; the sign follows the mark, whoever clears it.
    s().ZA_ED_cena_material.Text = "800";
    s().ZA_ED_cena_material.OnChange(s().ZA_ED_cena_material);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{255, 0, 0}));
    w().CP_vytvorit();
    EXPECT_FALSE(s().VlastnaCena);
    EXPECT_EQ(s().euro_sign_color(), (Rgb{128, 128, 128}));
}

TEST_F(TotalsTest, KeyFilterDatePickerAndStyleChooser) {
    // Typed key and what the field receives (0: nothing); a full stop is the decimal comma,
    // so "12.5" stays 12,5 and never becomes 125.
    const std::pair<char32_t, char32_t> keys[] = {
        {U'0', U'0'}, {U'9', U'9'}, {U',', U','}, {8, 8},    {13, 13},  {3, 3}, {U'.', U','},
        {U'-', 0},    {U'a', 0},    {U' ', 0},    {U'+', 0}, {U'€', 0}, {27, 0}};
    // The filter rewrites the key in place, hence the copy. It drops the minus sign although the
    // calculation accepts a negative discount, so that sign cannot be typed through it.
    for (auto [typed, received] : keys) {
        char32_t k = typed;
        TDUNO_systems::ZA_ED_KeyPress(k);
        EXPECT_EQ(k, received) << static_cast<int>(typed);
    }
    const auto numeric = s().number_fields();
    EXPECT_EQ(std::count(numeric.begin(), numeric.end(), &s().SU_ED1_ine), 0)
        << "the item's name is free text";
    EXPECT_EQ(std::count(numeric.begin(), numeric.end(), &s().SU_ED2_expressDPH), 1);

    // The handler takes the date from picker_date, so this comes first. Day and month get no
    // leading zeros.
    s().picker_date = LocalTime{2027, 1, 5};
    s().Datum_settt.OnChange(s().Datum_settt);
    EXPECT_EQ(s().Datum_platnosti.Text, "5.1.2027");

    // Compared with the earlier state, not with a fixed one: two double-clicks must end where they
    // began.
    const bool before = w().cbxVclStyles.Visible;
    w().SKONTO_ED_vyskaDblClick();
    EXPECT_NE(w().cbxVclStyles.Visible, before);
    w().SKONTO_ED_vyskaDblClick();
    EXPECT_EQ(w().cbxVclStyles.Visible, before);
}

}  // namespace
}  // namespace duno
