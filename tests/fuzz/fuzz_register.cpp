// The register's readers: a quotation file's bytes taken as a record (what a rebuild and a
// catch-up read), and the register's own file as someone may have left it (damaged, cut off,
// from another program), searched and asked for a file's bytes.
#include <filesystem>

#include "fuzz_support.h"
#include "register/register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    const std::string bytes = duno::fuzz::bytes_of(data, size);
    duno::reg::QuotationRecord r;
    if (duno::reg::record_from_bytes(bytes, inst.folder + "ponuky/a.dcx", r) &&
        (r.content != bytes || r.revision < 1))
        __builtin_trap();

    const std::string db = duno::reg::register_path(inst.folder);
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(db + end, ec);
    inst.write("register_ponuk.sqlite", bytes);
    std::string error;
    if (auto reg = duno::reg::open_register(inst.folder, error)) {
        duno::reg::Query q;
        q.text = "a";
        q.limit = 10;
        std::vector<duno::reg::QuotationRecord> out;
        reg->search(q, out);
        q.text.clear();
        if (reg->search(q, out) && !out.empty()) {
            std::string content;
            if (reg->content(out[0].file, content) && content.size() > duno::reg::kMaxContentBytes)
                __builtin_trap();
        }
        std::vector<duno::reg::Customer> customers;
        reg->customers("a", 5, customers);
    }
    inst.reset_logs();
    return 0;
}
