// The main window's update commands: the version check, the installer's download with its
// progress events, the signature check and the start of the installer.

#include <chrono>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/main_window.h"
#include "app/program.h"
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "update/minisign.h"
#include "update/update_part.h"

namespace duno {
namespace {

// A failed step of a download; its text is what the user is told.
struct UpdateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* kUpgradeError = "Error: UPGRADE";
constexpr const char* kOnlineError = "Error: 116 on/off-line detect!!";
constexpr const char* kDownloadCaption = "Stiahnuť a naištalovať priamo";
constexpr const char* kInstallCaption = "Nainštalovať DUNO komíny";

std::string kilobytes(std::int64_t bytes) { return std::to_string(bytes / 1024); }

int bar_value(std::int64_t bytes) {
    return bytes > INT_MAX ? INT_MAX : static_cast<int>(bytes < 0 ? 0 : bytes);
}

void remove_file(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(to_path(path), ec);
    if (ec) throw UpdateError("Súbor sa nepodarilo zmazať: " + path);
}

std::string no_server_text() {
    return "Adresa aktualizácií nie je nastavená v súbore " +
           std::string(InstallationSettings::kRelativePath) + ".";
}

}  // namespace

void TDUNO_systems::wire_update_events() {
    Overinovverziu1.OnClick = [this](Control&) { Internet_over_novu_verziu(); };
    StiahnutInstalovat.OnClick = [this](Control&) { StiahnutInstalovatClick(); };
}

bool TDUNO_systems::OnlineTest() {
    if (no_update_arg) return false;
    try {
        return program_.platform.network.connected();
    } catch (const std::exception&) {
        zapis_chybu(kOnlineError);
        program_.platform.dialogs.message(kOnlineError);
        return false;
    }
}

void TDUNO_systems::stiahni_do_suboru(const std::string& address, const std::string& file) {
    HttpRequest request;
    request.url = address;
    request.accept = update::kAccept;
    request.connect_timeout_ms = update::kConnectTimeoutMs;
    request.idle_timeout_ms = update::kConnectTimeoutMs;
    request.total_timeout_ms = update::kVersionTimeoutMs;
    request.max_bytes = update::kVersionMaxBytes;
    HttpResponse response = program_.platform.network.get(request, {});
    if (!response.ok) throw UpdateError(address + ": " + response.error);
    if (!write_file_atomic(file, response.body))
        throw UpdateError("Súbor sa nepodarilo zapísať: " + file);
}

void TDUNO_systems::Internet_over_novu_verziu() {
    try {
        const std::string downloaded = cesta + update::kDownloadedVersion;
        if (subor_existuje(downloaded)) remove_file(downloaded);
        const std::string base = program_.nastavenia_instalacie.get(update::kServerSetting);
        if (base.empty()) throw UpdateError(no_server_text());
        stiahni_do_suboru(update::address(base, update::kVersionFile), downloaded);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string published = nacitaj_prvy_riadok(downloaded);
        const std::string installed = nacitaj_prvy_riadok(cesta + update::kInstalledVersion);
        if (!(Text_na_cislo(published) > Text_na_cislo(installed))) return;
        program_.platform.dialogs.message(
            "Aktualizácia\r nová verzia:" + published + "  číslo starej verzie:" + installed +
            "\r\rUpozornenie:\rSťahovanie môže trvať niekoľko minút.");
        StiahnutInstalovat.Tag = 0;
        download_and_install();
    } catch (const std::exception& e) {
        // The cause goes to the log for the maker; the user sees the short text.
        zapis_chybu(std::string(kUpgradeError) + " - " + e.what());
        program_.platform.dialogs.message(kUpgradeError);
    }
}

void TDUNO_systems::StiahnutInstalovatClick() {
    try {
        download_and_install();
    } catch (const std::exception& e) {
        zapis_chybu(e.what());
        program_.platform.dialogs.message(e.what());
    }
}

void TDUNO_systems::download_and_install() {
    Platform& p = program_.platform;
    if (!OnlineTest()) {
        p.dialogs.message("OFF-LINE");
        return;
    }
    const std::string installer =
        cesta + "settings\\" + update::datum_RRMMDD(now()) + update::kInstallerFile;
    const std::string signature = installer + update::kSignatureSuffix;

    if (StiahnutInstalovat.Tag == 0) {
        if (subor_existuje(installer)) remove_file(installer);
        if (subor_existuje(signature)) remove_file(signature);
        const std::string base = program_.nastavenia_instalacie.get(update::kServerSetting);
        if (base.empty()) throw UpdateError(no_server_text());

        HttpRequest request;
        request.url = update::address(base, update::kInstallerFile);
        request.accept = update::kAccept;
        request.connect_timeout_ms = update::kConnectTimeoutMs;
        request.idle_timeout_ms = update::kInstallerIdleTimeoutMs;
        request.max_bytes = update::kInstallerMaxBytes;
        HttpProgress progress{[this](std::int64_t n) { IdHTTP1WorkBegin(n); },
                              [this](std::int64_t n) { IdHTTP1Work(n); },
                              [this] { IdHTTP1WorkEnd(); }};
        {
            HttpResponse response = p.network.get(request, progress);
            // A broken transfer leaves no installer, so none is waiting either.
            if (!response.ok) {
                forget_download();
                throw UpdateError("Inštalátor sa nepodarilo stiahnuť: " + response.error);
            }
            // Written whole or not at all: a half file can never be started.
            if (!write_file_atomic(installer, response.body)) {
                forget_download();
                throw UpdateError("Inštalátor sa nepodarilo uložiť: " + installer);
            }
        }
        // The signature lies beside the installer on the server; one that cannot be fetched
        // counts as missing in the check below.
        request.url =
            update::address(base, std::string(update::kInstallerFile) + update::kSignatureSuffix);
        request.idle_timeout_ms = update::kConnectTimeoutMs;
        request.total_timeout_ms = update::kVersionTimeoutMs;
        request.max_bytes = update::kSignatureMaxBytes;
        HttpResponse sig = p.network.get(request, {});
        if (sig.ok && !write_file_atomic(signature, sig.body)) {
            remove_file(installer);
            forget_download();
            throw UpdateError("Podpis inštalátora sa nepodarilo uložiť: " + signature);
        }
        if (!sig.ok) zapis_chybu("Podpis inštalátora sa nepodarilo stiahnuť: " + sig.error);
        StiahnutInstalovat.Tag = 1;
    }

    if (!subor_existuje(installer)) {
        forget_download();
        p.dialogs.message("Inštalátor sa nenašiel: " + installer);
        return;
    }
    const minisign::Check check = minisign::verify_file(
        installer, signature, program_.nastavenia_instalacie.get(update::kKeySetting));
    if (!check.ok()) {
        remove_file(installer);
        if (subor_existuje(signature)) remove_file(signature);
        forget_download();
        const std::string reason = minisign::reason(check.status);
        zapis_chybu("Inštalátor nebol spustený: " + reason);
        p.dialogs.message("Inštalátor nebol spustený a bol zmazaný.\r" + reason);
        return;
    }
    zapis_udalost("Spustenie inštalácie novej verzie: " + installer + " (" + check.trusted_comment +
                  ")");
    p.dialogs.message(
        "Automatické ukončenie programu \ra spustenie inštalácie novej verzie programu.");
    p.shell.open(installer);
    instalator_spusteny = true;
    p.windows.closeMainWindow();
}

// Back to the state before a download: nothing is waiting to be installed.
void TDUNO_systems::forget_download() {
    StiahnutInstalovat.Tag = 0;
    StiahnutInstalovat.Enabled = true;
    StiahnutInstalovat.Caption = kDownloadCaption;
    StiahnutInstalovat.Hint.clear();
    ProgressBar1.Visible = false;
    ProgressBar1.Position = 0;
}

void TDUNO_systems::IdHTTP1WorkBegin(std::int64_t expected) {
    StiahnutInstalovat.Enabled = false;
    StiahnutInstalovat.Caption = "Sťahujem ... ";
    StiahnutInstalovat.Hint = kilobytes(expected);
    ProgressBar1.Visible = true;
    ProgressBar1.Max = bar_value(expected);
    ProgressBar1.Position = 0;
}

void TDUNO_systems::IdHTTP1Work(std::int64_t received) {
    StiahnutInstalovat.Caption =
        "Program sa sťahuje " + kilobytes(received) + "/" + StiahnutInstalovat.Hint + " KB";
    ProgressBar1.Position = bar_value(received);
}

void TDUNO_systems::IdHTTP1WorkEnd() {
    StiahnutInstalovat.Enabled = true;
    StiahnutInstalovat.Caption = kInstallCaption;
    StiahnutInstalovat.Tag = 1;
    ProgressBar1.Visible = false;
}

}  // namespace duno
