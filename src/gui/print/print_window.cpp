/*
 * Puts the print form model on the screen as two tabs, one with the print buttons and options, one
 * with a page preview. Bound controls pass input to the model; afterwards refresh() copies the
 * model's state, the page image and the scroll position back to the widgets. The window owns the
 * devices object that it hands to the model and from which it takes the preview image. The first
 * showing runs place() before the window appears; showEvent() then gives the model the viewport
 * height and calls its FormShow().
 */
#include "gui/print/print_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"
#include "print/tlacovy_formular.h"

namespace duno::gui {

PrintWindow::PrintWindow(Ttlacovy_formular& model, QWidget* parent,
                         std::unique_ptr<QtPrintDevices> devices)
    : QWidget(parent, Qt::Window),
      model_(model),
      devices_(devices ? std::move(devices) : std::make_unique<QtPrintDevices>(this)),
      binder_(this) {
    setObjectName(q(model.Self.Name));
    setWindowTitle(q(model.Self.Caption));
    // The model gets a bare pointer while ownership stays here, so the destructor has to take it
    // back.
    model_.zariadenia = devices_.get();
    binder_.setAfterInput([this] {
        refresh();
        // What the print did shows in the main window's status bar too; a dialog it closed
        // leaves this window in front of the main window.
        if (auto* main = dynamic_cast<MainWindow*>(parentWidget())) main->refresh();
        if (isVisible()) raise();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The window opens small, at the size of its print buttons; the preview tab grows it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    layout->addWidget(tabs_);
    tabs_->addTab(buildSettingsTab(), q(model.TabSheet1.Caption));
    tabs_->addTab(buildPreviewTab(), q(model.TAB_admin.Caption));
    // Connected after both tabs are added, since adding the first one already emits
    // currentChanged.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        model_.PageControl1.ItemIndex = index;
        // The preview needs room that the small print window does not have.
        if (index == 1 && !grownForPreview_) {
            // Grows once only, so a size the user picks later is kept.
            grownForPreview_ = true;
            QRect avail = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 900);
            // An available area of 1920 by 1040 gives 920 by 936; one 900 wide gives a width of
            // 860.
            resize(std::min(920, avail.width() - 40), avail.height() * 9 / 10);
            centre();
        }
        syncScrollHeight();
    });
    resize(model.Self.Width, model.Self.Height);
    // Escape closes the window, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    refresh();
}

PrintWindow::~PrintWindow() {
    // Devices that someone else has put in the model since then are left alone.
    if (model_.zariadenia == devices_.get()) model_.zariadenia = nullptr;
}

QWidget* PrintWindow::buildSettingsTab() {
    // The tab scrolls, so the small window shows the buttons and the options below them
    // stay within reach.
    auto* area = new QScrollArea;
    area->setObjectName(q(model_.TabSheet1.Name));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* tab = new QWidget;
    area->setWidget(tab);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);
    // The buttons at their natural size, one under the other, as wide as the widest.
    auto* buttons = new QWidget;
    buttons->setObjectName("print_buttons");
    auto* bv = new QVBoxLayout(buttons);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->setSpacing(6);
    for (Control* c :
         {&model_.Button1, &model_.Button3, &model_.TL_tlac_bez_cien, &model_.TL_ulozit_pdf}) {
        auto* b = new QPushButton;
        b->setMinimumHeight(34);
        binder_.bind(*c, b);
        bv->addWidget(b);
    }
    v->addWidget(buttons, 0, Qt::AlignLeft);
    // place() measures this inner widget, because the scroll area's own hint need not cover the
    // whole content.
    settingsContent_ = tab;
    auto* saved = new QLabel;
    saved->setWordWrap(true);
    saved->setStyleSheet("color: #1d6b2f;");
    saved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    binder_.bind(model_.LA_pdf_ulozene, saved);
    v->addWidget(saved);
    // The options lie below the buttons, out of the first view of the small window.
    v->addSpacing(24);
    auto* options = new QFrame;
    options->setObjectName("print_options");
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins(0, 0, 0, 0);
    auto check = [this](Control& c) {
        auto* cb = new QCheckBox;
        binder_.bind(c, cb);
        return cb;
    };
    grid->addWidget(check(model_.chb_obrazky), 0, 0);
    auto* size = new QLineEdit;
    size->setMaximumWidth(48);
    binder_.bind(model_.obr_velkost, size);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel("Výška obrázka (mm):"));
    sizeRow->addWidget(size);
    sizeRow->addStretch();
    grid->addLayout(sizeRow, 1, 0);
    grid->addWidget(check(model_.chb_prvok_podrobnost), 2, 0);
    grid->addWidget(check(model_.chb_prvok_cena1ks), 3, 0);
    grid->addWidget(check(model_.chb_tlac_bez_cien), 4, 0);
    grid->addWidget(check(model_.chb_nakres), 5, 0);
    v->addWidget(options);
    v->addStretch();
    return area;
}

QWidget* PrintWindow::buildPreviewTab() {
    auto* tab = new QWidget;
    tab->setObjectName(q(model_.TAB_admin.Name));
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    auto button = [this, bar](Control& c) {
        auto* b = new QToolButton;
        b->setMinimumSize(34, 28);
        binder_.bind(c, b);
        bar->addWidget(b);
        return b;
    };
    button(model_.TL_TLAC);
    button(model_.TL_printsetup);
    bar->addSpacing(12);
    button(model_.TL_zobrazenie_1);
    button(model_.TL_zobrazenie2);
    bar->addSpacing(12);
    button(model_.TL_sipka_LL);
    button(model_.TL_sipka_L);
    for (Control* c : {&model_.LA_strana, &model_.LA_pomlcka, &model_.LA_strana_pocet}) {
        auto* l = new QLabel;
        l->setAlignment(Qt::AlignCenter);
        binder_.bind(*c, l);
        bar->addWidget(l);
    }
    button(model_.TL_sipka_P);
    button(model_.TL_sipka_PP);
    bar->addStretch();
    v->addLayout(bar);

    scroll_ = new QScrollArea;
    scroll_->setObjectName(q(model_.ScrollBox1.Name));
    // The selector spells out the object name, so it applies only while the model's
    // ScrollBox1.Name is "ScrollBox1"; the backdrop's style depends on its name in the same way.
    scroll_->setStyleSheet("QScrollArea#ScrollBox1 > QWidget > QWidget { background: #808080; }");
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidgetResizable(false);
    sheet_ = new QWidget;
    sheet_->setObjectName("preview_sheet");
    backdrop_ = new QFrame(sheet_);
    backdrop_->setObjectName(q(model_.SHAPE_podlozka.Name));
    backdrop_->setStyleSheet("QFrame#SHAPE_podlozka { border: 10px solid #c0c0c0; }");
    page_ = new QLabel(sheet_);
    page_->setObjectName(q(model_.Strana_IMG.Name));
    page_->setScaledContents(true);
    scroll_->setWidget(sheet_);
    scroll_->viewport()->installEventFilter(this);
    // ScrollBox1.Top serves as the scroll offset. Without this, refresh() would jump back to the
    // old offset after the user drags the bar.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { model_.ScrollBox1.Top = value; });
    v->addWidget(scroll_, 1);
    return tab;
}

// A viewport of 50 pixels or less leaves the last height in the model; one of 616 gives 600.
void PrintWindow::syncScrollHeight() {
    if (scroll_ && scroll_->viewport()->height() > 50)
        model_.ScrollBox1.Height = scroll_->viewport()->height() - 16;
}

void PrintWindow::setVisible(bool visible) {
    // Done before the base call so that the first showing already has its size and place; later
    // showings keep where the user left the window.
    if (visible && !placed_) place();
    QWidget::setVisible(visible);
}

void PrintWindow::place() {
    placed_ = true;
    // Style, texts and layout are brought up to date first, because the size hints below depend on
    // them.
    ensurePolished();
    refresh();
    if (layout()) layout()->activate();
    QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* where = anchor && anchor->screen() ? anchor->screen() : screen();
    const QRect avail = where ? where->availableGeometry() : QRect(0, 0, 1280, 900);
    // The first tab whole: its content, the tab bar and the margins around it.
    const QSize content = settingsContent_->sizeHint();
    const QMargins m = layout()->contentsMargins();
    const int tabBar = tabs_->tabBar()->sizeHint().height();
    QSize want(content.width() + m.left() + m.right() + 8,
               content.height() + tabBar + m.top() + m.bottom() + 12);
    // Grown to the model's size first and cut to the screen last, so the screen wins: an area of
    // 1280 by 900 allows at most 1240 by 840.
    want = want.expandedTo(QSize(model_.Self.Width, model_.Self.Height));
    want = want.boundedTo(avail.size() - QSize(40, 60));
    resize(want);
    centre();
}

void PrintWindow::centre() {
    QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* where = anchor && anchor->screen() ? anchor->screen() : screen();
    const QRect avail = where ? where->availableGeometry() : QRect(0, 0, 1280, 900);
    QRect r(QPoint(0, 0), frameGeometry().size().expandedTo(size()));
    r.moveCenter(anchor ? anchor->frameGeometry().center() : avail.center());
    // Fully on the screen, whatever the main window's position.
    r.moveLeft(
        std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
    // std::clamp needs its low bound not above the high one, which std::max ensures: a window
    // taller than the area sits at its top. With an area 900 high from 0 and a window of 700, the
    // top lies between 0 and 199.
    r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
    move(r.topLeft());
}

void PrintWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Goes before FormShow(), so that the model already holds the current viewport height when it
    // is called.
    syncScrollHeight();
    model_.FormShow();
    refresh();
}

void PrintWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    syncScrollHeight();
}

bool PrintWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == scroll_->viewport() && e->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(e);
        // Turning the wheel down gives a negative delta, so true means down. The model handles the
        // step, refresh() shows the result, and returning true keeps the scroll area from
        // scrolling as well.
        model_.FormMouseWheel(wheel->angleDelta().y() < 0);
        refresh();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void PrintWindow::refresh() {
    binder_.refresh();
    tabs_->setTabVisible(1, model_.TAB_admin.Visible);
    const Control& img = model_.Strana_IMG;
    const Control& shape = model_.SHAPE_podlozka;
    const int margin = 12;
    page_->setGeometry(margin, margin, img.Width, img.Height);
    backdrop_->setGeometry(margin + shape.Left, margin + shape.Top, shape.Width, shape.Height);
    page_->raise();
    const QImage& image = devices_->preview_image();
    // While there is no image, the label keeps its last picture.
    if (!image.isNull()) page_->setPixmap(QPixmap::fromImage(image));
    // Leaves the margin on both sides and 20 pixels over: widths 600 and 620 give 620 + 24 + 20 =
    // 664.
    sheet_->resize(std::max(img.Width, shape.Width) + 2 * margin + 20,
                   std::max(img.Height, shape.Height) + 2 * margin + 20);
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Follows the sheet's resize, which sets the bar's range. An offset of 900 with a maximum of
    // 400 becomes 400 and is written back, so the model does not keep a position the sheet cannot
    // show.
    const int top = std::clamp(model_.ScrollBox1.Top, 0, std::max(0, bar->maximum()));
    if (bar->value() != top) bar->setValue(top);
    model_.ScrollBox1.Top = top;
}

}  // namespace duno::gui
