/*
 * Searches and maintains the register of quotations from the command line. command_ponuky turns
 * the arguments into a reg::Query and a set of flags, opens the register through a RegisterLink
 * and carries out one task per call, with the search as the task left when no other was asked for.
 * The rows found go to one of three printers, which share the helpers for money, numbers and
 * diameters. Wrong arguments end with the help text and kExitUsage, a failing register with its
 * own error text and kExitFailure.
 */
#include "cli/register_command.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "cli/cli_options.h"
#include "cli/json_text.h"
#include "register/register_link.h"

namespace duno::cli {
namespace {

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] ponuky [VOĽBY]\n"
    "  vypíše cenové ponuky z registra ponúk inštalácie (register_ponuk.sqlite)\n"
    "  --hladaj TEXT         odberateľ, kontakt, e-mail, číslo alebo názov zostavy\n"
    "                        (začiatky slov, bez ohľadu na diakritiku a veľkosť písmen)\n"
    "  --stav STAV           rozpracovaná, odoslaná, prijatá alebo zamietnutá (aj viac\n"
    "                        oddelených čiarkou alebo voľba opakovaná)\n"
    "  --od DÁTUM, --do DÁTUM\n"
    "                        dátum vyhotovenia od, do (d.M.rrrr alebo rrrr-mm-dd)\n"
    "  --rad RAD             iba komínový rad RAD (napríklad BQX)\n"
    "  --suma-od X, --suma-do X\n"
    "                        cena s DPH najmenej, najviac X\n"
    "  --platnost-do N       platnosť končí do N dní od dnes (dnes vrátane)\n"
    "  --zorad STĹPEC        cislo, revizia, odberatel, email, kontakt, rad, system, dn,\n"
    "                        vyska, pocet, cena_bez_dph, cena_s_dph, datum (predvolený),\n"
    "                        platnost, autor, stav, ulozene, subor\n"
    "  --vzostupne           od najmenšieho (predvolene od najnovšieho, najväčšieho)\n"
    "  --json | --csv        výstup ako JSON alebo CSV (oddeľovač ;) namiesto tabuľky\n"
    "  --obnovit             register znova zo súborov .dcx priečinka ponuky\n"
    "  --stav-nastav SÚBOR STAV\n"
    "                        nastaví stav cenovej ponuky SÚBOR\n"
    "  --vrat SÚBOR          zapíše SÚBOR z registra, ak na disku chýba\n"
    "  --odberatelia         vypíše zoznam odberateľov (s --hladaj iba tých, ktorých meno\n"
    "                        obsahuje TEXT; s --json ako JSON)\n"
    "  --odberatel-nastav MENO KONTAKT EMAIL\n"
    "                        pridá odberateľa do zoznamu alebo mu zmení kontakt a e-mail\n"
    "  --odberatel-zmaz MENO vymaže odberateľa zo zoznamu\n";

// Rounds to whole cents before printing and keeps both decimals: 12.5 gives "12.50" and 1234 gives
// "1234.00".
std::string money(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100);
    return buf;
}

// The shortest form of an amount with at most two decimals. 12.5 goes from "12.50" to "12.5"; 300
// goes from "300.00" to "300." and then "300", since the loop stops at the point and leaves the
// zeros before it alone.
std::string number_text(double v) {
    std::string s = money(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 rounds to "-0.00" and is cut to "-0", which is turned
    // into a plain zero here.
    return s == "-0" ? "0" : s;
}

// A CSV field as the installation's tabular files have them: ";" separated, so a field that
// holds ";", a quote or a line break is quoted.
std::string csv_field(const std::string& text) {
    if (text.find_first_of(";\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char ch : text) {
        // A quote inside the field is doubled, so a"b is written as "a""b".
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// Keeps a table row on one line. Each break character becomes one space, so a "\r\n" pair leaves
// two.
std::string one_line(std::string text) {
    for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return text;
}

// Joins two diameters with a slash, 200 and 160 as "200/160"; with an empty dn2 the first stands
// alone.
std::string diameters(const reg::QuotationRecord& r) {
    return r.dn2.empty() ? r.dn1 : r.dn1 + "/" + r.dn2;
}

// Takes both date forms by turning rrrr-mm-dd into the dotted one, "2024-03-05" into "05.03.2024",
// so that reg::iso_date alone decides what is a date. An empty result from it means the text was
// refused, and then iso is left empty.
bool read_date(const std::string& text, std::string& iso) {
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        iso = reg::iso_date(text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4));
    } else {
        iso = reg::iso_date(text);
    }
    return !iso.empty();
}

// Accepts a point as well as a comma by handing read_number commas only, "12.50" as "12,50". When
// the text is not a number, v keeps its old value.
bool read_amount(const std::string& text, double& v) {
    std::string t = text;
    for (char& ch : t)
        if (ch == '.') ch = ',';
    float f = 0;
    if (!read_number(t, f)) return false;
    v = f;
    return true;
}

// Writes the rows as one array, which is [] when nothing was found. Height and prices go through
// number_text and are written as numbers without trailing zeros, and the two diameters stay
// separate members, unlike in the CSV and the table.
void print_json(const std::vector<reg::QuotationRecord>& rows, std::ostream& out) {
    std::string text;
    JsonText j(text);
    j.begin_array();
    for (const reg::QuotationRecord& r : rows) {
        j.begin_object();
        j.member("subor", r.file);
        j.member("cislo", r.number);
        j.member("revizia", r.revision);
        j.member("stav", reg::status_text(r.status));
        j.member("odberatel", r.customer);
        j.member("kontakt", r.contact);
        j.member("email", r.email);
        j.member("rad", r.line);
        j.member("system", r.system);
        j.member("dn1", r.dn1);
        j.member("dn2", r.dn2);
        j.key("vyska");
        j.number(number_text(r.height));
        j.member("pocet_zostav", r.assemblies);
        j.key("cena_bez_dph");
        j.number(number_text(r.price_net));
        j.key("cena_s_dph");
        j.number(number_text(r.price_gross));
        j.member("datum", r.date);
        j.member("platnost", r.validity);
        j.member("autor", r.author);
        j.member("nazov_zostavy", r.assembly_name);
        j.member("ulozene", r.saved);
        j.end_object();
    }
    j.end_array();
    out << text << "\n";
}

// The header and the row below list the columns in the same order, so a column added to one must
// be added to the other at the same place. Free text goes through csv_field; prices keep two
// decimals while the height loses trailing zeros.
void print_csv(const std::vector<reg::QuotationRecord>& rows, std::ostream& out) {
    out << "cislo;revizia;stav;datum;platnost;odberatel;kontakt;email;rad;system;dn;vyska;"
           "pocet_zostav;cena_bez_dph;cena_s_dph;autor;nazov_zostavy;subor\n";
    for (const reg::QuotationRecord& r : rows) {
        out << csv_field(r.number) << ";" << r.revision << ";" << reg::status_text(r.status) << ";"
            << r.date << ";" << r.validity << ";" << csv_field(r.customer) << ";"
            << csv_field(r.contact) << ";" << csv_field(r.email) << ";" << csv_field(r.line) << ";"
            << csv_field(r.system) << ";" << csv_field(diameters(r)) << ";" << number_text(r.height)
            << ";" << r.assemblies << ";" << money(r.price_net) << ";" << money(r.price_gross)
            << ";" << csv_field(r.author) << ";" << csv_field(r.assembly_name) << ";"
            << csv_field(r.file) << "\n";
    }
}

void print_table(const std::vector<reg::QuotationRecord>& rows, std::ostream& out) {
    for (const reg::QuotationRecord& r : rows) {
        // The revision is shown only from the second on, so revision 1 prints the bare number and
        // revision 2 adds " v2".
        out << r.number << (r.revision > 1 ? " v" + std::to_string(r.revision) : std::string())
            << "\t" << r.date << "\t" << r.validity << "\t" << reg::status_text(r.status) << "\t"
            << one_line(r.customer) << "\t" << r.line << " " << diameters(r) << "\t"
            << money(r.price_gross) << "\t" << native_path(r.file) << "\n";
    }
    out << "Spolu: " << rows.size() << "\n";
}

}  // namespace

// Reads all the arguments first and then runs the first task asked for in this order: rebuild, set
// or remove a customer, list customers, set a status, restore a file, search. Each of them
// returns, so when several are given the later ones in that order are not run.
int command_ponuky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    reg::Query q;
    bool json = false, csv = false, rebuild = false;
    std::string setFile, setStatus, restoreFile, removeCustomer;
    bool listCustomers = false, setCustomer = false;
    reg::Customer customer;
    auto usage = [&](const std::string& why) {
        err << "Chyba: " << why << "\n" << kHelp;
        return kExitUsage;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return kExitOk;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--csv") {
            csv = true;
        } else if (a == "--obnovit") {
            rebuild = true;
        } else if (a == "--odberatelia") {
            listCustomers = true;
        } else if (a == "--odberatel-nastav") {
            // Three values must follow: at i = 0 that takes at least four arguments, since 0 + 3
            // >= 3 is refused and 0 + 3 >= 4 is not.
            if (i + 3 >= args.size())
                return usage("--odberatel-nastav potrebuje MENO, KONTAKT a EMAIL.");
            customer = {args[i + 1], args[i + 2], args[i + 3]};
            setCustomer = true;
            i += 3;
        } else if (a == "--vzostupne") {
            // Options without a value have to be tested above the next branch, which refuses
            // whatever stands last. Those below it may then read args[++i] without a check of
            // their own. An unknown word in last place also ends there, hence the message with two
            // reasons.
            q.descending = false;
        } else if (!hasValue) {
            return usage("voľba " + a + " potrebuje hodnotu alebo je neznáma.");
        } else if (a == "--hladaj") {
            q.text = args[++i];
        } else if (a == "--stav") {
            std::string list = args[++i];
            size_t start = 0;
            // The end is included so that the part after the last comma is read too. For "x,y" the
            // first turn takes "x" and sets start to 2, the second finds no comma, takes "y" and
            // sets start to 4, which is past the size of 3. A trailing comma gives one more turn
            // with an empty name.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                if (comma == std::string::npos) comma = list.size();
                reg::Status s;
                const std::string name = list.substr(start, comma - start);
                if (!reg::status_from_text(name, s)) return usage("neznámy stav: " + name);
                // Added to the list and not assigned, so a repeated --stav widens the choice.
                q.statuses.push_back(s);
                start = comma + 1;
            }
        } else if (a == "--od" || a == "--do") {
            // The target is picked before i moves on; a still refers to the option itself
            // afterwards, which the sums below rely on as well.
            std::string& iso = a == "--od" ? q.date_from : q.date_to;
            if (!read_date(args[++i], iso)) return usage("neplatný dátum: " + args[i]);
        } else if (a == "--rad") {
            q.line = args[++i];
        } else if (a == "--suma-od" || a == "--suma-do") {
            double v = 0;
            if (!read_amount(args[++i], v)) return usage("neplatná suma: " + args[i]);
            (a == "--suma-od" ? q.min_price : q.max_price) = v;
        } else if (a == "--platnost-do") {
            const int n = Text_na_cele_cislo(args[++i]);
            // Turning the number back into text catches input that was not a plain whole number:
            // "07" becomes 7 and then "7", which differs and is refused. The largest value taken
            // is 36500 days.
            if (n < 0 || n > 36500 || std::to_string(n) != args[i])
                return usage("neplatný počet dní: " + args[i]);
            q.expiring_within_days = n;
        } else if (a == "--zorad") {
            if (!reg::column_from_name(args[++i], q.sort))
                return usage("neznámy stĺpec: " + args[i]);
        } else if (a == "--stav-nastav") {
            if (i + 2 >= args.size()) return usage("--stav-nastav potrebuje SÚBOR a STAV.");
            setFile = args[++i];
            setStatus = args[++i];
        } else if (a == "--vrat") {
            restoreFile = args[++i];
        } else if (a == "--odberatel-zmaz") {
            removeCustomer = args[++i];
        } else {
            return usage("neznáma voľba príkazu ponuky: " + a);
        }
    }
    if (json && csv) return usage("--json a --csv sa vylučujú.");
    // Checked only after the arguments, so --help and usage errors work even in a build without
    // the register.
    if (!reg::register_available()) {
        err << "Chyba: táto zostava programu nemá register ponúk.\n";
        return kExitFailure;
    }
    InstallationSettings settings;
    settings.load();
    reg::RegisterLink link(cesta(), settings.get(reg::kServerKey));
    // Runs on the link itself, ahead of link.get, so a rebuild does not depend on that call giving
    // a register. Skipped files are only warnings and do not change the exit code.
    if (rebuild) {
        const reg::RegisterLink::Rebuilt r = link.rebuild(cesta() + "ponuky\\");
        for (const std::string& f : r.skipped)
            err << "Upozornenie: súbor nie je cenová ponuka: " << native_path(f) << "\n";
        if (!r.ok) {
            err << "Chyba: register ponúk sa nepodarilo obnoviť: " << r.error << "\n";
            return kExitFailure;
        }
        out << "Register ponúk obnovený: " << r.recorded << " cenových ponúk.\n";
        return kExitOk;
    }
    std::string error;
    // A null pointer means the register could not be opened, with the reason in error. The pointer
    // comes from link and is not freed here, so link must stay in place while it is used.
    reg::Register* r = link.get(error);
    if (!r) {
        err << "Chyba: register ponúk nie je dostupný: " << error << "\n";
        return kExitFailure;
    }
    if (setCustomer || !removeCustomer.empty()) {
        if (!(setCustomer ? r->set_customer(customer) : r->remove_customer(removeCustomer))) {
            err << "Chyba: " << r->error() << "\n";
            return kExitFailure;
        }
        return kExitOk;
    }
    if (listCustomers) {
        std::vector<reg::Customer> all;
        // The text of --hladaj serves here as the filter on customers, and at most 100000 of them
        // are asked for.
        if (!r->customers(q.text, 100000, all)) {
            err << "Chyba: " << r->error() << "\n";
            return kExitFailure;
        }
        if (json) {
            std::string text;
            JsonText j(text);
            j.begin_array();
            for (const reg::Customer& c : all) {
                j.begin_object();
                j.member("meno", c.name);
                j.member("kontakt", c.contact);
                j.member("email", c.email);
                j.end_object();
            }
            j.end_array();
            out << text << "\n";
        } else {
            for (const reg::Customer& c : all)
                out << c.name << "\t" << c.contact << "\t" << c.email << "\n";
        }
        return kExitOk;
    }
    if (!setFile.empty()) {
        reg::Status s;
        // The status name is turned into a value only here, so an unknown one is a usage error
        // reported after the register was opened.
        if (!reg::status_from_text(setStatus, s)) return usage("neznámy stav: " + setStatus);
        if (!r->set_status(reg::file_key(setFile), s)) {
            err << "Chyba: " << r->error() << "\n";
            return kExitFailure;
        }
        return kExitOk;
    }
    if (!restoreFile.empty()) {
        // The same key is the path tested on disk, the name looked up in the register and the path
        // written, so the three cannot differ.
        const std::string key = reg::file_key(restoreFile);
        // Tested before the content is fetched: a file that is on disk is left as it is, even if
        // the register holds another content.
        if (subor_existuje(key)) {
            err << "Chyba: súbor už existuje, register ho neprepíše: " << restoreFile << "\n";
            return kExitFailure;
        }
        std::string bytes;
        if (!r->content(key, bytes)) {
            err << "Chyba: " << r->error() << "\n";
            return kExitFailure;
        }
        if (!write_file_atomic(key, bytes)) {
            err << "Chyba: súbor sa nepodarilo zapísať: " << restoreFile << "\n";
            return kExitFailure;
        }
        out << "Obnovený súbor: " << native_path(key) << "\n";
        return kExitOk;
    }
    // Today's date must be set before the search, since --platnost-do counts its days from it.
    q.today = reg::today_iso();
    std::vector<reg::QuotationRecord> rows;
    if (!r->search(q, rows)) {
        err << "Chyba: vyhľadávanie v registri zlyhalo: " << r->error() << "\n";
        return kExitFailure;
    }
    if (json)
        print_json(rows, out);
    else if (csv)
        print_csv(rows, out);
    else
        print_table(rows, out);
    return kExitOk;
}

}  // namespace duno::cli
