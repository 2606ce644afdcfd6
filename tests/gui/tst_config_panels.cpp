#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "support/gui_harness.h"

using namespace duno;

// The line choice, the base settings and the mask column on the offscreen platform, driven
// through their widgets.
class ConfigPanelsTest : public QObject {
    Q_OBJECT

    // Two lines with small module files and a catalogue that knows their codes; the
    // quotation is created with the start panel's button, so the line choice is open.
    struct Window : testing::GuiProgram {
        Window() {
            std::vector<std::string> catalogue;
            auto module = [&](const std::string& line, int col, const std::vector<int>& rows) {
                std::vector<std::string> lines(100, std::string(col, ';'));
                lines[88] = ";;Popis " + line + ";" + std::string(col - 3, ';');
                for (int r : rows) {
                    const std::string code = line + "-" + std::to_string(r);
                    lines[static_cast<size_t>(r - 1)] = std::string(col - 1, ';') + code + ";";
                    catalogue.push_back("S;;" + code + ";;;DN;;Prvok " + code + ";");
                }
                inst.write("settings\\" + line + ".csv", lines);
            };
            // BQX 160 is column 14, ZENTA 160 column 10.
            module("BQX", 14, {6, 7, 8, 15, 16, 17, 18, 19, 55, 56, 57, 58, 60, 61, 92});
            module("ZENTA", 10, {6, 9, 10, 15, 16, 20, 23, 34, 35, 36, 70, 72, 78, 79, 80});
            inst.write("settings\\databaza.csv", catalogue);
            inst.write("settings\\DN_BQX.txt", {"150", "160", "180"});
            inst.write("settings\\set_n1.dpx", {"Predajca"});
            startAs("1", QSize(1280, 900));
            QVERIFY(click("TL_CP_vytvorit"));
        }
        // Clicks near the left edge, where a check box's mark is.
        void click_(const char* name) { QVERIFY(click(name)); }
        void choose_(const char* combo, const QString& text) { QVERIFY(choose(combo, text)); }
    };

  private slots:
    void lineChoiceShowsTheOfferedLines() {
        Window w;
        w.shot("shot_volba");
        QCOMPARE(w.find<QLabel>("LA_volba_systemu")->text(), QString("Voľba komínového systému"));
        QCOMPARE(w.find<QLabel>("LA_nerezove_systemy")->text(),
                 QString(" Nerezové komínové systémy"));
        QCOMPARE(w.find<QLabel>("LA_keramicke_systemy")->text(),
                 QString("Keramické komínové systémy"));
        int visible = 0;
        for (const LineButton& b : w.m.line_buttons()) {
            auto* pb = w.find<QPushButton>(b.button->Name.c_str());
            QCOMPARE(pb->text(), QString::fromStdString(b.button->Caption));
            if (pb->isVisible()) ++visible;
        }
        QCOMPARE(visible, 15);
        QVERIFY(!w.find<QPushButton>("TL_rvqf")->isVisible());
        QVERIFY(w.find<QPushButton>("btSpat")->isVisible());

        // The button pictures come from "obr\" when the quotation opens the line choice.
        QImage logo(40, 16, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(
            QString::fromStdString(to_path(w.inst.path("obr\\DUNO ZENTA I v1.bmp")).string()),
            "BMP"));
        QVERIFY(w.find<QPushButton>("TL_ZENTA")->icon().isNull());
        w.m.nacitaj_obrazky_tlacidiel(w.m.cesta);
        w.window->refresh();
        QVERIFY(!w.find<QPushButton>("TL_ZENTA")->icon().isNull());
        QVERIFY(w.find<QPushButton>("TL_BRIO")->icon().isNull());
    }

    void stainlessLineToAnActivatedMask() {
        Window w;
        w.click_("TL_bqx");
        QVERIFY(!w.find<QWidget>("Panel_volba_systemu")->isVisible());
        auto* settings = w.find<QWidget>("Panel_zakladne_nastavenia");
        QVERIFY(settings->isVisible());
        QCOMPARE(settings->width(), 900);
        QCOMPARE(settings->x(), w.m.Panel_zakladne_nastavenia.Left);
        QVERIFY(w.find<QWidget>("CHB_kompl_dozstava")->isVisible());
        QVERIFY(w.find<QWidget>("PPnapojenie1")->isVisible());
        QVERIFY(!w.find<QWidget>("pc_kamir")->isVisible());
        QCOMPARE(w.find<QComboBox>("SPC_CB_din")->count(), 3);
        QCOMPARE(w.find<QComboBox>("SPC_CB_vyska")->currentText(), QString("8"));
        w.choose_("SPC_CB_din", "160");
        QCOMPARE(w.m.SPC_CB_din.Text, std::string("160"));
        w.shot("shot_bqx_base");

        // The height takes digits and the comma; a typed full stop is the decimal comma.
        auto* height = w.find<QComboBox>("SPC_CB_vyska");
        height->lineEdit()->clear();
        QTest::keyClicks(height->lineEdit(), "8.5");
        QCOMPARE(height->currentText(), QString("8,5"));
        height->lineEdit()->clear();
        QTest::keyClicks(height->lineEdit(), "8,5");
        QCOMPARE(w.m.SPC_CB_vyska.Text, std::string("8,5"));

        w.click_("MASKA_TL_vygenerovat_zostavu");
        w.shot("shot_bqx_mask");
        auto* mask = w.find<QScrollArea>("SPC_SC_sucasti_nerez");
        QVERIFY(mask->isVisible());
        auto* meidinger = w.find<QCheckBox>("d_Meidinger");
        QVERIFY(meidinger->isVisible());
        QCOMPARE(meidinger->text(), QString("Prvok BQX-55"));
        QCOMPARE(meidinger->toolTip(), QString("BQX-55"));
        QCOMPARE(meidinger->y(), w.m.d_Meidinger.Top);
        QCOMPARE(meidinger->x(), 15);
        QVERIFY(meidinger->isChecked());
        QVERIFY(!w.find<QCheckBox>("d_konzola2")->isVisible());
        // The elbow count box stands beside its option.
        auto* elbow = w.find<QComboBox>("dCB_kol90");
        QVERIFY(elbow->isVisible());
        QCOMPARE(elbow->y(), w.find<QCheckBox>("d_koleno90")->y());
        // Every count box a user sees offers its model's items, though it was filled only
        // as it was shown.
        int seen = 0;
        for (const Control* c : w.m.count_boxes()) {
            auto* cb = w.find<QComboBox>(c->Name.c_str());
            if (!cb || !cb->isVisible()) continue;
            QStringList want, have;
            for (const auto& i : c->Items) want << QString::fromStdString(i);
            for (int i = 0; i < cb->count(); ++i) have << cb->itemText(i);
            QCOMPARE(have, want);
            QCOMPARE(cb->currentText(), QString::fromStdString(c->Text));
            seen += want.isEmpty() ? 0 : 1;
        }
        QVERIFY(seen >= 3);

        // Groups one under another, each as high as its height label says.
        auto* ending = w.find<QWidget>("MASKA_panel_nerez_ukoncenie");
        QCOMPARE(ending->height(), Text_na_cele_cislo(w.m.LA_m_ukoncenie.Caption));
        QVERIFY(!w.find<QWidget>("MASKA_panel_nerez_prisl_RVQF")->isVisible());
        int y = w.m.MASKA_HL.Height;
        for (const MaskGroup& g : w.m.mask_groups()) {
            if (!g.panel->Visible) continue;
            QWidget* panel = w.find<QWidget>(g.panel->Name.c_str());
            QCOMPARE(panel->y(), y);
            y += panel->height();
        }
        // A group whose box is unticked collapses to its first line.
        auto* box = w.find<QCheckBox>("d_ukoncenie");
        QCOMPARE(box->text(), QString("Ústie komína"));
        w.click_("d_ukoncenie");
        QVERIFY(!w.m.d_ukoncenie.Checked);
        QCOMPARE(ending->height(), 19);
        w.click_("d_ukoncenie");
        QCOMPARE(ending->height(), Text_na_cele_cislo(w.m.LA_m_ukoncenie.Caption));

        // Unticking an option reaches the model; "Prednastavené" ticks it again.
        w.click_("d_Meidinger");
        QVERIFY(!w.m.d_Meidinger.Checked);
        w.click_("Button11");
        QVERIFY(w.m.d_Meidinger.Checked);
        QVERIFY(meidinger->isChecked());

        // ">>" docks the mask to the right.
        QWidget* column = w.window->panel("mask_column");
        QLayout* row = column->parentWidget()->layout();
        QCOMPARE(row->indexOf(column), 0);
        w.click_("Button1");
        QCOMPARE(row->indexOf(column), row->count() - 1);
    }

    // The filter acts on what really enters the box: keys sent to the combo box (where the
    // focus is), input-method text and paste; a letter never reaches the model.
    void heightFilterActsOnEveryWayOfTyping() {
        Window w;
        w.click_("TL_bqx");
        auto* height = w.find<QComboBox>("SPC_CB_vyska");
        height->setFocus();
        height->lineEdit()->selectAll();
        QTest::keyClicks(height, "9.5m");
        QCOMPARE(w.m.SPC_CB_vyska.Text, std::string("9,5"));

        height->lineEdit()->selectAll();
        QInputMethodEvent ime;
        ime.setCommitString("1x2.5");
        QApplication::sendEvent(height, &ime);
        QCOMPARE(w.m.SPC_CB_vyska.Text, std::string("12,5"));

        QGuiApplication::clipboard()->setText("7.5 m");
        height->lineEdit()->selectAll();
        height->lineEdit()->paste();
        QCOMPARE(height->currentText(), QString("7,5"));
        QCOMPARE(w.m.SPC_CB_vyska.Text, std::string("7,5"));

        // Picking an item from the list still works.
        const int i = height->findText("10,5");
        QVERIFY(i >= 0);
        height->setCurrentIndex(i);
        emit height->activated(i);
        QCOMPARE(w.m.SPC_CB_vyska.Text, std::string("10,5"));
    }

    // "späť" on the base settings brings the line choice back in front, where its buttons
    // take the clicks again.
    void backToTheLineChoiceAndAnotherLine() {
        Window w;
        w.click_("TL_bqx");
        w.click_("TL_spat_zakladne_nastavenia");
        QVERIFY(w.find<QWidget>("Panel_volba_systemu")->isVisible());
        w.click_("TL_ZENTA");
        QCOMPARE(w.m.otvoreny_system, std::string("ZENTA"));
        QVERIFY(w.find<QWidget>("Panel_zakladne_nastavenia")->isVisible());
        QVERIFY(!w.find<QWidget>("Panel_volba_systemu")->isVisible());
        QCOMPARE(w.find<QComboBox>("SPC_CB_din")->count(), 4);
        w.choose_("SPC_CB_din", "160");
        w.click_("MASKA_TL_vygenerovat_zostavu");
        QVERIFY(w.find<QWidget>("SPC_SC_sucasti_nerez")->isVisible());

        // And the line choice's own "späť" answers after a round trip too.
        Window v;
        v.click_("TL_ZENTA");
        v.click_("TL_spat_zakladne_nastavenia");
        v.click_("btSpat");
        QVERIFY(v.find<QWidget>("Panel_obsluha")->isVisible());
        QVERIFY(!v.find<QWidget>("Panel_volba_systemu")->isVisible());
    }

    // Without a diameter the button builds nothing and says why, at the diameter box.
    void generatingWithoutADiameterPointsAtIt() {
        Window w;
        w.click_("TL_bqx");
        QVERIFY(w.m.SPC_CB_din.Text.empty());
        w.click_("MASKA_TL_vygenerovat_zostavu");
        QVERIFY(w.find<QWidget>("Panel_zakladne_nastavenia")->isVisible());
        QVERIFY(!w.m.SPC_SC_sucasti_nerez.Visible);
        QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("SPC_CB_din"));
        QVERIFY(w.window->statusBar()->isVisible());
        QCOMPARE(w.window->statusBar()->currentMessage(), QString("Vyberte svetlosť prieduchu."));
        QVERIFY(!w.m.StatusBar1.Visible);
    }

    void ceramicLineToAnActivatedMask() {
        Window w;
        w.click_("TL_ZENTA");
        QVERIFY(w.find<QWidget>("Panel_zakladne_nastavenia")->isVisible());
        QCOMPARE(w.find<QComboBox>("SPC_CB_din")->count(), 4);
        w.choose_("SPC_CB_din", "140");
        QVERIFY(!w.find<QWidget>("PPnapojenie1")->isVisible());
        w.choose_("SPC_CB_din", "160");
        QVERIFY(w.find<QWidget>("PPnapojenie1")->isVisible());
        w.click_("MASKA_TL_vygenerovat_zostavu");
        QVERIFY(w.find<QWidget>("SPC_SC_sucasti_nerez")->isVisible());
        w.shot("shot_zenta_mask");
        QVERIFY(!w.find<QWidget>("MASKA_panel_nerez_kolena")->isVisible());
        QVERIFY(!w.find<QWidget>("MASKA_panel_nerez_ukotvenie")->isVisible());
        QVERIFY(w.find<QWidget>("MASKA_panel_nerez_rozne")->isVisible());
        auto* roof = w.find<QCheckBox>("d_prisl2");
        QVERIFY(roof->isVisible());
        QCOMPARE(roof->text(), QString("Prvok ZENTA-78"));
        auto* height = w.find<QComboBox>("CB_nadstresna2");
        QVERIFY(height->isVisible());
        QVERIFY(!height->isEditable());
        QCOMPARE(height->y(), roof->y() - 1);
        // The roof part's caption ends before its height box, so the rows stay readable.
        QVERIFY(roof->geometry().right() < height->x());
        // Every shown, unfolded group is at least as tall as its last shown control.
        for (const MaskGroup& g : w.m.mask_groups()) {
            QWidget* panel = w.find<QWidget>(g.panel->Name.c_str());
            if (!panel->isVisible() || !g.box->Checked) continue;
            for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    QVERIFY2(child->geometry().bottom() < panel->height(),
                             qPrintable(child->objectName()));
        }
        // A caption longer than the column can grow is cut in its middle by "…", keeping its
        // start and its end, and is whole in the tooltip.
        const std::string whole(160, 'x');
        w.m.d_prisl2.Caption = "Obklad " + whole + " 78";
        w.window->refresh();
        QVERIFY(roof->text().contains(QChar(0x2026)));
        QVERIFY(roof->text().startsWith("Obklad "));
        QVERIFY(roof->text().endsWith(" 78"));
        QVERIFY(roof->toolTip().startsWith(QString::fromStdString("Obklad " + whole + " 78")));
        QVERIFY(roof->toolTip().endsWith("ZENTA-78"));
        // The red row: its background red, its check box still drawn on the base colour.
        auto* red = w.find<QCheckBox>("d_Meidinger2");
        QVERIFY(red->autoFillBackground());
        QCOMPARE(red->palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(red->palette().color(QPalette::Base) != QColor(255, 0, 0));
        QCOMPARE(w.find<QLabel>("MASKA_popis_systemu")->isVisible(), false);

        // BRIO has no quick choice: the empty frame is not drawn.
        QVERIFY(w.find<QWidget>("rychla_volba")->isHidden() == false);
        w.m.Panel_zakladne_nastavenia.Visible = false;
        w.m.Panel_volba_systemu.Visible = true;
        w.window->refresh();
        w.click_("TL_BRIO");
        QVERIFY(!w.find<QWidget>("rychla_volba")->isVisible());

        // KAMIR shows its tab set with the block types once a diameter is chosen.
        w.m.Panel_zakladne_nastavenia.Visible = false;
        w.m.Panel_volba_systemu.Visible = true;
        w.window->refresh();
        w.click_("TL_KAMIR");
        w.choose_("SPC_CB_din", "160/160");
        auto* tabs = w.find<QTabWidget>("pc_kamir");
        w.shot("shot_kamir");
        QVERIFY(tabs->isVisible());
        QVERIFY(tabs->isTabVisible(0));
        QCOMPARE(tabs->tabText(0), QString("Typ tvárnice"));
        QCOMPARE(w.find<QLabel>("pLA1")->text(), QString("DN 180 mm"));
        QVERIFY(!w.find<QRadioButton>("rb45")->isEnabled());
        w.click_("TL_spat_zakladne_nastavenia");
        QVERIFY(w.find<QWidget>("Panel_volba_systemu")->isVisible());
    }
};

QTEST_MAIN(ConfigPanelsTest)
#include "tst_config_panels.moc"
