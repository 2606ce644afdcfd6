#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace duno::testing {

struct ShellRun {
    int status = -1;  // the exit status, -1 when the command did not exit normally
    std::string out;  // standard output
};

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
