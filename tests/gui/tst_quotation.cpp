/*
 * Runs the quotation commands in a real main window on a temporary installation, and then the Qt
 * file dialogs by themselves. Started writes the settings, logs in with a queued answer and shows
 * the window; a test that needs the program creates its own. Answers for the fake dialogs must be
 * queued before the command is triggered, because the command asks for them while it runs. The
 * last two tests open a modal dialog instead and operate it from a timer that fires inside its
 * event loop.
 */
#include <sodium.h>

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/login.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"
#include "support/fakes.h"

using namespace duno;

// Quotations in the real window: the commands of the start panel, the menu and the summary
// band with scripted file dialogs, and the Qt file dialogs themselves.
class QuotationTest : public QObject {
    Q_OBJECT

    struct Started {
        // The declaration order is needed: the program is constructed from fake.platform, and the
        // window, which refers to the program, is destroyed first.
        testing::TempInstallation inst;
        testing::FakePlatform fake;
        Program program{fake.platform};
        std::unique_ptr<gui::MainWindow> window;

        Started() {
            // The settings have to be on disk before FormCreate() is given the folder. The
            // verifier is made with libsodium's minimum cost limits to keep each start quick.
            inst.write(
                "settings\\instalacia.txt",
                {"heslo_predajca=" + login::make_verifier("predajca", crypto_pwhash_OPSLIMIT_MIN,
                                                          crypto_pwhash_MEMLIMIT_MIN)});
            inst.write("settings\\set_n1.dpx", {"Predajca"});
            inst.write("settings\\databaza.csv", {"SYSTEM;;KOD"});
            // The same word the verifier was made from, queued before the program starts so that
            // the prompt finds its answer.
            fake.dialogs.inputAnswers.push_back("predajca");
            program.DUNO_systems.FormCreate(inst.folder, {}, "");
            window = std::make_unique<gui::MainWindow>(program, nullptr);
            window->resize(1200, 800);
            program.DUNO_systems.FormShow();
            // Comes after FormShow(), so that the widgets show the state it leaves in the model.
            window->refresh();
            window->show();
        }
        template <typename T>
        T* find(const char* name) {
            return window->findChild<T*>(name);
        }
        std::string file(const char* name) const {
            // Joins the name to the folder with a backslash, the program's own notation. Answers
            // for the dialogs go through to_path() first, since the Qt dialogs return paths with
            // forward slashes.
            return inst.path(std::string("ponuky\\") + name);
        }
    };

  private slots:
    void createSaveCloseAndReopenFromTheWindow() {
        Started s;
        TDUNO_systems& m = s.program.DUNO_systems;
        QTest::mouseClick(s.find<QPushButton>("TL_CP_vytvorit"), Qt::LeftButton);
        QVERIFY(s.find<QWidget>("Panel_volba_systemu")->isVisible());
        QVERIFY(!s.find<QWidget>("Panel_obsluha")->isVisible());
        QVERIFY(s.window->windowTitle().startsWith("Nová CP 1.dcx – Kalkulačný program"));
        QVERIFY(s.find<QAction>("TL_m_ulozit")->isEnabled());

        // Written straight into the model, column 1 of row 2. Finding the code there after
        // reopening shows that it went through the file.
        m.Tabulka_specifikacie.SetRowCount(3);
        m.Tabulka_specifikacie.SetCell(1, 2, "RVQ-R1000-150");
        s.fake.dialogs.saveAnswers = {to_path(s.file("Nová CP 1.dcx")).string()};
        s.find<QAction>("TL_m_ulozit")->trigger();
        QVERIFY(s.inst.exists("ponuky\\Nová CP 1.dcx"));

        s.find<QAction>("TL_m_zavriet")->trigger();
        QVERIFY(s.find<QWidget>("Panel_obsluha")->isVisible());
        // With no quotation open the title starts with the program's name, without a file name in
        // front.
        QVERIFY(s.window->windowTitle().startsWith("Kalkulačný program"));

        s.fake.dialogs.openAnswers = {to_path(s.file("Nová CP 1.dcx")).string()};
        s.find<QAction>("TL_m_Otvorit")->trigger();
        // The name is the file name without its extension.
        QCOMPARE(m.nazov_cenovej_ponuky, std::string("Nová CP 1"));
        QVERIFY(!s.find<QWidget>("Panel_obsluha")->isVisible());
        QVERIFY(s.find<QWidget>("Panel_sumar")->isVisible());
        QVERIFY(s.find<QWidget>("Panel_hlavicka")->isVisible());
        QCOMPARE(m.Tabulka_specifikacie.Cell(1, 2), std::string("RVQ-R1000-150"));

        // "Uložiť a zavrieť" in the summary band: an opened quotation asks where to save.
        auto* saveClose = s.find<QPushButton>("TL_ulozit_zavriet");
        QVERIFY(saveClose && saveClose->isVisible());
        QCOMPARE(saveClose->text(), QString("Uložiť a zavrieť"));
        // The answer given to the first save does not serve here, so the list is set again.
        s.fake.dialogs.saveAnswers = {to_path(s.file("Nová CP 1.dcx")).string()};
        QTest::mouseClick(saveClose, Qt::LeftButton);
        QVERIFY(m.nazov_cenovej_ponuky.empty());
        // The target exists since the first save, so saving over it has to leave a .bak beside it.
        QVERIFY(s.inst.exists("ponuky\\Nová CP 1.bak"));
        QVERIFY(s.find<QWidget>("Panel_obsluha")->isVisible());
    }

    void newQuotationButtonStartsAnother() {
        Started s;
        TDUNO_systems& m = s.program.DUNO_systems;
        QTest::mouseClick(s.find<QPushButton>("TL_CP_vytvorit"), Qt::LeftButton);
        // Gives the quotation some content, so that starting another one has something to save.
        m.ZA_kontakt.Text = "Novák";
        s.find<QAction>("Zobrazovasumr1")->trigger();  // the band with the button
        QVERIFY(s.find<QPushButton>("TL_nova_ponuka")->isVisible());
        // Yes to the question leads on to the save dialog, which takes its path from saveAnswers;
        // only then does the next quotation begin, under the next number.
        s.fake.dialogs.confirmAnswers = {DialogResult::Yes};
        s.fake.dialogs.saveAnswers = {to_path(s.file("Nová CP 1.dcx")).string()};
        QTest::mouseClick(s.find<QPushButton>("TL_nova_ponuka"), Qt::LeftButton);
        QVERIFY(s.inst.exists("ponuky\\Nová CP 1.dcx"));
        QCOMPARE(m.nazov_cenovej_ponuky, std::string("Nová CP 2"));
        QVERIFY(s.find<QWidget>("Panel_volba_systemu")->isVisible());
    }

    void qtSaveDialogShowsTitleFilterFolderAndName() {
        testing::TempInstallation inst;
        gui::QtDialogs dialogs;
        QString title, filter, suffix, folder, name;
        // saveFile() blocks until the dialog closes, so the timer has to be set beforehand; it
        // fires in the dialog's own event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->objectName(), QString("DUNO_save"));
            // Copied out and compared after the dialog has closed, so a mismatch in these values
            // cannot leave it open.
            title = dlg->windowTitle();
            filter = dlg->nameFilters().join(";");
            suffix = dlg->defaultSuffix();
            folder = dlg->directory().absolutePath();
            name = dlg->selectedFiles().value(0);
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual and
            // still runs the file dialog's own version.
            static_cast<QDialog*>(dlg)->accept();
        });
        std::string chosen;
        const bool ok =
            dialogs.saveFile({"Uložiť -  DUNO cenovú ponuku", "Cenová ponuka|*.dcx", "dcx",
                              inst.folder + "ponuky\\", inst.folder + "ponuky\\Nová CP 1.dcx"},
                             chosen);
        QVERIFY(ok);
        QCOMPARE(title, QString("Uložiť -  DUNO cenovú ponuku"));
        // The request gives label and pattern as "label|pattern"; Qt expects "label (pattern)", so
        // the dialog wrapper has to convert it.
        QCOMPARE(filter, QString("Cenová ponuka (*.dcx)"));
        QCOMPARE(suffix, QString("dcx"));
        QCOMPARE(folder, QString::fromStdString((inst.root / "ponuky").string()));
        QVERIFY(name.endsWith("/ponuky/Nová CP 1.dcx"));
        QCOMPARE(QString::fromStdString(chosen), name);
    }

    void qtOpenDialogTakesANameThatDoesNotExist() {
        testing::TempInstallation inst;
        gui::QtDialogs dialogs;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->objectName(), QString("DUNO_open"));
            // AnyFile is what lets the name through: with ExistingFile the dialog would refuse a
            // file that is not there.
            QCOMPARE(dlg->fileMode(), QFileDialog::AnyFile);
            dlg->setDirectory(QString::fromStdString((inst.root / "ponuky").string()));
            dlg->selectFile("nová");
            static_cast<QDialog*>(dlg)->accept();
        });
        std::string chosen;
        QVERIFY(dialogs.openFile(
            {"Otvoriť  - DUNO Cenovú ponuku", "Cenová ponuka|*.dcx", "dcx", "", ""}, chosen));
        // The typed name has no extension, so the default suffix is added: "nová" becomes
        // "nová.dcx".
        QVERIFY2(QString::fromStdString(chosen).endsWith("/ponuky/nová.dcx"), chosen.c_str());
    }
};

QTEST_MAIN(QuotationTest)
#include "tst_quotation.moc"
