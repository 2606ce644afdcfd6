/*
 * Composes print previews from a sample quotation table and checks them by their pixels, along
 * with the window's tabs, page buttons, placement and PDF saving. Open builds the program, points
 * the print form at the table and shows the window; page() then returns the image in the preview
 * label. Places on the page are given in millimetres and turned into pixels with a scale taken
 * from the image, so the checks do not depend on the size of the view.
 */
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "app/program.h"
#include "gui/print/print_window.h"
#include "support/fakes.h"
#include "support/quotation_table.h"

using namespace duno;

namespace {

// Share of pixels of the preview image that are not white.
double ink(const QImage& img) {
    // Samples every second pixel in both directions. For the 803 x 1130 preview the divisor is 401
    // * 565 = 226565, so a share above 0.02 needs more than 4531 samples with ink. An image under
    // 2 pixels in either direction would make the divisor zero.
    long n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return double(n) / ((img.width() / 2) * (img.height() / 2));
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

    struct Open {
        testing::TempInstallation inst;
        testing::FakePlatform fake;
        Program program{fake.platform};
        // p keeps a plain pointer to this table, so it has to outlive the window that draws from
        // it; the window is declared later and therefore goes first.
        StringGrid table = testing::quotation_table(60);
        std::unique_ptr<gui::PrintWindow> window;
        Ttlacovy_formular& p = program.Tlacovy_formular1;

        explicit Open(bool admin) {
            if (admin) inst.write("settings\\admin.txt", {""});
            inst.write("settings\\instalacia.txt",
                       {"paticka_adresa=DUNO Plus s.r.o., Žilina", "paticka_kontakt=tel.: 000"});
            program.nastavenia_instalacie.load_from(inst.path("settings\\instalacia.txt"));
            program.DUNO_systems.cesta = inst.folder;
            program.DUNO_systems.nazov_cenovej_ponuky = "Ponuka 5";
            p.CP_data_tabulka = &table;
            window = std::make_unique<gui::PrintWindow>(p);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        template <typename T>
        T* find(const char* name) {
            return window->findChild<T*>(name);
        }
        QImage page() { return find<QLabel>("Strana_IMG")->pixmap().toImage(); }
    };

  private slots:
    void showingComposesThePreviewAndHidesTheAdminTab() {
        Open o(false);
        auto* tabs = o.find<QTabWidget>("PageControl1");
        QVERIFY(tabs);
        QVERIFY(!tabs->isTabVisible(1));
        QCOMPARE(o.find<QLabel>("LA_strana_pocet")->text(), QString("2"));
        QCOMPARE(o.page().size(), QSize(803, 1130));
        QVERIFY(ink(o.page()) > 0.02);
        // At least the window's own size, and large enough for every option without
        // scrolling; the buttons at their natural size, not stretched over the window.
        QVERIFY(o.window->width() >= 370 && o.window->height() >= 239);
        auto* settings = o.find<QScrollArea>("TabSheet1");
        QVERIFY(settings);
        QCOMPARE(settings->verticalScrollBar()->maximum(), 0);
        QCOMPARE(settings->horizontalScrollBar()->maximum(), 0);
        auto* first = o.find<QPushButton>("Button1");
        QVERIFY(first->isVisible());
        QVERIFY(first->width() < o.window->width() - 60);
        QCOMPARE(first->width(), o.find<QPushButton>("TL_ulozit_pdf")->width());
        QCOMPARE(o.find<QPushButton>("TL_ulozit_pdf")->text(), QString("Uložiť do PDF ..."));
    }

    void navigationRedrawsThePreview() {
        Open o(true);
        auto* tabs = o.find<QTabWidget>("PageControl1");
        QVERIFY(tabs->isTabVisible(1));
        tabs->setCurrentIndex(1);
        QVERIFY(o.window->height() > 400);
        const QImage first = o.page();
        QTest::mouseClick(o.find<QToolButton>("TL_sipka_PP"), Qt::LeftButton);
        QCOMPARE(o.find<QLabel>("LA_strana")->text(), QString("2"));
        QVERIFY(o.page() != first);
        // Already on page 2 of 2, so this press must change nothing.
        QTest::mouseClick(o.find<QToolButton>("TL_sipka_P"), Qt::LeftButton);
        QCOMPARE(o.find<QLabel>("LA_strana")->text(), QString("2"));
        QTest::mouseClick(o.find<QToolButton>("TL_sipka_LL"), Qt::LeftButton);
        QCOMPARE(o.find<QLabel>("LA_strana")->text(), QString("1"));
        // Coming back must give the very same pixels, so drawing page 2 may leave nothing behind
        // that alters page 1.
        QCOMPARE(o.page(), first);
        QTest::mouseClick(o.find<QToolButton>("TL_zobrazenie_1"), Qt::LeftButton);
        QVERIFY(o.p.font_velkost_pri);
        QCOMPARE(o.find<QLabel>("Strana_IMG")->height(), o.p.ScrollBox1.Height);
        // The width follows from the height in A4 proportions, multiplied before dividing to stay
        // in whole numbers: a height of 500 gives 105000 / 297 = 353.
        QCOMPARE(o.page().width(), o.p.ScrollBox1.Height * 210 / 297);
        QTest::mouseClick(o.find<QToolButton>("TL_zobrazenie2"), Qt::LeftButton);
        QCOMPARE(o.page().size(), QSize(803, 1130));
    }

    // The whole page in the window: its texts keep the print's proportions, the header's
    // and the closing block's labels clear of the texts beside them.
    void wholePageViewKeepsItsTextsApart() {
        Open o(true);
        TDUNO_systems& m = o.program.DUNO_systems;
        m.cislo_ponuky_label.Text = "117";
        m.ZA_Memo1.Text = "DUNO Plus s.r.o. Žilina\nJán Novák\n0900 111 222";
        m.ZA_memo_odberatel.Text = "Peter Horváth\nBanská Bystrica";
        auto* tabs = o.find<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(1);
        QTest::mouseClick(o.find<QToolButton>("TL_zobrazenie_1"), Qt::LeftButton);
        QTest::mouseClick(o.find<QToolButton>("TL_sipka_PP"), Qt::LeftButton);
        QVERIFY(o.p.font_velkost_pri);
        const QImage page = o.page();
        QVERIFY(page.height() < 1130);
        if (qEnvironmentVariableIsSet("DUNO_SHOTS")) page.save("/tmp/print-whole-page.png");
        // A label ends before the text beside it begins: somewhere left of that text a
        // stretch of 2 mm without ink, wider than the room between two letters.
        const double ppm = page.height() / 297.0;
        // Walks column by column and counts neighbouring columns whose pixels are all light (grey
        // 200 or more); a dark pixel resets the count. At 2 pixels a millimetre, the call for 183
        // to 195 and 6 to 9 mm looks at x 366 to 389 and y 12 to 17 and needs 4 blank columns in a
        // row.
        auto clear_before = [&](double fromMm, double toMm, double yTop, double yBottom) {
            int run = 0;
            for (int x = int(fromMm * ppm); x < int(toMm * ppm); ++x) {
                bool blank = true;
                for (int y = int(yTop * ppm); y < int(yBottom * ppm) && blank; ++y)
                    blank = qGray(page.pixel(x, y)) >= 200;
                run = blank ? run + 1 : 0;
                if (run >= 2 * ppm) return true;
            }
            return false;
        };
        QVERIFY2(clear_before(183, 195, 6, 9), "\"Ponuka č.:\" runs into the quotation number");
        // The closing block's top: the dark red rule across the page under the totals.
        int rule = -1;
        // Goes down a single column 100 mm from the left and stops at the first dark red pixel,
        // leaving out the top tenth and everything below 270 mm. If none is found, rule stays -1
        // and the next check fails.
        for (int y = page.height() / 10; y < int(270 * ppm) && rule < 0; ++y) {
            const QRgb c = page.pixel(int(100 * ppm), y);
            if (qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60) rule = y;
        }
        QVERIFY(rule > 0);
        // The label is looked for relative to the rule, not to the page top. A rule at 200 mm
        // gives q = 199 and a band from 204.5 to 207 mm.
        const double q = rule / ppm - 1;
        QVERIFY2(clear_before(33, 45, q + 5.5, q + 8),
                 "\"Ponuku vypracoval:\" runs into the author's name");
    }

    // Long detail lines wrap inside the right margin in both views of the preview.
    void detailLinesStayInsideTheMarginInThePreview() {
        Open o(true);
        for (int r = 112; r < o.table.RowCount(); ++r)
            o.table.SetCell(18, r,
                            "EN 1856-1 T600 N1 D V2-L50050 G50, vnútro nerez 1.4404 0,5 mm, "
                            "izolácia 25 mm, plášť nerez 1.4301 0,5 mm");
        o.p.chb_prvok_podrobnost.Checked = true;
        auto* tabs = o.find<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(1);
        for (const char* view : {"TL_zobrazenie2", "TL_zobrazenie_1"}) {
            QTest::mouseClick(o.find<QToolButton>(view), Qt::LeftButton);
            const QImage page = o.page();
            if (qEnvironmentVariableIsSet("DUNO_SHOTS"))
                page.save(QString("/tmp/print-details-%1.png").arg(view));
            const double ppm = page.width() / 210.0;
            int ink = 0;
            // Starts just right of 205.5 mm: with a width of 803 that is column 786 up to 802. The
            // rows from 25 to 275 mm leave out the top and bottom of the page.
            for (int x = int(205.5 * ppm) + 1; x < page.width(); ++x)
                for (int y = int(25 * ppm); y < int(275 * ppm); ++y)
                    if (qGray(page.pixel(x, y)) < 200) ++ink;
            QCOMPARE(ink, 0);
        }
    }

    // The window opens centred on the window it belongs to, and on its screen.
    void opensCentredOnItsMainWindow() {
        testing::TempInstallation inst;
        testing::FakePlatform fake;
        Program program{fake.platform};
        StringGrid table = testing::quotation_table(10);
        program.DUNO_systems.cesta = inst.folder;
        program.Tlacovy_formular1.CP_data_tabulka = &table;
        QWidget main;
        const QRect avail = main.screen()->availableGeometry();
        main.setGeometry(avail.left() + 100, avail.top() + 80, 700, 500);
        main.show();
        // Both live on the stack: the child is declared after its parent and so destroyed first,
        // taking itself off the parent's list. The other way round the parent would delete it.
        gui::PrintWindow window(program.Tlacovy_formular1, &main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The distance is across plus down, so 5 and 3 pixels off still passes and 5 and 4 does
        // not.
        QVERIFY(
            (window.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <=
            8);
        QVERIFY(avail.contains(window.frameGeometry()));
    }

    void saveToPdfWritesTheFile() {
        Open o(false);
        // The answer has to be queued before the click, which opens the save dialog and takes it
        // at once.
        o.fake.dialogs.saveAnswers.push_back(o.inst.path("ponuky\\ponuka.pdf"));
        QTest::mouseClick(o.find<QPushButton>("TL_ulozit_pdf"), Qt::LeftButton);
        QCOMPARE(o.fake.dialogs.fileDialogs.at(0).fileName, std::string("Ponuka 5"));
        const std::string bytes = o.inst.bytes("ponuky\\ponuka.pdf");
        QVERIFY(bytes.rfind("%PDF-", 0) == 0);
        QVERIFY(bytes.find("DUNO document") != std::string::npos ||
                bytes.find("/Title") != std::string::npos);
        // Success is not announced in a message box; the label and the status text below carry it.
        QVERIFY(o.fake.dialogs.shown.empty());
        // Said where it went, in the window and in the main window's status bar.
        const QString done = QString::fromStdString(
            "PDF bol uložený: " + (o.inst.root / "ponuky" / "ponuka.pdf").string());
        auto* saved = o.find<QLabel>("LA_pdf_ulozene");
        QVERIFY(saved && saved->isVisible());
        QCOMPARE(saved->text(), done);
        QCOMPARE(QString::fromStdString(o.program.DUNO_systems.stavova_sprava), done);
    }
};

QTEST_MAIN(PrintWindowTest)
#include "tst_print_window.moc"
