/*
 * Shows the register's quotations in a filtered table, with older revisions folded under the
 * newest. Search text, filters and header clicks all lead to reload(), which builds one query,
 * lets the register filter, sort and limit, and makes the rows anew through makeItem(). Each row
 * carries the path of its file, which setCurrentStatus() gives to the register and openItem() to
 * the program's model. kHeadings ties table columns to register columns, so the heading order, the
 * cells in makeItem() and the fixed column numbers in the code have to change together.
 */
#include "gui/register/overview_window.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/program.h"
#include "base/funkcie.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"
#include "gui/register/customers_window.h"
#include "register/overview.h"

namespace duno::gui {
namespace {

struct Heading {
    const char* title;
    reg::Column column;
};
// The position here is the table's column number. Code below uses some of them directly: 2 date, 3
// validity, 4 status, 5 customer, 10 to 13 the figures and 15 the file, so a column put in between
// shifts them.
const Heading kHeadings[] = {
    {"Číslo", reg::Column::Number},     {"Rev.", reg::Column::Revision},
    {"Dátum", reg::Column::Date},       {"Platnosť", reg::Column::Validity},
    {"Stav", reg::Column::Status},      {"Odberateľ", reg::Column::Customer},
    {"Kontakt", reg::Column::Contact},  {"E-mail", reg::Column::Email},
    {"Rad", reg::Column::Line},         {"DN", reg::Column::Diameter},
    {"Výška (m)", reg::Column::Height}, {"Zostáv", reg::Column::Assemblies},
    {"Bez DPH", reg::Column::PriceNet}, {"S DPH", reg::Column::PriceGross},
    {"Autor", reg::Column::Author},     {"Súbor", reg::Column::File},
};
constexpr int kColumnCount = static_cast<int>(std::size(kHeadings));
// Holds the path as the register gave it; the text of column 15 is its native form and is for
// reading only.
constexpr int kFileRole = Qt::UserRole + 1;

// An empty or unreadable date gives an empty cell. Day and month lose their leading zeros, so day
// 05 of month 03 begins with "5.3.".
QString date_shown(const std::string& iso) {
    const QDate d = QDate::fromString(q(iso), Qt::ISODate);
    return d.isValid() ? d.toString("d.M.yyyy") : QString();
}

// 1234.5 becomes "1234,50"; there is no grouping of thousands, so the only point replaced is the
// decimal one.
QString money(double v) { return QString::number(v, 'f', 2).replace('.', ','); }

}  // namespace

OverviewWindow::OverviewWindow(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
    setObjectName("PrehladPonuk");
    setWindowTitle("Prehľad ponúk");
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName("PrehladPonuk_hladaj");
    search_->setPlaceholderText("Hľadať: odberateľ, kontakt, e-mail, číslo, názov zostavy");
    search_->setClearButtonEnabled(true);
    status_ = new QComboBox(this);
    status_->setObjectName("PrehladPonuk_stav");
    // -1 stands for no filter: reload() passes on values from 0 up.
    status_->addItem("Všetky stavy", -1);
    for (int s = 0; s < 4; ++s) status_->addItem(reg::status_text(static_cast<reg::Status>(s)), s);
    validity_ = new QComboBox(this);
    validity_->setObjectName("PrehladPonuk_platnost");
    validity_->addItem("Každá platnosť", -1);
    validity_->addItem("Platnosť končí do 7 dní", 7);
    validity_->addItem("Platnosť končí do 30 dní", 30);
    filters->addWidget(new QLabel("Hľadať:", this));
    filters->addWidget(search_, 1);
    filters->addWidget(status_);
    filters->addWidget(validity_);
    layout->addLayout(filters);

    table_ = new QTreeWidget(this);
    table_->setObjectName("PrehladPonuk_tabulka");
    table_->setColumnCount(kColumnCount);
    QStringList titles;
    for (const Heading& h : kHeadings) titles << QString::fromUtf8(h.title);
    table_->setHeaderLabels(titles);
    table_->setRootIsDecorated(true);
    table_->setUniformRowHeights(true);
    table_->setAlternatingRowColors(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->header()->setSectionsClickable(true);
    // Column widths from the first hundred rows: measuring every row of a large register
    // would cost more than drawing them.
    table_->header()->setResizeContentsPrecision(100);
    table_->header()->setSortIndicatorShown(true);
    // This only draws the arrow, as the table does not sort by itself; it has to agree with the
    // starting values of sort_ and descending_.
    table_->header()->setSortIndicator(2, Qt::DescendingOrder);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout;
    note_ = new QLabel(this);
    note_->setObjectName("PrehladPonuk_pocet");
    setStatus_ = new QComboBox(this);
    setStatus_->setObjectName("PrehladPonuk_nastav_stav");
    // Items go in by status number, so an item's index is its status; the handler for a changed
    // current row relies on it.
    for (int s = 0; s < 4; ++s)
        setStatus_->addItem(reg::status_text(static_cast<reg::Status>(s)), s);
    auto* apply = new QPushButton("Nastaviť stav", this);
    apply->setObjectName("PrehladPonuk_nastav");
    auto* open = new QPushButton("Otvoriť", this);
    open->setObjectName("PrehladPonuk_otvorit");
    auto* customers = new QPushButton("Odberatelia ...", this);
    customers->setObjectName("PrehladPonuk_odberatelia");
    bottom->addWidget(note_, 1);
    bottom->addWidget(customers);
    bottom->addWidget(new QLabel("Stav vybranej ponuky:", this));
    bottom->addWidget(setStatus_);
    bottom->addWidget(apply);
    bottom->addWidget(open);
    layout->addLayout(bottom);

    connect(search_, &QLineEdit::textChanged, this, [this] { reload(); });
    connect(status_, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    connect(validity_, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    connect(table_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // section is the logical column, which stays right for kHeadings even when the user drags
        // columns about.
        const reg::Column c = kHeadings[section].column;
        // Compares with the old sort_, so it has to come before the next line. A second click on a
        // column turns the order round; another column starts ascending.
        descending_ = c == sort_ ? !descending_ : false;
        sort_ = c;
        table_->header()->setSortIndicator(section,
                                           descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
        reload();
    });
    connect(table_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    connect(customers, &QPushButton::clicked, this, [this] { show_customers(main_); });
    connect(open, &QPushButton::clicked, this, [this] { openItem(table_->currentItem()); });
    connect(apply, &QPushButton::clicked, this, [this] {
        setCurrentStatus(static_cast<reg::Status>(setStatus_->currentData().toInt()));
    });
    connect(table_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        reg::Status s;
        // The status is read back from the row's text and only offered in the box; nothing is
        // saved until the button is pressed.
        if (reg::status_from_text(item->text(4).toStdString(), s))
            setStatus_->setCurrentIndex(static_cast<int>(s));
    });
    connect(table_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = table_->itemAt(at);
        if (!item) return;
        // setCurrentStatus() works on the current row, so the clicked one has to become it first.
        table_->setCurrentItem(item);
        QMenu menu(this);
        menu.addAction("Otvoriť", this, [this, item] { openItem(item); });
        QMenu* status = menu.addMenu("Stav");
        for (int s = 0; s < 4; ++s)
            status->addAction(reg::status_text(static_cast<reg::Status>(s)), this,
                              [this, s] { setCurrentStatus(static_cast<reg::Status>(s)); });
        menu.exec(table_->viewport()->mapToGlobal(at));
    });
    resize(1100, 560);
}

QTreeWidgetItem* OverviewWindow::makeItem(const reg::QuotationRecord& r, const std::string& today) {
    auto* item = new QTreeWidgetItem;
    // One cell per heading, in the order of kHeadings. A line break in the customer becomes a
    // comma, since the rows share one height; diameters 80 and 50 show as "80/50", and a height
    // keeps four significant digits, so 12.5 shows as "12,5".
    const QStringList cells = {
        q(r.number),
        QString::number(r.revision),
        date_shown(r.date),
        date_shown(r.validity),
        reg::status_text(r.status),
        q(r.customer).replace('\n', ", "),
        q(r.contact),
        q(r.email),
        q(r.line),
        q(r.dn2.empty() ? r.dn1 : r.dn1 + "/" + r.dn2),
        QString::number(r.height, 'g', 4).replace('.', ','),
        QString::number(r.assemblies),
        money(r.price_net),
        money(r.price_gross),
        q(r.author),
        q(native_path(r.file)),
    };
    for (int c = 0; c < kColumnCount; ++c) item->setText(c, cells[c]);
    for (int c : {0, 1, 10, 11, 12, 13})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, kFileRole, q(r.file));
    item->setToolTip(15, q(native_path(r.file)));
    // Only offers still open with the customer count as expiring or expired.
    const bool open = r.status == reg::Status::Draft || r.status == reg::Status::Sent;
    const reg::Validity v = reg::validity_on(r.validity, today, kExpiringDays);
    if (open && v == reg::Validity::Expired) {
        for (int c = 0; c < kColumnCount; ++c) item->setForeground(c, QColor(170, 20, 20));
        item->setToolTip(3, "Platnosť ponuky uplynula.");
        item->setText(3, item->text(3) + " (uplynula)");
    } else if (open && v == reg::Validity::Expiring) {
        for (int c = 0; c < kColumnCount; ++c) item->setBackground(c, QColor(255, 228, 181));
        // The 7 is written into the text, so it has to follow kExpiringDays.
        item->setToolTip(3, "Platnosť ponuky končí do 7 dní.");
    }
    return item;
}

void OverviewWindow::reload() {
    Program& program = main_.program();
    std::string error;
    reg::Register* r = program.register_of_folder().get(error);
    table_->clear();
    if (!r) {
        note_->setText(q("Register ponúk nie je dostupný: " + error));
        return;
    }
    reg::Query query;
    query.text = search_->text().toStdString();
    if (const int s = status_->currentData().toInt(); s >= 0)
        query.statuses = {static_cast<reg::Status>(s)};
    // Read once, so the filter and the colours of the rows go by the same day even around
    // midnight.
    query.today = reg::today_iso();
    if (const int days = validity_->currentData().toInt(); days >= 0)
        query.expiring_within_days = days;
    query.sort = sort_;
    query.descending = descending_;
    // A register of years holds many thousands: the first rows show at once, one more than
    // shown tells that there are more.
    query.limit = kShownRows + 1;
    std::vector<reg::QuotationRecord> rows;
    if (!r->search(query, rows)) {
        note_->setText(q("Vyhľadávanie v registri zlyhalo: " + r->error()));
        return;
    }
    const bool more = rows.size() > static_cast<size_t>(kShownRows);
    if (more) rows.resize(kShownRows);
    // Taken before the rows are moved away below. It counts records, not top rows: a quotation
    // with three revisions and another with one give 4.
    const size_t found = rows.size();
    QList<QTreeWidgetItem*> items;
    for (const reg::OverviewRow& g : reg::group_revisions(std::move(rows))) {
        QTreeWidgetItem* top = makeItem(g.newest, query.today);
        for (const reg::QuotationRecord& older : g.older)
            top->addChild(makeItem(older, query.today));
        items << top;
    }
    table_->addTopLevelItems(items);
    // The last column, the file, is left out because a tree's header stretches it over the rest of
    // the width.
    for (int c = 0; c < kColumnCount - 1; ++c) table_->resizeColumnToContents(c);
    // The customer is what a dealer looks for first: it gets room even while empty.
    table_->setColumnWidth(5, std::max(table_->columnWidth(5), 220));
    note_->setText(more ? QString("Zobrazených prvých %1 ponúk; hľadanie alebo filter ich zúži.")
                              .arg(kShownRows)
                        : QString("Ponúk: %1").arg(found));
}

void OverviewWindow::setCurrentStatus(reg::Status s) {
    QTreeWidgetItem* item = table_->currentItem();
    if (!item) return;
    std::string error;
    reg::Register* r = main_.program().register_of_folder().get(error);
    const std::string file = item->data(0, kFileRole).toString().toStdString();
    if (!r || !r->set_status(file, s)) {
        // Without a register the reason is in error; r->error() may be asked only when r is there.
        note_->setText(q("Stav sa nepodarilo nastaviť: " + (r ? r->error() : error)));
        return;
    }
    // The one cell is changed in place, so the selection and the open branches stay as they are.
    item->setText(4, reg::status_text(s));
}

void OverviewWindow::openItem(QTreeWidgetItem* item) {
    // Null when the button is pressed with no row chosen.
    if (!item) return;
    const std::string file = item->data(0, kFileRole).toString().toStdString();
    TDUNO_systems& m = main_.program().DUNO_systems;
    m.otvor_ponuku(file);
    main_.refresh();
    // With an empty name after the call the overview stays in front.
    if (!m.nazov_cenovej_ponuky.empty()) {
        main_.raise();
        main_.activateWindow();
    }
}

OverviewWindow* show_overview(MainWindow& main) {
    auto* w = main.findChild<OverviewWindow*>("PrehladPonuk");
    if (!w) w = new OverviewWindow(main);
    // The reload comes first, so a window made by an earlier call does not appear with old rows;
    // its search text and filters are kept.
    w->reload();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace duno::gui
