/*
 * Builds one chimney assembly without a visible window by driving the main-window object through
 * the same controls a user would click and fill, then prints that window as JSON. The command line
 * is parsed into text options and a list of actions, and the save path and role are checked before
 * the costly program objects exist. After that a single success flag runs through the steps in a
 * fixed order: new quotation, product line, options, generation, extra actions, optional save,
 * output. A failed step stops the ones after it. The JSON is composed completely in memory before
 * anything reaches the output stream.
 */
#include "cli/assembly_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "base/login.h"
#include "base/user_input.h"
#include "cli/cli_options.h"
#include "cli/headless_platform.h"
#include "cli/json_text.h"
#include "cli/output_check.h"
#include "cli/role_check.h"

namespace duno::cli {
namespace {

// One step to run after the assembly is generated. A click uses only the name, a text step uses
// both fields, and an insert keeps the product code in the value while the name holds the control
// that must exist for it.
struct Action {
    enum Kind { Click, Text, Insert } kind;  // --klik NAME, --text NAME=VALUE, --vlozit KOD
    std::string name;
    std::string value;
};

// Values stay as the text that was typed. An empty string means the option was not given, so the
// window keeps whatever it has set itself; an option given twice keeps its last value.
struct Options {
    std::string tlacidlo, dn, dnZenta, dnFlav, vyska, ral, pocetNapojeni, mnozstvo, ulozit;
    std::string napojenie, napojenie2, kompletna, rola = "0";
    bool hesloStdin = false;
    std::vector<Action> actions;
};

const char* kHelp =
    "Použitie: duno-cli [--cesta PRIEČINOK] zostava --tlacidlo TL_... [voľby] [akcie]\n"
    "  --tlacidlo NAME       tlačidlo produktového radu (napr. TL_ZENTA_dvoj)\n"
    "  --dn TEXT             svetlosť prieduchu (SPC_CB_din)\n"
    "  --dn-zenta TEXT       svetlosť ZENTA pri ZENTA-FLAV\n"
    "  --dn-flav TEXT        svetlosť FLAV pri ZENTA-FLAV\n"
    "  --vyska TEXT          výška komína v m (napr. 8 alebo 12,5)\n"
    "  --napojenie 90|45     uhol prvého napojenia\n"
    "  --napojenie2 90|45    uhol druhého napojenia\n"
    "  --pocet-napojeni N    počet napojení\n"
    "  --ral TEXT            farba RAL\n"
    "  --kompletna 0|1       kompletná zostava komína\n"
    "  --mnozstvo N          počet zostáv\n"
    "  --rola 0|1            rola používateľa (0 predajca, 1 DUNO; rola 1 potrebuje\n"
    "                        zapamätané prihlásenie roly 1 alebo --heslo-stdin)\n"
    "  --heslo-stdin         heslo roly prečíta zo štandardného vstupu (bez zobrazenia)\n"
    "akcie po vytvorení zostavy, v poradí príkazového riadka:\n"
    "  --klik NAME           klik na ovládací prvok hlavného okna\n"
    "  --text NAME=VALUE     zadanie textu do ovládacieho prvku\n"
    "  --vlozit KOD          vloženie prvku z databázy cez rýchle vyhľadanie (riadok\n"
    "                        pred aktuálnym riadkom zoznamu, 1 ks)\n"
    "  --ulozit SÚBOR        napokon uloží cenovú ponuku do súboru (ako Uložiť)\n";

// A height the command line takes: digits with an optional "," and decimals, above 0 and at
// most 200 m. Anything else would only reach the rules as a number they cannot build.
constexpr int kMaxHeightM = 200;
// Checks the shape by hand before converting, so trailing characters are refused. "12,5" gives two
// digits and one decimal and ends at the end of the text, so it passes; "12.5" stops at the dot
// and is refused.
bool height_ok(const std::string& text) {
    size_t i = 0, digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (digits == 0 || digits > 3) return false;
    if (i < text.size() && text[i] == ',') {
        ++i;
        size_t decimals = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++decimals;
        if (decimals == 0 || decimals > 3) return false;
    }
    if (i != text.size()) return false;
    // The shape alone still admits values out of range: "0" and "200,5" both get this far and are
    // refused by the comparison below.
    const float h = Text_na_cislo(text);
    return h > 0 && h <= static_cast<float>(kMaxHeightM);
}

// Reads the arguments in one pass and checks the values only afterwards, so the order of options
// does not matter. Values that depend on the window's lists, such as the diameter or the colour,
// are not checked here but when they are chosen. On false the reason is already on `err`, and the
// caller adds the help.
bool parse(const std::vector<std::string>& args, Options& o, std::ostream& err) {
    // Takes the index by reference and leaves it on the value, so the loop's own increment moves
    // past it. With {"--dn", "160"} it returns "160" and leaves the index at 1, and the loop goes
    // on at 2. The next argument is taken as the value even if it looks like an option.
    auto need = [&](size_t& i) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            err << "Chyba: " << args[i] << " potrebuje hodnotu.\n";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // This reference stays bound to the option's own argument, so it still names the option
        // after `need` has moved the index.
        const std::string& a = args[i];
        std::string* field = nullptr;
        if (a == "--tlacidlo")
            field = &o.tlacidlo;
        else if (a == "--dn")
            field = &o.dn;
        else if (a == "--dn-zenta")
            field = &o.dnZenta;
        else if (a == "--dn-flav")
            field = &o.dnFlav;
        else if (a == "--vyska")
            field = &o.vyska;
        else if (a == "--ral")
            field = &o.ral;
        else if (a == "--pocet-napojeni")
            field = &o.pocetNapojeni;
        else if (a == "--mnozstvo")
            field = &o.mnozstvo;
        else if (a == "--napojenie")
            field = &o.napojenie;
        else if (a == "--napojenie2")
            field = &o.napojenie2;
        else if (a == "--kompletna")
            field = &o.kompletna;
        else if (a == "--rola")
            field = &o.rola;
        else if (a == "--ulozit")
            field = &o.ulozit;
        // A pointer set by the chain above marks an option that simply stores one value;
        // everything else falls through to the special cases.
        if (field) {
            auto v = need(i);
            if (!v) return false;
            *field = *v;
            continue;
        }
        if (a == "--heslo-stdin") {
            o.hesloStdin = true;
            continue;
        }
        if (a == "--klik" || a == "--text" || a == "--vlozit") {
            auto v = need(i);
            if (!v) return false;
            Action act{a == "--klik"   ? Action::Click
                       : a == "--text" ? Action::Text
                                       : Action::Insert,
                       *v, ""};
            // Naming the code list here lets the check made before the run treat an insert like
            // the other actions: it looks up one control name for each.
            if (act.kind == Action::Insert) {
                act.value = *v;
                act.name = "CB_zoznam_KOD";
            }
            if (act.kind == Action::Text) {
                // Only the first "=" separates, so "A=b=c" sets control A to "b=c". "A=" is
                // accepted and sets an empty text, while "=x" has no control name and is refused.
                size_t eq = v->find('=');
                if (eq == std::string::npos || eq == 0) {
                    err << "Chyba: --text potrebuje tvar NAME=VALUE: " << *v << "\n";
                    return false;
                }
                act.name = v->substr(0, eq);
                act.value = v->substr(eq + 1);
            }
            o.actions.push_back(act);
            continue;
        }
        err << "Chyba: neznáma voľba príkazu zostava: " << a << "\n";
        return false;
    }
    if (o.tlacidlo.empty()) {
        err << "Chyba: chýba --tlacidlo.\n";
        return false;
    }
    for (const std::string* angle : {&o.napojenie, &o.napojenie2})
        if (!angle->empty() && *angle != "90" && *angle != "45") {
            err << "Chyba: uhol napojenia musí byť 90 alebo 45: " << *angle << "\n";
            return false;
        }
    if (!o.kompletna.empty() && o.kompletna != "0" && o.kompletna != "1") {
        err << "Chyba: --kompletna musí byť 0 alebo 1.\n";
        return false;
    }
    if (o.rola != "0" && o.rola != "1") {
        err << "Chyba: --rola musí byť 0 alebo 1.\n";
        return false;
    }
    if (!o.vyska.empty() && !height_ok(o.vyska)) {
        err << "Chyba: --vyska musí byť kladné číslo najviac " << kMaxHeightM
            << " (m), napr. 8 alebo 12,5: " << o.vyska << "\n";
        return false;
    }
    return true;
}

// Whether the installation lets this run have role "1": its remembered login of that role,
// as start-up reads it, or that role's password on standard input.
// The members of one control in the document, in their order, to `field(key, value)`.
template <class Field>
void control_fields(const Control& c, Field&& field) {
    // The callback is a template parameter because the values differ in type: flags, numbers,
    // texts and lists. The order of the calls here is the order of the members in the JSON.
    field("Visible", c.Visible);
    field("Enabled", c.Enabled);
    // The control's kind decides which members appear, so a reader of the JSON cannot expect the
    // same keys on every control; a check box, for instance, has no "Text".
    switch (c.Kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::MenuItem:
        case ControlKind::GroupBox:
            field("Checked", c.Checked);
            field("Caption", c.Caption);
            break;
        case ControlKind::Edit:
        case ControlKind::DatePicker:
        case ControlKind::Image:  // the picture's path
            field("Text", c.Text);
            break;
        case ControlKind::ComboBox:
            field("Text", c.Text);
            field("Items", c.Items);
            field("ItemIndex", c.ItemIndex);
            break;
        // For this kind an empty member is left out entirely, unlike the kinds above, which write
        // theirs even when empty.
        case ControlKind::Other:
            if (!c.Items.empty()) field("Items", c.Items);
            if (!c.Caption.empty()) field("Caption", c.Caption);
            if (!c.Text.empty()) field("Text", c.Text);
            break;
        default:
            field("Caption", c.Caption);
            break;
    }
    field("Hint", c.Hint);
    field("Top", c.Top);
    field("Height", c.Height);
}

}  // namespace

// Returns the usage code for bad options, unknown controls, values a list does not offer and any
// failed step. The failure code stands for a refused role, data that did not load, a failed save
// or output that is not UTF-8.
int command_zostava(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp;
        return kExitOk;
    }
    Options o;
    if (!parse(args, o, err)) {
        err << kHelp;
        return kExitUsage;
    }
    // Both checks come before the program objects are built, so a refused path or role ends the
    // run early. The role check also receives `in`, from which the password may be read.
    if (!o.ulozit.empty() && !output_allowed(o.ulozit, {}, err)) return kExitUsage;

    if (!role_granted(o.rola, o.hesloStdin, in, err)) return kExitFailure;

    // The program's objects: many, with the catalogue and every list; at the tool's exit
    // they are left to the system (see leaving_objects_at_exit).
    struct Objects {
        // The platform must be declared before the program: the program's constructor takes a part
        // of it, and members are destroyed in reverse order, so the platform outlives its user.
        HeadlessPlatform hp;
        Program program{hp.platform};
    };
    auto objects = std::make_unique<Objects>();
    // Declared after `objects`, so its destructor runs first on every return below. When objects
    // are to be left, it releases the pointer before the unique_ptr could delete it; otherwise it
    // does nothing and the unique_ptr destroys them as usual.
    struct Leave {
        std::unique_ptr<Objects>& objects;
        ~Leave() {
            if (leaving_objects_at_exit()) keep_until_exit(objects.release());
        }
    } leave{objects};
    HeadlessPlatform& hp = objects->hp;
    Program& program = objects->program;
    TDUNO_systems& m = program.DUNO_systems;
    // The installation folder must already be set, since the form is created from it. The role is
    // assigned before the initialisation call so that this call already sees it.
    m.FormCreate(cesta(), {}, "");
    m.TypUzivatela = o.rola;
    m.inicializacia_DUNO();

    // Looks a control up by name and reports a missing one on `err`, so the helpers below only
    // need to pass the failure on.
    auto control = [&](const std::string& name) -> Control* {
        Control* c = m.registry.find(name);
        if (!c) err << "Chyba: hlavné okno nemá ovládací prvok " << name << ".\n";
        return c;
    };
    // True means only that the control exists and was clicked, not that the click had the wanted
    // effect. The same holds for `set_text`.
    auto click = [&](const std::string& name) {
        Control* c = control(name);
        if (c) user_click(*c);
        return c != nullptr;
    };
    auto set_text = [&](const std::string& name, const std::string& value) {
        Control* c = control(name);
        if (c) user_set_text(*c, value);
        return c != nullptr;
    };

    // Selection-only lists take only what they offer, as in the window.
    auto choose = [&](const std::string& name, const std::string& value) {
        Control* c = control(name);
        if (!c) return false;
        // The text must equal an offered item exactly, so "160" does not match an item "160 mm".
        // On a miss the error lists everything on offer, which shows the spelling to use.
        if (std::find(c->Items.begin(), c->Items.end(), value) == c->Items.end()) {
            err << "Chyba: " << name << " neponúka hodnotu \"" << value << "\". Ponúka:";
            for (const auto& item : c->Items) err << " \"" << item << "\"";
            err << "\n";
            return false;
        }
        user_set_text(*c, value);
        return true;
    };

    const auto& lines = m.line_buttons();
    // The name is compared with the product line buttons rather than with all controls, so another
    // existing button is refused here.
    if (std::none_of(lines.begin(), lines.end(),
                     [&](const LineButton& b) { return b.button->Name == o.tlacidlo; })) {
        err << "Chyba: neznáme tlačidlo produktového radu: " << o.tlacidlo << "\n" << kHelp;
        return kExitUsage;
    }
    // Every control the run needs must exist before anything runs, so bad names cost nothing.
    for (const Action& a : o.actions)
        if (!m.registry.find(a.name)) {
            err << "Chyba: hlavné okno nemá ovládací prvok " << a.name << ".\n";
            return kExitUsage;
        }

    // The line is opened inside a new quotation, and the options further down are applied only
    // after that, when the line's data is known to have loaded.
    bool ok = click("TL_CP_vytvorit");
    ok = ok && click(o.tlacidlo);
    // Without its catalogue or its module file the line cannot build anything: say so rather
    // than print an empty assembly and blame the options.
    if (ok) {
        // The catalogue is tested first, so when both are missing only the catalogue is named. No
        // JSON is printed on this path, so the messages collected from dialogs go to `err`
        // instead.
        std::string failed;
        if (!program.Databaza1.load_ok())
            failed = "katalóg prvkov settings\\databaza.csv";
        else if (!m.modul_nacitany)
            failed = "modul radu settings\\" + m.otvoreny_system + ".csv";
        if (!failed.empty()) {
            for (const std::string& msg : hp.dialogs.shown) err << msg << "\n";
            err << "Chyba: " << failed << " sa nepodarilo načítať.\n";
            return kExitFailure;
        }
    }
    // Each step runs only if the ones before it succeeded and its option was given. Values from
    // fixed lists go through `choose`; the height and the number of connections are typed as free
    // text.
    if (ok && !o.dn.empty()) ok = choose("SPC_CB_din", o.dn);
    if (ok && !o.dnZenta.empty()) ok = choose("SPC_CB_dinZENTA", o.dnZenta);
    if (ok && !o.dnFlav.empty()) ok = choose("SPC_CB_dinFLAV", o.dnFlav);
    if (ok && !o.vyska.empty()) ok = set_text("SPC_CB_vyska", o.vyska);
    // Parsing has let through only "90", "45" or nothing, so anything other than "45" here is
    // "90".
    if (ok && !o.napojenie.empty()) ok = click(o.napojenie == "45" ? "PP_1rb45" : "PP_1rb90");
    if (ok && !o.napojenie2.empty()) ok = click(o.napojenie2 == "45" ? "PP_2rb45" : "PP_2rb90");
    if (ok && !o.pocetNapojeni.empty()) ok = set_text("PP_pocet_napojeni", o.pocetNapojeni);
    if (ok && !o.ral.empty()) ok = choose("SPC_CB_farbaRAL", o.ral);
    if (ok && !o.kompletna.empty()) {
        Control* c = control("CHB_kompl_dozstava");
        ok = c != nullptr;
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one. If it is already checked, "1" does nothing and "0" clicks once.
        if (ok && c->Checked != (o.kompletna == "1")) user_click(*c);
    }
    if (ok && !o.mnozstvo.empty()) ok = choose("SPC_CB_mnozstvo", o.mnozstvo);
    // Generation comes after all the options, so the assembly is built from the values set above.
    if (ok) ok = click("MASKA_TL_vygenerovat_zostavu");
    // The quick search as a user works it: open it under its current filters, choose the code
    // in the code list (the name list follows), "vložiť".
    auto insert = [&](const std::string& code) {
        if (!click("doplniprvokzdatabzy1")) return false;
        Control& list = m.CB_zoznam_KOD;
        auto it = std::find(list.Items.begin(), list.Items.end(), code);
        // The list is read after the search has been opened, so the code must be among the items
        // offered at that moment. An empty code is refused even if the list holds an empty item.
        // The error shows two current filters, because they may explain a missing code.
        if (code.empty() || it == list.Items.end()) {
            err << "Chyba: rýchle vyhľadanie neponúka prvok \"" << code
                << "\" (filtre CB_zoznam_SYSTEM=\"" << m.CB_zoznam_SYSTEM.Text
                << "\", CB_zoznam_DN1=\"" << m.CB_zoznam_DN1.Text << "\").\n";
            return false;
        }
        user_set_text(list, code);
        return click("TL_vlozit_prvok");
    };
    // Actions run in command-line order, so a later one works on the window as the earlier ones
    // left it. The first failure ends the loop.
    for (const Action& a : o.actions) {
        if (!ok) break;
        switch (a.kind) {
            case Action::Click:
                ok = click(a.name);
                break;
            case Action::Text:
                ok = set_text(a.name, a.value);
                break;
            case Action::Insert:
                ok = insert(a.value);
                break;
        }
    }
    // The step that failed has already put its reason on `err`, so the run ends here without JSON
    // and without saving.
    if (!ok) return kExitUsage;

    bool anyElement = false;
    // Row 0 is not counted, and one non-empty cell in column 1 of any later row is enough. An
    // empty assembly is only a warning: saving and printing still follow.
    for (int r = 1; r < m.Tabulka_specifikacie.RowCount(); ++r)
        anyElement = anyElement || !m.Tabulka_specifikacie.Cell(1, r).empty();
    if (!anyElement)
        err << "Upozornenie: zostava neobsahuje žiadny prvok (treba --dn a --vyska, pri "
               "ZENTA-FLAV aj --dn-zenta a --dn-flav).\n";

    if (!o.ulozit.empty()) {
        // The save dialog answers the named file; the rest is the menu's "Uložiť".
        std::error_code ec;
        // The answer must be in place before the save handler runs, because the dialog is answered
        // from it. A relative name is resolved against the working directory.
        hp.dialogs.saveAnswer = path_text(std::filesystem::absolute(to_path(o.ulozit), ec));
        m.CP_ulozit();
        // Success is read from the window's own flag. After a failed save the JSON is still
        // printed, since it carries the dialog messages, but the exit code stays a failure.
        if (!m.ponuka_ulozena) {
            err << "Chyba: cenovú ponuku sa nepodarilo uložiť do " << o.ulozit << ".\n";
            print_window_json(m, hp.dialogs.shown, out, err);
            return kExitFailure;
        }
        if (!program.register_note.empty()) err << "Upozornenie: " << program.register_note << "\n";
    }

    return print_window_json(m, hp.dialogs.shown, out, err) ? kExitOk : kExitFailure;
}

namespace {

void write_control(JsonText& j, const Control& c) {
    j.begin_object();
    // The generic lambda accepts every value type that `control_fields` passes and hands each one
    // to the JSON writer under its key.
    control_fields(c, [&j](const char* key, const auto& value) { j.member(key, value); });
    j.end_object();
}

// False when some text is not UTF-8 (the buffer is then of no use; `error` says why).
bool write_window_json(TDUNO_systems& m, const std::vector<std::string>& messages, std::string& buf,
                       std::string& error) {
    JsonText j(buf);
    j.begin_object();
    j.key("specifikacia");
    const StringGrid& g = m.Tabulka_specifikacie;
    j.begin_array();
    // Row 0 is written like the others. Cells are addressed by column first, then row, while the
    // JSON nests them as rows of columns.
    for (int r = 0; r < g.RowCount(); ++r) {
        j.begin_array();
        for (int c = 0; c < g.ColCount(); ++c) j.value(g.Cell(c, r));
        j.end_array();
    }
    j.end_array();
    // A name given twice keeps its first place and takes the last control's state, as a
    // JSON object filled by name would.
    const auto& all = m.registry.all();
    // The keys are views into the controls' own names, so the controls must stay alive and keep
    // their names while this map is in use.
    std::unordered_map<std::string_view, const Control*> last;
    last.reserve(all.size());
    for (const Control* c : all) last[c->Name] = c;
    j.key("ovladace");
    j.begin_object();
    for (const Control* c : all) {
        // For controls A, B and a second A, the map holds the second A. It is written at the first
        // position and erased, B follows, and the third step finds nothing and is skipped.
        auto it = last.find(c->Name);
        if (it == last.end()) continue;  // written at its first place already
        j.key(c->Name);
        write_control(j, *it->second);
        last.erase(it);
    }
    j.end_object();
    j.key("hlasenia");
    j.value(messages);
    j.end_object();
    // Validity is asked once, after everything is written, so the caller must look at the result
    // before using the buffer.
    error = j.error();
    return j.valid();
}

}  // namespace

bool print_window_json(TDUNO_systems& m, const std::vector<std::string>& messages,
                       std::ostream& out, std::ostream& err) {
    std::string buf;
    // Reserves 1,048,576 bytes to avoid repeated growth; this is a starting size, not a limit.
    buf.reserve(size_t{1} << 20);
    std::string error;
    if (!write_window_json(m, messages, buf, error)) {
        err << "Chyba: okno obsahuje text, ktorý nie je platné UTF-8, JSON sa nedá vypísať ("
            << error << ").\n";
        return false;
    }
    buf += '\n';
    // Written in one go only after the validity check, so `out` receives either the complete
    // object with its newline or nothing.
    out.write(buf.data(), static_cast<std::streamsize>(buf.size()));
    return true;
}

}  // namespace duno::cli
