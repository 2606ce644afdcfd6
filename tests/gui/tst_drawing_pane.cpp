/*
 * Drives the whole program through its widgets and checks the drawing beside the list against the
 * model, the preferences file and the list's own geometry. A test first calls start(), which puts
 * a new program into the shared `s`; build() then makes a quotation in it, and painted() forces a
 * paint and hands back the resulting drawing. Drawing coordinates are in millimetres and become
 * pane pixels through pixelsPerMm(). Mouse moves are sent straight to the pane or to the list's
 * viewport, and the row number they mark is read back.
 */
#include <QMouseEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_preferences.h"
#include "bom/bom_rows.h"
#include "gui/drawing/drawing_pane.h"
#include "support/gui_harness.h"

using namespace duno;

// The pane "Nákres" beside the list: shown and hidden by its button, remembered, redrawn
// with every change, and pointing at the list and from it.
class DrawingPaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;

    // Looked up by object name on each call, so the result belongs to the program now in `s`, even
    // after start() has replaced it.
    gui::DrawingPane* pane() { return s->find<gui::DrawingPane>("nakres_komina"); }
    QToolButton* button() { return s->find<QToolButton>("TL_nakres"); }
    // `choices`: the user's choices file as an earlier run left it.
    void start(QSize size = QSize(1366, 768), const std::vector<std::string>& choices = {}) {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        // The choices go in before startAs(), so they are already on disk when the program starts.
        if (!choices.empty()) s->inst.write(kUserPreferencesPath, choices);
        s->startAs("0", size);
    }
    void build(const char* line, const char* dn) {
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click(line));
        QVERIFY(s->choose("SPC_CB_din", dn));
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));
        QCoreApplication::processEvents();
    }
    // Paints the pane now and gives what it drew.
    const ChimneyDrawing& painted() {
        // repaint() paints at once instead of queueing, so lastDrawing() is current on return. Qt
        // skips it for a hidden widget, and then the last drawing held is returned.
        pane()->repaint();
        return pane()->lastDrawing();
    }

  private slots:
    // QtTest runs this after each test, failed ones included, so no program outlives its test.
    void cleanup() { s.reset(); }

    void theButtonShowsAndHidesThePaneAndTheChoiceIsRemembered() {
        start();
        build("TL_bqx", "160");
        QVERIFY(button() && button()->isVisible());
        QVERIFY(!pane()->isVisible());  // hidden until the user asks for it
        QVERIFY(s->click("TL_nakres"));
        QVERIFY(pane()->isVisible());
        // The fallback is empty, so a missing entry cannot pass for a stored "1" or "0".
        QCOMPARE(read_preference(s->inst.folder, "nakres_panel", ""), std::string("1"));
        // Beside the list, which keeps most of the width.
        QWidget* grid = s->window->findChild<QTableWidget*>();
        QVERIFY(grid->isVisible());
        // Both points are mapped to window coordinates: the pane's left edge must lie right of the
        // grid's last pixel column.
        QVERIFY(pane()->mapTo(s->window.get(), QPoint(0, 0)).x() >
                grid->mapTo(s->window.get(), QPoint(grid->width() - 1, 0)).x());

        // A new start shows it again.
        std::vector<std::string> choices;
        // Read into memory before the reset, because the next start() makes a new installation and
        // has to be given these lines.
        QVERIFY(read_text_lines(s->inst.path(kUserPreferencesPath), choices));
        s.reset();
        start(QSize(1366, 768), choices);
        build("TL_ZENTA", "160");
        QVERIFY(button()->isChecked());
        QVERIFY(pane()->isVisible());
        QVERIFY(s->click("TL_nakres"));
        QVERIFY(!pane()->isVisible());
        QCOMPARE(read_preference(s->inst.folder, "nakres_panel", ""), std::string("0"));
    }

    void everyChangeRedrawsAndPointingMarksBothWays() {
        start(QSize(1920, 1080));
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click("TL_bqx"));
        QVERIFY(s->choose("SPC_CB_din", "160"));
        QVERIFY(!pane()->isVisible());
        pane()->sync();
        QVERIFY(!painted().scale);  // no assembly yet
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));
        QVERIFY(s->click("TL_nakres"));
        const ChimneyDrawing& d = painted();
        QVERIFY(d.scale > 0);
        // The caption is in metres: 8.25 becomes 8250 mm, and the drawn height may differ by less
        // than half a millimetre.
        QVERIFY(std::abs(d.reached_mm - Text_na_cislo(s->m.SPC_vyska.Caption) * 1000.0) < 0.5);
        s->shot("nakres_bqx_1920");

        // A mask click changes the height; the pane follows.
        const int before = pane()->paints();
        // Copied as a number, since `d` refers to the pane's drawing and the click below causes
        // another paint.
        const double top = d.top_y;
        QVERIFY(s->click("d_Meidinger"));
        QCoreApplication::processEvents();
        QVERIFY(pane()->paints() > before);
        QVERIFY(pane()->lastDrawing().top_y != top);
        // A redraw of an unchanged model paints nothing again.
        const int settled = pane()->paints();
        s->window->refresh();
        QCoreApplication::processEvents();
        QCOMPARE(pane()->paints(), settled);

        // Pointing at a pipe in the drawing marks its row in the list.
        const int pipe = Riadok_prvku(s->m.Tabulka_specifikacie, "BQX-R1000-160");
        // Riadok_prvku gives 0 for a code that is not in the list. Model row 0 is the header, so
        // model row n is grid row n - 1.
        QVERIFY(pipe > 0);
        const ChimneyDrawing& now = painted();
        const DrawnElement* e = nullptr;
        // Several drawn pieces may share one row; the last match is kept, and any of them would
        // do.
        for (const DrawnElement& x : now.elements)
            if (x.row == pipe) e = &x;
        QVERIFY(e);
        const double ppm = pane()->pixelsPerMm();
        // The middle of the piece, in pixels: x from 100 to 300 mm at 0.5 pixels per mm gives 100.
        const QPoint at(int((e->x1 + e->x2) / 2 * ppm), int((e->y1 + e->y2) / 2 * ppm));
        QMouseEvent move(QEvent::MouseMove, at, pane()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pane(), &move);
        QCOMPARE(pane()->marked(), pipe);
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        if (!grid) grid = s->window->findChild<QTableWidget*>();
        QVERIFY(grid);
        auto* mark = grid->viewport()->findChild<QWidget*>("nakres_oznacenie_riadku");
        QVERIFY(mark && mark->isVisible());
        // The mark is a child of the viewport, so its top and the row's position are in the same
        // coordinates.
        QCOMPARE(mark->geometry().top(), grid->rowViewportPosition(pipe - 1));
        s->shot("nakres_bqx_marked");

        // Pointing at a row of the list marks its pieces in the drawing.
        const int trap = Riadok_prvku(s->m.Tabulka_specifikacie, "BQX-KM-160");
        const QPoint rowAt(10, grid->rowViewportPosition(trap - 1) + 2);
        QMouseEvent overRow(QEvent::MouseMove, rowAt, grid->viewport()->mapToGlobal(rowAt),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent to the viewport, as that is the widget which gets a table's mouse events.
        QCoreApplication::sendEvent(grid->viewport(), &overRow);
        QCOMPARE(pane()->marked(), trap);
        // The mark over the list belongs to pointing from the drawing, so it goes once the pointer
        // is over the list itself.
        QVERIFY(!mark->isVisible());
        painted();
    }

    void eachFamilyDrawsAtBothScreenSizes() {
        const struct {
            const char* line;
            const char* dn;
            const char* shot;
        } cases[] = {{"TL_bqx", "160", "bqx"},
                     {"TL_ZENTA", "160", "zenta"},
                     {"TL_ZENTA_dvoj", "160180", "zenta_dvoj"},
                     {"TL_KAMIR", "160/160", "kamir"}};
        for (QSize size : {QSize(1366, 768), QSize(1920, 1080)})
            for (const auto& c : cases) {
                start(size);
                build(c.line, c.dn);
                // The button toggles, so clicking it while checked would hide the pane.
                if (!button()->isChecked()) QVERIFY(s->click("TL_nakres"));
                const ChimneyDrawing& d = painted();
                QVERIFY2(d.scale > 0, qPrintable(QString("%1 %2x%3 ppm %4 rows %5")
                                                     .arg(c.line)
                                                     .arg(pane()->width())
                                                     .arg(pane()->height())
                                                     .arg(pane()->pixelsPerMm())
                                                     .arg(s->m.Tabulka_specifikacie.RowCount())));
                QVERIFY(!d.elements.empty());
                // The whole drawing lies in the pane.
                const double ppm = pane()->pixelsPerMm();
                for (const DrawnElement& e : d.elements) {
                    // At 0.1 pixels per mm, an edge at 4000 mm falls on pixel 400 and needs a pane
                    // at least that wide.
                    QVERIFY(e.x1 * ppm >= 0 && e.x2 * ppm <= pane()->width());
                    QVERIFY(e.y1 * ppm >= 0 && e.y2 * ppm <= pane()->height());
                }
                s->shot(qPrintable(QString("nakres_%1_%2").arg(c.shot).arg(size.width())));
                // Ends this program before the next start(); assigning over `s` would build the
                // new one while the old still lived.
                s.reset();
            }
    }
};

QTEST_MAIN(DrawingPaneTest)
#include "tst_drawing_pane.moc"
