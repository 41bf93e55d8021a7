#include "VerificationEnFond.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <exception>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zorvane {

namespace {

// Called on a solving thread: it gives way to the window's thread, which then gets a processor as
// soon as an event wakes it instead of waiting for the solver's time slice. The solver's bounds
// are in its own processor time: a check answers the same, only later on a busy machine. (Qt's
// thread priorities change nothing under Linux's default scheduling; a thread's nice value does.)
void CedeALaFenetre() {
#ifdef __linux__
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
#endif
}

// Swallows the user's input while it lives, as a modal dialog would, without showing one.
class SaisieRetenue : public QObject {
  public:
    SaisieRetenue() { QCoreApplication::instance()->installEventFilter(this); }
    ~SaisieRetenue() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void SansBloquer(const std::function<void()>& travail) {
    std::exception_ptr erreur;
    QEventLoop attente;
    QThread* fil = QThread::create([&] {
        try {
            travail();
        } catch (...) {
            erreur = std::current_exception();
        }
    });
    QObject::connect(fil, &QThread::finished, &attente, &QEventLoop::quit);
    SaisieRetenue retenue;
    fil->start();
    attente.exec(); // returns at once when the application is quitting: the work still ends below
    fil->wait();
    delete fil;
    if (erreur)
        std::rethrow_exception(erreur);
}

ResultatSolveur ResousEnRetrait(const TNiveau& n, const OptionsSolveur& o) {
    CedeALaFenetre();
    try {
        return Resous(n, o);
    } catch (const std::exception&) { // incomplete or out of memory: nothing known
        ResultatSolveur r;
        r.verdict = VerdictSolveur::Abandon;
        return r;
    }
}

TVerificationEnFond::TVerificationEnFond(QObject* parent) : QObject(parent) {
    Options.etatsMax = 12'000'000;
    Options.dureeMax = std::chrono::seconds(30);
}

TVerificationEnFond::~TVerificationEnFond() {
    for (auto& [fil, tache] : fils_)
        tache->annulee = true;
    for (auto& [fil, tache] : fils_) {
        fil->wait();
        delete fil;
    }
}

void TVerificationEnFond::Annule() {
    if (courante_)
        courante_->annulee = true;
    courante_.reset();
}

void TVerificationEnFond::Lance(const TNiveau& n) {
    Annule();
    auto tache = std::make_shared<Tache>();
    courante_ = tache;
    OptionsSolveur o = Options;
    o.annulation = &tache->annulee;
    // The thread only posts to this object, which outlives it (the destructor waits), and an
    // answer is taken only while its check is still the current one.
    o.progression = [this, tache](const ProgressionSolveur& p) {
        QMetaObject::invokeMethod(
            this,
            [this, tache, p] {
                if (courante_ == tache)
                    emit Progression(p);
            },
            Qt::QueuedConnection);
    };
    QThread* fil = QThread::create([this, n, o, tache] {
        const ResultatSolveur r = ResousEnRetrait(n, o);
        QMetaObject::invokeMethod(
            this,
            [this, tache, n, r] {
                if (courante_ != tache)
                    return;
                courante_.reset();
                emit Terminee(n, r);
            },
            Qt::QueuedConnection);
    });
    fils_.emplace_back(fil, tache);
    connect(fil, &QThread::finished, this, [this, fil] {
        for (auto it = fils_.begin(); it != fils_.end(); ++it)
            if (it->first == fil) {
                fils_.erase(it);
                break;
            }
        fil->deleteLater();
    });
    fil->start();
}

} // namespace zorvane
