#pragma once

#include <string>

namespace duno {

// Revisions of one quotation sit beside each other: the first under the quotation's own name
// ("Nová CP 12.dcx"), each later one under that name + " v" + its number ("Nová CP 12 v2.dcx").

// The quotation's own name without a revision suffix of 2 or more.
std::string zaklad_nazvu(const std::string& name);
// The revision a name carries: its " vN" suffix (N of 2 or more), else 1.
int verzia_z_nazvu(const std::string& name);
// The name of the revision: the base name for 1, else base + " v" + revision.
std::string nazov_verzie(const std::string& base, int revision);
// The highest revision of the base name with a file in the folder ("…\" or "…/" ended);
// 0 when there is none.
int najnovsia_verzia(const std::string& folder, const std::string& base);
// The folder part of a path, its separator included; empty for a bare name.
std::string priecinok_cesty(const std::string& path);

}  // namespace duno
