/*
 * These tests run the path, save, text-file and private-file helpers against a temporary program
 * folder whose name holds spaces and Slovak letters. The fixture creates the folder and hands it
 * to nastav_cestu, so the paths the tests build from cesta() lead there. Most paths are written
 * with a backslash whatever the system, which makes each helper translate the separator before it
 * touches the disk. Folder listings are compared as whole sets, so a garbled name or a leftover
 * file fails a test as surely as a missing one.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_stamp.h"
#include "base/funkcie.h"
#include "support/fakes.h"

// File names and folders with Slovak letters and spaces, as Windows users name them: the same
// on every system, whatever its code page (the Windows build runs these under Wine).
namespace duno {
namespace {

namespace fs = std::filesystem;
// On Windows preferred_separator is a wchar_t; the cast lets it be compared with the bytes of
// UTF-8 text, and as an ASCII character it loses nothing.
constexpr char kSep = static_cast<char>(fs::path::preferred_separator);
constexpr char kForeign = kSep == '/' ? '\\' : '/';

// The names of the folder's entries as UTF-8.
std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    // The iterator promises no order and does not descend into subfolders; the set gives the tests
    // a fixed order to compare with.
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(path_text(e.path().filename()));
    return names;
}

class UnicodePathsTest : public ::testing::Test {
  protected:
    UnicodePathsTest() {
        // A program folder like "C:\Program Files\DUNO komíny".
        program = inst.root / u8"Program Files" / u8"DUNO komíny";
        // create_directories makes the missing parents too. Both folders start empty, and the
        // names_in comparisons count on that.
        fs::create_directories(program / "settings");
        fs::create_directories(program / "ponuky");
        nastav_cestu(path_text(program));
    }
    // This body runs before inst is destroyed, so inst.folder is still valid when the path is set
    // back to it.
    ~UnicodePathsTest() override { nastav_cestu(inst.folder); }
    testing::TempInstallation inst;
    fs::path program;
};

TEST_F(UnicodePathsTest, PathsShownUseTheSystemsOwnSeparatorAlone) {
    ASSERT_FALSE(cesta().empty());
    // The closing separator is what lets the tests append "settings\\..." straight to cesta().
    EXPECT_EQ(cesta().back(), kSep);
    EXPECT_NE(cesta().find("DUNO komíny"), std::string::npos) << cesta();
    for (const std::string& shown : {native_path(cesta() + "settings\\databaza.csv"),
                                     native_path(cesta() + "ponuky/Nová CP 2.dcx"),
                                     path_text(data_path("settings\\lo_er.txt"))}) {
        EXPECT_EQ(shown.find(kForeign), std::string::npos) << shown;
        // The search starts at index 1, so a doubled separator at the very beginning, as in a
        // Windows network path, is allowed.
        EXPECT_EQ(shown.find(std::string(2, kSep), 1), std::string::npos) << shown;
    }
    // Where '/' is the separator, a backslash is an ordinary character in a name, so filename()
    // gives the last part alone only if to_path has translated it.
    EXPECT_EQ(path_text(to_path(cesta() + "ponuky\\Skúška ťažká.dcx").filename()),
              "Skúška ťažká.dcx");
    // A folder given with the other separator is kept in the platform's own form.
    std::string other = path_text(program);
    for (char& ch : other)
        if (ch == kSep) ch = kForeign;
    nastav_cestu(other);
    EXPECT_EQ(cesta(), path_text(program) + kSep);
}

TEST_F(UnicodePathsTest, SaveBackupAndReadKeepTheNameWithSlovakLetters) {
    const std::string file = cesta() + "ponuky\\Skúška ťažká.dcx";
    const std::string backup = cesta() + "ponuky\\Skúška ťažká.bak";
    ASSERT_TRUE(write_file_atomic(file, "prvá", backup));
    // The first save has no earlier content to keep; this second one must put "prvá" into the
    // backup before "druhá" takes its place.
    ASSERT_TRUE(write_file_atomic(file, "druhá", backup));
    EXPECT_EQ(names_in(program / "ponuky"),
              (std::set<std::string>{"Skúška ťažká.bak", "Skúška ťažká.dcx"}))
        << "no temporary file stays, and no name is garbled";
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(file, bytes));
    EXPECT_EQ(bytes, "druhá");
    ASSERT_TRUE(read_file_bytes(backup, bytes));
    EXPECT_EQ(bytes, "prvá");
    EXPECT_TRUE(subor_existuje(file));

    const FileStamp stamp = FileStamp::of(file);
    EXPECT_TRUE(stamp.known);
    // The size counts bytes, not letters: "druhá" has 5 letters but 6 bytes in UTF-8.
    EXPECT_EQ(stamp.size, std::string("druhá").size());
    EXPECT_FALSE(FileStamp::of(cesta() + "ponuky\\Skúška ľahká.dcx").known);
}

TEST_F(UnicodePathsTest, LinesAndLogsGoToFilesWithSlovakNames) {
    const std::string file = cesta() + "settings\\Poznámky ťažké.txt";
    zapis_riadok_do_suboru(file, "Žilina");
    pripis_riadok_do_suboru(file, "Košice");
    EXPECT_EQ(nacitaj_riadok_suboru(file, 2), "Košice");
    // This listing has to come before zapis_chybu, which adds lo_er.txt to the same folder.
    EXPECT_EQ(names_in(program / "settings"), (std::set<std::string>{"Poznámky ťažké.txt"}));

    zapis_chybu("chyba č. 1");
    std::vector<std::string> log;
    ASSERT_TRUE(read_text_lines(cesta() + "settings\\lo_er.txt", log));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].ends_with(" : chyba č. 1")) << log[0];
}

TEST_F(UnicodePathsTest, APrivateFileIsNeverReplaced) {
    const std::string key = cesta() + "settings\\kľúč aktualizácií.key";
    // Starting from true shows that the successful call itself sets the flag to false.
    bool exists = true;
    ASSERT_TRUE(create_private_file_atomic(key, "tajné", exists));
    EXPECT_FALSE(exists);
    // A false result with exists set to true means the file was already there, which tells this
    // refusal from another failure.
    EXPECT_FALSE(create_private_file_atomic(key, "iné", exists));
    EXPECT_TRUE(exists);
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(key, bytes));
    EXPECT_EQ(bytes, "tajné");
    EXPECT_EQ(names_in(program / "settings"), (std::set<std::string>{"kľúč aktualizácií.key"}));
}

}  // namespace
}  // namespace duno
