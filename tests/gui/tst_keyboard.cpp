#include <memory>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "gui/print/print_window.h"
#include "support/gui_harness.h"

using namespace duno;

// A dealer works without a mouse: every step of a quotation by keys alone.
class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;

    static QWidget* focused() { return QApplication::focusWidget(); }
    // The focused widget is `name` or lies inside it (a combo box's own line edit).
    static bool focusIn(const QString& name) {
        for (QWidget* w = focused(); w; w = w->parentWidget())
            if (w->objectName() == name) return true;
        return false;
    }
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = focused() ? focused() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, static_cast<Qt::Key>(k), mods);
        QCoreApplication::processEvents();
    }
    static void typeKeys(const QString& text) {
        QWidget* target = focused();
        QVERIFY(target);
        QTest::keyClicks(target, text);
        QCoreApplication::processEvents();
    }
    // Tab from control to control until `name` has the focus, as a user does watching the
    // focus frame; the list, whose Tab goes from cell to cell, is left by Ctrl+Tab.
    static bool tabTo(const QString& name) {
        for (int i = 0; i < 300 && !focusIn(name); ++i) {
            QWidget* target = focused() ? focused() : QApplication::activeWindow();
            if (!target) return false;
            QTest::keyClick(target, Qt::Key_Tab,
                            focusIn("Tabulka_specifikacie") ? Qt::ControlModifier : Qt::NoModifier);
            QCoreApplication::processEvents();
        }
        if (!focusIn(name)) qWarning("Tab never reaches %s", qPrintable(name));
        return focusIn(name);
    }
    std::string file(const std::string& name) const {
        return to_path(s->inst.path("ponuky\\" + name)).string();
    }

  private slots:
    void init() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1366, 768));
    }
    void cleanup() { s.reset(); }

    void aQuotationFromStartToCloseByKeysAlone() {
        // Ctrl+N: a new quotation, the line choice.
        key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(s->find("Panel_volba_systemu")->isVisible());
        QVERIFY(tabTo("TL_bqx"));
        s->shot("keyboard-line-choice");
        key(Qt::Key_Space);
        QVERIFY(s->find("Panel_zakladne_nastavenia")->isVisible());

        // The base settings: diameter by its first letters, height typed, Enter builds.
        QVERIFY(tabTo("SPC_CB_din"));
        typeKeys("160");
        QCOMPARE(s->m.SPC_CB_din.Text, std::string("160"));
        QVERIFY(tabTo("SPC_CB_vyska"));
        typeKeys("8");
        s->shot("keyboard-base-settings");
        key(Qt::Key_Return);
        QVERIFY(s->find("Panel_sumar")->isVisible());
        QVERIFY(s->modelRows().size() > 5);

        // A change: the transport, counted in as the focus leaves the field.
        const std::string before = s->m.ZA_LA_h_cena_bez_DPH.Caption;
        QVERIFY(tabTo("SU_doprava"));
        typeKeys("45");
        key(Qt::Key_Tab);
        QVERIFY(s->m.ZA_LA_h_cena_bez_DPH.Caption != before);

        // Ctrl+S saves under the name the dialog is given.
        const std::string saved = file("Klavesnica.dcx");
        s->fake.dialogs.saveAnswers = {saved};
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(QString::fromStdString(saved)));

        // Ctrl+P opens the print window; in it the PDF is saved by keys too.
        key(Qt::Key_P, Qt::ControlModifier);
        Ttlacovy_formular& print = s->program.Tlacovy_formular1;
        QVERIFY(!s->fake.windows.shownWindows.empty());
        QCOMPARE(s->fake.windows.shownWindows.back(), print.Self.Caption);
        // What the window host does for the program: the print window shows and takes the
        // focus.
        gui::PrintWindow printWindow(print, s->window.get());
        printWindow.show();
        printWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&printWindow));
        if (qEnvironmentVariableIsSet("DUNO_SHOTS"))
            printWindow.grab().save("/tmp/print-window.png");
        QVERIFY(tabTo("TL_ulozit_pdf"));
        const std::string pdf = file("Klavesnica.pdf");
        s->fake.dialogs.saveAnswers = {pdf};
        key(Qt::Key_Space);
        QFile made(QString::fromStdString(pdf));
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY(made.read(5) == "%PDF-");
        // Escape closes the print window.
        key(Qt::Key_Escape);
        QVERIFY(!printWindow.isVisible());

        // Back in the main window, Ctrl+W closes the saved quotation without a question.
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
        const size_t asked = s->fake.dialogs.shown.size();
        key(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(s->find("Panel_obsluha")->isVisible());
        QCOMPARE(s->fake.dialogs.shown.size(), asked);
        QVERIFY(!s->find("Panel_sumar")->isVisible());
    }

    // The menus stand behind their keys: F10 and the mnemonics open them, each command shows
    // its shortcut.
    void theMenusOpenByKeys() {
        QCOMPARE(s->find<QAction>("TL_m_vytvorit")->shortcut(),
                 QKeySequence::keyBindings(QKeySequence::New).value(0));
        QCOMPARE(s->find<QAction>("TL_m_zavriet")->shortcut(), QKeySequence("Ctrl+W"));
        QCOMPARE(s->find<QAction>("Manul1")->shortcut(), QKeySequence("F1"));
        QMenuBar* bar = s->window->menuBar();
        key(Qt::Key_F10);
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->objectName(), QString("MenuCenovaPonuka"));
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        QCOMPARE(s->find<QAction>("MenuCenovaPonuka")->text(),
                 QString("&") + QString::fromStdString(s->m.MenuCenovaPonuka.Caption));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
