/*
 * Shows a small floating window from a model that other handlers fill, and passes pointer events
 * from the main window's widgets to those handlers. The constructor registers a refresh step:
 * watch() attaches event filters once the mask and line-choice widgets exist, then draw() copies
 * the model's texts, picture and position to the widgets. eventFilter() finds the control behind a
 * hovered widget, runs its handler and draws again, so the handler's changes show at once.
 * Dragging runs the other way and writes the new position into the model, relative to the main
 * window's frame.
 */
#include "gui/settings/prvok_info_window.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>

#include "app/program.h"
#include "bom/bom_rows.h"
#include "gui/app/main_window.h"
#include "gui/app/picture_set.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {

namespace {
// Dynamic property holding a watched widget's Control pointer. Its presence also marks the widget
// as already watched.
constexpr const char* kControlProperty = "duno_info_control";

QFont narrow() {
    QFont f("Arial Narrow");
    f.setUnderline(true);
    return f;
}
}  // namespace

// The flags, WA_ShowWithoutActivating and the button's NoFocus policy work together: the window
// appears while the pointer moves, and the keyboard focus must stay where the user is typing.
PrvokInfoWindow::PrvokInfoWindow(MainWindow& window)
    : QWidget(&window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      window_(window),
      m_(window.program().DUNO_systems),
      info_(window.program().Prvok_info1) {
    setObjectName(q(info_.Self.Name));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(TPrvok_info::kOpacity / 255.0);
    setMinimumSize(TPrvok_info::kMinWidth, TPrvok_info::kMinHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    // Bottom to top: picture, text lines, "x".
    image_ = new QLabel(this);
    image_->setObjectName(q(info_.Image1.Name));
    image_->setAlignment(Qt::AlignCenter);
    // QLabel has no double-click signal, so eventFilter() catches the event for the picture.
    image_->installEventFilter(this);
    text2_ = new QLabel(this);
    text2_->setObjectName(q(info_.LA_TEXT2.Name));
    text2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text3_ = new QLabel(this);
    text3_->setObjectName(q(info_.LA_TEXT3.Name));
    for (QLabel* l : {text2_, text3_}) {
        l->setFont(narrow());
        l->setStyleSheet("color: black; background: transparent;");
        // A press on a text line goes to whatever lies beneath it, so the lines block neither
        // dragging nor a double click on the picture.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    close_ = new QPushButton(q(info_.Button1.Caption), this);
    close_->setObjectName(q(info_.Button1.Name));
    close_->setFocusPolicy(Qt::NoFocus);
    connect(close_, &QPushButton::clicked, this, [this] {
        window_.binder().pointer(info_.Button1, info_.Button1.OnClick);
        draw();
    });
    hide();
    // watch() comes before draw() and costs one flag test once it has succeeded. The step captures
    // this, so the object must exist for as long as refreshes run.
    window.addRefreshStep([this] {
        watch();
        draw();
    });
}

void PrvokInfoWindow::draw() {
    const Control& self = info_.Self;
    if (!self.Visible) {
        if (isVisible()) hide();
        return;
    }
    // draw() runs on each hover move, so the file is loaded again only when its path changes. An
    // empty path clears the picture.
    if (shownPicture_ != info_.Image1.Text) {
        shownPicture_ = info_.Image1.Text;
        const QPixmap pic = shownPicture_.empty() ? QPixmap() : QPixmap(qpath(shownPicture_));
        image_->setPixmap(sharp_picture(pic, pic.size(), image_->devicePixelRatioF()));
    }
    const Control& img = info_.Image1;
    image_->setGeometry(img.Left, img.Top, img.Width, img.Height);
    image_->setVisible(img.Visible);
    text2_->setText(q(info_.LA_TEXT2.Caption));
    // The model fixes the width, while the height comes from the text just set; setText()
    // therefore has to come first.
    text2_->setGeometry(info_.LA_TEXT2.Left, info_.LA_TEXT2.Top, info_.LA_TEXT2.Width,
                        text2_->sizeHint().height());
    text3_->setText(q(info_.LA_TEXT3.Caption));
    text3_->move(info_.LA_TEXT3.Left, info_.LA_TEXT3.Top);
    text3_->adjustSize();
    const Control& b = info_.Button1;
    close_->setGeometry(b.Left, b.Top, b.Width, b.Height);
    close_->setVisible(b.Visible);
    // Positions are the main window's, whose top left corner is the screen's when maximized.
    const QPoint at = window_.frameGeometry().topLeft() + QPoint(self.Left, self.Top);
    // The model's size is a minimum. A visible child at left 10 with width 240 ends at pixel 249,
    // so the window becomes at least 252 wide, which leaves two pixels for the dotted border.
    // isHidden() is tested because isVisible() is false for children while this window is still
    // hidden.
    QRect want(at, QSize(self.Width, self.Height));
    // Large enough for every line it shows.
    for (QWidget* w : {static_cast<QWidget*>(image_), static_cast<QWidget*>(text2_),
                       static_cast<QWidget*>(text3_), static_cast<QWidget*>(close_)})
        if (!w->isHidden())
            want.setSize(want.size().expandedTo(
                QSize(w->geometry().right() + 3, w->geometry().bottom() + 3)));
    // Where the user dragged it, it stays; where the program puts it, it keeps clear of the
    // title bar, the quotation header and the list's prices.
    if (!(dragged_ && *dragged_ == QPoint(self.Left, self.Top))) want = clearOfWork(want);
    // Runs last and also for a dragged window, so staying on the screen wins over keeping clear of
    // the work area.
    want = onScreen(want);
    if (geometry() != want) setGeometry(want);
    if (!isVisible()) {
        show();
        raise();
    }
}

// Moves the rectangle without resizing it. With a screen from 0 to 1919 and a width of 300, left
// is held between 0 and 1619. A width of 2000 would give an upper limit of -81, below the lower
// one, which std::clamp does not allow; std::max raises it to 0 and the window's left edge stays
// in view.
QRect PrvokInfoWindow::onScreen(QRect r) const {
    QScreen* where = window_.screen();
    if (!where) return r;
    const QRect avail = where->availableGeometry();
    r.moveLeft(
        std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
    r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
    return r;
}

// Pushes the rectangle down past the menu, down past the header, then left off the prices. The
// header and price steps act only on an overlap. The result may lie off the screen, which
// onScreen() corrects afterwards.
QRect PrvokInfoWindow::clearOfWork(QRect r) const {
    // Below the title bar and the menu.
    if (QWidget* central = window_.centralWidget())
        r.moveTop(std::max(r.top(), central->mapToGlobal(QPoint(0, 0)).y()));
    QWidget* header = window_.panel("Panel_hlavicka");
    if (header && header->isVisible()) {
        const QRect h(header->mapToGlobal(QPoint(0, 0)), header->size());
        // bottom() is the header's last pixel row: for a header at 100 with height 50 it is 149,
        // so the window starts at 153.
        if (r.intersects(h)) r.moveTop(h.bottom() + 4);
    }
    auto* grid = window_.findChild<QTableView*>("Tabulka_specifikacie");
    if (grid && grid->isVisible()) {
        // The prices begin after the count column.
        const int pocet = bom::kPocet - 1;
        // Right edge of the count column in viewport coordinates, which follow horizontal
        // scrolling, so the protected area is the one currently displayed.
        const int x =
            grid->horizontalHeader()->sectionViewportPosition(pocet) + grid->columnWidth(pocet);
        const QPoint topLeft = grid->viewport()->mapToGlobal(QPoint(x, 0));
        const QRect prices(
            topLeft, QPoint(grid->viewport()->mapToGlobal(QPoint(grid->viewport()->width(), 0)).x(),
                            topLeft.y() + grid->viewport()->height()));
        if (r.intersects(prices)) r.moveRight(prices.left() - 4);
    }
    return r;
}

void PrvokInfoWindow::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    QPen pen(QColor(192, 192, 192), 2, Qt::DotLine);
    p.setPen(pen);
    // A pen two pixels wide is centred on its line; the inset of one keeps the whole border inside
    // the window.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// The whole body drags the window, as a caption would.
void PrvokInfoWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    dragging_ = true;
    // Where the window was gripped, so that it does not jump to the pointer on the first move.
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void PrvokInfoWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return QWidget::mouseMoveEvent(e);
    const QPoint to = e->globalPosition().toPoint() - dragOffset_;
    move(to);
    // The model keeps where the user left the window.
    const QPoint rel = to - window_.frameGeometry().topLeft();
    // With the main window's frame at (100, 50), a drop at (400, 300) is stored as (300, 250), and
    // draw() adds the frame corner again.
    info_.Self.Left = rel.x();
    info_.Self.Top = rel.y();
    // draw() compares this with the model. Once a handler writes another position the two differ,
    // and the window is kept clear of the work area again.
    dragged_ = rel;
}

void PrvokInfoWindow::mouseReleaseEvent(QMouseEvent* e) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(e);
}

// Gives null for a widget that was not registered, because an invalid QVariant converts to a null
// pointer. The widget does not own the Control.
Control* PrvokInfoWindow::controlOf(QObject* o) const {
    return static_cast<Control*>(o->property(kControlProperty).value<void*>());
}

// Links a widget to the model control of the same name. A null widget, one already linked and one
// whose name the registry lacks are passed over.
void PrvokInfoWindow::watchWidget(QWidget* w) {
    if (!w || w->property(kControlProperty).isValid()) return;
    Control* c = m_.registry.find(w->objectName().toStdString());
    if (!c) return;
    w->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(c)));
    // Without tracking, Qt sends moves only while a button is held, and eventFilter() reacts to
    // moves with none held.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// The mask and the line choice are built by their panels after this window: their widgets
// are looked up once they exist.
void PrvokInfoWindow::watch() {
    if (watching_) return;
    Binder& b = window_.binder();
    QWidget* maskScroll = b.widgetFor(m_.SPC_SC_sucasti_nerez);
    // Returns before the flag is set, so each refresh tries again until both panels have their
    // widgets.
    if (!maskScroll || !b.widgetFor(m_.TL_bqx)) return;
    watching_ = true;
    for (const MaskGroup& g : m_.mask_groups()) {
        watchWidget(b.widgetFor(*g.panel));
        for (Control* o : g.options) watchWidget(b.widgetFor(*o));
    }
    // The mask column's background belongs to its scroll box.
    if (auto* scroll = qobject_cast<QScrollArea*>(maskScroll)) {
        // Over empty space the pointer is on the viewport or the content widget, not on the scroll
        // area. Both are linked directly to the scroll box's control, since watchWidget() would
        // search by their own names.
        for (QWidget* w : {scroll->viewport(), scroll->widget()}) {
            if (!w) continue;
            w->setProperty(kControlProperty,
                           QVariant::fromValue(static_cast<void*>(&m_.SPC_SC_sucasti_nerez)));
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    for (const LineButton& l : m_.line_buttons()) watchWidget(b.widgetFor(*l.button));
}

bool PrvokInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image_) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            window_.binder().pointer(info_.Image1, info_.Image1.OnDblClick);
            draw();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    Control* c = controlOf(watched);
    if (!c) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        if (m_.line_button(*c)) {
            // The handler places the window beside the line-choice panel, in window terms.
            // The drawn box of the line choice, which the panel centres in the window.
            QWidget* panel = window_.findChild<QWidget*>("volba_systemu_box");
            if (!panel) panel = window_.panel("Panel_volba_systemu");
            if (panel) {
                // mapTo() counts from the client area, but model positions count from the frame.
                // With a title bar of 31 and a border of 8, a panel at (300, 200) becomes (308,
                // 231). This must be stored before the handler below reads it.
                const QPoint at =
                    panel->mapTo(&window_, QPoint(0, 0)) +
                    (window_.geometry().topLeft() - window_.frameGeometry().topLeft());
                m_.Panel_volba_systemu.Left = at.x();
                m_.Panel_volba_systemu.Top = at.y();
                m_.Panel_volba_systemu.Width = panel->width();
            }
        }
        window_.binder().pointer(*c, c->OnMouseMove);
        draw();
        // The option's move is its own, not its panel's too.
        return true;
    }
    // Leave is passed on after the handler, so the widget can still drop its own hover state.
    if (event->type() == QEvent::Leave) window_.binder().pointer(*c, c->OnMouseLeave);
    return QWidget::eventFilter(watched, event);
}

}  // namespace duno::gui
