#include "gui/app/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/program.h"
#include "base/funkcie.h"
#include "gui/app/fill_area.h"
#include "gui/app/focus_style.h"
#include "gui/app/qt_platform.h"
#include "gui/bom/spec_panel.h"
#include "gui/catalogue/quick_search_panel.h"
#include "gui/document/header_panel.h"
#include "gui/drawing/drawing_pane.h"
#include "gui/register/overview_window.h"
#include "gui/update/update_bar.h"
#include "print_qt/painter_surface.h"

namespace duno::gui {

MainWindow::MainWindow(Program& program, QtWindowHost* host) : program_(program), binder_(this) {
    setObjectName("DUNO_systems");
    setMinimumSize(TDUNO_systems::kMinWidth, TDUNO_systems::kMinHeight);
    print_qt::install_font_substitutes();  // the list's and the page's faces
    apply_focus_style();
    binder_.setAfterInput([this] { refresh(); });
    if (host) host->setMainWindow(this);
    // The frame of the panels and the download bar exist at once: a download at start-up
    // shows its progress before the login.
    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    install_update_bar(*this);
}

// Nothing of the window shows before the login, so its widgets are built at the first redraw
// or when it is first shown: the password window does not wait for them.
void MainWindow::build() {
    built_ = true;
    // The panels' own steps run first, as when they were built with the window; steps added
    // while it was still empty follow.
    std::vector<std::function<void()>> later = std::move(refreshSteps_);
    refreshSteps_.clear();
    buildMenus();
    buildPanels();
    buildStartPanel();
    buildStatusBar();
    install_spec_panels(*this);
    install_drawing_pane(*this);
    new QuickSearchPanel(*this);
    new HeaderPanel(*this);
    for (auto& step : later) refreshSteps_.push_back(std::move(step));
}

MainWindow::~MainWindow() {
    // The widgets go while this is still a MainWindow: their last focus and hide events call
    // back into the panels, which reach the window.
    closing_ = true;
    const QObjectList kids = children();
    for (QObject* c : kids)
        if (c->isWidgetType()) delete c;
}

QWidget* MainWindow::panel(const std::string& name) const {
    for (const auto& [n, w] : panels_)
        if (n == name) return w;
    return nullptr;
}

void MainWindow::buildMenus() {
    TDUNO_systems& m = program_.DUNO_systems;
    auto item = [this](QMenu* menu, Control& c, bool checkable = false) {
        QAction* a = menu->addAction(q(c.Caption));
        a->setCheckable(checkable);
        binder_.bind(c, a);
        return a;
    };
    // The standard keys of a document program; each stands beside its item in the menu.
    auto key = [](QAction* a, QKeySequence sequence) {
        a->setShortcut(sequence);
        a->setShortcutContext(Qt::WindowShortcut);
    };
    QMenu* cp = menuBar()->addMenu(q(m.MenuCenovaPonuka.Caption));
    // Menu titles take their first letter as mnemonic (Alt+C, Alt+P).
    cp->menuAction()->setProperty("mnemonicAt", 0);
    binder_.bind(m.MenuCenovaPonuka, cp->menuAction());
    key(item(cp, m.TL_m_vytvorit), QKeySequence::New);
    key(item(cp, m.TL_m_Otvorit), QKeySequence::Open);
    key(item(cp, m.TL_m_ulozit), QKeySequence::Save);
    item(cp, m.TL_m_ulozit_ako);
    item(cp, m.TL_m_ulozit_verziu);
    cp->addSeparator();
    item(cp, m.TL_m_prepocitat);
    item(cp, m.TL_m_porovnat);
    cp->addSeparator();
    key(item(cp, m.TL_m_zavriet), QKeySequence(Qt::CTRL | Qt::Key_W));
    key(item(cp, m.TL_m_vytlacit), QKeySequence::Print);
    cp->addSeparator();
    // The register's overview is the window's own: it reads the register, not the models.
    QAction* overview = cp->addAction("Prehľad ponúk ...");
    overview->setObjectName("TL_m_prehlad_ponuk");
    key(overview, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(overview, &QAction::triggered, this, [this] { show_overview(*this); });
    cp->addSeparator();
    item(cp, m.TL_m_ukoncit_program);

    QMenu* help = menuBar()->addMenu(q(m.MenuPomocnik.Caption));
    help->menuAction()->setProperty("mnemonicAt", 0);
    binder_.bind(m.MenuPomocnik, help->menuAction());
    item(help, m.Overinovverziu1);
    item(help, m.Overidostupnosnovejverziedatabzy1);
    key(item(help, m.Manul1), QKeySequence(Qt::Key_F1));
    help->addSeparator();
    item(help, m.Hlavika1, true);
    item(help, m.Zobrazovasumr1, true);
    item(help, m.SpodninformanriadokoCP1, true);
    help->addSeparator();
    item(help, m.NastaveniaDUNOSystems1);
    item(help, m.Oprograme1);
    item(help, m.Webstranka1);
    help->addSeparator();
    item(help, m.StiahnutInstalovat);
    item(help, m.Stiahnprogram1);
    help->addSeparator();
    item(help, m.oTypUzivatel);
    item(help, m.Generovazostavz1);

    QAction* autoUpgrade = menuBar()->addAction(q(m.MenuAutoUpgrade.Caption));
    binder_.bind(m.MenuAutoUpgrade, autoUpgrade);

    // The visual-style chooser sits hidden in the menu bar's corner until it is called up.
    auto* styles = new QComboBox(menuBar());
    styles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    binder_.bind(m.cbxVclStyles, styles);
    menuBar()->setCornerWidget(styles, Qt::TopRightCorner);

    // F10 opens the first menu, as in other desktop programs.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName("menu_key");
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        for (QAction* a : menuBar()->actions())
            if (a->isVisible() && a->isEnabled() && a->menu()) {
                menuBar()->setFocus(Qt::ShortcutFocusReason);
                menuBar()->setActiveAction(a);
                return;
            }
    });
    addAction(menuKey);
}

void MainWindow::buildPanels() {
    TDUNO_systems& m = program_.DUNO_systems;
    QWidget* central = centralWidget();
    auto* layout = static_cast<QVBoxLayout*>(central->layout());

    client_ = new FillArea(central);
    client_->setObjectName("client_area");
    layout->addWidget(client_, 1);

    auto* volba = new QFrame;
    client_->addFill(volba);
    binder_.bind(m.Panel_volba_systemu, volba);

    auto* maska = new FillArea;
    client_->addFill(maska);
    binder_.bind(m.Panel_maska_specifikacie, maska);

    // The mask column on the left, the quotation header and the grid on the right.
    auto* spec = new QWidget;
    maska->addFill(spec);
    binder_.bind(m.Panel_specifikacia, spec);
    auto* specLayout = new QHBoxLayout(spec);
    specLayout->setContentsMargins(4, 4, 4, 4);
    auto* maskColumn = new QWidget;
    maskColumn->setObjectName("mask_column");
    specLayout->addWidget(maskColumn);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QFrame;
    binder_.bind(m.Panel_hlavicka, header);
    rightLayout->addWidget(header);
    auto* gridArea = new QWidget;
    gridArea->setObjectName("grid_area");
    rightLayout->addWidget(gridArea, 1);
    specLayout->addWidget(right, 1);

    auto* zakladne = new QFrame(maska);
    zakladne->setFrameShape(QFrame::StyledPanel);
    binder_.bind(m.Panel_zakladne_nastavenia, zakladne, Binder::ModelGeometry);
    connect(client_, &FillArea::resized, this, [this] {
        syncModelSize();
        // A panel a redraw shows or hides resizes the area while that redraw runs; the model's
        // new geometry is drawn once the redraw is done instead of by a second one inside it.
        if (refreshing_)
            resizedWhileRefreshing_ = true;
        else
            refresh();
    });

    auto* sumar = new QFrame(central);
    sumar->setFrameShape(QFrame::StyledPanel);
    binder_.bind(m.Panel_sumar, sumar);
    layout->addWidget(sumar);
    auto* skonto = new QFrame(sumar);
    binder_.bind(m.Panel_skonto, skonto);

    panels_ = {{"Panel_volba_systemu", volba},
               {"Panel_maska_specifikacie", maska},
               {"Panel_specifikacia", spec},
               {"mask_column", maskColumn},
               {"grid_area", gridArea},
               {"Panel_hlavicka", header},
               {"Panel_zakladne_nastavenia", zakladne},
               {"Panel_sumar", sumar},
               {"Panel_skonto", skonto}};
}

void MainWindow::buildStartPanel() {
    static const char* const kStartButtonStyle =
        "QPushButton { font-size: 15px; font-weight: 600; color: #17324d;"
        " background: rgba(255,255,255,0.92); border: 1px solid #8aa4bd; border-radius: 6px;"
        " padding: 6px 18px; text-align: center; }"
        "QPushButton:hover { background: #ffffff; border-color: #c0392b; }"
        "QPushButton:pressed { background: #e8eef4; }";
    TDUNO_systems& m = program_.DUNO_systems;
    auto* start = new QFrame(client_);
    binder_.bind(m.Panel_obsluha, start, Binder::ModelGeometry);
    start->setFixedSize(m.Panel_obsluha.Width, m.Panel_obsluha.Height);
    auto* picture = new QLabel(start);
    binder_.bind(m.iDunoOtvorVytvor, picture);
    picture->setGeometry(0, 0, m.Panel_obsluha.Width, m.Panel_obsluha.Height);
    picture->setScaledContents(true);
    QPixmap pic(qpath(m.cesta + "obr\\iDunoOtvorVytvor.jpg"));
    if (!pic.isNull()) picture->setPixmap(pic);
    picture->setStyleSheet(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fa, stop:1 #d9e2ea);");

    auto makeButton = [&](Control& c, int left) {
        auto* b = new QPushButton(start);
        binder_.bind(c, b);
        // The captions pad with blanks where the original button wrapped its text.
        b->setProperty("wrapCaption", true);
        // Side by side left of the chimneys the picture draws at its right edge, under its
        // title.
        b->setGeometry(left, 100, 260, 90);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(kStartButtonStyle);
        return b;
    };
    makeButton(m.TL_CP_vytvorit, 45);
    makeButton(m.TL_CP_otvorit, 325);
    auto* overview = new QPushButton("Prehľad ponúk", start);
    overview->setObjectName("TL_CP_prehlad_ponuk");
    // Below the two and as wide as both, clear of the company name in the picture's corner.
    overview->setGeometry(45, 202, 540, 52);
    overview->setCursor(Qt::PointingHandCursor);
    overview->setStyleSheet(kStartButtonStyle);
    connect(overview, &QPushButton::clicked, this, [this] { show_overview(*this); });
    panels_.emplace_back("Panel_obsluha", start);
}

void MainWindow::buildStatusBar() {
    TDUNO_systems& m = program_.DUNO_systems;
    QStatusBar* bar = statusBar();
    binder_.bind(m.StatusBar1, bar);
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty() && !closing_) refresh();
    });
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(bar);
        l->setObjectName(QString("StatusBar1_panel%1").arg(i));
        l->setMinimumWidth(ShellPart::kStatusPanelWidths[i]);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        bar->addWidget(l, i == 1 ? 1 : 0);
        statusLabels_.push_back(l);
    }
}

void MainWindow::showStatusHint(const QString& text) {
    statusBar()->show();
    statusBar()->showMessage(text, 6000);
}

void MainWindow::syncModelSize() {
    TDUNO_systems& m = program_.DUNO_systems;
    m.Self.Width = client_->width();
    m.Self.Height = client_->height();
    m.FormResize();
}

void MainWindow::refresh() {
    if (!built_) build();
    refreshing_ = true;
    refreshOnce();
    refreshing_ = false;
    if (resizedWhileRefreshing_) {
        resizedWhileRefreshing_ = false;
        refresh();
    }
}

void MainWindow::refreshOnce() {
    TDUNO_systems& m = program_.DUNO_systems;
    // The open quotation's file leads the title, as in any document window.
    QString title = q(m.Self.Caption);
    if (!m.nazov_cenovej_ponuky.empty()) {
        const std::string& file = m.StatusBar1.Items[5];
        const size_t slash = file.find_last_of("/\\");
        title = q(slash == std::string::npos ? file : file.substr(slash + 1)) + " – " + title;
    }
    if (windowTitle() != title) setWindowTitle(title);
    binder_.refresh();
    if (m.stavova_sprava_poradie != shownNote_) {
        shownNote_ = m.stavova_sprava_poradie;
        showStatusHint(q(m.stavova_sprava));
    }
    // A hint keeps the bar up until it times out; then the bar is as the model says.
    if (!statusBar()->currentMessage().isEmpty()) statusBar()->show();
    for (size_t i = 0; i < statusLabels_.size() && i < m.StatusBar1.Items.size(); ++i)
        statusLabels_[i]->setText(q(m.StatusBar1.Items[i]));
    // The line choice comes back in front of the base settings and the mask it opened, and
    // the start panel in front of everything.
    if (m.Panel_volba_systemu.Visible)
        if (QWidget* volba = panel("Panel_volba_systemu")) volba->raise();
    if (QWidget* start = panel("Panel_obsluha")) start->raise();
    for (auto& step : refreshSteps_) step();
}

void MainWindow::setVisible(bool visible) {
    // Built before it first shows, so it shows as a whole.
    if (visible && !built_) build();
    QMainWindow::setVisible(visible);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!built_) build();  // the model size is read from the client area
    syncModelSize();
    refresh();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        // A changed quotation whose save the user cancels keeps the program open.
        if (!program_.DUNO_systems.FormClose()) {
            e->ignore();
            refresh();
            return;
        }
        closing_ = true;
    }
    e->accept();
}

}  // namespace duno::gui
