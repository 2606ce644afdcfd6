#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "base/controls.h"
#include "base/platform.h"

namespace duno {

// A progress bar: a control with the bar's range and position.
struct ProgressBar : Control {
    using Control::Control;
    int Max = 0;
    int Position = 0;
};

// The update service's part of the main window: the progress bar across its top. The menu
// items it drives (StiahnutInstalovat, MenuAutoUpgrade, ...) belong to the shell's menus.
// Limits of one check (the version file, its signature, the installer and its signature):
// the whole check ends at its time limit, and a transfer slower than the minimum rate over
// the rate window ends too.
struct UpdateLimits {
    int check_ms = 10 * 60 * 1000;
    std::int64_t min_rate_bytes = 1024;
    int min_rate_window_ms = 30000;
};

struct UpdatePart {
    explicit UpdatePart(ControlRegistry& r);

    ProgressBar ProgressBar1;
    // "Zrušiť" beside the bar, shown during a download; a click ends the transfer.
    Control ZrusitStahovanie;
    bool stahovanie_zrusene = false;
    UpdateLimits limity_aktualizacie;
    // The version the last verified version file announced; an installer is accepted only
    // when its signature names this version.
    std::string ohlasena_verzia;
    // When the running check must end; unset outside a check.
    std::chrono::steady_clock::time_point koniec_kontroly{};
    // Set once the verified installer was started and the window asked to close.
    bool instalator_spusteny = false;
};

namespace update {

// Files and addresses of the update service.
constexpr const char* kVersionFile = "dv.xcv";
constexpr const char* kInstallerFile = "DUNO_install.exe";
constexpr const char* kSignatureSuffix = ".minisig";
// The installer while it arrives; renamed to the installer's name once it is whole.
constexpr const char* kPartSuffix = ".part";
constexpr const char* kDownloadedVersion = "settings\\down_ver.txt";
constexpr const char* kInstalledVersion = "settings\\ver_duno.dpx";
constexpr const char* kNoUpgrade = "settings\\noupgrade.txt";
constexpr const char* kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
// Installation settings: the server's base address and the publisher's public key.
constexpr const char* kServerSetting = "adresa_aktualizacii";
constexpr const char* kKeySetting = "kluc_aktualizacii";

// Limits of the requests: a start-up without a reachable server waits a few seconds at most;
// the installer may take minutes but not stall (and never longer than the check's limit).
constexpr int kConnectTimeoutMs = 5000;
constexpr int kVersionTimeoutMs = 8000;
constexpr int kInstallerIdleTimeoutMs = 30000;
constexpr std::int64_t kVersionMaxBytes = 64 * 1024;
constexpr std::int64_t kSignatureMaxBytes = 16 * 1024;
constexpr std::int64_t kInstallerMaxBytes = std::int64_t{1} << 30;

// "n" as two digits, years above 2000 counted from 2000 (2024 gives "24", 3 gives "03").
std::string dve_cifry(int n);
// Today's date as year, month and day through dve_cifry: "241205".
std::string datum_RRMMDD(const LocalTime& today);
// The value of a "key:value" field of a signature's trusted comment (fields are separated by
// tabs, as minisign writes them); empty when there is none.
std::string comment_field(const std::string& trustedComment, const std::string& key);

// A file name appended to the base address, with exactly one "/" between them.
std::string address(const std::string& base, const std::string& file);

}  // namespace update
}  // namespace duno
