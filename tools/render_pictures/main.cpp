// Draws every picture of the sample installation into the given obr\ folder:
//   render_pictures <folder>
// line logos and line buttons (BMP), assembly drawings, the start panel and the about picture,
// the reduction pictures, the printed logo and the element pictures named by the catalogue
// (JPEG). The element list comes from tools/render_pictures/element_pictures.txt, which the
// sample data generator writes.

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTextStream>

#include "drawing.h"

using namespace render;

namespace {

constexpr int kJpegQuality = 80;

// The file name alone chooses the format: a lower-case ".bmp" ending gives a bitmap and any other
// name a JPEG, whatever its extension. A failed write is reported on stderr and by the return
// value.
bool save(const QImage& img, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name;
    bool ok;
    if (name.endsWith(".bmp")) {
        // Both branches convert first: three bytes per pixel for the bitmap, and a format without
        // alpha for the JPEG, which cannot store transparency.
        ok = img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    } else {
        ok = img.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", kJpegQuality);
    }
    if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

// The caller declares the painter before the image, so the image would be destroyed first. That is
// why each picture calls end() when it has finished drawing, before the image is saved and goes
// out of scope.
QImage canvas(int w, int h, QPainter& p) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPaper);
    p.begin(&img);
    // The hints come after begin(), which resets the painter to its defaults; set earlier they
    // would be lost.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    return img;
}

// ------------------------------------------------------------------ element pictures (160 x 160)

const std::map<QString, QString>& kind_captions() {
    // Keys are element kinds without the family prefix, as element_picture cuts them from the file
    // name. A kind that has no entry is not an error: its key is printed under the picture
    // instead.
    static const std::map<QString, QString> captions = {
        {"rura", "Rúra"},
        {"rura_nast", "Nastaviteľná rúra"},
        {"rura_mer", "Rúra s meracím otvorom"},
        {"t90", "T-kus 90°"},
        {"t45", "T-kus 45°"},
        {"revizia", "Revízny diel"},
        {"miska", "Kondenzátna miska"},
        {"konzola", "Konzola"},
        {"vynasaci", "Vynášací diel"},
        {"spona", "Spona"},
        {"objimka", "Objímka"},
        {"objimka_kotv", "Kotviaca objímka"},
        {"prestup", "Strešný prestup"},
        {"prestup_o", "Prestup s lemovkou"},
        {"meidinger", "Meidingerova hlavica"},
        {"ustie", "Ústie"},
        {"manzeta", "Protidažďová manžeta"},
        {"koleno90", "Koleno 90°"},
        {"koleno45", "Koleno 45°"},
        {"koleno30", "Koleno 30°"},
        {"koleno15", "Koleno 15°"},
        {"redukcia", "Redukcia"},
        {"prechod", "Prechod"},
        {"rozeta", "Rozeta"},
        {"strieska", "Strieška"},
        {"uzaver", "Uzáver"},
        {"lapac", "Lapač iskier"},
        {"sietka", "Sieťka"},
        {"drziak", "Držiak"},
        {"sifon", "Sifón"},
        {"flexi", "Flexibilná vložka"},
        {"kriz", "Upevňovací kríž"},
        {"krycia_doska", "Krycia doska"},
        {"predlzenie", "Predĺženie"},
        {"rozperka", "Rozperka"},
        {"tahaci_konus", "Ťahací kónus"},
        {"tesnenie", "Tesnenie"},
        {"tvarnica", "Komínová tvárnica"},
        {"tvarnica_sachta", "Tvárnica so šachtou"},
        {"tvarnica2", "Dvojprieduchová tvárnica"},
        {"tvarnica_kombi", "Kombinovaná tvárnica"},
        {"vlozka", "Vložka"},
        {"izolacia", "Izolácia"},
        {"izolacia_pripoj", "Izolácia pripojenia"},
        {"pripojovaci90", "Pripojovací diel 90°"},
        {"pripojovaci45", "Pripojovací diel 45°"},
        {"cistiaci_diel", "Čistiaci diel"},
        {"jimka", "Jímka"},
        {"nadstavec", "Nadstavec"},
        {"prevodnik", "Prevodník"},
        {"dvierka", "Komínové dvierka"},
        {"hadica", "Hadica"},
        {"kolik", "Spojovací prvok"},
        {"montazna_sada", "Montážna sada"},
        {"mriezka", "Vetracia mriežka"},
        {"nadoba", "Nádoba"},
        {"obklad", "Obklad"},
        {"podstavec", "Podstavec"},
        {"silikon", "Kartuša"},
        {"stitok", "Štítok komína"},
        {"tmel", "Tmel"},
        {"vrece", "Malta / betón"},
        {"vyztuz", "Výstuž"},
        {"zakl_doska", "Doska"},
    };
    return captions;
}

// Returns false with nothing painted when the kind is not one of its own, so the caller can try
// the next group of shapes on the same canvas. Colours come from the look; the family name decides
// the shape, a wider and flatter pipe for "oval", and whether an inner pipe is shown.
bool pipe_like(QPainter& p, const QString& kind, const Look& look, const QString& family) {
    const QPointF c(80, 40);
    const double w = family == "oval" ? 62 : 46;
    const double e = family == "oval" ? 0.2 : 0.28;
    // Fixes the axis, width and flattening, so each kind below states just the top and the height
    // of its main pipe.
    auto body = [&](double top, double h) {
        cylinder(p, QPointF(c.x(), top), w, h, look, true, e);
    };
    if (kind == "rura") {
        body(30, 90);
        // These families show a second pipe inside the first. It is painted after the outer one,
        // from y 24 to 32, so that it stands in the mouth at y 30; with w = 46 it is about 28.5
        // wide.
        if (family == "bqx" || family == "ral" || family == "koax") {
            Look in = look_of("nerez");
            cylinder(p, QPointF(c.x(), 24), w * 0.62, 8, in, true);
        }
    } else if (kind == "rura_nast") {
        // The narrower tube goes first. The outer one starts at y 70 and covers its end at y 76,
        // so the tube seems to slide into it; the arrow beside them shows the adjustable length.
        cylinder(p, QPointF(c.x(), 26), w * 0.9, 50, look, true, e);
        body(70, 50);
        p.setPen(QPen(look.accent, 2));
        p.drawLine(QPointF(126, 40), QPointF(126, 110));
        p.drawLine(QPointF(122, 46), QPointF(126, 40));
        p.drawLine(QPointF(130, 46), QPointF(126, 40));
        p.drawLine(QPointF(122, 104), QPointF(126, 110));
        p.drawLine(QPointF(130, 104), QPointF(126, 110));
    } else if (kind == "rura_mer") {
        body(30, 90);
        branch(p, QPointF(c.x() + w / 2 - 2, 72), 16, 12, look);
    } else if (kind == "t90" || kind == "t45" || kind == "pripojovaci90" ||
               kind == "pripojovaci45") {
        // The 45 degree branch starts lower and is turned by 40 degrees: from (99, 92) a length of
        // 42 ends near (131, 65). The straight one runs level from x 99 to 141. Both starts lie 4
        // inside the pipe's edge, so no gap shows.
        const bool a45 = kind.endsWith("45");
        body(26, 94);
        branch(p, QPointF(c.x() + w / 2 - 4, a45 ? 92 : 76), 42, w * 0.8, look, a45 ? 40 : 0);
    } else if (kind == "revizia" || kind == "cistiaci_diel") {
        body(30, 90);
        // The liner look that ceramic_like passes in keeps its ceramic flag, so ceramic parts get
        // a dark grey door and metal parts one in their own colour.
        door(p, QRectF(c.x() - 12, 56, 24, 36),
             look.ceramic ? QColor(0x6b, 0x6f, 0x74) : shade(look.light, 96));
    } else if (kind == "miska" || kind == "jimka") {
        body(62, 34);
        // The negative angle makes the outlet slope down to the right.
        branch(p, QPointF(c.x() + w / 2 - 4, 88), 26, 9, look_of("nerez"), -20);
    } else if (kind == "ustie") {
        body(74, 46);
        cone(p, QPointF(c.x(), 40), w * 0.55, w, 34, look);
    } else if (kind == "meidinger") {
        body(80, 40);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(look.dark);
        // Three posts spread over the width: for w = 46 they start at x 63, 79 and 95. The two
        // discs painted next cover their upper and lower ends.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(c.x() - w / 2 + 6 + i * (w - 14) / 2, 44, 2.5, 34));
        p.setBrush(look.light);
        p.drawEllipse(QRectF(c.x() - w * 0.85, 66, w * 1.7, 14));
        p.drawEllipse(QRectF(c.x() - w * 0.85, 36, w * 1.7, 14));
    } else if (kind == "manzeta") {
        body(30, 86);
        cone(p, QPointF(c.x(), 58), w * 1.05, w * 2.1, 26, look);
    } else if (kind == "koleno90" || kind == "koleno45" || kind == "koleno30" ||
               kind == "koleno15") {
        // "koleno" has six letters, so what remains is the angle itself: "koleno45" gives 45. A
        // new bend needs its kind in the condition above and a caption, but no drawing code.
        const double angle = kind.mid(6).toDouble();
        elbow(p, QPointF(c.x() - 8, 56), w * 0.9, angle, look);
    } else if (kind == "redukcia") {
        // Three parts stacked from the top down, each starting where the previous one ends: 30 +
        // 26 = 56, then 56 + 24 = 80. The cone takes its two widths from the pipes above and below
        // it.
        cylinder(p, QPointF(c.x(), 30), w * 0.7, 26, look);
        cone(p, QPointF(c.x(), 56), w * 0.7, w, 24, look);
        body(80, 36);
    } else if (kind == "prechod" || kind == "predlzenie" || kind == "nadstavec") {
        branch(p, QPointF(28, 78), 104, kind == "prechod" ? 34 : 38, look);
        // A second, wider and shorter sleeve over the left end marks the step in diameter; the
        // other two kinds stay one plain pipe.
        if (kind == "prechod") branch(p, QPointF(28, 78), 30, 44, look);
    } else if (kind == "flexi") {
        body(30, 90);
        p.setPen(QPen(shade(look.dark, 90), 1.3));
        // drawArc counts in sixteenths of a degree, hence 180 * 16 for the lower half of an
        // ellipse. The arcs run from y 40 to 112 in steps of 6 and turn the smooth body into a
        // corrugated one.
        for (double y = 40; y < 118; y += 6)
            p.drawArc(QRectF(c.x() - w / 2, y - w * 0.14, w, w * 0.28), 180 * 16, 180 * 16);
    } else if (kind == "vynasaci") {
        body(30, 90);
        block(p, QPointF(c.x() - 48, 86), 96, 6, 30, look.dark);
        // The upper part of the pipe is painted again over the plate. Without this the top face of
        // the plate would lie across the pipe instead of seeming to surround it.
        body(30, 50);
    } else if (kind == "uzaver") {
        ring(p, QPointF(c.x(), 80), 80, 10, look.light);
    } else if (kind == "rozeta") {
        ring(p, QPointF(c.x(), 82), 104, 16, look.light);
    } else if (kind == "strieska") {
        body(70, 50);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(look.light);
        p.drawPolygon(QPolygonF({QPointF(30, 56), QPointF(80, 30), QPointF(130, 56)}));
    } else if (kind == "lapac" || kind == "sietka") {
        body(56, 64);
        p.setPen(QPen(kInk, 1));
        // One loop draws both directions of the mesh: seven upright wires from x 62 to 98 and
        // seven level ones from y 50 to 62.
        for (int i = -3; i <= 3; ++i) {
            p.drawLine(QPointF(c.x() + i * 6, 48), QPointF(c.x() + i * 6, 64));
            p.drawLine(QPointF(c.x() - 20, 56 + i * 2), QPointF(c.x() + 20, 56 + i * 2));
        }
        if (kind == "lapac") cylinder(p, QPointF(c.x(), 28), w * 0.9, 28, look, false);
    } else if (kind == "tahaci_konus") {
        cone(p, QPointF(c.x(), 50), 14, w, 60, look);
        p.setPen(QPen(QColor(0x8a, 0x6a, 0x3a), 3));
        p.drawLine(QPointF(c.x(), 48), QPointF(c.x(), 14));
    } else if (kind == "kriz") {
        // The bars are drawn twice, 9 wide in ink and then 6 wide in colour, which leaves an
        // outline of 1.5 on each side. Both bars get their ink before either gets its colour, so
        // no dark line cuts through the crossing.
        p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 84), QPointF(140, 84));
        p.drawLine(QPointF(56, 60), QPointF(104, 108));
        p.setPen(QPen(look.light, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 84), QPointF(140, 84));
        p.drawLine(QPointF(56, 60), QPointF(104, 108));
        ring(p, QPointF(c.x(), 84), 56, 6, look.light);
    } else if (kind == "rozperka") {
        ring(p, QPointF(c.x(), 80), 70, 6, look.light);
        p.setPen(QPen(kInk, 3));
        for (int i = 0; i < 6; ++i) {
            // Six spokes, 60 degrees apart. The inner radii 35 and 21 are the half axes of the
            // ring above, 70 / 2 and 70 * 0.3, so every spoke starts on the ring; if the ring
            // changes size, these must follow.
            const double a = i * M_PI / 3;
            p.drawLine(QPointF(c.x() + 35 * std::cos(a), 80 + 21 * std::sin(a)),
                       QPointF(c.x() + 58 * std::cos(a), 80 + 35 * std::sin(a)));
        }
    } else if (kind == "tesnenie") {
        ring(p, QPointF(c.x(), 80), 90, 9, QColor(0x33, 0x36, 0x3a));
    } else {
        return false;
    }
    return true;
}

// Works like pipe_like for the ceramic families and likewise returns false for a kind it leaves to
// others. Blocks take the light colour of the look, while liners and fittings are tinted from its
// inner colour.
bool ceramic_like(QPainter& p, const QString& kind, const Look& look) {
    const QColor liner = look.inner;
    if (kind.startsWith("tvarnica")) {
        // With a depth of 44 the top face spans y 42.2 to 62 and leans 30.8 to the right. The
        // openings below are placed by hand inside that strip, so moving or resizing the block
        // means moving them too.
        block(p, QPointF(28, 62), 84, 60, 44, look.light);
        // openings on the top face
        auto hole = [&](double cx, double cy, double w, bool square) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(shade(look.dark, 80));
            // A square opening becomes a parallelogram leaning right like the top face, and a
            // round one an ellipse.
            if (square)
                p.drawPolygon(QPolygonF(
                    {QPointF(cx - w / 2, cy), QPointF(cx - w / 2 + w * 0.35, cy - w * 0.22),
                     QPointF(cx + w / 2 + w * 0.35, cy - w * 0.22), QPointF(cx + w / 2, cy)}));
            else
                p.drawEllipse(QRectF(cx - w / 2, cy - w * 0.16, w, w * 0.32));
        };
        // No family name reaches this function, so "kamir" is recognised by its accent colour.
        // That colour has to stay unique in look_of: another family with the same accent would get
        // square openings as well.
        const bool square = look.accent == look_of("kamir").accent;
        if (kind == "tvarnica") hole(85, 50, 44, square);
        if (kind == "tvarnica_sachta") {
            hole(70, 52, 34, square);
            // The ventilation shaft is square whatever the shape of the flue.
            hole(106, 45, 18, true);
        }
        if (kind == "tvarnica2" || kind == "tvarnica_kombi") {
            hole(62, 54, 30, square);
            // The combined block has a smaller second flue, 22 against 30.
            hole(104, 46, kind == "tvarnica2" ? 30 : 22, square);
        }
    } else if (kind == "vlozka") {
        // A look made from the liner colour alone: 115 percent for the lit side, 75 for the shaded
        // one and 60 for the inside.
        Look l{shade(liner, 115), shade(liner, 75), shade(liner, 60), look.accent, true};
        cylinder(p, QPointF(80, 30), 52, 92, l);
    } else if (kind == "izolacia" || kind == "izolacia_pripoj") {
        const QColor wool(0xe9, 0xc9, 0x4f);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(wool);
        QPainterPath shell;
        const double h = kind == "izolacia" ? 70 : 36;
        shell.moveTo(34, 40);
        // Both arcs follow the lower half of their ellipse. The first runs counter-clockwise from
        // left to right, the second comes back from right to left, which takes the negative sweep;
        // a positive one would go over the top.
        shell.arcTo(QRectF(34, 24, 92, 32), 180, 180);
        shell.lineTo(126, 40 + h);
        shell.arcTo(QRectF(34, 24 + h, 92, 32), 0, -180);
        shell.closeSubpath();
        p.drawPath(shell);
        p.setBrush(shade(wool, 85));
        p.drawEllipse(QRectF(48, 30, 64, 20));
        p.setPen(QPen(shade(wool, 70), 1));
        // The strokes stop above the lower edge: the tall shell, h = 70, gets five from y 60 to
        // 100, and the short one, h = 36, gets two.
        for (double y = 60; y < 36 + h; y += 10) p.drawLine(QPointF(40, y), QPointF(120, y + 4));
    } else if (kind == "pripojovaci90" || kind == "pripojovaci45" || kind == "cistiaci_diel" ||
               kind == "jimka" || kind == "ustie" || kind == "meidinger" || kind == "miska" ||
               kind == "nadstavec" || kind == "uzaver" || kind == "objimka" || kind == "tesnenie") {
        Look l{shade(liner, 115), shade(liner, 75), shade(liner, 60), look.accent, true};
        // These parts are metal even on a ceramic chimney and so take the stainless look.
        if (kind == "ustie" || kind == "meidinger" || kind == "uzaver" || kind == "objimka" ||
            kind == "tesnenie")
            l = look_of("nerez");
        // The empty family selects the standard round pipe with no inner one. The result is passed
        // on as it is: "objimka" is unknown to pipe_like, so the false sends it to fixing.
        return pipe_like(p, kind, l, "");
    } else if (kind == "prevodnik") {
        block(p, QPointF(44, 92), 56, 24, 30, look.inner);
        cone(p, QPointF(86, 40), 40, 56, 44, look_of("nerez"));
    } else {
        return false;
    }
    return true;
}

// The last step of the search, for accessories that look the same in every family. It has no
// result to check: a kind that is not drawn here is offered to pipe_like in neutral colours, and
// if that does not know it either, the picture keeps just its background and caption.
void generic(QPainter& p, const QString& kind) {
    const Look steel = look_of("nerez");
    const Look neutral = look_of("");
    if (kind == "dvierka") {
        door(p, QRectF(44, 30, 72, 96), QColor(0x54, 0x59, 0x60));
    } else if (kind == "zakl_doska" || kind == "krycia_doska" || kind == "podstavec") {
        const QColor concrete(0xbf, 0xbd, 0xb6);
        if (kind == "podstavec") {
            block(p, QPointF(40, 70), 80, 40, 36, concrete);
        } else {
            // The base plate and the cover plate share this slab; the cover plate then gets a dark
            // flue opening on its top face.
            block(p, QPointF(22, 76), 100, 16, 56, concrete);
            if (kind == "krycia_doska") {
                p.setBrush(QColor(0x5a, 0x5a, 0x56));
                p.drawEllipse(QRectF(62, 56, 40, 13));
            }
        }
    } else if (kind == "manzeta") {
        pipe_like(p, "manzeta", steel, "");
    } else if (kind == "strieska") {
        pipe_like(p, "strieska", steel, "");
    } else if (kind == "sifon" || kind == "hadica") {
        QPainterPath path;
        path.moveTo(50, 24);
        path.lineTo(50, 86);
        path.cubicTo(50, 124, 110, 124, 110, 86);
        path.lineTo(110, 70);
        // The hose continues the U-shaped bend of the siphon with one more curve to the right;
        // otherwise the two differ just in colour.
        if (kind == "hadica") path.cubicTo(110, 40, 140, 40, 144, 60);
        // drawPath also fills with the current brush, which would close the open bend into a solid
        // area. The two strokes of 16 and 12 leave an outline of 2 on each side.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 16, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(kind == "sifon" ? QColor(0xe8, 0xe8, 0xe8) : QColor(0x9c, 0xa8, 0xb4), 12,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    } else if (kind == "kolik" || kind == "vyztuz") {
        p.setPen(QPen(kInk, kind == "kolik" ? 8 : 6, Qt::SolidLine, Qt::RoundCap));
        // Dark strokes for the whole bundle first, then the coloured cores in a second loop. Count
        // and coordinates must stay the same in both loops, or cores and outlines drift apart.
        for (int i = 0; i < (kind == "kolik" ? 3 : 4); ++i)
            p.drawLine(QPointF(30 + i * 12, 112 - i * 6), QPointF(110 + i * 12, 50 - i * 6));
        p.setPen(QPen(kind == "kolik" ? QColor(0xb8, 0x8a, 0x4e) : QColor(0x7a, 0x4a, 0x36),
                      kind == "kolik" ? 5 : 3.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < (kind == "kolik" ? 3 : 4); ++i)
            p.drawLine(QPointF(30 + i * 12, 112 - i * 6), QPointF(110 + i * 12, 50 - i * 6));
    } else if (kind == "montazna_sada") {
        block(p, QPointF(34, 66), 84, 50, 30, QColor(0xd9, 0xb9, 0x7a));
        caption(p, QRectF(34, 76, 84, 30), "DUNO", 16, QColor(0xb2, 0, 0), Qt::AlignCenter, true);
    } else if (kind == "mriezka" || kind == "obklad") {
        const QRectF r(30, 34, 100, 82);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kind == "mriezka" ? QColor(0xe2, 0xe5, 0xe8) : QColor(0xb9, 0x5a, 0x3c));
        p.drawRect(r);
        if (kind == "mriezka") {
            p.setBrush(kInk);
            // Seven slats, from y 44 to 104, each 4 high.
            for (double y = r.top() + 10; y < r.bottom() - 6; y += 10)
                p.drawRect(QRectF(r.left() + 10, y, r.width() - 20, 4));
        } else {
            p.setPen(QPen(QColor(0xe8, 0xe2, 0xd6), 2.5));
            // The height of 82 divided by 16.4 gives five courses of tiles.
            for (double y = r.top(); y <= r.bottom(); y += 16.4)
                p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            int row = 0;
            for (double y = r.top(); y < r.bottom(); y += 16.4, ++row)
                for (double x = r.left() + (row % 2 ? 25 : 0); x < r.right(); x += 50)
                    p.drawLine(QPointF(x, y), QPointF(x, std::min(r.bottom(), y + 16.4)));
        }
    } else if (kind == "nadoba" || kind == "tmel") {
        // Both containers share this pail: "nadoba" is open, while "tmel" gets a cream colour, a
        // closed lid and a label.
        Look bucket{QColor(0xf0, 0xf0, 0xf0), QColor(0xa8, 0xad, 0xb2), QColor(0x5a, 0x5f, 0x66),
                    QColor(0xb2, 0, 0)};
        if (kind == "tmel") bucket.light = QColor(0xf4, 0xe9, 0xd2);
        cylinder(p, QPointF(80, 44), 76, 70, bucket, kind == "nadoba");
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        // In sixteenths of a degree: the handle starts at 20 and sweeps 140, which leaves both
        // ends short of the horizontal.
        p.drawArc(QRectF(44, 18, 72, 46), 20 * 16, 140 * 16);
        if (kind == "tmel")
            caption(p, QRectF(44, 76, 72, 20), "TMEL", 13, QColor(0xb2, 0, 0), Qt::AlignCenter,
                    true);
    } else if (kind == "vrece") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xdc, 0xd0, 0xb4));
        QPainterPath bag;
        bag.moveTo(42, 36);
        // Each side is a curve whose control point lies outside the straight edge, so the bag
        // looks filled.
        bag.quadTo(80, 28, 118, 36);
        bag.quadTo(128, 80, 118, 124);
        bag.quadTo(80, 132, 42, 124);
        bag.quadTo(32, 80, 42, 36);
        p.drawPath(bag);
        caption(p, QRectF(42, 64, 76, 34), "25 kg", 17, kInk, Qt::AlignCenter, true);
    } else if (kind == "silikon") {
        // The cartridge is drawn lying along the x axis around the origin, and the painter's shift
        // and turn put it in place. restore() matters, since element_picture writes the caption on
        // the same painter afterwards.
        p.save();
        p.translate(80, 80);
        p.rotate(-35);
        Look tube{QColor(0xf4, 0xf4, 0xf4), QColor(0xb0, 0xb4, 0xb8), QColor(0x88, 0x88, 0x88),
                  QColor(0xb2, 0, 0)};
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(tube.light);
        p.drawRoundedRect(QRectF(-56, -16, 92, 32), 4, 4);
        p.setBrush(QColor(0xb2, 0, 0));
        p.drawRect(QRectF(-30, -16, 30, 32));
        p.setBrush(tube.dark);
        p.drawPolygon(
            QPolygonF({QPointF(36, -8), QPointF(62, -2), QPointF(62, 2), QPointF(36, 8)}));
        p.restore();
    } else if (kind == "stitok") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xe6, 0xe9, 0xec));
        p.drawRoundedRect(QRectF(24, 46, 112, 68), 5, 5);
        caption(p, QRectF(24, 52, 112, 20), "KOMÍN", 14, kInk, Qt::AlignCenter, true);
        p.setPen(QPen(kInk, 1));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(36, 80 + i * 10), QPointF(124, 80 + i * 10));
    } else {
        pipe_like(p, kind, neutral, "");
    }
}

// Fixings: a short pipe with the bracket, clamp or roof flashing around it.
bool fixing(QPainter& p, const QString& kind, const Look& look) {
    // As in the other groups, an unknown kind returns false with nothing painted, and the search
    // goes on to generic.
    if (kind == "konzola") {
        cylinder(p, QPointF(80, 30), 40, 60, look);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(look.dark);
        p.drawPolygon(
            QPolygonF({QPointF(104, 90), QPointF(138, 90), QPointF(138, 126), QPointF(104, 96)}));
        block(p, QPointF(44, 90), 76, 6, 30, look.dark);
    } else if (kind == "prestup" || kind == "prestup_o") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kind == "prestup_o" ? QColor(0x8f, 0x94, 0x99) : look.light);
        // The slanted sheet is painted first, the pipe over it, and the cone last as a collar
        // around the pipe.
        p.drawPolygon(
            QPolygonF({QPointF(14, 112), QPointF(56, 84), QPointF(150, 84), QPointF(110, 112)}));
        cylinder(p, QPointF(82, 44), 40, 56, look);
        cone(p, QPointF(82, 74), 42, 62, 16, look);
    } else if (kind == "objimka" || kind == "objimka_kotv" || kind == "spona" || kind == "drziak") {
        // Four kinds grow from one drawing: all get the pipe, the band and the lug, every kind but
        // "spona" also gets the arm to the right, and "objimka_kotv" adds two dashed guy lines.
        cylinder(p, QPointF(80, 26), 40, 96, look);
        ring(p, QPointF(80, 76), 50, 7, shade(look.light, 95));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(look.dark);
        p.drawRect(QRectF(104, 70, 12, 12));
        if (kind != "spona") {
            p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(112, 76), QPointF(148, 76));
            p.setPen(QPen(look.dark, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(112, 76), QPointF(148, 76));
        }
        if (kind == "objimka_kotv") {
            p.setPen(QPen(kInk, 1.5, Qt::DashLine));
            p.drawLine(QPointF(60, 76), QPointF(14, 140));
            p.drawLine(QPointF(100, 76), QPointF(150, 140));
        }
    } else {
        return false;
    }
    return true;
}

// The file name says what to draw: "bqx_t90.jpg" gives the family "bqx" and the kind "t90", while
// "dvierka.jpg" has no family and the whole base is the kind. The drawing groups are then tried in
// turn until one accepts the kind, and the caption goes below. Four characters are cut off the
// end, so the extension must be a dot and three letters.
void element_picture(const QString& folder, const QString& file) {
    QString base = file.chopped(4);
    QString family, kind = base;
    static const QStringList families = {"bqx",  "ral",  "nerez", "flexi", "oval",  "koax", "zenta",
                                         "luxa", "brio", "velor", "flav",  "kombi", "kamir"};
    for (const auto& f : families)
        if (base.startsWith(f + "_")) {
            family = f;
            kind = base.mid(f.size() + 1);
        }
    QPainter p;
    QImage img = canvas(160, 160, p);
    background(p, img.rect());
    const Look look = look_of(family);
    bool drawn = false;
    // A family's own shapes come first, because the same kind can look different there: "miska" is
    // metal in pipe_like and takes the liner colour in ceramic_like.
    if (!family.isEmpty())
        drawn = look.ceramic ? ceramic_like(p, kind, look) : pipe_like(p, kind, look, family);
    // Fixings without a family are drawn in stainless steel.
    if (!drawn) drawn = fixing(p, kind, family.isEmpty() ? look_of("nerez") : look);
    if (!drawn) generic(p, kind);
    const auto it = kind_captions().find(kind);
    // The strip from y 136 to 156 is kept for the text, so shapes should end above it.
    caption(p, QRectF(4, 136, 152, 20), it == kind_captions().end() ? kind : it->second, 12);
    p.end();
    save(img, folder, file);
}

// ---------------------------------------------------------------------------- product lines

struct LinePicture {
    QString name;      // text after "DUNO " / "rozt_"
    QString title;     // line name as shown
    QString subtitle;  // kind of chimney
    QString family;    // colours
    QString variant;   // "", "IS" (shaft) or "II" (two flues)
};

// The order matters in one place: line_for falls back to the first entry, so the list must not be
// empty and its first line serves any unknown name. Each entry also becomes one button file, which
// is why names that share title and colours, such as "BRIO" and "BRIO I", are listed separately.
const QList<LinePicture>& line_pictures() {
    static const QList<LinePicture> lines = {
        {"BQX", "BQX", "Trojplášťový", "bqx", ""},
        {"BQX-RAL", "BQX-RAL", "Trojplášťový RAL", "ral", ""},
        {"RVQ", "RVQ", "Jednoplášťový", "nerez", ""},
        {"GMQ", "GMQ", "Spalinový", "nerez", ""},
        {"GMQV", "GMQV", "Vzduchovo-spalinový", "koax", ""},
        {"RVQM", "RVQM", "Oválny", "oval", ""},
        {"RVQF", "RVQF", "Flexibilný", "flexi", ""},
        {"ZENTA", "ZENTA", "Univerzálny", "zenta", ""},
        {"ZENTA I", "ZENTA", "Univerzálny", "zenta", ""},
        {"ZENTA IS", "ZENTA", "s vetracou šachtou", "zenta", "IS"},
        {"ZENTA II", "ZENTA", "Dvojprieduchový", "zenta", "II"},
        {"ZENTA LUXA", "ZENTA LUXA", "Prémiový", "luxa", ""},
        {"ZENTA LUXA I", "ZENTA LUXA", "Prémiový", "luxa", ""},
        {"BRIO", "BRIO", "Pre pevné palivá", "brio", ""},
        {"BRIO I", "BRIO", "Pre pevné palivá", "brio", ""},
        {"BRIO VELOR", "BRIO VELOR", "Pre krby a kachle", "velor", ""},
        {"BRIO VELOR I", "BRIO VELOR", "Pre krby a kachle", "velor", ""},
        {"KAMIR", "KAMIR", "Univerzálny", "kamir", ""},
        {"KAMIR IS", "KAMIR", "s vetracou šachtou", "kamir", "IS"},
        {"KAMIR II", "KAMIR", "Dvojprieduch", "kamir", "II"},
        {"FLAV", "FLAV", "Pre odvod spalín", "flav", ""},
        {"FLAV I", "FLAV", "Pre odvod spalín", "flav", ""},
        {"FLAV IS", "FLAV", "s vetracou šachtou", "flav", "IS"},
        {"ZENTA-FLAV", "ZENTA - FLAV", "Kombinovaný", "kombi", "II"},
    };
    return lines;
}

// Names of the assembly drawings: the base settings use line + variant, the line buttons
// some names with a trailing " I".
const QStringList& drawing_names() {
    // Each name becomes one file. Four of them, such as "ZENTA IS I", have no entry in
    // line_pictures and get their look through the shortened search in line_for.
    static const QStringList names = {
        "BQX",        "BQX-RAL",      "RVQ",          "GMQ",      "GMQV",       "RVQM",
        "RVQF",       "ZENTA",        "ZENTA I",      "ZENTA IS", "ZENTA IS I", "ZENTA II",
        "ZENTA II I", "ZENTA LUXA",   "ZENTA LUXA I", "BRIO",     "BRIO VELOR", "KAMIR",
        "KAMIR IS",   "KAMIR II",     "FLAV",         "FLAV I",   "FLAV IS",    "FLAV IS I",
        "ZENTA-FLAV", "ZENTA-FLAV I",
    };
    return names;
}

// Tries the exact name first, then the name without a trailing " I": "ZENTA IS I" finds "ZENTA
// IS". "ZENTA II" is not shortened, since the ending includes the space. The reference points into
// the static list and stays valid while the program runs.
const LinePicture& line_for(const QString& name) {
    for (const auto& l : line_pictures())
        if (l.name == name) return l;
    QString shorter = name;
    if (shorter.endsWith(" I")) shorter.chop(2);
    for (const auto& l : line_pictures())
        if (l.name == shorter) return l;
    return line_pictures().front();
}

// A small chimney glyph for the line buttons.
void glyph(QPainter& p, const LinePicture& l, QPointF base, double h) {
    // The base point is the lower left corner of the ceramic block. The steel pipe is centred 12
    // to the right of it, so both kinds take up about the same place on a button.
    const Look look = look_of(l.family);
    if (look.ceramic) {
        // Two flues need a wider block: 30 holds openings at 4 and 16 from the left, and 22 leaves
        // room for one flue and the small shaft.
        const double w = l.variant == "II" ? 30 : 22;
        block(p, QPointF(base.x(), base.y() - h), w, h, 10, look.light);
        p.setBrush(look.inner);
        p.setPen(QPen(kInk, 1));
        p.drawEllipse(QRectF(base.x() + 4, base.y() - h - 5, 10, 4));
        if (l.variant == "II") p.drawEllipse(QRectF(base.x() + 16, base.y() - h - 5, 10, 4));
        if (l.variant == "IS") p.drawRect(QRectF(base.x() + 15, base.y() - h - 5, 5, 3));
    } else {
        cylinder(p, QPointF(base.x() + 12, base.y() - h + 6), 18, h - 10, look);
        // The cone ends at base - h + 6, where the pipe begins, and has the pipe's width of 18
        // there.
        cone(p, QPointF(base.x() + 12, base.y() - h - 2), 10, 18, 8, look);
    }
}

// The button is built from left to right: the accent bar, the glyph, then title over subtitle,
// with a badge at the top right for the lines that have a variant.
void line_button(const QString& folder, const LinePicture& l) {
    QPainter p;
    QImage img = canvas(200, 60, p);
    const Look look = look_of(l.family);
    QLinearGradient g(0, 0, 200, 0);
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, look.ceramic ? QColor(0xf3, 0xec, 0xe4) : QColor(0xe9, 0xee, 0xf3));
    p.fillRect(img.rect(), g);
    p.fillRect(QRectF(0, 0, 6, 60), look.accent);
    glyph(p, l, QPointF(14, 52), 40);
    // With a badge the title ends at x 166, just before the badge at 168; without one it may run
    // to 198.
    const double titleWidth = l.variant.isEmpty() ? 146 : 114;
    // Longer titles get smaller type to stay on one line: "BQX" is set in 24, "ZENTA LUXA" with 10
    // characters in 18, and "ZENTA - FLAV" with 12 in 15.
    caption(p, QRectF(52, 4, titleWidth, 30), l.title,
            l.title.size() > 10  ? 15
            : l.title.size() > 7 ? 18
                                 : 24,
            kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
    caption(p, QRectF(52, 34, 146, 20), l.subtitle, 12, look.accent,
            Qt::AlignLeft | Qt::AlignVCenter);
    if (!l.variant.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.accent);
        p.drawRoundedRect(QRectF(168, 6, 26, 16), 3, 3);
        caption(p, QRectF(168, 6, 26, 16), l.variant, 11, Qt::white, Qt::AlignCenter, true);
    }
    p.setPen(QPen(shade(look.dark, 110), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel puts the middle of a 1 wide pen on the centre of a pixel. On whole
    // coordinates antialiasing would spread the frame over two pixels.
    p.drawRect(QRectF(0.5, 0.5, 199, 59));
    p.end();
    save(img, folder, "DUNO " + l.name + " v1.bmp");
}

// Exploded view of an assembly: the elements from the termination down to the foundation.
void drawing(const QString& folder, const QString& name) {
    // The line found here supplies title and colours, while the file is saved under the name asked
    // for. Names that share a line thus still get a file each, and "ZENTA IS I" does not overwrite
    // "ZENTA IS".
    const LinePicture& l = line_for(name);
    const Look look = look_of(l.family);
    QPainter p;
    QImage img = canvas(300, 400, p);
    background(p, img.rect());
    p.fillRect(QRectF(0, 0, 300, 40), look.accent);
    caption(p, QRectF(12, 2, 276, 22), l.title, 18, Qt::white, Qt::AlignLeft | Qt::AlignVCenter,
            true);
    caption(p, QRectF(12, 21, 276, 16), l.subtitle, 12, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter);

    QStringList labels;
    const double cx = 110;
    // y is the running top of the next part: each step draws at y, labels it and then moves y on
    // by the height of the part and a gap. A part that is added or made taller pushes down
    // everything after it, and the footer text starts at y 378.
    double y = look.ceramic ? 70 : 60;
    auto label = [&](double at, const QString& text) {
        p.setPen(QPen(kInk, 0.8, Qt::DotLine));
        // Leaders run from x 156 to 196 and the text starts at 200, so the labels line up whatever
        // the width of the part.
        p.drawLine(QPointF(cx + 46, at), QPointF(196, at));
        caption(p, QRectF(200, at - 9, 96, 18), text, 11, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    };
    if (!look.ceramic) {
        const double w = l.family == "oval" ? 56 : 40;
        // For the rigid lines the tops are 60 for the mouth, 104 and 158 for the pipes, 212 for
        // the T-piece, 262 for the inspection part, 304 for the bowl and 330 for the bracket.
        cone(p, QPointF(cx, y), w * 0.5, w, 22, look);
        label(y + 10, l.family == "koax" ? "koncovka" : "ústie");
        y += 44;
        const bool flexible = l.family == "flexi";
        for (int i = 0; i < 2; ++i) {
            cylinder(p, QPointF(cx, y), w, flexible ? 70 : 44, look);
            if (flexible) {
                p.setPen(QPen(shade(look.dark, 90), 1));
                for (double yy = y + 8; yy < y + 70; yy += 6)
                    p.drawArc(QRectF(cx - w / 2, yy - w * 0.14, w, w * 0.28), 180 * 16, 180 * 16);
            }
            label(y + 22, flexible ? "flexibilná vložka" : (i ? "rúra 500 mm" : "rúra 1000 mm"));
            y += flexible ? 84 : 54;
            // A flexible liner is one long piece, so the loop ends after the first pass; rigid
            // lines draw two pipes with different labels.
            if (flexible) break;
        }
        cylinder(p, QPointF(cx, y), w, 40, look);
        // The branch goes on the left, away from the labels: it starts 46 outside the pipe and
        // runs right until it meets the wall.
        branch(p, QPointF(cx - w / 2 - 46, y + 20), 46, w * 0.75, look);
        label(y + 20, "T-kus 90°");
        y += 50;
        cylinder(p, QPointF(cx, y), w, 32, look);
        door(p, QRectF(cx - 9, y + 5, 18, 22), shade(look.light, 95));
        label(y + 16, "revízny diel");
        y += 42;
        cylinder(p, QPointF(cx, y), w, 14, look, false);
        label(y + 7, "kondenzátna miska");
        y += 26;
        block(p, QPointF(cx - 30, y), 60, 6, 18, look.dark);
        label(y + 3, "konzola");
    } else {
        const double w = l.variant == "II" ? 96 : 76;
        const bool square = l.family == "kamir";
        // For the ceramic lines the tops are 70 for the cover plate, 104 for the five courses, 264
        // for the cleaning part and 320 for the foundation plate.
        block(p, QPointF(cx - w / 2, y), w, 12, 30, QColor(0xbf, 0xbd, 0xb6));
        label(y + 6, "krycia doska");
        y += 34;
        const int courses = 5;
        for (int i = 0; i < courses; ++i) {
            // The blocks are 28 high at a spacing of 30. They go from the top down, so the top
            // face of each lower block is painted over the foot of the one above.
            block(p, QPointF(cx - w / 2, y + i * 30), w, 28, 30, look.light);
        }
        // liner and insulation seen through the cut-away front
        auto flue = [&](double x, double fw) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xe9, 0xc9, 0x4f));
            p.drawRect(QRectF(x - fw / 2 - 5, y + 4, fw + 10, courses * 30 - 10));
            p.setBrush(look.inner);
            if (square)
                p.drawRect(QRectF(x - fw / 2, y, fw, courses * 30 - 2));
            else
                p.drawRect(QRectF(x - fw / 2, y - 2, fw, courses * 30));
        };
        if (l.variant == "II") {
            flue(cx - 22, 26);
            // The combined line has a narrower second flue, 18 against 26, as on its block in the
            // element pictures.
            flue(cx + 24, l.family == "kombi" ? 18 : 26);
        } else {
            // With a shaft the flue moves 10 to the left. Its insulation then ends at x 120 and
            // leaves a gap before the shaft, which starts at 130.
            flue(cx - (l.variant == "IS" ? 10 : 0), 30);
            if (l.variant == "IS") {
                p.setBrush(QColor(0x6b, 0x6f, 0x74));
                p.drawRect(QRectF(cx + 20, y + 4, 12, courses * 30 - 10));
            }
        }
        label(y + 16, "tvárnica");
        label(y + 50, "keramická vložka");
        label(y + 84, "izolácia");
        if (l.variant == "IS") label(y + 118, "vetracia šachta");
        y += courses * 30 + 10;
        block(p, QPointF(cx - w / 2, y), w, 44, 30, look.light);
        door(p, QRectF(cx - 12, y + 8, 24, 30), QColor(0x54, 0x59, 0x60));
        label(y + 22, "čistiaci diel");
        y += 56;
        block(p, QPointF(cx - w / 2, y), w, 14, 30, QColor(0xbf, 0xbd, 0xb6));
        label(y + 7, "základová doska");
    }
    caption(p, QRectF(8, 378, 284, 18), "DUNO Plus s.r.o. – ilustračný obrázok", 10,
            shade(kInk, 130), Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    save(img, folder, "rozt_" + name + ".jpg");
}

// ---------------------------------------------------------------------- other pictures

// A row of house silhouettes with chimneys along the bottom edge.
void skyline(QPainter& p, double baseY, double width, const QColor& color) {
    // Each house is its left edge, width and height for a picture 700 wide, and unit scales all
    // three. Wall and roof take 0.8 and 0.7 of the height, so a house stands 1.5 times its third
    // number: the first one, 46, reaches 69 above the base line at full width.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const double unit = width / 700;
    const double houses[][3] = {{0, 90, 46},    {96, 70, 38},  {176, 110, 58}, {300, 80, 42},
                                {390, 120, 62}, {520, 76, 40}, {606, 94, 50}};
    for (const auto& h : houses) {
        const double x = h[0] * unit, w = h[1] * unit, wall = h[2] * unit * 0.8,
                     roof = h[2] * unit * 0.7;
        p.drawRect(QRectF(x, baseY - wall, w, wall));
        p.drawPolygon(
            QPolygonF({QPointF(x - 4 * unit, baseY - wall), QPointF(x + w / 2, baseY - wall - roof),
                       QPointF(x + w + 4 * unit, baseY - wall)}));
        // The chimney begins inside the roof and ends just below the ridge, so the slope, which
        // has the same colour, hides its foot.
        p.drawRect(QRectF(x + w * 0.68, baseY - wall - roof * 0.95, 9 * unit, roof * 0.6));
    }
}

// Layers go from back to front: sky, houses, the red strip, then text and glyphs. skyline leaves
// the painter without a pen, which does no harm here because caption and glyph set their own.
void start_panel(const QString& folder) {
    QPainter p;
    QImage img = canvas(700, 328, p);
    QLinearGradient sky(0, 0, 0, 328);
    sky.setColorAt(0, QColor(0xf7, 0xf8, 0xfa));
    sky.setColorAt(1, QColor(0xdd, 0xe3, 0xea));
    p.fillRect(img.rect(), sky);
    skyline(p, 328, 700, QColor(0xc9, 0xd1, 0xda));
    p.fillRect(QRectF(0, 0, 700, 8), QColor(0xb2, 0, 0));
    caption(p, QRectF(24, 18, 652, 46), "DUNO komínové systémy", 34, kInk,
            Qt::AlignLeft | Qt::AlignVCenter, true);
    caption(p, QRectF(26, 62, 652, 22), "Kalkulačný program komínových systémov DUNO", 15,
            QColor(0xb2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter);
    glyph(p, line_for("BQX"), QPointF(600, 250), 120);
    glyph(p, line_for("ZENTA"), QPointF(640, 250), 90);
    caption(p, QRectF(24, 300, 652, 20), "DUNO Plus s.r.o.", 12, kInk,
            Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    save(img, folder, "iDunoOtvorVytvor.jpg");
}

void about(const QString& folder) {
    QPainter p;
    QImage img = canvas(400, 250, p);
    background(p, img.rect());
    skyline(p, 250, 400, QColor(0xd3, 0xda, 0xe2));
    // The red header comes after the houses, so anything that reached that high would be covered
    // and the white title stays readable.
    p.fillRect(QRectF(0, 0, 400, 60), QColor(0xb2, 0, 0));
    caption(p, QRectF(18, 6, 364, 34), "DUNO komínové systémy", 24, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, true);
    caption(p, QRectF(18, 36, 364, 20), "Kalkulačný program komínových systémov", 13, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QRectF(18, 80, 364, 60),
            "Nerezové komíny BQX, RVQ, RVQF, RVQM, GMQ a GMQV\nKeramické komíny ZENTA, BRIO, KAMIR "
            "a FLAV",
            12, kInk, Qt::AlignLeft | Qt::AlignTop);
    caption(p, QRectF(18, 150, 364, 40),
            "DUNO Plus s.r.o., Komínová 12, 010 01 Žilina\nwww.duno-plus.example", 11, kInk,
            Qt::AlignLeft | Qt::AlignTop);
    glyph(p, line_for("RVQ"), QPointF(330, 226), 70);
    p.end();
    save(img, folder, "o_programe.jpg");
}

void print_logo(const QString& folder) {
    QPainter p;
    QImage img = canvas(240, 80, p);
    // canvas fills with the slightly tinted kPaper; pure white replaces it here, so the logo has
    // no visible box on white paper.
    p.fillRect(img.rect(), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb2, 0, 0));
    p.drawRect(QRectF(10, 14, 16, 52));
    p.drawRect(QRectF(30, 28, 12, 38));
    caption(p, QRectF(50, 6, 186, 44), "DUNO", 40, kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
    caption(p, QRectF(52, 48, 186, 24), "komínové systémy", 15, QColor(0xb2, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    save(img, folder, "DUNO logo.bmp");
}

// Reduction types: I centric, II eccentric (BQX); RVQ adds the two with an inspection opening.
void reduction_picture(const QString& folder, const QString& name, const Look& look, int types) {
    QPainter p;
    QImage img = canvas(240, 130, p);
    background(p, img.rect());
    // The picture is shared evenly among the types: two columns of 120 for the first file, four of
    // 60 for the second. The table of numerals below has four entries, so types must lie between 1
    // and 4.
    const double step = 240.0 / types;
    for (int t = 0; t < types; ++t) {
        const double cx = step * t + step / 2;
        const bool eccentric = t % 2 == 1;
        const double off = eccentric ? 7 : 0;
        cylinder(p, QPointF(cx - off, 22), 24, 22, look);
        cone(p, QPointF(cx - off, 44), 24, 40, 24, look);
        cylinder(p, QPointF(cx, 68), 40, 26, look, false);
        if (t >= 2) door(p, QRectF(cx - 6, 72, 12, 16), shade(look.light, 95));
        static const char* roman[] = {"I", "II", "III", "IV"};
        caption(p, QRectF(cx - step / 2, 104, step, 22), QString("typ ") + roman[t], 12, kInk,
                Qt::AlignCenter, true);
    }
    caption(p, QRectF(4, 2, 232, 16), "DN1 hore, DN3 dole", 10, shade(kInk, 130),
            Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    save(img, folder, name);
}

// The settings window: its logo and two decorative pictures (a banner under the logo and a
// roof with both kinds of chimney beside the form).
void settings_pictures(const QString& folder) {
    {
        // Every picture of this function has its own scope with a fresh painter and image, so no
        // pen, brush or font carries over from one to the next.
        QPainter p;
        QImage img = canvas(320, 80, p);
        p.fillRect(img.rect(), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb2, 0, 0));
        p.drawRect(QRectF(8, 12, 18, 56));
        p.drawRect(QRectF(30, 28, 13, 40));
        caption(p, QRectF(52, 4, 260, 46), "DUNO", 42, kInk, Qt::AlignLeft | Qt::AlignVCenter,
                true);
        caption(p, QRectF(54, 48, 260, 24), "komínové systémy · nastavenia", 15, QColor(0xb2, 0, 0),
                Qt::AlignLeft | Qt::AlignVCenter);
        p.end();
        save(img, folder, "nastavenia_logo.jpg");
    }
    {
        QPainter p;
        QImage img = canvas(660, 40, p);
        QLinearGradient g(0, 0, 660, 0);
        g.setColorAt(0, QColor(0xf4, 0xf7, 0xfa));
        g.setColorAt(1, QColor(0xd9, 0xe2, 0xea));
        p.fillRect(img.rect(), g);
        skyline(p, 40, 660, QColor(0xc9, 0xd1, 0xda));
        p.fillRect(QRectF(0, 36, 660, 4), QColor(0xb2, 0, 0));
        p.end();
        save(img, folder, "nastavenia_obr1.jpg");
    }
    {
        QPainter p;
        QImage img = canvas(200, 240, p);
        background(p, img.rect());
        // A ceramic chimney and a stainless one standing out of a roof.
        const Look ceramic = look_of("zenta");
        block(p, QPointF(46, 70), 30, 110, 12, ceramic.light);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(ceramic.inner);
        p.drawEllipse(QRectF(52, 64, 16, 5));
        const Look steel = look_of("bqx");
        cylinder(p, QPointF(140, 60), 20, 110, steel);
        // The cone ends at y 60, where the pipe begins, and is 2 wider than the pipe there.
        cone(p, QPointF(140, 50), 12, 22, 10, steel);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xb5, 0x4a, 0x2c));
        // The roof is painted last and hides the feet of both chimneys: its slope lies near y 144
        // at the steel pipe, which itself goes down to 170.
        p.drawPolygon(QPolygonF({QPointF(0, 240), QPointF(0, 180), QPointF(100, 120),
                                 QPointF(200, 180), QPointF(200, 240)}));
        p.end();
        save(img, folder, "nastavenia_obr2.jpg");
    }
}

// KAMIR: the three condensate solutions of the foundation tab and the flue converter.
void kamir_pictures(const QString& folder) {
    const Look look = look_of("kamir");
    {
        QPainter p;
        QImage img = canvas(420, 150, p);
        background(p, img.rect());
        for (int i = 0; i < 3; ++i) {
            // Three panels, each 140 wide; everything below is placed relative to the left edge of
            // its panel.
            const double x = 140.0 * i;
            // The ground line and the chimney foot.
            p.setPen(QPen(shade(kInk, 140), 1));
            p.drawLine(QPointF(x + 8, 128), QPointF(x + 132, 128));
            block(p, QPointF(x + 50, 30), 44, 98, 14, look.light);
            // The outlet sits on the left wall of the block, and an angle of 180 turns the pipes
            // drawn from it to the left.
            const QPointF outlet(x + 50, 104);
            const Look pipe = look_of("nerez");
            if (i == 0) {
                branch(p, outlet, 40, 8, pipe, 180);  // to the side
            } else if (i == 1) {
                // Shorter than in the first panel: it ends at x + 24, above the container that
                // spans x + 10 to x + 32.
                branch(p, outlet, 26, 8, pipe, 180);
                p.setPen(QPen(kInk, 1.2));
                p.setBrush(shade(pipe.light, 95));
                p.drawRect(QRectF(x + 10, 108, 22, 20));  // the container
            } else {
                branch(p, outlet, 22, 8, pipe, 180);
                // The pipe goes down from y 104 to 140, through the ground line at 128. The brown
                // ground painted after it, from y 132, hides its lower end.
                cylinder(p, QPointF(x + 24, 104), 8, 36, pipe, false);  // down to the sewer
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(0x8c, 0x7a, 0x62));
                p.drawRect(QRectF(x + 8, 132, 40, 12));
            }
            caption(p, QRectF(x, 2, 140, 20), QString::number(i + 1), 14, look.accent,
                    Qt::AlignCenter, true);
        }
        p.end();
        save(img, folder, "kamir_tab_zalozenie.jpg");
    }
    {
        QPainter p;
        QImage img = canvas(220, 150, p);
        background(p, img.rect());
        block(p, QPointF(30, 70), 70, 60, 24, look.light);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(shade(look.dark, 80));
        // The square opening lies on the top face of the block, which spans y 59.2 to 70 for a
        // depth of 24.
        p.drawPolygon(
            QPolygonF({QPointF(48, 66), QPointF(58, 60), QPointF(90, 60), QPointF(80, 66)}));
        const Look steel = look_of("nerez");
        cone(p, QPointF(72, 30), 22, 34, 26, steel);
        // Painted after the cone, so its rounded lower edge covers the cone's mouth; both are 22
        // wide at y 30.
        cylinder(p, QPointF(72, 10), 22, 20, steel);
        caption(p, QRectF(112, 20, 104, 40), "prevodník\nhranatý → kruhový", 11, kInk,
                Qt::AlignLeft | Qt::AlignVCenter);
        p.end();
        save(img, folder, "kamir_tab_prevodnik.jpg");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // This must happen before the application object is created, because Qt picks its platform
    // there. A value already set is kept, and without one the program needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt takes the options it knows out of argc and argv when the application object is made, so
    // just the program's own arguments are counted here.
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures <obr folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // The path is compiled in. The list is opened before anything is drawn, so an unreadable one
    // ends the program with 1 and no picture written. The output folder is not created here, and
    // save reports each file it cannot write.
    QFile list(DUNO_ELEMENT_PICTURES);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", DUNO_ELEMENT_PICTURES);
        return 1;
    }
    int count = 0;
    QTextStream in(&list);
    // One file name per line; blank lines are skipped and not counted. A name listed twice is
    // drawn twice into the same file and counted twice.
    while (!in.atEnd()) {
        const QString file = in.readLine().trimmed();
        if (file.isEmpty()) continue;
        element_picture(folder, file);
        ++count;
    }
    for (const auto& l : line_pictures()) line_button(folder, l);
    for (const auto& name : drawing_names()) drawing(folder, name);
    start_panel(folder);
    about(folder);
    print_logo(folder);
    // The last argument is the number of types: two for BQX, four for RVQ, whose last two have the
    // inspection opening.
    reduction_picture(folder, "BQX red 1.jpg", look_of("bqx"), 2);
    reduction_picture(folder, "RVQ red 2.jpg", look_of("nerez"), 4);
    settings_pictures(folder);
    kamir_pictures(folder);
    // The casts fit the sizes to %lld, since the type of size() differs between platforms and Qt
    // versions.
    std::printf("%d element pictures, %lld line pictures, %lld drawings\n", count,
                static_cast<long long>(line_pictures().size()),
                static_cast<long long>(drawing_names().size()));
    return 0;
}
