/*
 * Hands out game pictures sized for a row, keeping each decoded one by picture number and device
 * height. lookUp sets the paths; picture then reads the file's bytes and decodes them only when
 * their size or hash differs from the kept entry's. The pixmaps handed out share their data with
 * the kept one, which is how forgetUnshown sees that a picture is still in use.
 */
#include "hullfinder/picture_shelf.h"

#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "shipcard/game_picture.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace hullfinder {

namespace {

// At least 1, so that no picture is scaled to nothing; 20 at ratio 1.5 gives 30.
int DeviceHeight(int height, qreal ratio) {
    return std::max(1, qRound(height * ratio));
}

} // namespace

void PictureShelf::lookUp(const std::string& bitmapDir, const std::vector<std::int16_t>& numbers) {
    forgetUnshown();
    bitmapDir_ = bitmapDir;
    paths_.clear();
    const gamedata::ListingsKept oneListingEach;
    for (const std::int16_t number : numbers) {
        if (!paths_.contains(number)) {
            paths_.emplace(number,
                           gamedata::ResolveNameCase(gamedata::PicturePath(bitmapDir, number)));
        }
    }
}

void PictureShelf::forgetUnshown() {
    // A pixmap not shared with any other is the shelf's own copy alone.
    std::erase_if(kept_, [](const auto& entry) { return entry.second.shown.isDetached(); });
}

bool PictureShelf::keeps(std::int16_t number, int height, qreal ratio) const {
    return kept_.contains({number, DeviceHeight(height, ratio)});
}

QPixmap PictureShelf::picture(std::int16_t number, int height, qreal ratio) {
    // A number lookUp was not given still gets a path, without the search for its name's letter
    // case.
    const auto path = paths_.find(number);
    const shipcard::PictureBytes read = shipcard::ReadPictureBytes(
        path != paths_.end() ? path->second : gamedata::PicturePath(bitmapDir_, number));
    const std::size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    const int deviceHeight = DeviceHeight(height, ratio);
    // A new key gets an empty entry, whose null pixmap forces the decoding below.
    Kept& kept = kept_[{number, deviceHeight}];
    if (kept.shown.isNull() || kept.size != read.bytes.size() || kept.hash != hash) {
        const QPixmap full = shipcard::DecodePicture(read);
        QPixmap shown = full;
        if (full.height() > height) {
            // As many of its own pixels as the screen shows in `height`
            // logical ones, never more than it has.
            if (full.height() > deviceHeight) {
                shown = full.scaledToHeight(deviceHeight, Qt::SmoothTransformation);
            }
            // For height 20 at ratio 2, a picture 100 high is scaled to 40 and gets ratio 2; one
            // 30 high keeps its pixels and gets 1.5. Both stand 20 logical pixels high.
            shown.setDevicePixelRatio(static_cast<qreal>(shown.height()) / height);
        }
        kept = {read.bytes.size(), hash, shown};
    }
    return kept.shown;
}

} // namespace hullfinder
