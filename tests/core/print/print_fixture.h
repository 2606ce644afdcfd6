/*
 * Records what the print window sends to the printer, the PDF writer and the preview, so that
 * tests can read it back. Each drawing call becomes a DrawOp with the font last set, kept in the
 * `ops` of its page. PrintFixture starts a program with sample settings and customer data and
 * hands its window a table and the recording devices; `print()` then runs the print button and
 * returns the pages. Print and PDF jobs both write through Forward into `devices.printed`, which
 * outlives the job, while previews land in `devices.preview`. A new job or preview replaces the
 * recording before it.
 */
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "print/tlacovy_formular.h"
#include "support/fakes.h"
#include "support/quotation_table.h"

namespace duno::testing {

// One drawing call as a recording surface keeps it: positions in millimetres as the composer
// passed them, with the font and colours in force.
struct DrawOp {
    // The three text kinds come first, since `kind <= Centre` is used below to pick out texts; a
    // kind that is not text belongs after them.
    enum Kind { Text, Right, Centre, Rect, Picture, Line } kind;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;  // text, or the picture's path
    PrintFont font;
    Rgb pen, fill;
};

class RecordingSurface : public PageSurface {
  public:
    double pixels_per_mm_x() const override { return ppm; }
    double pixels_per_mm_y() const override { return ppm; }
    void set_font(const PrintFont& f) override { font = f; }
    void text(double x, double y, const std::string& s) override { add(DrawOp::Text, x, y, s); }
    void text_right(double x, double y, const std::string& s) override {
        add(DrawOp::Right, x, y, s);
    }
    void text_centre(double x, double y, const std::string& s) override {
        add(DrawOp::Centre, x, y, s);
    }
    void fill_rect(double x1, double y1, double x2, double y2, Rgb pen, Rgb fill) override {
        ops.push_back({DrawOp::Rect, x1, y1, x2, y2, {}, font, pen, fill});
    }
    void line(double x1, double y1, double x2, double y2, Rgb pen, double, LineStyle) override {
        ops.push_back({DrawOp::Line, x1, y1, x2, y2, {}, font, pen, pen});
    }
    bool picture(const std::string& path, double x1, double y1, double x2, double y2) override {
        ops.push_back({DrawOp::Picture, x1, y1, x2, y2, path, font, {}, {}});
        return true;
    }
    // Every character (not byte) is `char_width` millimetres wide.
    double text_width(const std::string& s) override {
        double n = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "č" counts once
        // although it takes two bytes.
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) n += char_width;
        return n;
    }
    bool picture_size(const std::string&, int& w, int& h) override {
        // Any path gives the same size, 200 × 100 unless a test changes it, so a picture scaled to
        // 60 mm high is 120 mm wide.
        w = picture_w;
        h = picture_h;
        return true;
    }

    void add(DrawOp::Kind k, double x, double y, const std::string& s) {
        ops.push_back({k, x, y, 0, 0, s, font, {}, {}});
    }
    // The first op with exactly this text, or null.
    const DrawOp* find(const std::string& s) const {
        // The pointer leads into `ops` and is good only until the next drawing call on this
        // surface or the next job.
        for (const DrawOp& op : ops)
            if (op.kind <= DrawOp::Centre && op.text == s) return &op;
        return nullptr;
    }
    int count_prefix(const std::string& prefix) const {
        int n = 0;
        for (const DrawOp& op : ops)
            if (op.kind <= DrawOp::Centre && op.text.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawOp& op : ops)
            if (op.kind <= DrawOp::Centre) out.push_back(op.text);
        return out;
    }

    double ppm = 4;
    // At zero every text measures 0 mm, so tests of wrapping or cutting must set a width.
    double char_width = 0;
    int picture_w = 200, picture_h = 100;
    PrintFont font;
    std::vector<DrawOp> ops;
};

// A page run that keeps every page it was given.
class RecordingOutput : public PdfOutput {
  public:
    // The first page exists from the start, so `page()` has a last element to return and
    // `new_page()` is needed only from the second page on.
    RecordingOutput() { pages.emplace_back(); }
    PageSurface& page() override { return pages.back(); }
    void new_page() override { pages.emplace_back(); }
    bool finish() override {
        ++finished;
        return finish_ok;
    }
    std::string bytes() const override { return "%PDF-1.4 pages " + std::to_string(pages.size()); }
    std::vector<RecordingSurface> pages;
    int finished = 0;
    bool finish_ok = true;
};

// The print window's devices, recording and scripted.
class RecordingDevices : public PrintDevices {
  public:
    PageSurface& blank_preview(int width, int height) override {
        // Only the page drawn last can be inspected; `blanks` tells how many were begun.
        preview = RecordingSurface{};
        preview.ppm = height / 297.0;  // the page's scale, as an image of that size has
        preview_size = {width, height};
        ++blanks;
        return preview;
    }
    bool print_dialog(const std::string& title, int from, int to) override {
        // The page labels are recorded as they stand while the dialog is open, as in "DUNO
        // document 1-15 [1/1]", so `window` must be set before printing.
        dialog_calls.push_back(title + " " + std::to_string(from) + "-" + std::to_string(to) +
                               " [" + window->LA_strana.Caption + "/" +
                               window->LA_strana_pocet.Caption + "]");
        return print_answer;
    }
    std::unique_ptr<PagedOutput> begin_print_job(const std::string& title) override {
        job_titles.push_back(title);
        // The title is noted before this, so a refused printer still leaves its entry in
        // `job_titles`.
        if (!printer_ok) return nullptr;
        auto out = std::make_unique<Forward>(*this);
        return out;
    }
    void printer_setup() override { ++setups; }
    // Every character `char_width` millimetres wide at 6 points (the detail lines' size),
    // in proportion at other sizes.
    double print_text_width(const PrintFont& font, const std::string& s) override {
        RecordingSurface measure;
        measure.char_width = char_width * font.size / 6.0;
        return measure.text_width(s);
    }
    std::unique_ptr<PdfOutput> begin_pdf(const std::string&) override {
        return std::make_unique<Forward>(*this);
    }

    // Pages go to `printed`, which the test inspects after the job is gone.
    struct Forward : PdfOutput {
        explicit Forward(RecordingDevices& d) : d(d) { d.printed = RecordingOutput{}; }
        PageSurface& page() override {
            // Set at each call because a page added by `new_page()` starts with width zero.
            d.printed.pages.back().char_width = d.char_width;
            return d.printed.page();
        }
        void new_page() override { d.printed.new_page(); }
        bool finish() override { return d.printed.finish(); }
        std::string bytes() const override { return d.printed.bytes(); }
        RecordingDevices& d;
    };

    Ttlacovy_formular* window = nullptr;
    RecordingSurface preview;
    std::pair<int, int> preview_size{0, 0};
    int blanks = 0;
    bool print_answer = true;
    bool printer_ok = true;
    std::vector<std::string> dialog_calls, job_titles;
    RecordingOutput printed;
    int setups = 0;
    double char_width = 0;  // of the printed pages
};

// A program whose print window draws on recording devices from a hand-built table.
class PrintFixture : public ::testing::Test {
  protected:
    PrintFixture() {
        inst.write(
            "settings\\instalacia.txt",
            {"Kody_beznych_metrov=ZEN-VL-140;ZEN-VL-160", "paticka_adresa=DUNO Plus s.r.o., Žilina",
             "paticka_kontakt=tel.: 000", "logo_tlace=obr\\logo.bmp"});
        program = std::make_unique<Program>(fp.platform);
        program->nastavenia_instalacie.load_from(inst.path("settings\\instalacia.txt"));
        w().cesta = inst.folder;
        w().cislo_ponuky_label.Text = "17";
        w().ZA_Memo1.Text = "Ján Novák\nDUNO predajca\n0900 111 222";
        w().ZA_memo_odberatel.Text = "Peter Horváth\nŽilina";
        w().ZA_ED_DPH.Text = "20";
        w().ZA_ED_cena_material.Text = "1000";
        w().ZA_LA_h_cena_bez_DPH.Caption = "1000";
        w().ZA_LA_h_cena_s_DPH.Caption = "1200";
        w().CP_Hodnoty.SetValue("vezia_programu", "1.0.0");
        w().CP_Hodnoty.SetValue("vezia_databazy", "2026.12");
        set_table(0);
        // The link goes both ways: the devices read the window's labels, and the window draws on
        // the devices.
        devices.window = &p();
        p().zariadenia = &devices;
    }

    void set_table(int n) {
        table = quotation_table(n);
        // The window holds a pointer, so cells changed after this call are seen by the next print;
        // calling it again discards those changes.
        p().CP_data_tabulka = &table;
    }
    // Prints with the current options and gives the printed pages.
    const std::vector<RecordingSurface>& print() {
        p().TL_TLACClick();
        // A reference to the live recording: after another print the same name shows the new
        // pages, and pointers got from `find` are stale.
        return devices.printed.pages;
    }
    // Element rows (texts "E…" at x 10) of a page.
    static int element_rows(const RecordingSurface& s) {
        int n = 0;
        // The digit after the E keeps out other texts at that place, such as one starting
        // "Expresné".
        for (const DrawOp& op : s.ops)
            if (op.kind == DrawOp::Text && op.x == 10 && op.text.rfind("E", 0) == 0 &&
                op.text.size() > 1 && op.text[1] >= '0' && op.text[1] <= '9')
                ++n;
        return n;
    }
    static bool has(const RecordingSurface& s, const std::string& text) {
        return s.find(text) != nullptr;
    }

    TDUNO_systems& w() { return program->DUNO_systems; }
    Ttlacovy_formular& p() { return program->Tlacovy_formular1; }

    TempInstallation inst;
    // Declared before `program`, which is built on its platform and so is destroyed first.
    FakePlatform fp;
    std::unique_ptr<Program> program;
    RecordingDevices devices;
    StringGrid table;
};

}  // namespace duno::testing
