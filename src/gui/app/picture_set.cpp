#include "gui/app/picture_set.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "gui/app/qt_platform.h"

namespace duno::gui {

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
        } else if (e.scaled) {
            l->setPixmap(pic.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            l->setPixmap(pic);
        }
    }
}

}  // namespace duno::gui
