/*
 * Starts the main window inside the test process, with fakes in place of dialogs, network, shell
 * and windows, and checks login, role, panels, menus and files. A test fills a temporary
 * installation and queues the dialog answers first, then calls FormCreate and FormShow; FormShow
 * returns whether the program may go on. The role values are computed once and shared by all
 * tests, so remembered logins and settings fit each other only when both come from that one
 * object. Whatever the program shows, opens or requests is recorded by the fakes and compared
 * afterwards.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sodium.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/login.h"
#include "support/fakes.h"

namespace duno {
namespace {

using testing::FakePlatform;
using testing::TempInstallation;

// Cheap values: the cost lives in the values, so tests need not pay the real one.
std::string cheap(const std::string& password) {
    return login::make_verifier(password, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}
std::string cheap_login(const std::string& password) {
    return login::make_login_value(password, crypto_pwhash_OPSLIMIT_MIN,
                                   crypto_pwhash_MEMLIMIT_MIN);
}

// The installation's four role values for the passwords "predajca-heslo" and "duno-heslo".
struct Values {
    std::string dealer = cheap("predajca-heslo"), staff = cheap("duno-heslo");
    std::string dealerLogin = cheap_login("predajca-heslo"), staffLogin = cheap_login("duno-heslo");
    // The dealer's pair comes first and is role "0", the staff pair is role "1". In each pair the
    // first value checks a typed password and the second a remembered key.
    RoleVerifiers roles() const { return {{dealer, dealerLogin}, {staff, staffLogin}}; }
    // Gives the same four values as lines of the settings file, so the program under test and
    // roles() work from identical data.
    std::vector<std::string> lines() const {
        return {"heslo_predajca=" + dealer, "prihlasenie_predajca=" + dealerLogin,
                "heslo_duno=" + staff, "prihlasenie_duno=" + staffLogin};
    }
};
const Values& values() {
    // Built at the first call and kept for the whole process, which pays for the hashing once.
    // Each creation draws new salts, so a second object would not accept logins remembered under
    // this one.
    static const Values v;
    return v;
}

class StartupTest : public ::testing::Test {
  protected:
    // Writes a complete installation except for the dealer settings. Tests that need other values
    // overwrite the file before calling start().
    StartupTest() {
        std::vector<std::string> settings = values().lines();
        // The comment line in front shows that reading the settings is not disturbed by it.
        settings.insert(settings.begin(), "# demo");
        settings.push_back("web_adresa=https://duno.example");
        inst.write("settings\\instalacia.txt", settings);
        inst.write("settings\\ver_duno.dpx", {"1.4.2"});
        inst.write("settings\\ver_dat.dpx", {"2026.11"});
    }

    // Performs the start in the order the window expects. An empty password queues no answer, so a
    // test that expects no prompt would fail if one came up. The result is kept in started and is
    // not checked here, as some tests expect a refusal.
    TDUNO_systems& start(const std::string& password = "") {
        if (!password.empty()) fake.dialogs.inputAnswers.push_back(password);
        program.DUNO_systems.FormCreate(inst.folder, {"Fusion", "Windows"}, "Fusion");
        // Set before FormShow, because the panels are centred from this width while the window is
        // being shown.
        program.DUNO_systems.Self.Width = 1600;
        started = program.DUNO_systems.FormShow();
        return program.DUNO_systems;
    }
    std::string remembered() { return nacitaj_prvy_riadok(inst.path("settings\\u1.dhl")); }
    // The role a remembered line gives, as start-up reads it.
    static std::string role_of(const std::string& line) {
        // The flag for an old plain-text login is required by the call but not used here. A line
        // that fits no role gives "-".
        bool legacy = false;
        return role_for_remembered(values().roles(), line, legacy);
    }

    TempInstallation inst;
    FakePlatform fake;
    // Built from the fake platform, so it must be declared after it. Members are destroyed in
    // reverse order, which lets the program go first.
    Program program{fake.platform};
    bool started = false;
};

const char* kPrompt = "Kalkulačný program DUNO: Zadajte heslo:";
const char* kWrong = "Nesprávne HESLO. Prosím, zadajte heslo opäť po reštarte programu.";

// Covers the whole visible state after a first login: prompt, role, paths, panels, buttons, title
// and status bar.
TEST_F(StartupTest, FirstStartAsksForThePasswordAndShowsTheStartState) {
    TDUNO_systems& m = start("predajca-heslo");
    ASSERT_TRUE(started);
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{kPrompt});
    EXPECT_EQ(m.TypUzivatela, "0");
    EXPECT_EQ(m.cesta, inst.folder);
    EXPECT_EQ(m.cesta_ponuky, inst.folder + "ponuky\\");
    EXPECT_TRUE(m.maximized);

    EXPECT_TRUE(m.Panel_obsluha.Visible);
    // The panel is 700 wide and centred in 1600, so its left edge is at 800 - 350 = 450.
    EXPECT_EQ(m.Panel_obsluha.Left, 1600 / 2 - 700 / 2);
    EXPECT_EQ(m.Panel_obsluha.Top, 50);
    // With no quotation open, the panels that belong to one stay hidden, and so do the status bar
    // and the style choice.
    for (Control* c : {&m.Panel_volba_systemu, &m.Panel_maska_specifikacie, &m.Panel_specifikacia,
                       &m.Panel_hlavicka, &m.Panel_sumar, &m.Panel_skonto, &m.duno_panel,
                       &m.StatusBar1, &m.MenuAutoUpgrade, &m.cbxVclStyles})
        EXPECT_FALSE(c->Visible) << c->Name;
    EXPECT_TRUE(m.TL_m_vytvorit.Enabled);
    EXPECT_TRUE(m.TL_m_Otvorit.Enabled);
    // Saving and printing need an open quotation, so they are off, while creating, opening and
    // closing are on.
    EXPECT_FALSE(m.TL_m_ulozit.Enabled);
    EXPECT_FALSE(m.TL_m_ulozit_ako.Enabled);
    EXPECT_TRUE(m.TL_m_zavriet.Enabled);
    EXPECT_FALSE(m.TL_m_vytlacit.Enabled);
    EXPECT_FALSE(m.TL_GMQ.Enabled);
    EXPECT_FALSE(m.TL_GMQV.Enabled);

    EXPECT_EQ(
        m.Self.Caption,
        "Kalkulačný program komínových systémov DUNO    ||| verzia pro./dat.: 1.4.2/2026.11  |||");
    // The last two fields are empty but must exist, since the whole list is compared.
    EXPECT_EQ(m.StatusBar1.Items,
              (std::vector<std::string>{"DUNO Systems", inst.folder, "1.4.2", "2026.11", "", ""}));
    EXPECT_EQ(m.Webstranka1.Caption, "https://duno.example");
    EXPECT_EQ(m.cbxVclStyles.Items, (std::vector<std::string>{"Fusion", "Windows"}));
    // Index 0 is "Fusion", the style passed to FormCreate as the current one.
    EXPECT_EQ(m.cbxVclStyles.ItemIndex, 0);
    // No dealer settings yet: the settings window opens first.
    EXPECT_EQ(fake.windows.modal, std::vector<std::string>{"Nastavenia"});
    // A successful start leaves the marker set, which is how a second instance notices this one.
    EXPECT_EQ(fake.marker.names.count("DUNO_SYSTEMS"), 1u);
}

// Runs the same start once per role. The staff role sees the second discount, the retail labels,
// the table editing command and printing without prices, and may edit the material price; the
// dealer gets none of these.
TEST_F(StartupTest, RoleDecidesWhatIsShownAndEditable) {
    struct Case {
        const char* password;
        const char* role;
        const char* forgetCaption;
    } cases[] = {{"predajca-heslo", "0", "Zmazať heslo predajcu"},
                 {"duno-heslo", "1", "Zmazať heslo DUNO"}};
    for (const auto& c : cases) {
        TempInstallation local;
        local.write("settings\\instalacia.txt", values().lines());
        // With dealer settings present the settings window must not open by itself, which is
        // checked below.
        local.write("settings\\set_n1.dpx", {"Predajca s.r.o."});
        FakePlatform f;
        Program p(f.platform);
        f.dialogs.inputAnswers.push_back(c.password);
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        ASSERT_TRUE(p.DUNO_systems.FormShow());
        TDUNO_systems& m = p.DUNO_systems;
        // Wrapped in a string so that the text is compared and not the pointer.
        const bool staff = std::string(c.role) == "1";
        EXPECT_EQ(m.TypUzivatela, c.role);
        EXPECT_EQ(m.ZA_LA_zlava2.Visible, staff);
        EXPECT_EQ(m.ZA_ED_zlava2.Visible, staff);
        EXPECT_EQ(m.LA_maloobchod.Visible, staff);
        EXPECT_EQ(m.LA_percento_znak.Visible, staff);
        EXPECT_EQ(m.Editovatabuku1.Visible, staff);
        EXPECT_EQ(p.Tlacovy_formular1.TL_tlac_bez_cien.Visible, staff);
        EXPECT_EQ(m.ZA_ED_cena_material.ReadOnly, !staff);
        EXPECT_EQ(m.oTypUzivatel.Caption, c.forgetCaption);
        EXPECT_TRUE(f.windows.modal.empty()) << "dealer settings exist";
        // No version files were written to this installation, so both sides of the slash stay
        // empty and the start still succeeds.
        EXPECT_EQ(m.Self.Caption,
                  "Kalkulačný program komínových systémov DUNO    ||| verzia pro./dat.: /  |||");
    }
}

// Checks what is left on disk after a staff login: a role, a colon and a derived key, in a file
// only its owner can read and write.
TEST_F(StartupTest, AcceptedLoginIsRememberedAsTheRolesKeyWithoutThePassword) {
    start("duno-heslo");
    const std::string line = remembered();
    ASSERT_EQ(line.rfind("1:", 0), 0u) << line;
    // Two characters for the role and the colon, then 64 hex digits, which is a key of 32 bytes.
    EXPECT_EQ(line.size(), 2u + 64u);
    EXPECT_EQ(line.find("duno-heslo"), std::string::npos);
    EXPECT_EQ(role_of(line), "1");
    // The key is the role's: the same key named as the dealer's grants nothing.
    EXPECT_EQ(role_of("0" + line.substr(1)), "-");
    // A credential: readable by its owner alone.
    const auto perms =
        std::filesystem::status(to_path(inst.path("settings\\u1.dhl"))).permissions();
    // Masking with all leaves out special bits such as set-uid, so exactly mode 0600 is required
    // of the rest.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Goes through a real login and a restart for both roles, with no prepared login file, so writing
// and reading the line are tested against each other.
TEST_F(StartupTest, RealLoginRememberedAndRestartedKeepsItsRole) {
    for (const char* password : {"predajca-heslo", "duno-heslo"}) {
        TempInstallation local;
        local.write("settings\\instalacia.txt", values().lines());
        std::string role;
        {
            // The first program lives in its own block and is gone before the second starts. Only
            // the files in the folder can carry the login over.
            FakePlatform f;
            Program p(f.platform);
            f.dialogs.inputAnswers.push_back(password);
            p.DUNO_systems.FormCreate(local.folder, {}, "");
            ASSERT_TRUE(p.DUNO_systems.FormShow());
            role = p.DUNO_systems.TypUzivatela;
        }
        // No answer is queued for the second start, so the remembered line alone must give the
        // role.
        FakePlatform f;
        Program p(f.platform);
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        ASSERT_TRUE(p.DUNO_systems.FormShow());
        EXPECT_EQ(p.DUNO_systems.TypUzivatela, role);
        EXPECT_EQ(role, std::string(password) == "duno-heslo" ? "1" : "0");
        EXPECT_TRUE(f.dialogs.shown.empty()) << "no password asked";
    }
}

// What a reader of the installation settings could compute: neither today's digest keyed by
// the verifier nor a key of the new form that did not come from the password.
TEST_F(StartupTest, ForgedRememberedLinesGrantNoRole) {
    // Builds a line of the form salt:digest, with the hash of the verifier as key and the salt as
    // message. That gives 32 hex digits, a colon and 64 more, 97 characters in all.
    auto keyed_by_verifier = [](const std::string& verifier) {
        unsigned char salt[16], key[crypto_generichash_KEYBYTES], digest[32];
        randombytes_buf(salt, sizeof salt);
        // Hashes the verifier down to the key length first, since its text is longer than the key
        // buffer.
        crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(verifier.data()),
                           verifier.size(), nullptr, 0);
        crypto_generichash(digest, sizeof digest, salt, sizeof salt, key, sizeof key);
        // Room for the 64 digits of the longer value and the terminator. The buffer is used twice;
        // the salt text is copied into the string before the digest overwrites it.
        char hex[2 * 32 + 1];
        std::string out = sodium_bin2hex(hex, sizeof hex, salt, sizeof salt);
        return out + ":" + sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    };
    // The BLAKE2b digest stored in the installation, offered as if it were the key.
    const std::string& sl = values().staffLogin;
    // The digest is the part of the login value after its last dollar sign.
    const std::string digestHex = sl.substr(sl.rfind('$') + 1);
    // Among these, the key derived from the dealer's own login value and password is genuine, yet
    // it is filed under role 1 and must not count there. The short lines check that a role without
    // a key gives nothing.
    const std::string forged[] = {
        keyed_by_verifier(values().staff),
        keyed_by_verifier(values().dealer),
        "1:" + std::string(64, '0'),
        "1:" + digestHex,
        "1:" + login::derive_login_key(values().dealerLogin, "predajca-heslo"),
        "1",
        "1:",
        values().staff,
    };
    // Each line is tried twice, directly through role_of and in a full start. The queued password
    // is the dealer's, so a final role of "1" would show that the line had been accepted.
    for (const std::string& line : forged) {
        EXPECT_EQ(role_of(line), "-") << line;
        TempInstallation local;
        local.write("settings\\instalacia.txt", values().lines());
        local.write("settings\\u1.dhl", {line});
        FakePlatform f;
        Program p(f.platform);
        f.dialogs.inputAnswers.push_back("predajca-heslo");
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        ASSERT_TRUE(p.DUNO_systems.FormShow()) << line;
        EXPECT_EQ(f.dialogs.shown, std::vector<std::string>{kPrompt}) << line;
        EXPECT_EQ(p.DUNO_systems.TypUzivatela, "0") << line;
    }
}

// No password is queued, so the start can succeed only through the line written beforehand.
TEST_F(StartupTest, RememberedLoginSkipsThePrompt) {
    // The line is derived from the same role values that the fixture wrote to the settings; any
    // other values would make it worthless.
    inst.write("settings\\u1.dhl", {remembered_line(values().roles(), "0", "predajca-heslo")});
    TDUNO_systems& m = start();
    ASSERT_TRUE(started);
    EXPECT_EQ(m.TypUzivatela, "0");
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{});
}

// The remembered key depends on the salt in the role's login value. New values make the old key
// useless even when the password itself stays the same.
TEST_F(StartupTest, ChangedPasswordInvalidatesTheRememberedLogin) {
    inst.write("settings\\u1.dhl", {remembered_line(values().roles(), "1", "duno-heslo")});
    // The role's values made anew for the same password: a fresh salt.
    inst.write("settings\\instalacia.txt",
               {"heslo_predajca=" + values().dealer, "heslo_duno=" + cheap("duno-heslo"),
                "prihlasenie_duno=" + cheap_login("duno-heslo")});
    // The dealer's password is given on purpose: the role must come out as "0", whereas an old
    // line still being accepted would give "1" without a prompt.
    TDUNO_systems& m = start("predajca-heslo");
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{kPrompt});
    EXPECT_EQ(m.TypUzivatela, "0");
}

// An old login file holds the bare password without a role in front. It is accepted without a
// prompt, and the file is then replaced by a line with the role and its key.
TEST_F(StartupTest, LegacyPlainTextLoginCountsOnceAndIsRewrittenAsTheKey) {
    inst.write("settings\\u1.dhl", {"predajca-heslo"});
    TDUNO_systems& m = start();
    ASSERT_TRUE(started);
    EXPECT_EQ(m.TypUzivatela, "0");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(role_of(remembered()), "0");
    EXPECT_EQ(remembered().rfind("0:", 0), 0u);
    // Searches the whole file and not just its first line, so no rest of the old password may
    // remain behind the new one.
    EXPECT_EQ(inst.bytes("settings\\u1.dhl").find("predajca-heslo"), std::string::npos);
}

TEST_F(StartupTest, RoleWithoutARememberedLoginValueIsNeverRemembered) {
    // The installation offers no remembered login for role "1": the password is asked at
    // every start, and a plain-text password left by an older installation is removed.
    inst.write("settings\\instalacia.txt",
               {"heslo_predajca=" + values().dealer, "prihlasenie_predajca=" + values().dealerLogin,
                "heslo_duno=" + values().staff});
    inst.write("settings\\u1.dhl", {"duno-heslo"});
    // No password is passed, so role "1" can come only from the plain-text file, which must then
    // be gone.
    TDUNO_systems& m = start();
    ASSERT_TRUE(started);
    EXPECT_EQ(m.TypUzivatela, "1");
    EXPECT_FALSE(inst.exists("settings\\u1.dhl"));
    // The same rule for a typed password: with a verifier but no login value the start succeeds
    // and no login file is written.
    TempInstallation local;
    local.write("settings\\instalacia.txt", {"heslo_duno=" + values().staff});
    FakePlatform f;
    Program p(f.platform);
    f.dialogs.inputAnswers.push_back("duno-heslo");
    p.DUNO_systems.FormCreate(local.folder, {}, "");
    ASSERT_TRUE(p.DUNO_systems.FormShow());
    EXPECT_EQ(p.DUNO_systems.TypUzivatela, "1");
    EXPECT_FALSE(local.exists("settings\\u1.dhl"));
}

TEST_F(StartupTest, RememberedLoginThatVerifiesForNoRoleCountsAsAbsent) {
    // The first line is a properly derived key, but made from a login value this installation does
    // not hold. The other two are a plain word and a pair that is not hexadecimal. All must lead
    // to the prompt and not to an error.
    for (const std::string& line :
         {remembered_line({{}, {values().staff, cheap_login("ine-heslo")}}, "1", "ine-heslo"),
          std::string("nieco"), std::string("00:zz")}) {
        TempInstallation local;
        local.write("settings\\instalacia.txt", values().lines());
        local.write("settings\\u1.dhl", {line});
        FakePlatform f;
        Program p(f.platform);
        f.dialogs.inputAnswers.push_back("duno-heslo");
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        ASSERT_TRUE(p.DUNO_systems.FormShow()) << line;
        EXPECT_EQ(f.dialogs.shown, std::vector<std::string>{kPrompt}) << line;
        EXPECT_EQ(p.DUNO_systems.TypUzivatela, "1");
        // The login that follows replaces the useless line with one that gives the role again.
        EXPECT_EQ(role_of(nacitaj_prvy_riadok(local.path("settings\\u1.dhl"))), "1");
    }
}

// A wrong password, an empty one and a cancelled box all end alike: the prompt, one message, no
// role, and a login file that is left as it was.
TEST_F(StartupTest, WrongOrCancelledPasswordEndsTheProgramAndKeepsTheLoginFile) {
    // The list type is written out because string literals and nullptr together do not let the
    // compiler deduce one.
    for (const char* answer : std::initializer_list<const char*>{"zle", "", nullptr}) {
        TempInstallation local;
        local.write("settings\\instalacia.txt", values().lines());
        // This old line fits no role, so it does not prevent the prompt. Keeping it shows that the
        // file is not rewritten unless a login succeeds.
        local.write("settings\\u1.dhl", {"stary-riadok"});
        FakePlatform f;
        Program p(f.platform);
        if (answer) f.dialogs.inputAnswers.push_back(answer);  // none: the box is cancelled
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        EXPECT_FALSE(p.DUNO_systems.FormShow());
        EXPECT_EQ(f.dialogs.shown, (std::vector<std::string>{kPrompt, kWrong}));
        EXPECT_EQ(nacitaj_prvy_riadok(local.path("settings\\u1.dhl")), "stary-riadok");
        EXPECT_EQ(p.DUNO_systems.TypUzivatela, "-");
        EXPECT_TRUE(f.marker.names.empty()) << "closing removes the marker";
    }
}

// A damaged value is refused before anything is hashed, and said to be damaged.
TEST_F(StartupTest, DamagedRoleValuesAreRefusedBeforeHashing) {
    // The cost fields ask for 4194304 KiB, which is 4 GiB, and 4294967295 passes. Hashing with
    // them would not end in any useful time, so a quick refusal shows that the value was judged
    // first.
    const std::string absurd =
        "$argon2id$v=19$m=4194304,t=4294967295,p=1$"
        "RpbW9zA6/PvCUo6oEUi4rA$MPHlqQlhk1r0qNkYOS/B3MvN7Nc96kM93X2owksI2Mw";
    // Holds the damaged settings line and the key the message must name. Both kinds of value are
    // covered, for both roles.
    struct Case {
        std::string line, key;
    } cases[] = {
        {"heslo_duno=" + absurd, "heslo_duno"},
        {"heslo_duno=$argon2id$v=19$m=65536,t=200,p=1$AAAA$BBBB", "heslo_duno"},
        {"heslo_predajca=nezmysel", "heslo_predajca"},
        {"heslo_predajca=$argon2id$v=19$m=65536,t=3,p=4$AAAA$BBBB", "heslo_predajca"},
        {"prihlasenie_duno=$argon2id-kluc$m=4194304,t=3$00112233445566778899aabbccddeeff$" +
             std::string(64, 'a'),
         "prihlasenie_duno"},
        {"prihlasenie_predajca=kluc", "prihlasenie_predajca"},
    };
    for (const Case& c : cases) {
        TempInstallation local;
        std::vector<std::string> settings = values().lines();
        settings.push_back(c.line);  // the last value of a key counts
        local.write("settings\\instalacia.txt", settings);
        // A good remembered login and the right password are both on hand, so nothing but the
        // damaged value can stop the start.
        local.write("settings\\u1.dhl", {remembered_line(values().roles(), "1", "duno-heslo")});
        FakePlatform f;
        Program p(f.platform);
        f.dialogs.inputAnswers.push_back("duno-heslo");
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        EXPECT_FALSE(p.DUNO_systems.FormShow()) << c.line;
        const std::string msg =
            "Nastavenia inštalácie (settings\\instalacia.txt) sú poškodené: "
            "hodnota " +
            c.key + " je neplatná.";
        // The list has to hold this message alone, so the password box must not have appeared
        // before it.
        EXPECT_EQ(f.dialogs.shown, std::vector<std::string>{msg});
        EXPECT_EQ(p.DUNO_systems.TypUzivatela, "-");
    }
}

// Without any role values no password could ever match, so the program explains this instead of
// asking, although an answer is queued.
TEST_F(StartupTest, InstallationWithoutVerifiersSaysWhyNobodyCanLogIn) {
    inst.write("settings\\instalacia.txt", {"web_adresa=x"});
    start("predajca-heslo");
    EXPECT_FALSE(started);
    const std::string msg =
        "V nastaveniach inštalácie (settings\\instalacia.txt) chýbajú heslá používateľov.";
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{msg});
    // The message is searched for within the log line, which may hold more than the message
    // itself.
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_er.txt")).find(msg), std::string::npos);
}

// The marker is put in place beforehand to imitate a running instance. Abort ends the start before
// the password prompt and the connectivity test; Ignore carries on with the normal login.
TEST_F(StartupTest, SecondInstanceAsksAbortOrIgnore) {
    fake.marker.names.insert("DUNO_SYSTEMS");
    fake.dialogs.confirmAnswers.push_back(DialogResult::Abort);
    start("predajca-heslo");
    EXPECT_FALSE(started);
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"DUNO komíny je už spustený!"});
    // The marker belongs to the other instance here, unlike after a refused password, where the
    // program removes its own.
    EXPECT_EQ(fake.marker.names.count("DUNO_SYSTEMS"), 1u) << "Abort leaves the marker alone";
    EXPECT_EQ(fake.network.connectivityQueries, 0);

    // The second half uses a new platform and program, so neither the marker nor the dialogs of
    // the first attempt carry over.
    FakePlatform f;
    Program p(f.platform);
    f.marker.names.insert("DUNO_SYSTEMS");
    f.dialogs.confirmAnswers.push_back(DialogResult::Ignore);
    f.dialogs.inputAnswers.push_back("predajca-heslo");
    p.DUNO_systems.FormCreate(inst.folder, {}, "");
    EXPECT_TRUE(p.DUNO_systems.FormShow());
    EXPECT_EQ(f.dialogs.shown, (std::vector<std::string>{"DUNO komíny je už spustený!", kPrompt}));
}

TEST_F(StartupTest, UpdateCheckFollowsTheMarkerFileAndTheNoupArgument) {
    // Here tests counts connectivity queries and checks counts requests for the version file.
    // Online gives 1 and 1, offline 1 and 0. The marker file keeps the query but drops the request
    // and shows the menu item, and the argument drops both.
    struct Case {
        bool noupgradeFile, noupArg, online;
        int tests, checks;
        bool menuShown;
    } cases[] = {
        {false, false, true, 1, 1, false},
        {false, false, false, 1, 0, false},
        {true, false, true, 1, 0, true},
        {false, true, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        TempInstallation local;
        // The settings contain an update address, so a missing request comes from the tried
        // condition and not from a missing address.
        local.write("settings\\instalacia.txt",
                    {"heslo_predajca=" + values().dealer,
                     "adresa_aktualizacii=http://aktualizacie.example/duno/"});
        if (c.noupgradeFile) local.write("settings\\noupgrade.txt", {});
        FakePlatform f;
        f.network.online = c.online;
        Program p(f.platform);
        f.dialogs.inputAnswers.push_back("predajca-heslo");
        p.DUNO_systems.FormCreate(local.folder, {}, "");
        // Set between FormCreate and FormShow, because the decision about the check is taken while
        // the window is shown.
        p.DUNO_systems.no_update_arg = c.noupArg;
        // Starts from 1 so that the 0 expected at the end proves that the start resets it.
        p.DUNO_systems.StiahnutInstalovat.Tag = 1;
        ASSERT_TRUE(p.DUNO_systems.FormShow());
        EXPECT_EQ(f.network.connectivityQueries, c.tests);
        EXPECT_EQ(f.network.requestsFor("dv.xcv"), c.checks);
        EXPECT_EQ(p.DUNO_systems.MenuAutoUpgrade.Visible, c.menuShown);
        EXPECT_EQ(p.DUNO_systems.StiahnutInstalovat.Tag, 0);
    }
}

TEST_F(StartupTest, AdminModeFollowsTheMarkerFile) {
    // The file is empty: its presence alone switches the mode on.
    inst.write("settings\\admin.txt", {});
    EXPECT_TRUE(start("predajca-heslo").admin_mode);
}

// Calls the menu handlers directly, in one running program with no quotation open, and compares
// what the fakes recorded.
TEST_F(StartupTest, MenuCommandsOfTheShell) {
    TDUNO_systems& m = start("predajca-heslo");
    // Toggles work with no quotation open and keep their check marks true to the panels.
    m.Hlavika1.OnClick(m.Hlavika1);
    EXPECT_TRUE(m.Panel_hlavicka.Visible);
    EXPECT_TRUE(m.Hlavika1.Checked);
    // The second click must undo the first, with panel and check mark changing together.
    m.Hlavika1.OnClick(m.Hlavika1);
    EXPECT_FALSE(m.Panel_hlavicka.Visible);
    EXPECT_FALSE(m.Hlavika1.Checked);
    m.Zobrazovasumr1.OnClick(m.Zobrazovasumr1);
    EXPECT_TRUE(m.Panel_sumar.Visible && m.Zobrazovasumr1.Checked);
    m.SpodninformanriadokoCP1.OnClick(m.SpodninformanriadokoCP1);
    EXPECT_TRUE(m.StatusBar1.Visible && m.SpodninformanriadokoCP1.Checked);

    m.Oprograme1.OnClick(m.Oprograme1);
    EXPECT_EQ(fake.windows.splashes,
              std::vector<std::string>{inst.folder + "obr\\o_programe.jpg 4000 400x250"});

    m.Generovazostavz1.OnClick(m.Generovazostavz1);
    EXPECT_TRUE(fake.windows.shownWindows.empty()) << "no Kwelo.txt: nothing happens";
    // Written while the program is running, so the file has to be looked for at each click and not
    // once at the start.
    inst.write("Kwelo.txt", {});
    m.Generovazostavz1.OnClick(m.Generovazostavz1);
    EXPECT_EQ(fake.windows.shownWindows, std::vector<std::string>{"DUNO Generátor"});

    m.NastaveniaDUNOSystems1.OnClick(m.NastaveniaDUNOSystems1);
    // Only the last entry is compared, since the window already opened once during the start for
    // lack of dealer settings.
    EXPECT_EQ(fake.windows.modal.back(), "Nastavenia");

    // Index 1 is "Windows" in the style list passed by start().
    m.cbxVclStyles.ItemIndex = 1;
    m.cbxVclStyles.OnChange(m.cbxVclStyles);
    EXPECT_EQ(fake.windows.styles, std::vector<std::string>{"Windows"});

    m.TL_m_ukoncit_program.OnClick(m.TL_m_ukoncit_program);
    EXPECT_EQ(fake.windows.closeRequests, 1);
}

// Uses the help commands twice: first with neither manual nor update address, where two of them
// answer with a message, then with both in place.
TEST_F(StartupTest, HelpMenuOpensTheManualTheWebAndTheInstallerAddress) {
    TDUNO_systems& m = start("predajca-heslo");
    // Drops the password prompt recorded during the start, so the list below holds only the
    // messages of the menu.
    fake.dialogs.shown.clear();
    m.Webstranka1.OnClick(m.Webstranka1);
    m.Manul1.OnClick(m.Manul1);
    m.Stiahnprogram1.OnClick(m.Stiahnprogram1);
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{"https://duno.example"});
    EXPECT_EQ(fake.dialogs.shown,
              (std::vector<std::string>{
                  "Manuál sa nenašiel: " + (inst.root / "settings" / "manual.pdf").string(),
                  "Adresa aktualizácií nie je nastavená v súbore settings\\instalacia.txt."}));
    inst.write("settings\\manual.pdf", {"%PDF"});
    // Changes the settings of the running program in memory, so the commands must read the address
    // when clicked. The file name is joined directly to it, hence the slash at its end.
    program.nastavenia_instalacie.set("adresa_aktualizacii", "http://aktualizacie.example/duno/");
    m.Manul1.OnClick(m.Manul1);
    m.MenuAutoUpgrade.OnClick(m.MenuAutoUpgrade);
    m.Overinovverziu1.OnClick(m.Overinovverziu1);
    // The list keeps growing over the test, so the web page from the first round is still its
    // first entry.
    EXPECT_EQ(fake.shell.opened, (std::vector<std::string>{
                                     "https://duno.example", inst.folder + "settings\\manual.pdf",
                                     "http://aktualizacie.example/duno/DUNO_install.exe"}));
    // The start itself made no such request, as no update address was set then; the single one
    // counted comes from the menu.
    EXPECT_EQ(fake.network.requestsFor("dv.xcv"), 1)
        << "the menu check runs without the connectivity test";
}

// The second click finds no file to delete and must give the same message, so the command can be
// repeated without an error.
TEST_F(StartupTest, ForgettingTheLoginDeletesTheFileAndAlwaysSaysSo) {
    TDUNO_systems& m = start("predajca-heslo");
    // Makes sure that the login really was remembered; without this the later check for a missing
    // file would mean nothing.
    ASSERT_TRUE(inst.exists("settings\\u1.dhl"));
    fake.dialogs.shown.clear();
    m.oTypUzivatel.OnClick(m.oTypUzivatel);
    EXPECT_FALSE(inst.exists("settings\\u1.dhl"));
    m.oTypUzivatel.OnClick(m.oTypUzivatel);
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{"Program odstránil heslo programu.",
                                                            "Program odstránil heslo programu."}));
    EXPECT_EQ(m.TypUzivatela, "0") << "the role stays until the program ends";
}

TEST_F(StartupTest, ClosingRemovesTheMarkerAndCentringFollowsTheWidth) {
    TDUNO_systems& m = start("predajca-heslo");
    // With a width of 1200 the middle is 600, and half of a panel 900 wide is 450, so the left
    // edge must come to 150.
    m.Self.Width = 1200;
    m.FormResize();
    EXPECT_EQ(m.Panel_zakladne_nastavenia.Left, 600 - 450);
    // An ordinary close has to take the marker away, otherwise the next start would report a
    // program that is already running.
    m.FormClose();
    EXPECT_TRUE(fake.marker.names.empty());
}

}  // namespace
}  // namespace duno
