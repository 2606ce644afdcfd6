#pragma once

// A small installation for the configuration tests: a module file built cell by cell, a
// catalogue that knows every element code the module names, and a program model on it.

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "support/fakes.h"

namespace duno::testing {

// Element code of the fixture for a module row and column.
inline std::string kod(int row, int col) {
    return "E" + std::to_string(row) + "-" + std::to_string(col);
}
inline std::string nazov(const std::string& code) { return "Prvok " + code; }

// A module file: cells by row and column (both from 1).
struct ModuleFile {
    std::map<int, std::map<int, std::string>> cells;

    void put(int row, int col, const std::string& text) { cells[row][col] = text; }
    // The fixture code of each row in each column.
    void options(const std::vector<int>& rows, const std::vector<int>& cols) {
        for (int r : rows)
            for (int c : cols) put(r, c, kod(r, c));
    }
    void mark(int row, const std::string& m) { put(row, 7, m); }
    void clear(int row, int col) { cells[row].erase(col); }

    std::vector<std::string> lines() const {
        int maxRow = cells.empty() ? 0 : cells.rbegin()->first;
        int maxCol = 7;
        for (const auto& [r, row] : cells)
            if (!row.empty()) maxCol = std::max(maxCol, row.rbegin()->first);
        std::vector<std::string> out;
        for (int r = 1; r <= maxRow; ++r) {
            std::string line;
            auto it = cells.find(r);
            for (int c = 1; c <= maxCol; ++c) {
                if (it != cells.end()) {
                    auto cell = it->second.find(c);
                    if (cell != it->second.end()) line += cell->second;
                }
                line += ';';
            }
            out.push_back(line);
        }
        return out;
    }
    // Every fixture code in the file.
    std::set<std::string> codes() const {
        std::set<std::string> out;
        for (const auto& [r, row] : cells)
            for (const auto& [c, text] : row)
                if (text == kod(r, c)) out.insert(text);
        return out;
    }
};

class ConfigTest : public ::testing::Test {
  protected:
    ConfigTest() {
        w.FormCreate(inst.folder, {}, "");
        w.Self.Width = 1280;
        w.Self.Height = 900;
    }

    // Writes the module of a line and a catalogue that knows its codes (minus `missing`).
    void install(const std::string& line, const ModuleFile& m,
                 const std::set<std::string>& missing = {}) {
        inst.write("settings\\" + line + ".csv", m.lines());
        for (const auto& c : m.codes())
            if (!missing.count(c)) known.insert(c);
        for (const auto& c : missing) known.erase(c);
        write_catalogue();
    }
    void write_catalogue() {
        std::vector<std::string> lines;
        for (const auto& c : known)
            lines.push_back("SYS;;" + c + ";;;DN " + c + ";;" + nazov(c) + ";");
        inst.write("settings\\databaza.csv", lines);
    }
    void dn_list(const std::string& line, const std::vector<std::string>& items) {
        inst.write("settings\\DN_" + line + ".txt", items);
    }

    Control& c(const std::string& name) {
        Control* found = w.registry.find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void choose_dn(const std::string& text) {
        w.SPC_CB_din.Text = text;
        w.SPC_CB_din.ItemIndex = -1;
        for (size_t i = 0; i < w.SPC_CB_din.Items.size(); ++i)
            if (w.SPC_CB_din.Items[i] == text) w.SPC_CB_din.ItemIndex = static_cast<int>(i);
        w.SPC_CB_dinClick(w.SPC_CB_din);
    }
    // The height typed, then the mask activated as "Vytvoriť komínovú zostavu" does it
    // before it builds the assembly.
    void activate(const std::string& height = "8") {
        user_set_text(w.SPC_CB_vyska, height);
        w.activate_for_generation();
    }
    std::vector<std::string> error_log() {
        std::vector<std::string> lines;
        read_text_lines(inst.path("settings\\lo_er.txt"), lines);
        for (auto& l : lines) l = l.substr(l.find(" : ") + 3);
        return lines;
    }
    std::vector<std::string> event_log() {
        std::vector<std::string> lines;
        read_text_lines(inst.path("settings\\lo_ev.txt"), lines);
        for (auto& l : lines) l = l.substr(l.find(" : ") + 3);
        return lines;
    }
    void clear_logs() {
        std::filesystem::remove(to_path(inst.path("settings\\lo_er.txt")));
        std::filesystem::remove(to_path(inst.path("settings\\lo_ev.txt")));
    }

    // Every option of the mask is offered exactly when `rows` names it, with the element of
    // that row in column `col`.
    void expect_offered(const std::map<std::string, int>& rows, int col) {
        for (const MaskGroup& g : w.mask_groups())
            for (Control* o : g.options) {
                auto it = rows.find(o->Name);
                if (it == rows.end()) {
                    EXPECT_FALSE(o->Visible) << o->Name << " " << o->Hint;
                    continue;
                }
                const std::string code = kod(it->second, col);
                EXPECT_TRUE(o->Visible && o->Enabled) << o->Name;
                EXPECT_EQ(o->Hint, code) << o->Name;
                EXPECT_EQ(o->Caption,
                          w.dvojprieduch ? "DN " + code + " " + nazov(code) : nazov(code))
                    << o->Name;
            }
        for (const auto& [name, row] : rows) EXPECT_NE(w.registry.find(name), nullptr) << name;
    }
    // The group panels that are shown.
    std::set<std::string> shown_groups() {
        std::set<std::string> out;
        for (const MaskGroup& g : w.mask_groups())
            if (g.panel->Visible) out.insert(g.panel->Name);
        return out;
    }

    TempInstallation inst;
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
    std::set<std::string> known;
};

}  // namespace duno::testing
