#include "app/main_window.h"
#include "app/program.h"

namespace duno {

Reprice TDUNO_systems::prepocitaj_podla_cennika(bool ask) {
    Dialogs& dialogs = program_.platform.dialogs;
    // Today's catalogue is the file as it is now, not as it was when the program started.
    program_.Databaza1.TL_nacitaj_databazuClick();
    Reprice p = navrhni_prepocet(Tabulka_specifikacie, program_.Databaza1);
    if (p.nic()) {
        if (ask) dialogs.message("Ceny všetkých položiek zodpovedajú aktuálnemu cenníku.");
        return p;
    }
    if (ask && dialogs.confirm("Prepočítať podľa aktuálneho cenníka\n\n" + p.text() +
                                   "\nPrepočítať cenovú ponuku podľa aktuálneho cenníka?",
                               DialogButtons::OkCancel) != DialogResult::Ok)
        return p;
    BomGrid& g = Tabulka_specifikacie;
    for (int r = 1; r < g.RowCount() && r < p.grid.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.Cell(c, r) != p.grid.Cell(c, r)) g.SetCell(c, r, p.grid.Cell(c, r));
    TL_prepocitajClick();
    p.uplatnene = true;
    return p;
}

}  // namespace duno
