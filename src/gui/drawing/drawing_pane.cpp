/*
 * Paints the assembly to scale in a pane beside the list and keeps one marked row in step between
 * the two. sync() takes a fresh input from the models and asks for a repaint only if it differs;
 * paintEvent() draws it and keeps the result, which the mouse handlers use to find the piece under
 * the pointer. Marks travel from drawing to list by the markedChanged signal and from list to
 * drawing by an event filter on the grid's viewport. Row numbers in the pane count from 1, with 0
 * for no mark, while table rows count from 0.
 */
#include "gui/drawing/drawing_pane.h"

#include <algorithm>
#include <functional>

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>

#include "app/program.h"
#include "base/user_preferences.h"
#include "gui/app/main_window.h"
#include "gui/bom/spec_panel.h"
#include "print_qt/painter_surface.h"

namespace duno::gui {
namespace {

constexpr const char* kShownPreference = "nakres_panel";

// The drawing is a little larger than its millimetres on the screen, so that its 6-point
// labels read as well as the list's text.
constexpr double kScreenZoom = 1.15;

// A translucent red band over the list row whose pieces the pointer is on in the drawing.
class RowMark : public QWidget {
  public:
    explicit RowMark(QWidget* viewport) : QWidget(viewport) {
        setObjectName("nakres_oznacenie_riadku");
        // The band lies over the viewport, so without this it would take the mouse moves that the
        // list and the event filter need.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(178, 0, 0, 48));
        p.setPen(QColor(178, 0, 0));
        // A one-pixel outline falls one pixel beyond the rectangle's right and bottom, so it is
        // pulled in to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Points the list and the drawing at each other.
class Pointing : public QObject {
  public:
    Pointing(DrawingPane* pane, QTableWidget* grid) : QObject(pane), pane_(pane), grid_(grid) {
        mark_ = new RowMark(grid->viewport());
        grid->viewport()->setMouseTracking(true);
        grid->viewport()->installEventFilter(this);
        // Only the pane's own mouse handlers emit this signal; setMarked() does not, so a mark
        // coming from the list cannot return here as one from the drawing.
        connect(pane, &DrawingPane::markedChanged, this, [this](int row) {
            fromDrawing_ = row > 0;
            place(row);
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
            const int tableRow = grid_->rowAt(at.y());
            fromDrawing_ = false;
            mark_->hide();
            // rowAt() gives -1 below the last row, which becomes 0, no mark; table row 4 becomes
            // mark 5.
            pane_->setMarked(tableRow >= 0 ? tableRow + 1 : 0);
        } else if (e->type() == QEvent::Leave && !fromDrawing_) {
            pane_->setMarked(0);
        } else if (e->type() == QEvent::Paint || e->type() == QEvent::Resize) {
            if (fromDrawing_) place(pane_->marked());
        }
        return false;
    }

  private:
    void place(int row) {
        if (!fromDrawing_ || row <= 0 || row - 1 >= grid_->rowCount()) {
            mark_->hide();
            return;
        }
        const int y = grid_->rowViewportPosition(row - 1);
        const int h = grid_->rowHeight(row - 1);
        const QRect r(0, y, grid_->viewport()->width(), h);
        // place() also runs from paint events, so the geometry is touched only on a real change;
        // otherwise one paint could cause another.
        if (mark_->geometry() != r) mark_->setGeometry(r);
        if (!mark_->isVisible()) mark_->show();
        mark_->raise();
    }

    DrawingPane* pane_;
    QTableWidget* grid_;
    RowMark* mark_;
    bool fromDrawing_ = false;
};

}  // namespace

DrawingPane::DrawingPane(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName("nakres_komina");
    setMouseTracking(true);
    setMinimumWidth(380);
    // Promises Qt that every pixel gets painted, which the white fill in paintEvent() keeps.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// At 96 dpi this is 96 / 25.4 * 1.15, about 4.35 pixels per millimetre, so the minimum width of
// 380 pixels shows about 87 mm.
double DrawingPane::pixelsPerMm() const {
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    return dpi / 25.4 * kScreenZoom;
}

void DrawingPane::sync() {
    // A hidden pane reads nothing; showing it syncs.
    if (!isVisible()) return;
    const TDUNO_systems& m = window_.program().DUNO_systems;
    DrawingInput in = drawing_input(m, m, m);
    if (m.otvoreny_system.empty() || m.nazov_cenovej_ponuky.empty()) in = DrawingInput{};
    if (in == input_) return;
    input_ = std::move(in);
    update();
}

// Emits nothing, so callers that must tell the list emit markedChanged themselves; a hidden pane
// still records the row.
void DrawingPane::setMarked(int row) {
    if (row == marked_) return;
    marked_ = row;
    if (isVisible()) update();
}

void DrawingPane::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double ppm = pixelsPerMm();
    print_qt::PictureCache pictures;
    print_qt::PainterSurface surface(pictures);
    surface.attach_scaled(&painter, ppm);
    const DrawingFrame frame{1, 1, width() / ppm - 1, height() / ppm - 1};
    // Kept for mouseMoveEvent(), which looks up positions in millimetres with the same pixel
    // ratio.
    drawn_ = draw_chimney(input_, surface, frame, marked_);
    surface.detach();
    if (!drawn_.scale) {
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(
            rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
            input_.rows.empty()
                ? QString::fromUtf8("Nákres sa zobrazí po vytvorení komínovej zostavy.")
                : QString::fromUtf8("Nákres sa do panela nezmestí; rozšírte ho."));
    }
}

void DrawingPane::mouseMoveEvent(QMouseEvent* e) {
    const double ppm = pixelsPerMm();
    const int row = drawn_.row_at(e->position().x() / ppm, e->position().y() / ppm);
    if (row != marked_) {
        setMarked(row);
        emit markedChanged(row);
    }
}

void DrawingPane::leaveEvent(QEvent*) {
    if (marked_ == 0) return;
    setMarked(0);
    emit markedChanged(0);
}

void install_drawing_pane(MainWindow& window) {
    QWidget* gridArea = window.panel("grid_area");
    auto* spec = gridArea ? gridArea->findChild<SpecPanel*>() : nullptr;
    if (!spec || !spec->grid()) return;
    QWidget* list = spec->grid();
    // The box layout that holds the list, however deep the panel nests it.
    std::function<QBoxLayout*(QLayout*)> holder = [&](QLayout* l) -> QBoxLayout* {
        // Items that are widgets or spacers have no layout and arrive here as null.
        if (!l) return nullptr;
        if (auto* box = qobject_cast<QBoxLayout*>(l); box && box->indexOf(list) >= 0) return box;
        for (int i = 0; i < l->count(); ++i)
            if (QBoxLayout* b = holder(l->itemAt(i)->layout())) return b;
        return nullptr;
    };
    QBoxLayout* column = holder(spec->layout());
    if (!column) return;
    const int at = column->indexOf(list);
    const std::string folder = window.program().DUNO_systems.cesta;

    // The list and the drawing side by side; the button column stays when the drawing hides.
    auto* split = new QSplitter(Qt::Horizontal, list->parentWidget());
    split->setObjectName("nakres_splitter");
    split->setChildrenCollapsible(false);
    // The splitter takes over the list's place and its sizing: in the smallest window the
    // header and the bar keep their room and the list scrolls in what is left.
    split->setSizePolicy(list->sizePolicy());
    split->setMinimumHeight(list->minimumHeight());
    // The index was taken while the list was still in the column; adding the list to the splitter
    // next moves it out, leaving the splitter in its place.
    column->insertWidget(at, split, 1);
    split->addWidget(list);
    auto* side = new QWidget;
    side->setObjectName("nakres_strana");
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(2, 0, 0, 0);
    sideLayout->setSpacing(2);
    auto* button = new QToolButton(side);
    button->setObjectName("TL_nakres");
    button->setText(QString::fromUtf8("Nákres"));
    button->setToolTip(QString::fromUtf8("Zobraziť alebo skryť nákres komína"));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    sideLayout->addWidget(button, 0, Qt::AlignRight);
    auto* pane = new DrawingPane(window, side);
    sideLayout->addWidget(pane, 1);
    auto* filler = new QWidget(side);  // holds the button at the top while the pane hides
    sideLayout->addWidget(filler, 1);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto show = [=](bool on) {
        // Goes before sync(), which returns at once for a hidden pane.
        pane->setVisible(on);
        filler->setVisible(!on);
        side->setMaximumWidth(on ? QWIDGETSIZE_MAX : button->sizeHint().width() + 4);
        if (on) {
            pane->sync();
            const int total = split->width();
            if (total > 0) {
                // The drawing gets two fifths, but not less than its minimum plus 4: of 1200
                // pixels it takes 480, of 800 it takes 384 instead of 320.
                const int w = std::max(pane->minimumWidth() + 4, total * 2 / 5);
                split->setSizes({total - w, w});
            }
        }
    };
    const bool shown = read_preference(folder, kShownPreference, "0") == "1";
    // Set before the toggled handler is connected, so restoring the choice does not write it back;
    // show() is called directly because setting false on an unchecked button would emit nothing
    // anyway.
    button->setChecked(shown);
    show(shown);
    QObject::connect(button, &QToolButton::toggled, pane, [=, &window](bool on) {
        show(on);
        write_preference(window.program().DUNO_systems.cesta, kShownPreference, on ? "1" : "0");
    });

    new Pointing(pane, spec->grid());
    window.addRefreshStep([pane] { pane->sync(); });
}

}  // namespace duno::gui
