#include "cli/price_list_command.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <xlsxwriter.h>

#include "app/assembly_catalogue.h"
#include "app/program.h"
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/os.h"
#include "cli/cli_options.h"
#include "cli/headless_platform.h"
#include "cli/output_check.h"
#include "generator/price_list.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] cennik [--vysky ZOZNAM] [--csv SÚBOR] [--xlsx "
    "SÚBOR] [--vlakna N]\n"
    "  --vysky ZOZNAM   výšky v m oddelené čiarkou (5,8,12,5 je 5, 8 a 12,5 m);\n"
    "                   predvolené: každá výška zoznamu SPC_CB_vyska\n"
    "  --csv SÚBOR      cenník ako CSV (Windows-1250, \";\", desatinná čiarka)\n"
    "  --xlsx SÚBOR     cenník ako zošit XLSX, jeden hárok na produktový rad\n"
    "  --vlakna N       počet vlákien 1 až 256 (predvolené: počet jadier); výsledok je\n"
    "                   rovnaký pri každom počte\n";

struct Options {
    std::vector<std::string> heights;
    std::string csv, xlsx;
    unsigned threads = 0;  // 0: one per core
};

// "5,8,12,5": heights separated by ","; a lone "5" right after a whole number is its half,
// as the height list writes it ("12,5"). "." is taken for the decimal comma too.
bool parse_heights(const std::string& text, std::vector<std::string>& out, std::ostream& err) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    auto whole = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string h = parts[i];
        for (char& c : h)
            if (c == '.') c = ',';
        if (whole(h) && i + 1 < parts.size() && parts[i + 1] == "5") h += "," + parts[++i];
        const bool number = !h.empty() && h.find_first_not_of("0123456789,") == std::string::npos &&
                            h.front() != ',' && h.back() != ',' && h.find(',') == h.rfind(',');
        if (!number || Text_na_cislo(h) <= 0.0f) {
            err << "Chyba: neplatná výška v --vysky: \"" << parts[i] << "\"\n";
            return false;
        }
        out.push_back(h);
    }
    return true;
}

bool parse(const std::vector<std::string>& args, Options& o, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--vysky" && a != "--csv" && a != "--xlsx" && a != "--vlakna") {
            err << "Chyba: neznáma voľba príkazu cennik: " << a << "\n";
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            err << "Chyba: " << a << " potrebuje hodnotu.\n";
            return false;
        }
        const std::string& v = args[++i];
        if (a == "--vysky") {
            if (!parse_heights(v, o.heights, err)) return false;
        } else if (a == "--vlakna") {
            unsigned n = 0;
            const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || ptr != v.data() + v.size() || n < 1 || n > 256) {
                err << "Chyba: --vlakna potrebuje celé číslo od 1 do 256.\n";
                return false;
            }
            o.threads = n;
        } else {
            (a == "--csv" ? o.csv : o.xlsx) = v;
        }
    }
    if (o.csv.empty() && o.xlsx.empty()) {
        err << "Chyba: cenník potrebuje --csv alebo --xlsx.\n";
        return false;
    }
    return true;
}

// The columns of the price list, in order.
const char* const kHeader[] = {"rad",
                               "tlačidlo",
                               "dn1",
                               "dn2",
                               "požadovaná výška (m)",
                               "systém",
                               "názov zostavy",
                               "hmotnosť (kg)",
                               "dosiahnutá výška (m)",
                               "cenník 1 bez DPH",
                               "cenník 1 s DPH",
                               "cenník 2 bez DPH",
                               "cenník 2 s DPH",
                               "hlásenie"};
constexpr int kColumns = sizeof kHeader / sizeof kHeader[0];
// Columns that hold numbers; the rest are texts.
constexpr bool kNumber[kColumns] = {false, false, false, false, true, false, false,
                                    true,  true,  true,  true,  true, true,  false};

std::string joined_messages(const PriceListRow& r) {
    std::string s;
    for (const std::string& m : r.hlasenia) {
        if (!s.empty()) s += " | ";
        s += m;
    }
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::vector<std::string> cells(const PriceListRow& r) {
    const AssemblyOutputs& o = r.out;
    return {r.item.line,
            r.item.button,
            r.item.dn1,
            r.item.dn2,
            r.item.vyska,
            o.SPC_nazov,
            o.SPC_meno_specifikacie,
            o.SPC_LA_Hmotnost,
            o.SPC_vyska,
            o.SPC_LA_cena_bez_DPH,
            o.SPC_LA_cena_s_DPH,
            o.cena2_bez_DPH,
            o.cena2_s_DPH,
            joined_messages(r)};
}

// A number text with "," as the decimal separator, exactly as written (no float detour).
bool number_of(const std::string& text, double& value) {
    std::string c = text;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
    return !c.empty() && ec == std::errc() && ptr == c.data() + c.size();
}

bool write_csv(const std::string& path, const std::vector<PriceListRow>& rows) {
    auto line_of = [](const std::vector<std::string>& fields) {
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) line += ';';
            const std::string& f = fields[i];
            // A spreadsheet runs a field that starts like a formula; the apostrophe makes it
            // text. A number column's negative number stays a number.
            double number = 0;
            const bool numeric = i < kColumns && kNumber[i] && number_of(f, number);
            if (!f.empty() && std::string_view("=+-@\t\r").find(f[0]) != std::string_view::npos &&
                !numeric)
                line += '\'';
            // Fields are never quoted in these files, so a ";" inside one would shift the rest.
            for (char c : f) line += c == ';' ? ',' : c;
        }
        return line;
    };
    std::vector<std::string> lines;
    lines.push_back(line_of(std::vector<std::string>(std::begin(kHeader), std::end(kHeader))));
    for (const PriceListRow& r : rows) lines.push_back(line_of(cells(r)));
    return write_text_lines(path, lines);
}

size_t display_width(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool write_xlsx(const std::string& path, const std::vector<PriceListRow>& rows) {
    // The workbook goes to a temporary file beside the target first (named as the program's
    // temporaries, so a killed run's leftover is removed by a later save there); its bytes
    // then replace the target whole.
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string tmpName = temporary_name_beside(path);
    if (tmpName.empty()) return false;
    const fs::path tmp = to_path(tmpName);
    lxw_workbook* wb = workbook_new(path_text(tmp).c_str());
    if (!wb) return false;
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* decimals = workbook_add_format(wb);
    format_set_num_format(decimals, "0.00");

    // One sheet per line family, in the order the families first appear.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const PriceListRow*>> families;
    for (const PriceListRow& r : rows) {
        const std::string family = r.item.line;
        if (!families.count(family)) order.push_back(family);
        families[family].push_back(&r);
    }
    for (const std::string& family : order) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, family.c_str());
        if (!ws) {
            workbook_close(wb);
            fs::remove(tmp, ec);
            return false;
        }
        std::vector<size_t> widths(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), kHeader[c], bold);
            widths[static_cast<size_t>(c)] = display_width(kHeader[c]);
        }
        lxw_row_t row = 1;
        for (const PriceListRow* r : families[family]) {
            const std::vector<std::string> v = cells(*r);
            for (int c = 0; c < kColumns; ++c) {
                const std::string& text = v[static_cast<size_t>(c)];
                double number = 0;
                const auto col = static_cast<lxw_col_t>(c);
                if (kNumber[c] && number_of(text, number))
                    worksheet_write_number(ws, row, col, number, decimals);
                else if (!text.empty())
                    worksheet_write_string(ws, row, col, text.c_str(), nullptr);
                widths[static_cast<size_t>(c)] =
                    std::max(widths[static_cast<size_t>(c)], display_width(text));
            }
            ++row;
        }
        for (int c = 0; c < kColumns; ++c)
            worksheet_set_column(
                ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                static_cast<double>(std::min<size_t>(widths[static_cast<size_t>(c)], 80)) + 2,
                nullptr);
        worksheet_freeze_panes(ws, 1, 0);
    }
    const lxw_error closed = workbook_close(wb);
    std::string bytes;
    bool ok = closed == LXW_NO_ERROR;
    if (ok) {
        std::ifstream in(tmp, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ok = static_cast<bool>(in) || in.eof();
    }
    fs::remove(tmp, ec);
    return ok && write_file_atomic(path, bytes);
}

// Builds every item of every line on `threads` threads sharing the one catalogue, each with a
// builder of its own. A thread first lists a line no thread has listed yet (so each line's
// press in the catalogue runs on the thread that first asks for it), then builds chunks of
// one line and diameter (its heights) of the lines listed so far, so a builder keeps its
// line's module table. Every item is built from its configuration alone, so no row depends
// on which thread built it or what it built before; the rows come in line and item order.
std::vector<PriceListRow> build_all(const Catalogue& catalogue,
                                    const InstallationSettings& settings,
                                    const std::vector<std::string>& heights, unsigned threads,
                                    const std::function<void(size_t, size_t)>& progress) {
    struct Line {
        std::vector<PriceListItem> items;
        std::vector<PriceListRow> rows;
        std::vector<std::pair<size_t, size_t>> chunks;  // [begin, end) of items
        std::atomic<size_t> next{0};                    // the next chunk to build
        std::atomic<bool> listed{false};
    };
    const std::vector<std::string>& buttons = catalogue.buttons();
    std::vector<Line> lines(buttons.size());
    std::atomic<size_t> nextLine{0}, listedLines{0}, done{0}, total{0};

    auto list = [&](BomBuilder& builder, Line& l, const std::string& button) {
        l.items = price_list_items(builder, button, heights);
        const std::vector<PriceListItem>& items = l.items;
        for (size_t i = 0; i < items.size();) {
            size_t j = i + 1;
            while (j < items.size() && items[j].dn1 == items[i].dn1 && items[j].dn2 == items[i].dn2)
                ++j;
            l.chunks.emplace_back(i, j);
            i = j;
        }
        l.rows.resize(items.size());
        total += items.size();
        l.listed.store(true, std::memory_order_release);
        ++listedLines;
    };
    auto build = [&](BomBuilder& builder, Line& l, size_t c) {
        for (size_t i = l.chunks[c].first; i < l.chunks[c].second; ++i) {
            try {
                l.rows[i] = build_price_list_row(builder, l.items[i]);
            } catch (const std::exception& e) {
                l.rows[i].item = l.items[i];
                l.rows[i].hlasenia = {e.what()};
            }
            ++done;
        }
    };
    auto work = [&] {
        const BezStop quiet;  // thousands of assemblies: the log keeps the real errors
        BomBuilder builder(catalogue, settings);
        for (size_t k = nextLine++; k < lines.size(); k = nextLine++)
            list(builder, lines[k], buttons[k]);
        // Then the chunks of every listed line, in line order; a line still being listed by
        // another thread is looked at again once nothing else is left.
        for (;;) {
            bool waiting = false, built = false;
            for (Line& l : lines) {
                if (!l.listed.load(std::memory_order_acquire)) {
                    waiting = true;
                    continue;
                }
                for (size_t c = l.next++; c < l.chunks.size(); c = l.next++) {
                    build(builder, l, c);
                    built = true;
                }
            }
            if (!waiting) break;
            if (!built) std::this_thread::yield();
        }
    };
    const size_t n = std::max<size_t>(1, threads);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < n; ++t) pool.emplace_back(work);
    std::atomic<bool> finished{false};
    size_t shown = 0;  // the watch's, until it is joined
    std::thread watch;
    if (progress)
        watch = std::thread([&] {
            while (!finished) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (listedLines < lines.size()) continue;  // the total is not known yet
                if (const size_t d = done; d != shown) progress(shown = d, total);
            }
        });
    work();
    for (std::thread& t : pool) t.join();
    finished = true;
    if (watch.joinable()) watch.join();
    if (progress && done != shown) progress(done, total);
    std::vector<PriceListRow> rows;
    rows.reserve(total);
    for (Line& l : lines)
        rows.insert(rows.end(), std::make_move_iterator(l.rows.begin()),
                    std::make_move_iterator(l.rows.end()));
    return rows;
}

}  // namespace

int command_cennik(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool progressOnTerminal) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp;
        return kExitOk;
    }
    Options o;
    if (!parse(args, o, err)) {
        err << kHelp;
        return kExitUsage;
    }
    if ((!o.csv.empty() && !output_allowed(o.csv, {}, err)) ||
        (!o.xlsx.empty() && !output_allowed(o.xlsx, {}, err)))
        return kExitUsage;
    if (!o.csv.empty() && !o.xlsx.empty() &&
        std::filesystem::absolute(o.csv) == std::filesystem::absolute(o.xlsx)) {
        err << "Chyba: --csv a --xlsx nesmú byť ten istý súbor.\n";
        return kExitUsage;
    }

    // The catalogue starts from the program's new quotation; each line is pressed, with no
    // window, on the thread that first needs it.
    // At the tool's exit the program's objects are left to the system (see
    // leaving_objects_at_exit).
    struct Objects {
        HeadlessPlatform hp;
        Program program{hp.platform};
        Catalogue catalogue;
    };
    auto objects = std::make_unique<Objects>();
    struct Leave {
        std::unique_ptr<Objects>& objects;
        ~Leave() {
            if (leaving_objects_at_exit()) keep_until_exit(objects.release());
        }
    } leave{objects};
    Program& program = objects->program;
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(cesta(), {}, "");
    m.TypUzivatela = "0";  // the dealer role: the staff role needs the installation's login
    m.inicializacia_DUNO();
    objects->catalogue = catalogue_of(program);
    const Catalogue& catalogue = objects->catalogue;
    const unsigned threads =
        o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    std::function<void(size_t, size_t)> progress;
    if (progressOnTerminal)
        progress = [&err](size_t done, size_t total) {
            err << "\rZostavy: " << done << " / " << total << std::flush;
        };
    const std::vector<PriceListRow> rows =
        build_all(catalogue, program.nastavenia_instalacie, o.heights, threads, progress);
    bool clean = true;
    if (progressOnTerminal && !rows.empty()) err << "\n";
    for (const PriceListRow& r : rows) {
        if (r.hlasenia.empty()) continue;
        clean = false;
        const PriceListItem& item = r.item;
        err << "Zostava " << item.button << " DN " << item.dn1
            << (item.dn2.empty() ? "" : "/" + item.dn2) << " výška " << item.vyska
            << " m: " << joined_messages(r) << "\n";
    }

    if (!o.csv.empty() && !write_csv(o.csv, rows)) {
        err << "Chyba: súbor " << o.csv << " sa nepodarilo zapísať.\n";
        return kExitFailure;
    }
    if (!o.xlsx.empty() && !write_xlsx(o.xlsx, rows)) {
        err << "Chyba: súbor " << o.xlsx << " sa nepodarilo zapísať.\n";
        return kExitFailure;
    }
    return clean ? kExitOk : kExitFailure;
}

}  // namespace duno::cli
