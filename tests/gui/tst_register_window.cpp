/*
 * Tests the overview of quotations, the customer list and the customer completer against a real
 * register built from a sample installation. init() prepares the files, rebuilds the register,
 * adds two records and only then opens the overview, so its first load already has everything. The
 * tests work through the widgets and, where data changes, read the register directly to see that
 * the change was stored and not just displayed. Helpers reduce tables and register contents to
 * string lists that can be compared in one step. Register changes made behind an open window need
 * its reload().
 */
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
#include "gui/register/customers_window.h"
#include "gui/register/overview_window.h"
#include "register/register.h"
#include "support/gui_harness.h"

using namespace duno;

// "Prehľad ponúk" on a copy of the sample installation whose quotations are in the register,
// with one revision and two offers whose validity runs out.
class RegisterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;
    // Not owned here: the window is found among the main window's children and is valid only until
    // cleanup() resets s.
    gui::OverviewWindow* w = nullptr;

    QTreeWidget* table() { return w->findChild<QTreeWidget*>("PrehladPonuk_tabulka"); }
    // The file names of the top-level rows in the order shown. Column 15 holds the path; older
    // revisions are child rows and do not appear.
    QStringList topFiles() {
        QStringList out;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            out << QFileInfo(table()->topLevelItem(i)->text(15)).fileName();
        return out;
    }
    // Finds a top-level row by the end of its path, or gives null. A file that is only an older
    // revision under another row is not found.
    QTreeWidgetItem* row(const QString& file) {
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (table()->topLevelItem(i)->text(15).endsWith(file)) return table()->topLevelItem(i);
        return nullptr;
    }
    // Dates are counted from today, so that an offer meant to run out in three days does so
    // whenever the test is run.
    std::string iso(int days) {
        return QDate::currentDate().addDays(days).toString(Qt::ISODate).toStdString();
    }
    // Gives null if the button opened no window, so a caller checks the result before relying on
    // it.
    gui::CustomersWindow* openCustomers() {
        QTest::mouseClick(w->findChild<QPushButton*>("PrehladPonuk_odberatelia"), Qt::LeftButton);
        return s->window->findChild<gui::CustomersWindow*>("Odberatelia");
    }
    // The register's customers as "name | contact | e-mail".
    QStringList registered() {
        std::string error;
        std::vector<reg::Customer> all;
        // On failure the list holds "?", which matches no expected content, so an unreadable
        // register cannot pass for an empty one.
        if (!s->program.register_of_folder().get(error)->customers("", 1000, all)) return {"?"};
        QStringList out;
        for (const reg::Customer& c : all)
            out << QString::fromStdString(c.name + " | " + c.contact + " | " + c.email);
        // Sorted here and in shownCustomers(), so that comparing the two does not depend on the
        // order of either.
        out.sort();
        return out;
    }
    // Gives the rows of the table in the same form as registered(), so the two lists can be
    // compared directly.
    QStringList shownCustomers(gui::CustomersWindow* c) {
        auto* t = c->findChild<QTreeWidget*>("Odberatelia_tabulka");
        QStringList out;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            out << t->topLevelItem(i)->text(0) + " | " + t->topLevelItem(i)->text(1) + " | " +
                       t->topLevelItem(i)->text(2);
        out.sort();
        return out;
    }
    // Only fills in the fields; nothing reaches the register until a button is pressed.
    void fill(gui::CustomersWindow* c, const QString& name, const QString& contact,
              const QString& email) {
        c->findChild<QLineEdit*>("Odberatelia_meno")->setText(name);
        c->findChild<QLineEdit*>("Odberatelia_kontakt")->setText(contact);
        c->findChild<QLineEdit*>("Odberatelia_email")->setText(email);
    }
    void press(gui::CustomersWindow* c, const char* button) {
        QTest::mouseClick(c->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void choose(gui::CustomersWindow* c, const QString& name) {
        auto* t = c->findChild<QTreeWidget*>("Odberatelia_tabulka");
        const QList<QTreeWidgetItem*> found = t->findItems(name, Qt::MatchExactly, 0);
        // Exactly one match is required, since the click below acts on the first one found.
        QCOMPARE(found.size(), 1);
        // The row must be scrolled into view first: the click goes to a point in the viewport, and
        // a row outside it would not be hit.
        t->scrollToItem(found[0]);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(found[0]).center());
        QCOMPARE(t->currentItem(), found[0]);
    }

  private slots:
    void init() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1366, 768));
        const std::string folder = s->m.cesta + "ponuky/";
        // The copy differs from its source only in its name. It has to exist before the rebuild,
        // so that the register takes it in as a second revision.
        std::filesystem::copy_file(folder + "ZENTA 160 rodinný dom.dcx",
                                   folder + "ZENTA 160 rodinný dom v2.dcx");
        reg::RegisterLink& link = s->program.register_of_folder();
        QVERIFY(link.rebuild(s->m.cesta + "ponuky\\").ok);
        std::string error;
        reg::Register* r = link.get(error);
        QVERIFY(r);
        // Only register records are made for these two; no file is written for them here. One is
        // valid for three more days, the other ran out two days ago, and both have the same
        // customer and price.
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
        // Opened last, so that the window loads a register that is already complete.
        QTest::mouseClick(s->find<QPushButton>("TL_CP_prehlad_ponuk"), Qt::LeftButton);
        w = s->window->findChild<gui::OverviewWindow*>("PrehladPonuk");
        QVERIFY(w && w->isVisible());
    }
    void cleanup() { s.reset(); }

    void listsGroupsAndMarks() {
        // Six quotations make five rows: "ZENTA 160 rodinný dom.dcx" sits as a child under its v2.
        // The count in the label further down still includes it, hence 6.
        QCOMPARE(table()->topLevelItemCount(), 5);
        QTreeWidgetItem* zenta = row("ZENTA 160 rodinný dom v2.dcx");
        QVERIFY(zenta);
        QCOMPARE(zenta->text(1), QString("2"));
        QCOMPARE(zenta->childCount(), 1);
        QVERIFY(zenta->child(0)->text(15).endsWith("ZENTA 160 rodinný dom.dcx"));
        // Three days left is close enough to the end of validity for the row to be highlighted.
        QCOMPARE(row("Končí.dcx")->background(0).color(), QColor(255, 228, 181));
        // An offer past its validity is marked in words behind the date and by red text.
        QVERIFY(row("Uplynula.dcx")->text(3).endsWith(" (uplynula)"));
        QCOMPARE(row("Uplynula.dcx")->foreground(5).color(), QColor(170, 20, 20));
        // The customer is stored in two lines; the table joins them with a comma to fit one row.
        QCOMPARE(row("Uplynula.dcx")->text(5), QString("Ján Novák, Žilina"));
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(), QString("Ponúk: 6"));
        if (qEnvironmentVariableIsSet("DUNO_SHOTS")) {
            for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
                s->window->resize(size);
                w->resize(size.width() * 4 / 5, size.height() * 3 / 4);
                // Gives the resized windows time to lay out and paint before they are grabbed.
                QTest::qWait(50);
                w->grab().save(QString("/tmp/prehlad_%1.png").arg(size.width()));
                s->window->grab().save(QString("/tmp/start_%1.png").arg(size.width()));
            }
        }
    }

    void searchesFiltersAndSorts() {
        // Neither case nor accents count, and parts of words are enough: "novak" finds "Novák" and
        // "zili" finds "Žilina", although a line break stands between them.
        QTest::keyClicks(w->findChild<QLineEdit*>("PrehladPonuk_hladaj"), "novak zili");
        QCOMPARE(topFiles(), (QStringList{"Uplynula.dcx", "Končí.dcx"}));
        w->findChild<QLineEdit*>("PrehladPonuk_hladaj")->clear();
        QComboBox* status = w->findChild<QComboBox*>("PrehladPonuk_stav");
        status->setCurrentIndex(status->findText("odoslaná"));
        QCOMPARE(topFiles(), QStringList{"Uplynula.dcx"});
        // Back to the first entry, which filters nothing, so that the validity filter below is
        // tested alone.
        status->setCurrentIndex(0);
        QComboBox* validity = w->findChild<QComboBox*>("PrehladPonuk_platnost");
        // The offer with three days left falls within the seven; the one that ended two days ago
        // must not be listed.
        validity->setCurrentIndex(validity->findText("Platnosť končí do 7 dní"));
        QCOMPARE(topFiles(), QStringList{"Končí.dcx"});
        validity->setCurrentIndex(0);
        // "S DPH" ascending, then descending.
        table()->header()->sectionClicked(13);
        // Both added offers cost 99, less than the sample quotations, so one of them leads the
        // ascending order.
        QCOMPARE(topFiles().first(), QString("Končí.dcx"));
        table()->header()->sectionClicked(13);
        QCOMPARE(topFiles().first(), QString("BQX 150 s redukciou.dcx"));
    }

    void setsTheStatusAndOpensOnADoubleClick() {
        // The button applies the chosen status to the current row, so the row has to be made
        // current first.
        table()->setCurrentItem(row("RVQ 150 s dopravou.dcx"));
        QComboBox* set = w->findChild<QComboBox*>("PrehladPonuk_nastav_stav");
        set->setCurrentIndex(set->findText("prijatá"));
        QTest::mouseClick(w->findChild<QPushButton*>("PrehladPonuk_nastav"), Qt::LeftButton);
        QCOMPARE(row("RVQ 150 s dopravou.dcx")->text(4), QString("prijatá"));
        // Asks the register itself, because the table alone would not show that the status was
        // stored.
        reg::Query q;
        q.statuses = {reg::Status::Accepted};
        std::string error;
        std::vector<reg::QuotationRecord> found;
        QVERIFY(s->program.register_of_folder().get(error)->search(q, found));
        QCOMPARE(found.size(), size_t(1));
        QVERIFY(found[0].file.ends_with("RVQ 150 s dopravou.dcx"));

        // Looked up afresh, as the table may have been filled again after the status change.
        QTreeWidgetItem* item = row("RVQ 150 s dopravou.dcx");
        table()->scrollToItem(item);
        const QRect at = table()->visualItemRect(item);
        // Item views receive mouse events on their viewport, and visualItemRect() is in viewport
        // coordinates too.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(QString::fromStdString(s->m.nazov_cenovej_ponuky), QString("RVQ 150 s dopravou"));
    }

    void aLargeRegisterShowsItsFirstRowsAndSaysSo() {
        std::string error;
        reg::Register* r = s->program.register_of_folder().get(error);
        int n = 0;
        QVERIFY(r->replace_all([&](reg::QuotationRecord& q) {
            // The callback fills one record per call and ends the list by returning false. With
            // 1000 rows shown, n is still 1000 when record 1001 is made, so there is exactly one
            // more than the table takes.
            if (n > gui::OverviewWindow::kShownRows) return false;
            // Clears whatever the record passed in still holds, so that only the fields set below
            // count.
            q = {};
            q.file = s->m.cesta + "ponuky/Nová CP " + std::to_string(++n) + ".dcx";
            q.number = std::to_string(n);
            q.date = "2026-01-01";
            return true;
        }));
        // The register was replaced behind the open window, which still shows the rows loaded in
        // init().
        w->reload();
        QCOMPARE(table()->topLevelItemCount(), gui::OverviewWindow::kShownRows);
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(),
                 QString("Zobrazených prvých 1000 ponúk; hľadanie alebo filter ich zúži."));
        // With a single match the notice about the first 1000 rows gives way to the plain count.
        QTest::keyClicks(w->findChild<QLineEdit*>("PrehladPonuk_hladaj"), "1001");
        QCOMPARE(topFiles(), QStringList{"Nová CP 1001.dcx"});
        QCOMPARE(w->findChild<QLabel*>("PrehladPonuk_pocet")->text(), QString("Ponúk: 1"));
    }

    void theCustomerListIsEditedInItsWindow() {
        gui::CustomersWindow* c = openCustomers();
        QVERIFY(c && c->isVisible());
        const QStringList before = registered();
        // This customer comes from the quotations recorded in init(): the name is the first line
        // of the customer field, without the town in the second.
        QVERIFY(before.contains("Ján Novák | 0903 111 222 | jan@novak.sk"));
        QCOMPARE(shownCustomers(c), before);
        testing::FakeDialogs& dialogs = s->fake.dialogs;

        // The spaces around the name must be gone in the register and in the table.
        fill(c, "  Peter Malý ", "0905 000 111", "peter@maly.sk");
        press(c, "Odberatelia_pridat");
        QStringList expected = before;
        expected << "Peter Malý | 0905 000 111 | peter@maly.sk";
        expected.sort();
        QCOMPARE(registered(), expected);
        QCOMPARE(shownCustomers(c), expected);
        // The new customer becomes the current row.
        QCOMPARE(c->findChild<QTreeWidget*>("Odberatelia_tabulka")->currentItem()->text(0),
                 QString("Peter Malý"));
        if (qEnvironmentVariableIsSet("DUNO_SHOTS")) {
            c->grab().save("/tmp/odberatelia.png");
            w->grab().save("/tmp/prehlad_odberatelia.png");
        }

        // Refused: no name, and a name already in the list.
        fill(c, " ", "x", "y");
        press(c, "Odberatelia_pridat");
        fill(c, "Peter Malý", "x", "y");
        press(c, "Odberatelia_pridat");
        // The whole list is compared, so exactly these two messages may have appeared, in this
        // order.
        QCOMPARE(dialogs.shown,
                 (std::vector<std::string>{
                     "Zadajte meno odberateľa.",
                     "Odberateľ „Peter Malý“ už v zozname je. Jeho údaje zmeníte tlačidlom "
                     "Upraviť."}));
        QCOMPARE(registered(), expected);

        // Edited in place, then renamed; a rename onto a known name is refused.
        choose(c, "Peter Malý");
        // Choosing a row loads its data into the fields.
        QCOMPARE(c->findChild<QLineEdit*>("Odberatelia_kontakt")->text(), QString("0905 000 111"));
        fill(c, "Peter Malý", "0905 999 888", "");
        press(c, "Odberatelia_upravit");
        // No row is chosen again between the two edits: the customer must stay selected after the
        // first one for the second to rename it.
        fill(c, "Peter Malý ml.", "0905 999 888", "pm@maly.sk");
        press(c, "Odberatelia_upravit");
        // Only the result of both edits is compared; the first, which emptied the e-mail, is
        // overwritten by the second.
        expected.replaceInStrings("Peter Malý | 0905 000 111 | peter@maly.sk",
                                  "Peter Malý ml. | 0905 999 888 | pm@maly.sk");
        expected.sort();
        QCOMPARE(registered(), expected);
        // The fake dialogs keep collecting texts, so the list is emptied before the next exact
        // comparison.
        dialogs.shown.clear();
        fill(c, "Ján Novák", "", "");
        press(c, "Odberatelia_upravit");
        QCOMPARE(dialogs.shown, std::vector<std::string>{
                                    "Odberateľ „Ján Novák“ už v zozname je. Zvoľte iné meno."});
        QCOMPARE(registered(), expected);

        // Deleting asks first; the default answer keeps the customer.
        dialogs.shown.clear();
        choose(c, "Peter Malý ml.");
        // No answer is queued, so the question gets the default one and the customer has to stay.
        press(c, "Odberatelia_zmazat");
        const std::string question =
            "Vymazať odberateľa „Peter Malý ml.“ zo zoznamu? Uložené ponuky sa tým nezmenia.";
        QCOMPARE(dialogs.shown, std::vector<std::string>{question});
        QCOMPARE(registered(), expected);
        dialogs.confirmAnswers = {DialogResult::Yes};
        press(c, "Odberatelia_zmazat");
        // Asked a second time before the deletion that is now confirmed.
        QCOMPARE(dialogs.shown, (std::vector<std::string>{question, question}));
        QCOMPARE(registered(), before);
        QCOMPARE(shownCustomers(c), before);
        // The fields are emptied as well, so the deleted customer's data does not linger in them.
        QCOMPARE(c->findChild<QLineEdit*>("Odberatelia_meno")->text(), QString());
    }

    void theCustomerListIsSearchedAsTheUserTypes() {
        gui::CustomersWindow* c = openCustomers();
        fill(c, "Peter Malý", "", "");
        press(c, "Odberatelia_pridat");
        auto* search = c->findChild<QLineEdit*>("Odberatelia_hladaj");
        // Found without regard to case or accents: "MALY" matches "Malý".
        QTest::keyClicks(search, "MALY");
        // Contact and e-mail are empty, so only the separators remain.
        QCOMPARE(shownCustomers(c), QStringList{"Peter Malý |  | "});
        QCOMPARE(c->findChild<QLabel*>("Odberatelia_poznamka")->text(), QString("Odberateľov: 1"));
        search->setText("novák");
        QCOMPARE(shownCustomers(c), QStringList{"Ján Novák | 0903 111 222 | jan@novak.sk"});
        search->setText("nikto taký");
        QCOMPARE(shownCustomers(c), QStringList{});
        search->clear();
        QCOMPARE(shownCustomers(c), registered());
    }

    void anUnreachableRegisterIsSaidSo() {
        gui::CustomersWindow* c = openCustomers();
        // In a libpq connection string a host that starts with a slash is a directory of local
        // sockets. This one does not exist, so connecting fails on the machine itself, with no
        // network involved.
        s->program.nastavenia_instalacie.set(
            reg::kServerKey, "host=/nonexistent/duno dbname=duno connect_timeout=1");
        // The open window has loaded its list already and meets the new setting only on a reload.
        c->reload();
        QVERIFY(c->findChild<QLabel*>("Odberatelia_poznamka")
                    ->text()
                    .startsWith("Register ponúk nie je dostupný: "));
        QCOMPARE(shownCustomers(c), QStringList{});
        // Without a register there is nothing to change, so adding and deleting are switched off.
        QVERIFY(!c->findChild<QPushButton*>("Odberatelia_pridat")->isEnabled());
        QVERIFY(!c->findChild<QPushButton*>("Odberatelia_zmazat")->isEnabled());
        if (qEnvironmentVariableIsSet("DUNO_SHOTS")) {
            QCoreApplication::processEvents();
            c->grab().save("/tmp/odberatelia_chyba.png");
        }
    }

    void typingACustomerOffersTheRegistersAndFillsContactAndEMail() {
        w->close();
        QTest::mouseClick(s->find<QPushButton>("TL_CP_vytvorit"), Qt::LeftButton);
        // widget() gives the widget that belongs to a control of the model.
        auto* memo = qobject_cast<QPlainTextEdit*>(s->widget(s->m.ZA_memo_odberatel));
        QVERIFY(memo);
        // A widget gets the keyboard focus only in the active window, and the focus may arrive
        // later through the event loop, hence the wait before typing.
        QApplication::setActiveWindow(s->window.get());
        memo->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return memo->hasFocus(); }));
        QTest::keyClicks(memo, "nov");
        auto* completer = memo->findChild<gui::CustomerCompleter*>();
        QVERIFY(completer);
        QAbstractItemView* list = completer->completer()->popup();
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        // The offered text adds contact and e-mail in brackets to the name; the pick below must
        // take over only the name.
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 QString("Ján Novák  (0903 111 222, jan@novak.sk)"));
        // Down makes the first entry current, and Return picks it.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(s->m.ZA_memo_odberatel.Text), QString("Ján Novák"));
        QCOMPARE(QString::fromStdString(s->m.ZA_kontakt.Text), QString("0903 111 222"));
        QCOMPARE(QString::fromStdString(s->m.ZA_email.Text), QString("jan@novak.sk"));
        // The picked name replaces the typed "nov" instead of being added to it, and the memo
        // agrees with the model.
        QCOMPARE(memo->toPlainText(), QString("Ján Novák"));
        QVERIFY(!list->isVisible());
    }
};

QTEST_MAIN(RegisterWindowTest)
#include "tst_register_window.moc"
