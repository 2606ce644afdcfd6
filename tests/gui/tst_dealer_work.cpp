#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "bom/bom_rows.h"
#include "support/gui_harness.h"

using namespace duno;

// What a dealer does in the real window is never lost or mixed up: quotations opened after
// others, file names, unsaved changes, manual rows through a rebuild.
class DealerWorkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;

    QStringList drawnRows() { return s->drawnRows(); }
    QStringList modelRows() { return s->modelRows(); }
    std::string file(const std::string& name) const {
        return to_path(s->inst.path("ponuky\\" + name)).string();
    }
    // New quotation, line, diameter, height, "Vytvoriť komínovú zostavu", all by the widgets.
    void build(const char* line, const char* dn, const char* height) {
        QVERIFY(s->click("TL_CP_vytvorit") || (s->find<QAction>("TL_m_vytvorit")->trigger(), true));
        QVERIFY(s->click(line));
        QVERIFY(s->choose("SPC_CB_din", dn));
        QVERIFY(s->type("SPC_CB_vyska", height));
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));
    }
    // The focus goes into the grid and out again, as a user's click there and away does.
    void touchGrid() {
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        grid->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        s->find<QWidget>("SPC_meno_specifikacie")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

  private slots:
    void init() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1400, 900));
    }
    void cleanup() { s.reset(); }

    // A quotation opened after another one shows the file's rows and nothing of the other.
    void anOpenedQuotationShowsOnlyItsOwnRows() {
        build("TL_bqx", "160", "8");
        const QStringList saved = modelRows();
        s->fake.dialogs.confirmAnswers = {DialogResult::Yes};
        s->fake.dialogs.saveAnswers = {file("BQX 160.dcx")};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());

        build("TL_bqx", "200", "8");
        s->fake.dialogs.confirmAnswers = {DialogResult::No};  // given up unsaved
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());

        s->fake.dialogs.openAnswers = {file("BQX 160.dcx")};
        QVERIFY(s->click("TL_CP_otvorit"));
        QCOMPARE(s->m.nazov_cenovej_ponuky, std::string("BQX 160"));
        touchGrid();
        QCOMPARE(modelRows(), saved);
        QCOMPARE(drawnRows(), saved);
    }

    // A mask click rebuilds the list but keeps what the dealer did to it: a row added through
    // the quick search, a count changed with "pripočítať", a deleted row, a typed name. A
    // change the rebuild must override is replaced and named in the status bar.
    void manualChangesSurviveAMaskRebuild() {
        build("TL_rvq", "150", "8");
        TDUNO_systems& m = s->m;
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        auto rowOf = [&](const std::string& code) {
            return Riadok_prvku(m.Tabulka_specifikacie, code);
        };
        auto countOf = [&](const std::string& code) {
            return Pocet_prvku(m.Tabulka_specifikacie, code);
        };
        // Two plain rows of the generated list: not a pipe, not a clamp.
        std::vector<std::string> plain;
        for (int r = 1; r < m.Tabulka_specifikacie.RowCount(); ++r) {
            const std::string& code = m.Tabulka_specifikacie.Cell(bom::kKod, r);
            bool slot = false;
            for (Control* c : m.pipe_slots()) slot = slot || c->Text == code;
            if (!slot && m.Tabulka_specifikacie.Cell(bom::kTrieda, r).empty())
                plain.push_back(code);
        }
        QVERIFY(plain.size() >= 2);
        const std::string raised = plain[0], deleted = plain[1];
        const int before = countOf(raised);

        grid->setCurrentCell(rowOf(raised) - 1, 1);
        s->find<QAction>("tl_m_pp")->trigger();
        grid->setCurrentCell(rowOf(deleted) - 1, 1);
        s->find<QAction>("TL_zmaz_riadok")->trigger();
        QCOMPARE(rowOf(deleted), 0);

        s->find<QAction>("doplniprvokzdatabzy1")->trigger();
        auto* codes = s->find<QComboBox>("CB_zoznam_KOD");
        std::string added;
        for (int i = 0; i < codes->count() && added.empty(); ++i)
            if (!codes->itemText(i).isEmpty() && rowOf(codes->itemText(i).toStdString()) == 0)
                added = codes->itemText(i).toStdString();
        QVERIFY(!added.empty());
        QVERIFY(s->choose("CB_zoznam_KOD", QString::fromStdString(added)));
        QVERIFY(s->click("TL_vlozit_prvok"));
        QCOMPARE(countOf(added), 1);
        QVERIFY(s->type("SPC_meno_specifikacie", "Novak RD"));

        const std::string meidinger = m.d_Meidinger.Hint;
        QVERIFY(s->click("d_Meidinger"));
        QCOMPARE(countOf(meidinger), 1);
        QCOMPARE(countOf(raised), before + 1);
        QCOMPARE(rowOf(deleted), 0);
        QCOMPARE(countOf(added), 1);
        QCOMPARE(m.SPC_meno_specifikacie.Text, std::string("Novak RD"));
        QCOMPARE(s->text("SPC_meno_specifikacie"), QString("Novak RD"));
        QCOMPARE(drawnRows(), modelRows());

        // The Meidinger head raised by hand, then its option unticked: the rebuild wins.
        grid->setCurrentCell(rowOf(meidinger) - 1, 1);
        s->find<QAction>("tl_m_pp")->trigger();
        QCOMPARE(countOf(meidinger), 2);
        QVERIFY(s->click("d_Meidinger"));
        QCOMPARE(rowOf(meidinger), 0);
        QCOMPARE(countOf(raised), before + 1);
        QCOMPARE(s->window->statusBar()->currentMessage(),
                 QString::fromStdString("Zoznam prvkov sa zmenil podľa masky, ručné zmeny boli "
                                        "nahradené: " +
                                        meidinger + " (ručne 2 ks, teraz 0 ks)"));
        QCOMPARE(drawnRows(), modelRows());
    }

    // After "Uložiť ako" the quotation lives in the chosen file: the title and the next
    // save's proposal follow it.
    void savingUnderANewNameMovesTheTitleAndTheProposal() {
        build("TL_rvq", "150", "8");
        s->fake.dialogs.saveAnswers = {file("Novák RD.dcx")};
        s->find<QAction>("TL_m_ulozit")->trigger();
        QVERIFY(s->inst.exists("ponuky\\Novák RD.dcx"));
        QVERIFY2(s->window->windowTitle().startsWith("Novák RD.dcx – "),
                 qPrintable(s->window->windowTitle()));
        s->find<QAction>("TL_m_ulozit")->trigger();  // cancelled: only the proposal is looked at
        QCOMPARE(s->fake.dialogs.fileDialogs.back().fileName, file("Novák RD.dcx"));
    }

    // Only a changed quotation asks before it is closed; the answer decides.
    void closingAsksExactlyWhenTheQuotationChanged() {
        build("TL_rvq", "150", "8");
        s->fake.dialogs.saveAnswers = {file("RD.dcx")};
        s->find<QAction>("TL_m_ulozit")->trigger();
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());

        // Opened and left as it was: closed without a word.
        s->fake.dialogs.shown.clear();
        s->fake.dialogs.fileDialogs.clear();
        s->fake.dialogs.openAnswers = {file("RD.dcx")};
        QVERIFY(s->click("TL_CP_otvorit"));
        touchGrid();
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        QVERIFY(s->fake.dialogs.shown.empty());
        QCOMPARE(s->fake.dialogs.fileDialogs.size(), size_t(1));  // the open dialog only

        // A changed transport: asked; "Zrušiť" keeps it open, "Nie" closes it unsaved.
        s->fake.dialogs.openAnswers = {file("RD.dcx")};
        s->find<QAction>("TL_m_Otvorit")->trigger();
        QVERIFY(s->type("SU_doprava", "45"));
        s->find<QAction>("TL_m_zavriet")->trigger();
        QCOMPARE(s->fake.dialogs.shown.back(),
                 std::string("Cenová ponuka „RD“ bola zmenená. Uložiť zmeny?"));
        QCOMPARE(s->m.nazov_cenovej_ponuky, std::string("RD"));
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());

        // Saved, then changed again: asked again, and "Áno" saves before it closes.
        s->fake.dialogs.openAnswers = {file("RD.dcx")};
        s->find<QAction>("TL_m_Otvorit")->trigger();
        QCOMPARE(s->m.SU_doprava.Text, std::string(""));
        QVERIFY(s->type("SU_doprava", "45"));
        s->fake.dialogs.saveAnswers = {file("RD.dcx")};
        s->find<QAction>("TL_m_ulozit")->trigger();
        QVERIFY(s->type("SU_montaz", "120"));
        s->fake.dialogs.confirmAnswers = {DialogResult::Yes};
        s->fake.dialogs.saveAnswers = {file("RD.dcx")};
        const size_t asked = s->fake.dialogs.shown.size();
        s->find<QAction>("TL_m_zavriet")->trigger();
        QCOMPARE(s->fake.dialogs.shown.size(), asked + 1);
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        s->fake.dialogs.openAnswers = {file("RD.dcx")};
        s->find<QAction>("TL_m_Otvorit")->trigger();
        QCOMPARE(s->m.SU_montaz.Text, std::string("120"));
    }

    // Quitting with a changed quotation and cancelling its save keeps program and quotation.
    void quittingWithUnsavedChangesCanBeCancelled() {
        build("TL_rvq", "150", "8");
        s->fake.dialogs.confirmAnswers = {DialogResult::Yes};  // save: then the dialog is cancelled
        QVERIFY(!s->window->close());
        QVERIFY(s->window->isVisible());
        QCOMPARE(s->m.nazov_cenovej_ponuky, std::string("Nová CP 1"));
        s->fake.dialogs.confirmAnswers = {DialogResult::Cancel};
        QVERIFY(!s->window->close());
        QVERIFY(s->window->isVisible());
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        QVERIFY(s->window->close());
    }

    // "späť" on the line choice gives up a new quotation silently, but asks for a changed one.
    void backFromTheLineChoiceAsksForAChangedQuotation() {
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click("btSpat"));
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        QVERIFY(s->fake.dialogs.shown.empty());

        QVERIFY(s->click("TL_CP_vytvorit"));
        s->m.ZA_kontakt.Text = "Novák";  // typed into the header before the line was chosen
        QVERIFY(s->click("btSpat"));
        QCOMPARE(s->fake.dialogs.shown.back(),
                 std::string("Cenová ponuka „Nová CP 1“ bola zmenená. Uložiť zmeny?"));
        QCOMPARE(s->m.nazov_cenovej_ponuky, std::string("Nová CP 1"));
        QVERIFY(s->find<QWidget>("Panel_volba_systemu")->isVisible());
    }

    // A new quotation carries none of the last customer's amounts or texts; the VAT stays.
    void aNewQuotationStartsWithoutTheLastCustomersItems() {
        build("TL_rvq", "150", "8");
        const std::string startName = s->m.SU_ED1_ine.Text;
        QVERIFY(s->type("SU_ED1_ine", "Demontaz stareho komina"));
        QVERIFY(s->type("SU_ED2_ine", "80"));
        const std::string startDiscount = s->m.ZA_ED_zlava2.Text;
        s->m.ZA_ED_zlava2.Text = "5";
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        QVERIFY(s->click("TL_nova_ponuka"));
        QCOMPARE(s->m.nazov_cenovej_ponuky, std::string("Nová CP 1"));
        QCOMPARE(s->m.SU_ED1_ine.Text, startName);
        QCOMPARE(s->m.SU_ED2_ine.Text, std::string(""));
        QCOMPARE(s->m.ZA_ED_zlava2.Text, startDiscount);
        QCOMPARE(s->m.ZA_ED_DPH.Text, std::string("20"));
        QCOMPARE(s->text("SU_ED2_ine"), QString(""));
    }

    // Closing with the focus in the grid leaves the window as the reset left it: the hidden
    // grid's focus loss recalculates nothing.
    void closingFromTheGridLeavesTheResetWindow() {
        build("TL_rvq", "150", "8");
        const std::string price = s->m.SPC_LA_cena_bez_DPH.Caption;
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        grid->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QApplication::processEvents();
        QTest::keyClick(s->window.get(), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(s->m.Tabulka_specifikacie.RowCount(), 1);
        QCOMPARE(s->m.Tabulka_specifikacie.Cell(1, 0), std::string());
        QCOMPARE(s->m.SPC_LA_cena_bez_DPH.Caption, price);
    }

    // A count box that had the focus when its quotation was closed runs nothing when the
    // focus leaves it: Qt's closing "activation" of a hidden box is no user's pick.
    void aCountBoxLeftByTheFocusAfterClosingRebuildsNothing() {
        build("TL_bqx", "130", "8");
        s->find<QAction>("Zobrazovasumr1")->trigger();
        QVERIFY(s->choose("dCB_pris2", "3"));
        s->find<QComboBox>("dCB_pris2")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QApplication::processEvents();
        QVERIFY(s->click("TL_CP_vytvorit"));
        QApplication::processEvents();
        QCOMPARE(s->m.Tabulka_specifikacie.RowCount(), 1);
        QCOMPARE(s->m.Tabulka_specifikacie.Cell(1, 0), std::string());
    }

    // A count the running metres recount at the key release shows in the open cell editor as
    // recounted, so the next key goes after what the grid holds.
    void theCellEditorShowsARecountedCount() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("1", QSize(1400, 900));
        build("TL_rvq", "140", "8");
        s->find<QAction>("Editovatabuku1")->trigger();
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        const int pipe = Riadok_prvku(s->m.Tabulka_specifikacie, s->m.BM_p1.Text);
        QVERIFY(pipe > 0);
        const std::string counted = s->m.Tabulka_specifikacie.Cell(bom::kPocet, pipe);
        grid->setFocus();
        grid->setCurrentCell(pipe - 1, bom::kPocet - 1);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "1");
        QCOMPARE(s->m.Tabulka_specifikacie.Cell(bom::kPocet, pipe), counted);
        QCOMPARE(editor->text(), QString::fromStdString(counted));
    }

    // A typed height is taken as typed: the list's "10" does not complete a typed "1".
    void aTypedHeightIsNotCompletedFromTheList() {
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click("TL_rvq"));
        QVERIFY(s->type("SPC_CB_vyska", "1"));
        QCOMPARE(s->text("SPC_CB_vyska"), QString("1"));
        QCOMPARE(s->m.SPC_CB_vyska.Text, std::string("1"));
    }

    // A name that does not exist opens nothing and says so.
    void aMistypedNameOpensNothing() {
        s->fake.dialogs.openAnswers = {file("Novak.dcx")};
        QVERIFY(s->click("TL_CP_otvorit"));
        QCOMPARE(s->fake.dialogs.shown.back(),
                 "Súbor neexistuje: " + (s->inst.root / "ponuky" / "Novak.dcx").string());
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        QVERIFY(s->find<QWidget>("Panel_obsluha")->isVisible());
        QVERIFY(s->find<QAction>("TL_m_Otvorit")->isEnabled());
    }

    // Every row a file can carry opens; a list beyond the reader's caps is refused whole.
    void longListsOpenWholeOrNotAtAll() {
        build("TL_rvq", "150", "8");
        BomGrid& g = s->m.Tabulka_specifikacie;
        const int first = g.RowCount();
        g.SetRowCount(2500);
        for (int r = first; r < g.RowCount(); ++r) {
            g.SetCell(bom::kKod, r, "X-" + std::to_string(r));
            g.SetCell(bom::kPocet, r, "1");
        }
        s->fake.dialogs.saveAnswers = {file("dlhá.dcx")};
        s->find<QAction>("TL_m_ulozit")->trigger();
        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        s->fake.dialogs.openAnswers = {file("dlhá.dcx")};
        QVERIFY(s->click("TL_CP_otvorit"));
        QCOMPARE(s->m.Tabulka_specifikacie.RowCount(), 2500);
        QCOMPARE(s->m.Tabulka_specifikacie.Cell(bom::kKod, 2499), std::string("X-2499"));
        QCOMPARE(s->find<QTableWidget>("Tabulka_specifikacie")->rowCount(), 2499);
        s->fake.dialogs.confirmAnswers = {DialogResult::No};  // the rows were priced on opening
        s->find<QAction>("TL_m_zavriet")->trigger();

        // The size cell claims more than the reader takes.
        const std::string path = s->inst.path("ponuky\\dlhá.dcx");
        std::vector<std::string> lines;
        QVERIFY(read_text_lines(path, lines));
        for (std::string& l : lines)
            if (l == "3|110|2500") l = "3|110|20000";
        QVERIFY(write_text_lines(path, lines));
        s->fake.dialogs.openAnswers = {file("dlhá.dcx")};
        QVERIFY(s->click("TL_CP_otvorit"));
        QVERIFY(s->m.nazov_cenovej_ponuky.empty());
        QVERIFY2(s->fake.dialogs.shown.back().starts_with("Cenovú ponuku nie je možné otvoriť: "),
                 s->fake.dialogs.shown.back().c_str());
        QVERIFY(s->find<QWidget>("Panel_obsluha")->isVisible());
    }
};

QTEST_MAIN(DealerWorkTest)
#include "tst_dealer_work.moc"
