#pragma once

#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hullfinder {

// How the table and the compare window get a hull's full picture by its
// picture number: an empty pixmap when it cannot be read (they show none
// then).
using PictureLoader = std::function<QPixmap(std::int16_t picture)>;

// The height of the small pictures beside the hulls' names, in logical
// pixels: in the table and on the web page.
inline constexpr int kSmallPictureHeight = 20;

// The game's pictures as the table and the comparison show them, small.
// Where each picture lies is looked up once for each reading of the game
// (`lookUp`), so that on a folder of mixed-case names one listing of the
// picture folder serves every picture, and not one listing each as rows come
// into view. A picture is read afresh each time it is asked for, but decoded
// and scaled again only when its file's bytes changed: reloads and comparisons
// reuse what they showed before instead of piling up new copies.
class PictureShelf {
public:
    // Looks up the real path of each picture of `numbers` in `bitmapDir` (a
    // folder path ending in a separator), in place of the paths looked up
    // before. Pictures already decoded stay kept while something shows them
    // (forgetUnshown).
    void lookUp(const std::string& bitmapDir, const std::vector<std::int16_t>& numbers);

    // Forgets the pictures nothing shows any more: those of which no copy is
    // held but the shelf's own (a table row's or a comparison's copy keeps
    // its picture). A picture forgotten is decoded again when it is next
    // asked for.
    void forgetUnshown();

    // Whether picture `number` is kept decoded for `height` at `ratio`.
    bool keeps(std::int16_t number, int height, qreal ratio = 1.0) const;

    // Picture `number`, scaled down to `height` logical pixels when it is
    // higher, drawn at the screen's `ratio` of device pixels to logical ones
    // (at scale 2 a 20-pixel row's picture keeps 40 of its pixels); a
    // GameDataError naming the file when it cannot be read or decoded.
    QPixmap picture(std::int16_t number, int height, qreal ratio = 1.0);

private:
    struct Kept {
        std::size_t size = 0;
        std::size_t hash = 0;
        QPixmap shown;
    };

    std::string bitmapDir_;
    std::map<std::int16_t, std::string> paths_;
    // By picture number and height in device pixels.
    std::map<std::pair<std::int16_t, int>, Kept> kept_;
};

} // namespace hullfinder
