// The board at a high-density screen's resolution: the tiles a set offers at 2x and 3x are the
// ones drawn, a set of bitmaps only is scaled smoothly, and the board image has the screen's
// pixels. Run with QT_SCALE_FACTOR=2: the board widget then has two device pixels per pixel.
#include "Graphismes.h"
#include "ImageWidget.h"
#include "PeintrePlateau.h"

#include "DossierTemporaire.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QtTest/QTest>

#include <filesystem>

using namespace zorvane;

namespace {

const QRgb Cle = qRgb(255, 0, 255);
// Each file of the fixture's set is one plain colour, so a pixel tells which file it came from.
const QRgb Bmp = qRgb(200, 40, 40), Double = qRgb(40, 200, 40), Triple = qRgb(40, 40, 200);

// A tile: plain colour with a see-through left column (the bottom-left pixel is the key).
QImage Tuile(int cote, QRgb couleur, bool png) {
    QImage image(cote, cote, png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(couleur);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote / 8 + 1; ++x)
            image.setPixel(x, y, png ? qRgba(0, 0, 0, 0) : Cle);
    return image;
}

class Ensemble {
  public:
    explicit Ensemble(const QString& dossier) : graphics_(dossier + "/Graphics") {
        QDir().mkpath(graphics_.path());
    }
    // The five bitmaps, and the variants at each of `echelles` (PNG, 2 green, 3 blue).
    void ecris(std::initializer_list<int> echelles) const {
        QImage fond(656, 492, QImage::Format_RGB32);
        fond.fill(Bmp);
        fond.save(graphics_.filePath("essaif.bmp"), "BMP");
        for (char fin : {'b', 'c', 'e', 'm'})
            Tuile(41, Bmp, false).save(graphics_.filePath(QString("essai") + fin + ".bmp"), "BMP");
        for (int e : echelles) {
            const QRgb c = e == 2 ? Double : Triple;
            QImage grand(656 * e, 492 * e, QImage::Format_RGB32);
            grand.fill(c);
            grand.save(variante('f', e), "PNG");
            for (char fin : {'b', 'c', 'e', 'm'})
                Tuile(41 * e, c, true).save(variante(fin, e), "PNG");
        }
    }
    QString variante(char fin, int echelle) const {
        return graphics_.filePath(QString("essai%1@%2x.png").arg(fin).arg(echelle));
    }

  private:
    QDir graphics_;
};

QRgb Centre(const QPixmap& p) {
    const QImage i = p.toImage();
    return i.pixel(i.width() - 2, i.height() / 2) | 0xFF000000u;
}

} // namespace

class TestPeintre : public QObject {
    Q_OBJECT
  private slots:
    void choixDesTuiles_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("variantes");
        QTest::addColumn<int>("cote");
        QTest::addColumn<uint>("couleur");
        QTest::newRow("ratio 1: the bitmap") << 1.0 << true << 41 << uint(Bmp);
        QTest::newRow("ratio 2: the 2x tile") << 2.0 << true << 82 << uint(Double);
        QTest::newRow("ratio 3: the 3x tile") << 3.0 << true << 123 << uint(Triple);
        QTest::newRow("ratio 1.5: the 2x tile, scaled down") << 1.5 << true << 62 << uint(Double);
        QTest::newRow("ratio 2.5: the 3x tile, scaled down") << 2.5 << true << 103 << uint(Triple);
        QTest::newRow("ratio 4: the 3x tile, scaled up") << 4.0 << true << 164 << uint(Triple);
        QTest::newRow("ratio 2, bitmaps only") << 2.0 << false << 82 << uint(Bmp);
    }
    void choixDesTuiles() {
        QFETCH(double, ratio);
        QFETCH(bool, variantes);
        QFETCH(int, cote);
        QFETCH(uint, couleur);
        zorvane::test::DossierTemporaire d;
        const QString dossier = QString::fromStdString(d.chemin().string());
        Ensemble(dossier).ecris(variantes ? std::initializer_list<int>{2, 3}
                                          : std::initializer_list<int>{});
        for (const char fin : {'b', 'm'}) {
            const QPixmap tuile = ChargeBitmap(dossier, "essai", fin, fin == 'b', ratio);
            QCOMPARE(tuile.size(), QSize(cote, cote));
            QCOMPARE(tuile.deviceIndependentSize(), QSizeF(41, 41));
            QCOMPARE(Centre(tuile), QRgb(couleur));
        }
        const QPixmap fond = ChargeBitmap(dossier, "essai", 'f', false, ratio);
        QCOMPARE(fond.deviceIndependentSize(), QSizeF(656, 492));
        QCOMPARE(Centre(fond), QRgb(couleur));
    }

    // A variant that is not exactly 2 or 3 times the bitmap, or not a picture, is not used.
    void varianteIgnoree_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("80 x 80") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("\x89PNG garbage");
    }
    void varianteIgnoree() {
        QFETCH(QByteArray, contenu);
        zorvane::test::DossierTemporaire d;
        const QString dossier = QString::fromStdString(d.chemin().string());
        const Ensemble ensemble(dossier);
        ensemble.ecris({});
        if (contenu.isEmpty()) {
            Tuile(80, Double, true).save(ensemble.variante('m', 2), "PNG");
        } else {
            QFile f(ensemble.variante('m', 2));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        const QPixmap mur = ChargeBitmap(dossier, "essai", 'm', false, 2.0);
        QCOMPARE(mur.size(), QSize(82, 82));
        QCOMPARE(Centre(mur), Bmp);
    }

    // A set of bitmaps only, at 2 and 1.5: blended, never repeated pixels (a sharp edge gets
    // in-between shades), and the see-through colour never bleeds into the edges.
    void bitmapsMisALEchelleEnDouceur() {
        zorvane::test::DossierTemporaire d;
        const QString dossier = QString::fromStdString(d.chemin().string());
        Ensemble(dossier).ecris({});
        for (const double ratio : {2.0, 1.5}) {
            const QImage boule = ChargeBitmap(dossier, "essai", 'b', true, ratio).toImage();
            bool nuance = false;
            for (int y = 0; y < boule.height(); ++y)
                for (int x = 0; x < boule.width(); ++x) {
                    const QColor c = boule.pixelColor(x, y);
                    nuance |= c.alpha() > 0 && c.alpha() < 255;
                    // An edge blended with the key's colour would turn to magenta.
                    if (c.alpha() >= 64)
                        QVERIFY2(qAbs(c.blue() - 40) <= 4 && qAbs(c.red() - 200) <= 4,
                                 qPrintable(QString("pixel %1,%2 is %3")
                                                .arg(x)
                                                .arg(y)
                                                .arg(c.name(QColor::HexArgb))));
                }
            QVERIFY(nuance);
            QCOMPARE(boule.pixelColor(0, boule.height() - 1).alpha(), 0);
        }
    }

    // The board at two device pixels per pixel shows the 2x tiles, each on its own 82 x 82
    // square of the screen's pixels.
    void plateauEnDoubleResolution() {
        QWidget fenetre;
        ImageWidget plateau(QSize(656, 492), &fenetre);
        QCOMPARE(plateau.image().devicePixelRatio(), 2.0);
        QCOMPARE(plateau.image().size(), QSize(1312, 984));
        TPeintrePlateau peintre(plateau, nullptr);
        QCOMPARE(peintre.Ratio(), 2.0);

        zorvane::test::DossierTemporaire d;
        const QString dossier = QString::fromStdString(d.chemin().string());
        const Ensemble ensemble(dossier);
        ensemble.ecris({2});
        QImage fond(1312, 984, QImage::Format_RGB32);
        fond.fill(qRgb(90, 90, 90));
        fond.save(ensemble.variante('f', 2), "PNG");
        TTuiles& t = peintre.Tuiles();
        t.Fond = ChargeBitmap(dossier, "essai", 'f', false, peintre.Ratio());
        t.Boule = ChargeBitmap(dossier, "essai", 'b', true, peintre.Ratio());
        t.Carre = ChargeBitmap(dossier, "essai", 'c', true, peintre.Ratio());
        t.Zelmite = ChargeBitmap(dossier, "essai", 'e', true, peintre.Ratio());
        t.Mur = ChargeBitmap(dossier, "essai", 'm', false, peintre.Ratio());

        TNiveau niveau;
        EcritCase(niveau, 3, 4, CaseMur);
        EcritCase(niveau, 5, 6, CaseBoule);
        EcritCase(niveau, 7, 8, CaseCarre);
        peintre.Dessine(niveau);
        const QImage image = plateau.image().toImage();
        QCOMPARE(image.size(), QSize(1312, 984));
        // Cell (3, 4): 82 device pixels of the 2x wall, from its see-through column to its edge.
        QCOMPARE(image.pixel(3 * 82 + 11, 4 * 82), qRgb(40, 200, 40));
        QCOMPARE(image.pixel(3 * 82 + 81, 4 * 82 + 81), qRgb(40, 200, 40));
        QCOMPARE(image.pixel(3 * 82 - 1, 4 * 82 + 40), qRgb(90, 90, 90));
        QCOMPARE(image.pixel(4 * 82, 4 * 82 + 40), qRgb(90, 90, 90));
        // The ball's see-through column shows the background; its body is the 2x tile's.
        QCOMPARE(image.pixel(5 * 82 + 2, 6 * 82 + 40), qRgb(90, 90, 90));
        QCOMPARE(image.pixel(5 * 82 + 60, 6 * 82 + 40), qRgb(40, 200, 40));

        // One cell redrawn (a slide's step) takes the background's own 2x pixels.
        peintre.DessineCase(3, 4, nullptr);
        QCOMPARE(plateau.image().toImage().pixel(3 * 82 + 40, 4 * 82 + 40), qRgb(90, 90, 90));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestPeintre test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_peintre.moc"
