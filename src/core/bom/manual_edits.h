#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/string_grid.h"

namespace duno {

// The dealer's own changes to a generated bill of materials, kept through a rebuild from the
// mask: rows added, counts changed, rows deleted. They are found per element code by comparing
// the grid with the list as the program last left it, so a typed count, a quick-search row, a
// "pripočítať" and a deletion are seen alike, whichever way they came.
class ManualEdits {
  public:
    // A generation has just built the grid: tracking starts over from it.
    void start(const StringGrid& g);
    // No assembly is built: nothing is tracked.
    void stop();
    bool active() const { return active_; }

    // Whatever the grid holds beyond the program's last result is the user's: recorded. Called
    // before a step and by the handlers that change the list for the user (a count step, a
    // deletion, an insertion), before their recalculation.
    void note(const StringGrid& g);
    // The program finished a step: its result is the new base. A change the program's own
    // rules have set otherwise since (the running metres recount a pipe) is theirs again.
    void settle(const StringGrid& g);

    struct Reapplied {
        bool changed = false;               // the grid was written
        std::vector<std::string> replaced;  // the changes the rebuild overrode, for the user
    };
    // After a rebuild: its result is what the mask now gives. A change stays when the rebuild
    // computes for its code what it computed before the change; otherwise the new result wins.
    Reapplied reapply(StringGrid& g);

  private:
    struct Change {
        int generated = 0;               // the count the rebuild gave when the user changed it
        int user = 0;                    // the count the user left; 0: deleted
        std::vector<std::string> cells;  // the row as the user left it, for a code not generated
    };
    using Totals = std::map<std::string, int>;
    static Totals totals(const StringGrid& g);
    static int count_of(const Totals& t, const std::string& code);

    bool active_ = false;
    Totals base_;       // the grid as the program last left it
    Totals generated_;  // what the last generation or rebuild computed itself
    std::map<std::string, Change> changes_;
};

}  // namespace duno
