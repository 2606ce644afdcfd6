#pragma once

#include <memory>

#include "app/main_window.h"
#include "base/installation_settings.h"
#include "base/platform.h"
#include "catalogue/databaza.h"
#include "catalogue/vyhladavanie.h"
#include "drawing/chimney_drawing.h"
#include "generator/generator.h"
#include "print/tlacovy_formular.h"
#include "register/register_link.h"
#include "settings/nastavenia.h"
#include "settings/prvok_info.h"

namespace duno {

// One running program: its seven windows, created in the order the program creates them,
// the installation settings and the platform services.
class Program {
  public:
    explicit Program(Platform& platform) : platform(platform) {
        DUNO_systems.wire_catalogue_lists(Databaza1);
        // The print's drawing page shows the assembly the main window holds.
        Tlacovy_formular1.nakres_komina = [this](PageSurface& s, double l, double t, double r,
                                                 double b) {
            const TDUNO_systems& m = DUNO_systems;
            return draw_chimney(drawing_input(m, m, m), s, {l, t, r, b}).scale > 0 &&
                   !m.otvoreny_system.empty();
        };
        // Every save goes into the register of the program folder; the status bar says when
        // the register could not take it.
        DUNO_systems.po_ulozeni = [this](const std::string& file, const StringGrid& table) {
            register_note = register_of_folder().saved(file, table);
            if (!register_note.empty()) DUNO_systems.oznam_v_stavovom_riadku(register_note);
        };
        // A register on a server numbers the new quotations of the whole office.
        DUNO_systems.cislo_z_registra = [this]() -> int {
            if (nastavenia_instalacie.get(reg::kServerKey).empty()) return 0;
            std::string error;
            int n = 0;
            reg::Register* r = register_of_folder().get(error);
            if (r && r->next_number(n)) return n;
            register_note = "Register ponúk nie je dostupný (" + (r ? r->error() : error) +
                            "); číslo ponuky je z priečinka ponúk.";
            DUNO_systems.oznam_v_stavovom_riadku(register_note);
            return 0;
        };
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;
    InstallationSettings nastavenia_instalacie;

    TDUNO_systems DUNO_systems{*this};
    Ttlacovy_formular Tlacovy_formular1{*this};
    TDatabaza Databaza1{platform.dialogs};
    TDUNO_vyhladavanie DUNO_vyhladavanie1;
    TNastavenia nastavenia1{DUNO_systems.admin_mode, &platform.dialogs};
    TPrvok_info Prvok_info1;
    TGenerator generator1{*this};
    // The register of quotations of the program folder, opened at its first use.
    reg::RegisterLink& register_of_folder() {
        const std::string server = nastavenia_instalacie.get(reg::kServerKey);
        if (!register_link || register_link->folder() != DUNO_systems.cesta ||
            register_link->server() != server)
            register_link = std::make_unique<reg::RegisterLink>(DUNO_systems.cesta, server);
        return *register_link;
    }
    std::unique_ptr<reg::RegisterLink> register_link;
    // What the last save's register step had to say; empty when it recorded the save.
    std::string register_note;
};

}  // namespace duno
