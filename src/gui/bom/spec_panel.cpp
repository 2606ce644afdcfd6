#include "gui/bom/spec_panel.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/program.h"
#include "bom/bom_rows.h"
#include "gui/app/flow_layout.h"
#include "gui/app/key_filter.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"
#include "gui/bom/summary_panel.h"

namespace duno::gui {

namespace {

QFont grid_font(const BomGrid& g) {
    QFont f(q(g.FontName));
    f.setPointSize(g.FontSize);
    f.setBold(g.FontBold);
    return f;
}

// The edited row is still in its place: the tidy-up at a key release removes rows (a count
// typed to 0, an empty row), and the editor's row number then names another row.
bool still_the_row(const BomGrid& g, int row, const std::string& code) {
    return row < g.RowCount() && g.Cell(bom::kKod, row) == code;
}

// A figure of the price bar. Its text is selectable, so Qt sizes it by laying out a text
// document, three times for every new text. A one-line text has the same size as plain text,
// so a new figure is measured by a hidden plain label beside it; the sizes of the texts the
// figures showed are kept, shared by the figures (the price of one assembly is mostly that of
// all), and a figure that comes back (an option ticked and unticked again) is not measured
// again.
class FigureLabel : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return hints().hint; }
    QSize minimumSizeHint() const override { return hints().least; }

  protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fontKey_.clear();
        QLabel::changeEvent(e);
    }

  private:
    struct Hints {
        QSize hint, least;
    };
    const Hints& hints() const {
        // All figures are made alike, so a text's sizes differ only with the font.
        if (fontKey_.isEmpty()) fontKey_ = font().key() + QLatin1Char('\n');
        const QString key = fontKey_ + text();
        auto it = known().constFind(key);
        if (it == known().constEnd()) {
            if (known().size() >= 256) known().clear();
            it = known().insert(key, measure());
        }
        return *it;
    }
    Hints measure() const {
        const QString t = text();
        if (t.contains(QLatin1Char('\n')) || Qt::mightBeRichText(t))
            return {QLabel::sizeHint(), QLabel::minimumSizeHint()};
        if (!ruler_) {
            // A child, so that it takes the figure's style sheet and font as the figure does.
            ruler_ = new QLabel(const_cast<FigureLabel*>(this));
            ruler_->setObjectName("figure_ruler");
            ruler_->hide();
        }
        if (ruler_->font() != font()) ruler_->setFont(font());
        if (ruler_->alignment() != alignment()) ruler_->setAlignment(alignment());
        ruler_->setText(t);
        return {ruler_->sizeHint(), ruler_->minimumSizeHint()};
    }
    static QHash<QString, Hints>& known() {
        static QHash<QString, Hints> sizes;
        return sizes;
    }
    mutable QString fontKey_;
    mutable QLabel* ruler_ = nullptr;
};

}  // namespace

BomCellDelegate::BomCellDelegate(TDUNO_systems& model, QObject* parent)
    : QStyledItemDelegate(parent), m_(model) {}

void BomCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const int gridRow = index.row() + 1;
    const int col = index.column() + 1;
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    QColor bg = selected ? QColor(128, 128, 128)
                         : (gridRow % 2 == 0 ? QColor(255, 0, 0) : QColor(255, 255, 255));
    p->save();
    p->fillRect(option.rect, bg);
    p->setClipRect(option.rect);
    p->setFont(option.font);
    p->setPen(Qt::black);
    QString text = index.data(Qt::DisplayRole).toString();
    // A row without code and name (one the tidy-up removes once the focus leaves the list)
    // shows no computed zeros.
    if (!text.isEmpty() && col != bom::kKod && col != bom::kNazov &&
        index.sibling(index.row(), bom::kKod - 1).data(Qt::DisplayRole).toString().isEmpty() &&
        index.sibling(index.row(), bom::kNazov - 1).data(Qt::DisplayRole).toString().isEmpty())
        text.clear();
    // Laying out a text is most of a cell's paint, and a repaint draws the same texts in the
    // same font again: the laid-out texts are kept per font.
    if (!haveLayoutFont_ || option.font != layoutFont_ || layouts_.size() > 8192) {
        haveLayoutFont_ = true;
        layoutFont_ = option.font;
        layouts_.clear();
    }
    auto it = layouts_.constFind(text);
    if (it == layouts_.constEnd()) {
        // A static text breaks lines and expands tabs where a plain draw does not; such a
        // text is drawn as before.
        const bool oneLine =
            std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x20; });
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), option.font);
        it = layouts_.insert(text, {laid, QFontMetrics(option.font).horizontalAdvance(text),
                                    oneLine ? 0 : QFontMetrics(option.font).ascent(), oneLine});
    }
    const QRect r = option.rect;
    const int tw = it->width;
    int x = r.left() + 2;
    if (col == bom::kPocet || col == bom::kSuma)
        x = r.left() + r.width() - tw - 2;
    else if (col == bom::kCena)
        x = r.left() + (r.width() - tw) / 2;
    // Placed by its top: the baseline one ascent under the cell's top line.
    if (it->oneLine)
        p->drawStaticText(QPoint(x, r.top() + 1), it->text);
    else
        p->drawText(x, r.top() + 1 + it->ascent, text);
    p->restore();
}

bool BomCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty() &&
            QFontMetrics(option.font).horizontalAdvance(text) > option.rect.width() - 4) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QWidget* BomCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    auto* e = new QLineEdit(parent);
    editor_ = e;
    e->setFrame(false);
    e->installEventFilter(const_cast<BomCellDelegate*>(this));
    const int col = index.column() + 1, row = index.row() + 1;
    TDUNO_systems& m = m_;
    install_key_filter(e, [&m](char32_t& key) { m.Tabulka_specifikacieKeyPress(key); });
    // Escape gives the cell back the text it had when the editor opened.
    e->setProperty("cellColumn", col);
    e->setProperty("cellRow", row);
    e->setProperty("cellBefore", q(m.Tabulka_specifikacie.Cell(col, row)));
    e->setProperty("cellCode", q(m.Tabulka_specifikacie.Cell(bom::kKod, row)));
    // Typing goes into the row the edit started in; once the tidy-up has removed that row
    // (a count typed to 0, an empty row), the editor writes nowhere.
    connect(e, &QLineEdit::textEdited, e,
            [&m, col, row, code = m.Tabulka_specifikacie.Cell(bom::kKod, row)](const QString& t) {
                BomGrid& g = m.Tabulka_specifikacie;
                if (still_the_row(g, row, code)) g.SetCell(col, row, t.toStdString());
            });
    return e;
}

void BomCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* e = static_cast<QLineEdit*>(editor);
    const QString t = q(m_.Tabulka_specifikacie.Cell(index.column() + 1, index.row() + 1));
    if (e->text() != t) {  // a redraw must not move the cursor
        expect_text(e, t);
        e->setText(t);
    }
}

void BomCellDelegate::syncEditor() const {
    QLineEdit* e = editor_;
    if (!e || !e->isVisible()) return;
    const int col = e->property("cellColumn").toInt(), row = e->property("cellRow").toInt();
    const BomGrid& g = m_.Tabulka_specifikacie;
    if (!still_the_row(g, row, e->property("cellCode").toString().toStdString())) return;
    const QString t = q(g.Cell(col, row));
    if (e->text() != t) {
        expect_text(e, t);
        e->setText(t);
    }
}

bool BomCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        BomGridView::leavesGrid(static_cast<QKeyEvent*>(event))) {
        if (auto* view = qobject_cast<BomGridView*>(parent())) {
            const auto* k = static_cast<QKeyEvent*>(event);
            view->leave(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* e = qobject_cast<QLineEdit*>(watched)) {
            const int col = e->property("cellColumn").toInt();
            const int row = e->property("cellRow").toInt();
            const QString before = e->property("cellBefore").toString();
            // The row may have left the grid since (a count typed to 0 is tidied away at its
            // key release): the old text goes back only into the row it came from.
            if (still_the_row(m_.Tabulka_specifikacie, row,
                              e->property("cellCode").toString().toStdString()))
                m_.Tabulka_specifikacie.SetCell(col, row, before.toStdString());
            expect_text(e, before);
            e->setText(before);
            emit keyReleased();  // the editor closes before the release: recalculate now
        }
    } else if (event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat()) emit keyReleased();
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

BomGridView::BomGridView(TDUNO_systems& model, QWidget* parent)
    : QTableWidget(parent),
      m_(model),
      delegate_(new BomCellDelegate(model, this)),
      input_(new GridInput(this)) {
    setObjectName("Tabulka_specifikacie");
    setItemDelegate(delegate_);
    setColumnCount(BomGrid::kColumns - 1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background: rgb(192,192,192); border: 0px; border-right: 1px solid "
        "gray; border-bottom: 1px solid gray; padding-left: 2px; }");
    verticalHeader()->setStyleSheet(
        "QHeaderView::section { background: rgb(192,192,192); border: 0px; border-bottom: 1px "
        "solid "
        "gray; }");
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCornerButtonEnabled(false);

    // The user's hand goes to the grid's events through the binder, in model cells.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (drawing_ || row < 0 || col < 0) return;
        emit input_->cellSelected(col + 1, row + 1);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { emit input_->cellDoubleClicked(col + 1, row + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { emit input_->titleClicked(col + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (drawing_ || size <= 0) return;
        m_.Tabulka_specifikacie.ColWidths[static_cast<size_t>(col + 1)] = size;
    });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (drawing_) return;
        {
            // The header only shows the drag; the rows move in the model.
            QSignalBlocker block(verticalHeader());
            verticalHeader()->moveSection(to, from);
        }
        BomGrid& g = m_.Tabulka_specifikacie;
        move_row(g, from + 1, to + 1);
        g.Row = to + 1;
        emit changed();
    });
    connect(delegate_, &BomCellDelegate::keyReleased, this, [this] { fullRefresh(); });
    // Entering or leaving the grid (its cell editor counts as inside) runs the full refresh.
    // Focus cleared (the application deactivated, a widget went away) is no user's move.
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (!old || !now) return;
            auto inside = [this](QWidget* w) { return w == this || isAncestorOf(w); };
            if (inside(old) != inside(now)) fullRefresh();
        });
}

BomGridView::~BomGridView() { disconnect(focusWatch_); }

void BomGridView::fullRefresh() {
    // A grid hidden with the focus in it (the quotation was closed) recalculates nothing: it
    // would write titles and zero totals into the reset window.
    if (drawing_ || !isVisible()) return;
    emit input_->keyReleased();
}

bool BomGridView::leavesGrid(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           (e->modifiers() & Qt::ControlModifier);
}

void BomGridView::keyPressEvent(QKeyEvent* e) {
    if (leavesGrid(e)) {
        leave(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void BomGridView::keyReleaseEvent(QKeyEvent* e) {
    QTableWidget::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) fullRefresh();
}

bool BomGridView::viewportEvent(QEvent* e) {
    // The view's width changes with the window and with its vertical scroll bar.
    if (e->type() == QEvent::Resize) {
        const bool was = drawing_;
        drawing_ = true;
        fitColumns();
        drawing_ = was;
    }
    return QTableWidget::viewportEvent(e);
}

void BomGridView::doItemsLayout() {
    if (!quietLayout_) {
        QTableWidget::doItemsLayout();
        return;
    }
    // The rows are laid out; draw() asks for what changed to be drawn.
    QWidget* view = viewport();
    const bool was = view->testAttribute(Qt::WA_UpdatesDisabled);
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableWidget::doItemsLayout();
    view->setAttribute(Qt::WA_UpdatesDisabled, was);
}

void BomGridView::fitColumns() {
    // The model's widths, except that the name column takes whatever the view has beyond
    // the other columns: a wide window shows long names instead of an empty band. A column
    // the user drags keeps the width the model then holds.
    const BomGrid& g = m_.Tabulka_specifikacie;
    int others = 0;
    for (int c = 1; c < BomGrid::kColumns; ++c) {
        const int w = g.ColWidths[static_cast<size_t>(c)];
        if (w >= 0 && c != bom::kNazov) others += w;
    }
    for (int c = 1; c < BomGrid::kColumns; ++c) {
        int w = g.ColWidths[static_cast<size_t>(c)];
        const bool hidden = w < 0;
        if (c == bom::kNazov && !hidden) w = std::max(w, viewport()->width() - others);
        if (isColumnHidden(c - 1) != hidden) setColumnHidden(c - 1, hidden);
        if (!hidden && columnWidth(c - 1) != w) setColumnWidth(c - 1, w);
    }
}

void BomGridView::draw() {
    drawing_ = true;
    BomGrid& g = m_.Tabulka_specifikacie;
    const QFont f = grid_font(g);
    const bool fontChanged = font() != f;
    if (fontChanged) {
        setFont(f);
        horizontalHeader()->setFont(f);
    }
    if (toolTip() != q(g.Hint)) setToolTip(q(g.Hint));

    const int rows = std::max(0, g.DataRows());
    // Only the rows whose texts changed are drawn again, and the band a shorter list leaves
    // (the colours and the hidden zeros follow from a row's place and its own texts).
    // Anything else that changes the picture draws all of it.
    const int rowsBefore = rowCount();
    bool whole = fontChanged;
    const int scrolledX = horizontalScrollBar()->value(), scrolledY = verticalScrollBar()->value();
    if (rowsBefore != rows) {
        // The view lays its rows out at once, without drawing all of it for the count.
        quietLayout_ = true;
        setRowCount(rows);
        executeDelayedItemsLayout();
        quietLayout_ = false;
    }
    std::vector<int> changedRows;
    for (int c = 1; c < BomGrid::kColumns; ++c) {
        QTableWidgetItem* h = horizontalHeaderItem(c - 1);
        if (!h) setHorizontalHeaderItem(c - 1, h = new QTableWidgetItem);
        if (h->text() != q(g.Cell(c, 0))) h->setText(q(g.Cell(c, 0)));
    }
    for (int r = 0; r < rows; ++r) {
        QTableWidgetItem* vh = verticalHeaderItem(r);
        if (!vh) setVerticalHeaderItem(r, vh = new QTableWidgetItem(""));
        bool changed = r >= rowsBefore;
        for (int c = 1; c < BomGrid::kColumns; ++c) {
            QTableWidgetItem* it = item(r, c - 1);
            if (!it) setItem(r, c - 1, it = new QTableWidgetItem);
            const QString t = q(g.Cell(c, r + 1));
            if (it->text() != t) {
                it->setText(t);
                changed = true;
            }
        }
        if (changed) changedRows.push_back(r);
    }

    // Column 0 is the fixed column drawn by the vertical header.
    verticalHeader()->setFixedWidth(std::max(0, g.ColWidths[0]));
    fitColumns();
    // A heading wider than its column shows whole as its tooltip.
    headingWidths_.resize(BomGrid::kColumns);
    for (int c = 1; c < BomGrid::kColumns; ++c) {
        QTableWidgetItem* h = horizontalHeaderItem(c - 1);
        HeadingWidth& known = headingWidths_[c];
        if (known.width < 0 || known.text != h->text() ||
            known.font != horizontalHeader()->font()) {
            known.text = h->text();
            known.font = horizontalHeader()->font();
            known.width = horizontalHeader()->fontMetrics().horizontalAdvance(known.text);
        }
        const bool cut = !isColumnHidden(c - 1) && known.width > columnWidth(c - 1) - 6;
        const QString tip = cut ? h->text() : QString();
        if (h->toolTip() != tip) h->setToolTip(tip);
    }

    const GridOptions& o = g.Options;
    const EditTriggers triggers =
        o.Editing ? (o.AlwaysShowEditor ? QAbstractItemView::CurrentChanged : NoEditTriggers) |
                        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                  : QAbstractItemView::NoEditTriggers;
    if (editTriggers() != triggers) setEditTriggers(triggers);
    const auto behaviour = o.RowSelect ? SelectRows : SelectItems;
    if (selectionBehavior() != behaviour) {
        setSelectionBehavior(behaviour);
        whole = true;
    }
    setSelectionMode(SingleSelection);
    const auto resize = o.ColSizing ? QHeaderView::Interactive : QHeaderView::Fixed;
    if (horizontalHeader()->sectionResizeMode(0) != resize) {
        horizontalHeader()->setSectionResizeMode(resize);
        whole = true;
    }
    verticalHeader()->setSectionsMovable(o.RowMoving);
    horizontalHeader()->setSectionsClickable(o.TitleClick);
    setTabKeyNavigation(o.Tabs);

    delegate_->syncEditor();
    g.clamp_current();
    if (rows > 0 && (currentRow() != g.Row - 1 || currentColumn() != g.Col - 1)) {
        const int col = std::clamp(g.Col, 1, BomGrid::kColumns - 1) - 1;
        setCurrentCell(g.Row - 1, col);
    }
    QWidget* view = viewport();
    // A moved view shows other rows in every place.
    whole = whole || horizontalScrollBar()->value() != scrolledX ||
            verticalScrollBar()->value() != scrolledY;
    if (whole) {
        view->update();
    } else {
        QRegion dirty;
        for (int r : changedRows)
            dirty += QRect(0, rowViewportPosition(r), view->width(), rowHeight(r));
        if (rows < rowsBefore) {
            const int end = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
            dirty += QRect(0, end, view->width(), view->height() - end);
        }
        if (!dirty.isEmpty()) view->update(dirty);
    }
    drawing_ = false;
}

SpecPanel::SpecPanel(MainWindow& window, QWidget* parent)
    : QWidget(parent), window_(window), m_(window.program().DUNO_systems) {
    setObjectName("spec_panel");
    Binder& b = window.binder();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // Price view, number of assemblies and the summary of one and of all assemblies. The
    // figures of one assembly and of all sit in two rows with their columns lined up; the
    // parts of the bar flow onto a second line where the window is too narrow for one.
    auto* bar = new QWidget(this);
    auto* flow = new FlowLayout(bar, 14, 2);
    flow->setContentsMargins(4, 2, 4, 2);
    auto fixedLabel = [](const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        return l;
    };
    auto* choice = new QWidget(bar);
    auto* choiceLayout = new QHBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QComboBox(choice);
    view->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    b.bind(m_.LA_maloobchod, view);
    choiceLayout->addWidget(view);
    choiceLayout->addSpacing(4);
    choiceLayout->addWidget(fixedLabel("Množstvo zostáv:", choice));
    auto* count = new QComboBox(choice);
    b.bind(m_.SPC_CB_mnozstvo, count);
    choiceLayout->addWidget(count);
    flow->addWidget(choice);

    auto* figures = new QWidget(bar);
    auto* barLayout = new QGridLayout(figures);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setHorizontalSpacing(4);
    barLayout->setVerticalSpacing(0);
    auto addValue = [&](QGridLayout* grid, QWidget* parent, int row, int col, Control& value,
                        const char* unit) {
        auto* l = new FigureLabel(parent);
        l->setStyleSheet("font-weight: bold;");
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        b.bind(value, l);
        grid->addWidget(l, row, col);
        grid->addWidget(fixedLabel(QString::fromUtf8(unit), parent), row, col + 1);
    };
    auto addFigures = [&](int row, const char* caption, Control& noVat, Control& withVat,
                          Control& weight) {
        barLayout->addWidget(fixedLabel(QString::fromUtf8(caption), figures), row, 0);
        addValue(barLayout, figures, row, 1, noVat, "€ bez DPH,");
        addValue(barLayout, figures, row, 3, withVat, "€ s DPH,");
        addValue(barLayout, figures, row, 5, weight, "kg");
    };
    addFigures(0, "1 ks:", m_.SPC_LA_cena_bez_DPH, m_.SPC_LA_cena_s_DPH, m_.SPC_LA_Hmotnost);
    addFigures(1, "Spolu:", m_.SPC_LA_cena_bez_DPH_v, m_.SPC_LA_cena_s_DPH_v, m_.SPC_LA_Hmotnost_v);
    flow->addWidget(figures);

    auto* heightPart = new QWidget(bar);
    auto* heightLayout = new QGridLayout(heightPart);
    heightLayout->setContentsMargins(0, 0, 0, 0);
    heightLayout->setHorizontalSpacing(4);
    heightLayout->addWidget(fixedLabel("Výška:", heightPart), 0, 0);
    addValue(heightLayout, heightPart, 0, 1, m_.SPC_vyska, "m");
    heightLayout->setRowStretch(1, 1);
    flow->addWidget(heightPart);

    // The recalculation button keeps the bar's right end.
    auto* end = new QWidget(bar);
    end->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* endLayout = new QHBoxLayout(end);
    endLayout->setContentsMargins(0, 0, 0, 0);
    endLayout->addStretch(1);
    auto* refresh = new QPushButton(end);
    b.bind(m_.TL_prepocitaj, refresh);
    endLayout->addWidget(refresh);
    flow->addWidget(end);
    layout->addWidget(bar);

    grid_ = new BomGridView(m_, this);
    // In the smallest window the header and the bar keep their room; the list scrolls in
    // what is left.
    grid_->setMinimumHeight(40);
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    b.bind(m_.grid_events, grid_->input());
    layout->addWidget(grid_, 1);
    connect(grid_, &BomGridView::changed, this, [this] { window_.refresh(); });

    menu_ = new QMenu(this);
    menu_->setObjectName("pop_SPEC_menu");
    for (const auto& entry : m_.pop_SPEC_menu_items()) {
        if (!entry.item) {
            menu_->addSeparator();
            continue;
        }
        QAction* a = menu_->addAction(q(entry.item->Caption));
        a->setCheckable(entry.item == &m_.CH_BM_auto);
        if (*entry.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            grid_->addAction(a);
        }
        b.bind(*entry.item, a);
    }
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The row under the mouse becomes the current row, so the menu acts on it.
        const QModelIndex at = grid_->indexAt(pos);
        if (at.isValid()) grid_->setCurrentCell(at.row(), at.column());
        menu_->exec(grid_->viewport()->mapToGlobal(pos));
    });

    window.addRefreshStep([this] { draw(); });
}

void SpecPanel::draw() { grid_->draw(); }

void install_spec_panels(MainWindow& window) {
    QWidget* gridArea = window.panel("grid_area");
    auto* layout = new QVBoxLayout(gridArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SpecPanel(window, gridArea));
    new SummaryPanel(window);
}

}  // namespace duno::gui
