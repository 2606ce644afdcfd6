#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "bom/summary_part.h"

namespace duno {

// The colours of the printed page.
namespace farby {
inline constexpr Rgb cierna{0, 0, 0};
inline constexpr Rgb seda{128, 128, 128};
inline constexpr Rgb tmavocervena{178, 0, 0};
inline constexpr Rgb strieborna{192, 192, 192};
inline constexpr Rgb biela{255, 255, 255};
}  // namespace farby

// The font of a page surface. The size is in points, or in pixels of character height
// (without internal leading) when `pixels` is set.
struct PrintFont {
    std::string name = "Arial";
    bool bold = false;
    bool italic = false;
    int size = 8;
    bool pixels = false;
    Rgb color = farby::cierna;
    int charset = 238;         // Central European
    bool fixed_pitch = false;  // asked for by the right-aligned texts
    bool operator==(const PrintFont&) const = default;
};

// How a line is drawn: solid for outlines, dashed for hidden edges, dash-dot for axes.
enum class LineStyle { Solid, Dashed, DashDot };

// One A4 page to draw on, addressed in millimetres from the top-left corner. Texts are drawn
// with a transparent background and their top-left corner at the given position. A surface
// turns millimetres into its own device pixels (rounded, halves to even) and measures texts
// with the font it actually draws.
class PageSurface {
  public:
    virtual ~PageSurface() = default;

    // Device pixels per millimetre of the page.
    virtual double pixels_per_mm_x() const = 0;
    virtual double pixels_per_mm_y() const = 0;

    virtual void set_font(const PrintFont& font) = 0;
    // Left edge at x.
    virtual void text(double x, double y, const std::string& s) = 0;
    // Right edge at xRight: left edge in pixels = xRight × pixels per mm − text width.
    virtual void text_right(double xRight, double y, const std::string& s) = 0;
    // Centred on x: left edge in pixels = x × pixels per mm − text width / 2.
    virtual void text_centre(double x, double y, const std::string& s) = 0;
    // Rectangle outlined in `pen` and filled solid in `fill`.
    virtual void fill_rect(double x1, double y1, double x2, double y2, Rgb pen, Rgb fill) = 0;
    // A straight line `width` millimetres wide. Surfaces without lines draw axis-parallel ones
    // as thin rectangles and leave the others out.
    virtual void line(double x1, double y1, double x2, double y2, Rgb pen, double width,
                      LineStyle style = LineStyle::Solid) {
        (void)style;
        if (x1 == x2 || y1 == y2)
            fill_rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + (x1 == x2 ? width : 0),
                      std::max(y1, y2) + (y1 == y2 ? width : 0), pen, pen);
    }
    // The picture file stretched into the rectangle; false when it cannot be read.
    virtual bool picture(const std::string& path, double x1, double y1, double x2, double y2) = 0;
    // Width of the text in millimetres in the current font.
    virtual double text_width(const std::string& s) = 0;
    // The picture file's own pixel size; false when it cannot be read.
    virtual bool picture_size(const std::string& path, int& width, int& height) = 0;
    // Whether anything drawn here is seen; a scratch surface answers false so that pictures
    // are neither loaded nor measured for pages nobody looks at.
    virtual bool visible() const { return true; }
};

// The invisible scratch page: draws nothing, counts what it is asked to draw.
class ScratchSurface : public PageSurface {
  public:
    double pixels_per_mm_x() const override { return 1.0; }
    double pixels_per_mm_y() const override { return 1.0; }
    void set_font(const PrintFont&) override {}
    void text(double, double, const std::string&) override { ++texts; }
    void text_right(double, double, const std::string&) override { ++texts; }
    void text_centre(double, double, const std::string&) override { ++texts; }
    double text_width(const std::string&) override { return 0; }
    void fill_rect(double, double, double, double, Rgb, Rgb) override { ++rects; }
    void line(double, double, double, double, Rgb, double, LineStyle) override { ++lines; }
    bool picture(const std::string&, double, double, double, double) override {
        ++pictures;
        return true;
    }
    bool picture_size(const std::string&, int& width, int& height) override {
        width = height = 1;
        return true;
    }
    bool visible() const override { return false; }

    long texts = 0, rects = 0, pictures = 0, lines = 0;
};

// A run of pages: a print job or a document. The first page is open when it is handed out.
class PagedOutput {
  public:
    virtual ~PagedOutput() = default;
    virtual PageSurface& page() = 0;
    virtual void new_page() = 0;
    // Closes the job or the document; false when it failed.
    virtual bool finish() = 0;
};

// A PDF document built in memory; its bytes are written to the file in one atomic step.
class PdfOutput : public PagedOutput {
  public:
    virtual std::string bytes() const = 0;
};

// The front end's drawing devices of the print window: the visible preview page, the printer
// with its dialogs and the PDF writer.
class PrintDevices {
  public:
    virtual ~PrintDevices() = default;
    // The visible page image, made a blank white page of the given pixel size.
    virtual PageSurface& blank_preview(int width, int height) = 0;
    // The print dialog, preset to the page range; false when the user cancels it.
    virtual bool print_dialog(const std::string& jobTitle, int fromPage, int toPage) = 0;
    // Opens the print job on the chosen printer; null when the printer cannot be opened.
    virtual std::unique_ptr<PagedOutput> begin_print_job(const std::string& jobTitle) = 0;
    // The printer set-up dialog; the chosen printer serves the next print.
    virtual void printer_setup() = 0;
    // A new in-memory A4 PDF document.
    virtual std::unique_ptr<PdfOutput> begin_pdf(const std::string& title) = 0;
    // Width in millimetres of the text in the font at its point size on paper, whatever the
    // surface: what the page flow decides by a text's width comes out alike in the counting
    // pass, the preview and the print. 0 where the front end does not measure.
    virtual double print_text_width(const PrintFont& font, const std::string& s) {
        (void)font;
        (void)s;
        return 0;
    }
};

}  // namespace duno
