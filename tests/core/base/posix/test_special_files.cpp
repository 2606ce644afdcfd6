#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/picture_size.h"
#include "document/quotation_file.h"
#include "support/fakes.h"
#include "update/minisign.h"

namespace duno {
namespace {

namespace fs = std::filesystem;

// A FIFO (or any file that is not a plain one) in the place of a data file or a log: every
// reader and the log writer give up at once instead of waiting for a writer that never comes.
TEST(SpecialFiles, FifosAreNeverOpenedAsDataFilesOrLogs) {
    testing::TempInstallation inst;
    for (const char* name :
         {"settings/instalacia.txt", "settings/ver_dat.dpx", "settings/lo_er.txt",
          "settings/lo_ev.txt", "ponuky/p.dcx", "obr/a.bmp", "settings/p.minisig"})
        ASSERT_EQ(::mkfifo((inst.root / name).c_str(), 0600), 0) << name;
    fs::create_symlink(inst.root / "settings" / "ver_dat.dpx", inst.root / "settings" / "odkaz");

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"read_file_bytes",
         [&] {
             std::string b;
             EXPECT_FALSE(read_file_bytes(inst.path("settings\\ver_dat.dpx"), b));
         }},
        {"through a link",
         [&] { EXPECT_EQ(nacitaj_prvy_riadok(inst.path("settings\\odkaz")), ""); }},
        {"list file",
         [&] {
             std::vector<std::string> lines;
             EXPECT_FALSE(read_list_lines(inst.path("settings\\ver_dat.dpx"), lines));
         }},
        {"installation settings",
         [&] {
             InstallationSettings s;
             s.load();
             EXPECT_EQ(s.get("adresa_aktualizacii"), "");
         }},
        {"error log", [&] { zapis_chybu("chyba do rúry"); }},
        {"event log", [&] { zapis_udalost("udalosť do rúry"); }},
        {"quotation",
         [&] {
             StringGrid t;
             EXPECT_EQ(nacitaj_tabulku_zo_suboru(t, inst.path("ponuky\\p.dcx")),
                       QuotationReadResult::Failed);
         }},
        {"picture",
         [&] {
             int w = 0, h = 0;
             EXPECT_FALSE(rozmery_obrazka(inst.path("obr\\a.bmp"), w, h));
         }},
        {"signature",
         [&] {
             EXPECT_FALSE(minisign::verify_file(
                              inst.path("settings\\ver_dat.dpx"), inst.path("settings\\p.minisig"),
                              "RWSRDkqs/5bNgwC1y4Ul+duPs/URK3FbyjRNKUFCP0/42Wcu1Mg7evyQ")
                              .ok());
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        auto done = std::async(std::launch::async, step);
        if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "blocked on a FIFO";
            // Let the blocked open go: a writer and a reader on every FIFO.
            for (const auto& e : fs::recursive_directory_iterator(inst.root))
                if (e.is_fifo()) ::close(::open(e.path().c_str(), O_RDWR | O_NONBLOCK));
        }
        done.wait();
    }

    // A log FIFO that has a reader gets nothing either.
    const int reader =
        ::open((inst.root / "settings" / "lo_er.txt").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    zapis_chybu("chyba");
    char c;
    EXPECT_LE(::read(reader, &c, 1), 0);
    ::close(reader);
}

}  // namespace
}  // namespace duno
