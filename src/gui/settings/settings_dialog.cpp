/*
 * Builds the settings form in code and ties its fields to a model through a binder. After an input
 * the binder calls back, refresh() brings widgets and tabs in line with the model, and the dialog
 * accepts itself once the model is no longer visible. Showing it runs the model's FormShow()
 * before that same refresh, so the user sees the current values.
 */
#include "gui/settings/settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/app/qt_platform.h"
#include "settings/nastavenia.h"

namespace duno::gui {

// The model is held by reference and must outlive the dialog. cesta is joined directly to the
// picture paths, so it has to end with a separator.
SettingsDialog::SettingsDialog(TNastavenia& model, const std::string& cesta, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), model_(model), binder_(this) {
    setObjectName("Nastavenia");
    setWindowTitle(q(model.Self.Caption));
    setFixedSize(model.Self.Width, model.Self.Height);
    setWindowOpacity(250.0 / 255.0);
    setStyleSheet("QDialog { background: white; border: 1px solid #8aa4bd; }");
    // The button's handler does not close the dialog itself: clearing Self.Visible in the model is
    // the signal, checked here after the input has been handled.
    binder_.setAfterInput([this] {
        refresh();
        if (!model_.Self.Visible) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);

    auto* main = new QWidget;
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(16, 12, 16, 12);
    auto* logo = new QLabel;
    logo->setObjectName("nastavenia_logo");
    QPixmap pic(qpath(cesta + "obr\\nastavenia_logo.jpg"));
    if (!pic.isNull())
        logo->setPixmap(pic.scaledToHeight(80, Qt::SmoothTransformation));
    else
        logo->setText(
            "<span style='font-size:20px; font-weight:600; color:#17324d'>DUNO komínové "
            "systémy</span>");
    mainLayout->addWidget(logo);
    // Two decorative pictures of the installation: a banner under the logo and a roof beside
    // the form; a missing one leaves its place empty.
    auto picture = [&cesta](const char* name, const char* file, QSize size) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setFixedSize(size);
        QPixmap pic(qpath(cesta + "obr\\" + file));
        // The whole picture fits inside the box without distortion: 1320 x 160 in a 660 x 40 box
        // is scaled by 0.25 to 330 x 40. The label keeps its fixed size either way, so the layout
        // does not shift.
        if (!pic.isNull())
            l->setPixmap(pic.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return l;
    };
    mainLayout->addWidget(picture("nastavenia_obr1", "nastavenia_obr1.jpg", QSize(660, 40)));
    mainLayout->addSpacing(8);
    // The heading of the two user lines stands beside the first of them, in line with the
    // other captions.
    auto* heading = new QLabel("Informácie o používateľovi:");
    heading->setStyleSheet("font-weight: 600;");
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(6);
    // Creates and binds a field in one step; the form layout gives it a parent when the row is
    // added.
    auto edit = [this](Control& c) {
        auto* e = new QLineEdit;
        binder_.bind(c, e);
        return e;
    };
    form->addRow(heading, edit(model.Ed_n1));
    form->addRow("", edit(model.Ed_n2));
    form->addRow("kontakt:", edit(model.Ed_kontakt));
    form->addRow("email:", edit(model.Ed_mail));
    form->addRow("identifikačné údaje:", edit(model.ED_ident));
    auto* formRow = new QHBoxLayout;
    formRow->addLayout(form, 1);
    formRow->addSpacing(16);
    formRow->addWidget(picture("nastavenia_obr2", "nastavenia_obr2.jpg", QSize(150, 180)), 0,
                       Qt::AlignTop);
    mainLayout->addLayout(formRow);
    mainLayout->addStretch(1);
    auto* save = new QPushButton;
    binder_.bind(model.Button1, save);
    save->setDefault(true);
    mainLayout->addWidget(save, 0, Qt::AlignRight);
    tabs_->addTab(main, q(model.TabHlavne.Caption));

    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    auto* skonto = new QCheckBox;
    binder_.bind(model.CHB_skonto, skonto);
    otherLayout->addWidget(skonto);
    otherLayout->addStretch(1);
    tabs_->addTab(other, q(model.TabOstatne.Caption));
    tabs_->addTab(new QWidget, q(model.TabAdmin.Caption));
}

void SettingsDialog::refresh() {
    binder_.refresh();
    // Tabs are addressed by the order in which the constructor adds them: 0 main, 1 other, 2
    // admin. Inserting one means changing these numbers.
    tabs_->setTabVisible(1, model_.TabOstatne.Visible);
    tabs_->setTabVisible(2, model_.TabAdmin.Visible);
}

// FormShow() must precede refresh(), which copies out what it prepared. The first tab is selected
// at each showing, whichever was open before.
void SettingsDialog::showEvent(QShowEvent* e) {
    model_.FormShow();
    refresh();
    tabs_->setCurrentIndex(0);
    // Centres on the area free of the taskbar. For 1920 x 1040 the centre is (959, 519); a 700 x
    // 500 dialog has its own at (349, 249), so it moves to (610, 270).
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace duno::gui
