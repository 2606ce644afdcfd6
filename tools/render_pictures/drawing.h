#pragma once

// Drawing primitives and the look of each family of elements; every picture of the sample
// installation is composed from them, so all share one clean, flat-shaded style.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace render {

// Colours of one family of elements.
struct Look {
    QColor light;   // lit side of a surface
    QColor dark;    // shaded side
    QColor inner;   // inner wall seen through an opening
    QColor accent;  // logo bar, labels
    bool ceramic = false;
};

Look look_of(const QString& family);

extern const QColor kInk;    // outlines and text
extern const QColor kSteel;  // plain stainless steel
extern const QColor kPaper;  // background

void background(QPainter& p, const QRectF& r);
void caption(QPainter& p, const QRectF& r, const QString& text, int pixelSize,
             const QColor& color = kInk, int flags = Qt::AlignCenter, bool bold = false);

// A vertical cylinder seen slightly from above: body between the centres of its two ellipses.
void cylinder(QPainter& p, QPointF topCentre, double width, double height, const Look& look,
              bool openTop = true, double ellipse = 0.28);
// A horizontal cylinder going right from a point on its axis.
void branch(QPainter& p, QPointF start, double length, double width, const Look& look,
            double angleDeg = 0);
// A bend of two straight pipe ends joined through the given angle (90 = elbow to horizontal).
void elbow(QPainter& p, QPointF topCentre, double width, double angleDeg, const Look& look);
// A frustum between two diameters.
void cone(QPainter& p, QPointF topCentre, double topWidth, double bottomWidth, double height,
          const Look& look);
// A box seen from the front-right above: front face w x h, depth going up-right.
void block(QPainter& p, QPointF frontTopLeft, double w, double h, double depth, const QColor& face);
void ring(QPainter& p, QPointF centre, double width, double thickness, const QColor& color);
void door(QPainter& p, const QRectF& r, const QColor& frame);

QColor shade(const QColor& c, int percent);  // percent < 100 darker, > 100 lighter

}  // namespace render
