/*
 * Drives the shown window with keys, clicks and pastes and checks that the model, the grid and the
 * price fields agree afterwards. Each test builds its own Started program, so no edit carries over
 * to the next test. Input goes in through the Qt widgets; results are read from widgets found by
 * name and from the model through s.m. The view counts rows and columns from 0, the model from 1
 * with the column first, so view cell (0, 2) is Cell(3, 1). Sums start from 24: two pieces at 10,5
 * and one at 3.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include "app/program.h"
#include "bom/bom_rows.h"
#include "gui/bom/spec_panel.h"
#include "support/gui_harness.h"

using namespace duno;

// The BOM panel and the summary band on the offscreen platform, logged in under a role,
// with a small catalogue and a two-row BOM.
class SpecPanelTest : public QObject {
    Q_OBJECT

    struct Started : testing::GuiProgram {
        // The order counts: the passwords and settings files are on disk before start(), the
        // catalogue is loaded before rows are added by code, and the recalculation runs before
        // refresh() brings the model to the widgets. The password decides whether a test sees the
        // staff view or the dealer view.
        explicit Started(const std::string& password) {
            writePasswords();
            inst.write("settings\\set_n1.dpx", {"Predajca"});
            // Decimals have a comma, which is free because fields are split at semicolons. The
            // totals below use 10,5 and 3; the second price of each row, 12 and 3,5, takes no part
            // in them.
            inst.write("settings\\databaza.csv",
                       {"SYSTEM;;KOD;;;;;NAZOV",
                        "BQX;;R1000;;;160;;Rúra 1000 mm;;;4,5;;;;;10,5;12;;;;;1000",
                        "BQX;;SP;;;;;Spona;;;0,1;;;;;3;3,5"});
            start(password, QSize(1300, 900));
            program.Databaza1.TL_nacitaj_databazuClick();
            // A BOM of two rows entered by hand, shown with the summary band.
            m.Panel_obsluha.Visible = false;
            for (Control* c : {&m.Panel_maska_specifikacie, &m.Panel_specifikacia, &m.Panel_sumar,
                               &m.Panel_skonto})
                c->Visible = true;
            m.Pridaj_prvok_do_specifikacie(m.Tabulka_specifikacie, "R1000", "2");
            m.Pridaj_prvok_do_specifikacie(m.Tabulka_specifikacie, "SP", "1");
            m.TL_prepocitajClick();
            window->refresh();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        gui::BomGridView* grid() { return find<gui::BomGridView>("Tabulka_specifikacie"); }
        // Looks among the viewport's children, where Qt item views keep their editors, and passes
        // over hidden ones. nullptr means that no cell is being edited, which the dealer test
        // relies on. Ask again after changing the cell, since another editor may then be open.
        QLineEdit* cellEditor() {
            for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) return e;
            return nullptr;
        }
    };

  private slots:
    // The delegate keeps cell texts laid out; what it draws is still the text at the
    // column's alignment on the cell's baseline, also for a text with a tab in it.
    void cellsDrawTheirTextWhereAPlainDrawPutsIt() {
        Started s("duno");
        gui::BomGridView* g = s.grid();
        QAbstractItemDelegate* delegate = g->itemDelegate();
        const QFont font = g->font();
        const QFontMetrics fm(font);
        for (const QString& text : {QString("Rúra 1000 mm"), QString("52,5"), QString("a\tb")}) {
            for (int col : {1, 2}) {  // the name on the left, the count on the right
                g->item(0, col)->setText(text);
                QStyleOptionViewItem option;
                option.rect = QRect(0, 0, 120, 18);
                option.font = font;
                QImage drawn(120, 18, QImage::Format_RGB32), plain = drawn;
                // The painter lives inside the loop body, so it has finished before the image is
                // filled again or compared. Only the second pass is compared, as its fill wipes
                // out the first.
                for (int pass = 0; pass < 2; ++pass) {  // the second draws from the kept layout
                    drawn.fill(Qt::white);
                    QPainter p(&drawn);
                    delegate->paint(&p, option, g->model()->index(0, col));
                }
                plain.fill(Qt::white);  // the first row is white
                QPainter p(&plain);
                p.setFont(font);
                p.setPen(Qt::black);
                // Both alignments keep 2 pixels from the cell's edge: a count 30 pixels wide
                // starts at 120 - 30 - 2 = 88, a name at 2. The baseline lies the font's ascent
                // plus 1 pixel below the top.
                const int x = col == 2 ? 120 - fm.horizontalAdvance(text) - 2 : 2;
                p.drawText(x, 1 + fm.ascent(), text);
                p.end();
                QVERIFY2(drawn == plain, qPrintable(text));
            }
        }
    }

    // Follows one count through filter, model and prices, with no Enter or change of focus in
    // between. Five pieces at 10,5 make 52,5 for the row, SP adds 3 for 55,5, and the s_DPH label
    // shows 55,5 * 1,2 = 66,6.
    void editingACountRepricesAtOnce() {
        Started s("duno");
        QAction* toggle = s.find<QAction>("Editovatabuku1");
        QVERIFY(toggle->isVisible());
        toggle->trigger();
        QVERIFY(s.m.editovat_tabulku);

        gui::BomGridView* g = s.grid();
        g->setFocus();
        g->setCurrentCell(0, 2);  // the count of the first row
        QCOMPARE(s.m.Tabulka_specifikacie.Col, 3);
        // osetri_klav is true in the count column and false in the name column further down, in
        // step with whether typed characters are filtered.
        QVERIFY(s.m.osetri_klav);
        QLineEdit* editor = s.cellEditor();
        QVERIFY2(editor, "the cell editor is always shown while editing is on");
        editor->selectAll();
        // Only the digit gets through; the letter and the minus sign are dropped, so the cell
        // holds 5 and not -5.
        QTest::keyClicks(editor, "x-5");
        QCOMPARE(editor->text(), QString("5"));
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), std::string("5"));
        QCOMPARE(g->item(0, 4)->text(), QString("52,5"));
        QCOMPARE(s.find<QLabel>("SPC_LA_cena_bez_DPH")->text(), QString("55,5"));
        QCOMPARE(s.find<QLineEdit>("ZA_ED_cena_material")->text(), QString("55,5"));
        QCOMPARE(s.find<QLabel>("ZA_LA_h_cena_s_DPH")->text(), QString("66,6"));

        // A count edited to 0 leaves the grid at the key release.
        QTest::keyClick(s.cellEditor(), Qt::Key_Backspace);
        QTest::keyClicks(s.cellEditor(), "0");
        // With R1000 gone, SP moves up to model row 1 and the total is its price alone. The same
        // row number now means another part, which is why Escape is tried next.
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 0)->text(), QString("SP"));
        QCOMPARE(s.find<QLabel>("SPC_LA_cena_bez_DPH")->text(), QString("3"));
        // Escape then gives the removed row's old count to no other row.
        const std::string spCount = s.m.Tabulka_specifikacie.Cell(3, 1);
        QTest::keyClick(s.cellEditor(), Qt::Key_Escape);
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), spCount);
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(1, 1), std::string("SP"));

        // Free text in the name column.
        g->setCurrentCell(0, 1);
        QVERIFY(!s.m.osetri_klav);
        s.cellEditor()->selectAll();
        QTest::keyClicks(s.cellEditor(), "Spona x.");
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(2, 1), std::string("Spona x."));
    }

    // Tries to get past the dealer's limits: keys go to the read-only price and a double click to
    // a count cell. Widget and model are both checked, since the widget alone would not show a
    // value that had reached the model.
    void dealerCannotTypeAMaterialPriceNorEditTheGrid() {
        Started s("predajca");
        auto* price = s.find<QLineEdit>("ZA_ED_cena_material");
        QVERIFY(price->isReadOnly());
        price->setFocus();
        QTest::keyClicks(price, "800");
        QCOMPARE(price->text(), QString("24"));
        QCOMPARE(s.m.ZA_ED_cena_material.Text, std::string("24"));
        QVERIFY(!s.m.VlastnaCena);

        QVERIFY(!s.find<QAction>("Editovatabuku1")->isVisible());
        QVERIFY(!s.find<QWidget>("LA_maloobchod")->isVisible());
        QVERIFY(!s.find<QWidget>("ZA_ED_zlava2")->isVisible());
        gui::BomGridView* g = s.grid();
        const QRect count = g->visualRect(g->model()->index(0, 2));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, count.center());
        QVERIFY2(!s.cellEditor(), "no cell opens for editing");
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), std::string("2"));
    }

    // A price typed by staff replaces the computed one: VlastnaCena is set, the total follows and
    // the euro sign turns red. The double click on ZA_ED_cena_materialDPH brings back the computed
    // 24 and the grey sign.
    void staffOwnPriceTurnsTheEuroSignRed() {
        Started s("duno");
        auto* price = s.find<QLineEdit>("ZA_ED_cena_material");
        QVERIFY(!price->isReadOnly());
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, "8-0x0");
        QCOMPARE(price->text(), QString("800"));
        QVERIFY(s.m.VlastnaCena);
        // The colour is looked for as text in the style sheet, so it must match to the letter,
        // with no spaces inside rgb().
        QVERIFY(s.find<QLabel>("LabelEuro1")->styleSheet().contains("rgb(255,0,0)"));
        QCOMPARE(s.find<QLabel>("ZA_LA_h_cena_bez_DPH")->text(), QString("800"));
        QTest::mouseDClick(s.find<QLineEdit>("ZA_ED_cena_materialDPH"), Qt::LeftButton);
        QCOMPARE(price->text(), QString("24"));
        QVERIFY(s.find<QLabel>("LabelEuro1")->styleSheet().contains("rgb(128,128,128)"));
    }

    // Escape gives the cell back what it held before the edit, and the prices follow.
    void escapeRestoresTheEditedCell() {
        Started s("duno");
        s.find<QAction>("Editovatabuku1")->trigger();
        gui::BomGridView* g = s.grid();
        g->setFocus();
        g->setCurrentCell(0, 2);
        QLineEdit* editor = s.cellEditor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "5");
        // The 5 is already in the model before Escape is pressed, so Escape has to write the 2
        // back and price again: from 5 * 10,5 + 3 = 55,5 to 2 * 10,5 + 3 = 24.
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), std::string("5"));
        QCOMPARE(s.find<QLabel>("SPC_LA_cena_bez_DPH")->text(), QString("55,5"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), std::string("2"));
        QCOMPARE(g->item(0, 2)->text(), QString("2"));
        QCOMPARE(s.find<QLabel>("SPC_LA_cena_bez_DPH")->text(), QString("24"));
    }

    // A full stop typed into a number field or a number cell is the decimal comma, so the
    // field holds what was meant ("12.5" never becomes 125); pasted text is filtered too.
    void fullStopTypesTheDecimalComma() {
        Started s("duno");
        auto* discount = s.find<QLineEdit>("ZA_ED_zlava");
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, "12.5");
        QCOMPARE(discount->text(), QString("12,5"));
        QCOMPARE(s.m.ZA_ED_zlava.Text, std::string("12,5"));
        // 12,5 percent of 24 is 3, and the discount is shown as a negative amount.
        QCOMPARE(s.find<QLineEdit>("ZA_ED_cena_material_zlava")->text(), QString("-3"));
        // The paste loses its minus sign, space and percent sign and gets a comma for the stop,
        // leaving 1,5. Calling paste() sends no key events, so the filter must also work on text
        // that arrives in one piece.
        QGuiApplication::clipboard()->setText("-1.5 %");
        auto* transport = s.find<QLineEdit>("SU_doprava");
        transport->setFocus();
        transport->selectAll();
        transport->paste();
        QCOMPARE(s.m.SU_doprava.Text, std::string("1,5"));
        // A shown negative amount stays whole when a digit is typed beside it elsewhere.
        QCOMPARE(s.find<QLineEdit>("ZA_ED_cena_material_zlava")->text(), QString("-3"));

        s.find<QAction>("Editovatabuku1")->trigger();
        gui::BomGridView* g = s.grid();
        g->setFocus();
        g->setCurrentCell(0, 2);
        QLineEdit* editor = s.cellEditor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "1.5");
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(3, 1), std::string("1,5"));
        // The name column is free text and keeps its full stop.
        g->setCurrentCell(0, 1);
        s.cellEditor()->selectAll();
        QTest::keyClicks(s.cellEditor(), "Rura 1.0 m");
        QCOMPARE(s.m.Tabulka_specifikacie.Cell(2, 1), std::string("Rura 1.0 m"));
    }

    // The discount of 10 percent takes 2,4 from 24 and leaves 21,6. The skonto of 2 percent is
    // then counted from 21,6, not from 24, which gives 0,432 and is shown as -0,43.
    void summaryFieldsRecalculateAsTheyAreTyped() {
        Started s("duno");
        auto* discount = s.find<QLineEdit>("ZA_ED_zlava");
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, "10");
        QVERIFY(s.find<QLineEdit>("ZA_ED_cena_material_zlava")->isVisible());
        QCOMPARE(s.find<QLineEdit>("ZA_ED_cena_material_zlava")->text(), QString("-2,4"));
        QCOMPARE(s.find<QLabel>("ZA_LA_h_cena_bez_DPH")->text(), QString("21,6"));
        auto* skonto = s.find<QLineEdit>("SKONTO_ED_vyska");
        skonto->setFocus();
        skonto->selectAll();
        QTest::keyClicks(skonto, "2");
        QCOMPARE(s.find<QLabel>("SKONTO_LA_vyska")->text(), QString("-0,43"));
        QVERIFY(!s.find<QWidget>("CB_ex_dor")->isVisible());
        QVERIFY(!s.find<QWidget>("SU_ED2_expressDPH")->isVisible());
    }

    // The grid's cells, its key releases, the count box's focus, the required height and the
    // summary fields reach their handlers as control events through the binder: each case
    // leaves the model stale behind the screen's back, then acts as the user does.
    void gridAndFieldEventsReachTheirHandlers() {
        Started s("duno");
        gui::BomGridView* g = s.grid();
        BomGrid& grid = s.m.Tabulka_specifikacie;
        auto label = [&](const char* name) { return s.find<QLabel>(name)->text(); };
        auto edit = [&](const char* name) { return s.find<QLineEdit>(name); };
        auto clickInto = [&](QWidget* w) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        };
        // A count typed into the model alone: a recalculation reprices it.
        auto staleCount = [&] { grid.SetCell(bom::kPocet, 1, "5"); };
        // The label read 24 before, so 55,5 shows both that the handler ran and that it took the
        // stale count of 5 from the model.
        auto repriced = [&] { return label("SPC_LA_cena_bez_DPH") == "55,5"; };
        // One event under test: stale prepares the model without telling the screen, act sends the
        // user's event and handled looks for its effect. The functions hold the locals above by
        // reference, so they must not outlive this test.
        struct Case {
            const char* what;
            std::function<void()> stale, act;
            std::function<bool()> handled;
        };
        const std::vector<Case> cases = {
            {"a selected cell is the model's current cell", [] {}, [&] { g->setCurrentCell(1, 0); },
             [&] { return grid.Row == 2 && grid.Col == 1 && !s.m.osetri_klav; }},
            {"a key released in the grid recalculates", staleCount,
             [&] {
                 g->setFocus();
                 // Shift enters no text, so a recalculation can come only from the key event
                 // itself.
                 QTest::keyClick(g, Qt::Key_Shift);
             },
             repriced},
            {"a double click refills the row from the catalogue",
             [&] { grid.SetCell(bom::kNazov, 1, "x"); },
             [&] {
                 const QRect r = g->visualRect(g->model()->index(0, 1));
                 QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
             },
             [&] { return g->item(0, 1)->text() == "Rúra 1000 mm"; }},
            {"a title click sorts", [] {},
             [&] {
                 QHeaderView* h = g->horizontalHeader();
                 // Aims at the middle of the title, clear of the section's edges, where a press
                 // would start a column resize.
                 const int x = h->sectionViewportPosition(1) + h->sectionSize(1) / 2;
                 QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
             },
             [&] { return g->horizontalHeaderItem(1)->text() == "NÁZOV "; }},
            {"entering the number of assemblies recalculates", staleCount,
             [&] { clickInto(s.find<QWidget>("SPC_CB_mnozstvo")); }, repriced},
            {"a double click on the required height recalculates", staleCount,
             [&] { QTest::mouseDClick(s.find<QWidget>("SPC_vyska_pozadovana"), Qt::LeftButton); },
             repriced},
            {"entering a summary field recounts the totals", [&] { s.m.ZA_ED_zlava.Text = "10"; },
             [&] { clickInto(edit("ZA_ED_zlava")); },
             [&] { return edit("ZA_ED_cena_material_zlava")->text() == "-2,4"; }},
            {"leaving a summary field recounts the totals",
             [&] {
                 // The field needs the focus before its text changes; clicking it afterwards could
                 // recount on entry and hide whether leaving it does anything. The expected sum is
                 // 24 + 7 = 31.
                 clickInto(edit("SU_doprava"));
                 s.m.SU_doprava.Text = "7";
             },
             [&] { clickInto(edit("SU_dopravaDPH")); },  // not a field that recounts on entry
             [&] { return label("ZA_LA_h_cena_bez_DPH") == "31"; }},
            {"a double click on the material price brings the computed one back",
             [&] {
                 s.m.ZA_ED_cena_material.Text = "800";
                 s.m.VlastnaCena = true;
             },
             [&] { QTest::mouseDClick(edit("ZA_ED_cena_material"), Qt::LeftButton); },
             [&] { return edit("ZA_ED_cena_material")->text() == "24" && !s.m.VlastnaCena; }},
            {"a double click on the skonto shows the style list", [] {},
             [&] { QTest::mouseDClick(edit("SKONTO_ED_vyska"), Qt::LeftButton); },
             [&] { return s.m.cbxVclStyles.Visible; }},
        };
        for (const Case& c : cases) {
            // The last case waits for this list to appear; if it were still visible from before,
            // the case would pass without any event.
            s.m.cbxVclStyles.Visible = false;
            c.stale();
            c.act();
            QVERIFY2(c.handled(), c.what);
            // Put the two rows back as they were for the next case.
            grid.SetCell(bom::kPocet, 1, grid.Cell(bom::kKod, 1) == "R1000" ? "2" : "1");
            // The code decides the count because the title click may have swapped the rows: R1000
            // gets its 2 pieces wherever it stands, and SP its 1.
            grid.SetCell(bom::kPocet, 2, grid.Cell(bom::kKod, 2) == "R1000" ? "2" : "1");
            s.m.ZA_ED_zlava.Text = "0";
            s.m.SU_doprava.Text = "0";
            s.m.TL_prepocitajClick();
            s.window->refresh();
        }
    }

    void gridDrawingMenuAndTitleSort() {
        Started s("duno");
        gui::BomGridView* g = s.grid();
        QCOMPARE(g->font().family(), QString("Arial Narrow"));
        QVERIFY(g->font().bold());
        QCOMPARE(g->font().pointSize(), 8);
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QString("NÁZOV"));
        QCOMPARE(g->horizontalHeaderItem(2)->text(), QString("POČET"));

        // Row 2 of the grid is an even row; row 1 is the selected one.
        g->setCurrentCell(0, 0);
        const QImage img = g->viewport()->grab().toImage();
        const QRect second = g->visualRect(g->model()->index(1, 1));
        // Names are drawn from the left, so a pixel near the right edge samples the background:
        // red in the second row, grey in the selected first one.
        QCOMPARE(QColor(img.pixel(second.right() - 1, second.center().y())), QColor(255, 0, 0));
        const QRect first = g->visualRect(g->model()->index(0, 1));
        QCOMPARE(QColor(img.pixel(first.right() - 1, first.center().y())), QColor(128, 128, 128));

        auto* menu = s.find<QMenu>("pop_SPEC_menu");
        QStringList items;
        // Turns each action into one text, a dash for a separator and the shortcut after a space,
        // so that a single comparison covers order, captions and shortcuts.
        for (QAction* a : menu->actions())
            items << (a->isSeparator()
                          ? "-"
                          : a->text() +
                                (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString()));
        QCOMPARE(items, QStringList({"Refresh - Prepočitať Ctrl+R",
                                     "Povoliť / zakázať editovať zoznam prvkov", "-",
                                     "Doplniť prvok z databázy", "Doplniť prázdy riadok", "-",
                                     "Zobraziť / skryť stĺpce", "-", "prvok >> pripočítať  1 ks",
                                     "prvok >> odpočítať  1 ks", "Odstrániť prvok Ctrl+D", "-",
                                     "Ošetriť zoznam od prázdnych zápisov",
                                     "Automatický prepočet bežných metrov"}));

        // Ctrl+D deletes the current row.
        g->setFocus();
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(g->rowCount(), 1);
        // SP was deleted above and comes back here, because the sort below needs two rows to show
        // an order.
        s.m.Pridaj_prvok_do_specifikacie(s.m.Tabulka_specifikacie, "SP", "1");
        s.window->refresh();

        QHeaderView* h = g->horizontalHeader();
        const int x = h->sectionViewportPosition(1) + h->sectionSize(1) / 2;
        // The first click puts Spona before Rúra and leaves a trailing space in the title; the
        // second click on the same spot turns the order round.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QString("NÁZOV "));
        QCOMPARE(g->item(0, 0)->text(), QString("SP"));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        QCOMPARE(g->item(0, 0)->text(), QString("R1000"));

        // All columns show until a view is chosen; the reduced view shows code, name, count
        // and the price pair of the chosen price view.
        QVERIFY(!g->isColumnHidden(3));
        s.find<QAction>("ZobraziSkrystpce1")->trigger();
        QVERIFY(!g->isColumnHidden(3));
        QCOMPARE(g->columnWidth(10), 45);
        // Column 3 still shows after the first trigger and goes with the second, so the reduced
        // view comes only now. The column numbers are the view's, counted from 0.
        s.find<QAction>("ZobraziSkrystpce1")->trigger();
        QVERIFY(g->isColumnHidden(3));
        QVERIFY(g->isColumnHidden(4));
        QVERIFY(!g->isColumnHidden(19));
        QVERIFY(!g->isColumnHidden(20));
        QCOMPARE(g->columnWidth(20), 50);
    }
};

// Creates the application and runs each private slot as a test. The class with Q_OBJECT sits in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(SpecPanelTest)
#include "tst_spec_panel.moc"
