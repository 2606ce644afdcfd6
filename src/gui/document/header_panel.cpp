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
#include "gui/app/main_window.h"

namespace duno::gui {

HeaderPanel::HeaderPanel(MainWindow& window) : QObject(&window), window_(window) {
    TDUNO_systems& m = window.program().DUNO_systems;
    Binder& b = window.binder();
    QWidget* panel = window.panel("Panel_hlavicka");
    auto* frame = qobject_cast<QFrame*>(panel);
    if (frame) frame->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet("QFrame#Panel_hlavicka { background: #f7f9fb; }");

    auto label = [&](Control& c, const char* style = nullptr) {
        auto* l = new QLabel;
        b.bind(c, l);
        if (style) l->setStyleSheet(style);
        return l;
    };
    auto edit = [&](Control& c, int width) {
        auto* e = new QLineEdit;
        b.bind(c, e);
        if (width) e->setMaximumWidth(width);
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
        memos_.push_back(e);
        return e;
    };
    auto caption = [](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setStyleSheet("color: #4a5b6c;");
        return l;
    };

    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* logo = new QLabel;
    b.bind(m.I_logo_systemu2, logo);
    logo->setFixedSize(150, 46);
    pictures_.add(m.I_logo_systemu2, logo, true);
    top->addWidget(logo);
    auto* titles = new QVBoxLayout;
    titles->addWidget(
        label(m.HL_LA_Orientacna_ponuka, "font-size: 15px; font-weight: 600; color: #17324d;"));
    QLabel* description = label(m.SPC_la_charakteristika, "color: #4a5b6c;");
    description->setWordWrap(true);
    titles->addWidget(description);
    top->addLayout(titles, 1);
    auto* numbers = new QGridLayout;
    numbers->addWidget(caption("Číslo ponuky:"), 0, 0);
    auto* number = new QHBoxLayout;
    number->setSpacing(4);
    number->addWidget(edit(m.cislo_ponuky_label, 90));
    number->addWidget(label(m.verzia_ponuky_label, "font-weight: 600; color: #17324d;"));
    numbers->addLayout(number, 0, 1);
    numbers->addWidget(caption("Dátum vyhotovenia:"), 1, 0);
    numbers->addWidget(edit(m.Datum_vyhotovenia, 90), 1, 1);
    top->addLayout(numbers);
    outer->addLayout(top);

    auto* assembly = new QHBoxLayout;
    assembly->addWidget(caption("Názov zostavy:"));
    assembly->addWidget(edit(m.SPC_meno_specifikacie, 320), 1);
    assembly->addSpacing(12);
    assembly->addWidget(caption("Systém:"));
    assembly->addWidget(label(m.SPC_nazov, "font-weight: 600;"));
    assembly->addSpacing(12);
    assembly->addWidget(caption("DN:"));
    assembly->addWidget(label(m.SPC_DN1, "font-weight: 600;"));
    assembly->addWidget(label(m.SPC_DN2, "font-weight: 600;"));
    auto* dnPanel = new QWidget;
    b.bind(m.Paneldn, dnPanel);
    auto* dnLayout = new QHBoxLayout(dnPanel);
    dnLayout->setContentsMargins(0, 0, 0, 0);
    dnLayout->addWidget(label(m.DN_KAMIR, "font-weight: 600;"));
    assembly->addWidget(dnPanel);
    assembly->addSpacing(12);
    assembly->addWidget(caption("Požadovaná výška:"));
    assembly->addWidget(label(m.SPC_vyska_pozadovana, "font-weight: 600;"));
    assembly->addWidget(caption("m"));
    assembly->addStretch(1);
    outer->addLayout(assembly);

    auto* people = new QGridLayout;
    people->addWidget(caption("Ponuku vypracoval:"), 0, 0, Qt::AlignTop);
    people->addWidget(memo(m.ZA_Memo1), 0, 1);
    people->addWidget(caption("Odberateľ:"), 0, 2, Qt::AlignTop);
    people->addWidget(memo(m.ZA_memo_odberatel), 0, 3);
    auto* contact = new QGridLayout;
    contact->addWidget(caption("Kontakt:"), 0, 0);
    contact->addWidget(edit(m.ZA_kontakt, 0), 0, 1);
    contact->addWidget(caption("E-mail:"), 1, 0);
    contact->addWidget(edit(m.ZA_email, 0), 1, 1);
    people->addLayout(contact, 0, 4);
    people->setColumnStretch(1, 1);
    people->setColumnStretch(3, 1);
    people->setColumnStretch(4, 1);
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
