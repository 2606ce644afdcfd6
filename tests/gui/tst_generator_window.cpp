/*
 * Drives the generator window with real clicks, edits and header moves, and compares what the
 * table shows with what the generator holds. Each test builds its own Open from a few
 * semicolon-separated lines, which go to a file, into the generator's grid and on to the window's
 * table. The grid is addressed as Cell(column, row) with the first line in row 1, the widget as
 * item(row, column) from 0, so item(0, 7) is Cell(7, 1).
 */
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "generator/generator.h"
#include "gui/generator/generator_window.h"
#include "support/sample_copy.h"

using namespace duno;

// The generator window on the offscreen platform over a copy of the sample installation.
class GeneratorWindowTest : public QObject {
    Q_OBJECT

    struct Open {
        testing::SampleInstallation inst;
        testing::FakePlatform fake;
        // Declaration order matters: the program needs the platform, g is bound to the program,
        // and the window, declared last, is destroyed before the generator it was built on.
        Program program{fake.platform};
        TGenerator& g = program.generator1;
        int mainRedraws = 0;
        std::unique_ptr<gui::GeneratorWindow> window;

        explicit Open(const std::vector<std::string>& lines) {
            program.DUNO_systems.FormCreate(inst.folder, {}, "");
            program.DUNO_systems.TypUzivatela = "0";
            program.DUNO_systems.inicializacia_DUNO();
            inst.write("zoznam.csv", lines);
            g.nacitaj_tabulku(inst.path("zoznam.csv"));
            window = std::make_unique<gui::GeneratorWindow>(g, [this] { ++mainRedraws; });
            window->show();
        }
        QTableWidget* table() { return window->table(); }
        QString cell(int row, int col) {
            QTableWidgetItem* i = table()->item(row, col);
            return i ? i->text() : QString();
        }
    };

  private slots:
    void showsTheTableWithItsTitlesAndTheRedLabel() {
        Open o({"Dom;ZENTA;1;0;160;;8;45;"});
        QCOMPARE(o.window->windowTitle(), QString("DUNO Generátor"));
        QCOMPARE(o.table()->columnCount(), 20);
        QCOMPARE(o.table()->rowCount(), 2);
        QCOMPARE(o.table()->horizontalHeaderItem(1)->text(), QString("vlastny text"));
        QCOMPARE(o.table()->horizontalHeaderItem(16)->text(), QString("nazov "));
        QCOMPARE(o.cell(0, 2), QString("ZENTA"));
        QCOMPARE(o.table()->verticalHeader()->defaultSectionSize(), 20);
        auto* label = o.window->findChild<QLabel*>("Label1");
        QVERIFY(label->styleSheet().contains("red"));
        QVERIFY(!o.window->findChild<QProgressBar*>("ProgressBar1")->isVisible());
    }

    void aRunShowsProgressAndFillsTheOutputs() {
        Open o({";ZENTA;1;0;160;;8;45;", ";ZENTA;1;0;180;;9;90;"});
        QStringList during;
        auto* bar = o.window->findChild<QProgressBar*>("ProgressBar1");
        auto* run = o.window->findChild<QPushButton*>("generovať");
        auto inner = o.g.on_progress;
        // The callback already installed is kept in inner and runs first, so a sample is taken
        // after its work. Calls made while prebieha is false are not recorded.
        o.g.on_progress = [&] {
            inner();
            if (o.g.prebieha)
                during << QString("%1 %2/%3 %4 %5")
                              .arg(bar->isVisible())
                              .arg(bar->value())
                              .arg(bar->maximum())
                              .arg(run->isEnabled())
                              .arg(o.table()->currentRow());
        };
        QTest::mouseClick(run, Qt::LeftButton);
        // Read as bar visible, value/maximum, run button enabled, current row: in "1 1/2 0 1" the
        // bar stands at 1 of 2, the button is off and the second row is current.
        QCOMPARE(during, (QStringList{"1 0/2 0 0", "1 1/2 0 1"}));
        QVERIFY(!bar->isVisible());
        QVERIFY(run->isEnabled());
        QCOMPARE(o.cell(0, 10), QString("ZENTA"));
        QVERIFY(!o.cell(1, 17).isEmpty());
        QCOMPARE(o.window->findChild<QLabel*>("LA_riadok")->text(),
                 QString("Hotovo: 2 z 2 zostáv."));
        QVERIFY(o.mainRedraws > 0);
    }

    void editsAndMovesChangeTheTable() {
        Open o({"a;ZENTA;1;0;160;;8;45;", "b;ZENTA;1;0;180;;9;90;"});
        o.table()->item(0, 7)->setText("12");
        QCOMPARE(o.g.PubStrGrid1.Cell(7, 1), std::string("12"));
        // Moving row b above row a must reorder the grid itself. The header's own mapping has to
        // be back at the start afterwards, or the table would show the move twice.
        o.table()->verticalHeader()->moveSection(1, 0);
        QCOMPARE(o.g.PubStrGrid1.Cell(1, 1), std::string("b"));
        QCOMPARE(o.g.PubStrGrid1.Cell(1, 2), std::string("a"));
        QCOMPARE(o.cell(0, 1), QString("b"));
        QCOMPARE(o.table()->verticalHeader()->visualIndex(0), 0);
    }

    void closingHidesTheModel() {
        Open o({";ZENTA;1;0;160;;8;45;"});
        // Set by hand because the window was shown directly; starting from true, the check below
        // cannot pass on a flag that was never raised.
        o.g.Self.Visible = true;
        o.window->close();
        QVERIFY(!o.g.Self.Visible);
    }
};

QTEST_MAIN(GeneratorWindowTest)
#include "tst_generator_window.moc"
