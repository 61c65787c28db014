#pragma once

#include <QImage>

#include <filesystem>

namespace demo {

// Hull pictures are 60-120 pixels wide and 40-96 tall, race pictures 60-110
// by 50-88; the size follows from the picture number. Each shows its number.
QImage HullPicture(int pictureNumber);
QImage RacePicture(int pictureNumber, int race, bool seal);
QImage TitlePicture(); // picture 1

// Writes KAV<n>.BMP into `bmpFolder` for the title, both pictures of every
// race, every picture a hull record names, and 152 and 153, which the
// programs show for hulls 104 and 105. Throws std::runtime_error on failure.
void WriteAllPictures(const std::filesystem::path& bmpFolder);

} // namespace demo
