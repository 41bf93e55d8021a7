// The measuring tools run the game in a copy of its folder, so that a run never changes the
// folder measured.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace zorvane {

// Copies the folder `source` into `cible`, hidden files and sub-folders included.
inline bool CopieDossier(const QString& source, const QString& cible) {
    QDir().mkpath(cible);
    for (const QFileInfo& f :
         QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString vers = cible + "/" + f.fileName();
        if (f.isDir() ? !CopieDossier(f.filePath(), vers) : !QFile::copy(f.filePath(), vers))
            return false;
    }
    return true;
}

} // namespace zorvane
