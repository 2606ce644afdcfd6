#pragma once

namespace duno::gui {

class MainWindow;

// The download's progress bar across the top of the main window (ProgressBar1).
void install_update_bar(MainWindow& window);

}  // namespace duno::gui
