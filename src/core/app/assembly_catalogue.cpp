#include "app/assembly_catalogue.h"

#include "app/program.h"
#include "base/user_input.h"

namespace duno {

Catalogue catalogue_of(Program& program) {
    TDUNO_systems& m = program.DUNO_systems;
    if (m.nazov_cenovej_ponuky.empty()) user_click(m.TL_CP_vytvorit);
    // Each line is pressed in the window as the new quotation had it before any press: a press
    // leaves some counts and ticks as the line before set them, and a module load leaves the
    // cells its file does not reach.
    const ControlSnapshot fresh(m.registry.all());
    const LineState freshLine = m;
    const BomGrid freshGrid = m.Tabulka_specifikacie;
    const StringGrid freshModule = m.spec_TABULKA;
    const bool freshOwnPrice = m.VlastnaCena;
    auto back_to_fresh = [&] {
        fresh.restore();
        static_cast<LineState&>(m) = freshLine;
        m.Tabulka_specifikacie = freshGrid;
        m.spec_TABULKA = freshModule;
        m.VlastnaCena = freshOwnPrice;
    };

    Catalogue c;
    c.items = &program.Databaza1;
    c.cesta = m.cesta;
    for (const LineButton& b : m.line_buttons()) {
        if (!b.button->Visible) continue;
        back_to_fresh();
        user_click(*b.button);
        AssemblyWorkspace ws(program.Databaza1, program.platform.dialogs,
                             program.nastavenia_instalacie, m.cesta);
        ws.take_state(m.registry, m, m.spec_TABULKA);
        LineStart s;
        s.button = b.button->Name;
        s.controls.reserve(ws.registry.all().size());
        for (const Control* control : ws.registry.all())
            s.controls.push_back(ControlState::of(*control));
        s.line = m;
        s.module = m.spec_TABULKA;
        s.grid = m.Tabulka_specifikacie;
        s.VlastnaCena = m.VlastnaCena;
        c.lines.push_back(std::move(s));
    }
    back_to_fresh();
    // The lists and the picture the reductions read, before any build asks.
    std::vector<std::string> items;
    int width = 0, height = 0;
    for (const LineStart& s : c.lines)
        c.files->list(c.cesta + "settings\\DN_" + s.line.otvoreny_system + ".txt", items);
    c.files->list(c.cesta + "settings\\bqx red dn3.txt", items);
    for (const char* ls : {"", "R", "S"})  // the first letter of the pipe kind chosen
        c.files->list(c.cesta + "settings\\rvq red dn3 " + ls + ".txt", items);
    for (const char* picture : {"obr\\BQX red 1.jpg", "obr\\RVQ red 2.jpg"})
        c.files->picture_size(c.cesta + picture, width, height);
    return c;
}

}  // namespace duno
