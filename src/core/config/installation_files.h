#pragma once

// The installation's small files that the mask's rules read while they build: the diameter
// and reduction lists and the reduction picture's size.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace duno {

class InstallationFiles {
  public:
    virtual ~InstallationFiles() = default;
    // As nacitaj_zoznam: false, and the items untouched, when the list cannot be read.
    virtual bool list(const std::string& fullPath, std::vector<std::string>& items) const = 0;
    // As rozmery_obrazka: false, and the sizes untouched, for no BMP or JPEG picture.
    virtual bool picture_size(const std::string& fullPath, int& width, int& height) const = 0;
};

// Reads the file at every question, so the window sees a list changed while it runs.
class FilesAsTheyAre final : public InstallationFiles {
  public:
    bool list(const std::string& fullPath, std::vector<std::string>& items) const override;
    bool picture_size(const std::string& fullPath, int& width, int& height) const override;
    // One for every window: it holds nothing.
    static const FilesAsTheyAre& instance();
};

// Reads each file once, at its first question, and answers every later one from what it
// read, on any thread: a batch of builds reads no file again.
class FilesReadOnce final : public InstallationFiles {
  public:
    bool list(const std::string& fullPath, std::vector<std::string>& items) const override;
    bool picture_size(const std::string& fullPath, int& width, int& height) const override;

  private:
    struct List {
        bool read = false;
        std::vector<std::string> items;
    };
    struct Picture {
        bool read = false;
        int width = 0, height = 0;
    };
    mutable std::mutex mutex_;
    mutable std::map<std::string, List, std::less<>> lists_;
    mutable std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace duno
