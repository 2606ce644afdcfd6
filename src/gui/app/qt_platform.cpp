/*
 * Carries out in Qt what the models ask of the desktop: messages and questions, file choices,
 * opening files and web pages, and showing windows. QtDialogs builds each box on the stack, runs
 * it modally over the window owner() picks and turns the outcome into plain results. DesktopShell
 * hands targets to the system and reports a failure through the dialogs. QtWindowHost maps window
 * models to widgets, so a model must be registered before it can be shown. Text crosses between
 * std::string and QString as UTF-8.
 */
#include "gui/app/qt_platform.h"

#include <utility>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>

#include "app/program.h"
#include "base/funkcie.h"
#include "gui/app/focus_style.h"
#include "gui/app/main_window.h"

namespace duno::gui {

QString q(const std::string& s) { return QString::fromStdString(s); }

void set_application_style(const QString& key) { apply_focus_style(key); }

// The style set by apply_focus_style() is a proxy around the chosen one, so the name is read from
// its base; a style without a proxy gives its own name.
QString application_style_name() {
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    return proxy && proxy->baseStyle() ? proxy->baseStyle()->name() : QApplication::style()->name();
}

QString qpath(const std::string& pathText) {
    return QString::fromStdString(to_path(pathText).string());
}

namespace {
const char* kTitle = "DUNO Systems";

// Messages may break lines with a carriage return alone, as the original boxes did.
QString message_text(const std::string& text) {
    // The pair has to be replaced first: otherwise "a\r\nb" would end up with two line breaks
    // instead of one.
    QString t = q(text);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// A text taller than most of the screen (a long list of changed rows) scrolls inside the box,
// so the box and its buttons stay on the screen.
void fit_to_screen(QMessageBox& box) {
    // The label is found by the object name Qt gives it inside a message box. If it is not found,
    // the box keeps its normal layout.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !screen || !box.layout()) return;
    // On a screen with 1000 usable pixels, text up to 600 high stays a plain label; a taller one
    // gets a scroll area exactly 600 high.
    const int most = screen->availableGeometry().height() * 3 / 5;
    if (label->sizeHint().height() <= most) return;
    auto* scroll = new QScrollArea;
    scroll->setObjectName("DUNO_message_scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The swap must come before setWidget(), while the label still has its place in the layout.
    // replaceWidget() hands the old layout item to the caller, who has to delete it.
    delete box.layout()->replaceWidget(label, scroll);
    scroll->setWidget(label);
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    // The horizontal bar is off, so the width must hold the whole label and the vertical bar
    // beside it, or the ends of lines would be cut.
    scroll->setMinimumSize(label->sizeHint().width() + bar + 4, most);
    scroll->setMaximumHeight(most);
}
}  // namespace

void slovak_dialog_buttons(QWidget* dialog) {
    static const std::pair<QDialogButtonBox::StandardButton, const char*> texts[] = {
        {QDialogButtonBox::Ok, "OK"},
        {QDialogButtonBox::Cancel, "Zrušiť"},
        {QDialogButtonBox::Close, "Zavrieť"},
        {QDialogButtonBox::Yes, "Áno"},
        {QDialogButtonBox::No, "Nie"},
        {QDialogButtonBox::Apply, "Použiť"},
        {QDialogButtonBox::Reset, "Obnoviť"},
        {QDialogButtonBox::Help, "Pomocník"},
        {QDialogButtonBox::Save, "Uložiť"},
        {QDialogButtonBox::Open, "Otvoriť"},
        {QDialogButtonBox::Abort, "Prerušiť"},
        {QDialogButtonBox::Ignore, "Ignorovať"},
        {QDialogButtonBox::RestoreDefaults, "Predvolené"}};
    // The search covers nested boxes too, and button() gives null for a button a box lacks. Only
    // buttons that exist at the time of the call are renamed, so call this once the dialog is
    // complete.
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (const auto& [which, text] : texts)
            if (QPushButton* b = box->button(which)) b->setText(QString::fromUtf8(text));
}

QWidget* QtDialogs::owner() const {
    // A box opened from a visible child window of the main window belongs to that child, so it
    // appears above it. An active window that is neither parent_ nor its direct child is passed
    // over in favour of parent_.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && parent_ &&
        (active == parent_ || active->parentWidget() == parent_))
        return active;
    return parent_;
}

void QtDialogs::message(const std::string& text) {
    QMessageBox box(QMessageBox::Information, kTitle, message_text(text), QMessageBox::Ok, owner());
    box.setObjectName("DUNO_message");
    fit_to_screen(box);
    box.exec();
}

// Shows only the buttons of the requested set and returns the one that ended the box. The texts
// are set through null checks, because button() finds only the buttons this set contains.
DialogResult QtDialogs::confirm(const std::string& text, DialogButtons buttons) {
    QMessageBox::StandardButtons b;
    switch (buttons) {
        case DialogButtons::Ok:
            b = QMessageBox::Ok;
            break;
        case DialogButtons::OkCancel:
            b = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case DialogButtons::YesNo:
            b = QMessageBox::Yes | QMessageBox::No;
            break;
        case DialogButtons::YesNoCancel:
            b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case DialogButtons::AbortIgnore:
            b = QMessageBox::Abort | QMessageBox::Ignore;
            break;
    }
    QMessageBox box(QMessageBox::Question, kTitle, message_text(text), b, owner());
    box.setObjectName("DUNO_confirm");
    fit_to_screen(box);
    if (auto* yes = box.button(QMessageBox::Yes)) yes->setText("Áno");
    if (auto* no = box.button(QMessageBox::No)) no->setText("Nie");
    if (auto* cancel = box.button(QMessageBox::Cancel)) cancel->setText("Zrušiť");
    if (auto* abort = box.button(QMessageBox::Abort)) abort->setText("Prerušiť");
    if (auto* ignore = box.button(QMessageBox::Ignore)) ignore->setText("Ignorovať");
    switch (box.exec()) {
        case QMessageBox::Ok:
            return DialogResult::Ok;
        case QMessageBox::Yes:
            return DialogResult::Yes;
        case QMessageBox::No:
            return DialogResult::No;
        case QMessageBox::Abort:
            return DialogResult::Abort;
        case QMessageBox::Ignore:
            return DialogResult::Ignore;
        // The Cancel button lands here, along with any result that has no case of its own.
        default:
            return DialogResult::Cancel;
    }
}

// `value` is both the proposed text and the answer; it is written only when the box is accepted,
// so a cancelled box leaves the caller's text as it was.
bool QtDialogs::input(const std::string& title, const std::string& prompt, std::string& value,
                      bool password) {
    QInputDialog dlg(owner());
    dlg.setObjectName("DUNO_input");
    dlg.setProperty(kNoButtonIcons, true);  // before the box makes its buttons
    dlg.setWindowTitle(q(title));
    dlg.setLabelText(q(prompt));
    dlg.setTextValue(q(value));
    dlg.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dlg.setOkButtonText("OK");
    dlg.setCancelButtonText("Zrušiť");
    // The box sizes itself to the short prompt; a password needs room to be typed.
    if (auto* edit = dlg.findChild<QLineEdit*>()) edit->setMinimumWidth(300);
    if (dlg.exec() != QDialog::Accepted) return false;
    value = dlg.textValue().toStdString();
    return true;
}

bool QtDialogs::openFile(const FileDialogOptions& options, std::string& path) {
    return fileDialog(options, false, path);
}

bool QtDialogs::saveFile(const FileDialogOptions& options, std::string& path) {
    return fileDialog(options, true, path);
}

// Serves both openFile() and saveFile(); `save` switches the mode, the object name and the caption
// of the accept button. `path` is written only when a file was chosen.
bool QtDialogs::fileDialog(const FileDialogOptions& o, bool save, std::string& path) {
    QFileDialog dlg(owner(), q(o.title));
    dlg.setObjectName(save ? "DUNO_save" : "DUNO_open");
    // "Description|*.ext" in Qt's form "Description (*.ext)".
    QStringList filters;
    const QStringList parts = q(o.filter).split('|');
    // Parts are taken in pairs, and an odd one at the end is dropped. "Text|*.txt;*.log" becomes
    // "Text (*.txt *.log)", since Qt separates patterns with blanks.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    dlg.setNameFilters(filters);
    dlg.setDefaultSuffix(q(o.defaultExtension));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes the name of a file that does not exist too; a save over an
    // existing file asks nothing, the old version becomes its backup.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setLabelText(QFileDialog::Accept, save ? "Uložiť" : "Otvoriť");
    dlg.setLabelText(QFileDialog::Reject, "Zrušiť");
    dlg.setLabelText(QFileDialog::LookIn, "Priečinok:");
    dlg.setLabelText(QFileDialog::FileName, "Názov súboru:");
    dlg.setLabelText(QFileDialog::FileType, "Typ súboru:");
    if (!o.initialFolder.empty()) dlg.setDirectory(qpath(o.initialFolder));
    const QFileInfo proposed(qpath(o.fileName));
    // The starting folder is chosen in order: the model's initial folder, then the folder in the
    // proposed file name, then the quotations' folder if it exists. A bare file name has the path
    // ".", which counts as no folder.
    if (o.initialFolder.empty() && !o.fileName.empty() && proposed.path() != ".") {
        dlg.setDirectory(proposed.path());
    } else if (o.initialFolder.empty()) {
        // Where the model leaves the choice to the dialog, it starts among the quotations.
        if (auto* main = dynamic_cast<MainWindow*>(parent_)) {
            const QString folder = qpath(main->program().DUNO_systems.cesta_ponuky);
            if (QFileInfo(folder).isDir()) dlg.setDirectory(folder);
        }
    }
    // Only the name is passed, because the folder has been settled above.
    if (!o.fileName.empty()) dlg.selectFile(proposed.fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().first().toStdString();
    return true;
}

void DesktopShell::open(const std::string& target) {
    QString t = q(target);
    // Text containing "://" is opened as a URL as it stands; everything else is treated as a local
    // path and converted by qpath().
    const bool web = t.contains("://");
    const QUrl url = web ? QUrl(t) : QUrl::fromLocalFile(qpath(target));
    if (QDesktopServices::openUrl(url)) return;
    const QString shown = web ? t : QDir::toNativeSeparators(url.toLocalFile());
    dialogs_.message("Nepodarilo sa otvoriť:\n" + shown.toStdString() +
                     "\n\nV systéme nie je nastavený program, ktorý ho otvorí.");
}

void QtWindowHost::registerWindow(WindowModel& model, QWidget* window) {
    windows_.push_back({&model, window, {}});
}

// The widget is made on the first request for it, so a window nobody opens costs nothing at
// start-up.
void QtWindowHost::registerWindow(WindowModel& model, std::function<QWidget*()> make) {
    windows_.push_back({&model, nullptr, std::move(make)});
}

QWidget* QtWindowHost::windowFor(WindowModel& model) {
    for (Window& w : windows_) {
        if (w.model != &model) continue;
        // The factory is taken out of the entry before it runs, so it runs at most once, even if
        // it returns null or asks for the same window while building it.
        if (!w.widget && w.make) w.widget = std::exchange(w.make, nullptr)();
        return w.widget;
    }
    return nullptr;
}

void QtWindowHost::showModal(WindowModel& window) {
    // Blocks until the dialog closes. A model with no registered window, or one whose widget is
    // not a QDialog, shows nothing.
    if (auto* dlg = qobject_cast<QDialog*>(windowFor(window))) dlg->exec();
}

void QtWindowHost::show(WindowModel& window) {
    if (QWidget* w = windowFor(window)) {
        w->show();
        // show() alone does nothing for a window that is already open behind others, so it is also
        // brought forward and activated.
        w->raise();
        w->activateWindow();
    }
}

void QtWindowHost::showSplash(const std::string& picturePath, int milliseconds, int width,
                              int height) {
    // Does not block: the label lives on the heap and deletes itself when the timer closes it.
    auto* splash = new QLabel(main_, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setObjectName("DUNO_splash");
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(width, height);
    QPixmap pic(qpath(picturePath));
    if (!pic.isNull())
        splash->setPixmap(
            pic.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        splash->setText("<h2>DUNO komínové systémy</h2>");
    splash->setAlignment(Qt::AlignCenter);
    // A thin frame keeps the picture apart from the window under it.
    splash->setStyleSheet("QLabel#DUNO_splash { border: 1px solid #8aa4bd; background: white; }");
    // Centres the splash on the main window: with the centre at (960, 540), a 400x300 picture gets
    // its corner at (760, 390).
    if (main_) splash->move(main_->geometry().center() - QPoint(width / 2, height / 2));
    splash->show();
    // With the splash as the timer's context, the call is dropped if the label is destroyed
    // earlier, for instance together with the main window.
    QTimer::singleShot(milliseconds, splash, &QWidget::close);
}

void QtWindowHost::applyStyle(const std::string& styleName) {
    // A name the style factory does not list leaves the current style in place.
    if (QStyleFactory::keys().contains(q(styleName))) set_application_style(q(styleName));
}

void QtWindowHost::closeMainWindow() {
    // This goes through MainWindow::closeEvent(), so the window stays open when FormClose()
    // refuses.
    if (main_) main_->close();
}

}  // namespace duno::gui
