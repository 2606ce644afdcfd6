/*
 * Drives the print window's output: a preview image, the printer and a PDF document. The preview
 * and the printer live as long as the object, so what the print and page set-up dialogs change in
 * printer_ is still there when begin_print_job() paints on it. A print job is handed over already
 * painting; its owner draws on page(), calls new_page() between pages and ends with finish().
 */
#include "gui/print/qt_print_devices.h"

#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>

#include "gui/app/qt_platform.h"

namespace duno::gui {
namespace {

// One print job on the printer; pages follow one another until it is finished.
class PrinterJob : public PagedOutput {
  public:
    PrinterJob(QPrinter& printer) : printer_(printer), surface_(pictures_) {}
    bool begin() {
        if (!painter_.begin(&printer_)) return false;
        // The surface gets the whole sheet in printer pixels, margins included, which fits the
        // full-page mode begin_print_job() sets first.
        const QRect full = printer_.pageLayout().fullRectPixels(printer_.resolution());
        surface_.attach(&painter_, full.width(), full.height());
        return true;
    }
    PageSurface& page() override { return surface_; }
    void new_page() override { printer_.newPage(); }
    // May run twice, since the destructor calls it too: the painter is then no longer active and
    // the result is true.
    bool finish() override {
        surface_.detach();
        return !painter_.isActive() || painter_.end();
    }
    ~PrinterJob() override { finish(); }

  private:
    QPrinter& printer_;
    print_qt::PictureCache pictures_;
    print_qt::PainterSurface surface_;
    QPainter painter_;
};

}  // namespace

PageSurface& QtPrintDevices::blank_preview(int width, int height) {
    return preview_.blank(width, height);
}

bool QtPrintDevices::print_dialog(const std::string& jobTitle, int fromPage, int toPage) {
    printer_.setDocName(q(jobTitle));
    printer_.setFromTo(fromPage, toPage);
    QPrintDialog dlg(&printer_, parent_);
    dlg.setWindowTitle("Tlač");
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setMinMax(1, 9999);
    slovak_dialog_buttons(&dlg);
    // The print button is the dialog's Ok.
    for (QDialogButtonBox* box : dlg.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText("Tlačiť");
    if (dlg.exec() != QDialog::Accepted) return false;
    // The range is offered, not applied: every page of the quotation prints.
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setFromTo(0, 0);
    return true;
}

std::unique_ptr<PagedOutput> QtPrintDevices::begin_print_job(const std::string& jobTitle) {
    printer_.setDocName(q(jobTitle));
    printer_.setFullPage(true);  // the whole A4 sheet is the page
    auto job = std::make_unique<PrinterJob>(printer_);
    // A printer that cannot be painted on gives a null job, so callers must test the result.
    if (!job->begin()) return nullptr;
    return job;
}

void QtPrintDevices::printer_setup() {
    QPageSetupDialog dlg(&printer_, parent_);
    dlg.setWindowTitle("Nastavenie strany");
    slovak_dialog_buttons(&dlg);
    dlg.exec();
}

std::unique_ptr<PdfOutput> QtPrintDevices::begin_pdf(const std::string& title) {
    return std::make_unique<print_qt::PdfDocument>(title);
}

}  // namespace duno::gui
