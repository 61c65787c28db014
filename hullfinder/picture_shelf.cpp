#include "hullfinder/picture_shelf.h"

#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "shipcard/game_picture.h"

#include <functional>
#include <string_view>

namespace hullfinder {

void PictureShelf::lookUp(const std::string& bitmapDir, const std::vector<std::int16_t>& numbers) {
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

QPixmap PictureShelf::picture(std::int16_t number, int height) {
    const auto path = paths_.find(number);
    const shipcard::PictureBytes read = shipcard::ReadPictureBytes(
        path != paths_.end() ? path->second : gamedata::PicturePath(bitmapDir_, number));
    const std::size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    Kept& kept = kept_[{number, height}];
    if (kept.shown.isNull() || kept.size != read.bytes.size() || kept.hash != hash) {
        const QPixmap full = shipcard::DecodePicture(read);
        kept = {read.bytes.size(), hash,
                full.height() > height ? full.scaledToHeight(height, Qt::SmoothTransformation)
                                       : full};
    }
    return kept.shown;
}

} // namespace hullfinder
