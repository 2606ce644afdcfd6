#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include "app/program.h"
#include "support/gui_harness.h"

using namespace duno;

namespace {

// Every visible label and field inside `panel`, the panel's own frame left out.
QList<QWidget*> shownParts(QWidget* panel) {
    QList<QWidget*> parts;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w)) {
            // The line edit inside a date box is the box's own.
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
            parts << w;
        }
    }
    return parts;
}

QString describe(const QWidget* w) {
    return QString("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
}

// The rectangle of `w` that is not clipped away by any of its ancestors, in window
// coordinates.
QRect visibleRect(const QWidget* w) {
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
    return r;
}

// Where the widget's text does not fit, what it shows of it; empty when it shows it whole.
QString cutText(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty()) return {};
        const QRect room = l->contentsRect();
        if (l->wordWrap()) {
            if (l->heightForWidth(room.width()) > room.height()) return l->text();
            return {};
        }
        if (fm.horizontalAdvance(l->text()) > room.width() ||
            fm.height() * (l->text().count('\n') + 1) > room.height() + 2)
            return l->text();
        return {};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The room a line edit gives its text: the frame and the standard side margins.
        const int frame =
            2 * (e->hasFrame() ? 2 : 0) + 4 + e->textMargins().left() + e->textMargins().right();
        if (fm.horizontalAdvance(e->text()) > e->width() - frame || fm.height() > e->height())
            return e->text();
        return {};
    }
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
        if (box->width() < box->sizeHint().width() - 2) return box->text();
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return {};
        if (b->width() < b->minimumSizeHint().width() || b->height() < fm.height())
            return b->text();
        return {};
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        int widest = 0;
        for (const QString& line : p->toPlainText().split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest > p->viewport()->width() - 8) return p->toPlainText();
        return {};
    }
    return {};
}

}  // namespace

// The header and the summary lay themselves out at every window size from the program's
// minimum up: no label or field covers another, each shows its whole text, and the list
// takes the width it is given.
class WindowSizesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GuiProgram> s;

    void build(const char* line, QString dn, const char* height) {
        QVERIFY(s->click("TL_CP_vytvorit"));
        QVERIFY(s->click(line));
        // The line's diameter, or its second one where it has no such.
        if (s->find<QComboBox>("SPC_CB_din")->findText(dn) < 0)
            dn = s->find<QComboBox>("SPC_CB_din")->itemText(1);
        QVERIFY(s->choose("SPC_CB_din", dn));
        QVERIFY(s->type("SPC_CB_vyska", height));
        QVERIFY(s->click("MASKA_TL_vygenerovat_zostavu"));
        QCoreApplication::processEvents();
    }

    void checkPanel(const char* name) {
        QWidget* panel = s->find(name);
        QVERIFY2(panel && panel->isVisible(), name);
        const QRect panelRect = visibleRect(panel);
        const QRect whole(panel->mapTo(panel->window(), QPoint(0, 0)), panel->size());
        QVERIFY2(panelRect == whole, qPrintable(QString("%1 is cut by the window").arg(name)));
        const QList<QWidget*> parts = shownParts(panel);
        QVERIFY(parts.size() > 10);
        for (QWidget* w : parts) {
            const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
            QVERIFY2(visibleRect(w) == r,
                     qPrintable(describe(w) + " is cut by its container in " + name));
            const QString cut = cutText(w);
            if (!cut.isEmpty() && qEnvironmentVariableIsSet("DUNO_DEBUG_LAYOUT"))
                for (QWidget* p = w; p && p != panel; p = p->parentWidget())
                    qDebug() << p << p->geometry() << p->sizeHint() << p->minimumSizeHint();
            QVERIFY2(cut.isEmpty(), qPrintable(QString("%1 does not show \"%2\" in %3 x %4")
                                                   .arg(describe(w), cut)
                                                   .arg(w->width())
                                                   .arg(w->height())));
        }
        for (int i = 0; i < parts.size(); ++i)
            for (int j = i + 1; j < parts.size(); ++j) {
                QWidget* a = parts[i];
                QWidget* b = parts[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                const QRect ra(a->mapTo(a->window(), QPoint(0, 0)), a->size());
                const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
                QVERIFY2(!ra.intersects(rb),
                         qPrintable(describe(a) + " overlaps " + describe(b) + " in " + name));
            }
    }

  private slots:
    void cleanup() { s.reset(); }

    void headerAndSummaryHoldAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("line");
        QTest::newRow("900x600 BQX") << QSize(900, 600) << "TL_bqx";
        QTest::newRow("1024x700 BQX") << QSize(1024, 700) << "TL_bqx";
        QTest::newRow("1366x768 BQX") << QSize(1366, 768) << "TL_bqx";
        QTest::newRow("1920x1080 BQX") << QSize(1920, 1080) << "TL_bqx";
        QTest::newRow("900x600 ZENTA dvoj") << QSize(900, 600) << "TL_ZENTA_dvoj";
        QTest::newRow("1024x700 KAMIR") << QSize(1024, 700) << "TL_KAMIR";
    }
    void headerAndSummaryHoldAtEverySize() {
        QFETCH(QSize, size);
        QFETCH(QString, line);
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", size);
        // Long texts of a real quotation in the header and the summary.
        build(qPrintable(line), line == "TL_KAMIR" ? "200" : "160", "8");
        QVERIFY(s->type("SPC_meno_specifikacie", "Rodinny dom Novak, Banska Bystrica"));
        QVERIFY(s->type("SU_ED1_ine", "Demontaz stareho komina"));
        QVERIFY(s->type("SU_ED2_ine", "1250"));
        QVERIFY(s->type("SU_doprava", "45"));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(s->window->size(), size);
        s->shot(
            qPrintable(QString("sizes-%1x%2-%3").arg(size.width()).arg(size.height()).arg(line)));
        checkPanel("Panel_hlavicka");
        checkPanel("Panel_sumar");

        // The list takes the width it is given, its name column the rest.
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        QVERIFY(grid && grid->isVisible());
        QHeaderView* h = grid->horizontalHeader();
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                columns = std::max(columns, h->sectionViewportPosition(c) + h->sectionSize(c));
        QVERIFY2(columns >= grid->viewport()->width() - 2,
                 qPrintable(QString("the columns end at %1 of %2")
                                .arg(columns)
                                .arg(grid->viewport()->width())));
    }

    // The start panel's three buttons: whole, apart, alike, and clear of what its picture
    // writes (the title at the top, the company's name in the lower right corner).
    void startButtonsStandApart_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("900x600") << QSize(900, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void startButtonsStandApart() {
        QFETCH(QSize, size);
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", size);
        QCoreApplication::processEvents();
        QWidget* panel = s->find("Panel_obsluha");
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(visibleRect(panel),
                 QRect(panel->mapTo(s->window.get(), QPoint(0, 0)), panel->size()));
        s->shot(qPrintable(QString("start-%1x%2").arg(size.width()).arg(size.height())));
        // The picture is 700 x 328, scaled to the panel.
        const auto scaled = [&](int x, int y) {
            return QPoint(x * panel->width() / 700, y * panel->height() / 328);
        };
        const QRect title(scaled(0, 0), scaled(700, 90));
        const QRect company(scaled(575, 292), scaled(700, 328));
        QList<QPushButton*> buttons;
        for (QPushButton* b : panel->findChildren<QPushButton*>())
            if (b->isVisible()) buttons << b;
        QCOMPARE(buttons.size(), 3);
        for (QPushButton* b : buttons) {
            QVERIFY2(b->geometry().height() >= 48, qPrintable(describe(b) + " is a thin strip"));
            QCOMPARE(b->styleSheet(), buttons[0]->styleSheet());
            QCOMPARE(visibleRect(b), QRect(b->mapTo(s->window.get(), QPoint(0, 0)), b->size()));
            QVERIFY2(cutText(b).isEmpty(), qPrintable(describe(b) + " cuts its caption"));
            QVERIFY2(!b->geometry().intersects(title),
                     qPrintable(describe(b) + " covers the title"));
            QVERIFY2(!b->geometry().intersects(company),
                     qPrintable(describe(b) + " covers the company's name"));
            for (QPushButton* other : buttons)
                QVERIFY2(b == other || !b->geometry().intersects(other->geometry()),
                         qPrintable(describe(b) + " overlaps " + describe(other)));
        }
    }

    // The line choice: every product line's button shows its whole caption beside its
    // picture, inside the panel, at every size from the program's minimum up.
    void lineChoiceShowsEveryCaptionWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("900x600") << QSize(900, 600);
        QTest::newRow("1024x700") << QSize(1024, 700);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void lineChoiceShowsEveryCaptionWhole() {
        QFETCH(QSize, size);
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", size);
        QVERIFY(s->click("TL_CP_vytvorit"));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        s->shot(qPrintable(QString("lines-%1x%2").arg(size.width()).arg(size.height())));
        QWidget* panel = s->find("Panel_volba_systemu");
        QVERIFY(panel && panel->isVisible());
        int lines = 0;
        for (const LineButton& lb : s->m.line_buttons()) {
            auto* b = s->find<QPushButton>(lb.button->Name.c_str());
            QVERIFY(b);
            if (!b->isVisible()) continue;
            ++lines;
            const QString name = QString::fromStdString(lb.button->Name);
            QVERIFY2(!b->text().isEmpty(), qPrintable(name));
            QVERIFY2(visibleRect(b) == QRect(b->mapTo(b->window(), QPoint(0, 0)), b->size()),
                     qPrintable(name + " is cut by its container"));
            // The caption's room: right of the picture, inside the button's padding. A text
            // wider than the room shows whole only in more lines than one; no line runs out
            // at the bottom.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            const QRect room =
                b->style()
                    ->subElementRect(QStyle::SE_PushButtonContents, &opt, b)
                    .adjusted(b->icon().isNull() ? 0 : b->iconSize().width() + 4, 0, 0, 0);
            const QImage shown = b->grab().toImage();
            const qreal dpr = shown.devicePixelRatio();
            auto ink = [&](int x0, int x1, int y0, int y1) {
                int n = 0;
                for (int x = int(x0 * dpr); x <= int(x1 * dpr); ++x)
                    for (int y = int(y0 * dpr); y <= int(y1 * dpr); ++y)
                        if (qGray(shown.pixel(x, y)) < 110) ++n;
                return n;
            };
            int bands = 0;
            bool inBand = false;
            for (int y = room.top(); y <= room.bottom(); ++y) {
                const bool any = ink(room.left(), room.right(), y, y) > 0;
                if (any && !inBand) ++bands;
                inBand = any;
            }
            QVERIFY2(bands >= 1, qPrintable(name + " shows no caption"));
            const int wide = b->fontMetrics().horizontalAdvance(b->text());
            QVERIFY2(wide <= room.width() || bands >= 2,
                     qPrintable(QString("%1 cuts \"%2\": %3 px in one line, %4 px of room")
                                    .arg(name, b->text())
                                    .arg(wide)
                                    .arg(room.width())));
            QVERIFY2(ink(room.left(), room.right(), room.bottom() - 1, room.bottom()) == 0,
                     qPrintable(QString("%1 cuts \"%2\" at its bottom").arg(name, b->text())));
        }
        QVERIFY(lines >= 10);
    }

    // The list's narrow face is a narrow one; what still does not fit a column shows whole
    // in a tooltip, and a long field text shows its beginning.
    void textsThatDoNotFitShowWhole() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1024, 700));
        build("TL_bqx", "160", "8");
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        QCOMPARE(QFontInfo(grid->font()).family(), QString("Liberation Sans Narrow"));

        // The first code is wider than its column of 51 pixels.
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        const QString code = grid->item(0, 0)->text();
        QVERIFY(grid->fontMetrics().horizontalAdvance(code) > cell.width());
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        QCOMPARE(QToolTip::text(), code);
        QToolTip::hideText();
        // A heading cut by its column has itself as its tooltip, one that fits has none.
        QCOMPARE(grid->horizontalHeaderItem(0)->toolTip(), QString());
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* h = grid->horizontalHeaderItem(c);
            if (grid->isColumnHidden(c)) continue;
            const bool cut = grid->horizontalHeader()->fontMetrics().horizontalAdvance(h->text()) >
                             grid->columnWidth(c) - 6;
            QCOMPARE(h->toolTip(), cut ? h->text() : QString());
        }

        // A text the program puts into a field shows from its first letter.
        const std::string longText = "Demontaz a likvidacia stareho murovaneho komina z tehly";
        s->m.SU_ED1_ine.Text = longText;
        s->window->refresh();
        auto* field = s->find<QLineEdit>("SU_ED1_ine");
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->toolTip().startsWith(QString::fromStdString(longText)));
    }

    // Once the line is chosen the mask keeps its width, whatever its captions become; a new
    // quotation's mask starts at its top.
    void theMaskKeepsItsWidthAndStartsAtItsTop() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1366, 768));
        build("TL_bqx", "160", "8");
        QWidget* column = s->find("mask_column");
        QWidget* header = s->find("Panel_hlavicka");
        const int width = column->width();
        const int headerX = header->mapTo(s->window.get(), QPoint(0, 0)).x();
        auto* scroll = s->find<QScrollArea>("SPC_SC_sucasti_nerez");
        QVERIFY(scroll);
        scroll->ensureWidgetVisible(s->find("d_Redukcie"));
        QVERIFY(s->click("d_Redukcie"));
        QVERIFY(s->choose("dCB_RTYP", "II"));
        auto* dn3 = s->find<QComboBox>("dR_DN3");
        QVERIFY(dn3 && dn3->count() > 1);
        QVERIFY(s->choose("dR_DN3", dn3->itemText(dn3->count() - 1)));
        QCoreApplication::processEvents();
        QCOMPARE(column->width(), width);
        QCOMPARE(header->mapTo(s->window.get(), QPoint(0, 0)).x(), headerX);

        s->fake.dialogs.confirmAnswers = {DialogResult::No};
        s->find<QAction>("TL_m_zavriet")->trigger();
        QCoreApplication::processEvents();
        for (const char* line : {"TL_KAMIR", "TL_rvq", "TL_FLAV"}) {
            build(line, "200", "8");
            QTest::qWait(10);
            QCOMPARE(scroll->verticalScrollBar()->value(), 0);
            // The dealer scrolls down, closes, and the next one starts at the top again.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            s->fake.dialogs.confirmAnswers = {DialogResult::No};
            s->find<QAction>("TL_m_zavriet")->trigger();
            QCoreApplication::processEvents();
        }
    }

    // After "pripočítať 1 ks" a row without code and name shows no computed zeros.
    void aRowWithoutAnElementShowsNoZeros() {
        s = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        s->startAs("0", QSize(1366, 768));
        build("TL_bqx", "160", "8");
        auto* grid = s->find<QTableWidget>("Tabulka_specifikacie");
        grid->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        s->m.Tabulka_specifikacie.Row = 2;
        s->window->refresh();
        s->find<QAction>("tl_m_pp")->trigger();
        QCoreApplication::processEvents();
        const QImage shown = grid->viewport()->grab().toImage();
        // Logical positions to the grab's device pixels (HiDPI).
        const qreal dpr = shown.devicePixelRatio();
        auto at = [&](int x, int y) { return shown.pixel(int(x * dpr), int(y * dpr)); };
        int empty = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (!grid->item(r, 0)->text().isEmpty()) continue;
            ++empty;
            // Only the row's background: one colour over the whole row.
            QRect row = grid->visualRect(grid->model()->index(r, 0));
            row.setRight(grid->viewport()->width() - 1);
            const QRgb first = at(row.left() + 1, row.center().y());
            for (int x = row.left() + 1; x < row.right() - 1; ++x)
                for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                    if (at(x, y) != first && QColor(at(x, y)).lightness() < 100)
                        QFAIL(qPrintable(
                            QString("row %1 draws something at %2,%3").arg(r).arg(x).arg(y)));
        }
        QVERIFY(empty > 0);
    }
};

QTEST_MAIN(WindowSizesTest)
#include "tst_window_sizes.moc"
