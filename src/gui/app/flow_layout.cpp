#include "gui/app/flow_layout.h"

#include <algorithm>
#include <vector>

#include <QWidget>

namespace duno::gui {

namespace {

// Only what its own size policy says: a widget item would also count a child's wish to grow.
bool expanding(const QLayoutItem* item) {
    if (const QWidget* w = item->widget())
        return w->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    return item->expandingDirections() & Qt::Horizontal;
}

// The width an item asks for on a line: its hint, or its minimum when it may shrink.
int baseWidth(const QLayoutItem* item) {
    return expanding(item) ? item->minimumSize().width() : item->sizeHint().width();
}

int itemHeight(const QLayoutItem* item, int width) {
    if (item->hasHeightForWidth())
        return std::max(item->minimumSize().height(), item->heightForWidth(width));
    return item->sizeHint().height();
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addWidget(QWidget* widget) {
    addChildWidget(widget);
    addItem(new QWidgetItem(widget));
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    invalidate();
    return items_.takeAt(index);
}

void FlowLayout::invalidate() {
    for (Height& h : heights_) h = Height();
    QLayout::invalidate();
}

int FlowLayout::heightForWidth(int width) const {
    for (const Height& h : heights_)
        if (h.width == width) return h.height;
    Height& h = heights_[nextHeight_];
    nextHeight_ = (nextHeight_ + 1) % kHeights;
    h.height = arrange(QRect(0, 0, width, 0), false);
    h.width = width;
    return h.height;
}

QSize FlowLayout::minimumSize() const {
    // As wide as its widest item, each item on a line of its own.
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) width = std::max(width, baseWidth(item));
    const QMargins m = contentsMargins();
    width += m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize FlowLayout::sizeHint() const {
    // Everything on one line.
    int width = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        ++shown;
    }
    const QMargins m = contentsMargins();
    width += std::max(0, shown - 1) * hSpacing_ + m.left() + m.right();
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int room = std::max(1, area.width());
    // Each item's measures once per arrangement: a widget's hints walk its whole layout.
    std::vector<QLayoutItem*> shown;
    std::vector<int> base;
    std::vector<char> grows;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) {
            shown.push_back(item);
            grows.push_back(expanding(item));
            base.push_back(baseWidth(item));
        }

    int y = area.top();
    size_t first = 0;
    while (first < shown.size()) {
        // Take items onto the line while they fit; the first always goes.
        size_t end = first;
        int used = 0;
        while (end < shown.size()) {
            const int w = base[end] + (end > first ? hSpacing_ : 0);
            if (end > first && used + w > room) break;
            used += w;
            ++end;
        }
        // What is left goes to the expanding items of the line, shared evenly.
        std::vector<int> widths;
        int stretchers = 0;
        for (size_t i = first; i < end; ++i) {
            widths.push_back(base[i]);
            if (grows[i]) ++stretchers;
        }
        int spare = std::max(0, room - used);
        for (size_t i = first; i < end && stretchers > 0; ++i) {
            if (!grows[i]) continue;
            QLayoutItem* item = shown[i];
            const int extra = spare / stretchers;
            int& w = widths[i - first];
            w = std::min(w + extra, std::max(w, item->maximumSize().width()));
            spare -= extra;
            --stretchers;
        }
        int lineHeight = 0;
        for (size_t i = first; i < end; ++i) {
            const int w = std::min(widths[i - first], room);
            widths[i - first] = w;
            lineHeight = std::max(lineHeight, itemHeight(shown[i], w));
        }
        if (apply) {
            int x = area.left();
            for (size_t i = first; i < end; ++i) {
                const int w = widths[i - first];
                const int h =
                    shown[i]->hasHeightForWidth() ? lineHeight : shown[i]->sizeHint().height();
                // Fields and captions of one height sit on the line's middle.
                const int top = y + (lineHeight - h) / 2;
                shown[i]->setGeometry(QRect(x, top, w, h));
                x += w + hSpacing_;
            }
        }
        y += lineHeight + vSpacing_;
        first = end;
    }
    if (!shown.empty()) y -= vSpacing_;
    return y - area.top() + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace duno::gui
