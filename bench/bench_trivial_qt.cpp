// The yardstick of the cold start: the least a Qt Widgets program does to show one input box.
// scripts/bench-cold-start.sh times it against the program's start to its password window.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle("bench_trivial_qt");
    edit.show();
    return app.exec();
}
