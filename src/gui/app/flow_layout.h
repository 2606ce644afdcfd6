#pragma once

#include <QLayout>
#include <QList>

namespace duno::gui {

// Lays its items out left to right and starts a new line where the next one no longer fits,
// so a band of captions and fields holds in a narrow window and stays one line in a wide
// one. An item never gets less than its size hint, except an expanding one, which may go
// down to its minimum and shares the room left on its line with the other expanding items.
class FlowLayout : public QLayout {
  public:
    explicit FlowLayout(QWidget* parent = nullptr, int hSpacing = 12, int vSpacing = 4);
    ~FlowLayout() override;

    // Widgets go in as plain items: a caching item would keep the height it answered for a
    // width after the texts inside it changed.
    void addWidget(QWidget* widget);
    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

  private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
    // Heights for the last few widths asked: a parent layout asks for its minimum, its hint
    // and its actual width in turn, and every answer lays all items out again.
    struct Height {
        int width = -1;
        int height = 0;
    };
    static constexpr int kHeights = 4;
    mutable Height heights_[kHeights];
    mutable int nextHeight_ = 0;
};

}  // namespace duno::gui
