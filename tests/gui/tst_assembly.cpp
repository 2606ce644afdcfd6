#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/config/config_panels.h"
#include "spec/bom_rows.h"
#include "support/sample_copy.h"

using namespace duno;

// From the start panel to a priced assembly on the sample installation, through the widgets.
class AssemblyGuiTest : public QObject {
    Q_OBJECT

    testing::SampleInstallation inst;
    testing::FakePlatform fake;
    std::unique_ptr<Program> program;
    std::unique_ptr<gui::MainWindow> window;

    template <typename T>
    T* find(const char* name) {
        T* w = window->findChild<T*>(name);
        if (!w) qWarning("missing %s", name);
        return w;
    }
    void click(const char* name) {
        QAbstractButton* b = find<QAbstractButton>(name);
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // The grid as drawn (the title row and column 0 are its headers): code and count of every
    // data row.
    QStringList drawnRows() {
        auto* grid = find<QTableWidget>("Tabulka_specifikacie");
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0) && !grid->item(r, 0)->text().isEmpty())
                rows << grid->item(r, 0)->text() + " " + grid->item(r, 2)->text();
        return rows;
    }
    QStringList modelRows() {
        const StringGrid& g = program->DUNO_systems.Tabulka_specifikacie;
        QStringList rows;
        for (int r = 1; r < g.RowCount(); ++r)
            if (!g.Cell(1, r).empty())
                rows << QString::fromStdString(g.Cell(1, r) + " " + g.Cell(3, r));
        return rows;
    }

  private slots:
    void init() {
        program = std::make_unique<Program>(fake.platform);
        TDUNO_systems& m = program->DUNO_systems;
        m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
        m.TypUzivatela = "1";
        m.inicializacia_DUNO();
        window = std::make_unique<gui::MainWindow>(*program, nullptr);
        new gui::ConfigPanels(*window);
        window->resize(1400, 900);
        window->show();
        window->refresh();
    }
    void cleanup() {
        window.reset();
        program.reset();
    }

    void generatingShowsThePricedAssemblyAndMaskClicksRebuildIt() {
        TDUNO_systems& m = program->DUNO_systems;
        click("TL_CP_vytvorit");
        QVERIFY(find<QWidget>("Panel_volba_systemu")->isVisible());
        click("TL_rvq");
        auto* dn = find<QComboBox>("SPC_CB_din");
        const int i = dn->findText("150");
        QVERIFY(i >= 0);
        dn->setCurrentIndex(i);
        emit dn->activated(i);
        click("MASKA_TL_vygenerovat_zostavu");

        QVERIFY(find<QWidget>("Panel_specifikacia")->isVisible());
        QVERIFY(find<QWidget>("Panel_sumar")->isVisible());
        QVERIFY(!find<QWidget>("Panel_zakladne_nastavenia")->isVisible());
        QCOMPARE(m.SPC_meno_specifikacie.Text, std::string("RVQ 150"));
        const QStringList rows = drawnRows();
        QVERIFY2(rows.size() >= 8, qPrintable(rows.join(", ")));
        QCOMPARE(rows, modelRows());
        QCOMPARE(Pocet_prvku(m.Tabulka_specifikacie, "RVQ-R1000-150"), 7);
        QVERIFY(Text_na_cislo(m.ZA_ED_cena_material.Text) > 500);
        QVERIFY(fake.dialogs.shown.empty());

        // A click on an option rebuilds the grid at once.
        auto* meidinger = find<QCheckBox>("d_Meidinger");
        QVERIFY(meidinger && meidinger->isVisible() && !meidinger->isChecked());
        const std::string code = m.d_Meidinger.Hint;
        click("d_Meidinger");
        QVERIFY(meidinger->isChecked());
        QVERIFY(drawnRows().join(" ").contains(QString::fromStdString(code)));
        QCOMPARE(drawnRows(), modelRows());
        click("d_Meidinger");
        QVERIFY(!drawnRows().join(" ").contains(QString::fromStdString(code)));
    }
};

QTEST_MAIN(AssemblyGuiTest)
#include "tst_assembly.moc"
