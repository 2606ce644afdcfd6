/*
 * Connects the main window to repricing and to comparing the open quotation with another file.
 * Repricing works on a proposal first and touches the window's list only after the user agrees, or
 * at once when not asked to confirm. A comparison loads the other file into a grid of its own,
 * packs the open quotation into the storage table and compares the two.
 */
#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "document/quotation_revisions.h"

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

namespace duno {

std::optional<Comparison> TDUNO_systems::TL_m_porovnatClick() {
    // An empty result means an unnamed quotation, a cancelled dialog or a file that could not be
    // loaded; only the last shows a message.
    if (nazov_cenovej_ponuky.empty()) return std::nullopt;
    Dialogs& dialogs = program_.platform.dialogs;
    const std::string current =
        subor_ponuky.empty() ? cesta_ponuky + nazov_cenovej_ponuky + ".dcx" : subor_ponuky;
    const std::string folder = priecinok_cesty(current);
    const std::string base = zaklad_nazvu(nazov_cenovej_ponuky);
    // The revision before this one that has a file, if any.
    std::string proposed;
    // Gaps are stepped over: at revision 4 with files for 1 and 2, revision 2 is proposed.
    // Revision 1 proposes nothing.
    for (int v = verzia_ponuky - 1; v >= 1 && proposed.empty(); --v)
        if (subor_existuje(folder + nazov_verzie(base, v) + ".dcx"))
            proposed = folder + nazov_verzie(base, v) + ".dcx";
    std::string path;
    if (!dialogs.openFile(
            {"Porovnať s - DUNO Cenová ponuka", "Cenová ponuka|*.dcx", "dcx", folder, proposed},
            path) ||
        path.empty())
        return std::nullopt;
    StringGrid other;
    std::string why;
    if (!nacitaj_ponuku_na_porovnanie(path, other, why)) {
        dialogs.message(why);
        return std::nullopt;
    }
    // Packing refills CP_data_tabulka from the window's fields, so the comparison sees the
    // quotation as it stands on screen.
    CP_data_nacitaj();
    Comparison c = porovnaj_ponuky(other, CP_data_tabulka);
    // Without a separator npos + 1 wraps to 0, and the whole path is the name.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (name.size() > 4 && name.ends_with(".dcx")) name.resize(name.size() - 4);
    dialogs.message("Porovnanie: „" + name + "“ → „" + nazov_cenovej_ponuky + "“\n\n" + c.text());
    return c;
}

}  // namespace duno
