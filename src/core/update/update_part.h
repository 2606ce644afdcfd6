#pragma once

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
struct UpdatePart {
    explicit UpdatePart(ControlRegistry& r);

    ProgressBar ProgressBar1;
    // Set once the verified installer was started and the window asked to close.
    bool instalator_spusteny = false;
};

namespace update {

// Files and addresses of the update service.
constexpr const char* kVersionFile = "dv.xcv";
constexpr const char* kInstallerFile = "DUNO_install.exe";
constexpr const char* kSignatureSuffix = ".minisig";
constexpr const char* kDownloadedVersion = "settings\\down_ver.txt";
constexpr const char* kInstalledVersion = "settings\\ver_duno.dpx";
constexpr const char* kNoUpgrade = "settings\\noupgrade.txt";
constexpr const char* kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
// Installation settings: the server's base address and the publisher's public key.
constexpr const char* kServerSetting = "adresa_aktualizacii";
constexpr const char* kKeySetting = "kluc_aktualizacii";

// Limits of the requests: a start-up without a reachable server waits a few seconds at most;
// the installer may take minutes but not stall.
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
// A file name appended to the base address, with exactly one "/" between them.
std::string address(const std::string& base, const std::string& file);

}  // namespace update
}  // namespace duno
