// The elevation of the assembled chimney to scale, composed on the page surface so that the
// screen, the printer and the PDF draw the same thing.

#include "drawing/chimney_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "bom/spec_part.h"
#include "config/assembly_header_part.h"
#include "config/line_state.h"

namespace duno {
namespace {

// The match is by bytes and case-sensitive, which is why callers list both spellings of a word,
// such as "Hlavica" and "hlavica".
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A count or a height no assembly comes near: a typed figure beyond it is drawn as this.
constexpr int kMaxPieces = 500;
constexpr int kMaxHeightMm = 200000;

// Heights a piece without its own takes in the drawing, in real millimetres.
constexpr double kCapHeight = 150, kPlateHeight = 50, kCollarHeight = 60, kDoorHeight = 250,
                 kCarrierHeight = 100;
// The run above the roof when the assembly has a roof penetration.
constexpr double kAboveRoof = 1000;

constexpr Rgb kOutline{0, 0, 0};
constexpr Rgb kThin{90, 90, 90};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlockFill{222, 222, 222};
constexpr Rgb kPartFill{242, 242, 242};
// These two replace the normal outline and fill of the pieces whose list row is the highlighted
// one.
constexpr Rgb kMarkPen{178, 0, 0};
constexpr Rgb kMarkFill{255, 208, 208};

int clamp_int(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Rounds to whole millimetres, so 2499.6 is shown as 2500.
std::string mm_text(double mm) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", mm);
    return buf;
}

// The outer width of a block from its name's "36/36" or "36/66" (centimetres); 0 when the
// name has none.
int block_width_from_name(const std::string& name) {
    // Looks for two digits, a slash and two digits, with no further digit on either side, so
    // "136/36" does not count. The first match wins and its larger number is used: "36/66" gives
    // 66 cm, returned as 660 mm.
    for (size_t i = 0; i + 5 <= name.size(); ++i) {
        auto digit = [&](size_t k) { return name[k] >= '0' && name[k] <= '9'; };
        if (digit(i) && digit(i + 1) && name[i + 2] == '/' && digit(i + 3) && digit(i + 4) &&
            (i == 0 || !digit(i - 1)) && (i + 5 == name.size() || !digit(i + 5))) {
            const int a = (name[i] - '0') * 10 + (name[i + 1] - '0');
            const int b = (name[i + 3] - '0') * 10 + (name[i + 4] - '0');
            return std::max(a, b) * 10;
        }
    }
    return 0;
}

struct Piece {
    // Points into the rows of the DrawingInput, so those must not move while the stacks are in
    // use.
    const DrawingRow* row;
    double h;     // real height of one piece
    int count;    // pieces of this row in the stack
    bool shared;  // spans both flues
    bool sized;
};

// Sort key from the ground up: a shared base gets -1, a flue's own base 0, a termination 5.
// Supports that have a height fall to the default and are stacked among the run pieces.
int rank(const Piece& p) {
    switch (p.row->role) {
        case DrawingRole::Base:
            return p.shared ? -1 : 0;  // the flues' common base lies under
        case DrawingRole::Cleaning:
            return 1;
        case DrawingRole::Connection:
            return 2;
        case DrawingRole::Run:
            return 3;
        case DrawingRole::Roof:
            return 4;
        case DrawingRole::Termination:
            return 5;
        default:
            return 3;
    }
}

// A label waiting for its place. The anchor is fixed when the piece is drawn; y, the top of the
// text, is set once all labels are known, because they push each other apart.
struct Label {
    double ax, ay;  // anchor on the element
    std::string text;
    int row;
    double y = 0;  // placed
};

}  // namespace

// The groups are tested in turn and the first match wins, so their order is part of the rule. A
// name with both "T-kus" and "Rúra" is a connection because runs are tested last. Moving a group
// or adding a broad keyword to an early one can change the role of names that later groups used to
// catch.
DrawingRole drawing_role(const std::string& name, int c) {
    // Consumables and the pieces hidden in the shaft are not drawn.
    for (const char* k : {"spona", "Spona", "tmel", "Tmel", "malta", "Malta", "Štítok", "štítok",
                          "Izol", "izol", "Montážna sada", "Výstužná", "Tesnenie", "tesnenie"})
        if (has(name, k)) return DrawingRole::Accessory;
    // A block height in c is enough to make the row a block whatever its name says, unless an
    // accessory word was found first.
    if (c > 0 || has(name, "tvárnica") || has(name, "Tvárnica")) return DrawingRole::Block;
    for (const char* k : {"Ústie", "ústie", "Kónus", "kónus", "hlavica", "Hlavica", "Krycia doska",
                          "Stríška", "stríška", "Ukončenie"})
        if (has(name, k)) return DrawingRole::Termination;
    for (const char* k : {"prestup", "Prestup", "manžeta", "Manžeta", "Nadstrešn", "nadstrešn"})
        if (has(name, k)) return DrawingRole::Roof;
    for (const char* k : {"konzola", "Konzola", "objímka", "Objímka", "Vynášací", "Kotv", "kotv"})
        if (has(name, k)) return DrawingRole::Support;
    for (const char* k : {"Čistiaci", "čistiaci", "Revízny", "revízny", "dvierk", "Dvierk"})
        if (has(name, k)) return DrawingRole::Cleaning;
    for (const char* k :
         {"miska", "Miska", "Podstavec", "podstavec", "Sifón", "sifón", "Jímka", "jímka", "Založ"})
        if (has(name, k)) return DrawingRole::Base;
    for (const char* k : {"Pripojovací", "pripojovací", "T-kus", "Prechod", "prechod", "Prevodník",
                          "Napoj", "napoj", "Koleno", "koleno", "Redukcia", "redukcia"})
        if (has(name, k)) return DrawingRole::Connection;
    for (const char* k : {"Rúra", "rúra", "vložka", "Vložka", "Predĺž", "predĺž"})
        if (has(name, k)) return DrawingRole::Run;
    // An unrecognised name ends as an accessory, and draw_chimney skips such a row even when it
    // has a height.
    return DrawingRole::Accessory;
}

// Turns list rows into drawing rows. The grid's row number is kept in each, because highlighting
// and row_at identify pieces by it. Rows without a code, or whose count rounds to 0, are left out,
// so later code can rely on a count of at least 1.
std::vector<DrawingRow> drawing_rows(const StringGrid& g) {
    std::vector<DrawingRow> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& code = g.Cell(bom::kKod, r);
        if (code.empty()) continue;
        DrawingRow d;
        d.row = r;
        d.code = code;
        d.name = g.Cell(bom::kNazov, r);
        // The value is limited before rounding so that the conversion to int cannot overflow. A
        // count of 2.5 becomes 3, 0.4 becomes 0 and drops the row, 700 becomes 500, and a figure
        // that is not finite becomes 0.
        const float n = Text_na_cislo(g.Cell(bom::kPocet, r));
        d.count = std::isfinite(n)
                      ? clamp_int(static_cast<int>(std::lround(std::min(std::max(n, 0.0f), 1e6f))),
                                  0, kMaxPieces)
                      : 0;
        // draw_chimney stacks a on the first flue and b on the second, and uses c as the height of
        // one course of blocks.
        d.a = clamp_int(Text_na_cele_cislo(g.Cell(bom::kDlzka, r)), 0, kMaxHeightMm);
        d.b = clamp_int(Text_na_cele_cislo(g.Cell(bom::kAB, r)), 0, kMaxHeightMm);
        d.c = clamp_int(Text_na_cele_cislo(g.Cell(bom::kBC, r)), 0, kMaxHeightMm);
        d.role = drawing_role(d.name, d.c);
        // Any name without "45°" is drawn as a right-angled branch.
        d.angle = has(d.name, "45°") ? 45 : 90;
        // Compared as text with the second flue's diameter when a termination without a height has
        // to choose its flue.
        d.dn = g.Cell(14, r);
        if (d.count > 0) rows.push_back(std::move(d));
    }
    return rows;
}

// Diameters and heights are passed on as the captions' texts; draw_chimney turns them into numbers
// where it needs them and prints the reached and requested heights as they stand.
DrawingInput drawing_input(const SpecPart& spec, const AssemblyHeaderPart& header,
                           const LineState& line) {
    DrawingInput in;
    in.line = line.otvoreny_system;
    in.title = header.SPC_nazov.Caption;
    in.nerez = is_nerez(line.otvoreny_system);
    in.dn1 = header.SPC_DN1.Caption;
    in.dn2 = header.SPC_DN2.Caption;
    in.reached = spec.SPC_vyska.Caption;
    in.requested = header.SPC_vyska_pozadovana.Caption;
    in.rows = drawing_rows(spec.Tabulka_specifikacie);
    return in;
}

// The rectangles are widened by 0.5 on each side so that thin parts can still be hit. 0 means no
// piece; it cannot be mistaken for one, since drawing rows start at 1.
int ChimneyDrawing::row_at(double x, double y) const {
    // The last drawn lies on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (x >= it->x1 - 0.5 && x <= it->x2 + 0.5 && y >= it->y1 - 0.5 && y <= it->y2 + 0.5)
            return it->row;
    return 0;
}

// Works in passes: rows are sorted into stacks and pieces without a height, a scale is chosen, the
// frame and heading are drawn, then the shaft, the stacks, the connections, the unsized pieces,
// the dimensions and the labels. Later shapes cover earlier ones, so the order matters both for
// the picture and for row_at. Each shape that belongs to a list row is recorded in out.elements in
// page coordinates.
ChimneyDrawing draw_chimney(const DrawingInput& in, PageSurface& s, const DrawingFrame& f,
                            int highlight) {
    ChimneyDrawing out;
    // A nerez line is drawn with one flue even when a second diameter is given; there dn2 is used
    // as the outer width of the pipe around dn1.
    const bool two = !in.nerez && !in.dn2.empty();
    const int dn1 = clamp_int(Text_na_cele_cislo(in.dn1), 0, 2000);
    const int dn2 = clamp_int(Text_na_cele_cislo(in.dn2), 0, 2000);
    // The diameters are compared as texts, not as numbers.
    const bool equalTwo = two && in.dn1 == in.dn2;

    // The stacks of the two flues, bottom to top.
    std::vector<Piece> stack1, stack2;
    std::vector<const DrawingRow*> unsized;
    // Sum of course height times count over all block rows: 10 blocks of 330 mm make a shaft of
    // 3300 mm. The first block row alone supplies the course spacing, the width and the row used
    // for highlighting.
    double blocks = 0;
    int blockCourse = 0;
    const DrawingRow* blockRow = nullptr;
    for (const DrawingRow& r : in.rows) {
        if (r.role == DrawingRole::Accessory) continue;
        if (r.role == DrawingRole::Block) {
            blocks += static_cast<double>(r.c) * r.count;
            if (!blockRow) {
                blockRow = &r;
                blockCourse = r.c;
            }
            continue;
        }
        // A piece with a height on both flues goes into both stacks so that each rises by its own
        // height, but draw_stack paints it only once.
        const bool shared = two && r.a > 0 && r.b > 0;
        if (r.a > 0) {
            // With equal diameters one row holds the pieces of both flues, so the count is split
            // and the first flue takes the odd one: 7 pieces become 4 and 3.
            const int n = equalTwo && !shared ? r.count - r.count / 2 : r.count;
            stack1.push_back({&r, static_cast<double>(r.a), n, shared, true});
            if (equalTwo && !shared && r.count / 2 > 0)
                stack2.push_back({&r, static_cast<double>(r.a), r.count / 2, false, true});
        }
        if (two && r.b > 0) stack2.push_back({&r, static_cast<double>(r.b), r.count, shared, true});
        if (r.a == 0 && r.b == 0) unsized.push_back(&r);
    }
    auto order = [](std::vector<Piece>& st) {
        // The sort must be stable: pieces of equal rank keep the order they have in the list.
        std::stable_sort(st.begin(), st.end(),
                         [](const Piece& x, const Piece& y) { return rank(x) < rank(y); });
    };
    order(stack1);
    order(stack2);
    auto total = [](const std::vector<Piece>& st) {
        double t = 0;
        for (const Piece& p : st) t += p.h * p.count;
        return t;
    };
    const double top1 = total(stack1), top2 = total(stack2);
    // The height comes from the pieces of the first stack, while the heading prints the caption
    // handed in as in.reached.
    out.reached_mm = top1;
    // The text is in metres, so 8.5 becomes 8500 mm.
    out.requested_mm = std::max(0.0, static_cast<double>(Text_na_cislo(in.requested)) * 1000.0);
    // An infinite figure or one above 200 m becomes 0, and 0 leaves out the dimension of the
    // requested height.
    if (!std::isfinite(out.requested_mm) || out.requested_mm > kMaxHeightMm) out.requested_mm = 0;

    // Nothing with a height: nothing to draw.
    if (stack1.empty() && !blockRow) return out;

    // Real widths.
    const double flue = in.nerez ? (dn2 > 0 ? dn2 : dn1 + 50) : dn1 + 40;
    const double flue2 = (dn2 > 0 ? dn2 : dn1) + 40.0;
    // Real width of the shaft, taken from the name when it holds one. For a single flue of 160
    // without a size in the name it is 160 + 200 = 360 mm.
    double blockW = blockRow ? block_width_from_name(blockRow->name) : 0;
    if (blockRow && blockW <= 0) blockW = two ? dn1 + dn2 + 380.0 : dn1 + 200.0;
    // Two flues of 160 are each drawn 200 wide, so the least width is 200 + 200 + 120 = 520 mm.
    // This applies without a block row too, so blockW > 0 alone does not show that blocks exist.
    if (two && blockW < flue + flue2 + 120) blockW = flue + flue2 + 120;
    // The widest thing that must fit at the chosen scale. A flue of 160 in a 360 mm block gives
    // the larger of 280 and 420, so 420 mm.
    const double bodyW = std::max({flue + 80, blockW + 60, two ? flue + flue2 + 120 : 0.0});

    // Unsized pieces drawn on top of a stack raise what must fit.
    double extraTop = 0;
    for (const DrawingRow* r : unsized)
        if (r->role == DrawingRole::Termination) extraTop += kCapHeight;
    // Real height that must fit: the tallest of the two stacks and the covered shaft, then the
    // loose terminations, then 200 mm to spare.
    const double visual =
        std::max({top1, top2, blocks + kPlateHeight + kCollarHeight}) + extraTop + 200;

    // Text sizes.
    PrintFont title;
    title.bold = true;
    title.size = 9;
    PrintFont small;
    small.size = 6;
    PrintFont dimFont;
    dimFont.size = 6;
    const double lineH = 3.0;

    // The list of unsized pieces under the drawing.
    const double frameH = f.bottom - f.top;
    // The list may take a quarter of the frame at most: a height of 200 leaves room for 50 / 3,
    // cut to 16 lines. Rows beyond that are not listed.
    const int maxList = std::max(0, static_cast<int>((frameH * 0.25) / lineH));
    const int listLines = std::min(static_cast<int>(unsized.size()), maxList);
    // With the bottom at 200 and 4 lines the list starts at 200 - 1.5 - 12 - 1.5 = 185, and the
    // drawing area ends 4 above it, at 181.
    const double listTop = f.bottom - 1.5 - lineH * listLines - (listLines > 0 ? 1.5 : 0);

    // Leaves room for the heading, whose rule lies 10 below the top of the frame.
    const double areaTop = f.top + 12;
    const double areaBottom = listTop - 4;
    const double areaH = areaBottom - areaTop;

    // Horizontal zones: dimensions, connection stub, chimney, labels.
    double dimReq = f.left + 8, dimTot = f.left + 16.5, dimCon = f.left + 25;
    const double stub = 8;
    double chimLeft = f.left + 28 + stub;
    // About a third of the frame's width, held between 26 and 60: a width of 150 gives 51, a width
    // of 190 gives 60.
    const double labelZone = std::min(60.0, std::max(26.0, (f.right - f.left) * 0.34));
    const double maxBodyW = f.right - labelZone - 8 - chimLeft - (two ? stub : 0);

    int scale = 0;
    // In a frame too small for a drawing the scale stays 0, which also avoids dividing by an area
    // that is zero or negative.
    if (visual > 0 && f.right - f.left > 50 && areaH > 5 && maxBodyW > 0.5) {
        // The first listed scale at which both the height and the width fit is taken, so the order
        // of kDrawingScales decides.
        for (int sc : kDrawingScales)
            if (visual / sc <= areaH && bodyW / sc <= maxBodyW) {
                scale = sc;
                break;
            }
        if (!scale) {
            // When no listed scale is enough, the needed one is rounded up to a full thousand:
            // 1420 becomes 1:2000.
            const double need = std::max(visual / areaH, bodyW / maxBodyW);
            scale = static_cast<int>(std::ceil(need / 1000.0)) * 1000;
        }
    }

    for (auto [x1, y1, x2, y2] :
         {std::array{f.left, f.top, f.right, f.top}, std::array{f.right, f.top, f.right, f.bottom},
          std::array{f.left, f.bottom, f.right, f.bottom},
          std::array{f.left, f.top, f.left, f.bottom}})
        s.line(x1, y1, x2, y2, kThin, 0.2);
    s.set_font(title);
    s.text(f.left + 2, f.top + 1.5, "Nákres komína" + (in.title.empty() ? "" : " – " + in.title));
    s.set_font(small);
    std::string figures = "Mierka 1:" + std::to_string(scale) +
                          "    Dosiahnutá výška: " + (in.reached.empty() ? "0" : in.reached) + " m";
    if (!in.requested.empty()) figures += "    Požadovaná výška: " + in.requested + " m";
    s.text(f.left + 2, f.top + 6.5, figures);
    s.line(f.left, f.top + 10, f.right, f.top + 10, kThin, 0.15);
    out.scale = scale;
    // Without a scale the frame and its heading remain, and k below is never computed from 0.
    if (!scale) return out;

    // k turns real millimetres into page units. Y turns a height above the ground into a page
    // position and reverses the direction, as page coordinates grow downwards: at 1:50 a height of
    // 2500 mm lies 50 above the base.
    const double k = 1.0 / scale;
    const double base = areaBottom - 1;
    auto Y = [&](double h) { return base - h * k; };
    out.base_y = base;
    out.top_y = Y(top1);

    // The drawing with its labels sits in the middle of the frame.
    {
        // text_width takes no font, so the label font has to be set before measuring.
        s.set_font(small);
        double labelsW = 0;
        for (const DrawingRow& r : in.rows)
            if (r.role != DrawingRole::Accessory)
                labelsW = std::max(labelsW, s.text_width(std::to_string(r.count) + "× " + r.code));
        // The 36 is the 28 for dimensions plus the 8 for the left stub; the body, the right stub,
        // a gap of 10 and the labels follow.
        const double width = 36 + bodyW * k + (two ? stub : 0) + 10 + std::min(labelsW, labelZone);
        // All left positions move by the same amount, which keeps their distances. A drawing wider
        // than the frame is not shifted to the left.
        const double ox = std::max(0.0, (f.right - f.left - width) / 2);
        dimReq += ox;
        dimTot += ox;
        dimCon += ox;
        chimLeft += ox;
    }
    const double cx = chimLeft + bodyW * k / 2;
    // Leaves 60 mm between the flues and centres the pair. For widths of 200 and 240 mm, c1 lies
    // 150 left of the middle and c2 130 right of it, so the outer edges are 250 away on both
    // sides.
    const double c1 = two ? cx - (flue2 + 60) * k / 2 : cx;
    const double c2 = two ? cx + (flue + 60) * k / 2 : cx;
    const double bodyRight = chimLeft + bodyW * k;
    const double labelX = std::min(bodyRight + (two ? stub : 0) + 10, f.right - labelZone);

    std::vector<Label> labels;
    auto pen = [&](const DrawingRow* r) { return r && r->row == highlight ? kMarkPen : kOutline; };
    auto fill = [&](const DrawingRow* r, Rgb normal) {
        return r && r->row == highlight ? kMarkFill : normal;
    };
    // Drawing a piece through box also records its rectangle, so it answers row_at. Shapes made of
    // single lines have to add their element themselves.
    auto box = [&](const DrawingRow* r, double x1, double y1, double x2, double y2, Rgb normal) {
        s.fill_rect(x1, y1, x2, y2, pen(r), fill(r, normal));
        if (r) out.elements.push_back({r->row, x1, y1, x2, y2});
    };
    // Only queues the label; the text and its leader are drawn near the end, when all anchors are
    // known. A count of 1 is not written.
    auto label = [&](const DrawingRow* r, double ax, double ay, int n) {
        labels.push_back({ax, ay, (n > 1 ? std::to_string(n) + "× " : "") + r->code, r->row});
    };

    // The block shaft behind the flues, with its courses.
    if (blockRow && blocks > 0) {
        const double x1 = cx - blockW * k / 2, x2 = cx + blockW * k / 2;
        box(blockRow, x1, Y(blocks), x2, Y(0), kBlockFill);
        // Course lines closer than 1 page unit would run together and are left out: 330 mm courses
        // show at 1:200 as 1.65, but not at 1:500.
        if (blockCourse > 0 && blockCourse * k >= 1.0)
            for (double h = blockCourse; h < blocks - 1; h += blockCourse)
                s.line(x1, Y(h), x2, Y(h), kThin, 0.1);
        // The shaft is one shape for all block rows, so its label adds up their counts.
        int n = 0;
        for (const DrawingRow& r : in.rows)
            if (r.role == DrawingRole::Block) n += r.count;
        label(blockRow, x2, Y(blocks * 0.35), n);
    }

    // The stacks. Each piece lies on the sum of the heights below it.
    struct Drawn {
        double axisY;
        int angle;
        const DrawingRow* row;
    };
    // Gathered while stacking and drawn afterwards, so that the stubs lie over the shaft and both
    // flues.
    std::vector<Drawn> connections;
    std::vector<double> joints;    // of the first stack's run
    std::vector<double> cleaning;  // heights of cleaning pieces' middles
    // h is the height reached so far and has to grow for every piece, drawn or not, because the
    // next one stands on it. The first stack also collects the joints and the middles of cleaning
    // pieces, which later place the roof and the doors.
    auto draw_stack = [&](const std::vector<Piece>& st, double centre, double w, bool first) {
        double h = 0;
        for (const Piece& p : st) {
            const DrawingRow* r = p.row;
            const double groupBottom = h;
            for (int i = 0; i < p.count; ++i) {
                const double y1 = Y(h + p.h), y2 = Y(h);
                // The first stack has already painted this piece across both flues; here it only
                // lifts what stands above it.
                if (p.shared && !first) {
                    h += p.h;
                    continue;
                }
                double x1 = centre - w * k / 2, x2 = centre + w * k / 2;
                if (p.shared) {
                    // A shared piece reaches 20 mm past the outer wall of each flue.
                    x1 = c1 - flue * k / 2 - 20 * k;
                    x2 = c2 + flue2 * k / 2 + 20 * k;
                    // A shared termination covers the shaft instead, with 30 mm over on each side.
                    if (r->role == DrawingRole::Termination && blockW > 0) {
                        x1 = cx - (blockW + 60) * k / 2;
                        x2 = cx + (blockW + 60) * k / 2;
                    }
                }
                Rgb normal = kWhite;
                if (r->role == DrawingRole::Termination) {
                    if (has(r->name, "hlavica") || has(r->name, "Hlavica")) {
                        x1 -= 40 * k;
                        x2 += 40 * k;
                    }
                    normal = kPartFill;
                } else if (r->role == DrawingRole::Base || r->role == DrawingRole::Roof) {
                    normal = kPartFill;
                }
                box(r, x1, y1, x2, y2, normal);
                if (r->role == DrawingRole::Connection)
                    connections.push_back({Y(h + p.h / 2), r->angle, r});
                if (r->role == DrawingRole::Cleaning && first) cleaning.push_back(h + p.h / 2);
                h += p.h;
                if (r->role == DrawingRole::Run && first) joints.push_back(h);
            }
            if (p.shared && !first) continue;
            // A row gets one label at the middle of its pieces: two of 1000 mm starting at 500 end
            // at 2500, so the label points at 1500.
            const double mid = (groupBottom + h) / 2;
            const double edge = p.shared ? c2 + flue2 * k / 2 + 20 * k : centre + w * k / 2;
            label(r, edge, Y(mid), p.count);
        }
        return h;
    };
    draw_stack(stack1, c1, flue, true);
    if (two) draw_stack(stack2, c2, flue2, false);

    // The flue's hidden inner wall and its axis.
    if (in.nerez && dn1 > 0 && top1 > 0) {
        // The dashed lines stand dn1 apart, inside the outer width drawn by the stack.
        for (double x : {c1 - dn1 * k / 2, c1 + dn1 * k / 2})
            s.line(x, Y(top1), x, Y(0), kThin, 0.1, LineStyle::Dashed);
    }
    s.line(c1, Y(top1) - 2, c1, Y(0) + 1, kThin, 0.1, LineStyle::DashDot);
    if (two && top2 > 0) s.line(c2, Y(top2) - 2, c2, Y(0) + 1, kThin, 0.1, LineStyle::DashDot);

    // Connections: the stub of the flue pipe at the connection's axis, to the left of the first
    // flue and to the right of the second.
    bool firstConnection = true;
    std::vector<const DrawingRow*> adapters;
    for (const DrawingRow* r : unsized)
        if (r->role == DrawingRole::Connection) adapters.push_back(r);
    for (const Drawn& c : connections) {
        const bool left = c.axisY > 0 && std::abs(c.axisY - Y(0)) >= 0 && (firstConnection || !two);
        // Outer width of the branch. Outside nerez lines a row with a height on the first flue
        // takes dn1, otherwise dn2, each with 40 mm added: 160 gives 200 mm, which is 4 at 1:50.
        const double d = (in.nerez ? flue : (c.row->a > 0 ? dn1 : dn2) + 40.0) * k;
        // From the outer face: the block's where there is one, else the pipe's.
        const double start = blockW > 0 ? (left ? cx - blockW * k / 2 : cx + blockW * k / 2)
                                        : (left ? c1 - flue * k / 2 : c2 + flue2 * k / 2);
        const double dir = left ? -1 : 1;
        const double end = start + dir * stub;
        // Moving as far down as out, by stub both ways, gives the 45° slope.
        if (c.angle == 45) {
            // The branch rises into the chimney at 45°.
            const double dy = stub;
            // A vertical cut through a pipe at 45° is longer than its width by the square root of
            // 2: for d = 4 the half is 2.83 instead of 2.
            const double hw = d / 2 * std::sqrt(2.0);
            s.line(start, c.axisY - hw, end, c.axisY - hw + dy, pen(c.row), 0.25);
            s.line(start, c.axisY + hw, end, c.axisY + hw + dy, pen(c.row), 0.25);
            s.line(end, c.axisY - hw + dy, end, c.axisY + hw + dy, pen(c.row), 0.25);
            s.line(start, c.axisY, end, c.axisY + dy, kThin, 0.1, LineStyle::DashDot);
            // The slanted stub is made of lines, so the rectangle around it is recorded by hand
            // for row_at.
            out.elements.push_back({c.row->row, std::min(start, end), c.axisY - hw,
                                    std::max(start, end), c.axisY + hw + dy});
        } else {
            box(c.row, std::min(start, end), c.axisY - d / 2, std::max(start, end), c.axisY + d / 2,
                kWhite);
            s.line(start, c.axisY, end, c.axisY, kThin, 0.1, LineStyle::DashDot);
        }
        s.set_font(dimFont);
        const std::string angle = std::to_string(c.angle) + "°";
        if (left)
            s.text_right(end - 0.5, c.axisY - d / 2 - 2.6, angle);
        else
            s.text(end + 0.5, c.axisY - d / 2 - 2.6, angle);
        // An adapter sits at the stub's end.
        if (firstConnection)
            for (const DrawingRow* a : adapters) {
                // The far end of a 45° stub lies lower than its axis at the chimney by the length
                // of the stub, and the adapter has to follow it.
                const double ay = c.angle == 45 ? c.axisY + stub : c.axisY;
                const double ax1 = left ? end - 2 : end, ax2 = left ? end : end + 2;
                box(a, ax1, ay - d / 2 - 0.3, ax2, ay + d / 2 + 0.3, kPartFill);
                label(a, std::max(ax1, ax2), ay + d / 2, a->count);
            }
        out.connection_y.push_back(c.axisY);
        firstConnection = false;
    }

    // Unsized pieces at the places their roles give them.
    double capTop = top1, capTop2 = two ? top2 : top1;
    const double shaftTop = blocks;
    // -1 means that no roof penetration was found; the rain collar and the roof dimension test for
    // it.
    double roofH = -1;
    bool roofDrawn = false;
    for (const DrawingRow* r : unsized)
        if (r->role == DrawingRole::Roof && (has(r->name, "prestup") || has(r->name, "Prestup"))) {
            // On the joint nearest to the run above the roof.
            roofH = std::max(0.0, top1 - kAboveRoof);
            // Keeps the joint closest to the target and ignores the top of the stack itself. For a
            // top of 6000 and joints at 4800 and 5400 the target is 5000, so 4800 is chosen.
            // Without a usable joint the target height stays.
            double best = -1;
            for (double j : joints)
                if (j < top1 && (best < 0 || std::abs(j - roofH) < std::abs(best - roofH)))
                    best = j;
            if (best > 0) roofH = best;
        }
    for (const DrawingRow* r : unsized) {
        const double x1 = c1 - flue * k / 2, x2 = (two ? c2 + flue2 * k / 2 : c1 + flue * k / 2);
        switch (r->role) {
            case DrawingRole::Termination: {
                // A cover plate lies on the shaft, not on the flue, and reaches 30 mm past the
                // shaft on each side.
                if ((has(r->name, "doska") || has(r->name, "Doska")) && blockW > 0) {
                    const double w = (blockW + 60) * k;
                    box(r, cx - w / 2, Y(shaftTop + kPlateHeight), cx + w / 2, Y(shaftTop),
                        kPartFill);
                    label(r, cx + w / 2, Y(shaftTop + kPlateHeight / 2), r->count);
                } else {
                    // A cone narrowing to the flue, on the flue of its diameter.
                    std::vector<int> flues{1};
                    // Equal diameters and at least two pieces put one cone on each flue. With
                    // different diameters the row's own diameter can send it to the second flue;
                    // anything else stays on the first.
                    if (two && in.dn1 == in.dn2 && r->count >= 2) flues = {1, 2};
                    if (two && in.dn1 != in.dn2 && r->dn == in.dn2) flues = {2};
                    for (int fl : flues) {
                        // A reference, so that raising it below makes the next termination on the
                        // same flue stand on this one.
                        double& top = fl == 1 ? capTop : capTop2;
                        const double m = fl == 1 ? c1 : c2;
                        const double wb = (fl == 1 ? flue : flue2) * k, wt = wb * 0.6;
                        const double yb = Y(top), yt = Y(top + kCapHeight);
                        const Rgb p = pen(r);
                        s.line(m - wb / 2, yb, m - wt / 2, yt, p, 0.25);
                        s.line(m + wb / 2, yb, m + wt / 2, yt, p, 0.25);
                        s.line(m - wt / 2, yt, m + wt / 2, yt, p, 0.25);
                        s.line(m - wb / 2, yb, m + wb / 2, yb, p, 0.25);
                        out.elements.push_back({r->row, m - wb / 2, yt, m + wb / 2, yb});
                        // The label carries the whole count, so it is attached once, at the last
                        // flue used.
                        if (fl == flues.back()) label(r, m + wb / 2, (yb + yt) / 2, r->count);
                        top += kCapHeight;
                    }
                }
                break;
            }
            case DrawingRole::Roof: {
                if (has(r->name, "prestup") || has(r->name, "Prestup")) {
                    // The roof plane through the penetration, and the flashing on it.
                    const double y = Y(roofH);
                    // The roof line is a symbol in page units with a fixed slope, so it looks the
                    // same at every scale.
                    const double span = 14;
                    s.line(x1 - span, y + span * 0.5, x2 + span, y - span * 0.5, kThin, 0.35);
                    box(r, x1 - 2, y - 1.2, x2 + 2, y + 0.6, kPartFill);
                    label(r, x2 + 2, y, r->count);
                    roofDrawn = true;
                } else {
                    // A rain collar: above the flashing, or on the shaft's cover.
                    const double h0 = blockW > 0 ? shaftTop + kPlateHeight
                                                 : (roofH >= 0 ? roofH + 150 : top1 * 0.8);
                    const double y1 = Y(h0 + kCollarHeight), y2 = Y(h0);
                    // Least sizes in page units keep the collar visible: at 1:100 its 60 mm
                    // overhang would be 0.6 and is drawn as 1.2.
                    const double w = std::max(1.2, 60 * k);
                    box(r, x1 - w, std::min(y1, y2 - 0.8), x2 + w, y2, kPartFill);
                    label(r, x2 + w, (y1 + y2) / 2, r->count);
                }
                break;
            }
            case DrawingRole::Support: {
                // On the wall side, spread over the run.
                const bool carrier = has(r->name, "Vynášací");
                // At most 40 symbols are drawn, but the label still shows the full count.
                const int n = std::min(r->count, 40);
                for (int i = 0; i < n; ++i) {
                    // Carriers and consoles start at the ground, the rest keep clear of both ends.
                    // Three over 6000 mm stand at 0, 2000 and 4000 in the first case and at 1500,
                    // 3000 and 4500 in the second.
                    double h = carrier || has(r->name, "konzola") || has(r->name, "Konzola")
                                   ? top1 * i / std::max(1, n) + (carrier ? 0 : 0)
                                   : top1 * (i + 1) / (n + 1);
                    h = std::max(h, 0.0);
                    const double y = Y(h);
                    const double bx = (blockW > 0 ? cx - blockW * k / 2 : x1);
                    if (carrier) {
                        const double hh = std::max(0.8, kCarrierHeight * k);
                        box(r, x1 - 0.4, y - hh, x2 + 0.4, y, kPartFill);
                    } else {
                        box(r, bx - 3, y - 1.4, bx, y - 0.6, kPartFill);
                        s.line(bx - 3, y - 2.8, bx - 3, y + 0.8, pen(r), 0.35);
                    }
                    // Labelled once, at the highest symbol.
                    if (i == n - 1) label(r, carrier ? x2 + 0.4 : bx, y - 1, r->count);
                }
                break;
            }
            case DrawingRole::Cleaning: {
                // A door in front of each cleaning piece.
                const int n = std::min<int>(r->count, static_cast<int>(cleaning.size()) + 1);
                for (int i = 0; i < n; ++i) {
                    const double hc = i < static_cast<int>(cleaning.size()) ? cleaning[i] : 500;
                    const double dh = std::max(1.5, kDoorHeight * k);
                    const double dx = i == 0 ? c1 : c2;
                    const double dw = std::max(1.2, 140 * k);
                    box(r, dx - dw / 2, Y(hc) - dh / 2, dx + dw / 2, Y(hc) + dh / 2,
                        Rgb{120, 120, 120});
                    if (i == n - 1) label(r, dx + dw / 2, Y(hc), r->count);
                }
                break;
            }
            case DrawingRole::Base: {
                // A base without a height is drawn beside the flue at ground level, because
                // placing it under the stack would need a height.
                const double w = std::max(1.5, 100 * k);
                box(r, x2, Y(kCarrierHeight), x2 + w, Y(0), kPartFill);
                label(r, x2 + w, Y(kCarrierHeight / 2), r->count);
                break;
            }
            // Loose run pieces have no symbol and skip the listing below; loose connections were
            // handled with the first stub.
            default:
                continue;
        }
        if (r->role != DrawingRole::Run) out.unsized.push_back(r->code);
    }
    // Adapters were drawn with their connection; without one they are not drawn.
    if (connections.empty())
        out.unsized.erase(std::remove_if(out.unsized.begin(), out.unsized.end(),
                                         [&](const std::string& c) {
                                             for (const DrawingRow* a : adapters)
                                                 if (a->code == c) return true;
                                             return false;
                                         }),
                          out.unsized.end());
    else
        for (const DrawingRow* a : adapters) out.unsized.push_back(a->code);

    // Base line.
    s.line(chimLeft - stub - 2, Y(0), bodyRight + 2, Y(0), kOutline, 0.35);

    // Dimensions: vertical lines with ticks, the value in millimetres beside them.
    auto dimension = [&](double x, double h1, double h2, const std::string& text) {
        // Heights are given in real millimetres and x in page units; the text is written at the
        // middle of the line, to its left.
        const double ya = Y(h1), yb = Y(h2);
        s.line(x, ya, x, yb, kOutline, 0.15);
        for (double y : {ya, yb}) {
            s.line(x - 0.9, y + 0.9, x + 0.9, y - 0.9, kOutline, 0.25);
            // A faint line leads from each end of the dimension towards the drawing.
            s.line(x - 1.2, y, std::max(x + 1.2, chimLeft - stub - 1), y, kThin, 0.08);
        }
        s.set_font(dimFont);
        s.text_right(x - 0.7, (ya + yb) / 2 - 1.2, text);
    };
    dimension(dimTot, 0, top1, mm_text(top1));
    if (out.requested_mm > 0) dimension(dimReq, 0, out.requested_mm, mm_text(out.requested_mm));
    double lastConY = 1e9;
    for (const Drawn& c : connections) {
        // Y reversed: from the page position back to millimetres above the ground. At 1:50 an axis
        // 30 above the base gives 1500.
        const double hc = (base - c.axisY) / k;
        // An axis less than 3 page units from the last one dimensioned is skipped, as their
        // figures would overlap in the shared column.
        if (std::abs(c.axisY - lastConY) < 3) continue;
        dimension(dimCon, 0, hc, mm_text(hc));
        lastConY = c.axisY;
    }
    // Measures from the roof joint to the top of the first stack, in the same column as the
    // connections.
    if (roofDrawn && roofH >= 0) dimension(dimCon, roofH, top1, mm_text(top1 - roofH));

    // Labels to the right, each on a leader, pushed apart where they would overlap.
    std::sort(labels.begin(), labels.end(),
              [](const Label& a, const Label& b) { return a.ay < b.ay; });
    // Going down the page, each label is put at least 2.9 below the one before: anchors at 50 and
    // 51 give tops of 48.8 and 51.7. This pass has no lower limit, so the one after it goes back
    // up from the bottom edge and lifts labels that ran over. It needs the order made by the sort.
    const double step = 2.9;
    const double lTop = areaTop, lBottom = areaBottom - step;
    double prev = lTop - step;
    for (Label& l : labels) {
        l.y = std::max(l.ay - 1.2, prev + step);
        prev = l.y;
    }
    double next = lBottom + step;
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        // The upper limit is applied last and wins over the spacing when there is no room for all
        // labels.
        it->y = std::max(lTop, std::min(it->y, next - step));
        next = it->y;
    }
    s.set_font(small);
    const double maxText = f.right - 1 - labelX;
    for (const Label& l : labels) {
        const Rgb p = l.row == highlight ? kMarkPen : kThin;
        // The leader runs slanting to a point 4 before the text and then level, so neighbouring
        // leaders stay apart at the texts.
        s.line(l.ax, l.ay, labelX - 4, l.y + 1.2, p, 0.1);
        s.line(labelX - 4, l.y + 1.2, labelX - 0.8, l.y + 1.2, p, 0.1);
        std::string t = l.text;
        while (t.size() > 1 && s.text_width(t) > maxText) {
            t.pop_back();
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
                t.pop_back();
        }
        PrintFont lf = small;
        if (l.row == highlight) lf.color = kMarkPen;
        s.set_font(lf);
        s.text(labelX, l.y, t);
        // The text is recorded as well, so pointing at a label finds the same row as pointing at
        // its piece.
        out.elements.push_back({l.row, labelX, l.y, labelX + s.text_width(t), l.y + 2.4});
    }

    // The pieces drawn without a height of their own.
    s.set_font(small);
    double y = listTop + 1.5;
    // Both limits are needed: the room was reserved for all unsized rows, but out.unsized can be
    // shorter, since loose run pieces are not put into it.
    for (int i = 0; i < listLines && i < static_cast<int>(out.unsized.size()); ++i) {
        std::string t = "bez rozmeru: " + out.unsized[i];
        // out.unsized holds codes only, so the name is looked up again; the first row with the
        // code supplies it.
        for (const DrawingRow* r : unsized)
            if (r->code == out.unsized[i]) {
                t += " – " + r->name;
                break;
            }
        while (t.size() > 1 && s.text_width(t) > f.right - f.left - 4) {
            t.pop_back();
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
                t.pop_back();
        }
        s.text(f.left + 2, y, t);
        y += lineH;
    }
    if (listLines > 0) s.line(f.left, listTop, f.right, listTop, kThin, 0.15);
    return out;
}

}  // namespace duno
