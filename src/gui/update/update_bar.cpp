#include "gui/update/update_bar.h"

#include <QBoxLayout>
#include <QProgressBar>

#include "app/program.h"
#include "gui/app/main_window.h"

namespace duno::gui {

void install_update_bar(MainWindow& window) {
    TDUNO_systems& m = window.program().DUNO_systems;
    auto* bar = new QProgressBar(window.centralWidget());
    bar->setTextVisible(true);
    bar->setFixedHeight(18);
    if (auto* layout = qobject_cast<QBoxLayout*>(window.centralWidget()->layout()))
        layout->insertWidget(0, bar);
    window.binder().bind(m.ProgressBar1, bar);
    bar->setVisible(m.ProgressBar1.Visible);
    window.addRefreshStep([bar, &m] {
        // A size the server did not announce shows the busy bar (range 0 to 0).
        if (bar->maximum() != m.ProgressBar1.Max) bar->setRange(0, m.ProgressBar1.Max);
        const int value = m.ProgressBar1.Max > 0 ? m.ProgressBar1.Position : 0;
        if (bar->value() != value) bar->setValue(value);
    });
}

}  // namespace duno::gui
