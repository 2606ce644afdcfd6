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

// The user ended the transfer with "Zrušiť".
struct Cancelled : UpdateError {
    Cancelled() : UpdateError("Sťahovanie novej verzie bolo zrušené.") {}
};

// A version text as a signature may carry it: one short line.
bool plain_version(const std::string& v) {
    if (v.empty() || v.size() > 32) return false;
    for (unsigned char c : v)
        if (c < 0x20) return false;
    return true;
}

}  // namespace

// The time left of the running check, at most the request's own limit; the check's end is
// set when none runs.
int TDUNO_systems::time_left_ms(int own) {
    using clock = std::chrono::steady_clock;
    if (koniec_kontroly == clock::time_point{})
        koniec_kontroly = clock::now() + std::chrono::milliseconds(limity_aktualizacie.check_ms);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(koniec_kontroly - clock::now())
            .count();
    if (left <= 0)
        throw UpdateError("Kontrola novej verzie prekročila časový limit " +
                          std::to_string(limity_aktualizacie.check_ms / 1000) + " s.");
    return own > 0 && own < left ? own : static_cast<int>(left);
}

HttpRequest TDUNO_systems::update_request(const std::string& address, int totalMs,
                                          std::int64_t maxBytes) {
    HttpRequest request;
    request.url = address;
    request.accept = update::kAccept;
    request.connect_timeout_ms = update::kConnectTimeoutMs;
    request.idle_timeout_ms = update::kConnectTimeoutMs;
    request.total_timeout_ms = time_left_ms(totalMs);
    request.max_bytes = maxBytes;
    request.min_rate_bytes = limity_aktualizacie.min_rate_bytes;
    request.min_rate_window_ms = limity_aktualizacie.min_rate_window_ms;
    request.cancelled = [this] { return stahovanie_zrusene; };
    return request;
}

// The version the server announces, from a version file whose signature names it; empty,
// with the reason in the log, when the file is unsigned or its signature does not match.
std::string TDUNO_systems::overena_verzia(const std::string& base, const std::string& file,
                                          const std::string& published) {
    HttpResponse sig = program_.platform.network.get(
        update_request(
            update::address(base, std::string(update::kVersionFile) + update::kSignatureSuffix),
            update::kVersionTimeoutMs, update::kSignatureMaxBytes),
        {});
    std::string reason;
    if (!sig.ok) {
        reason = "podpis súboru verzie sa nepodarilo stiahnuť: " + sig.error;
    } else {
        std::string bytes;
        read_file_bytes(file, bytes);
        const minisign::Check check = minisign::verify_bytes(
            bytes, sig.body, program_.nastavenia_instalacie.get(update::kKeySetting));
        if (!check.ok())
            reason = "podpis súboru verzie: " + minisign::reason(check.status);
        else if (update::comment_field(check.trusted_comment, "file") != update::kVersionFile)
            reason = "podpis nepatrí súboru " + std::string(update::kVersionFile);
        else if (update::comment_field(check.trusted_comment, "version") != published)
            reason = "podpis patrí verzii \"" +
                     update::comment_field(check.trusted_comment, "version") +
                     "\", súbor ohlasuje \"" + published + "\"";
    }
    if (reason.empty()) return published;
    zapis_chybu("Nová verzia sa neponúka: " + reason);
    return {};
}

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
    HttpResponse response = program_.platform.network.get(
        update_request(address, update::kVersionTimeoutMs, update::kVersionMaxBytes), {});
    if (!response.ok) throw UpdateError(address + ": " + response.error);
    if (!write_file_atomic(file, response.body))
        throw UpdateError("Súbor sa nepodarilo zapísať: " + file);
}

// The published version when it is newer than the installed one and its version file is
// signed for it; empty otherwise. A version file that cannot be fetched throws.
std::string TDUNO_systems::nova_verzia(std::string& installed) {
    const std::string downloaded = cesta + update::kDownloadedVersion;
    if (subor_existuje(downloaded)) remove_file(downloaded);
    const std::string base = program_.nastavenia_instalacie.get(update::kServerSetting);
    if (base.empty()) throw UpdateError(no_server_text());
    stiahni_do_suboru(update::address(base, update::kVersionFile), downloaded);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string published = nacitaj_prvy_riadok(downloaded);
    installed = nacitaj_prvy_riadok(cesta + update::kInstalledVersion);
    if (!(Text_na_cislo(published) > Text_na_cislo(installed))) return {};
    return overena_verzia(base, downloaded, published);
}

void TDUNO_systems::Internet_over_novu_verziu() {
    stahovanie_zrusene = false;
    koniec_kontroly = {};
    try {
        std::string installed;
        const std::string published = nova_verzia(installed);
        if (!published.empty()) {
            ohlasena_verzia = published;
            program_.platform.dialogs.message(
                "Aktualizácia\r nová verzia:" + published + "  číslo starej verzie:" + installed +
                "\r\rUpozornenie:\rSťahovanie môže trvať niekoľko minút.");
            StiahnutInstalovat.Tag = 0;
            download_and_install();
        }
    } catch (const Cancelled& e) {
        program_.platform.dialogs.message(e.what());
    } catch (const std::exception& e) {
        // The cause goes to the log for the maker; the user sees the short text.
        zapis_chybu(std::string(kUpgradeError) + " - " + e.what());
        program_.platform.dialogs.message(kUpgradeError);
    }
    koniec_kontroly = {};
}

void TDUNO_systems::StiahnutInstalovatClick() {
    stahovanie_zrusene = false;
    koniec_kontroly = {};
    try {
        // Without a version announced by a signed version file nothing can be accepted.
        if (StiahnutInstalovat.Tag == 0 && OnlineTest()) {
            std::string installed;
            ohlasena_verzia = nova_verzia(installed);
            if (ohlasena_verzia.empty())
                throw UpdateError("Nová verzia programu nie je k dispozícii.");
        }
        download_and_install();
    } catch (const Cancelled& e) {
        program_.platform.dialogs.message(e.what());
    } catch (const std::exception& e) {
        zapis_chybu(e.what());
        program_.platform.dialogs.message(e.what());
    }
    koniec_kontroly = {};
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

        HttpRequest request = update_request(update::address(base, update::kInstallerFile), 0,
                                             update::kInstallerMaxBytes);
        request.idle_timeout_ms = update::kInstallerIdleTimeoutMs;
        // The installer goes to disk as it arrives, under a name nothing starts, and takes
        // its own name only once it is whole.
        const std::string part = installer + update::kPartSuffix;
        request.body_file = to_path(part).string();
        HttpProgress progress{[this](std::int64_t n) { IdHTTP1WorkBegin(n); },
                              [this](std::int64_t n) { IdHTTP1Work(n); },
                              [this] { IdHTTP1WorkEnd(); }};
        const HttpResponse response = p.network.get(request, progress);
        std::error_code ec;
        if (!response.ok || stahovanie_zrusene) {
            // A broken transfer leaves no installer, so none is waiting either.
            std::filesystem::remove(to_path(part), ec);
            forget_download();
            if (stahovanie_zrusene) throw Cancelled();
            throw UpdateError("Inštalátor sa nepodarilo stiahnuť: " + response.error);
        }
        std::filesystem::rename(to_path(part), to_path(installer), ec);
        if (ec) {
            std::filesystem::remove(to_path(part), ec);
            forget_download();
            throw UpdateError("Inštalátor sa nepodarilo uložiť: " + installer);
        }
        // The signature lies beside the installer on the server; one that cannot be fetched
        // counts as missing in the check below.
        HttpResponse sig =
            p.network.get(update_request(update::address(base, std::string(update::kInstallerFile) +
                                                                   update::kSignatureSuffix),
                                         update::kVersionTimeoutMs, update::kSignatureMaxBytes),
                          {});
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
    // Checked from the file on disk, in pieces; then whether the signature was made for this
    // installer of the announced version, which must be newer than the installed one (an
    // older installer signed with the same key is refused).
    const minisign::Check check = minisign::verify_file(
        installer, signature, program_.nastavenia_instalacie.get(update::kKeySetting));
    std::string reason;
    if (!check.ok()) {
        reason = minisign::reason(check.status);
    } else {
        const std::string version = update::comment_field(check.trusted_comment, "version");
        const std::string installed = nacitaj_prvy_riadok(cesta + update::kInstalledVersion);
        if (update::comment_field(check.trusted_comment, "file") != update::kInstallerFile)
            reason = "Podpis nepatrí súboru " + std::string(update::kInstallerFile) + ".";
        else if (!plain_version(version))
            reason = "Podpis neuvádza verziu inštalátora.";
        else if (version != ohlasena_verzia)
            reason = "Podpis patrí verzii " + version + ", server ohlasuje verziu " +
                     (ohlasena_verzia.empty() ? std::string("žiadnu") : ohlasena_verzia) + ".";
        else if (!(Text_na_cislo(version) > Text_na_cislo(installed)))
            reason = "Verzia inštalátora " + version + " nie je novšia ako nainštalovaná " +
                     installed + ".";
    }
    if (!reason.empty()) {
        remove_file(installer);
        if (subor_existuje(signature)) remove_file(signature);
        forget_download();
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
    ZrusitStahovanie.Visible = false;
}

void TDUNO_systems::IdHTTP1WorkBegin(std::int64_t expected) {
    StiahnutInstalovat.Enabled = false;
    StiahnutInstalovat.Caption = "Sťahujem ... ";
    StiahnutInstalovat.Hint = kilobytes(expected);
    ProgressBar1.Visible = true;
    ProgressBar1.Max = bar_value(expected);
    ProgressBar1.Position = 0;
    ZrusitStahovanie.Visible = true;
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
    ZrusitStahovanie.Visible = false;
}

}  // namespace duno
