#pragma once

#include "core/textgrid.h"
#include "foods/measures.h"

#include <QString>

namespace kk {

// The grids of the portions window: the general measures and the portions of one chosen
// product, each with a header row and the columns name, weight and the delete mark.
class PortionEditor {
public:
    enum Col { Name = 0, Weight = 1, Delete = 2, Count = 3 };

    enum class AddStatus {
        Ignored,  // no name: nothing happens
        NeedName, // "Сперва нужно дать название порции."
        NeedProduct, // "Не выбран продукт для которого добавляется порция."
        BadProduct, // the product's name cannot be a file name
        NeedWeight, // "Сперва нужно заполнить вес."
        Added,
    };

    PortionEditor();

    TextGrid general;  // "Мера", "Вес"
    TextGrid portions; // "Порция", "Вес"
    QString product;   // the product chosen in the window

    // The window opened from the meals page: "meri.csv" fills the general grid.
    void openFromFile(const QString& dataFolder);
    // The window opened from the mixer: the general measures in memory fill the grid.
    void openFrom(const MeasureList& measures);
    // Another product chosen: its portion file fills the portion grid. With `aside`, a file
    // with lines the grid cannot hold is first kept whole beside it (the grid is saved back).
    void chooseProduct(const QString& dataFolder, const QString& name, const SetAsideTo* aside = nullptr);

    AddStatus addGeneral(const QString& name, const QString& weight);
    AddStatus addPortion(const QString& name, const QString& weight);
    // Adds the typical measures whose names the grid does not hold yet; returns how many.
    int addTypicalMeasures();
    // Removes a row that has a name; false for the header or an empty row.
    bool removeGeneral(int row);
    bool removePortion(int row);

    MeasureList generalMeasures() const;
    MeasureList productPortions() const;

    // Writes "meri.csv" and the chosen product's portion file (deleted when it has no
    // portion left). False when a file could not be written; `failedPath` and `error` say which.
    bool save(const QString& dataFolder, QString* failedPath, QString* error) const;

    static QString addStatusText(AddStatus status);
    static QString removeGeneralQuestion(const QString& name);
    static QString removePortionQuestion(const QString& name);
};

// The typical household measures offered to a user who has none yet.
MeasureList typicalMeasures();

} // namespace kk
