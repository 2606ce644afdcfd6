/*
 * Rates a quotation's validity against a given day and folds a flat list of records into one row
 * per quotation. Records meet under their path without revision ending and extension; the highest
 * revision moves to the top, and the others are sorted once all are placed. No state is kept
 * between calls.
 */
#include "register/overview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace duno::reg {
namespace {

bool parse_iso(const std::string& s, std::chrono::sys_days& d) {
    int y = 0;
    unsigned m = 0, day = 0;
    // sscanf alone would also take 2024-1-5 or text after the day.
    if (s.size() != 10 || std::sscanf(s.c_str(), "%4d-%2u-%2u", &y, &m, &day) != 3) return false;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m},
                                          std::chrono::day{day}};
    if (!ymd.ok()) return false;
    d = ymd;
    return true;
}

}  // namespace

Validity validity_on(const std::string& validity, const std::string& today, int days) {
    std::chrono::sys_days v, t;
    if (!parse_iso(validity, v) || !parse_iso(today, t)) return Validity::Unknown;
    if (v < t) return Validity::Expired;
    // The last day counts: with days = 7 on 2024-03-01, 2024-03-08 is Expiring and 2024-03-09
    // Valid.
    if (v <= t + std::chrono::days{days}) return Validity::Expiring;
    return Validity::Valid;
}

std::string revision_base(const std::string& file) {
    std::string base = file;
    const size_t slash = base.find_last_of("/\\");
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        base.resize(dot);
    if (revision_from_name(file) > 1 || base.ends_with(" v1")) base.resize(base.rfind(" v"));
    return base;
}

std::vector<OverviewRow> group_revisions(std::vector<QuotationRecord> rows) {
    std::vector<OverviewRow> out;
    std::map<std::string, size_t> at;
    for (QuotationRecord& r : rows) {
        const std::string base = revision_base(r.file);
        // The map holds an index, not a pointer, because push_back may move the rows.
        const auto [it, fresh] = at.emplace(base, out.size());
        if (fresh) {
            out.push_back({std::move(r), {}});
            continue;
        }
        OverviewRow& g = out[it->second];
        if (r.revision > g.newest.revision) std::swap(r, g.newest);
        g.older.push_back(std::move(r));
    }
    for (OverviewRow& g : out)
        std::stable_sort(g.older.begin(), g.older.end(),
                         [](const QuotationRecord& a, const QuotationRecord& b) {
                             return a.revision > b.revision;
                         });
    return out;
}

}  // namespace duno::reg
