// Drawing a whole board and one slide step on the board's picture, with a graphics set's tiles.
#include "Graphismes.h"
#include "ImageWidget.h"
#include "Niveau.h"
#include "PeintrePlateau.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace zorvane;

namespace {

QString DossierJeu() {
    const char* d = std::getenv("ZV_JEU");
    return d ? d : "build/game";
}

void Plateau(benchmark::State& etat) {
    ImageWidget plateau(QSize(656, 492), nullptr);
    TPeintrePlateau peintre(plateau, nullptr);
    const ImagesGraphisme images = LitGraphisme(DossierJeu(), "clair", 1.0);
    peintre.Tuiles() = {QPixmap::fromImage(images.Fond), QPixmap::fromImage(images.Boule),
                        QPixmap::fromImage(images.Carre), QPixmap::fromImage(images.Zelmite),
                        QPixmap::fromImage(images.Mur)};
    TNiveau n;
    for (uint8_t x = 0; x < NbColonnes; ++x)
        for (uint8_t y = 0; y < NbLignes; ++y)
            EcritCase(n, x, y,
                      (x + y) % 3 == 0   ? CaseMur
                      : (x * y) % 5 == 1 ? CaseZelmite
                                         : CaseVide);
    for (auto _ : etat)
        peintre.Dessine(n);
}
BENCHMARK(Plateau)->Unit(benchmark::kMillisecond);

// The board's picture painted on the screen: into the window's buffer, then sent to the display.
void Ecran(benchmark::State& etat) {
    ImageWidget plateau(QSize(656, 492), nullptr);
    plateau.show();
    QApplication::processEvents();
    for (auto _ : etat) {
        plateau.repaint();
    }
}
BENCHMARK(Ecran)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
