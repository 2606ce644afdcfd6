/*
 * Starts the whole program for most tests, presses its actions and buttons, and compares the
 * widgets with the model behind them. Started writes the installation files, then logs in with a
 * password; the tests reach widgets by object name through find() and the model through s.m. Some
 * checks go the other way: the model is set directly and refresh() carries the change to the
 * widgets. The window host and the desktop shell are tested alone, without a program.
 */
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/window_model.h"
#include "gui/app/qt_platform.h"
#include "gui/settings/settings_dialog.h"
#include "support/gui_harness.h"

using namespace duno;

// The main window on the offscreen platform, started through the same handlers as the
// program, with scripted dialogs.
class MainWindowTest : public QObject {
    Q_OBJECT

    // A program started with the typed password, with its version and dealer files.
    struct Started : testing::GuiProgram {
        // The files have to be there before start(), since the title and the status bar are later
        // expected to show the version 1.0.0. The result is stored rather than checked, so that a
        // test can assert it itself.
        explicit Started(const std::string& password) {
            writePasswords();
            inst.write("settings\\ver_duno.dpx", {"1.0.0"});
            inst.write("settings\\set_n1.dpx", {"Predajca"});
            started = start(password);
        }
        bool started = false;
    };

  private slots:
    void startStateShowsOnlyTheStartPanel() {
        Started s("predajca");
        QVERIFY(s.started);
        QVERIFY(s.find<QWidget>("Panel_obsluha")->isVisible());
        auto* create = s.find<QPushButton>("TL_CP_vytvorit");
        QVERIFY(create && create->isVisible());
        QCOMPARE(create->text(), QString("&Vytvoriť novú\ncenovú ponuku"));
        QCOMPARE(s.find<QPushButton>("TL_CP_otvorit")->text(),
                 QString("&Otvoriť existujúcu\ncenovú ponuku"));
        for (const char* hidden :
             {"Panel_volba_systemu", "Panel_maska_specifikacie", "Panel_sumar"})
            QVERIFY2(!s.find<QWidget>(hidden)->isVisible(), hidden);
        QVERIFY(!s.window->statusBar()->isVisible());
        QVERIFY(s.window->windowTitle().endsWith("||| verzia pro./dat.: 1.0.0/  |||"));

        QVERIFY(s.find<QAction>("TL_m_vytvorit")->isEnabled());
        QVERIFY(!s.find<QAction>("TL_m_ulozit")->isEnabled());
        QVERIFY(!s.find<QAction>("TL_m_vytlacit")->isEnabled());
        QVERIFY(!s.find<QAction>("TL_m_ulozit_ako")->isVisible());
        QVERIFY(!s.find<QAction>("MenuAutoUpgrade")->isVisible());
        // The menu title with its mnemonic, Alt+P.
        QCOMPARE(s.find<QAction>("MenuPomocnik")->text(), QString("&Pomocník"));
        QCOMPARE(s.find<QAction>("Hlavika1")->text(), QString("Zobrazovať hlavičku CP"));
        // Centred in the client area.
        QWidget* start = s.find<QWidget>("Panel_obsluha");
        // For a client area 1366 wide this gives 683 - 350 = 333.
        QCOMPARE(start->x(), s.find<QWidget>("client_area")->width() / 2 - 350);
    }

    // Showing or hiding the summary band resizes the client area in the middle of a redraw;
    // the model's size follows it all the same.
    void aBandShownDuringARedrawResizesTheModel() {
        Started s("predajca");
        QVERIFY(s.started);
        QWidget* client = s.find<QWidget>("client_area");
        const int before = client->height();
        for (int i = 0; i < 2; ++i) {
            s.find<QAction>("Zobrazovasumr1")->trigger();
            QCoreApplication::processEvents();  // a hidden band leaves its room on relayout
            QCOMPARE(s.find<QWidget>("Panel_sumar")->isVisible(), s.m.Panel_sumar.Visible);
            QCOMPARE(s.m.Self.Width, client->width());
            QCOMPARE(s.m.Self.Height, client->height());
            // The first pass shows the band and changes the client height; the second hides it and
            // must bring back the height measured before, so equality is expected just for i == 1.
            QCOMPARE(client->height() == before, i == 1);
        }
    }

    void menuTogglesDrawTheirCheckMarks() {
        Started s("predajca");
        QAction* bar = s.find<QAction>("SpodninformanriadokoCP1");
        bar->trigger();
        QVERIFY(bar->isChecked());
        QVERIFY(s.window->statusBar()->isVisible());
        QCOMPARE(s.find<QLabel>("StatusBar1_panel0")->text(), QString("DUNO Systems"));
        QCOMPARE(s.find<QLabel>("StatusBar1_panel2")->text(), QString("1.0.0"));
        bar->trigger();
        QVERIFY(!bar->isChecked());
        QVERIFY(!s.window->statusBar()->isVisible());

        QAction* sumar = s.find<QAction>("Zobrazovasumr1");
        sumar->trigger();
        QVERIFY(sumar->isChecked());
        QVERIFY(s.find<QWidget>("Panel_sumar")->isVisible());
    }

    void styleChooserSwitchesTheStyle() {
        Started s("predajca");
        auto* chooser = s.find<QComboBox>("cbxVclStyles");
        QVERIFY(chooser && !chooser->isVisible());
        // Set in the model, not by a user's action, so refresh() is called by hand before the
        // widget is expected to follow.
        s.program.DUNO_systems.cbxVclStyles.Visible = true;
        s.window->refresh();
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->currentText(), QString("Fusion"));
    }

    void settingsDialogLoadsAndSavesTheDealerData() {
        Started s("predajca");
        // Replaces the one-line file from the constructor before the dialog is made. The fourth
        // line, the mail, is left empty so that the typed address is all it holds after saving.
        s.inst.write("settings\\set_n1.dpx",
                     {"Kominár Novák", "Žilina", "0903 111 222", "", "ID-7"});
        gui::SettingsDialog dlg(s.program.nastavenia1, s.inst.folder);
        dlg.show();
        auto* n1 = dlg.findChild<QLineEdit*>("Ed_n1");
        QCOMPARE(n1->text(), QString("Kominár Novák"));
        QVERIFY(dlg.findChild<QLineEdit*>("ED_ident")->isReadOnly());
        QTest::keyClicks(dlg.findChild<QLineEdit*>("Ed_mail"), "novak@kominar.sk");
        QTest::mouseClick(dlg.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(nacitaj_riadok_suboru(s.inst.path("settings\\set_n1.dpx"), 4),
                 std::string("novak@kominar.sk"));
        // Line numbers count from 1. The identifier is read-only in the dialog, yet it must
        // survive the saving on its own line, the fifth.
        QCOMPARE(nacitaj_riadok_suboru(s.inst.path("settings\\set_n1.dpx"), 5),
                 std::string("ID-7"));
    }

    // The picker beside "Platnosť ponuky do:" shows the validity date of the field under it
    // and sets it.
    void validityPickerShowsAndSetsTheValidityDate() {
        Started s("predajca");
        QVERIFY(s.click("TL_CP_vytvorit"));
        auto* picker = s.find<QDateEdit>("Datum_settt");
        QVERIFY(picker);
        QCOMPARE(s.text("Datum_platnosti"), QString("20.1.2027"));
        QCOMPARE(picker->date(), QDate(2027, 1, 20));
        // setDate() emits the change signal just as a pick by the user does, so the model's text
        // follows without a refresh, written without leading zeros: 3 February becomes 3.2.2027.
        picker->setDate(QDate(2027, 2, 3));
        QCOMPARE(s.m.Datum_platnosti.Text, std::string("3.2.2027"));
        QCOMPARE(s.text("Datum_platnosti"), QString("3.2.2027"));
        // A date typed into the field moves the picker along.
        s.m.Datum_platnosti.Text = "15.03.2027";
        s.window->refresh();
        QCOMPARE(picker->date(), QDate(2027, 3, 15));
    }

    // The program's other windows are made when the model first shows them, once.
    void aWindowIsMadeWhenFirstShown() {
        WindowModel model("Okno", "Okno");
        gui::QtWindowHost host;
        int made = 0;
        std::unique_ptr<QWidget> window;
        // The host gets a bare pointer while the unique_ptr here keeps ownership. It is declared
        // after the host, so the widget is destroyed first at the end of the test.
        host.registerWindow(model, [&]() -> QWidget* {
            ++made;
            window = std::make_unique<QWidget>();
            return window.get();
        });
        QCOMPARE(made, 0);
        host.show(model);
        QCOMPARE(made, 1);
        QVERIFY(window->isVisible());
        // Hidden without telling the host: the second show() must bring up the same widget and not
        // call the factory again.
        window->hide();
        host.show(model);
        QCOMPARE(made, 1);
        QVERIFY(window->isVisible());
    }

    // What the desktop cannot open is said in a message box, whatever asked for it.
    void openingWithoutAHandlerTellsTheUser() {
        testing::FakeDialogs dialogs;
        gui::DesktopShell shell(dialogs);
        // A scheme made up for the test, so that no program is registered for it and the opening
        // fails.
        shell.open("duno-bez-programu://duno.example/navod");
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0],
                 std::string("Nepodarilo sa otvoriť:\nduno-bez-programu://duno.example/navod\n\n"
                             "V systéme nie je nastavený program, ktorý ho otvorí."));
        testing::TempInstallation inst;
        shell.open(inst.folder + "settings\\manual.pdf");
        QCOMPARE(dialogs.shown.size(), size_t(2));
        // The path was passed with a backslash; the message must name it in the form
        // std::filesystem gives on this platform. QVERIFY2 prints the whole message if the search
        // finds nothing.
        const std::string native = (inst.root / "settings" / "manual.pdf").string();
        QVERIFY2(dialogs.shown[1].find(native) != std::string::npos, dialogs.shown[1].c_str());
    }

    // Paths shown in the status bar are written as this platform writes them.
    void statusBarShowsNativePaths() {
        Started s("predajca");
        QVERIFY(s.click("TL_CP_vytvorit"));
        const QString file = s.find<QLabel>("StatusBar1_panel5")->text();
        QCOMPARE(file, QString::fromStdString((s.inst.root / "ponuky" / "Nová CP 1.dcx").string()));
        // The slash is appended before the conversion, so the expected folder ends in the
        // platform's own separator.
        QCOMPARE(s.find<QLabel>("StatusBar1_panel1")->text(),
                 QDir::toNativeSeparators(QString::fromStdString(s.inst.root.string()) + "/"));
    }

    void roleDecidesWhatIsShownAndEditable() {
        // Two programs run side by side, each on its own installation, so the differences below
        // come from the password.
        Started dealer("predajca");
        Started staff("duno");
        QCOMPARE(dealer.find<QAction>("oTypUzivatel")->text(), QString("Zmazať heslo predajcu"));
        QCOMPARE(staff.find<QAction>("oTypUzivatel")->text(), QString("Zmazať heslo DUNO"));
        // Hidden by the role itself, not only by the hidden summary band around them.
        for (const char* name :
             {"ZA_LA_zlava2", "ZA_ED_zlava2", "LA_maloobchod", "LA_percento_znak"}) {
            // isHidden() reports a widget's own hiding, whereas isVisible() is also false when
            // just a parent is hidden and would not tell the two roles apart.
            QVERIFY2(dealer.find<QWidget>(name)->isHidden(), name);
            QVERIFY2(!staff.find<QWidget>(name)->isHidden(), name);
        }
        QVERIFY(!dealer.find<QAction>("Editovatabuku1")->isVisible());
        QVERIFY(staff.find<QAction>("Editovatabuku1")->isVisible());
        QVERIFY(dealer.find<QLineEdit>("ZA_ED_cena_material")->isReadOnly());
        QVERIFY(!staff.find<QLineEdit>("ZA_ED_cena_material")->isReadOnly());
        // The action whose text depends on the role here clears the program's password and says
        // so; back() takes the latest message, whatever was shown earlier.
        staff.find<QAction>("oTypUzivatel")->trigger();
        QCOMPARE(staff.fake.dialogs.shown.back(), std::string("Program odstránil heslo programu."));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
