#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/atomic_file.h"
#include "support/fakes.h"

namespace duno {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}
mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class AtomicFileTest : public ::testing::Test {
  protected:
    testing::TempInstallation inst;
    fs::path dir = inst.root / "ponuky";
};

// A backup that already is a second name of the file (a hard link) is the old version once the
// new file takes the name; nothing else stays behind.
TEST_F(AtomicFileTest, ABackupThatIsAHardLinkOfTheFileLeavesNoTemporary) {
    put(dir / "p.dcx", "stará");
    fs::create_hard_link(dir / "p.dcx", dir / "p.bak");
    ASSERT_TRUE(write_file_atomic((dir / "p.dcx").string(), "nová", (dir / "p.bak").string()));
    EXPECT_EQ(bytes_of(dir / "p.dcx"), "nová");
    EXPECT_EQ(bytes_of(dir / "p.bak"), "stará");
    EXPECT_EQ(names(dir), (std::vector<std::string>{"p.bak", "p.dcx"}));
    ASSERT_TRUE(write_file_atomic((dir / "p.dcx").string(), "tretia", (dir / "p.bak").string()));
    EXPECT_EQ(bytes_of(dir / "p.bak"), "nová");
    EXPECT_EQ(names(dir), (std::vector<std::string>{"p.bak", "p.dcx"}));
}

// A save through a symbolic link replaces the file the link names; the link stays a link.
TEST_F(AtomicFileTest, ASaveThroughASymbolicLinkReplacesTheRealFile) {
    fs::create_directories(inst.root / "inde");
    put(inst.root / "inde" / "p.dcx", "stará");
    fs::create_symlink("../inde/p.dcx", dir / "odkaz.dcx");
    fs::create_symlink("odkaz.dcx", dir / "odkaz2.dcx");  // a link to a link
    ASSERT_TRUE(write_file_atomic((dir / "odkaz2.dcx").string(), "nová"));
    EXPECT_TRUE(fs::is_symlink(dir / "odkaz.dcx"));
    EXPECT_TRUE(fs::is_symlink(dir / "odkaz2.dcx"));
    EXPECT_EQ(bytes_of(inst.root / "inde" / "p.dcx"), "nová");
    EXPECT_EQ(names(inst.root / "inde"), std::vector<std::string>{"p.dcx"});

    // A link to a file not there yet creates that file.
    fs::create_symlink("../inde/nova.dcx", dir / "nova.dcx");
    ASSERT_TRUE(write_file_atomic((dir / "nova.dcx").string(), "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "nova.dcx"));
    EXPECT_EQ(bytes_of(inst.root / "inde" / "nova.dcx"), "x");
}

// A file keeps its mode through a save; a credential is readable by its owner only.
TEST_F(AtomicFileTest, AFileKeepsItsModeAndACredentialIsPrivate) {
    put(dir / "p.dcx", "stará");
    ::chmod((dir / "p.dcx").c_str(), 0600);
    ASSERT_TRUE(write_file_atomic((dir / "p.dcx").string(), "nová", (dir / "p.bak").string()));
    EXPECT_EQ(mode_of(dir / "p.dcx"), 0600u);
    ::chmod((dir / "p.dcx").c_str(), 0640);
    ASSERT_TRUE(write_file_atomic((dir / "p.dcx").string(), "tretia"));
    EXPECT_EQ(mode_of(dir / "p.dcx"), 0640u);

    const mode_t mask = ::umask(022);
    ASSERT_TRUE(write_file_atomic((dir / "nový.dcx").string(), "x"));
    EXPECT_EQ(mode_of(dir / "nový.dcx"), 0644u) << "a new file gets the usual permissions";
    put(dir / "u1.dhl", "verejné");
    ::chmod((dir / "u1.dhl").c_str(), 0644);
    ASSERT_TRUE(write_private_file_atomic((dir / "u1.dhl").string(), "tajné"));
    EXPECT_EQ(mode_of(dir / "u1.dhl"), 0600u);
    ::umask(mask);
}

// What killed saves left (this program's temporary names, older than a minute) goes at the
// next save in that folder; younger ones and other people's files stay.
TEST_F(AtomicFileTest, TheNextSaveRemovesStaleTemporariesOfKilledSaves) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* n : {".p.dcx.duno-a1B2c3", ".p.bak.duno-XyZ123", ".x.pdf.duno-000000"}) {
        put(dir / n, "zvyšok");
        fs::last_write_time(dir / n, old);
    }
    put(dir / ".p.dcx.duno-fresh1", "práve teraz");
    put(dir / ".p.dcx.abcdef", "cudzí");
    fs::last_write_time(dir / ".p.dcx.abcdef", old);
    put(dir / "p.dcx.duno-abcdef", "bez bodky");
    fs::last_write_time(dir / "p.dcx.duno-abcdef", old);
    fs::create_directory(dir / ".priečinok.duno-abcdef");
    fs::last_write_time(dir / ".priečinok.duno-abcdef", old);

    ASSERT_TRUE(write_file_atomic((dir / "iný.dcx").string(), "x"));
    EXPECT_EQ(names(dir),
              (std::vector<std::string>{".p.dcx.abcdef", ".p.dcx.duno-fresh1",
                                        ".priečinok.duno-abcdef", "iný.dcx", "p.dcx.duno-abcdef"}));
    // Another folder is not touched.
    EXPECT_TRUE(fs::exists(dir / ".p.dcx.duno-fresh1"));
}

// A temporary name for a library's own file lies beside the target, named as the others.
TEST_F(AtomicFileTest, ATemporaryNameBesideTheTargetIsOneTheCleanUpKnows) {
    const std::string tmp = temporary_name_beside((dir / "c.xlsx").string());
    ASSERT_FALSE(tmp.empty());
    EXPECT_EQ(fs::path(tmp).parent_path(), dir);
    EXPECT_EQ(fs::path(tmp).filename().string().rfind(".c.xlsx.duno-", 0), 0u) << tmp;
    fs::last_write_time(tmp, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    ASSERT_TRUE(write_file_atomic((dir / "c.xlsx").string(), "x"));
    EXPECT_FALSE(fs::exists(tmp));
}

}  // namespace
}  // namespace duno
