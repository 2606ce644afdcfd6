/*
 * Turns fuzz input into one assembly by operating the real controls of a headless program.
 * build_assembly() picks a line, writes the catalogue and that line's module file, then clicks and
 * fills in the fields. All runs in a process share one Installation, so lists are copied once
 * while logs and input files are renewed on each call.
 */
#pragma once

// One assembly built headless as a user's clicks build it, for the targets that feed the
// line's files.

#include <filesystem>
#include <functional>

#include "app/program.h"
#include "base/user_input.h"
#include "cli/headless_platform.h"
#include "fuzz_support.h"

namespace duno::fuzz {

// The installation settings and DN lists of the sample installation, copied once.
inline void copy_sample_lists() {
    // A static initialiser runs once per process. With ec, a sample folder that can't be opened
    // gives an empty loop, not an exception.
    static const bool done = [] {
        auto& inst = Installation::get();
        const std::filesystem::path sample = std::filesystem::path(DUNO_SAMPLE_DIR) / "settings";
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(sample, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("DN_", 0) == 0 || name == "instalacia.txt" ||
                name.find(" red ") != std::string::npos)
                std::filesystem::copy_file(e.path(), inst.root / "settings" / name,
                                           std::filesystem::copy_options::overwrite_existing, ec);
        }
        return true;
    }();
    (void)done;
}

// params: "button index;DN index;height text"; module: the line's module file.
// catalogue: the catalogue file for the chosen line.
inline void build_assembly(const std::string& params,
                           const std::function<std::string(const std::string& line)>& catalogue,
                           const std::string& module) {
    auto& inst = Installation::get();
    copy_sample_lists();
    inst.reset_logs();
    // Splits at the first two semicolons only: "a;b;1;2" gives "a", "b" and "1;2". Missing parts
    // become empty, so p[0] to p[2] always exist.
    const std::vector<std::string> p = [&] {
        std::vector<std::string> v;
        size_t start = 0;
        for (int i = 0; i < 2; ++i) {
            const size_t semi = params.find(';', start);
            if (semi == std::string::npos) break;
            v.push_back(params.substr(start, semi - start));
            start = semi + 1;
        }
        v.push_back(params.substr(start));
        while (v.size() < 3) v.emplace_back();
        return v;
    }();
    // Takes the byte's value, not a parsed number: "0" counts as 48. The cast through unsigned
    // char keeps bytes above 127 from turning into huge values.
    const unsigned button = p[0].empty() ? 0u : static_cast<unsigned char>(p[0][0]);
    const unsigned dn = p[1].empty() ? 0u : static_cast<unsigned char>(p[1][0]);

    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(inst.folder, {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    const auto& lines = m.line_buttons();
    const LineButton& b = lines[button % lines.size()];
    // Both files must be on disk before the clicks that use them.
    inst.write("settings\\databaza.csv", catalogue(b.line));
    inst.write(std::string("settings\\") + b.line + ".csv", module);
    user_click(m.TL_CP_vytvorit);
    user_click(*b.button);
    // An empty list would make the modulo divide by zero.
    if (!m.SPC_CB_din.Items.empty())
        user_set_text(m.SPC_CB_din, m.SPC_CB_din.Items[dn % m.SPC_CB_din.Items.size()]);
    if (!m.SPC_CB_dinZENTA.Items.empty())
        user_set_text(m.SPC_CB_dinZENTA,
                      m.SPC_CB_dinZENTA.Items[dn % m.SPC_CB_dinZENTA.Items.size()]);
    if (!m.SPC_CB_dinFLAV.Items.empty())
        user_set_text(m.SPC_CB_dinFLAV, m.SPC_CB_dinFLAV.Items[dn % m.SPC_CB_dinFLAV.Items.size()]);
    user_set_text(m.SPC_CB_vyska, p[2]);
    user_click(m.MASKA_TL_vygenerovat_zostavu);
    std::error_code ec;
    // The name depends on the line, so a later run with another line wouldn't overwrite it.
    std::filesystem::remove(inst.root / "settings" / (std::string(b.line) + ".csv"), ec);
}

}  // namespace duno::fuzz
