#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kk::test {

// A throw-away data folder ("/" at the end) with helpers to place fixture files in it.
class TempData {
public:
    TempData();
    bool isValid() const { return m_dir.isValid(); }
    QString folder() const; // with trailing "/"
    QString path(const QString& relative) const { return folder() + relative; }
    // Writes raw bytes; creates parent folders.
    void put(const QString& relative, const QByteArray& bytes) const;
    QByteArray bytes(const QString& relative) const;
    // Copies a file or folder from tests/fixtures.
    void copyFixture(const QString& fixture, const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

QString fixturePath(const QString& relative);
QByteArray fixtureBytes(const QString& relative);

} // namespace kk::test
