#pragma once

#include <vector>

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>

namespace duno {
class TDUNO_systems;
}

class QLineEdit;
class QMenu;

namespace duno::gui {

class GridInput;
class MainWindow;

// Draws the BOM grid cells as the original grid did: its font, silver titles, grey for the
// selected cell, red on even rows, white otherwise, and the alignment of each column.
class BomCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    BomCellDelegate(TDUNO_systems& model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The model is written as the user types; the closing editor has nothing left to write.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    // A cell whose text is wider than its column shows it whole as its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // An open cell editor shows its cell as the model holds it now: a recalculation at a key
    // release (the running metres recount a pipe) may have rewritten it.
    void syncEditor() const;

  signals:
    void keyReleased() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TDUNO_systems& m_;
    mutable QPointer<QLineEdit> editor_;
    struct LaidOut {
        QStaticText text;
        int width;
        int ascent;    // for a text drawn plainly
        bool oneLine;  // drawn as the static text
    };
    mutable bool haveLayoutFont_ = false;
    mutable QFont layoutFont_;
    mutable QHash<QString, LaidOut> layouts_;
};

// The BOM grid: row 0 of the model is the horizontal header, column 0 (the fixed column,
// where rows are dragged) the vertical header; table cell (r, c) is model cell (c + 1, r + 1).
class BomGridView : public QTableWidget {
    Q_OBJECT
  public:
    BomGridView(TDUNO_systems& model, QWidget* parent = nullptr);
    ~BomGridView() override;
    // Model to widget.
    void draw();
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid, whose Tab moves from cell to cell.
    static bool leavesGrid(const QKeyEvent* e);
    void leave(bool forward) { QAbstractScrollArea::focusNextPrevChild(forward); }
    // The user's input, for the binder.
    GridInput* input() const { return input_; }

  signals:
    // The user dragged a row: everything must be redrawn.
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void doItemsLayout() override;

  private:
    void fullRefresh();
    void fitColumns();

    TDUNO_systems& m_;
    BomCellDelegate* delegate_;
    GridInput* input_;
    bool drawing_ = false;
    // A row count that draw() sets lays out without drawing the whole view.
    bool quietLayout_ = false;
    QMetaObject::Connection focusWatch_;
    // Each heading's width in the header's font, measured again only when either changes.
    struct HeadingWidth {
        QString text;
        QFont font;
        int width = -1;
    };
    std::vector<HeadingWidth> headingWidths_;
};

// The BOM panel: price view, number of assemblies, the assembly summary and the grid with
// its pop-up menu.
class SpecPanel : public QWidget {
    Q_OBJECT
  public:
    SpecPanel(MainWindow& window, QWidget* parent);
    BomGridView* grid() const { return grid_; }

  private:
    void draw();

    MainWindow& window_;
    TDUNO_systems& m_;
    BomGridView* grid_;
    QMenu* menu_;
};

// Builds the BOM panel and the summary band into the main window's containers.
void install_spec_panels(MainWindow& window);

}  // namespace duno::gui
