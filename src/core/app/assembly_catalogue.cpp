#include "app/assembly_catalogue.h"

#include <utility>

#include "app/program.h"
#include "base/user_input.h"

namespace duno {

LineStart new_quotation_parts(Program& program) {
    TDUNO_systems& m = program.DUNO_systems;
    if (m.nazov_cenovej_ponuky.empty()) user_click(m.TL_CP_vytvorit);
    AssemblyWorkspace ws(program.Databaza1, program.platform.dialogs, program.nastavenia_instalacie,
                         m.cesta);
    ws.take_state(m.registry, m, m.spec_TABULKA);
    ws.spec.Tabulka_specifikacie = m.Tabulka_specifikacie;
    ws.summary.VlastnaCena = m.VlastnaCena;
    return LineStart::of(ws);
}

Catalogue catalogue_of(Program& program) {
    LineStart fresh = new_quotation_parts(program);
    // A line's press in the window loads the element catalogue (again when its file
    // changed); the catalogue's presses read it as it stands now.
    program.Databaza1.TL_nacitaj_databazuClick();
    return Catalogue(program.Databaza1, program.DUNO_systems.cesta, std::move(fresh));
}

}  // namespace duno
