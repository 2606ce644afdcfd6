/*
 * Drives the main window's widgets by name and checks both sides of each step: what the widgets
 * show and what the program's model holds. QtTest runs init() before and cleanup() after each
 * test, so a test starts with its own program. The steps build on each other: new quotation, line,
 * diameter, generate, then one option ticked and unticked.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "bom/bom_rows.h"
#include "support/gui_harness.h"

using namespace duno;

// From the start panel to a priced assembly on the sample installation, through the widgets.
class AssemblyGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;

    template <typename T>
    T* find(const char* name) {
        // The name is logged before a null goes back, because callers such as
        // find<QWidget>(...)->isVisible() use the result at once.
        T* w = s->find<T>(name);
        if (!w) qWarning("missing %s", name);
        return w;
    }
    QStringList drawnRows() { return s->drawnRows(); }
    QStringList modelRows() { return s->modelRows(); }

  private slots:
    // The sample installation, staff role, window as big as the finished assembly needs.
    void init() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("1", QSize(1400, 900));
    }
    // Runs after a failed check as well, so the old window is gone before the next init().
    void cleanup() { s.reset(); }

    void generatingShowsThePricedAssemblyAndMaskClicksRebuildIt() {
        TDUNO_systems& m = s->m;
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(find<QWidget>("Panel_volba_systemu")->isVisible());
        QVERIFY(s->click("TL_rvq"));
        QVERIFY(s->choose("SPC_CB_din", "150"));
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));

        QVERIFY(find<QWidget>("Panel_specifikacia")->isVisible());
        QVERIFY(find<QWidget>("Panel_sumar")->isVisible());
        QVERIFY(!find<QWidget>("Panel_zakladne_nastavenia")->isVisible());
        QCOMPARE(m.SPC_meno_specifikacie.Text, std::string("RVQ 150"));
        const QStringList rows = drawnRows();
        QVERIFY2(rows.size() >= 8, qPrintable(rows.join(", ")));
        QCOMPARE(rows, modelRows());
        QCOMPARE(Pocet_prvku(m.Tabulka_specifikacie, "RVQ-R1000-150"), 7);
        QVERIFY(Text_na_cislo(m.ZA_ED_cena_material.Text) > 500);
        QVERIFY(s->fake.dialogs.shown.empty());

        // A click on an option rebuilds the grid at once.
        auto* meidinger = find<QCheckBox>("d_Meidinger");
        QVERIFY(meidinger && meidinger->isVisible() && !meidinger->isChecked());
        // Copied before the click, so both searches below look for the same code whatever the
        // rebuild does to the model.
        const std::string code = m.d_Meidinger.Hint;
        QVERIFY(s->click("d_Meidinger"));
        QVERIFY(meidinger->isChecked());
        QVERIFY(drawnRows().join(" ").contains(QString::fromStdString(code)));
        QCOMPARE(drawnRows(), modelRows());
        QVERIFY(s->click("d_Meidinger"));
        QVERIFY(!drawnRows().join(" ").contains(QString::fromStdString(code)));
    }
};

QTEST_MAIN(AssemblyGuiTest)
#include "tst_assembly.moc"
