/*
 * Decides which folder the program works in and, when the user has none yet, makes one.
 * default_places() gathers the candidate places, and choose_program_folder() takes the first that
 * applies, creating the user's folder only as the last resort. The outcome comes back in
 * ProgramFolder: a path on success or an error text on failure.
 */
#include "gui/app/program_folder.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef DUNO_INSTALLED_SAMPLE
#define DUNO_INSTALLED_SAMPLE "../share/duno/instalacia"
#endif

namespace duno::gui {
namespace fs = std::filesystem;

namespace {

QString absolute(const QString& p) { return QDir::cleanPath(QDir(p).absolutePath()); }

// Copies the sample into a fresh folder beside the target and renames it into place, so an
// interrupted first start leaves no half-made installation. The copies are the user's: the
// installed sample is read-only.
bool make_from_sample(const fs::path& sample, const fs::path& target, std::error_code& ec) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    const fs::path temp = target.parent_path() / (target.filename().string() + ".novy");
    // A leftover of an interrupted start goes first, so that old files do not mix with the new
    // copy.
    fs::remove_all(temp, ec);
    ec.clear();
    // An empty path means there is no installed sample; the folder then starts with bare
    // subfolders.
    if (!sample.empty() && fs::is_directory(sample, ec)) {
        fs::copy(sample, temp, fs::copy_options::recursive, ec);
    } else {
        ec.clear();
        for (const char* sub : {"settings", "ponuky", "obr"})
            fs::create_directories(temp / sub, ec);
    }
    if (ec) {
        // Cleaning up uses its own error code, so `ec` still holds the cause that
        // choose_program_folder() puts in its message.
        std::error_code ignored;
        fs::remove_all(temp, ignored);
        return false;
    }
    // A copy can carry over the sample's read-only modes, so owner rights are added to what is
    // there. A directory gets its rights before increment() descends into it.
    for (auto it = fs::recursive_directory_iterator(temp, ec); !ec && it != fs::end(it);
         it.increment(ec))
        fs::permissions(it->path(),
                        fs::perms::owner_read | fs::perms::owner_write |
                            (it->is_directory() ? fs::perms::owner_exec : fs::perms::none),
                        fs::perm_options::add, ec);
    fs::permissions(temp, fs::perms::owner_all, fs::perm_options::add, ec);
    if (!ec) {
        // An empty folder of that name (made by hand) is replaced; anything in it stays.
        if (fs::is_directory(target)) fs::remove(target, ec);
        ec.clear();
        // Both names share one parent folder, so this is a plain rename. It fails on a target that
        // still has content, and the temporary copy is then removed.
        fs::rename(temp, target, ec);
    }
    if (ec) {
        std::error_code ignored;
        fs::remove_all(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace

bool holds_installation(const QString& folder) {
    // Without the empty check, an empty name would test a path at the root of the file system.
    return !folder.isEmpty() && QFileInfo::exists(folder + "/settings/instalacia.txt");
}

ProgramFolderPlaces default_places(const QString& executableFolder) {
    ProgramFolderPlaces p;
    p.executableFolder = executableFolder;
    // For example, /opt/duno/bin gives /opt/duno/share/duno/instalacia with the default sample
    // path.
    p.installedSample = QDir::cleanPath(executableFolder + "/" + DUNO_INSTALLED_SAMPLE);
    p.userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/duno";
    QSettings conf(QSettings::IniFormat, QSettings::UserScope, "duno", "duno");
    p.sharedSetting = conf.value("priecinok_programu").toString();
    return p;
}

ProgramFolder choose_program_folder(const QString& explicitFolder,
                                    const ProgramFolderPlaces& places) {
    ProgramFolder r;
    if (!explicitFolder.isEmpty()) {
        r.path = absolute(explicitFolder);
        return r;
    }
    if (holds_installation(places.executableFolder)) {
        r.path = absolute(places.executableFolder);
        return r;
    }
    // Like the explicit folder, this one is taken as given: it is neither checked for an
    // installation nor created.
    if (!places.sharedSetting.isEmpty()) {
        r.path = absolute(places.sharedSetting);
        return r;
    }
    if (places.userData.isEmpty()) {
        r.error = "Priečinok používateľských údajov nie je známy.";
        return r;
    }
    if (holds_installation(places.userData)) {
        r.path = absolute(places.userData);
        return r;
    }
    std::error_code ec;
    const fs::path sample = holds_installation(places.installedSample)
                                ? fs::path(places.installedSample.toStdString())
                                : fs::path();
    // cleanPath() drops a trailing slash, which would leave filename() empty and put the temporary
    // folder inside the target.
    if (!make_from_sample(sample, fs::path(QDir::cleanPath(places.userData).toStdString()), ec)) {
        r.error = "Priečinok programu " + QDir::toNativeSeparators(places.userData) +
                  " sa nepodarilo vytvoriť: " + QString::fromStdString(ec.message());
        return r;
    }
    r.path = absolute(places.userData);
    r.created = true;
    return r;
}

}  // namespace duno::gui
