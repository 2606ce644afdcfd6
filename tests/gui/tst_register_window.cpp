#include <filesystem>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "gui/register/customer_completer.h"
#include "gui/register/overview_window.h"
#include "register/register.h"
#include "support/gui_harness.h"

using namespace duno;

// "Prehľad ponúk" on a copy of the sample installation whose quotations are in the register,
// with one revision and two offers whose validity runs out.
class RegisterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;
    gui::OverviewWindow* w = nullptr;

    QTreeWidget* table() { return w->findChild<QTreeWidget*>("PrehladPonuk_tabulka"); }
    QStringList topFiles() {
        QStringList out;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            out << QFileInfo(table()->topLevelItem(i)->text(15)).fileName();
        return out;
    }
    QTreeWidgetItem* row(const QString& file) {
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (table()->topLevelItem(i)->text(15).endsWith(file)) return table()->topLevelItem(i);
        return nullptr;
    }
    std::string iso(int days) {
        return QDate::currentDate().addDays(days).toString(Qt::ISODate).toStdString();
    }

  private slots:
    void init() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1366, 768));
        const std::string folder = s->m.cesta + "ponuky/";
        std::filesystem::copy_file(folder + "ZENTA 160 rodinný dom.dcx",
                                   folder + "ZENTA 160 rodinný dom v2.dcx");
        reg::RegisterLink& link = s->program.register_of_folder();
        QVERIFY(link.rebuild(s->m.cesta + "ponuky\\").ok);
        std::string error;
        reg::Register* r = link.get(error);
        QVERIFY(r);
        for (const auto& [name, days, status] :
             {std::tuple{"Končí.dcx", 3, reg::Status::Draft},
              std::tuple{"Uplynula.dcx", -2, reg::Status::Sent}}) {
            reg::QuotationRecord q;
            q.file = folder + name;
            q.number = "7";
            q.customer = "Ján Novák\nŽilina";
            q.date = iso(-40);
            q.validity = iso(days);
            q.price_gross = 99;
            q.contact = "0903 111 222";
            q.email = "jan@novak.sk";
            q.status = status;
            QVERIFY(r->record(q));
        }
        QTest::mouseClick(s->find<QPushButton>("TL_CP_prehlad_ponuk"), Qt::LeftButton);
        w = s->window->findChild<gui::OverviewWindow*>("PrehladPonuk");
        QVERIFY(w && w->isVisible());
    }
    void cleanup() { s.reset(); }

    void listsGroupsAndMarks() {
        QCOMPARE(table()->topLevelItemCount(), 5);
        QTreeWidgetItem* zenta = row("ZENTA 160 rodinný dom v2.dcx");
        QVERIFY(zenta);
        QCOMPARE(zenta->text(1), QString("2"));
        QCOMPARE(zenta->childCount(), 1);
        QVERIFY(zenta->child(0)->text(15).endsWith("ZENTA 160 rodinný dom.dcx"));
        QCOMPARE(row("Končí.dcx")->background(0).color(), QColor(255, 228, 181));
        QVERIFY(row("Uplynula.dcx")->text(3).endsWith(" (uplynula)"));
        QCOMPARE(row("Uplynula.dcx")->foreground(5).color(), QColor(170, 20, 20));
        QCOMPARE(row("Uplynula.dcx")->text(5), QString("Ján Novák, Žilina"));
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(), QString("Ponúk: 6"));
        if (qEnvironmentVariableIsSet("DUNO_SHOTS")) {
            for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
                s->window->resize(size);
                w->resize(size.width() * 4 / 5, size.height() * 3 / 4);
                QTest::qWait(50);
                w->grab().save(QString("/tmp/prehlad_%1.png").arg(size.width()));
                s->window->grab().save(QString("/tmp/start_%1.png").arg(size.width()));
            }
        }
    }

    void searchesFiltersAndSorts() {
        QTest::keyClicks(w->findChild<QLineEdit*>("PrehladPonuk_hladaj"), "novak zili");
        QCOMPARE(topFiles(), (QStringList{"Uplynula.dcx", "Končí.dcx"}));
        w->findChild<QLineEdit*>("PrehladPonuk_hladaj")->clear();
        QComboBox* status = w->findChild<QComboBox*>("PrehladPonuk_stav");
        status->setCurrentIndex(status->findText("odoslaná"));
        QCOMPARE(topFiles(), QStringList{"Uplynula.dcx"});
        status->setCurrentIndex(0);
        QComboBox* validity = w->findChild<QComboBox*>("PrehladPonuk_platnost");
        validity->setCurrentIndex(validity->findText("Platnosť končí do 7 dní"));
        QCOMPARE(topFiles(), QStringList{"Končí.dcx"});
        validity->setCurrentIndex(0);
        // "S DPH" ascending, then descending.
        table()->header()->sectionClicked(13);
        QCOMPARE(topFiles().first(), QString("Končí.dcx"));
        table()->header()->sectionClicked(13);
        QCOMPARE(topFiles().first(), QString("BQX 150 s redukciou.dcx"));
    }

    void setsTheStatusAndOpensOnADoubleClick() {
        table()->setCurrentItem(row("RVQ 150 s dopravou.dcx"));
        QComboBox* set = w->findChild<QComboBox*>("PrehladPonuk_nastav_stav");
        set->setCurrentIndex(set->findText("prijatá"));
        QTest::mouseClick(w->findChild<QPushButton*>("PrehladPonuk_nastav"), Qt::LeftButton);
        QCOMPARE(row("RVQ 150 s dopravou.dcx")->text(4), QString("prijatá"));
        reg::Query q;
        q.statuses = {reg::Status::Accepted};
        std::string error;
        std::vector<reg::QuotationRecord> found;
        QVERIFY(s->program.register_of_folder().get(error)->search(q, found));
        QCOMPARE(found.size(), size_t(1));
        QVERIFY(found[0].file.ends_with("RVQ 150 s dopravou.dcx"));

        QTreeWidgetItem* item = row("RVQ 150 s dopravou.dcx");
        table()->scrollToItem(item);
        const QRect at = table()->visualItemRect(item);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(QString::fromStdString(s->m.nazov_cenovej_ponuky), QString("RVQ 150 s dopravou"));
    }

    void aLargeRegisterShowsItsFirstRowsAndSaysSo() {
        std::string error;
        reg::Register* r = s->program.register_of_folder().get(error);
        int n = 0;
        QVERIFY(r->replace_all([&](reg::QuotationRecord& q) {
            if (n > gui::OverviewWindow::kShownRows) return false;
            q = {};
            q.file = s->m.cesta + "ponuky/Nová CP " + std::to_string(++n) + ".dcx";
            q.number = std::to_string(n);
            q.date = "2026-01-01";
            return true;
        }));
        w->reload();
        QCOMPARE(table()->topLevelItemCount(), gui::OverviewWindow::kShownRows);
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(),
                 QString("Zobrazených prvých 1000 ponúk; hľadanie alebo filter ich zúži."));
        QTest::keyClicks(w->findChild<QLineEdit*>("PrehladPonuk_hladaj"), "1001");
        QCOMPARE(topFiles(), QStringList{"Nová CP 1001.dcx"});
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(), QString("Ponúk: 1"));
    }

    void typingACustomerOffersTheRegistersAndFillsContactAndEMail() {
        w->close();
        QTest::mouseClick(s->find<QPushButton>("TL_CP_vytvorit"), Qt::LeftButton);
        auto* memo = qobject_cast<QPlainTextEdit*>(s->widget(s->m.ZA_memo_odberatel));
        QVERIFY(memo);
        QApplication::setActiveWindow(s->window.get());
        memo->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return memo->hasFocus(); }));
        QTest::keyClicks(memo, "nov");
        auto* completer = memo->findChild<gui::CustomerCompleter*>();
        QVERIFY(completer);
        QAbstractItemView* list = completer->completer()->popup();
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 QString("Ján Novák  (0903 111 222, jan@novak.sk)"));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(s->m.ZA_memo_odberatel.Text), QString("Ján Novák"));
        QCOMPARE(QString::fromStdString(s->m.ZA_kontakt.Text), QString("0903 111 222"));
        QCOMPARE(QString::fromStdString(s->m.ZA_email.Text), QString("jan@novak.sk"));
        QCOMPARE(memo->toPlainText(), QString("Ján Novák"));
        QVERIFY(!list->isVisible());
    }
};

QTEST_MAIN(RegisterWindowTest)
#include "tst_register_window.moc"
