/*
 * Feeds the register from single saves and from rebuilds of a whole folder, over one register
 * object that is opened when first needed. A save is recorded from the table in memory plus the
 * bytes on disk; if that fails, the path goes to the waiting list, and if it succeeds, the list is
 * worked through. A rebuild lists the folder first and then hands the register one record at a
 * time.
 */
#include "register/register_link.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/funkcie.h"
#include "document/quotation_file.h"

namespace duno::reg {

std::string unreachable_note(const std::string& error) {
    return "Ponuka je uložená, register ponúk však nie je dostupný (" + error +
           "); doplní sa pri ďalšom uložení.";
}

Register* RegisterLink::get(std::string& error) {
    // A failed opening leaves the pointer null, so the next call tries again.
    if (!register_) register_ = open_register(folder_, server_, error);
    return register_.get();
}

std::string RegisterLink::waiting_path() const { return folder_ + kWaitingName; }

void RegisterLink::wait_for_register(const std::string& file) {
    if (!register_available()) return;
    pripis_riadok_do_suboru(waiting_path(), file);
}

void RegisterLink::catch_up(Register& r) {
    const std::string list = waiting_path();
    if (!subor_existuje(list)) return;
    std::vector<std::string> files;
    if (!read_text_lines(list, files)) files.clear();
    // unique drops only neighbours, so the list is sorted first; a file saved three times while
    // the register was away is then read once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    if (files.size() > kMaxWaiting) files.resize(kMaxWaiting);
    // When the loop stops early, paths already recorded stay in the list too. Recording them again
    // later only updates the entry of the same file.
    for (const std::string& file : files) {
        if (file.empty()) continue;
        std::string bytes;
        QuotationRecord rec;
        // A file since moved or damaged is left to a rebuild.
        if (!read_file_bytes(file, bytes) || !record_from_bytes(bytes, file, rec)) continue;
        if (!r.record(rec)) return;  // still unreachable: the list stays
    }
    std::error_code ec;
    std::filesystem::remove(to_path(list), ec);
}

std::string RegisterLink::saved(const std::string& file, const StringGrid& table) {
    if (!register_available()) return {};
    std::string error;
    Register* r = get(error);
    if (!r) {
        wait_for_register(file);
        return unreachable_note(error);
    }
    QuotationRecord rec = record_from_table(table, file);
    // Without readable bytes the quotation is still recorded and can be found; only its content is
    // empty.
    if (!read_file_bytes(file, rec.content)) rec.content.clear();
    if (!r->record(rec)) {
        wait_for_register(file);
        // The note is built before the reset, because the error text belongs to the register
        // object the reset destroys.
        const std::string note = unreachable_note(r->error());
        register_.reset();  // opened again at the next save
        return note;
    }
    catch_up(*r);
    return {};
}

RegisterLink::Rebuilt RegisterLink::rebuild(const std::string& quotationFolder) {
    Rebuilt out;
    Register* r = get(out.error);
    if (!r) return out;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Only the folder itself is listed, not its subfolders. A listing error ends the loop and is
    // handled below it.
    for (std::filesystem::directory_iterator it(to_path(quotationFolder), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() == ".dcx" && it->is_regular_file(ec)) files.push_back(p);
    }
    // An incomplete listing must stop here: replace_all removes every file it is not given, so
    // quotations that were merely not listed would vanish from the register.
    if (ec) {
        out.error = "Priečinok ponúk sa nedá prečítať: " + native_path(quotationFolder);
        return out;
    }
    std::sort(files.begin(), files.end());
    size_t i = 0;
    int recorded = 0;
    std::vector<std::string> skipped;
    // The position i lives outside the callback, so each call goes on where the last one stopped,
    // passing over unreadable files until it has one record to give. The bytes of one file at a
    // time are read this way.
    const bool ok = r->replace_all([&](QuotationRecord& rec) {
        while (i < files.size()) {
            const std::string file = path_text(files[i++]);
            std::string bytes;
            if (read_file_bytes(file, bytes) && record_from_bytes(bytes, file, rec)) {
                ++recorded;
                return true;
            }
            skipped.push_back(file);
        }
        return false;
    });
    if (!ok) {
        out.error = r->error();
        return out;
    }
    std::filesystem::remove(to_path(waiting_path()), ec);
    out.ok = true;
    out.recorded = recorded;
    out.skipped = std::move(skipped);
    return out;
}

}  // namespace duno::reg
