// Searching a register of 100,000 quotations (SQLite): full text, filters and sorts, each
// giving the first 200 rows, as many as the window shows at first. The register is made once
// in a temporary folder in one transaction.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "register/register.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

// Generates synthetic quotations from a running number and times searches over them. Each
// benchmark only fills in a query and passes it to the shared run function, which fetches the one
// fixture and repeats the search. The benchmarks read the same register and do not change it, so
// their order does not matter. Field values come from remainders of the number, so every run
// searches the same data apart from the folder's path.
constexpr int kEntries = 100000;

const char* const kSurnames[] = {"Novák",  "Horváth", "Kováč", "Varga",  "Tóth",   "Nagy",  "Baláž",
                                 "Molnár", "Szabó",   "Lukáč", "Kollár", "Oravec", "Hudák", "Blaho",
                                 "Král",   "Zeman",   "Kráľ",  "Šimko",  "Gajdoš", "Polák"};
const char* const kLines[] = {"BQX", "RVQ", "ZENTA", "FLAV", "BRIO", "KAMIR"};

class Fixture {
  public:
    // Built on the first call and destroyed at program exit, so the library's repeated calls of a
    // benchmark share one register.
    static Fixture& get() {
        static Fixture f;
        return f;
    }
    reg::Register& r() { return *register_; }

  private:
    Fixture() {
        dir_ = fs::temp_directory_path() / ("duno-bench-register-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::string error;
        register_ = reg::open_register(dir_.string() + "/", error);
        int i = 0;
        // The callback fills one record per call and ends the run by returning false once i
        // reaches kEntries.
        register_->replace_all([&](reg::QuotationRecord& q) {
            if (i >= kEntries) return false;
            const int n = i++;
            q = {};
            q.file = dir_.string() + "/ponuky/Nová CP " + std::to_string(n) + ".dcx";
            q.number = std::to_string(n);
            q.customer = std::string(kSurnames[n % 20]) + " " + std::to_string(n % 997) +
                         "\nUlica " + std::to_string(n % 50);
            q.email = "zakaznik" + std::to_string(n) + "@firma.sk";
            q.contact = "0903 " + std::to_string(100000 + n);
            // Line and status (n % 4) share parity: RVQ falls on odd n, so it only ever meets
            // status values 1 and 3. Changing either modulus can empty the filtered search.
            q.line = kLines[n % 6];
            q.dn1 = std::to_string(130 + 10 * (n % 10));
            q.price_gross = 500 + (n * 37) % 9000;
            q.price_net = q.price_gross / 1.2;
            const int day = n % 730;
            char date[16];
            // Days stop at 28, so every month gets a valid date: n = 400 gives 2026-02-09.
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", 2025 + day / 365,
                          1 + (day % 365) / 31 % 12, 1 + day % 28);
            q.date = date;
            q.validity = date;
            q.status = static_cast<reg::Status>(n % 4);
            q.assembly_name = std::string(kLines[n % 6]) + " " + q.dn1 + " rodinný dom";
            q.saved = q.date + " 10:00:00";
            q.content = "|";
            return true;
        });
    }
    ~Fixture() {
        // Releases the register before its folder is deleted; the error code keeps a failed
        // removal from throwing out of the destructor.
        register_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    std::unique_ptr<reg::Register> register_;
};

void run(benchmark::State& state, const reg::Query& q) {
    // Fetched before the timed loop, so building the register is not measured.
    reg::Register& r = Fixture::get().r();
    std::vector<reg::QuotationRecord> out;
    for (auto _ : state) {
        r.search(q, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = static_cast<double>(out.size());
}

void BM_RegisterNewest(benchmark::State& state) {
    reg::Query q;
    q.limit = 200;
    run(state, q);
}
BENCHMARK(BM_RegisterNewest)->Unit(benchmark::kMillisecond);

void BM_RegisterText(benchmark::State& state) {
    reg::Query q;
    q.text = "novak";
    q.limit = 200;
    run(state, q);
}
BENCHMARK(BM_RegisterText)->Unit(benchmark::kMillisecond);

void BM_RegisterTextRare(benchmark::State& state) {
    reg::Query q;
    // Eleven addresses begin with this text: number 4711 and 47110 to 47119.
    q.text = "zakaznik4711";
    run(state, q);
}
BENCHMARK(BM_RegisterTextRare)->Unit(benchmark::kMillisecond);

void BM_RegisterFiltersByPrice(benchmark::State& state) {
    reg::Query q;
    q.date_from = "2025-03-01";
    q.date_to = "2025-09-30";
    q.line = "RVQ";
    q.statuses = {reg::Status::Sent};
    q.min_price = 1000;
    q.sort = reg::Column::PriceGross;
    q.limit = 200;
    run(state, q);
}
BENCHMARK(BM_RegisterFiltersByPrice)->Unit(benchmark::kMillisecond);

void BM_RegisterExpiringByCustomer(benchmark::State& state) {
    reg::Query q;
    // A fixed day keeps the result independent of the clock.
    q.today = "2025-06-01";
    q.expiring_within_days = 14;
    q.sort = reg::Column::Customer;
    q.descending = false;
    q.limit = 200;
    run(state, q);
}
BENCHMARK(BM_RegisterExpiringByCustomer)->Unit(benchmark::kMillisecond);

}  // namespace
