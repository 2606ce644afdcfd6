// A saved quotation reopened by the widgets goes on as a fresh assembly; the revision beside
// the number; the repricing and comparison texts in the program's own message boxes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/assembly_capture.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "bom/bom_rows.h"
#include "config/assembly_config.h"
#include "gui/app/qt_platform.h"
#include "support/catalogue_edit.h"
#include "support/gui_harness.h"

using namespace duno;

// Each test gets its own GuiProgram on a sample installation, so files saved or catalogue entries
// changed by one do not reach the next. The program runs with fake dialogs that record their
// texts; show_message() then puts such a text into the real message box.
class QuotationRevisionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<duno::testing::GuiProgram> s;

    // Used for saving and for opening alike, so both commands get the same path in native form.
    std::string file(const std::string& name) const {
        return to_path(s->inst.path("ponuky\\" + name)).string();
    }
    // Assembles an RVQ of diameter 150 and height 8. The helpers report success as a bool, so a
    // missing widget stops the steps here, though the calling test goes on.
    void build() {
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click("TL_rvq"));
        QVERIFY(s->choose("SPC_CB_din", "150"));
        QVERIFY(s->type("SPC_CB_vyska", "8"));
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));
    }
    // The text shown in the program's own message box, grabbed when DUNO_SHOTS is set.
    static void show_message(const std::string& text, const char* shot) {
        gui::QtDialogs dialogs;
        // Stays false if no box appears or its text differs, so the check after confirm() catches
        // both.
        bool seen = false;
        // confirm() blocks until the box is closed, so the look at it is scheduled first and runs
        // in the box's event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const auto close = qScopeGuard([box] { box->reject(); });  // a failure too
            seen = box->text() == QString::fromStdString(text);
            if (qEnvironmentVariableIsSet("DUNO_SHOTS"))
                box->grab().save(QString("/tmp/%1.png").arg(shot));
        });
        dialogs.confirm(text, DialogButtons::OkCancel);
        QVERIFY(seen);
    }

  private slots:
    void init() {
        s = std::make_unique<duno::testing::GuiProgram>(
            duno::testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1400, 900));
    }
    void cleanup() { s.reset(); }

    void reopenedQuotationShowsItsMaskAndGoesOn() {
        TDUNO_systems& m = s->m;
        build();
        QVERIFY(s->click("d_Meidinger"));
        // A snapshot of the chosen options, taken before saving; the reopened quotation must give
        // an equal one.
        const AssemblyConfig config = capture(m);
        s->fake.dialogs.saveAnswers = {file("rvq.dcx")};
        s->find<QAction>("TL_m_ulozit")->trigger();
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(m.nazov_cenovej_ponuky.empty());

        s->fake.dialogs.openAnswers = {file("rvq.dcx")};
        s->find<QAction>("TL_m_Otvorit")->trigger();
        QCOMPARE(m.nazov_cenovej_ponuky, std::string("rvq"));
        QVERIFY(capture(m) == config);
        auto* meidinger = s->find<QCheckBox>("d_Meidinger");
        QVERIFY(meidinger);
        QVERIFY(meidinger->isVisible() && meidinger->isChecked());
        // Compares what the table shows with what the model's grid holds.
        QCOMPARE(s->drawnRows(), s->modelRows());
        const QStringList before = s->drawnRows();
        // Unticking has to change the rows, which shows that the options of a reopened quotation
        // still act on the grid.
        QVERIFY(s->click("d_Meidinger"));
        QVERIFY(!meidinger->isChecked());
        QVERIFY(s->drawnRows() != before);
        QCOMPARE(s->drawnRows(), s->modelRows());
        s->shot("duno_reopened_changed");

        // The next revision, beside the number.
        s->find<QAction>("TL_m_ulozit_verziu")->trigger();
        // The file saved first counts as revision 1.
        QCOMPARE(m.verzia_ponuky, 2);
        QCOMPARE(s->text("verzia_ponuky_label"), QString("/ v2"));
        QVERIFY(s->find<QLabel>("verzia_ponuky_label")->isVisible());
        // Lets pending layout and painting finish before the picture is taken.
        QApplication::processEvents();
        s->shot("duno_revision_header");

        // Compare with v1 (proposed as the previous revision): the message box.
        s->fake.dialogs.openAnswers = {file("rvq.dcx")};
        s->find<QAction>("TL_m_porovnat")->trigger();
        // The program keeps its paths with either separator; the file is the same.
        QCOMPARE(to_path(s->fake.dialogs.fileDialogs.back().fileName), to_path(file("rvq.dcx")));
        const std::string compared = s->fake.dialogs.shown.back();
        // Meidinger was ticked in the first revision and unticked before the second was saved,
        // hence exactly one removed item.
        QVERIFY(compared.find("Odobrané položky: 1") != std::string::npos);
        show_message(compared, "duno_compare");
    }

    void repricingShowsTheChangesFirst() {
        TDUNO_systems& m = s->m;
        build();
        // A reference, so it shows the grid as it is after the repricing further down.
        const BomGrid& g = m.Tabulka_specifikacie;
        const std::string a = g.Cell(1, 1), b = g.Cell(1, 2), gone = g.Cell(1, 3);
        // Of the first three elements, one gets the price 999,5, one the price 1, and the third
        // disappears from the catalogue.
        QVERIFY(duno::testing::change_catalogue(s->inst, {{a, "999,5"}, {b, "1"}}, gone));
        // Cancel on the first pass: the changes are listed, but the rows must stay as they were.
        s->fake.dialogs.confirmAnswers = {DialogResult::Cancel};
        const QStringList before = s->drawnRows();
        s->find<QAction>("TL_m_prepocitat")->trigger();
        QCOMPARE(s->drawnRows(), before);
        const std::string shown = s->fake.dialogs.shown.back();
        QVERIFY(shown.find(a + ": ") != std::string::npos);
        QVERIFY(shown.find("Už nie sú v cenníku") != std::string::npos);
        show_message(shown, "duno_reprice");
        s->fake.dialogs.confirmAnswers = {DialogResult::Ok};
        s->find<QAction>("TL_m_prepocitat")->trigger();
        // Column 4 holds the price. The row is looked up by code rather than taken to be the first
        // again.
        QCOMPARE(g.Cell(4, Riadok_prvku(g, a)), std::string("999,5"));
        QCOMPARE(s->drawnRows(), s->modelRows());
    }

    // A list longer than the screen scrolls inside its box; the box and its buttons stay on
    // the screen. A short one is a plain box.
    void longListsScrollInsideTheirBox() {
        // 3 lines stand for the plain box and 150 for the scrolling one; the 100 below only tells
        // the two cases apart and is not the limit used by the dialog.
        for (const int lines : {3, 150}) {
            std::string text = "Prepočítať podľa aktuálneho cenníka\n\n";
            for (int i = 0; i < lines; ++i)
                text += "RVQ-R" + std::to_string(i) + "-150: 52 → 999,5 (+947,5)\n";
            gui::QtDialogs dialogs;
            bool checked = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                const auto close = qScopeGuard([box] { box->reject(); });  // a failure too
                // The box keeps the full text even when a scroll area displays it.
                QCOMPARE(box->text(), QString::fromStdString(text));
                auto* scroll = box->findChild<QWidget*>("DUNO_message_scroll");
                QCOMPARE(scroll != nullptr, lines > 100);
                const QRect screen = box->screen()->availableGeometry();
                // The frame includes the title bar, so the whole window has to fit, not just its
                // content.
                QVERIFY(box->frameGeometry().height() <= screen.height());
                for (QAbstractButton* b : box->buttons())
                    QVERIFY(screen.contains(b->mapToGlobal(b->rect().bottomRight())));
                if (lines > 100 && qEnvironmentVariableIsSet("DUNO_SHOTS"))
                    box->grab().save("/tmp/duno_long_list.png");
                // Reached only when the checks above have passed; a failed one returns from the
                // lambda, the guard closes the box, and the check after confirm() ends the test.
                checked = true;
            });
            dialogs.confirm(text, DialogButtons::OkCancel);
            QVERIFY(checked);
        }
    }
};

QTEST_MAIN(QuotationRevisionsTest)
#include "tst_quotation_revisions.moc"
