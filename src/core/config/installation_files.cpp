/*
 * Answers questions about list files and picture sizes in two ways: from the disk each time, or
 * from a map filled at the first question for each path. Both use the same two reading functions,
 * so their answers agree while the files stay unchanged.
 */
#include "config/installation_files.h"

#include "base/picture_size.h"
#include "config/item_lists.h"

namespace duno {

bool FilesAsTheyAre::list(const std::string& fullPath, std::vector<std::string>& items) const {
    return nacitaj_zoznam(fullPath, items);
}

bool FilesAsTheyAre::picture_size(const std::string& fullPath, int& width, int& height) const {
    return rozmery_obrazka(fullPath, width, height);
}

const FilesAsTheyAre& FilesAsTheyAre::instance() {
    static const FilesAsTheyAre files;
    return files;
}

bool FilesReadOnce::list(const std::string& fullPath, std::vector<std::string>& items) const {
    // Held during the file read too, so two threads asking for the same path cannot both read it.
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = lists_.find(fullPath);
    if (it == lists_.end()) {
        List l;
        // A failed read is stored as well, so a file that appears later still gets false.
        l.read = nacitaj_zoznam(fullPath, l.items);
        it = lists_.emplace(fullPath, std::move(l)).first;
    }
    if (it->second.read) items = it->second.items;
    return it->second.read;
}

bool FilesReadOnce::picture_size(const std::string& fullPath, int& width, int& height) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = pictures_.find(fullPath);
    if (it == pictures_.end()) {
        Picture p;
        p.read = rozmery_obrazka(fullPath, p.width, p.height);
        it = pictures_.emplace(fullPath, p).first;
    }
    if (it->second.read) {
        width = it->second.width;
        height = it->second.height;
    }
    return it->second.read;
}

}  // namespace duno
