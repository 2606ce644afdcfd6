/*
 * Loads pictures by path and shows them on widgets in the screen's own pixels. PictureSet keeps
 * the path it last drew for each widget, and refresh() touches only those whose control's Text has
 * changed since.
 */
#include "gui/app/picture_set.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "gui/app/qt_platform.h"

namespace duno::gui {

QPixmap sharp_picture(const QPixmap& picture, QSize logical, qreal dpr) {
    if (picture.isNull() || logical.isEmpty()) return picture;
    const QSize device = logical * dpr;
    // Only at ratio 1 can an exact fit go back untouched; otherwise the ratio must be set. A
    // 100x50 picture for 200x200 at 1.5 becomes 300x150 device pixels, drawn as 200x100.
    if (device == picture.size() && dpr == 1.0) return picture;
    QPixmap out = picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(dpr);
    return out;
}

void PictureSet::add(Control& control, QWidget* widget, bool scaled) {
    entries_.push_back({&control, widget, scaled, std::string()});
}

void PictureSet::refresh() {
    for (Entry& e : entries_) {
        if (e.control->Text == e.shown) continue;
        e.shown = e.control->Text;
        QPixmap pic(qpath(e.shown));
        if (auto* b = qobject_cast<QAbstractButton*>(e.widget)) {
            b->setIcon(pic.isNull() ? QIcon() : QIcon(pic));
            continue;
        }
        auto* l = qobject_cast<QLabel*>(e.widget);
        if (!l) continue;
        if (pic.isNull()) {
            l->clear();
        } else {
            // Scaled into the label, or at its own size, in the screen's pixels either way.
            l->setPixmap(
                sharp_picture(pic, e.scaled ? l->size() : pic.size(), l->devicePixelRatioF()));
        }
    }
}

}  // namespace duno::gui
