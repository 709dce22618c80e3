// kk_scramble IN.csv OUT: turns a built-in base (UTF-8 lines) into its scrambled resource.
// kk_scramble --sorted IN OUT: the same, the lines first put in the order the program
// shows them (LocaleOrder), so the program need not sort the base when it loads it.
// kk_scramble --cp1251 IN OUT: converts a UTF-8 text to Windows-1251 (the phrases).
#include "core/cp1251.h"
#include "core/files.h"
#include "core/scramble.h"
#include "foods/localeorder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    const bool plain = args.size() == 4 && args.at(1) == QLatin1String("--cp1251");
    const bool sorted = args.size() == 4 && args.at(1) == QLatin1String("--sorted");
    if (args.size() != 3 && !plain && !sorted) {
        err << "usage: kk_scramble [--cp1251 | --sorted] IN OUT\n";
        return 2;
    }
    const QString in = args.at(args.size() - 2);
    const QString out = args.at(args.size() - 1);
    bool ok = false;
    QStringList lines = kk::TryToLoadFile(in, kk::FallbackCodepage::Windows1251, &ok);
    if (!ok) {
        err << "cannot read " << in << "\n";
        return 1;
    }
    lines.removeAll(QString());
    if (sorted)
        kk::LocaleOrder().sort(lines);
    QString error;
    QByteArray data;
    if (plain) {
        data = kk::cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), &ok);
        if (!ok)
            error = QStringLiteral("a character has no Windows-1251 byte");
    } else {
        data = kk::scrambleBase(lines, &error);
    }
    if (data.isEmpty() || !error.isEmpty()) {
        err << in << ": " << error << "\n";
        return 1;
    }
    if (!kk::writeBinaryFile(out, data, &error)) {
        err << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}
