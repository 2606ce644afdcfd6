/*
 * Draws pages given in millimetres through a QPainter, onto a preview image or into a PDF held in
 * memory. The owner of the painter attaches it to a PainterSurface, which fixes the pixels per
 * millimetre, and detaches it before the painter ends for good; drawing calls without a painter do
 * nothing. set_font picks a cached style, and the text calls that follow use its font and metrics.
 * Pictures come from a cache that each owner keeps for itself.
 */
#include "print_qt/painter_surface.h"

#include <cmath>

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "base/funkcie.h"

namespace duno::print_qt {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }
// Halves to even, as the device positions are rounded.
int round_even(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void install_font_substitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // The list's narrow face; without it a wide face cuts every code in its column.
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
}

// Measured at 100 pixels a point, where glyph advances are as good as unrounded.
constexpr double kPixelsPerPoint = 100;

double PrintScaleMeasure::width(const PrintFont& f, const std::string& s) {
    // Sizes below 1 share the entry of size 1, because Qt takes no pixel size of zero or less.
    auto key = std::make_tuple(f.name, std::max(1, f.size), f.bold, f.italic);
    auto it = metrics_.find(key);
    if (it == metrics_.end()) {
        QFont font(q(f.name));
        font.setBold(f.bold);
        font.setItalic(f.italic);
        font.setKerning(false);
        font.setPixelSize(static_cast<int>(std::get<1>(key) * kPixelsPerPoint));
        it = metrics_.emplace(std::move(key), QFontMetricsF(font)).first;
    }
    // Pixels become points, then millimetres: at size 10 the font is 1000 pixels high, and an
    // advance of 5000 is 50 points, or 50 * 25.4 / 72 = 17.64 mm.
    return it->second.horizontalAdvance(q(s)) / kPixelsPerPoint * 25.4 / 72.0;
}

// A file that cannot be loaded is kept as a null image and not tried again, so callers test
// isNull(). The reference stays valid while other pictures are added, since map entries do not
// move.
const QImage& PictureCache::get(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        QImage img(QString::fromStdString(to_path(path).string()));
        it = images_.emplace(path, std::move(img)).first;
    }
    return it->second;
}

// The whole device stands for an A4 page of 210 by 297 mm: 2100 pixels across give 10 pixels per
// millimetre. The axes are scaled apart, so a device of other proportions stretches the page.
void PainterSurface::attach(QPainter* painter, double widthPx, double heightPx) {
    painter_ = painter;
    ppmX_ = widthPx / 210.0;
    ppmY_ = heightPx / 297.0;
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PainterSurface::attach_scaled(QPainter* painter, double pixelsPerMm) {
    painter_ = painter;
    ppmX_ = ppmY_ = pixelsPerMm;
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

QFont PainterSurface::qt_font(const PrintFont& f) {
    QFont font(q(f.name));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    if (f.pixels)
        font.setPixelSize(std::max(1, f.size));
    else
        font.setPointSizeF(std::max(1, f.size));
    // The fixed pitch that right-aligned amounts ask for keeps the face: Arial's figures are
    // all of one width, so columns of amounts line up as they are.
    font.setKerning(false);
    return font;
}

// Colour is not part of the key, so one style in two colours shares its font and metrics. style_
// points into the map and stays valid as styles are added.
void PainterSurface::set_font(const PrintFont& f) {
    auto key = std::make_tuple(f.name, f.size, f.pixels, f.bold, f.italic);
    auto it = styles_.find(key);
    if (it == styles_.end())
        it = styles_.emplace(std::move(key), Style{qt_font(f), {}, nullptr}).first;
    style_ = &it->second;
    color_ = qcolor(f.color);
}

// Needs both a painter and a style, which its callers check first. The resolution is compared too,
// because a device at the same address can come back with another one.
const QFontMetrics& PainterSurface::metrics() const {
    QPaintDevice* device = painter_->device();
    Style& s = *style_;
    if (!s.metrics || s.device != device || s.dpiX != device->logicalDpiX() ||
        s.dpiY != device->logicalDpiY()) {
        s.metrics.emplace(s.font, device);
        s.device = device;
        s.dpiX = device->logicalDpiX();
        s.dpiY = device->logicalDpiY();
    }
    return *s.metrics;
}

int PainterSurface::px(double mm) const { return round_even(mm * ppmX_); }
int PainterSurface::py(double mm) const { return round_even(mm * ppmY_); }

int PainterSurface::width_px(const QString& s) const {
    if (!painter_) return 0;
    if (!style_) return QFontMetrics(QFont(), painter_->device()).horizontalAdvance(s);
    return metrics().horizontalAdvance(s);
}

double PainterSurface::text_width(const std::string& s) { return width_px(q(s)) / ppmX_; }

void PainterSurface::draw_at(int leftPx, double y, const QString& s) {
    if (!painter_ || s.isEmpty()) return;
    if (!style_) {
        painter_->setFont(QFont());
        painter_->setPen(color_);
        painter_->drawText(
            QPoint(leftPx, py(y) + QFontMetrics(QFont(), painter_->device()).ascent()), s);
        return;
    }
    // The painter's own font is compared, not a remembered one, because a newly attached painter
    // starts with its default font.
    if (painter_->font() != style_->font) painter_->setFont(style_->font);
    painter_->setPen(color_);
    // y is the top of the text while drawText expects the baseline, hence the added ascent.
    painter_->drawText(QPoint(leftPx, py(y) + metrics().ascent()), s);
}

void PainterSurface::text(double x, double y, const std::string& s) { draw_at(px(x), y, q(s)); }

void PainterSurface::text_right(double xRight, double y, const std::string& s) {
    const QString t = q(s);
    draw_at(round_even(xRight * ppmX_ - width_px(t)), y, t);
}

void PainterSurface::text_centre(double x, double y, const std::string& s) {
    const QString t = q(s);
    // Rounded once, after the subtraction: x = 100 mm at 10 pixels per millimetre with a text 45
    // pixels wide gives 977.5, drawn at 978.
    draw_at(round_even(x * ppmX_ - width_px(t) / 2.0), y, t);
}

void PainterSurface::fill_rect(double x1, double y1, double x2, double y2, Rgb pen, Rgb fill) {
    if (!painter_) return;
    const int l = px(x1), t = py(y1);
    // Each edge is rounded by itself, so rectangles that share a coordinate meet without a gap. A
    // side that rounds to nothing still gets one pixel.
    const QRect r(l, t, std::max(1, px(x2) - l), std::max(1, py(y2) - t));
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->fillRect(r, qcolor(fill));
    painter_->setPen(QPen(qcolor(pen), 0));
    painter_->setBrush(Qt::NoBrush);
    // The outline of a QRect falls one pixel beyond its right and bottom edge; shrinking by one
    // keeps the frame on the filled pixels.
    painter_->drawRect(r.adjusted(0, 0, -1, -1));
    painter_->restore();
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Rgb pen, double width,
                          LineStyle style) {
    if (!painter_) return;
    painter_->save();
    // Lines keep their sub-pixel positions: a drawing to scale must not jump by a pixel.
    QPen p(qcolor(pen), std::max(1.0, width * ppmX_));
    // Qt's default square cap would lengthen each dash by half the pen width at both ends and eat
    // into the gaps.
    p.setCapStyle(Qt::FlatCap);
    // Dash lengths count in pen widths: with a pen of 2 pixels this draws 12 and skips 6.
    if (style == LineStyle::Dashed) p.setDashPattern({6, 3});
    if (style == LineStyle::DashDot) p.setDashPattern({12, 3, 2, 3});
    painter_->setPen(p);
    painter_->drawLine(QPointF(x1 * ppmX_, y1 * ppmY_), QPointF(x2 * ppmX_, y2 * ppmY_));
    painter_->restore();
}

bool PainterSurface::picture(const std::string& path, double x1, double y1, double x2, double y2) {
    if (!painter_) return false;
    const QImage& img = pictures_.get(path);
    if (img.isNull()) return false;
    const int l = px(x1), t = py(y1);
    // The picture is stretched to the rectangle; a caller that wants its proportions kept works
    // them out from picture_size.
    painter_->drawImage(QRect(l, t, px(x2) - l, py(y2) - t), img);
    return true;
}

bool PainterSurface::picture_size(const std::string& path, int& width, int& height) {
    const QImage& img = pictures_.get(path);
    if (img.isNull()) return false;
    width = img.width();
    height = img.height();
    return true;
}

PageSurface& PreviewImage::blank(int width, int height) {
    // The old painter must end before its image is replaced, as a QImage must not go away under an
    // active painter.
    if (painter_) painter_->end();
    image_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    surface_.attach(painter_.get(), image_.width(), image_.height());
    return surface_;
}

const QImage& PreviewImage::image() {
    if (painter_) {
        // Detaching first makes later calls on the surface do nothing instead of reaching a
        // destroyed painter; blank() attaches a new one.
        surface_.detach();
        painter_->end();
        painter_.reset();
    }
    return image_;
}

PdfDocument::PdfDocument(const std::string& title, int dpi) : surface_(pictures_) {
    buffer_.setBuffer(&data_);
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setTitle(q(title));
    writer_->setCreator("DUNO Systems");
    writer_->setResolution(dpi);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    painter_ = std::make_unique<QPainter>();
    ok_ = painter_->begin(writer_.get());
    // The size is read after resolution and page layout are set, since it follows from them: 600
    // dpi makes A4 about 4960 pixels wide, or 23.6 per millimetre.
    if (ok_) surface_.attach(painter_.get(), writer_->width(), writer_->height());
}

PdfDocument::~PdfDocument() {
    surface_.detach();
    // Covers a document dropped without finish(): the painter has to end while the writer and
    // buffer still exist.
    if (painter_ && painter_->isActive()) painter_->end();
}

void PdfDocument::new_page() {
    if (ok_) ok_ = writer_->newPage();
}

bool PdfDocument::finish() {
    surface_.detach();
    // end() stands first so that it runs even after a failed page; ok_ then stays false.
    if (painter_ && painter_->isActive()) ok_ = painter_->end() && ok_;
    buffer_.close();
    return ok_ && !data_.isEmpty();
}

std::string PdfDocument::bytes() const { return std::string(data_.constData(), data_.size()); }

}  // namespace duno::print_qt
