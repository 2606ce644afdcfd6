// The password check at login with the sample installation's verifiers: the dealer's password
// and the maker staff's, so that the two waits can be compared.
#include <benchmark/benchmark.h>
#include <string>

#include "base/installation_settings.h"
#include "base/login.h"

namespace {

using namespace duno;

RoleVerifiers sample_verifiers() {
    InstallationSettings s;
    s.load_from(std::string(DUNO_SAMPLE_DIR) + "/settings/instalacia.txt");
    return RoleVerifiers::from(s);
}

void BM_Login(benchmark::State& state) {
    login::init();
    const RoleVerifiers v = sample_verifiers();
    const bool dealer = state.range(0) == 0;
    const std::string password = dealer ? "predajca" : "duno";
    const std::string expected = dealer ? "0" : "1";
    for (auto _ : state) {
        if (role_for_password(v, password) != expected) state.SkipWithError("wrong role");
    }
}
// Argument: the role whose password is typed (0 dealer, 1 maker staff).
BENCHMARK(BM_Login)->ArgName("role")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
