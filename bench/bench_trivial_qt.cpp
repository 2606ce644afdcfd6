// The yardstick of the program's cold start: a Qt program that shows one input box and
// nothing else. Prints "shown" once the box has painted, then closes it.

#include <cstdio>

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QInputDialog dlg;
    dlg.setTextEchoMode(QLineEdit::Password);
    struct Watch : QObject {
        QDialog* dlg = nullptr;
        bool done = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!done && o == dlg && e->type() == QEvent::Paint) {
                done = true;
                QTimer::singleShot(0, dlg, [this] {
                    std::puts("shown");
                    std::fflush(stdout);
                    dlg->reject();
                });
            }
            return false;
        }
    } watch;
    watch.dlg = &dlg;
    dlg.installEventFilter(&watch);
    dlg.exec();
    return watch.done ? 0 : 1;
}
