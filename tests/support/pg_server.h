#pragma once

// A PostgreSQL server of the tests' own: made with initdb in a temporary folder, reached by
// a Unix socket there, run by an unprivileged user (nobody, when the tests run as root),
// stopped and removed when the tests end. Where the server's programs are missing the
// tests that need it skip, saying why.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <unistd.h>

#include "support/shell_run.h"

namespace duno::testing {

class PgServer {
  public:
    static PgServer& get() {
        static PgServer server;
        return server;
    }
    bool running() const { return running_; }
    const std::string& why_not() const { return why_; }
    // A connection text for that database of the server.
    std::string connection(const std::string& db) const {
        return "host=" + dir_.string() + " port=5432 user=duno dbname=" + db +
               " connect_timeout=10";
    }
    // A new empty database; its connection text.
    std::string fresh_database() {
        static std::atomic<int> n{0};
        const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        const ShellRun r = run_shell(bin_ + "/psql -q -X \"" + connection("postgres") +
                                     "\" -c 'CREATE DATABASE " + name + "' 2>&1");
        return r.status == 0 ? connection(name) : std::string();
    }

  private:
    PgServer() {
        const ShellRun where = run_shell(
            "ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1 | tr -d '\\n'");
        bin_ = where.out;
        if (bin_.empty() || !std::filesystem::exists(bin_ + "/initdb")) {
            why_ =
                "PostgreSQL server programs (initdb, pg_ctl) are not installed "
                "(Debian: postgresql)";
            return;
        }
        stop_orphans();
        dir_ = std::filesystem::temp_directory_path() / ("duno_pg_" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
        std::string as;
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
                why_ = "no unprivileged user to run the PostgreSQL server as";
                return;
            }
            as = "runuser -u nobody -- ";
        }
        const std::string data = (dir_ / "data").string();
        const ShellRun init = run_shell(as + bin_ + "/initdb -D '" + data +
                                        "' -U duno --auth=trust -E UTF8 --no-locale --no-sync "
                                        ">'" +
                                        (dir_ / "initdb.log").string() + "' 2>&1");
        if (init.status != 0) {
            why_ = "initdb failed, see " + (dir_ / "initdb.log").string();
            return;
        }
        const ShellRun start =
            run_shell(as + bin_ + "/pg_ctl -D '" + data + "' -w -l '" +
                      (dir_ / "server.log").string() + "' -o \"-k '" + dir_.string() +
                      "' -c listen_addresses='' -c fsync=off -c max_connections=40\" start "
                      ">/dev/null 2>&1");
        if (start.status != 0) {
            why_ = "the PostgreSQL server did not start, see " + (dir_ / "server.log").string();
            return;
        }
        as_ = as;
        running_ = true;
    }
    // A test process that crashed left its server running: the folder names the process, and
    // a server whose process is gone is stopped and its folder removed.
    void stop_orphans() const {
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
            const std::string name = e.path().filename().string();
            if (!name.starts_with("duno_pg_")) continue;
            const int pid = std::atoi(name.c_str() + 8);
            if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
            const std::string data = (e.path() / "data").string();
            if (std::filesystem::exists(data + "/postmaster.pid", ec)) {
                const std::string as = ::geteuid() == 0 ? "runuser -u nobody -- " : "";
                run_shell(as + bin_ + "/pg_ctl -D '" + data +
                          "' -m immediate stop >/dev/null 2>&1");
            }
            std::filesystem::remove_all(e.path(), ec);
        }
    }
    ~PgServer() {
        if (running_)
            run_shell(as_ + bin_ + "/pg_ctl -D '" + (dir_ / "data").string() +
                      "' -m immediate stop >/dev/null 2>&1");
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    std::string bin_, why_, as_;
    std::filesystem::path dir_;
    bool running_ = false;
};

}  // namespace duno::testing
