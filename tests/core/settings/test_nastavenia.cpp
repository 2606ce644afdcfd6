/*
 * Runs the settings window against a temporary installation folder and compares its edits with the
 * bytes of settings\set_n1.dpx. Text goes from the file to the edits through FormShow, and back
 * through ulozit_nastavenia or the click handler of Button1. The admin flag passed at construction
 * decides whether the two extra tabs appear. Tests that expect a message pass FakeDialogs and
 * compare the exact list of texts shown.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "base/funkcie.h"
#include "settings/nastavenia.h"
#include "support/fakes.h"

namespace duno {
namespace {

TEST(Nastavenia, MissingFileIsCreatedEmptyAndSavingWritesFiveLines) {
    testing::TempInstallation inst;
    bool admin = false;
    TNastavenia n(admin);
    // Filled before the first load, so the check below can tell a missing file from an empty one
    // that would clear the edits.
    n.Ed_n1.Text = "ostáva";
    n.FormShow();
    EXPECT_TRUE(inst.exists("settings\\set_n1.dpx"));
    EXPECT_EQ(inst.bytes("settings\\set_n1.dpx"), "");
    EXPECT_EQ(n.Ed_n1.Text, "ostáva") << "edits keep their contents";
    EXPECT_FALSE(n.TabOstatne.Visible);
    EXPECT_FALSE(n.TabAdmin.Visible);
    n.Ed_n1.Text = "";
    n.Ed_mail.Text = "a@b.sk";
    n.Button1.OnClick(n.Button1);
    // Each of the five values ends in CRLF, empty ones too. Only the fourth is filled, so three
    // bare line ends come before the address and one after it.
    EXPECT_EQ(inst.bytes("settings\\set_n1.dpx"), "\r\n\r\n\r\na@b.sk\r\n\r\n");
    EXPECT_FALSE(n.Self.Visible) << "saving closes the window";
}

TEST(Nastavenia, ShortFileFillsTheRestEmptyAndTheIdentLineSurvives) {
    testing::TempInstallation inst;
    bool admin = true;
    TNastavenia n(admin);
    inst.write("settings\\set_n1.dpx", {"Kominárstvo Novák; s.r.o., Žilina", "Hlavná 5"});
    // The file has two lines, so this old text must give way to an empty value instead of
    // surviving the load.
    n.Ed_kontakt.Text = "staré";
    n.FormShow();
    EXPECT_EQ(n.Ed_n1.Text, "Kominárstvo Novák; s.r.o., Žilina");
    EXPECT_EQ(n.Ed_n2.Text, "Hlavná 5");
    EXPECT_EQ(n.Ed_kontakt.Text, "");
    EXPECT_TRUE(n.TabOstatne.Visible && n.TabAdmin.Visible);
    // The ident edit stays disabled even with the admin flag set.
    EXPECT_FALSE(n.ED_ident.Enabled);

    inst.write("settings\\set_n1.dpx", {"a", "b", "c", "d", "ID-4711"});
    n.FormShow();
    n.Ed_n1.Text = "nové";
    n.ulozit_nastavenia();
    std::vector<std::string> lines;
    read_text_lines(inst.path("settings\\set_n1.dpx"), lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"nové", "b", "c", "d", "ID-4711"}));
}

// The five lines replace the file in one step; a save that cannot complete leaves what was
// there, leaves no temporary file behind and says so.
TEST(Nastavenia, FailedSaveKeepsTheOldFileAndSaysSo) {
    testing::TempInstallation inst;
    testing::FakeDialogs dialogs;
    bool admin = false;
    TNastavenia n(admin, &dialogs);
    // A folder where the file belongs: the rename over it fails.
    const std::filesystem::path target = to_path(inst.path("settings\\set_n1.dpx"));
    std::filesystem::create_directory(target);
    // The entry inside makes the folder non-empty, and its survival shows that the failed save did
    // not clear the target.
    std::ofstream(target / "obsah") << "x";
    n.Self.Visible = true;
    n.Ed_n1.Text = "nové";
    n.ulozit_nastavenia();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"chyba ukladania"});
    EXPECT_FALSE(n.Self.Visible) << "the window closes as after any save";
    EXPECT_TRUE(std::filesystem::exists(target / "obsah"));
    for (const auto& e : std::filesystem::directory_iterator(target.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".set_n1.dpx."), std::string::npos) << e.path();
}

TEST(Nastavenia, FileBeyondTheLimitsIsNotLoadedAndSaysSo) {
    testing::TempInstallation inst;
    testing::FakeDialogs dialogs;
    bool admin = false;
    TNastavenia n(admin, &dialogs);
    // One byte over kMaxFileBytes is the smallest size that must be refused.
    std::ofstream(to_path(inst.path("settings\\set_n1.dpx")), std::ios::binary)
        << std::string(kMaxFileBytes + 1, 'a');
    n.Ed_n1.Text = "ostáva";
    n.FormShow();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"chyba otvarania"});
    // Unlike a short file, a refused one leaves the edits as they were.
    EXPECT_EQ(n.Ed_n1.Text, "ostáva");
}

}  // namespace
}  // namespace duno
