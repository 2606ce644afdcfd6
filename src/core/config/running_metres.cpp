/*
 * Works out how many pipes, blocks, insulation pieces and clamps a chimney of the required height
 * needs, and writes the counts into the list. Steel, block and KAMIR lines each have a branch of
 * their own. The ceramic branches first split the lengths between two flues, then repeat one
 * pattern: zero a slot's count, sum what the remaining rows cover, and fill the gap with pieces.
 * The pipe slots and the other parts must already be in place, and later slots build on sums that
 * include earlier ones, so the order of the steps decides the result.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "config/assembly_view.h"
#include "config/piece_counts.h"

namespace duno {
namespace {

// A piece length read as a strict integer: anything else stops the recalculation.
struct NotAnInteger : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Used for the steel pipes and for slot 5 of ZENTA-FLAV. The exception leaves the whole
// calculation, not just the current slot.
int strict_int(const std::string& text) {
    int v = 0;
    if (!whole_number(text, v)) throw NotAnInteger("'" + text + "' nie je platné celé číslo.");
    return v;
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

// Makes each row count only for the flue it fits: column 14 is compared with the first diameter
// and column 15 with the second, and a mismatch zeroes the length for that flue. The later sums
// over kDlzka and kAB then measure one flue each.
void rozdel_vysky_dvoch_prieduchov(AssemblyView& w, const std::string& dn1,
                                   const std::string& dn2) {
    const InstallationSettings& s = w.settings;
    const auto shared = s.get_list("dvojprieduch_prvky_AB");
    const std::string shared250 = s.get("dvojprieduch_prvok_AB_250");
    StringGrid& g = w.spec.Tabulka_specifikacie;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& code = g.Cell(bom::kKod, r);
        if (!code.empty() && contains(shared, code)) {
            // Without a second flue a shared part keeps its own lengths.
            if (dn2.empty()) continue;
            // Shared parts count in both flues with a fixed length: 150 for equal diameters;
            // otherwise 250 for the one special code and 75 for the rest.
            const char* v = dn1 == dn2 ? "150" : (code == shared250 ? "250" : "75");
            g.SetCell(bom::kDlzka, r, v);
            g.SetCell(bom::kAB, r, v);
            continue;
        }
        if (g.Cell(14, r) != dn1) g.SetCell(bom::kDlzka, r, "0");
        if (g.Cell(15, r) != dn2) g.SetCell(bom::kAB, r, "0");
    }
}

// Serves ZENTA-FLAV with equal diameters, where the diameter cannot tell the flues apart. The
// settings name the parts of the second flue; every other row counts for the first one only.
void rozdel_vysky_kombinovaneho_komina(AssemblyView& w, const std::string& dn1,
                                       const std::string& dn2) {
    const auto second = w.settings.get_list("kombinovany_prvky_prieduchu_B");
    StringGrid& g = w.spec.Tabulka_specifikacie;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& code = g.Cell(bom::kKod, r);
        if (!code.empty() && contains(second, code)) {
            g.SetCell(bom::kDlzka, r, "0");
            if (g.Cell(15, r) != dn2) g.SetCell(bom::kAB, r, "0");
        } else {
            if (g.Cell(14, r) != dn1) g.SetCell(bom::kDlzka, r, "0");
            g.SetCell(bom::kAB, r, "0");
        }
    }
}

void prepocet_bezne_metre(AssemblyView& w) {
    StringGrid& g = w.spec.Tabulka_specifikacie;
    g.SetFixedRows(1);
    const std::string& line = w.line.otvoreny_system;
    Dialogs& dialogs = w.dialogs;

    auto add = [&](const std::string& code, int n) {
        w.spec.row_origins.note(code, RowSource::RunningMetres);
        w.Pridaj_prvok_do_specifikacie(g, code, std::to_string(n));
    };
    // Unlike add, this changes a count without noting an origin.
    auto set = [&](const std::string& code, int n) {
        Nastav_pocet_prvku(g, code, std::to_string(n));
    };
    // A count left from an earlier run would be taken as height already covered, and too few
    // pieces would be added. The slot's own row is therefore zeroed before the sum is taken.
    auto reset = [&](const Control& slot) {
        if (!slot.Text.empty()) Nastav_pocet_prvku(g, slot.Text, "0");
    };
    // Sums length times count over the list, so a row with zero pieces contributes nothing.
    auto S = [&](int column) { return Sucet_sucinov_stlpcov(g, column, bom::kPocet); };
    // Blanks the cells of a row whose count is below one but leaves the row itself in the grid.
    auto clear_if_empty = [&](const Control& slot) {
        if (slot.Text.empty()) return;
        int r = Riadok_prvku(g, slot.Text);
        if (r > 0 && Pocet_prvku(g, slot.Text) < 1)
            for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, "");
    };
    // Pipe rows that ended with no pieces go; the tidy-up removes the emptied rows.
    auto zero_cleanup = [&] {
        // A failure while tidying is only logged; the counts already written stay valid and the
        // user sees no message.
        try {
            for (Control* slot : w.metres.pipe_slots()) clear_if_empty(*slot);
        } catch (const std::exception&) {
            zapis_chybu("Chyba nulovania");
        }
    };
    Control* pipes[] = {&w.metres.BM_p1, &w.metres.BM_p2, &w.metres.BM_p3};
    Control* lengths[] = {&w.metres.BM_dlzka1, &w.metres.BM_dlzka2, &w.metres.BM_dlzka3};

    try {
        if (is_nerez(line)) {
            // Only the steel branch respects the switch itself. Ceramic lines are recalculated on
            // every call, and callers must test the switch if that is not wanted.
            if (!w.spec.CH_BM_auto.Checked) return;
            const float hc = Text_na_cislo(w.base.SPC_CB_vyska.Text);
            // Each pipe size sees the gap left by the one before it, because the sum is taken
            // again after every add. With lengths 1000, 500 and 250 and 5400 mm to cover, the
            // result is 5, 1 and 0 pieces.
            for (int i = 0; i < 3; ++i) {
                if (pipes[i]->Text.empty()) continue;
                const int p =
                    checked_sub(round_half_even(static_cast<double>(hc) * 1000), S(bom::kDlzka));
                add(pipes[i]->Text, kusy_06(p, strict_int(lengths[i]->Text)));
            }
            for (Control* slot : pipes) clear_if_empty(*slot);
            if (!w.metres.BM_p4.Text.empty()) {
                int n = 0;
                // Rows of class "s" add to the number of clamps and rows of class "o" take away:
                // eight of the first and one of the second give 7.
                for (int r = 1; r < g.RowCount(); ++r) {
                    const std::string& cls = g.Cell(bom::kTrieda, r);
                    if (cls != "s" && cls != "o") continue;
                    int k = round_half_even(Text_na_cislo(g.Cell(bom::kPocet, r)));
                    n = checked_add(n, cls == "s" ? k : -static_cast<long long>(k));
                }
                if (line == "RVQF") n += 1;
                // Two of the clamps become d_spona50 in the BQX series, so 7 turns into 5 of the
                // chosen clamp and 2 of that one. Its count is zeroed first so that repeated runs
                // do not pile up.
                if (line_series(line) == "BQX") {
                    n -= 2;
                    const std::string extra = w.mask.d_spona50.Hint;
                    if (Riadok_prvku(g, extra) > 0) set(extra, 0);
                    add(extra, 2);
                }
                // With nothing left to clamp, the clamp row is not touched.
                if (n > 0) {
                    if (Riadok_prvku(g, w.metres.BM_p4.Text) > 0) set(w.metres.BM_p4.Text, 0);
                    add(w.metres.BM_p4.Text, n);
                }
            }
            return;
        }

        const float H = Text_na_cislo(w.header.SPC_vyska_pozadovana.Caption);
        const std::string dn1 = w.header.SPC_DN1.Caption;
        const std::string dn2 = w.header.SPC_DN2.Caption;
        const double h1000 = static_cast<double>(H) * 1000;

        if (is_block_line(line)) {
            // A ticked d_tvarXX adds one block to the result of each rule below.
            const int q = w.mask.d_tvarXX.Checked ? 1 : 0;
            if (!w.metres.BM_p3.Text.empty()) {
                reset(w.metres.BM_p3);
                // What the other rows do not yet cover in the kBC column. The slot was reset just
                // before, so its own blocks are not part of the sum.
                const int p = round_half_even(h1000 - S(bom::kBC));
                const std::string& blocks = w.metres.BM_p3.Text;
                const double twice = static_cast<double>(H) * 2;
                // These two cases go before the accessory test, so a ticked roof part does not
                // change their divisor. For diameter 300 the quotient is cut, for ZENTA LUXA it is
                // rounded.
                if (line == "ZENTA LUXA" || dn1 == "300") {
                    if (dn1 == "300") add(blocks, podiel_orezany(p, 240) + q);
                    if (line == "ZENTA LUXA") add(blocks, podiel_zaokruhleny(p, 250) + q);
                } else if (w.mask.d_prisl2.Checked || w.mask.d_prisl3.Checked ||
                           w.mask.d_prisl7.Checked) {
                    add(blocks, podiel_zaokruhleny(p, 343) + q);
                } else if (twice == std::floor(twice) && twice >= 8 && twice <= 50) {
                    // Whole and half metres from 4 to 25 m: three blocks per metre.
                    add(blocks, static_cast<int>(std::floor(3 * static_cast<double>(H))) + q);
                } else {
                    // Remaining heights, such as 4.2 m, are divided by 335 and rounded: 3300 mm
                    // gives 9.85 and so 10 blocks. Unlike the three-per-metre rule, this one uses
                    // the gap p, not the full height.
                    add(blocks, podiel_zaokruhleny(p, 335) + q);
                }
            }
            // Must come before the first sum over kDlzka or kAB below; without the split, parts of
            // one flue would shorten the other.
            if (line == "ZENTA-FLAV" && dn1 == dn2)
                rozdel_vysky_kombinovaneho_komina(w, dn1, dn2);
            else
                rozdel_vysky_dvoch_prieduchov(w, dn1, dn2);

            // A and B keep the length each flue reaches once its pipes are added. The counts for
            // slots 1 and 5 are derived from them, not from the required height.
            bool haveA = false, haveB = false;
            int A = 0, B = 0;
            const bool equal = dn1 == dn2;
            if (line != "ZENTA-FLAV") {
                if (!w.metres.BM_p2.Text.empty()) {
                    reset(w.metres.BM_p2);
                    if (line == "BRIO VELOR") {
                        const std::string x =
                            w.settings.list_value("prvok_BRIO_VELOR_podla_DN", dn1);
                        if (!x.empty()) {
                            // One piece is fixed first, then 950 mm pipes fill the gap, and the
                            // rest may call for more of the short piece. For 5500 mm with rows of
                            // 441 and 950: one piece leaves 5059, five pipes leave 309, and that
                            // is over 40 % of 441, so a second piece is added.
                            if (Riadok_prvku(g, x) > 0) set(x, 0);
                            add(x, 1);
                        }
                        int p = checked_sub(round_half_even(h1000), S(bom::kDlzka));
                        add(w.metres.BM_p2.Text, kusy_06(p, 950));
                        p = checked_sub(round_half_even(h1000), S(bom::kDlzka));
                        if (!x.empty()) add(x, kusy_04(p, 441));
                    } else {
                        // With equal diameters in ZENTA the sum covers both flues, so the gap is
                        // measured against twice the height, halved, and the count doubled. For
                        // 6000 mm, 800 mm of other parts and 1000 mm pipes: 11200, then 5600, 6
                        // pipes per flue and 12 in all.
                        const int m = line == "ZENTA" && equal ? 2 : 1;
                        int p = checked_sub(checked_mul(m, round_half_even(h1000)), S(bom::kDlzka));
                        if (m == 2) p /= 2;
                        add(w.metres.BM_p2.Text,
                            checked_mul(m,
                                        kusy_120(p, Text_na_cele_cislo(w.metres.BM_dlzka2.Text))));
                    }
                    A = S(bom::kDlzka);
                    haveA = true;
                }
                if (!w.metres.BM_p4.Text.empty()) {
                    // Only ZENTA with two different diameters zeroes this slot. In the other cases
                    // its listed pieces remain in the sum and count as covered.
                    if (line == "ZENTA" && !equal) reset(w.metres.BM_p4);
                    const int p = round_half_even(h1000 - S(bom::kAB));
                    add(w.metres.BM_p4.Text,
                        kusy_120(p, Text_na_cele_cislo(w.metres.BM_dlzka4.Text)));
                    B = S(bom::kAB);
                    haveB = true;
                }
            } else {
                if (!w.metres.BM_p2.Text.empty()) {
                    reset(w.metres.BM_p2);
                    const int p = checked_sub(round_half_even(h1000), S(bom::kDlzka));
                    add(w.metres.BM_p2.Text,
                        kusy_120(p, Text_na_cele_cislo(w.metres.BM_dlzka2.Text)));
                    A = S(bom::kDlzka);
                    haveA = true;
                }
                if (!w.metres.BM_p4.Text.empty()) {
                    reset(w.metres.BM_p4);
                    const int p = round_half_even(h1000 - S(bom::kAB));
                    add(w.metres.BM_p4.Text,
                        kusy_120(p, Text_na_cele_cislo(w.metres.BM_dlzka4.Text)));
                    B = S(bom::kAB);
                    haveB = true;
                }
            }
            if (!haveA) A = 0;
            if (!haveB) B = 0;

            // Slot 1: BRIO VELOR, ZENTA LUXA and FLAV have rules of their own; the other
            // block lines count their liner pieces in pairs.
            if (line == "BRIO VELOR") {
                // Depends on the final number of blocks: 18 blocks give 34 pieces.
                if (!w.metres.BM_p1.Text.empty())
                    set(w.metres.BM_p1.Text,
                        checked_sub(checked_mul(2, Pocet_prvku(g, w.metres.BM_p3.Text)), 2));
            } else if (line == "ZENTA LUXA") {
                // Integer division, then one more: 6000 / 1020 gives 5, so 6 pieces.
                if (!w.metres.BM_p1.Text.empty())
                    set(w.metres.BM_p1.Text, round_half_even(h1000) / 1020 + 1);
            } else if (line == "FLAV") {
                if (!w.metres.BM_p1.Text.empty()) {
                    // Counted from the full height, not from the gap left by other parts.
                    const int x = kusy_06(round_half_even(h1000),
                                          Text_na_cele_cislo(w.metres.BM_dlzka1.Text));
                    if (Riadok_prvku(g, w.metres.BM_p1.Text) > 0) set(w.metres.BM_p1.Text, 0);
                    add(w.metres.BM_p1.Text, x);
                }
            } else {
                if (!w.metres.BM_p1.Text.empty()) {
                    const int p = A;
                    int x;
                    if (dn1 == "300") {
                        // The value passes through its text form before it is rounded.
                        const float v = static_cast<float>(p / 10.0 - 15);
                        x = round_half_even(Text_na_cislo(Cislo_na_text(v)));
                    } else if (equal) {
                        // The correction is 2 below 11700 and strictly between 20000 and 24000,
                        // otherwise 4. For p 12000: the half, 6000, gives 36, doubled 72, less 4
                        // is 68.
                        const int e = (p < 11700 || (p > 20000 && p < 24000)) ? 2 : 4;
                        x = checked_sub(checked_mul(2, pary_333_plus(p / 2)), e);
                    } else {
                        x = pary_333(p);
                    }
                    set(w.metres.BM_p1.Text, x);
                }
                // Slot 5 follows the second flue. Outside ZENTA-FLAV it is set only for different
                // diameters; with equal ones its count is left alone.
                if (!w.metres.BM_p5.Text.empty()) {
                    const int p = B;
                    if (line == "ZENTA-FLAV") {
                        set(w.metres.BM_p5.Text, kusy_06(p, strict_int(w.metres.BM_dlzka5.Text)));
                    } else if (!equal) {
                        set(w.metres.BM_p5.Text, pary_333(p));
                    }
                }
            }
            // Comes last, because a blanked row could no longer supply its count to the rules
            // above.
            zero_cleanup();
            return;
        }

        if (is_kamir(line)) {
            if (!w.metres.BM_p3.Text.empty()) {
                reset(w.metres.BM_p3);
                add(w.metres.BM_p3.Text,
                    podiel_zaokruhleny(round_half_even(h1000 - S(bom::kBC)), 330));
            }
            rozdel_vysky_dvoch_prieduchov(w, dn1, dn2);
            if (!w.metres.BM_p2.Text.empty()) {
                reset(w.metres.BM_p2);
                const int p = checked_sub(round_half_even(h1000), S(bom::kDlzka));
                // An allowance of 160 mm is added before rounding: with 1000 mm pipes, 5300 gives
                // 5 and 5400 gives 6.
                add(w.metres.BM_p2.Text, kusy_160(p, Text_na_cele_cislo(w.metres.BM_dlzka2.Text)));
            }
            if (!w.metres.BM_p4.Text.empty()) {
                int p = 0;
                // The three steps fail separately, each with its own message. If the sum fails, p
                // stays zero and no piece is added, but slots 1 and 5 are still set.
                try {
                    reset(w.metres.BM_p4);
                } catch (const std::exception&) {
                    dialogs.message("Chyba 547");
                }
                try {
                    p = round_half_even(h1000 - S(bom::kAB));
                } catch (const std::exception&) {
                    dialogs.message("Chyba 548");
                }
                try {
                    add(w.metres.BM_p4.Text,
                        kusy_120(p, Text_na_cele_cislo(w.metres.BM_dlzka4.Text)));
                } catch (const std::exception&) {
                    dialogs.message("Chyba 549");
                }
            }
            // A height ending in ",5" gets the 500 mm pieces from the mask, so the 1000 mm
            // pieces cover its whole metres; other heights round, halves to the even neighbour.
            const std::string& req = w.header.SPC_vyska_pozadovana.Caption;
            const bool half = req.size() >= 2 && req.compare(req.size() - 2, 2, ",5") == 0;
            // The text "7,5" gives 7, where plain rounding would give 8. The test looks at the
            // text, so "7,50" is rounded.
            const int x = round_half_even(half ? std::trunc(static_cast<double>(H)) : H);
            if (!w.metres.BM_p1.Text.empty()) set(w.metres.BM_p1.Text, x);
            if (!w.metres.BM_p5.Text.empty()) set(w.metres.BM_p5.Text, x);
            zero_cleanup();
        }
    } catch (const NotAnInteger& e) {
        // Rows changed before the failure keep their new counts, and the tidy-up is skipped. Other
        // exceptions pass on to the caller.
        dialogs.message(e.what());
    }
}

}  // namespace duno
