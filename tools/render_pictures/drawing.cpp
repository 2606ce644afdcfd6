/*
 * Paints pipes, boxes, rings and doors from paths, ellipses and gradients, in the colours that
 * look_of picks for a family. The shapes work in the painter's current coordinates and set the pen
 * and brush they need, so a caller sets its own again after calling one. Outlines use kInk, and
 * lighter or darker sides come from shade. Later strokes cover earlier ones, so the order of
 * drawing inside a shape decides what seems to be in front.
 */
#include "drawing.h"

#include <cmath>
#include <map>

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace render {

// The extern declarations in the header give these constants external linkage; a plain const at
// namespace scope would be private to this file.
const QColor kInk(0x2e, 0x35, 0x3d);
const QColor kSteel(0xc9, 0xcf, 0xd6);
const QColor kPaper(0xfb, 0xfb, 0xfa);

// QColor::darker takes an inverse factor, hence the division: 80 percent becomes darker(125),
// which leaves 80 percent of the brightness. The percentage must be above zero, and 100 returns
// the colour unchanged.
QColor shade(const QColor& c, int percent) {
    return percent < 100 ? c.darker(10000 / percent) : c.lighter(percent);
}

// The values stand in the order of the fields of Look; a trailing true marks a ceramic family, and
// the others keep the default false.
Look look_of(const QString& family) {
    static const std::map<QString, Look> looks = {
        {"bqx",
         {QColor(0xe4, 0xe8, 0xec), QColor(0x8d, 0x97, 0xa2), QColor(0x6f, 0x78, 0x82),
          QColor(0xb2, 0x00, 0x00)}},
        {"ral",
         {QColor(0x5a, 0x5d, 0x61), QColor(0x1f, 0x21, 0x24), QColor(0x9a, 0xa3, 0xad),
          QColor(0xb2, 0x00, 0x00)}},
        {"nerez",
         {QColor(0xe1, 0xe5, 0xe9), QColor(0x92, 0x9b, 0xa5), QColor(0x6b, 0x73, 0x7c),
          QColor(0x1d, 0x5c, 0x96)}},
        {"flexi",
         {QColor(0xe6, 0xe9, 0xec), QColor(0x9b, 0xa3, 0xab), QColor(0x70, 0x78, 0x80),
          QColor(0x1d, 0x5c, 0x96)}},
        {"oval",
         {QColor(0xdf, 0xe3, 0xe8), QColor(0x8f, 0x98, 0xa3), QColor(0x6b, 0x73, 0x7c),
          QColor(0x1d, 0x5c, 0x96)}},
        {"koax",
         {QColor(0xfa, 0xfa, 0xfa), QColor(0xbd, 0xc1, 0xc6), QColor(0x9a, 0xa3, 0xad),
          QColor(0x1d, 0x5c, 0x96)}},
        {"zenta",
         {QColor(0xd8, 0xd3, 0xc9), QColor(0x9d, 0x97, 0x8c), QColor(0xc8, 0x73, 0x4a),
          QColor(0x8a, 0x3b, 0x12), true}},
        {"luxa",
         {QColor(0xe6, 0xe3, 0xdc), QColor(0xa9, 0xa5, 0x9c), QColor(0xc8, 0x73, 0x4a),
          QColor(0x9a, 0x7b, 0x25), true}},
        {"brio",
         {QColor(0xcf, 0x8f, 0x72), QColor(0x8e, 0x4f, 0x36), QColor(0xd8, 0x9a, 0x6a),
          QColor(0x7a, 0x2a, 0x12), true}},
        {"velor",
         {QColor(0xe2, 0xcf, 0xa9), QColor(0xa8, 0x91, 0x67), QColor(0xc8, 0x73, 0x4a),
          QColor(0x7a, 0x56, 0x1a), true}},
        {"flav",
         {QColor(0xcd, 0xd4, 0xda), QColor(0x8a, 0x95, 0x9e), QColor(0xea, 0xe4, 0xd6),
          QColor(0x2d, 0x5b, 0x7a), true}},
        {"kombi",
         {QColor(0xd5, 0xd1, 0xc8), QColor(0x99, 0x94, 0x8a), QColor(0xc8, 0x73, 0x4a),
          QColor(0x5b, 0x4a, 0x2a), true}},
        {"kamir",
         {QColor(0xc4, 0xc4, 0xbe), QColor(0x85, 0x85, 0x7f), QColor(0xc7, 0x7b, 0x52),
          QColor(0x3f, 0x4a, 0x3a), true}},
    };
    auto it = looks.find(family);
    if (it != looks.end()) return it->second;
    // Unknown and empty names get this neutral, non-ceramic look; the generic element pictures ask
    // for it with an empty name.
    return {QColor(0xe8, 0xe6, 0xe1), QColor(0xa0, 0x9c, 0x95), QColor(0x78, 0x74, 0x6e),
            QColor(0x4a, 0x4a, 0x4a)};
}

void background(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kPaper);
    g.setColorAt(1, QColor(0xec, 0xef, 0xf2));
    p.fillRect(r, g);
}

// The size is in pixels, so text keeps its size in an image whatever the screen resolution. The
// font and the pen stay set on the painter afterwards.
void caption(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& color,
             int flags, bool bold) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, flags | Qt::TextWordWrap, text);
}

// The highlight lies left of the middle, which makes a flat shape look round and lit from the
// left.
static QLinearGradient across(double x0, double x1, const Look& look) {
    QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
    g.setColorAt(0.0, look.dark);
    g.setColorAt(0.35, look.light);
    g.setColorAt(0.55, shade(look.light, 104));
    g.setColorAt(1.0, look.dark);
    return g;
}

void cylinder(QPainter& p, QPointF top, double w, double h, const Look& look, bool openTop,
              double e) {
    // The point is the centre of the upper ellipse, so the shape reaches ry above it and ry below
    // top + h: w = 46 with e = 0.28 gives ry = 6.44.
    const double rx = w / 2, ry = w * e / 2;
    QPainterPath body;
    body.moveTo(top.x() - rx, top.y());
    body.lineTo(top.x() - rx, top.y() + h);
    // Qt counts angles counter-clockwise from three o'clock, so 180 plus a sweep of 180 follows
    // the lower half from left to right.
    body.arcTo(QRectF(top.x() - rx, top.y() + h - ry, w, 2 * ry), 180, 180);
    body.lineTo(top.x() + rx, top.y());
    body.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(across(top.x() - rx, top.x() + rx, look));
    p.drawPath(body);
    // The ellipse comes after the body and hides its straight upper edge.
    QRectF lid(top.x() - rx, top.y() - ry, w, 2 * ry);
    p.setBrush(openTop ? look.inner : shade(look.light, 96));
    p.drawEllipse(lid);
    if (openTop) {  // wall thickness ring
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(look.light, 106), std::max(1.5, w * 0.05)));
        p.drawEllipse(lid.adjusted(w * 0.04, ry * 0.12, -w * 0.04, -ry * 0.12));
        p.setPen(QPen(kInk, 1.0));
        p.drawEllipse(lid);
    }
}

// QPainter turns clockwise for positive angles, so the sign is reversed: a positive angle raises
// the free end, a negative one lowers it, and 180 points left.
void branch(QPainter& p, QPointF start, double length, double w, const Look& look, double angle) {
    p.save();
    p.translate(start);
    p.rotate(-angle);
    QLinearGradient g(QPointF(0, -w / 2), QPointF(0, w / 2));
    g.setColorAt(0, look.light);
    g.setColorAt(0.6, shade(look.light, 95));
    g.setColorAt(1, look.dark);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(g);
    p.drawRect(QRectF(0, -w / 2, length, w));
    p.setBrush(look.inner);
    // Centred on the free end, so the opening reaches 0.14 w beyond the length.
    p.drawEllipse(QRectF(length - w * 0.14, -w / 2, w * 0.28, w));
    p.restore();
}

void elbow(QPainter& p, QPointF top, double w, double angle, const Look& look) {
    // Straight lower part, then a bent upper part drawn as a rotated cylinder.
    const double h = w * 0.9;
    cylinder(p, QPointF(top.x(), top.y() + h), w, h, look, false);
    p.save();
    p.translate(top.x(), top.y() + h);
    // The bend is made in two halves about the same point: for 90 degrees the middle piece leans
    // 45 to the right and the end piece lies at 90.
    p.rotate(angle * 0.5);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(across(-w / 2, w / 2, look));
    p.drawRect(QRectF(-w / 2, -h * 0.55, w, h * 0.55));
    p.rotate(angle * 0.5);
    p.drawRect(QRectF(-w / 2, -h * 1.3, w, h * 0.8));
    p.setBrush(look.inner);
    p.drawEllipse(QRectF(-w / 2, -h * 1.3 - w * 0.14, w, w * 0.28));
    p.restore();
}

void cone(QPainter& p, QPointF top, double tw, double bw, double h, const Look& look) {
    QPainterPath path;
    path.moveTo(top.x() - tw / 2, top.y());
    path.lineTo(top.x() - bw / 2, top.y() + h);
    // The same flattening as the default of cylinder, so a cone and a pipe of equal width meet
    // cleanly.
    path.arcTo(QRectF(top.x() - bw / 2, top.y() + h - bw * 0.14, bw, bw * 0.28), 180, 180);
    path.lineTo(top.x() + tw / 2, top.y());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(across(top.x() - bw / 2, top.x() + bw / 2, look));
    p.drawPath(path);
    p.setBrush(look.inner);
    p.drawEllipse(QRectF(top.x() - tw / 2, top.y() - tw * 0.14, tw, tw * 0.28));
}

void block(QPainter& p, QPointF tl, double w, double h, double d, const QColor& face) {
    // Depth runs right and up: d = 44 moves the back edge 30.8 right and 19.8 up, outside the w x
    // h of the front face.
    const double dx = d * 0.7, dy = d * 0.45;
    QPolygonF top({tl, QPointF(tl.x() + dx, tl.y() - dy), QPointF(tl.x() + w + dx, tl.y() - dy),
                   QPointF(tl.x() + w, tl.y())});
    QPolygonF side({QPointF(tl.x() + w, tl.y()), QPointF(tl.x() + w + dx, tl.y() - dy),
                    QPointF(tl.x() + w + dx, tl.y() + h - dy), QPointF(tl.x() + w, tl.y() + h)});
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(face);
    p.drawRect(QRectF(tl.x(), tl.y(), w, h));
    p.setBrush(shade(face, 112));
    p.drawPolygon(top);
    p.setBrush(shade(face, 82));
    p.drawPolygon(side);
}

void ring(QPainter& p, QPointF c, double w, double t, const QColor& color) {
    p.setBrush(Qt::NoBrush);
    // A wider dark stroke under the coloured one leaves an outline of 1.2 on each side.
    p.setPen(QPen(kInk, t + 2.4));
    p.drawEllipse(c, w / 2, w * 0.3);
    p.setPen(QPen(color, t));
    p.drawEllipse(c, w / 2, w * 0.3);
}

void door(QPainter& p, const QRectF& r, const QColor& frame) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(frame);
    p.drawRoundedRect(r, 3, 3);
    QRectF leaf =
        r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.12, -r.height() * 0.1);
    p.setBrush(shade(frame, 90));
    p.drawRoundedRect(leaf, 2, 2);
    p.setBrush(kInk);
    p.drawRect(
        QRectF(leaf.right() - leaf.width() * 0.25, leaf.center().y() - 2, leaf.width() * 0.14, 4));
}

}  // namespace render
