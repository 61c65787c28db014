#pragma once

// Pictures as PNG files, written quickly: the pages that carry every card
// write a hundred of them at once.

#include <QByteArray>
#include <QImage>

#include <memory>

namespace shipcard {

// Writes pictures as PNG files, keeping its deflate state and buffers from
// one picture to the next: one writer for each thread that writes. Every
// form is lossless: a picture of at most 256 colours is indexed (a palette in
// the order the colours first appear, with their opacities when any is not
// opaque; a small picture is written RGB instead when that is smaller), else
// RGB when every pixel is opaque, else RGBA; 8 bits a channel or index, rows
// unfiltered, deflated at zlib's fastest level. The same picture always gives
// the same bytes.
class PngWriter {
public:
    PngWriter();
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    QByteArray write(const QImage& image);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The picture as the bytes of a PNG file, by a writer of its own.
QByteArray PngBytes(const QImage& image);

} // namespace shipcard
