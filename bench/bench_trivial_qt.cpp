// The yardsticks of the cold start: the least a Qt Widgets program does to show one input box,
// and (--password-box) the least it does to show the password window the program shows: the
// same Fusion input dialog with its OK/Zrušiť buttons and their icons.
// scripts/bench-cold-start.sh times both against the program's start to its password window.
#include <cstring>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--password-box") == 0) {
        QApplication::setStyle("Fusion");
        QInputDialog dlg;
        dlg.setWindowTitle("bench_trivial_qt");
        dlg.setLabelText("Zadajte heslo:");
        dlg.setTextEchoMode(QLineEdit::Password);
        dlg.setOkButtonText("OK");
        dlg.setCancelButtonText("Zrušiť");
        return dlg.exec();
    }
    QLineEdit edit;
    edit.setWindowTitle("bench_trivial_qt");
    edit.show();
    return app.exec();
}
