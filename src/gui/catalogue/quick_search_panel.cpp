/*
 * Builds a small search panel that floats over the grid area instead of sitting in a layout. The
 * constructor binds its lists and buttons to the model, then turns the code and name lists into
 * searchable ones through addCompleter(). A pick from the suggestions is turned into an ordinary
 * list choice, so it reaches the model the same way as a click. place() runs as a refresh step and
 * keeps the visible panel in its corner when the area or the panel changes size.
 */
#include "gui/catalogue/quick_search_panel.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {

QuickSearchPanel::QuickSearchPanel(MainWindow& window)
    : QFrame(window.panel("grid_area")), window_(window), m_(window.program().DUNO_systems) {
    Binder& b = window.binder();
    b.bind(m_.SPC_rychle_vyhladanie, this);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Qt style sheets write the :: of a namespace as --, so the selector has to follow the class
    // if it is renamed or moved.
    setStyleSheet(
        "duno--gui--QuickSearchPanel { background: #eef2f6; border: 1px solid #7d93a8; }");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setHorizontalSpacing(6);
    // The caption is copied once; a later change of it in the model does not reach this label.
    auto* title = new QLabel(q(m_.SPC_rychle_vyhladanie.Caption));
    title->setObjectName("SPC_rychle_vyhladanie_nadpis");
    title->setStyleSheet("font-weight: 600;");
    grid->addWidget(title, 0, 0, 1, 4);

    // NoInsert keeps Enter on typed text from adding that text to the list as a new entry.
    auto list = [&](Control& c, bool editable) {
        auto* cb = new QComboBox;
        cb->setEditable(editable);
        cb->setInsertPolicy(QComboBox::NoInsert);
        b.bind(c, cb);
        return cb;
    };
    grid->addWidget(new QLabel("Systém:"), 1, 0);
    QComboBox* line = list(m_.CB_zoznam_SYSTEM, true);
    line->setMinimumWidth(110);
    grid->addWidget(line, 1, 1);
    grid->addWidget(new QLabel("Prieduch:"), 1, 2);
    QComboBox* dn = list(m_.CB_zoznam_DN1, true);
    dn->setMinimumWidth(90);
    grid->addWidget(dn, 1, 3);

    grid->addWidget(new QLabel("podľa kódu:"), 2, 0);
    QComboBox* code = list(m_.CB_zoznam_KOD, false);
    grid->addWidget(code, 2, 1, 1, 3);
    grid->addWidget(new QLabel("podľa názvu:"), 3, 0);
    QComboBox* name = list(m_.CB_zoznam_NAZOV, false);
    grid->addWidget(name, 3, 1, 1, 3);
    for (QComboBox* cb : {code, name}) {
        cb->setMinimumWidth(340);
        cb->setMaxVisibleItems(20);
        // The size hint then ignores the entries' widths, so a long list is not measured and a
        // long name cannot widen the panel.
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Has to come after list() has bound the box, which at that moment was still not editable.
        addCompleter(cb);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* insert = new QPushButton;
    b.bind(m_.TL_vlozit_prvok, insert);
    insert->setDefault(true);
    buttons->addWidget(insert);
    auto* close = new QPushButton;
    b.bind(m_.BitBtn1, close);
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0, 1, 4);

    hide();
    window.addRefreshStep([this] { place(); });
}

// The lists are bound as choice-only; the editor added here only searches: it takes typed
// text to offer the matching entries and a pick chooses that entry as a click in the list
// would. The model never sees the typed text.
void QuickSearchPanel::addCompleter(QComboBox* list) {
    // Comes first: a combo box has no line edit, and accepts no completer, until it is editable.
    list->setEditable(true);
    list->lineEdit()->setPlaceholderText("píšte pre hľadanie…");
    // The completer searches the box's own model, so it offers what the list holds at that time
    // without a second copy.
    auto* completer = new QCompleter(list->model(), list);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(15);
    list->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), list,
            [list](const QString& text) {
                // The first entry with exactly this text is taken, so of two equal entries the
                // later one cannot be reached by typing.
                const int i = list->findText(text, Qt::MatchExactly);
                if (i < 0) return;
                list->setCurrentIndex(i);
                // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice,
                // so it is emitted here.
                emit list->activated(i);
            });
}

void QuickSearchPanel::place() {
    if (!isVisible()) return;
    QWidget* area = parentWidget();
    // Must precede the use of width() below. With an area 1000 wide and a panel 400 wide, x is
    // 1000 - 400 - 24 = 576; in an area too narrow for both, x stops at 0 and the left edge stays
    // in view.
    adjustSize();
    const QPoint at(std::max(0, area->width() - width() - 24), 34);
    if (pos() != at) move(at);
    raise();
}

}  // namespace duno::gui
