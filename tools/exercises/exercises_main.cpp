// kk_exercise_resource IN.tsv OUT: turns the readable exercise table (a header line, then
// name, muscles, picture, description and link separated by tabs) into the scrambled
// resource ":/exercise", one record "name;muscles;picture;description;link;" a line.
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
        err << "usage: kk_exercise_resource IN.tsv OUT\n";
        return 2;
    }
    bool ok = false;
    const QStringList lines = kk::TryToLoadFile(args.at(1), kk::FallbackCodepage::Windows1251, &ok);
    if (!ok || lines.isEmpty()) {
        err << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    QStringList records;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (fields.size() != 5 || lines.at(i).contains(QLatin1Char(';'))) {
            err << args.at(1) << " line " << i + 1 << ": expected five tab-separated fields without \";\"\n";
            return 1;
        }
        records.append(fields.join(QLatin1Char(';')) + QLatin1Char(';'));
    }
    QString error;
    const QByteArray data = kk::scrambleBase(records, &error);
    if (data.isEmpty() || !error.isEmpty()) {
        err << args.at(1) << ": " << error << "\n";
        return 1;
    }
    if (!kk::writeBinaryFile(args.at(2), data, &error)) {
        err << args.at(2) << ": " << error << "\n";
        return 1;
    }
    return 0;
}
