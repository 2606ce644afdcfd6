#include "gui/document/header_panel.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/program.h"
#include "gui/app/flow_layout.h"
#include "gui/app/main_window.h"
#include "gui/register/customer_completer.h"

namespace duno::gui {

namespace {

// A word-wrapped caption of the heading. Qt lays its text out again for every height asked,
// and the header's bands ask for several widths at each layout; the heights of the last few
// widths are kept while the text, font and style stay.
class WrappedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override {
        for (const Known& k : known_)
            if (k.width == width && k.text == text()) return k.height;
        Known& k = known_[next_];
        next_ = (next_ + 1) % kKnown;
        k = {text(), width, QLabel::heightForWidth(width)};
        return k.height;
    }

  protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            for (Known& k : known_) k = Known();
        QLabel::changeEvent(e);
    }

  private:
    struct Known {
        QString text;
        int width = -1;
        int height = 0;
    };
    static constexpr int kKnown = 6;
    mutable Known known_[kKnown];
    mutable int next_ = 0;
};

}  // namespace

HeaderPanel::HeaderPanel(MainWindow& window) : QObject(&window), window_(window) {
    TDUNO_systems& m = window.program().DUNO_systems;
    Binder& b = window.binder();
    QWidget* panel = window.panel("Panel_hlavicka");
    auto* frame = qobject_cast<QFrame*>(panel);
    if (frame) frame->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet("QFrame#Panel_hlavicka { background: #f7f9fb; }");

    auto label = [&](Control& c, const char* style = nullptr, bool wrapped = false) {
        QLabel* l = wrapped ? new WrappedLabel : new QLabel;
        if (wrapped) l->setWordWrap(true);
        b.bind(c, l);
        if (style) l->setStyleSheet(style);
        return l;
    };
    auto edit = [&](Control& c, int width) {
        auto* e = new QLineEdit;
        b.bind(c, e);
        if (width) e->setFixedWidth(width);
        return e;
    };
    // Three lines each, unwrapped, every line shown whole (see fitMemos).
    auto memo = [&](Control& c) {
        auto* e = new QPlainTextEdit;
        b.bind(c, e);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int margin = static_cast<int>(e->document()->documentMargin());
        e->setFixedHeight(3 * e->fontMetrics().lineSpacing() + 2 * e->frameWidth() + 2 * margin +
                          2);
        e->setTabChangesFocus(true);
        // A frame of whole pixels: the style's hairline loses its top or bottom edge at a
        // fractional scale of the desktop.
        e->setStyleSheet(
            "QPlainTextEdit { border: 1px solid #9aa6b2; background: white; }"
            "QPlainTextEdit:focus { border: 2px solid palette(highlight); }");
        memos_.push_back(e);
        return e;
    };
    auto caption = [](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setStyleSheet("color: #4a5b6c;");
        return l;
    };

    // Each band is a flow of groups: one line where the header is wide, more lines where it
    // is narrow, so no caption or field is ever squeezed under another.
    auto group = [](std::initializer_list<QWidget*> parts, bool stretch = false) {
        auto* g = new QWidget;
        auto* l = new QHBoxLayout(g);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(4);
        for (QWidget* w : parts) l->addWidget(w);
        if (!stretch) l->addStretch(1);
        g->setSizePolicy(stretch ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                         QSizePolicy::Preferred);
        return g;
    };
    // A field's group keeps its field at least this wide and gives it the room of its line.
    auto fieldGroup = [&](const char* text, QLineEdit* e, int least) {
        e->setMaximumWidth(2 * least + 60);
        e->setMinimumWidth(least);
        return group({caption(text), e}, true);
    };

    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(4);

    auto* top = new FlowLayout(nullptr, 12, 4);
    auto* heading = new QWidget;
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QLabel;
    b.bind(m.I_logo_systemu2, logo);
    logo->setFixedSize(150, 46);
    pictures_.add(m.I_logo_systemu2, logo, true);
    headingLayout->addWidget(logo, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(label(m.HL_LA_Orientacna_ponuka,
                            "font-size: 15px; font-weight: 600; color: #17324d;", true));
    titles->addWidget(label(m.SPC_la_charakteristika, "color: #4a5b6c;", true));
    titles->addStretch(1);
    headingLayout->addLayout(titles, 1);
    heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    top->addWidget(heading);
    outer->addLayout(top);

    // Number and date lead the band of the assembly, so the heading has the whole width.
    auto* assembly = new FlowLayout(nullptr, 12, 4);
    assembly->addWidget(group({caption("Číslo ponuky:"), edit(m.cislo_ponuky_label, 90),
                               label(m.verzia_ponuky_label, "font-weight: 600; color: #17324d;")}));
    assembly->addWidget(group({caption("Dátum vyhotovenia:"), edit(m.Datum_vyhotovenia, 90)}));
    assembly->addWidget(fieldGroup("Názov zostavy:", edit(m.SPC_meno_specifikacie, 0), 230));
    assembly->addWidget(group({caption("Systém:"), label(m.SPC_nazov, "font-weight: 600;")}));
    auto* dnPanel = new QWidget;
    b.bind(m.Paneldn, dnPanel);
    auto* dnLayout = new QHBoxLayout(dnPanel);
    dnLayout->setContentsMargins(0, 0, 0, 0);
    dnLayout->addWidget(label(m.DN_KAMIR, "font-weight: 600;"));
    assembly->addWidget(group({caption("DN:"), label(m.SPC_DN1, "font-weight: 600;"),
                               label(m.SPC_DN2, "font-weight: 600;"), dnPanel}));
    assembly->addWidget(group({caption("Požadovaná výška:"),
                               label(m.SPC_vyska_pozadovana, "font-weight: 600;"), caption("m")}));
    outer->addLayout(assembly);

    // Who prepared the quotation and for whom: each caption above its box.
    auto* people = new FlowLayout(nullptr, 12, 4);
    auto memoGroup = [&](const char* text, Control& c) {
        auto* g = new QWidget;
        auto* l = new QVBoxLayout(g);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        l->addWidget(caption(text));
        l->addWidget(memo(c));
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        return g;
    };
    people->addWidget(memoGroup("Ponuku vypracoval:", m.ZA_Memo1));
    people->addWidget(memoGroup("Odberateľ:", m.ZA_memo_odberatel));
    new CustomerCompleter(window, memos_.back());
    auto* contactPart = new QWidget;
    auto* contact = new QGridLayout(contactPart);
    contact->setContentsMargins(0, 0, 0, 0);
    contact->setVerticalSpacing(2);
    contact->addWidget(caption("Kontakt:"), 0, 0);
    contact->addWidget(edit(m.ZA_kontakt, 0), 0, 1);
    contact->addWidget(caption("E-mail:"), 1, 0);
    contact->addWidget(edit(m.ZA_email, 0), 1, 1);
    contact->setColumnMinimumWidth(1, 110);
    contact->setRowStretch(2, 1);
    contactPart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    people->addWidget(contactPart);
    outer->addLayout(people);

    window.addRefreshStep([this] {
        pictures_.refresh();
        fitMemos();
    });
}

void HeaderPanel::fitMemos() {
    // Wide enough for the longest line, so no line is cut at the right.
    for (QPlainTextEdit* e : memos_) {
        int widest = 120;
        for (const QString& line : e->toPlainText().split('\n'))
            widest = std::max(widest, e->fontMetrics().horizontalAdvance(line));
        const int margin = static_cast<int>(e->document()->documentMargin());
        const int want = std::min(widest + 2 * e->frameWidth() + 2 * margin + 6, 360);
        if (e->minimumWidth() != want) e->setMinimumWidth(want);
    }
}

}  // namespace duno::gui
