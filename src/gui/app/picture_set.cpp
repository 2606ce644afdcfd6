#include "gui/app/picture_set.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "gui/app/qt_platform.h"

namespace duno::gui {

QPixmap sharp_picture(const QPixmap& picture, QSize logical, qreal dpr) {
    if (picture.isNull() || logical.isEmpty()) return picture;
    const QSize device = logical * dpr;
    if (device == picture.size() && dpr == 1.0) return picture;
    QPixmap out = picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(dpr);
    return out;
}

PictureSet::PictureSet() = default;

PictureSet::~PictureSet() {
    if (worker_.joinable()) worker_.join();
}

void PictureSet::add(Control& control, QWidget* widget, bool scaled) {
    entries_.push_back({&control, widget, scaled, std::string()});
}

void PictureSet::draw(Entry& e, const QPixmap& pic) {
    if (auto* b = qobject_cast<QAbstractButton*>(e.widget)) {
        b->setIcon(pic.isNull() ? QIcon() : QIcon(pic));
        return;
    }
    auto* l = qobject_cast<QLabel*>(e.widget);
    if (!l) return;
    if (pic.isNull()) {
        l->clear();
    } else {
        // Scaled into the label, or at its own size, in the screen's pixels either way.
        l->setPixmap(sharp_picture(pic, e.scaled ? l->size() : pic.size(), l->devicePixelRatioF()));
    }
}

void PictureSet::refresh() {
    std::vector<QString> later;
    for (Entry& e : entries_) {
        if (e.control->Text == e.shown) continue;
        if (e.batch == batch_ && e.batch != 0) collect();  // a newer picture replaces it
        e.shown = e.control->Text;
        e.batch = 0;
        if (!e.widget->isVisible() && !e.shown.empty()) {
            e.batch = batch_ + 1;
            later.push_back(qpath(e.shown));
            e.widget->installEventFilter(this);
            continue;
        }
        draw(e, QPixmap(qpath(e.shown)));
    }
    if (later.empty()) return;
    collect();
    ++batch_;
    for (QString& p : later) reads_.push_back({std::move(p), QImage()});
    // Read as QPixmap(path) reads: the same reader, the picture made into a pixmap here.
    worker_ = std::thread([this] {
        for (Read& r : reads_) QImageReader(r.path).read(&r.image);
    });
    QMetaObject::invokeMethod(
        this, [this] { collect(); }, Qt::QueuedConnection);
}

void PictureSet::collect() {
    if (!worker_.joinable()) return;
    worker_.join();
    for (Entry& e : entries_) {
        if (e.batch != batch_) continue;
        e.batch = 0;
        e.widget->removeEventFilter(this);
        const QString path = qpath(e.shown);
        for (const Read& r : reads_)
            if (r.path == path) {
                draw(e, QPixmap::fromImage(r.image));
                break;
            }
    }
    reads_.clear();
}

bool PictureSet::eventFilter(QObject* watched, QEvent* event) {
    // A widget that shows before the worker is done waits for its picture.
    if (event->type() == QEvent::Show) collect();
    return QObject::eventFilter(watched, event);
}

}  // namespace duno::gui
