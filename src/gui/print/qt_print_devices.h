#pragma once

#include <memory>
#include <string>

#include <QPrinter>

#include "print/page_surface.h"
#include "print_qt/painter_surface.h"

class QWidget;

namespace duno::gui {

// The print window's devices on the desktop: the preview image, the printer with the
// platform's print and page set-up dialogs, and the PDF writer with a save dialog.
class QtPrintDevices : public PrintDevices {
  public:
    explicit QtPrintDevices(QWidget* parent) : parent_(parent) {}

    PageSurface& blank_preview(int width, int height) override;
    bool print_dialog(const std::string& jobTitle, int fromPage, int toPage) override;
    std::unique_ptr<PagedOutput> begin_print_job(const std::string& jobTitle) override;
    void printer_setup() override;
    std::unique_ptr<PdfOutput> begin_pdf(const std::string& title) override;
    double print_text_width(const PrintFont& font, const std::string& s) override {
        return measure_.width(font, s);
    }

    const QImage& preview_image() { return preview_.image(); }

  private:
    QWidget* parent_;
    print_qt::PreviewImage preview_;
    print_qt::PrintScaleMeasure measure_;
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace duno::gui
