#pragma once

#include <string>
#include <vector>

#include "register/register.h"

namespace duno::reg {

// How a quotation's validity stands on a day.
enum class Validity { Valid, Expiring, Expired, Unknown };
// Expiring: valid until a day from today to today + days; Expired: before today.
Validity validity_on(const std::string& validity, const std::string& today, int days);

// One quotation of the overview: its newest revision and the others below it.
struct OverviewRow {
    QuotationRecord newest;
    std::vector<QuotationRecord> older;  // highest revision first
};

// The search's rows grouped by quotation: the revisions of one quotation are the files of one
// folder whose names differ only by a " vN" ending ("Nová CP 12.dcx", "Nová CP 12 v2.dcx").
// The groups keep the order of the row that comes first.
std::vector<OverviewRow> group_revisions(std::vector<QuotationRecord> rows);

// The file's path without the " vN" ending and the extension: what its revisions share.
std::string revision_base(const std::string& file);

}  // namespace duno::reg
