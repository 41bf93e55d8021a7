#include "Bitmap24.h"

#include <cstdint>
#include <cstdlib>

namespace zorvane {

namespace {

constexpr int64_t TailleMax = 16384; // pixels of a side: larger is not a tile set's picture

uint32_t Mot32(const QByteArray& o, int at) {
    const auto* p = reinterpret_cast<const uint8_t*>(o.constData()) + at;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Mot16(const QByteArray& o, int at) {
    const auto* p = reinterpret_cast<const uint8_t*>(o.constData()) + at;
    return uint16_t(p[0] | p[1] << 8);
}

} // namespace

QImage LitBitmap24(const QByteArray& octets) {
    // The file header (14 bytes), then an information header of 40 bytes or more.
    if (octets.size() < 54 || octets[0] != 'B' || octets[1] != 'M')
        return {};
    const int64_t debut = Mot32(octets, 10), entete = Mot32(octets, 14);
    const int64_t largeur = int32_t(Mot32(octets, 18)), hauteur = int32_t(Mot32(octets, 22));
    if (entete < 40 || Mot16(octets, 26) != 1 || Mot16(octets, 28) != 24 || Mot32(octets, 30) != 0)
        return {};
    const int64_t lignes = std::abs(hauteur);
    if (largeur <= 0 || largeur > TailleMax || lignes == 0 || lignes > TailleMax)
        return {};
    const int64_t pas = (largeur * 3 + 3) / 4 * 4; // rows are padded to 4 bytes
    if (debut < 14 + entete || debut + pas * lignes > octets.size())
        return {};
    QImage image(int(largeur), int(lignes), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Rows are stored bottom-up, or top-down when the height is negative; pixels as B, G, R.
    const auto* donnees = reinterpret_cast<const uint8_t*>(octets.constData()) + debut;
    for (int64_t y = 0; y < lignes; ++y) {
        const uint8_t* source = donnees + pas * (hauteur > 0 ? lignes - 1 - y : y);
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (int64_t x = 0; x < largeur; ++x, source += 3)
            ligne[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

} // namespace zorvane
