#pragma once

#include "core/files.h"
#include "core/scramble.h"
#include "foods/baseloader.h"
#include "support/tempprofile.h"

#include <QHash>

namespace kk::test {

// A throw-away data folder with small built-in bases served in place of the resources.
class FoodsFixture {
public:
    FoodsFixture()
    {
        setBase(QStringLiteral("ru_base"), decodeLines(fixtureBytes(QStringLiteral("foods/ru_small.csv"))));
        setBase(QStringLiteral("en_base"), decodeLines(fixtureBytes(QStringLiteral("foods/en_small.csv"))));
    }

    void setBase(const QString& name, const QStringList& lines) { bases.insert(name, scrambleBase(lines)); }
    // Writes a data-folder file as UTF-8 with byte-order mark.
    void putLines(const QString& relative, const QStringList& lines) const
    {
        data.put(relative, encodeLines(lines));
    }

    LoadBaseOptions options(bool ru = true, bool en = true) const
    {
        LoadBaseOptions o;
        o.dataFolder = data.folder();
        o.baseRu = ru;
        o.baseUsda = en;
        o.source = [this](const QString& name) { return bases.value(name); };
        return o;
    }

    LoadBaseResult load(ProductBase& base, bool ru = true, bool en = true) const
    {
        return loadbase(base, options(ru, en));
    }

    TempData data;
    QHash<QString, QByteArray> bases;
};

// The names of a grid's rows below the header, in order.
inline QStringList columnOf(const TextGrid& grid, int column)
{
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r)
        out.append(grid.cell(r, column));
    return out;
}

} // namespace kk::test
