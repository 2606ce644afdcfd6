/*
 * Edits the register's customers in a window with a search line, a table and three fields. Each
 * action first asks reachable() for the register, so one that has gone is noticed at once and no
 * pointer to it is kept between actions. Choosing a row copies it to the fields; add() and edit()
 * read the fields back through typed(), check the name with known() and save, while remove() goes
 * by the chosen row. After a change reload() rebuilds the table, and add() and edit() pick the
 * saved customer again with select().
 */
#include "gui/register/customers_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {
namespace {

std::string typed_text(const QLineEdit* e) { return e->text().trimmed().toStdString(); }

}  // namespace

CustomersWindow::CustomersWindow(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
    // show_customers() finds the window again by this name, so the two texts must stay the same.
    setObjectName("Odberatelia");
    setWindowTitle("Odberatelia");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName("Odberatelia_hladaj");
    search_->setPlaceholderText("Hľadať podľa mena odberateľa");
    search_->setClearButtonEnabled(true);
    top->addWidget(new QLabel("Hľadať:", this));
    top->addWidget(search_, 1);
    layout->addLayout(top);

    table_ = new QTreeWidget(this);
    table_->setObjectName("Odberatelia_tabulka");
    table_->setColumnCount(3);
    table_->setHeaderLabels({"Meno", "Kontakt", "E-mail"});
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setAlternatingRowColors(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->header()->setResizeContentsPrecision(100);
    layout->addWidget(table_, 1);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("Odberatelia_meno");
    contact_ = new QLineEdit(this);
    contact_->setObjectName("Odberatelia_kontakt");
    email_ = new QLineEdit(this);
    email_->setObjectName("Odberatelia_email");
    form->addRow("Meno:", name_);
    form->addRow("Kontakt:", contact_);
    form->addRow("E-mail:", email_);
    layout->addLayout(form);

    auto* bottom = new QHBoxLayout;
    note_ = new QLabel(this);
    note_->setObjectName("Odberatelia_poznamka");
    note_->setWordWrap(true);
    add_ = new QPushButton("Pridať", this);
    add_->setObjectName("Odberatelia_pridat");
    edit_ = new QPushButton("Upraviť", this);
    edit_->setObjectName("Odberatelia_upravit");
    remove_ = new QPushButton("Zmazať", this);
    remove_->setObjectName("Odberatelia_zmazat");
    // The note on a row of its own: a register's reason can take two lines.
    bottom->addStretch(1);
    bottom->addWidget(add_);
    bottom->addWidget(edit_);
    bottom->addWidget(remove_);
    layout->addWidget(note_);
    layout->addLayout(bottom);

    connect(search_, &QLineEdit::textChanged, this, [this] { reload(); });
    // A click fills the fields again even on the current row, whose fields may have been typed
    // over since.
    const auto show = [this](QTreeWidgetItem* item) {
        // Clearing the table leaves no current item; the fields then keep their text, so a search
        // does not wipe what was typed in them.
        if (!item) return;
        name_->setText(item->text(0));
        contact_->setText(item->text(1));
        email_->setText(item->text(2));
    };
    connect(table_, &QTreeWidget::currentItemChanged, this, show);
    connect(table_, &QTreeWidget::itemClicked, this, show);
    connect(add_, &QPushButton::clicked, this, [this] { add(); });
    connect(edit_, &QPushButton::clicked, this, [this] { edit(); });
    connect(remove_, &QPushButton::clicked, this, [this] { remove(); });
    resize(720, 480);
}

// Null means the register cannot be had: the reason is in the note and the three buttons are off.
// They come back on at the next call that succeeds, which a change of the search text brings about
// through reload().
reg::Register* CustomersWindow::reachable() {
    std::string error;
    reg::Register* r = main_.program().register_of_folder().get(error);
    if (!r) note_->setText(q("Register ponúk nie je dostupný: " + error));
    for (QWidget* w : {static_cast<QWidget*>(add_), static_cast<QWidget*>(edit_),
                       static_cast<QWidget*>(remove_)})
        w->setEnabled(r != nullptr);
    return r;
}

// The table is emptied before the register is asked, so a failure leaves the reason in the note
// and no outdated rows. The current row is lost as well.
void CustomersWindow::reload() {
    table_->clear();
    reg::Register* r = reachable();
    if (!r) return;
    std::vector<reg::Customer> list;
    if (!r->customers(search_->text().toStdString(), kShownRows, list)) {
        note_->setText(q("Zoznam odberateľov sa nepodarilo načítať: " + r->error()));
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const reg::Customer& c : list)
        items << new QTreeWidgetItem(QStringList{q(c.name), q(c.contact), q(c.email)});
    table_->addTopLevelItems(items);
    for (int c = 0; c < 3; ++c) table_->resizeColumnToContents(c);
    // The name column gets at least 220 pixels: contents of 140 give 220, contents of 300 stay
    // 300.
    table_->setColumnWidth(0, std::max(table_->columnWidth(0), 220));
    note_->setText(QString("Odberateľov: %1").arg(list.size()));
}

bool CustomersWindow::typed(reg::Customer& c) {
    c = {typed_text(name_), typed_text(contact_), typed_text(email_)};
    if (!c.name.empty()) return true;
    main_.program().platform.dialogs.message("Zadajte meno odberateľa.");
    return false;
}

// The query can return other names too, so only an exact match counts: with "Alfa Plus" in the
// list, "Alfa" is still free. A false result also covers a failed query, which has already shown
// its message; ok tells the two apart.
bool CustomersWindow::known(reg::Register& r, const std::string& name, bool& ok) {
    std::vector<reg::Customer> list;
    ok = r.customers(name, kShownRows, list);
    if (!ok) {
        main_.program().platform.dialogs.message("Zoznam odberateľov sa nepodarilo načítať: " +
                                                 r.error());
        return false;
    }
    for (const reg::Customer& c : list)
        if (c.name == name) return true;
    return false;
}

// Making the row current also refills the fields from it. When the search text keeps the customer
// out of the table, nothing is chosen.
void CustomersWindow::select(const std::string& name) {
    for (int i = 0; i < table_->topLevelItemCount(); ++i)
        if (table_->topLevelItem(i)->text(0) == q(name)) {
            table_->setCurrentItem(table_->topLevelItem(i));
            return;
        }
}

void CustomersWindow::add() {
    reg::Register* r = reachable();
    reg::Customer c;
    if (!r || !typed(c)) return;
    Dialogs& dialogs = main_.program().platform.dialogs;
    bool ok = false;
    // Adding over a known name would quietly replace that customer's contact.
    if (known(*r, c.name, ok)) {
        dialogs.message("Odberateľ „" + c.name +
                        "“ už v zozname je. Jeho údaje zmeníte tlačidlom Upraviť.");
        return;
    }
    // Here known() said no because it could not look; going on would save without the check for a
    // duplicate.
    if (!ok) return;
    if (!r->set_customer(c)) {
        dialogs.message("Odberateľa sa nepodarilo uložiť: " + r->error());
        return;
    }
    reload();
    select(c.name);
}

void CustomersWindow::edit() {
    reg::Register* r = reachable();
    if (!r) return;
    Dialogs& dialogs = main_.program().platform.dialogs;
    QTreeWidgetItem* item = table_->currentItem();
    if (!item) {
        dialogs.message("Vyberte odberateľa v zozname.");
        return;
    }
    reg::Customer c;
    if (!typed(c)) return;
    // The row still holds the stored name while the field may hold a new one; this is the name to
    // remove on a renaming.
    const std::string old = item->text(0).toStdString();
    if (c.name != old) {
        bool ok = false;
        if (known(*r, c.name, ok)) {
            dialogs.message("Odberateľ „" + c.name + "“ už v zozname je. Zvoľte iné meno.");
            return;
        }
        if (!ok) return;
    }
    // A new name is the new customer set first, so a failure never loses the old one.
    if (!r->set_customer(c) || (c.name != old && !r->remove_customer(old))) {
        dialogs.message("Odberateľa sa nepodarilo uložiť: " + r->error());
        // The new name may have been saved and only the removal of the old one failed; the table
        // then has to show both.
        reload();
        return;
    }
    reload();
    select(c.name);
}

void CustomersWindow::remove() {
    reg::Register* r = reachable();
    if (!r) return;
    Dialogs& dialogs = main_.program().platform.dialogs;
    QTreeWidgetItem* item = table_->currentItem();
    if (!item) {
        dialogs.message("Vyberte odberateľa v zozname.");
        return;
    }
    // The row decides what is removed, not the name field, which may have been typed over.
    const std::string name = item->text(0).toStdString();
    if (dialogs.confirm(
            "Vymazať odberateľa „" + name + "“ zo zoznamu? Uložené ponuky sa tým nezmenia.",
            DialogButtons::YesNo) != DialogResult::Yes)
        return;
    if (!r->remove_customer(name)) {
        dialogs.message("Odberateľa sa nepodarilo vymazať: " + r->error());
        return;
    }
    // reload() leaves the fields alone, so the removed customer would stay in them.
    name_->clear();
    contact_->clear();
    email_->clear();
    reload();
}

CustomersWindow* show_customers(MainWindow& main) {
    auto* w = main.findChild<CustomersWindow*>("Odberatelia");
    if (!w) w = new CustomersWindow(main);
    // A window from an earlier call keeps its search text, but its rows are read again because the
    // register may have changed meanwhile.
    w->reload();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace duno::gui
