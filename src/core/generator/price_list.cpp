#include "generator/price_list.h"

#include "app/main_window.h"
#include "base/user_input.h"

namespace duno {

// The window's state right after a line button press: every control, the line fields and
// the BOM grid. A build changes nothing else (the module table and the catalogue are only
// read).
struct PriceList::Snapshot {
    ControlSnapshot controls;
    LineState line;
    BomGrid grid;
    StringGrid module;
    bool VlastnaCena = false;
};

void PriceList::take(Snapshot& s) const {
    s.controls = ControlSnapshot(m_.registry.all());
    s.line = static_cast<const LineState&>(m_);
    s.grid = m_.Tabulka_specifikacie;
    s.module = m_.spec_TABULKA;
    s.VlastnaCena = m_.VlastnaCena;
}

void PriceList::restore(const Snapshot& s) {
    s.controls.restore();
    static_cast<LineState&>(m_) = s.line;
    m_.Tabulka_specifikacie = s.grid;
    // A module load leaves the cells its file does not reach: each line starts from the
    // table a fresh window has, whatever line was pressed before it.
    if (&s == fresh_.get()) m_.spec_TABULKA = s.module;
    m_.VlastnaCena = s.VlastnaCena;
}

PriceList::PriceList(TDUNO_systems& m, std::function<std::vector<std::string>()> take_messages)
    : m_(m),
      take_messages_(std::move(take_messages)),
      fresh_(std::make_unique<Snapshot>()),
      afterPress_(std::make_unique<Snapshot>()) {
    if (m_.nazov_cenovej_ponuky.empty()) user_click(m_.TL_CP_vytvorit);
    take(*fresh_);
}

PriceList::~PriceList() = default;

// A line's button is pressed in the new quotation's window as it was before any line was
// chosen: a press leaves some counts and ticks as the line before set them.
void PriceList::press(const LineButton* line) {
    restore(*fresh_);
    user_click(*line->button);
    pressed_ = line;
    take(*afterPress_);
}

std::vector<PriceListItem> PriceList::items(const std::vector<std::string>& heights) {
    std::vector<PriceListItem> out;
    for (const LineButton& b : m_.line_buttons()) {
        if (!b.button->Visible) continue;
        press(&b);
        const std::vector<std::string> hs = heights.empty() ? m_.SPC_CB_vyska.Items : heights;
        std::vector<std::pair<std::string, std::string>> dns;
        if (b.button == &m_.TL_KOMBI) {
            for (const std::string& z : m_.SPC_CB_dinZENTA.Items)
                for (const std::string& f : m_.SPC_CB_dinFLAV.Items) dns.emplace_back(z, f);
        } else {
            for (const std::string& d : m_.SPC_CB_din.Items) dns.emplace_back(d, "");
        }
        for (const auto& [d1, d2] : dns)
            for (const std::string& h : hs) out.push_back({&b, d1, d2, h});
    }
    take_messages_();
    return out;
}

PriceListRow PriceList::build(const PriceListItem& item) {
    if (item.line != pressed_)
        press(item.line);
    else
        restore(*afterPress_);
    take_messages_();

    PriceListRow row;
    row.item = item;
    if (item.line->button == &m_.TL_KOMBI) {
        user_set_text(m_.SPC_CB_dinZENTA, item.dn1);
        user_set_text(m_.SPC_CB_dinFLAV, item.dn2);
    } else {
        user_set_text(m_.SPC_CB_din, item.dn1);
    }
    user_set_text(m_.SPC_CB_vyska, item.vyska);
    user_click(m_.MASKA_TL_vygenerovat_zostavu);
    row.out = assembly_outputs(m_, m_, m_);
    row.hlasenia = take_messages_();
    bool anyElement = false;
    for (int r = 1; r < m_.Tabulka_specifikacie.RowCount() && !anyElement; ++r)
        anyElement = !m_.Tabulka_specifikacie.Cell(1, r).empty();
    if (!anyElement) row.hlasenia.push_back("Zostava neobsahuje žiadny prvok.");
    return row;
}

}  // namespace duno
