#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace duno::testing {

struct ShellRun {
    int status = -1;  // the exit status, -1 when the command did not exit normally
    std::string out;  // standard output
};

#ifdef DUNO_CLI_EXE
// The duno-cli the end-to-end tests run: the command in DUNO_CLI_UNDER_TEST when set (the
// Windows tests point it at duno-cli.exe under Wine), else the one built with the tests.
inline std::string cli_exe() {
    const char* other = std::getenv("DUNO_CLI_UNDER_TEST");
    return other && *other ? std::string(other) : std::string(DUNO_CLI_EXE);
}
#endif

// Runs a command through the shell and collects its standard output.
inline ShellRun run_shell(const std::string& cmd) {
    ShellRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace duno::testing
