#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kk::test {

// A file a save path writes, relative to the data folder.
struct SavedFile {
    QString path;
    QString holdsContentOf; // a copy of the previous version of this file; empty: itself
};

// One way the program writes its files, with two versions of content to alternate.
struct SavePath {
    QString name;
    QList<SavedFile> files;
    // Writes version 0 or 1 into the data folder (trailing "/") with the program's save code.
    std::function<bool(const QString& folder, int version)> save;
    // Reads the files with the program's readers and writes what they took into `scratch`
    // with the save code again: the same bytes there mean the reader lost nothing.
    std::function<bool(const QString& folder, const QString& scratch)> reload;
};

// Every save path of the program. A new file format adds its entry here.
const QList<SavePath>& savePaths();
const SavePath* findSavePath(const QString& name);

} // namespace kk::test
