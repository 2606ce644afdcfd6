// The measures the front end keeps between redraws give what measuring again would give: the
// binder's cut captions and the flow layout's heights.

#include <cmath>

#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <QtTest>

#include "base/controls.h"
#include "gui/app/binder.h"
#include "gui/app/flow_layout.h"

using namespace duno;
using namespace duno::gui;

class KeptMeasures : public QObject {
    Q_OBJECT
  private slots:
    void cutCaptionIsQtsCutAtEveryWidth();
    void flowHeightsFollowTheirItems();
    void selectableFigureIsSizedAsPlainText();
};

// A caption that fits is shown whole; one that does not is cut in its middle exactly as Qt
// cuts it, with the whole caption in the tooltip; a new caption or font is measured again.
void KeptMeasures::cutCaptionIsQtsCutAtEveryWidth() {
    ControlRegistry registry;
    Control option(registry, "d_option", ControlKind::CheckBox);
    option.Hint = "hint";
    QWidget host;
    auto* box = new QCheckBox(&host);
    Binder binder;
    binder.bind(option, box, [](const Control& c) { return QRect(0, 0, c.Width, 20); });
    box->setProperty("elideCaption", true);

    const std::string captions[] = {"Meidingerova hlavica BQX DN160/210",
                                    "Stenová objímka BQX prestaviteľná 50–90 mm DN160/210", "x"};
    QFont bold = box->font();
    bold.setBold(true);
    for (const QFont& font : {box->font(), bold}) {
        box->setFont(font);
        for (const std::string& caption : captions) {
            option.Caption = caption;
            const QString whole = QString::fromStdString(caption);
            // Narrow to wide and back, so a kept cut is reused at widths seen before, and the
            // widths either side of the caption's own.
            const int fit =
                static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(whole)));
            const int indent = caption_indent(box);
            for (int width : {20, 60, 120, 200, 260, 320, 400, 260, 120, 20, fit + indent,
                              fit + indent - 1, fit + indent + 1, fit + indent - 1}) {
                option.Width = width;
                binder.refresh();
                const int room = width - caption_indent(box);
                const QString want = box->fontMetrics().elidedText(whole, Qt::ElideMiddle, room);
                QCOMPARE(box->text(), want);
                QCOMPARE(box->toolTip(), want == whole ? QString("hint") : whole + "\nhint");
            }
        }
    }
}

// Heights asked for several widths in turn stay each width's own, and a caption that changes
// inside an item is measured again once the layout is invalidated.
void KeptMeasures::flowHeightsFollowTheirItems() {
    QWidget host;
    auto* flow = new FlowLayout(&host, 12, 4);
    QLabel* labels[3];
    for (QLabel*& l : labels) {
        l = new QLabel("Požadovaná výška komína");
        flow->addWidget(l);
    }
    const int oneLine = flow->heightForWidth(2000);
    const int narrow = flow->heightForWidth(100);
    const int twoWide = 2 * labels[0]->sizeHint().width() + 20;  // two items a line
    const int middle = flow->heightForWidth(twoWide);
    QVERIFY(narrow > middle && middle > oneLine);
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(flow->heightForWidth(2000), oneLine);
        QCOMPARE(flow->heightForWidth(100), narrow);
        QCOMPARE(flow->heightForWidth(twoWide), middle);
    }
    // Shorter captions all fit on one line of the same width.
    for (QLabel* l : labels) l->setText("Výška");
    flow->invalidate();
    QCOMPARE(flow->heightForWidth(twoWide), oneLine);
}

// The price bar's figures are selectable, which Qt sizes by laying out a text document; they
// are measured as plain labels instead, which holds only while both ways give one size.
void KeptMeasures::selectableFigureIsSizedAsPlainText() {
    QWidget bar;
    bar.setStyleSheet("font-weight: bold;");
    for (const char* text :
         {"", "0", "8,08", "83", "1817,3", "2180,76", "123 456,78", "-12,5", "1 000 000,99"}) {
        QLabel plain(text, &bar), selectable(text, &bar);
        for (QLabel* l : {&plain, &selectable}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        selectable.setTextInteractionFlags(Qt::TextSelectableByMouse);
        QCOMPARE(plain.sizeHint(), selectable.sizeHint());
        QCOMPARE(plain.minimumSizeHint(), selectable.minimumSizeHint());
    }
}

QTEST_MAIN(KeptMeasures)
#include "tst_kept_measures.moc"
