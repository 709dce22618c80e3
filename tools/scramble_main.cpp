// kk_scramble IN.csv OUT: turns a built-in base (UTF-8 lines) into its scrambled resource.
#include "core/files.h"
#include "core/scramble.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: kk_scramble IN.csv OUT\n";
        return 2;
    }
    bool ok = false;
    QStringList lines = kk::TryToLoadFile(args.at(1), kk::FallbackCodepage::Windows1251, &ok);
    if (!ok) {
        err << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    lines.removeAll(QString());
    QString error;
    const QByteArray data = kk::scrambleBase(lines, &error);
    if (data.isEmpty()) {
        err << args.at(1) << ": " << error << "\n";
        return 1;
    }
    if (!kk::writeBinaryFile(args.at(2), data, &error)) {
        err << args.at(2) << ": " << error << "\n";
        return 1;
    }
    return 0;
}
