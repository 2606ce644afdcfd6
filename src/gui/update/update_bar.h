#pragma once

namespace duno::gui {

class MainWindow;

// The download's progress bar across the top of the main window (ProgressBar1).
void install_update_bar(MainWindow& window);

// Draws the window during a download. A download at start-up, before the window has been
// shown in its starting state, shows it with the progress bar alone until the start-up ends.
void redraw_during_download(MainWindow& window);
// The start-up is over: the next refresh draws the whole window again.
void end_download_view(MainWindow& window);

}  // namespace duno::gui
