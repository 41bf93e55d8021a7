// The game's bitmaps are uncompressed 24-bit BMP files: this reads those in one pass over the
// bytes, several times faster than the general image reader on a board's background. Any other
// bitmap, or one whose header and size do not agree, is left to the general reader.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zorvane {

// The picture of an uncompressed 24-bit BMP file's bytes, as the general reader gives it (32-bit
// RGB); a null image for any other file.
QImage LitBitmap24(const QByteArray& octets);

} // namespace zorvane
