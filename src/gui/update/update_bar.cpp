/*
 * Keeps a row with a progress bar and a cancel button at the top of the main window in step with
 * the ProgressBar1 model. Installing builds the widgets once and registers a refresh step that
 * copies the model into them. The other two functions set a window property, which the step reads
 * at the next refresh to hide or bring back the rest of the window.
 */
#include "gui/update/update_bar.h"

#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "app/program.h"
#include "gui/app/main_window.h"

namespace duno::gui {
namespace {
const char* kBarAlone = "duno_download_bar_alone";
}

void install_update_bar(MainWindow& window) {
    TDUNO_systems& m = window.program().DUNO_systems;
    QWidget* central = window.centralWidget();
    // The bar and the download's "Zrušiť" in one row across the top.
    auto* row = new QWidget(central);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QProgressBar(row);
    bar->setTextVisible(true);
    bar->setFixedHeight(18);
    auto* cancel = new QPushButton(row);
    cancel->setObjectName(QString::fromStdString(m.ZrusitStahovanie.Name));
    cancel->setFixedHeight(22);
    rowLayout->addWidget(bar, 1);
    rowLayout->addWidget(cancel, 0);
    if (auto* layout = qobject_cast<QBoxLayout*>(central->layout()))
        layout->insertWidget(0, row, 0, Qt::AlignTop);
    window.binder().bind(m.ProgressBar1, bar);
    window.binder().bind(m.ZrusitStahovanie, cancel);
    bar->setVisible(m.ProgressBar1.Visible);
    cancel->setVisible(m.ZrusitStahovanie.Visible);
    row->setVisible(m.ProgressBar1.Visible);
    // QPointer turns null when its widget is deleted, so widgets gone by the end of the download
    // are skipped when the others are shown again.
    auto hidden = std::make_shared<std::vector<QPointer<QWidget>>>();
    window.addRefreshStep([&window, central, row, bar, hidden, &m] {
        // Equal values mean that row and model disagree. isHidden() tells the row's own flag even
        // while the window itself is not on screen, which isVisible() would not.
        if (row->isHidden() == m.ProgressBar1.Visible) row->setVisible(m.ProgressBar1.Visible);
        // A size the server did not announce shows the busy bar (range 0 to 0).
        if (bar->maximum() != m.ProgressBar1.Max) bar->setRange(0, m.ProgressBar1.Max);
        const int value = m.ProgressBar1.Max > 0 ? m.ProgressBar1.Position : 0;
        if (bar->value() != value) bar->setValue(value);

        if (window.property(kBarAlone).toBool()) {
            for (QWidget* w : central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != row && !w->isHidden()) {
                    // Only widgets hidden here are remembered, so one that was hidden before stays
                    // hidden afterwards.
                    w->hide();
                    hidden->push_back(w);
                }
        } else if (!hidden->empty()) {
            for (const auto& w : *hidden)
                if (w) w->show();
            hidden->clear();
        }
    });
}

void redraw_during_download(MainWindow& window) {
    if (!window.isVisible()) {
        window.setProperty(kBarAlone, true);
        window.showMaximized();
    }
    window.refresh();
}

void end_download_view(MainWindow& window) { window.setProperty(kBarAlone, false); }

}  // namespace duno::gui
