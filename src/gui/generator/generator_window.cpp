/*
 * Shows the generator's string grid as an editable table and writes cell edits and dragged rows or
 * columns back to it. The model's grid is the source: refresh() redraws the table from it and
 * takes the progress bar's state from the model as well. Grid row 0 holds the column titles, so
 * table row r stands for grid row r + 1. During a run the model calls back through on_progress,
 * which redraws the window between rows. The model has to outlive the window, whose destructor
 * still writes to it.
 */
#include "gui/generator/generator_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "generator/generator.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {

GeneratorWindow::GeneratorWindow(TGenerator& model, std::function<void()> afterRun, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), afterRun_(std::move(afterRun)), binder_(this) {
    setObjectName(q(model.Self.Name));
    setWindowTitle(q(model.Self.Caption));
    resize(model.Self.Width, model.Self.Height);
    binder_.setAfterInput([this] {
        refresh();
        if (afterRun_) afterRun_();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* top = new QWidget;
    top->setObjectName(q(model.Panel1.Name));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    for (Control* c : {&model.Button1, &model.Button2, &model.generovať}) {
        auto* b = new QPushButton;
        binder_.bind(*c, b);
        topLayout->addWidget(b);
    }
    auto* label = new QLabel;
    label->setStyleSheet("color: red; font-weight: bold;");
    binder_.bind(model.Label1, label);
    topLayout->addSpacing(12);
    topLayout->addWidget(label);
    topLayout->addStretch(1);
    layout->addWidget(top);

    auto* status = new QWidget;
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    bar_ = new QProgressBar;
    bar_->setObjectName(q(model.ProgressBar1.Name));
    bar_->setFormat("%v / %m");
    bar_->setMinimumWidth(200);
    row_ = new QLabel;
    binder_.bind(model.LA_riadok, row_);
    statusLayout->addWidget(bar_);
    statusLayout->addWidget(row_, 1);
    layout->addWidget(status);

    table_ = new QTableWidget;
    table_->setObjectName("PubStrGrid1");
    table_->setColumnCount(TGenerator::kColumns);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->verticalHeader()->setMinimumSectionSize(12);
    for (QHeaderView* h : {table_->horizontalHeader(), table_->verticalHeader()}) {
        h->setSectionsMovable(true);
        h->setSectionResizeMode(QHeaderView::Interactive);
    }
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(table_, 1);
    // cellChanged also fires when code sets an item, which is why cellEdited() checks drawing_.
    connect(table_, &QTableWidget::cellChanged, this, &GeneratorWindow::cellEdited);
    connect(table_->verticalHeader(), &QHeaderView::sectionMoved, this, &GeneratorWindow::rowMoved);
    connect(table_->horizontalHeader(), &QHeaderView::sectionMoved, this,
            &GeneratorWindow::columnMoved);

    model_.on_progress = [this] { progress(); };
    refresh();
}

GeneratorWindow::~GeneratorWindow() {
    // The callback holds this window's pointer, so a run after the window is gone must not find
    // it.
    model_.on_progress = nullptr;
    // The table and its headers outlive this part of the window while it is torn down.
    for (QObject* o : std::initializer_list<QObject*>{table_, table_->verticalHeader(),
                                                      table_->horizontalHeader()})
        disconnect(o, nullptr, this, nullptr);
}

void GeneratorWindow::refresh() {
    binder_.refresh();
    bar_->setVisible(model_.ProgressBar1.Visible);
    // The model carries the maximum in Height and the position in Tag: 20 and 5 read "5 / 20". The
    // range is set first because a progress bar ignores a value outside its range.
    bar_->setRange(0, model_.ProgressBar1.Height);
    bar_->setValue(model_.ProgressBar1.Tag);
    drawTable();
}

// Takes a grid row, counted from 1. Blank cells get no item until they have text, and an existing
// item is changed only if its text differs, which spares needless updates when a run redraws the
// table.
void GeneratorWindow::drawRow(int row) {
    const StringGrid& g = model_.PubStrGrid1;
    for (int c = 0; c < TGenerator::kColumns; ++c) {
        const QString text = q(g.Cell(c, row));
        QTableWidgetItem* item = table_->item(row - 1, c);
        if (!item) {
            if (text.isEmpty()) continue;
            table_->setItem(row - 1, c, new QTableWidgetItem(text));
        } else if (item->text() != text) {
            item->setText(text);
        }
    }
}

void GeneratorWindow::drawTable() {
    drawing_ = true;
    const StringGrid& g = model_.PubStrGrid1;
    QStringList titles;
    for (int c = 0; c < TGenerator::kColumns; ++c) titles << q(g.Cell(c, 0));
    table_->setHorizontalHeaderLabels(titles);
    const int rows = g.RowCount() - 1;
    if (table_->rowCount() != rows) table_->setRowCount(rows);
    for (int r = 1; r <= rows; ++r) drawRow(r);
    drawing_ = false;
}

void GeneratorWindow::cellEdited(int row, int column) {
    if (drawing_) return;
    // Table row 2, column 4 goes to grid column 4, row 3; the grid takes the column first.
    model_.PubStrGrid1.SetCell(column, row + 1, table_->item(row, column)->text().toStdString());
}

// A moved row or column moves its cells in the table itself, as in the original grid; the
// view then shows the table in its own order again.
void GeneratorWindow::rowMoved(int, int oldVisual, int newVisual) {
    StringGrid& g = model_.PubStrGrid1;
    // Only the data rows are copied, so a visual index fits the vector directly; that holds
    // because earlier moves were undone in the header.
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < TGenerator::kColumns; ++c) cells.push_back(g.Cell(c, r));
        rows.push_back(cells);
    }
    auto moved = rows[static_cast<size_t>(oldVisual)];
    rows.erase(rows.begin() + oldVisual);
    // Moving 0 to 2 in A B C D leaves B C D after the erase and B C A D after the insert, the
    // order the header shows.
    rows.insert(rows.begin() + newVisual, moved);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < TGenerator::kColumns; ++c)
            g.SetCell(c, static_cast<int>(r) + 1, rows[r][static_cast<size_t>(c)]);
    QHeaderView* h = table_->verticalHeader();
    // Without the block, moving the section back would emit sectionMoved and run this method
    // again, undoing the new order.
    const QSignalBlocker block(h);
    h->moveSection(newVisual, oldVisual);
    refresh();
}

void GeneratorWindow::columnMoved(int, int oldVisual, int newVisual) {
    StringGrid& g = model_.PubStrGrid1;
    // Starts at row 0, unlike rowMoved(), so a title travels with its column.
    for (int r = 0; r < g.RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < TGenerator::kColumns; ++c) cells.push_back(g.Cell(c, r));
        auto moved = cells[static_cast<size_t>(oldVisual)];
        cells.erase(cells.begin() + oldVisual);
        cells.insert(cells.begin() + newVisual, moved);
        for (int c = 0; c < TGenerator::kColumns; ++c)
            g.SetCell(c, r, cells[static_cast<size_t>(c)]);
    }
    QHeaderView* h = table_->horizontalHeader();
    const QSignalBlocker block(h);
    h->moveSection(newVisual, oldVisual);
    refresh();
}

// Between the rows of a run: the bar, the row being built and the rows done so far are drawn
// and the window repaints; input waits until the run ends.
void GeneratorWindow::progress() {
    refresh();
    const int r = model_.aktualny_riadok;
    if (r >= 1 && r <= table_->rowCount()) {
        table_->selectRow(r - 1);
        table_->scrollTo(table_->model()->index(r - 1, TGenerator::kSystem));
    }
    // The other windows are redrawn here only when no run is under way, not between its rows.
    if (afterRun_ && !model_.prebieha) afterRun_();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GeneratorWindow::showEvent(QShowEvent* e) {
    // The model can change while the window is hidden, so the table is redrawn before it appears.
    refresh();
    QWidget::showEvent(e);
}

void GeneratorWindow::closeEvent(QCloseEvent* e) {
    if (model_.prebieha) {  // a run ends by itself; closing now would leave it unseen
        e->ignore();
        return;
    }
    // Keeps the model's flag in step when the user closes the window directly.
    model_.Self.Visible = false;
    QWidget::closeEvent(e);
}

}  // namespace duno::gui
