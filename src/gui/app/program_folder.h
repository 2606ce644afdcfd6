#pragma once

#include <QString>

namespace duno::gui {

// Where the program keeps its installation (settings, logs, quotations) and how that folder
// was found.
struct ProgramFolder {
    QString path;          // absolute; empty when none could be made
    bool created = false;  // made at this start from the installed sample
    QString error;         // why none could be made
};

// The places the choice looks at; tests replace them.
struct ProgramFolderPlaces {
    QString executableFolder;  // the folder of the running program
    QString installedSample;   // the read-only installation the package ships
    QString userData;          // the user's own folder for it (~/.local/share/duno)
    QString sharedSetting;     // the shared installation's setting, when an IT person set one
};

// The usual places: beside the program, the installed sample relative to it, the user's data
// folder and the setting `priecinok_programu` of duno.ini in the user's or the system's
// configuration folders (~/.config/duno, /etc/xdg/duno).
ProgramFolderPlaces default_places(const QString& executableFolder);

// In order: an explicit folder (--cesta); the program's own folder when it holds an
// installation (a build, the portable archive unpacked as one folder); the shared
// installation named by the setting; the user's folder, which is made from the installed
// sample at the first start (or made empty when none is installed).
ProgramFolder choose_program_folder(const QString& explicitFolder,
                                    const ProgramFolderPlaces& places);

// True when the folder holds an installation: its settings file exists.
bool holds_installation(const QString& folder);

}  // namespace duno::gui
