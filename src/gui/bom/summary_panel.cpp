/*
 * Builds the band of figures under a quotation once, in the constructor, and then keeps it in step
 * with the model. Model controls are tied to their widgets through the window's Binder, so nearly
 * all figures travel through those bindings without code here. Two things are handled by hand in
 * draw(), which runs as one of the window's refresh steps: the colour of one euro sign and the
 * date in the picker. A date picked by the user goes the other way, through the dateChanged
 * handler into the model. The handler and draw() share drawing_, which tells a date set by a
 * redraw from one the user chose.
 */
#include "gui/bom/summary_panel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program.h"
#include "gui/app/key_filter.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {

namespace {

// The band holds nine rows of figures; slim fields keep it low so the BOM grid above keeps
// its rows at 768 pixels of screen height.
constexpr int kFieldHeight = 20;

// Compares addresses, not contents: a control counts as listed only when the list holds that very
// object.
bool contains(const std::vector<Control*>& list, const Control* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

// The window is the QObject parent and so deletes this object, while the widgets belong to the two
// panels. Both panels must already exist in the window, since layouts are put on or into them
// here.
SummaryPanel::SummaryPanel(MainWindow& window)
    : QObject(&window), window_(window), m_(window.program().DUNO_systems) {
    setObjectName("summary_panel");
    Binder& b = window.binder();
    QWidget* sumar = window.panel("Panel_sumar");
    QWidget* skonto = window.panel("Panel_skonto");
    auto* band = new QHBoxLayout(sumar);
    band->setContentsMargins(10, 5, 10, 5);

    // The label starts without text and is given none here; what it shows has to come through the
    // binding.
    auto label = [&](Control& c, QWidget* parent) {
        auto* l = new QLabel(parent);
        b.bind(c, l);
        return l;
    };
    // Size and alignment are set after the bind, so they override whatever the binding may have
    // set. Amounts use the default width of 80, percentages pass 40.
    auto edit = [&](Control& c, QWidget* parent, int width = 80) {
        auto* e = new QLineEdit(parent);
        b.bind(c, e);
        e->setFixedSize(width, kFieldHeight);
        e->setAlignment(Qt::AlignRight);
        // Only fields the model lists as numeric get the key filter; a new amount field missing
        // from number_fields() would take any character.
        if (contains(m_.number_fields(), &c)) install_key_filter(e, &TDUNO_systems::ZA_ED_KeyPress);
        return e;
    };
    // These signs are plain text without a binding, so draw() never recolours them.
    auto euro = [&](QWidget* parent) { return new QLabel("€", parent); };

    // Validity date.
    auto* datePart = new QWidget(sumar);
    auto* dateLayout = new QGridLayout(datePart);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dateLayout->setVerticalSpacing(2);
    dateLayout->addWidget(label(m_.ZA_LA_platnost, datePart), 0, 0);
    picker_ = new QDateEdit(datePart);
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat("d.M.yyyy");
    picker_->setFixedHeight(kFieldHeight);
    b.bind(m_.Datum_settt, picker_);
    dateLayout->addWidget(picker_, 0, 1);
    auto* validity = new QLineEdit(datePart);
    b.bind(m_.Datum_platnosti, validity);
    // The width comes from the picker's size hint, read after its display format is set, so the
    // two date boxes line up.
    validity->setFixedSize(picker_->sizeHint().width(), kFieldHeight);
    dateLayout->addWidget(validity, 1, 1);
    // The validity date and the skonto share the band's left column, so the band fits the
    // program's smallest window.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(datePart);
    band->addLayout(left);
    band->addStretch(1);
    // dateChanged is also emitted by setDate(), hence the drawing_ test. The connection is made
    // after the bind above, so a date set during binding does not get here. The date is stored
    // before the control is fired, so whatever that sets off finds the new date in the model.
    connect(picker_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (drawing_) return;
        m_.picker_date = LocalTime{d.year(), d.month(), d.day()};
        window_.binder().fire(m_.Datum_settt, true);
    });

    // Totals: caption, percentage, amount without VAT, amount with VAT.
    auto* totals = new QWidget(sumar);
    totals->setObjectName("sumar_ceny");
    auto* g = new QGridLayout(totals);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    auto* noVat = new QLabel("bez DPH", totals);
    auto* withVat = new QLabel("s DPH", totals);
    g->addWidget(noVat, 0, 3, Qt::AlignRight);
    g->addWidget(withVat, 0, 5, Qt::AlignRight);

    // Columns are 0 caption, 1 percentage, 2 its sign, 3 amount without VAT, 4 euro, 5 amount with
    // VAT, 6 euro. Row 0 holds the headings, so counting starts at 1 and each block steps on by
    // one, ending at 9; a block put in between shifts the later ones by itself.
    int row = 1;
    g->addWidget(label(m_.ZA_cena_zostam, totals), row, 0);
    g->addWidget(edit(m_.ZA_ED_cena_material, totals), row, 3);
    // Kept in a member because draw() changes its colour on a redraw.
    euro_ = label(m_.LabelEuro1, totals);
    g->addWidget(euro_, row, 4);
    g->addWidget(edit(m_.ZA_ED_cena_materialDPH, totals), row, 5);
    g->addWidget(euro(totals), row, 6);

    ++row;
    g->addWidget(label(m_.ZA_LA_zlava, totals), row, 0);
    g->addWidget(edit(m_.ZA_ED_zlava, totals, 40), row, 1);
    g->addWidget(label(m_.ZA_LA_zlava_percento, totals), row, 2);
    g->addWidget(edit(m_.ZA_ED_cena_material_zlava, totals), row, 3);
    g->addWidget(edit(m_.ZA_ED_cena_material_zlavaDPH, totals), row, 5);

    ++row;
    g->addWidget(label(m_.ZA_LA_zlava2, totals), row, 0);
    g->addWidget(edit(m_.ZA_ED_zlava2, totals, 40), row, 1);
    g->addWidget(label(m_.LA_percento_znak, totals), row, 2);

    ++row;
    g->addWidget(label(m_.SU_LA_doprava, totals), row, 0);
    g->addWidget(edit(m_.SU_doprava, totals), row, 3);
    g->addWidget(euro(totals), row, 4);
    g->addWidget(edit(m_.SU_dopravaDPH, totals), row, 5);
    g->addWidget(euro(totals), row, 6);

    ++row;
    g->addWidget(label(m_.SU_LA_montaz, totals), row, 0);
    g->addWidget(edit(m_.SU_montaz, totals), row, 3);
    g->addWidget(euro(totals), row, 4);
    g->addWidget(edit(m_.SU_montazDPH, totals), row, 5);
    g->addWidget(euro(totals), row, 6);

    ++row;
    // Not made by edit(), as this is a name and not a figure: it stays left-aligned, takes any
    // text and has only a minimum width, so it can grow across columns 0 to 2.
    auto* name = new QLineEdit(totals);
    b.bind(m_.SU_ED1_ine, name);
    name->setMinimumWidth(200);
    name->setFixedHeight(kFieldHeight);
    g->addWidget(name, row, 0, 1, 3);
    g->addWidget(edit(m_.SU_ED2_ine, totals), row, 3);
    g->addWidget(euro(totals), row, 4);
    g->addWidget(edit(m_.SU_ED2_ineDPH, totals), row, 5);
    g->addWidget(euro(totals), row, 6);

    ++row;
    auto* express = new QCheckBox(totals);
    b.bind(m_.CB_ex_dor, express);
    g->addWidget(express, row, 0, 1, 3);
    g->addWidget(edit(m_.SU_ED2_expressDPH, totals), row, 5);
    g->addWidget(label(m_.LabelEuro_express, totals), row, 6);

    ++row;
    g->addWidget(label(m_.ZA_LA_cena_bez_DPH, totals), row, 0);
    auto* total = label(m_.ZA_LA_h_cena_bez_DPH, totals);
    total->setStyleSheet("font-weight: bold;");
    g->addWidget(total, row, 3, Qt::AlignRight);
    g->addWidget(euro(totals), row, 4);

    ++row;
    g->addWidget(label(m_.ZA_LA_cena_s_DPH, totals), row, 0);
    g->addWidget(edit(m_.ZA_ED_DPH, totals, 40), row, 1);
    g->addWidget(label(m_.ZA_LA_DPH_percento, totals), row, 2);
    auto* totalVat = label(m_.ZA_LA_h_cena_s_DPH, totals);
    totalVat->setStyleSheet("font-weight: bold;");
    g->addWidget(totalVat, row, 5, Qt::AlignRight);
    g->addWidget(euro(totals), row, 6);
    // Room the band has to spare widens the caption column, and with it the field for the
    // name of the extra item.
    g->setColumnStretch(0, 1);
    // The stretch of 4 against the 1 of the empty space before it gives the totals most of the
    // spare width, up to 640 pixels.
    totals->setMaximumWidth(640);
    band->addWidget(totals, 4);

    // Skonto panel.
    auto* s = new QGridLayout(skonto);
    s->setContentsMargins(0, 0, 0, 0);
    s->setVerticalSpacing(1);
    s->addWidget(label(m_.SKONTO_LA, skonto), 0, 0);
    s->addWidget(edit(m_.SKONTO_ED_vyska, skonto, 40), 0, 1);
    s->addWidget(label(m_.SKONTO_LA_vyska, skonto), 0, 2, Qt::AlignRight);
    s->addWidget(euro(skonto), 0, 3);
    s->addWidget(label(m_.SKONTO_LA_cena_bez_DPH, skonto), 1, 0);
    s->addWidget(label(m_.SKONTO_LA_bez_dpH, skonto), 1, 2, Qt::AlignRight);
    s->addWidget(euro(skonto), 1, 3);
    s->addWidget(label(m_.SKONTO_LA_cena_s_DPH, skonto), 2, 0);
    auto* skontoVat = label(m_.SKONTO_LA_vyska_s_dph, skonto);
    skontoVat->setStyleSheet("font-weight: bold;");
    s->addWidget(skontoVat, 2, 2, Qt::AlignRight);
    s->addWidget(euro(skonto), 2, 3);
    s->setColumnMinimumWidth(0, 90);
    s->setColumnMinimumWidth(2, 70);
    // Row 3 is empty and takes the spare height, which keeps the three rows above close together.
    s->setRowStretch(3, 1);
    left->addWidget(skonto);
    left->addStretch(1);

    // The quotation's own commands at the band's right end.
    auto* commands = new QWidget(sumar);
    commands->setObjectName("sumar_tlacidla");
    auto* c = new QVBoxLayout(commands);
    c->setContentsMargins(16, 0, 0, 0);
    c->setSpacing(6);
    // The buttons get neither a caption nor a click handler here; the binding is their only link
    // to the model.
    for (Control* button : {&m_.TL_ulozit_zavriet, &m_.TL_nova_ponuka, &m_.Button7}) {
        auto* pb = new QPushButton(commands);
        b.bind(*button, pb);
        pb->setMinimumWidth(150);
        c->addWidget(pb);
    }
    c->addStretch(1);
    band->addWidget(commands, 0, Qt::AlignTop);

    // Registered last, because draw() uses euro_ and picker_ without a null test.
    window.addRefreshStep([this] { draw(); });
}

void SummaryPanel::draw() {
    // setDate() below emits dateChanged before it returns, so the flag has to stay up until then.
    // Without it a mere redraw would write the date back and fire the control as if the user had
    // picked it.
    drawing_ = true;
    const Rgb c = m_.euro_sign_color();
    const QString css =
        QString("color: rgb(%1,%2,%3); font-weight: bold;").arg(c.r).arg(c.g).arg(c.b);
    // Setting a style sheet makes Qt restyle the widget even when the text is the same, so it is
    // compared first.
    if (euro_->styleSheet() != css) euro_->setStyleSheet(css);
    const LocalTime shown = m_.Datum_settt_shown();
    const QDate d(shown.year, shown.month, shown.day);
    // A date that is not a real one, such as month 0, leaves the picker as it was.
    if (d.isValid() && picker_->date() != d) picker_->setDate(d);
    drawing_ = false;
}

}  // namespace duno::gui
