/*
 * Drives the real main window in tests, with scripted dialogs in place of a user at the login box.
 * Each of the three ways to start runs FormCreate, builds the window and its panels on the model,
 * and ends by activating the window; they differ in how far the login goes. After that, tests act
 * on widgets found by object name and compare what is drawn with what the model holds. A failed
 * action warns and returns false, so the test has to check the result.
 */
#include "support/gui_harness.h"

#include <sodium.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "base/login.h"
#include "gui/config/config_panels.h"
#include "support/sample_copy.h"

namespace duno::testing {

namespace {

std::unique_ptr<TempInstallation> make_installation(GuiProgram::Installation kind) {
    if (kind == GuiProgram::Installation::Sample) return std::make_unique<SampleInstallation>();
    return std::make_unique<TempInstallation>();
}

}  // namespace

// The installation is the first member, so it is set up before the program is constructed and
// destroyed after it.
GuiProgram::GuiProgram(Installation installation)
    : ownInst_(make_installation(installation)), inst(*ownInst_) {}

GuiProgram::~GuiProgram() {
    // The widgets go before the models they draw.
    window.reset();
}

void GuiProgram::writePasswords(const std::string& dealer, const std::string& staff) {
    auto cheap = [](const std::string& pw) {
        // The lowest cost libsodium accepts for operations and memory.
        return login::make_verifier(pw, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    };
    inst.write("settings\\instalacia.txt",
               {"heslo_predajca=" + cheap(dealer), "heslo_duno=" + cheap(staff)});
}

void GuiProgram::openWindows(QSize size) {
    // As the desktop program composes them: the main window, then the configuration panels.
    window = std::make_unique<gui::MainWindow>(program, nullptr);
    new gui::ConfigPanels(*window);
    window->resize(size);
}

void GuiProgram::create(QSize size) {
    // FormCreate comes before the window, which is built on the model it fills.
    m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
    openWindows(size);
    window->show();
    window->refresh();
    activate();
}

bool GuiProgram::start(const std::string& password, QSize size) {
    m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
    openWindows(size);
    // The answer must be queued before FormShow asks for it: with an empty script the fake input
    // box counts as cancelled.
    fake.dialogs.inputAnswers.push_back(password);
    const bool started = m.FormShow();
    window->refresh();
    window->show();
    activate();
    return started;
}

void GuiProgram::startAs(const std::string& role, QSize size) {
    m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
    openWindows(size);
    // The role is set by hand because no login does it here, and it must stand before the
    // initialisation runs.
    m.TypUzivatela = role;
    m.inicializacia_DUNO();
    window->show();
    window->refresh();
    activate();
}

void GuiProgram::activate() {
    // Focus goes only to widgets of the active window, as on a desktop.
    window->activateWindow();
    // A window that stays inactive only gives a warning; the test goes on, and typing may then
    // miss its focus.
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window is not active");
}

bool GuiProgram::click(const char* name) {
    // A widget of this name that is no button also comes back as null.
    auto* b = find<QAbstractButton>(name);
    if (!b || !b->isVisible()) {
        qWarning("%s is missing or hidden", name);
        return false;
    }
    // Only what a user's pointer reaches: the button must be the topmost widget there.
    const QPoint at(8, b->height() / 2);
    // childAt expects window coordinates, hence the mapping. For a button 30 high the point is (8,
    // 15) inside it. A hit on a child of the button still counts as the button.
    QWidget* hit = b->window()->childAt(b->mapTo(b->window(), at));
    if (hit != b && !b->isAncestorOf(hit)) {
        qWarning("%s is covered by %s", name,
                 hit ? qPrintable(hit->objectName() + " (" + hit->metaObject()->className() + ")")
                     : "nothing");
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    return true;
}

bool GuiProgram::type(const char* name, const QString& text, bool replace) {
    QWidget* w = find(name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    // A combo box that is not editable has no line edit, so it ends in the warning below.
    if (auto* cb = qobject_cast<QComboBox*>(w)) edit = cb->lineEdit();
    if (!edit) {
        qWarning("%s is not a text field", name);
        return false;
    }
    edit->setFocus();
    // The first key replaces the selection. An empty text sends no key, so it leaves the old
    // content standing; without replace, the keys go in at the cursor.
    if (replace) edit->selectAll();
    QTest::keyClicks(edit, text);
    return true;
}

bool GuiProgram::choose(const char* name, const QString& text) {
    auto* cb = find<QComboBox>(name);
    // A missing combo box and a missing item both give -1 and share the warning.
    const int i = cb ? cb->findText(text) : -1;
    if (i < 0) {
        qWarning("%s offers no %s", name, qPrintable(text));
        return false;
    }
    cb->setCurrentIndex(i);
    // Qt emits activated only for a user's pick, not for setCurrentIndex, so handlers of that
    // signal need it sent by hand. It goes out even when the item was already current.
    emit cb->activated(i);
    return true;
}

QString GuiProgram::text(const char* name) const {
    // A missing widget passes through all the casts as null, so an empty result can mean no
    // widget, another kind of widget or a blank text.
    QWidget* w = find(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

QStringList GuiProgram::drawnRows() const {
    auto* grid = find<QTableWidget>("Tabulka_specifikacie");
    QStringList rows;
    // Without the grid the list stays empty. Items are addressed row first, with the code in
    // column 0 and the count in column 2.
    for (int r = 0; grid && r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && !grid->item(r, 0)->text().isEmpty())
            rows << grid->item(r, 0)->text() + " " + grid->item(r, 2)->text();
    return rows;
}

QStringList GuiProgram::modelRows() const {
    const StringGrid& g = m.Tabulka_specifikacie;
    QStringList rows;
    // The model's cells are addressed column first. Data starts at row 1, with code and count in
    // columns 1 and 3, one further than in the widget.
    for (int r = 1; r < g.RowCount(); ++r)
        if (!g.Cell(1, r).empty())
            rows << QString::fromStdString(g.Cell(1, r) + " " + g.Cell(3, r));
    return rows;
}

void GuiProgram::shot(const char* name) const {
    // The variable only has to exist; its value is not read.
    if (qEnvironmentVariableIsSet("DUNO_SHOTS"))
        window->grab().save(QString("/tmp/%1.png").arg(QString::fromUtf8(name)));
}

}  // namespace duno::testing
