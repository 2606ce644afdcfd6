#include "gui/update/update_bar.h"

#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QPointer>
#include <QProgressBar>

#include "app/program.h"
#include "gui/app/main_window.h"

namespace duno::gui {
namespace {
const char* kBarAlone = "duno_download_bar_alone";
}

void install_update_bar(MainWindow& window) {
    TDUNO_systems& m = window.program().DUNO_systems;
    QWidget* central = window.centralWidget();
    auto* bar = new QProgressBar(central);
    bar->setTextVisible(true);
    bar->setFixedHeight(18);
    if (auto* layout = qobject_cast<QBoxLayout*>(central->layout()))
        layout->insertWidget(0, bar, 0, Qt::AlignTop);
    window.binder().bind(m.ProgressBar1, bar);
    bar->setVisible(m.ProgressBar1.Visible);
    auto hidden = std::make_shared<std::vector<QPointer<QWidget>>>();
    window.addRefreshStep([&window, central, bar, hidden, &m] {
        // A size the server did not announce shows the busy bar (range 0 to 0).
        if (bar->maximum() != m.ProgressBar1.Max) bar->setRange(0, m.ProgressBar1.Max);
        const int value = m.ProgressBar1.Max > 0 ? m.ProgressBar1.Position : 0;
        if (bar->value() != value) bar->setValue(value);

        if (window.property(kBarAlone).toBool()) {
            for (QWidget* w : central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != bar && !w->isHidden()) {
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
