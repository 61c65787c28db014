#pragma once

#include <QObject>

#include <map>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace hullfinder {

// Tells when a game folder's data (gamedata::kGameDataFiles) or its pictures
// change on disk: "changed" comes a quarter of a second after the last change,
// once for a burst of them.
//
// Only the data files (by the names the letter-case lookup finds) and the
// picture folder are watched, never the game folder as a whole: a game folder
// may hold many thousands of other files, and a watch on a folder costs the
// kernel work for each of its entries. A data file or picture folder that is
// missing is awaited in the game folder, by its name in any letter case,
// until it is there again.
//
// A watch follows the file it was set on. A file replaced (renamed over,
// removed, written anew) says "changed" once; call watch() again before
// reading it, so the new file is watched and no change after the watch is
// missed.
class GameFolderWatcher : public QObject {
    Q_OBJECT

public:
    explicit GameFolderWatcher(QObject* parent = nullptr);
    ~GameFolderWatcher() override;

    // Whether watch() sets the picture folder's watch too. With many
    // thousands of other files in the picture folder that one watch takes the
    // kernel some 14 ms; a window may set it once it is on screen, and then
    // read the game again, so that no change in between is missed.
    enum class Pictures { Watched, NotYet };

    // Watches the data files of `dataDir` and, unless told not yet, the
    // picture folder `pictureDir`, in place of whatever was watched before.
    void watch(const std::string& dataDir, const std::string& pictureDir,
               Pictures pictures = Pictures::Watched);

    // The paths watched now, as they are on disk, and the names awaited in
    // the game folder; for the tests.
    std::vector<std::string> watchedPaths() const;
    std::vector<std::string> awaitedNames() const { return awaited_; }

signals:
    void changed();

private:
    void readEvents();
    void forgetWatches();
    bool addWatch(const std::string& path, unsigned mask);

    int inotify_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* settle_ = nullptr;
    std::map<int, std::string> watches_; // watch descriptor -> path
    int folderWatch_ = -1;               // the game folder's, while something is awaited
    std::vector<std::string> awaited_;   // names of missing files and folders
};

} // namespace hullfinder
