#pragma once

#include <memory>
#include <string>

#include "print/page_surface.h"
#include "print_qt/painter_surface.h"

namespace duno::print_qt {

// Devices without a display: the preview page as an image and PDF documents; there is no
// printer and no dialog.
class HeadlessDevices : public PrintDevices {
  public:
    PageSurface& blank_preview(int width, int height) override {
        return preview_.blank(width, height);
    }
    bool print_dialog(const std::string&, int, int) override { return false; }
    std::unique_ptr<PagedOutput> begin_print_job(const std::string&) override { return nullptr; }
    void printer_setup() override {}
    std::unique_ptr<PdfOutput> begin_pdf(const std::string& title) override {
        return std::make_unique<PdfDocument>(title);
    }
    double print_text_width(const PrintFont& font, const std::string& s) override {
        return measure_.width(font, s);
    }
    const QImage& preview_image() { return preview_.image(); }

  private:
    PreviewImage preview_;
    PrintScaleMeasure measure_;
};

}  // namespace duno::print_qt
