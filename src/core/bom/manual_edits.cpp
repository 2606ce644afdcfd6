/*
 * Carries the user's count changes over a rebuild by comparing, per code, the summed counts of the
 * grid at different moments. note turns every difference from base_ into a Change, settle moves
 * base_ on to the program's own result, and reapply writes the surviving changes into the rebuilt
 * grid. start must come first, since the other three do nothing while active_ is false. reapply
 * leaves base_ alone, so a settle has to follow before the next note, or the rebuild's own
 * differences would count as the user's.
 */
#include "bom/manual_edits.h"

#include <charconv>

#include "bom/bom_rows.h"

namespace duno {

namespace {

// A count cell as a whole number, quietly: the tracker reads every row at every step, and an
// empty or odd cell must not fill the error log.
int quiet_count(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    // The whole cell must be the number: "3" gives 3, while "3 ks", "-2", an empty cell or a value
    // too large for int all give 0.
    const auto r = std::from_chars(text.data(), end, v);
    return r.ec == std::errc() && r.ptr == end && v > 0 ? v : 0;
}

std::vector<std::string> row_cells(const StringGrid& g, int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cell(c, r));
    return cells;
}

}  // namespace

ManualEdits::Totals ManualEdits::totals(const StringGrid& g) {
    Totals t;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& code = g.Cell(bom::kKod, r);
        // Rows sharing a code are summed, so counts of 2 and 3 give 5. A code with a count of 0
        // still gets an entry.
        if (!code.empty()) t[code] += quiet_count(g.Cell(bom::kPocet, r));
    }
    return t;
}

int ManualEdits::count_of(const Totals& t, const std::string& code) {
    const auto it = t.find(code);
    return it == t.end() ? 0 : it->second;
}

void ManualEdits::start(const StringGrid& g) {
    active_ = true;
    changes_.clear();
    base_ = totals(g);
    generated_ = base_;
}

void ManualEdits::stop() {
    active_ = false;
    changes_.clear();
    base_.clear();
    generated_.clear();
}

void ManualEdits::note(const StringGrid& g) {
    if (!active_) return;
    const Totals now = totals(g);
    auto record = [&](const std::string& code, int user) {
        auto it = changes_.find(code);
        // The generated count is taken only at the first change. With 4 generated, edits to 5 and
        // then 6 leave {4, 6}, and going back to 4 drops the record.
        if (it == changes_.end())
            it = changes_.emplace(code, Change{count_of(generated_, code), 0, {}}).first;
        Change& c = it->second;
        c.user = user;
        c.cells.clear();
        if (c.generated == 0 && user > 0) {
            const int r = Riadok_prvku(g, code);
            if (r > 0) c.cells = row_cells(g, r);
        }
        if (c.user == c.generated) changes_.erase(it);
    };
    for (const auto& [code, n] : now)
        if (count_of(base_, code) != n) record(code, n);
    // A code that vanished is missing from now, so the loop above cannot see it; it is recorded as
    // deleted with count 0.
    for (const auto& [code, n] : base_)
        if (!now.count(code) && n != 0) record(code, 0);
    base_ = now;
}

void ManualEdits::settle(const StringGrid& g) {
    if (!active_) return;
    base_ = totals(g);
    for (auto it = changes_.begin(); it != changes_.end();)
        it = count_of(base_, it->first) != it->second.user ? changes_.erase(it) : std::next(it);
}

ManualEdits::Reapplied ManualEdits::reapply(StringGrid& g) {
    Reapplied out;
    if (!active_) return out;
    generated_ = totals(g);
    for (auto it = changes_.begin(); it != changes_.end();) {
        const std::string& code = it->first;
        const Change& c = it->second;
        const int now = count_of(generated_, code);
        // With 4 generated and 6 set by the user, a rebuild giving 4 gets the 6 back, one giving 6
        // drops the change silently, and one giving 5 drops it and reports it.
        if (now != c.generated) {
            if (now != c.user)
                out.replaced.push_back(code + " (ručne " + std::to_string(c.user) + " ks, teraz " +
                                       std::to_string(now) + " ks)");
            it = changes_.erase(it);
            continue;
        }
        // The first row of the code takes the user's count, any further one none; a code the
        // rebuild does not give comes back as the row the user left.
        bool first = true;
        for (int r = 1; r < g.RowCount(); ++r) {
            if (g.Cell(bom::kKod, r) != code) continue;
            g.SetCell(bom::kPocet, r, first ? std::to_string(c.user) : "0");
            first = false;
        }
        // first is still true only when no row holds the code. The saved row goes into the first
        // row without a code, or into a new last row.
        if (first && c.user > 0 && !c.cells.empty()) {
            int r = 1;
            while (r < g.RowCount() && !g.Cell(bom::kKod, r).empty()) ++r;
            if (r == g.RowCount()) g.SetRowCount(r + 1);
            for (int col = 0; col < g.ColCount() && col < static_cast<int>(c.cells.size()); ++col)
                g.SetCell(col, r, c.cells[static_cast<size_t>(col)]);
            // The saved row may hold only part of the sum if the code stood in several rows, so
            // the full count is written over it.
            g.SetCell(bom::kPocet, r, std::to_string(c.user));
        }
        out.changed = true;
        ++it;
    }
    return out;
}

}  // namespace duno
