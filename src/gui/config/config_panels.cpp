#include "gui/config/config_panels.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/program.h"
#include "base/line_families.h"
#include "gui/app/key_filter.h"
#include "gui/app/main_window.h"
#include "gui/app/picture_set.h"
#include "gui/app/qt_platform.h"

namespace duno::gui {

namespace {

// The height filter of the model on what enters an editable combo box.
void height_filter(TDUNO_systems& m, Control& c, QComboBox* box) {
    install_key_filter(box->lineEdit(),
                       [&m, &c](char32_t& key) { m.SPC_CB_vyskaKeyPress(c, key); });
}

QLabel* caption_label(const QString& text) { return new QLabel(text); }

// A picture of the installation's "obr\" folder at a fixed size; empty when it is missing.
QLabel* installation_picture(const std::string& cesta, const char* file, QSize size) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(file).section('.', 0, 0));
    l->setFixedSize(size);
    QPixmap pic(qpath(cesta + "obr\\" + file));
    if (!pic.isNull()) l->setPixmap(sharp_picture(pic, size, l->devicePixelRatioF()));
    return l;
}

// A product line's button: its picture, then its caption, which goes on in a second line
// where the button is too narrow for it in one: the bracketed description under the name,
// or else word by word, the brackets kept with their words. The button's text stays the
// caption as it is.
class LineChoiceButton : public QPushButton {
  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text = wrapped(opt);
        p.drawControl(QStyle::CE_PushButton, opt);
    }

  private:
    QString wrapped(const QStyleOptionButton& opt) const {
        int room = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).width();
        // The style sets the text 4 pixels from the icon.
        if (!opt.icon.isNull()) room -= opt.iconSize.width() + 4;
        const QFontMetrics fm = fontMetrics();
        if (fm.horizontalAdvance(opt.text) <= room) return opt.text;
        // The line's name above its description in brackets, where both fit.
        const qsizetype bracket = opt.text.indexOf(" (");
        if (bracket > 0) {
            const QString name = opt.text.left(bracket), rest = opt.text.mid(bracket + 1);
            if (fm.horizontalAdvance(name) <= room && fm.horizontalAdvance(rest) <= room)
                return name + '\n' + rest;
        }
        QStringList words;
        for (const QString& w : opt.text.split(' ', Qt::SkipEmptyParts)) {
            if (!words.isEmpty() && (words.last() == "(" || w == ")"))
                words.last() += ' ' + w;
            else
                words << w;
        }
        QStringList lines;
        for (const QString& w : words) {
            if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + ' ' + w) <= room)
                lines.last() += ' ' + w;
            else
                lines << w;
        }
        return lines.join('\n');
    }
};

}  // namespace

ConfigPanels::ConfigPanels(MainWindow& window)
    : QObject(&window), window_(window), m_(window.program().DUNO_systems) {
    // Nothing of the panels shows before the login; built at the first redraw, the password
    // window comes up without waiting for their hundreds of widgets.
    window_.addRefreshStep([this] { refresh(); });
}

void ConfigPanels::build() {
    built_ = true;
    buildLineChoice();
    buildBaseSettings();
    buildMask();
    // The new widgets take their models' state before anything shows them.
    window_.binder().refresh();
}

void ConfigPanels::refresh() {
    if (!built_) build();
    // While the user looks at the line choice, the catalogue a press reads is read ahead,
    // once the choice has been drawn.
    const bool choosing = m_.Panel_volba_systemu.Visible;
    if (choosing && !choosing_)
        if (QWidget* volba = window_.panel("Panel_volba_systemu")) volba->installEventFilter(this);
    choosing_ = choosing;
    pictures_.refresh();
    if (QTabWidget* tabs = kamirTabs_) {
        const Control* sheets[] = {&m_.TabSheetTvarnica, &m_.TabSheet2, &m_.TabSheet3,
                                   &m_.TabSheet1};
        for (int i = 0; i < 4; ++i) {
            if (tabs->isTabVisible(i) != sheets[i]->Visible)
                tabs->setTabVisible(i, sheets[i]->Visible);
            if (tabs->tabText(i) != q(sheets[i]->Caption))
                tabs->setTabText(i, q(sheets[i]->Caption));
        }
        const int want = m_.pc_kamir.ItemIndex;
        if (want >= 0 && want < 4 && tabs->currentIndex() != want && sheets[want]->Visible) {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(want);
        }
    }
    // The quick choices frame only when it holds a shown choice.
    const bool quick = m_.PPnapojenie1.Visible || m_.PPnapojenie2.Visible ||
                       m_.PPnapojenie_pocet.Visible || m_.PP_Pplastou.Visible;
    if (quick_ && quick_->isHidden() == quick) quick_->setVisible(quick);
    refreshMask();
}

// Only from the program's own wait for input, never inside a dialog's: the model may be in
// the middle of a step there. Whatever the read finds wrong, the press says.
void ConfigPanels::preloadCatalogue() {
    if (QApplication::activeModalWidget() || !m_.Panel_volba_systemu.Visible) return;
    window_.program().Databaza1.preload();
}

// The line choice: a title, the stainless lines on the left and the ceramic lines on the
// right, "späť" under them.
void ConfigPanels::buildLineChoice() {
    Binder& b = window_.binder();
    QWidget* host = window_.panel("Panel_volba_systemu");
    auto* outer = new QVBoxLayout(host);
    auto* box = new QFrame;
    box->setObjectName("volba_systemu_box");
    box->setFrameShape(QFrame::StyledPanel);
    box->setStyleSheet("#volba_systemu_box { background: #f7f9fb; }");
    outer->addStretch(1);
    outer->addWidget(box, 0, Qt::AlignHCenter);
    outer->addStretch(2);

    auto* v = new QVBoxLayout(box);
    auto* title = new QLabel;
    b.bind(m_.LA_volba_systemu, title);
    title->setStyleSheet("font-size: 18px; font-weight: 600; color: #17324d;");
    v->addWidget(title);

    auto* columns = new QHBoxLayout;
    v->addLayout(columns);
    auto button = [&](Control& c) {
        QPushButton* pb = new LineChoiceButton;
        b.bind(c, pb);
        pb->setMinimumSize(270, 52);
        pb->setIconSize(QSize(110, 44));
        pb->setCursor(Qt::PointingHandCursor);
        pb->setStyleSheet("QPushButton { text-align: left; padding: 4px 10px; }");
        pictures_.add(c, pb, false);
        return pb;
    };
    auto* left = new QVBoxLayout;
    auto* nerez = new QLabel;
    b.bind(m_.LA_nerezove_systemy, nerez);
    nerez->setStyleSheet("font-weight: 600;");
    left->addWidget(nerez);
    auto* right = new QGridLayout;
    auto* keramika = new QLabel;
    b.bind(m_.LA_keramicke_systemy, keramika);
    keramika->setStyleSheet("font-weight: 600;");
    right->addWidget(keramika, 0, 0, 1, 2);
    int ceramic = 0;
    for (const LineButton& lb : m_.line_buttons()) {
        QPushButton* pb = button(*lb.button);
        if (is_nerez(lb.line)) {
            left->addWidget(pb);
        } else {
            right->addWidget(pb, 1 + ceramic / 2, ceramic % 2);
            ++ceramic;
        }
    }
    left->addStretch(1);
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);

    auto* back = new QPushButton;
    b.bind(m_.btSpat, back);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(back);
    bottom->addStretch(1);
    v->addLayout(bottom);
}

// The base settings: diameter, height and the line's own choices on the left, the quick
// choices and the KAMIR tabs in the middle, the assembly drawing on the right edge.
void ConfigPanels::buildBaseSettings() {
    Binder& b = window_.binder();
    QWidget* host = window_.panel("Panel_zakladne_nastavenia");
    host->setMinimumWidth(700);
    host->setMaximumWidth(900);
    // Drawn in whole pixels, so its edges show at every scale of the desktop.
    host->setStyleSheet("QFrame#Panel_zakladne_nastavenia { border: 1px solid #9aa6b2; }");
    auto* v = new QVBoxLayout(host);
    v->setContentsMargins(8, 6, 8, 6);
    auto* title = new QLabel(q(m_.Panel_zakladne_nastavenia.Caption));
    title->setObjectName("zakladne_nastavenia_titulok");
    title->setStyleSheet("font-size: 15px; font-weight: 600; color: #17324d;");
    v->addWidget(title);

    auto* row = new QHBoxLayout;
    v->addLayout(row, 1);

    auto combo = [&](Control& c, bool editable) {
        auto* cb = new QComboBox;
        cb->setEditable(editable);
        // A typed height is the height: no inline completion makes "1" into "10".
        if (editable) cb->setCompleter(nullptr);
        b.bind(c, cb);
        return cb;
    };
    auto radio = [&](Control& c) {
        auto* rb = new QRadioButton;
        b.bind(c, rb);
        return rb;
    };
    auto frame = [&](Control& c) {
        auto* f = new QFrame;
        b.bind(c, f);
        return f;
    };

    // Left column.
    auto* left = new QVBoxLayout;
    auto* logo = new QLabel;
    logo->setFixedSize(220, 60);
    b.bind(m_.I_System_logo, logo);
    pictures_.add(m_.I_System_logo, logo, true);
    left->addWidget(logo);
    auto* form = new QGridLayout;
    form->addWidget(caption_label("Svetlosť prieduchu:"), 0, 0);
    form->addWidget(combo(m_.SPC_CB_din, false), 0, 1);
    form->addWidget(caption_label("mm"), 0, 2);
    form->addWidget(caption_label("Výška komína:"), 1, 0);
    QComboBox* height = combo(m_.SPC_CB_vyska, true);
    height_filter(m_, m_.SPC_CB_vyska, height);
    form->addWidget(height, 1, 1);
    form->addWidget(caption_label("m"), 1, 2);
    form->addWidget(combo(m_.SPC_CB_prieduchov, false), 2, 1);
    form->addWidget(combo(m_.SPC_CB_Sachta, false), 3, 1);
    auto* ral = new QLabel;
    b.bind(m_.SPC_LA_farbaRAL, ral);
    form->addWidget(ral, 4, 0);
    form->addWidget(combo(m_.SPC_CB_farbaRAL, false), 4, 1);
    left->addLayout(form);
    auto* complete = new QCheckBox;
    b.bind(m_.CHB_kompl_dozstava, complete);
    left->addWidget(complete);
    QFrame* zf = frame(m_.PP_ZENTAFLAV);
    auto* zg = new QGridLayout(zf);
    zg->setContentsMargins(0, 0, 0, 0);
    zg->addWidget(caption_label("ZENTA Svetlosť prieduchu:"), 0, 0);
    zg->addWidget(combo(m_.SPC_CB_dinZENTA, false), 0, 1);
    zg->addWidget(caption_label("FLAV Svetlosť prieduchu:"), 1, 0);
    zg->addWidget(combo(m_.SPC_CB_dinFLAV, false), 1, 1);
    left->addWidget(zf);
    left->addStretch(1);
    auto* hidden = new QLabel;
    b.bind(m_.SPC_MASKA_LA_SYSTEM_TYP, hidden);
    left->addWidget(hidden);
    row->addLayout(left);

    // Middle column: quick choices and the KAMIR tabs.
    auto* middle = new QVBoxLayout;
    auto* quick = new QGroupBox("Rýchla voľba");
    quick_ = quick;
    quick->setObjectName("rychla_volba");
    quick->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* qv = new QVBoxLayout(quick);
    QFrame* n1 = frame(m_.PPnapojenie1);
    auto* n1l = new QHBoxLayout(n1);
    n1l->setContentsMargins(0, 0, 0, 0);
    n1l->addWidget(caption_label("Napojenie:"));
    n1l->addWidget(radio(m_.PP_1rb90));
    n1l->addWidget(radio(m_.PP_1rb45));
    n1l->addStretch(1);
    qv->addWidget(n1);
    QFrame* n2 = frame(m_.PPnapojenie2);
    auto* n2l = new QHBoxLayout(n2);
    n2l->setContentsMargins(0, 0, 0, 0);
    n2l->addWidget(caption_label("Napojenie 2:"));
    n2l->addWidget(radio(m_.PP_2rb90));
    n2l->addWidget(radio(m_.PP_2rb45));
    n2l->addStretch(1);
    qv->addWidget(n2);
    QFrame* np = frame(m_.PPnapojenie_pocet);
    auto* npl = new QHBoxLayout(np);
    npl->setContentsMargins(0, 0, 0, 0);
    npl->addWidget(caption_label("Počet napojení:"));
    QComboBox* count = combo(m_.PP_pocet_napojeni, true);
    height_filter(m_, m_.PP_pocet_napojeni, count);
    npl->addWidget(count);
    npl->addStretch(1);
    qv->addWidget(np);
    QFrame* pl = frame(m_.PP_Pplastou);
    auto* pll = new QHBoxLayout(pl);
    pll->setContentsMargins(0, 0, 0, 0);
    pll->addWidget(radio(m_.rrJP));
    pll->addWidget(radio(m_.RadioButton1));
    pll->addStretch(1);
    qv->addWidget(pl);
    middle->addWidget(quick);

    auto* tabs = new QTabWidget;
    b.bind(m_.pc_kamir, tabs);
    kamirTabs_ = tabs;
    auto* tvarnica = new QWidget;
    tvarnica->setObjectName("TabSheetTvarnica");
    auto* tvl = new QVBoxLayout(tvarnica);
    tvl->setContentsMargins(6, 6, 4, 4);
    QFrame* types = frame(m_.Panel_KAMIR);
    auto* tyl = new QGridLayout(types);
    tyl->setContentsMargins(0, 0, 0, 0);
    Control* typeControls[] = {&m_.rb_t1, &m_.rb_t2, &m_.rb_t3, &m_.rb_t4, &m_.rb_t5, &m_.rb_t6};
    // One under another: the block names are too long for two columns in a 900 pixel panel.
    tyl->setVerticalSpacing(2);
    for (int i = 0; i < 6; ++i) {
        QRadioButton* type = radio(*typeControls[i]);
        type->setProperty("elideCaption", true);  // whole in the tooltip when cut
        type->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        type->installEventFilter(this);  // elided again at its laid-out width
        tyl->addWidget(type, i, 0);
    }
    tvl->addWidget(types);
    tvl->addStretch(1);
    tabs->addTab(tvarnica, q(m_.TabSheetTvarnica.Caption));

    auto* zalozenie = new QWidget;
    zalozenie->setObjectName("TabSheet2");
    auto* zal = new QVBoxLayout(zalozenie);
    zal->setContentsMargins(6, 4, 6, 2);
    QFrame* solutions = frame(m_.PanelKAMIR_zalozenie);
    auto* sol = new QGridLayout(solutions);
    sol->setContentsMargins(0, 0, 0, 0);
    sol->setVerticalSpacing(2);
    sol->addWidget(installation_picture(m_.cesta, "kamir_tab_zalozenie.jpg", QSize(330, 118)), 0, 0,
                   1, 3, Qt::AlignHCenter);
    const char* solutionCaptions[] = {"bočný odvod kondenzátu", "odvod kondenzátu do nádoby",
                                      "odvod kondenzátu do kanalizácie"};
    Control* solutionControls[] = {&m_.rb_zal1, &m_.rb_zal2, &m_.rb_zal3};
    for (int i = 0; i < 3; ++i) {
        auto* l = caption_label(solutionCaptions[i]);
        l->setWordWrap(true);
        sol->addWidget(l, 1, i);
        sol->addWidget(radio(*solutionControls[i]), 2, i);
    }
    zal->addWidget(solutions);
    zal->addStretch(1);
    tabs->addTab(zalozenie, q(m_.TabSheet2.Caption));

    auto* napojenie = new QWidget;
    napojenie->setObjectName("TabSheet3");
    auto* nap = new QVBoxLayout(napojenie);
    nap->addWidget(caption_label("Napojenie na spotrebič"));
    auto* first = new QHBoxLayout;
    first->addWidget(radio(m_.rb90));
    first->addWidget(radio(m_.rb45));
    first->addStretch(1);
    nap->addLayout(first);
    QFrame* p2 = frame(m_.pl_p2);
    auto* p2l = new QHBoxLayout(p2);
    p2l->setContentsMargins(0, 0, 0, 0);
    p2l->addWidget(radio(m_.rb90_2));
    p2l->addWidget(radio(m_.rb45_2));
    p2l->addStretch(1);
    nap->addWidget(p2);
    nap->addStretch(1);
    tabs->addTab(napojenie, q(m_.TabSheet3.Caption));

    auto* prevodnik = new QWidget;
    prevodnik->setObjectName("TabSheet1");
    auto* pre = new QHBoxLayout(prevodnik);
    pre->addWidget(installation_picture(m_.cesta, "kamir_tab_prevodnik.jpg", QSize(220, 150)), 0,
                   Qt::AlignTop);
    auto* sizes = new QVBoxLayout;
    for (Control* c : {&m_.pLA1, &m_.pLA2, &m_.pLA3}) {
        auto* l = new QLabel;
        b.bind(*c, l);
        sizes->addWidget(l);
    }
    sizes->addStretch(1);
    pre->addLayout(sizes, 1);
    tabs->addTab(prevodnik, q(m_.TabSheet1.Caption));
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i) { m_.pc_kamir.ItemIndex = i; });
    middle->addWidget(tabs, 1);
    middle->addStretch(0);
    row->addLayout(middle, 1);

    // Right edge: the assembly drawing.
    auto* drawing = new QLabel;
    drawing->setFixedSize(200, 260);
    drawing->setAlignment(Qt::AlignRight | Qt::AlignTop);
    b.bind(m_.Obr_roztrel, drawing);
    pictures_.add(m_.Obr_roztrel, drawing, true);
    row->addWidget(drawing);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton;
    b.bind(m_.TL_spat_zakladne_nastavenia, back);
    buttons->addWidget(back);
    buttons->addStretch(1);
    auto* generate = new QPushButton;
    b.bind(m_.MASKA_TL_vygenerovat_zostavu, generate);
    generate->setDefault(true);
    // Enter anywhere in the base settings builds the assembly, as the default button of a
    // dialog does (an open list takes its Enter itself).
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter =
            new QShortcut(QKeySequence(k), host, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, generate, [generate] {
            if (generate->isVisible() && generate->isEnabled()) generate->click();
        });
    }
    generate->setStyleSheet("font-weight: 600; padding: 4px 16px;");
    // The model builds nothing without a diameter or a height; the user learns why.
    connect(generate, &QPushButton::clicked, this, [this] {
        Control* missing = m_.SPC_CB_din.Text.empty()     ? &m_.SPC_CB_din
                           : m_.SPC_CB_vyska.Text.empty() ? &m_.SPC_CB_vyska
                                                          : nullptr;
        if (!missing) return;
        if (QWidget* box = window_.binder().widgetFor(*missing))
            box->setFocus(Qt::OtherFocusReason);
        window_.showStatusHint(missing == &m_.SPC_CB_din ? "Vyberte svetlosť prieduchu."
                                                         : "Zadajte výšku komína.");
    });
    buttons->addWidget(generate);
    v->addLayout(buttons);
}

// The mask column: the header row and the groups one under another in a scroll box; every
// control of a group sits where the rules placed it.
void ConfigPanels::buildMask() {
    Binder& b = window_.binder();
    maskColumn_ = window_.panel("mask_column");
    maskColumn_->setFixedWidth(m_.SPC_SC_sucasti_nerez.Width);
    auto* layout = new QVBoxLayout(maskColumn_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    b.bind(m_.SPC_SC_sucasti_nerez, scroll);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    maskContent_ = new QWidget;
    maskContent_->setObjectName("maska_obsah");
    scroll->setWidget(maskContent_);

    auto* header = new QFrame(maskContent_);
    maskHeader_ = header;
    b.bind(m_.MASKA_HL, header);
    header->setGeometry(0, 0, m_.SPC_SC_sucasti_nerez.Width - 20, m_.MASKA_HL.Height);
    auto* close = new QPushButton(header);
    b.bind(m_.Button1, close);
    close->setGeometry(2, 1, 30, 22);
    auto* info = new QCheckBox(header);
    b.bind(m_.OBR_show, info);
    info->setGeometry(38, 2, 140, 20);
    auto* preset = new QPushButton(header);
    preset_ = preset;
    b.bind(m_.Button11, preset);
    preset->setGeometry(m_.SPC_SC_sucasti_nerez.Width - 22 - 124, 1, 120, 22);
    auto* description = new QLabel(header);
    b.bind(m_.MASKA_popis_systemu, description);

    const auto& controls = m_.registry.all();
    for (const MaskGroup& g : m_.mask_groups()) {
        auto* panel = new QFrame(maskContent_);
        panel->setFrameShape(QFrame::StyledPanel);
        b.bind(*g.panel, panel);
        groupChildren_.emplace_back(g.panel, std::vector<Control*>());
        for (Control* c : controls) {
            if (c->Parent != g.panel) continue;
            groupChildren_.back().second.push_back(c);
            QWidget* w = nullptr;
            switch (c->Kind) {
                case ControlKind::CheckBox:
                    w = new QCheckBox(panel);
                    break;
                case ControlKind::RadioButton:
                    w = new QRadioButton(panel);
                    break;
                case ControlKind::ComboBox: {
                    auto* cb = new QComboBox(panel);
                    // Count boxes and the reduction diameters take typed text; the other
                    // selectors offer their items only.
                    const auto& boxes = m_.count_boxes();
                    cb->setEditable(std::find(boxes.begin(), boxes.end(), c) != boxes.end() ||
                                    c == &m_.dR_DN1 || c == &m_.dR_DN3);
                    // A typed count is the count: no inline completion makes "1" into "12".
                    if (cb->isEditable()) cb->setCompleter(nullptr);
                    w = cb;
                    break;
                }
                case ControlKind::Image: {
                    auto* l = new QLabel(panel);
                    pictures_.add(*c, l, false);
                    w = l;
                    break;
                }
                default: {
                    auto* l = new QLabel(panel);
                    l->setWordWrap(true);
                    w = l;
                    break;
                }
            }
            if (c == g.box || c->IsToggle() || c->Kind == ControlKind::ComboBox ||
                c->Kind == ControlKind::Image || c == &m_.LA_zalozeni_t1 || c == &m_.dimenz_D)
                b.bind(*c, w, [this](const Control& ctl) { return maskGeometry(ctl); });
            else
                b.bind(*c, w, Binder::KeepLayout);
            if (c->IsToggle() && c != g.box) w->setProperty("elideCaption", true);
            if (c == g.box) w->setStyleSheet("font-weight: 600;");
            if (c == &m_.LA_zalozeni_t1) w->setStyleSheet("font-size: 7pt; color: #444;");
        }
    }
}

void ConfigPanels::refreshMask() {
    if (!maskColumn_) return;
    maskColumn_->setVisible(m_.SPC_SC_sucasti_nerez.Visible);
    // ">>" docks the mask to the right edge of the area.
    if (m_.SPC_SC_sucasti_nerez_vpravo != maskRight_) {
        if (auto* row = qobject_cast<QHBoxLayout*>(window_.panel("Panel_specifikacia")->layout())) {
            row->removeWidget(maskColumn_);
            if (m_.SPC_SC_sucasti_nerez_vpravo)
                row->addWidget(maskColumn_);
            else
                row->insertWidget(0, maskColumn_);
        }
        maskRight_ = m_.SPC_SC_sucasti_nerez_vpravo;
    }
    const bool shown = m_.SPC_SC_sucasti_nerez.Visible;
    const bool appears = shown && !maskShown_;
    const bool fresh =
        shown && (appears || extraForWidth_ != window_.width() || extraForLine_ != m_.tlacidlo);
    maskShown_ = shown;
    if (fresh) {
        extraForWidth_ = window_.width();
        extraForLine_ = m_.tlacidlo;
    }
    const int extra = fresh ? captionsExtra() : extra_;
    if (appears) {
        // A mask that appears starts at its top, also after the focus has moved into it.
        if (auto* scroll =
                qobject_cast<QScrollArea*>(window_.binder().widgetFor(m_.SPC_SC_sucasti_nerez))) {
            scroll->verticalScrollBar()->setValue(0);
            QTimer::singleShot(0, scroll, [scroll] { scroll->verticalScrollBar()->setValue(0); });
        }
    }
    if (extra != extra_) {
        extra_ = extra;
        maskColumn_->setFixedWidth(m_.SPC_SC_sucasti_nerez.Width + extra_);
        maskHeader_->resize(m_.SPC_SC_sucasti_nerez.Width - 20 + extra_, m_.MASKA_HL.Height);
        preset_->move(m_.SPC_SC_sucasti_nerez.Width - 22 - 124 + extra_, preset_->y());
        window_.binder().refresh();  // the options take their new widths
    }
    const int width = m_.SPC_SC_sucasti_nerez.Width - 20 + extra_;
    int y = m_.MASKA_HL.Height;
    for (const MaskGroup& g : m_.mask_groups()) {
        QWidget* panel = window_.binder().widgetFor(*g.panel);
        if (!panel || !g.panel->Visible) continue;
        // At least as tall as its last shown control; the height label keeps its value.
        int h = MaskPart::group_height(g);
        if (g.box->Checked)
            for (const Control* c : children(g.panel))
                if (c->Visible && c != g.box &&
                    (c->IsToggle() || c->Kind == ControlKind::ComboBox ||
                     c->Kind == ControlKind::Image || c == &m_.LA_zalozeni_t1 || c == &m_.dimenz_D))
                    h = std::max(h, maskGeometry(*c).bottom() + 1 + 2);
        if (panel->geometry() != QRect(0, y, width, h)) panel->setGeometry(0, y, width, h);
        y += h;
        for (Control* o : g.options) {
            QWidget* w = window_.binder().widgetFor(*o);
            // The row's colour fills the widget behind the check box; a style sheet would
            // paint the box itself in it too, and the box vanishes on a red row.
            const QColor want =
                o->Color < 0 ? QColor() : QColor::fromRgb(static_cast<QRgb>(o->Color));
            if (!w || w->property("rowColour").value<QColor>() == want) continue;
            w->setProperty("rowColour", want);
            // Only the window colour is the row's own; everything else stays inherited.
            QPalette p;
            if (want.isValid()) p.setColor(QPalette::Window, want);
            w->setPalette(p);
            w->setBackgroundRole(QPalette::Window);
            w->setAutoFillBackground(want.isValid());
        }
    }
    if (maskContent_->size() != QSize(width, y)) maskContent_->resize(width, y);
}

bool ConfigPanels::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_.panel("Panel_volba_systemu")) {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { preloadCatalogue(); });
        }
        return false;
    }
    if (e->type() == QEvent::Resize && !redrawQueued_) {
        redrawQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                redrawQueued_ = false;
                window_.refresh();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
}

const std::vector<Control*>& ConfigPanels::children(const Control* panel) const {
    static const std::vector<Control*> none;
    for (const auto& [p, list] : groupChildren_)
        if (p == panel) return list;
    return none;
}

int ConfigPanels::optionRight(const Control& o) const {
    int right = m_.SPC_SC_sucasti_nerez.Width - 24;
    for (const Control* s : children(o.Parent)) {
        if (s == &o || !s->Visible || s->Left <= o.Left + 40) continue;
        if (s->Kind != ControlKind::ComboBox && s->Kind != ControlKind::Edit) continue;
        const bool sameRow = s->Top < o.Top + o.Height && s->Top + s->Height > o.Top;
        if (sameRow) right = std::min(right, s->Left);
    }
    return right;
}

QRect ConfigPanels::maskGeometry(const Control& c) const {
    // Controls from here rightwards form the count column.
    constexpr int kCountColumn = MaskPart::kCountLeft - 60;
    // A size the model leaves at 0 stays as the widget has it (pictures take their own).
    const QWidget* w = window_.binder().widgetFor(c);
    const int width = c.Width > 0 ? c.Width : (w ? w->width() : 0);
    const int height = c.Height > 0 ? c.Height : (w ? w->height() : MaskPart::kOptionHeight);
    const MaskGroup* group = nullptr;
    for (const MaskGroup& g : m_.mask_groups())
        if (g.panel == c.Parent) group = &g;
    if (group && &c == group->box) return QRect(c.Left, c.Top, width + extra_, height);
    if (c.Left >= kCountColumn) return QRect(c.Left + extra_, labelTop(c), width, height);
    if (c.IsToggle()) return QRect(c.Left, c.Top, optionRight(c) + extra_ - c.Left - 2, height);
    return QRect(c.Left, labelTop(c), width, height);
}

int ConfigPanels::labelTop(const Control& c) const {
    if (c.Kind != ControlKind::Label) return c.Top;
    // A label set a few pixels under an option's top starts under the option instead, so
    // the two captions do not run into each other.
    int top = c.Top;
    for (const Control* s : children(c.Parent))
        if (s->IsToggle() && s->Visible && s->Top <= top && s->Top + s->Height > top)
            top = s->Top + s->Height;
    return top;
}

int ConfigPanels::captionWidth(const Control& o, const QAbstractButton* b) const {
    // Every redraw asks again for captions that seldom change.
    CaptionWidth& known = captionWidths_[&o];
    if (known.width < 0 || known.caption != o.Caption || known.font != b->font()) {
        known.caption = o.Caption;
        known.font = b->font();
        // The redraw has just measured most of them to cut them to fit.
        const qreal measured = window_.binder().captionAdvance(o, known.font);
        known.width =
            measured >= 0 ? qRound(measured) : b->fontMetrics().horizontalAdvance(q(o.Caption));
    }
    return known.width;
}

int ConfigPanels::captionsExtra() const {
    int need = 0;
    for (const MaskGroup& g : m_.mask_groups()) {
        if (!g.panel->Visible || !g.box->Checked) continue;
        for (const Control* o : g.options) {
            if (!o->Visible || !o->IsToggle()) continue;
            const auto* b = qobject_cast<const QAbstractButton*>(window_.binder().widgetFor(*o));
            if (!b) continue;
            const int caption = caption_indent(b) + captionWidth(*o, b);
            need = std::max(need, o->Left + caption + 8 - optionRight(*o));  // room for rounding
        }
    }
    // The grid keeps the larger part of the window; a caption that still does not fit is
    // shortened, with the whole text in its tooltip.
    const int most = std::max(0, window_.width() * 2 / 5 - m_.SPC_SC_sucasti_nerez.Width);
    return std::clamp(need, 0, most);
}

}  // namespace duno::gui
