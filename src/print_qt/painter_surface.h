#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "print/page_surface.h"

class QPdfWriter;

namespace duno::print_qt {

// "Arial" is drawn with the metric-compatible Liberation Sans where Arial is not installed.
void install_font_substitutes();

// Widths in millimetres of texts at their point size, independent of any device; one font
// and its metrics per print style.
class PrintScaleMeasure {
  public:
    double width(const PrintFont& font, const std::string& s);

  private:
    std::map<std::tuple<std::string, int, bool, bool>, QFontMetricsF> metrics_;
};

// Pictures by path, loaded once per owner.
class PictureCache {
  public:
    const QImage& get(const std::string& path);

  private:
    std::map<std::string, QImage> images_;
};

// A page surface over a painter: millimetres to device pixels rounded halves to even, texts
// measured with the font the painter actually draws.
class PainterSurface : public PageSurface {
  public:
    PainterSurface(PictureCache& pictures) : pictures_(pictures) {}
    // Starts drawing on a painter that is active on a device of the given pixel size.
    void attach(QPainter* painter, double widthPx, double heightPx);
    // Starts drawing on a painter with the given pixels per millimetre (a window that is not
    // an A4 page).
    void attach_scaled(QPainter* painter, double pixelsPerMm);
    void detach() { painter_ = nullptr; }

    double pixels_per_mm_x() const override { return ppmX_; }
    double pixels_per_mm_y() const override { return ppmY_; }
    void set_font(const PrintFont& font) override;
    void text(double x, double y, const std::string& s) override;
    void text_right(double xRight, double y, const std::string& s) override;
    void text_centre(double x, double y, const std::string& s) override;
    void fill_rect(double x1, double y1, double x2, double y2, Rgb pen, Rgb fill) override;
    void line(double x1, double y1, double x2, double y2, Rgb pen, double width,
              LineStyle style) override;
    bool picture(const std::string& path, double x1, double y1, double x2, double y2) override;
    bool picture_size(const std::string& path, int& width, int& height) override;
    double text_width(const std::string& s) override;

    // The Qt font a print font becomes on this surface's device.
    static QFont qt_font(const PrintFont& font);

  private:
    int px(double mm) const;
    int py(double mm) const;
    void draw_at(int leftPx, double y, const QString& s);
    int width_px(const QString& s) const;

    // One font and its metrics per print style: a page sets the same few styles again and
    // again, and building a QFont or QFontMetrics looks the face up each time. The metrics
    // belong to the device they were taken on.
    struct Style {
        QFont font;
        std::optional<QFontMetrics> metrics;
        const QPaintDevice* device = nullptr;
        int dpiX = 0, dpiY = 0;
    };
    const QFontMetrics& metrics() const;

    PictureCache& pictures_;
    QPainter* painter_ = nullptr;
    double ppmX_ = 1, ppmY_ = 1;
    std::map<std::tuple<std::string, int, bool, bool, bool>, Style> styles_;
    mutable Style* style_ = nullptr;
    QColor color_;
};

// The visible preview page: a white image of a given size.
class PreviewImage {
  public:
    PreviewImage() : surface_(pictures_) {}
    PageSurface& blank(int width, int height);
    // The page as drawn so far; ends the drawing.
    const QImage& image();

  private:
    PictureCache pictures_;
    PainterSurface surface_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// An A4 PDF document built in memory.
class PdfDocument : public PdfOutput {
  public:
    explicit PdfDocument(const std::string& title, int dpi = 600);
    ~PdfDocument() override;
    PageSurface& page() override { return surface_; }
    void new_page() override;
    bool finish() override;
    std::string bytes() const override;

  private:
    PictureCache pictures_;
    PainterSurface surface_;
    QByteArray data_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool ok_ = false;
};

}  // namespace duno::print_qt
