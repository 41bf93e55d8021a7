// The one-pass reader of the game's bitmaps (uncompressed 24-bit BMP) gives what the general
// reader gives, and leaves every other or inconsistent file to it.
#include "Bitmap24.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QtTest/QTest>

using namespace zorvane;

namespace {

// A picture whose pixels all differ, so a row or a channel out of place shows.
QImage Motif(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 50, (x + y) * 20 + 7));
    return image;
}

QByteArray EnBmp(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

void Ecrit32(QByteArray& o, int at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        o[at + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

// The same 24-bit file with its rows stored top-down (a negative height).
QByteArray DeHautEnBas(const QByteArray& bas, int largeur, int hauteur) {
    QByteArray o = bas;
    const int debut = 54, pas = (largeur * 3 + 3) / 4 * 4;
    for (int y = 0; y < hauteur; ++y)
        o.replace(debut + y * pas, pas, bas.mid(debut + (hauteur - 1 - y) * pas, pas));
    Ecrit32(o, 22, -hauteur);
    return o;
}

} // namespace

class TestBitmaps : public QObject {
    Q_OBJECT
  private slots:
    void commeLeLecteurGeneral_data() {
        QTest::addColumn<QByteArray>("octets");
        // Widths with every padding of a row: 0 to 3 bytes.
        for (int largeur : {4, 5, 6, 7})
            QTest::newRow(qPrintable(QString("largeur %1").arg(largeur)))
                << EnBmp(Motif(largeur, 3));
        QTest::newRow("de haut en bas") << DeHautEnBas(EnBmp(Motif(5, 3)), 5, 3);
    }
    void commeLeLecteurGeneral() {
        QFETCH(QByteArray, octets);
        QCOMPARE(octets[28], char(24)); // the general writer's bitmaps are 24-bit
        const QImage lue = LitBitmap24(octets);
        QVERIFY(!lue.isNull());
        QCOMPARE(lue, QImage::fromData(octets, "BMP"));
    }

    // Another kind of bitmap, or a header that the file does not bear out: left alone.
    void laisseLesAutres_data() {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bon = EnBmp(Motif(5, 3));
        QTest::newRow("256 couleurs")
            << EnBmp(Motif(5, 3).convertToFormat(QImage::Format_Indexed8));
        QTest::newRow("tronque") << bon.left(bon.size() - 1);
        QTest::newRow("entete seul") << bon.left(54);
        QByteArray o = bon;
        o[30] = 1; // compressed
        QTest::newRow("compresse") << o;
        o = bon;
        Ecrit32(o, 18, 100000); // wider than the file holds
        QTest::newRow("trop large") << o;
        o = bon;
        Ecrit32(o, 22, 0);
        QTest::newRow("sans lignes") << o;
        o = bon;
        Ecrit32(o, 10, bon.size()); // the pixels after the end
        QTest::newRow("pixels au-dela") << o;
        o = bon;
        Ecrit32(o, 10, 20); // the pixels inside the header
        QTest::newRow("pixels dans l'entete") << o;
        o = bon;
        o[0] = 'X';
        QTest::newRow("pas un BMP") << o;
    }
    void laisseLesAutres() {
        QFETCH(QByteArray, octets);
        QVERIFY(LitBitmap24(octets).isNull());
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    TestBitmaps test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bitmaps.moc"
