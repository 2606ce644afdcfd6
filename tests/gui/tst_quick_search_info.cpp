/*
 * Drives the main window with synthetic clicks, keys and pointer moves, and checks that the
 * widgets and the model in Program::DUNO_systems agree afterwards. init() builds a fresh program
 * and window for each test, while the installation copy and the fake platform are shared by the
 * whole run. The tests first bring up an assembly through the small helpers, then act on one
 * feature and compare hints, grid cells, visibility or window position. Events are delivered
 * synchronously, so most results are checked right after the action; only the completer's list is
 * waited for.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/program.h"
#include "bom/bom_rows.h"
#include "gui/app/main_window.h"
#include "gui/config/config_panels.h"
#include "gui/settings/prvok_info_window.h"
#include "support/sample_copy.h"

using namespace duno;

// A reduction choice, a quick-search insertion and the element information window, driven
// through the widgets on the sample installation.
class QuickSearchInfoGuiTest : public QObject {
    Q_OBJECT

    testing::SampleInstallation inst;
    // Outlives the single tests: dialogs recorded in fake.dialogs.shown are not cleared between
    // them, so the checks that it is empty also cover the tests that ran before.
    testing::FakePlatform fake;
    // Declared before the window, which is built on *program; members are destroyed in reverse
    // order, so the window goes first here as it does in cleanup().
    std::unique_ptr<Program> program;
    std::unique_ptr<gui::MainWindow> window;

    template <typename T>
    T* find(const char* name) {
        // findChild() searches the whole tree by object name and gives null for a missing widget
        // or one of another type. The warning names it, because many callers use the result at
        // once.
        T* w = window->findChild<T*>(name);
        if (!w) qWarning("missing %s", name);
        return w;
    }
    void click(const char* name) {
        QAbstractButton* b = find<QAbstractButton>(name);
        // A failed QVERIFY returns from this helper only; the calling test runs on with the
        // failure recorded.
        QVERIFY(b && b->isVisible());
        // Near the left edge, at half height: a check box reacts only over its indicator and
        // label, so the centre of a wide one could miss.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void choose(const char* name, const QString& text) {
        auto* cb = find<QComboBox>(name);
        QVERIFY(cb);
        const int i = cb->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        cb->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so it is emitted by hand for the handlers connected to it.
        emit cb->activated(i);
    }
    void pointAt(QWidget* w) {
        // A move with no button held, sent straight to the widget. The real cursor stays where it
        // is, so Qt adds no Enter or Leave events of its own; leave() supplies the latter.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // Brings up a BQX assembly of diameter 150. Pass false when the test has already created the
    // quotation.
    void assemble(bool newQuotation = true) {
        if (newQuotation) click("TL_CP_vytvorit");
        click("TL_bqx");
        choose("SPC_CB_din", "150");
        click("MASKA_TL_vygenerovat_zostavu");
        QVERIFY(find<QWidget>("Panel_specifikacia")->isVisible());
    }
    QWidget* info() { return window->findChild<QWidget*>("Prvok_info"); }

  private slots:
    void init() {
        // The order matters: the model is created and initialised on the installation before the
        // window is built on it, and the panels and the information window need the main window to
        // exist.
        program = std::make_unique<Program>(fake.platform);
        TDUNO_systems& m = program->DUNO_systems;
        m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
        m.TypUzivatela = "1";
        m.inicializacia_DUNO();
        window = std::make_unique<gui::MainWindow>(*program, nullptr);
        new gui::ConfigPanels(*window);
        new gui::PrvokInfoWindow(*window);
        window->resize(1400, 900);
        window->show();
        window->refresh();
    }
    void cleanup() {
        // The window refers to the program, so it has to go first.
        window.reset();
        program.reset();
    }

    void reductionChoiceFillsTheOptionFromTheSelectors() {
        TDUNO_systems& m = program->DUNO_systems;
        assemble();
        click("d_Redukcie");
        auto* rtyp = find<QComboBox>("dCB_RTYP");
        // isHidden() reports only the widget's own state, so the check does not depend on whether
        // its parents are on the screen.
        QVERIFY(rtyp && !rtyp->isEditable() && !rtyp->isHidden());
        QCOMPARE(rtyp->count(), 2);
        QVERIFY(find<QComboBox>("dR_DN3")->isEditable());
        choose("dCB_RTYP", "I");
        choose("dR_DN3", "300/350");
        // 150/200 to 300/350 is not in the catalogue: the first reduction to 300/350 stands in.
        QCOMPARE(m.i_red1.Hint, std::string("RBQ150/200/300/350 - I"));
        QCOMPARE(m.d_red1.Hint, std::string("RBQ225/275/300/350 - I"));
        auto* red = find<QCheckBox>("d_red1");
        QVERIFY(!red->isHidden());
        // The label carries the name composed from the selectors, 150/200/300/350, while the
        // element that the tick inserts below is the one in d_red1, 225/275/300/350.
        QVERIFY(red->text().endsWith(" RBQ150/200/300/350 - I"));
        QVERIFY(!find<QWidget>("dCB_red1")->isHidden());
        // Typing a diameter composes nothing until a choice; a tick puts it into the grid.
        auto* dn3 = find<QComboBox>("dR_DN3");
        QTest::keyClicks(dn3->lineEdit(), "x");
        QCOMPARE(m.d_red1.Hint, std::string("RBQ225/275/300/350 - I"));
        QVERIFY(fake.dialogs.shown.empty());
        click("d_red1");
        QCOMPARE(Pocet_prvku(m.Tabulka_specifikacie, "RBQ225/275/300/350 - I"), 1);
        // The reduction drawing sits under the selectors.
        auto* picture = find<QLabel>("i_red1");
        QVERIFY(picture && !picture->pixmap().isNull());
        QCOMPARE(picture->y(), m.i_red1.Top);
    }

    void quickSearchInsertsTheChosenElement() {
        TDUNO_systems& m = program->DUNO_systems;
        assemble();
        // Cells are addressed column first. With row 2 current, the new element has to land in row
        // 2 itself: code in column 1, quantity in column 3, one row more in all.
        const int rows = m.Tabulka_specifikacie.RowCount();
        m.Tabulka_specifikacie.Row = 2;
        auto* panel = find<QWidget>("SPC_rychle_vyhladanie");
        QVERIFY(panel && !panel->isVisible());
        QAction* open = find<QAction>("doplniprvokzdatabzy1");
        QVERIFY(open);
        open->trigger();
        QVERIFY(panel->isVisible());
        QCOMPARE(find<QComboBox>("CB_zoznam_SYSTEM")->currentText(), QString("BQX"));

        // Typing in the name list offers the matching names; a pick chooses the entry.
        auto* names = find<QComboBox>("CB_zoznam_NAZOV");
        QTest::keyClicks(names->lineEdit(), "miska bqx s odtokom dn150");
        QAbstractItemView* popup = names->completer()->popup();
        // The list may open only once the event loop has run, so this polls instead of checking
        // once.
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->model()->rowCount(), 1);
        // The list opens with no current entry; Down moves to the first one so that Return has
        // something to pick.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        const std::string code = m.CB_zoznam_KOD.Text;
        QVERIFY(!code.empty());
        QCOMPARE(names->currentText(), QString::fromStdString(m.CB_zoznam_NAZOV.Text));
        QCOMPARE(find<QComboBox>("CB_zoznam_KOD")->currentText(), QString::fromStdString(code));

        click("TL_vlozit_prvok");
        QCOMPARE(m.Tabulka_specifikacie.RowCount(), rows + 1);
        QCOMPARE(m.Tabulka_specifikacie.Cell(1, 2), code);
        QCOMPARE(m.Tabulka_specifikacie.Cell(3, 2), std::string("1"));
        QVERIFY(!panel->isVisible());
        auto* grid = find<QTableWidget>("Tabulka_specifikacie");
        // The widget counts from zero and takes the row first, so its item (1, 0) is the model's
        // Cell(1, 2).
        QCOMPARE(grid->item(1, 0)->text(), QString::fromStdString(code));
        QVERIFY(fake.dialogs.shown.empty());
    }

    void pointingAtOptionsAndLineButtonsShowsTheInformationWindow() {
        TDUNO_systems& m = program->DUNO_systems;
        click("TL_CP_vytvorit");
        QWidget* popup = info();
        QVERIFY(popup && !popup->isVisible());
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup->windowOpacity() < 0.8);

        // A line button shows its drawing in its own size; one without a drawing hides it.
        pointAt(find<QWidget>("TL_bqx"));
        QVERIFY(popup->isVisible());
        auto* image = popup->findChild<QLabel*>("Image1");
        QVERIFY(!image->pixmap().isNull());
        // The size is in logical pixels: a drawing of 600 x 400 pixels at a device ratio of 2
        // counts as 300 x 200 and gives a window of 304 x 204.
        QCOMPARE(popup->size(), image->pixmap().deviceIndependentSize().toSize() + QSize(4, 4));
        QVERIFY(popup->findChild<QPushButton*>("Button1")->isHidden());
        pointAt(find<QWidget>("TL_bqxRAL"));
        QVERIFY(!popup->isVisible());

        // The quotation was already created at the start of this test.
        assemble(false);
        QWidget* konzola = find<QWidget>("d_konzola");
        pointAt(konzola);
        QVERIFY2(!popup->isVisible(), "nothing before \"Informácie o prvku\" is ticked");
        click("OBR_show");
        pointAt(konzola);
        QVERIFY(popup->isVisible());
        auto* text2 = popup->findChild<QLabel*>("LA_TEXT2");
        QCOMPARE(text2->text(), QString::fromStdString(m.d_konzola.Hint));
        // At least its own width, and wide and tall enough for every line it shows.
        QVERIFY(popup->width() >= 203);
        for (auto* l : popup->findChildren<QLabel*>())
            if (!l->isHidden()) QVERIFY(popup->rect().contains(l->geometry()));
        // Off the title bar, the quotation header and the list's prices, and on the screen.
        const QRect at = popup->frameGeometry();
        // frameGeometry() of a top-level window is in screen coordinates, so the header, the
        // central widget and the price column are mapped to the screen before comparing.
        QWidget* header = find<QWidget>("Panel_hlavicka");
        QVERIFY(!at.intersects(QRect(header->mapToGlobal(QPoint(0, 0)), header->size())));
        QVERIFY(at.top() >= window->centralWidget()->mapToGlobal(QPoint(0, 0)).y());
        auto* grid = find<QTableWidget>("Tabulka_specifikacie");
        // The position is relative to the viewport, not to the grid with its headers and frame,
        // hence the mapping through viewport(). Section 3 is the model's column 4.
        const int prices = grid->horizontalHeader()->sectionViewportPosition(3);
        QVERIFY(at.right() < grid->viewport()->mapToGlobal(QPoint(prices, 0)).x());
        QVERIFY(popup->screen()->availableGeometry().contains(at));

        // The next option replaces the content once the pointer has left the first.
        QWidget* miska = find<QWidget>("d_miska1");
        // A move alone, with no Leave sent to d_konzola, must keep the text as it was.
        pointAt(miska);
        QCOMPARE(text2->text(), QString::fromStdString(m.d_konzola.Hint));
        leave(konzola);
        pointAt(miska);
        QVERIFY(popup->isVisible());
        QCOMPARE(text2->text(), QString::fromStdString(m.d_miska1.Hint));

        // The body drags the window; "x" closes it.
        const QPoint before = popup->pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 120),
                          popup->mapToGlobal(QPointF(100, 120)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
        // From (100, 120) to (140, 150) is a shift of (40, 30). A move event names no button of
        // its own; the held one is in the second argument.
        QMouseEvent drag(QEvent::MouseMove, QPointF(140, 150),
                         popup->mapToGlobal(QPointF(140, 150)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &drag);
        // Mapped after the window has moved, so its screen position lies another (40, 30) further
        // on; the release must not shift the window again.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(140, 150),
                            popup->mapToGlobal(QPointF(140, 150)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &release);
        QCOMPARE(popup->pos(), before + QPoint(40, 30));
        QTest::mouseClick(popup->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QVERIFY(!program->Prvok_info1.zobrazeny);
        // The background of a panel closes a window that shows an option.
        leave(miska);
        pointAt(konzola);
        QVERIFY(popup->isVisible());
        pointAt(find<QWidget>("MASKA_panel_nerez_zalozenie"));
        QVERIFY(!popup->isVisible());
        QVERIFY(fake.dialogs.shown.empty());
    }
};

// The class is declared in a .cpp file, so its generated moc code is included after it.
QTEST_MAIN(QuickSearchInfoGuiTest)
#include "tst_quick_search_info.moc"
