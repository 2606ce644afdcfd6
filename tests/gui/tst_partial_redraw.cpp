#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "support/gui_harness.h"

using namespace duno;

// Widgets that draw again only what changed must leave on the screen what a full drawing
// shows: after each step the window's backing store is compared with the window rendered
// anew.
class PartialRedrawTest : public QObject {
    Q_OBJECT

    // What the window shows on its screen, and what it shows when drawn whole.
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents();
        }
    }
    static QImage screen(QWidget* w) {
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage drawn(QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static bool same(QWidget* w, const char* step) {
        settle();
        const QImage a = screen(w), b = drawn(w);
        if (a == b) return true;
        qWarning("after %s the screen differs from a full drawing", step);
        a.save(QDir::temp().filePath("partial_redraw_screen.png"));
        b.save(QDir::temp().filePath("partial_redraw_whole.png"));
        return false;
    }

  private slots:
    void maskClicksLeaveTheGridAsAFullDrawing() {
        testing::GuiProgram s(testing::GuiProgram::Installation::Sample);
        s.startAs("1", QSize(1400, 900));
        QVERIFY(s.click("TL_CP_vytvorit"));
        QVERIFY(s.click("TL_bqx"));
        QVERIFY(s.choose("SPC_CB_din", "160"));
        QVERIFY(s.type("SPC_CB_vyska", "8"));
        QVERIFY(s.click("MASKA_TL_vygenerovat_zostavu"));
        QWidget* w = s.window.get();
        QVERIFY(screen(w).size() == drawn(w).size());
        QVERIFY(same(w, "the assembly"));
        auto* grid = s.find<QTableWidget>("Tabulka_specifikacie");
        QVERIFY(grid);
        // A row in the middle goes and comes back, a group's rows at once.
        const char* steps[] = {"d_Meidinger", "d_Meidinger", "d_ukoncenie", "d_ukoncenie",
                               "d_Meidinger", "d_ukoncenie", "d_ukoncenie", "d_Meidinger"};
        for (const char* option : steps) {
            QVERIFY(s.click(option));
            QVERIFY(same(w, option));
        }
        // Ticked options below add their rows to the end of the list.
        for (auto* box : grid->window()->findChildren<QCheckBox*>()) {
            if (!box->isVisible() || box->isChecked() || !box->objectName().startsWith("d_"))
                continue;
            // Only those in the mask's view, where a pointer reaches them.
            const QPoint at = box->mapTo(w, QPoint(8, box->height() / 2));
            if (w->childAt(at) != box) continue;
            const QByteArray name = box->objectName().toUtf8();
            QVERIFY(s.click(name.constData()));
            QVERIFY(same(w, name.constData()));
        }
    }
};

QTEST_MAIN(PartialRedrawTest)
#include "tst_partial_redraw.moc"
