#pragma once

#include "core/opresult.h"
#include "foods/baseloader.h"
#include "foods/mixer.h"
#include "foods/onlinesearch.h"
#include "foods/productbase.h"
#include "foods/productsedit.h"

#include <QObject>

namespace kk {

class PortionEditor;
struct Session;

// What an operation of the product tables changed, for the windows that show them.
enum class ProductChange {
    Tables,   // loaded again or replaced as a whole: everything is shown again
    BaseRow,  // one row of the base table (`row`)
    UserRow,  // one row of the user table (`row`)
    UserRows, // rows of the user table came, went or moved
    Prices,   // the price list
    Measures, // the general measures or a product's portions
    Saved,    // the user table was written; its rows are as they were
};

// What the profile's save does with an unsaved user table.
enum class UnsavedProducts {
    Leave, // "Сохранить" of the main menu: the table waits for its own "Сохранить"
    Ask,   // closing and switching ask whether to keep the products
    Keep,  // a newer copy takes over: they are written without asking
};

// The owner of the product tables of the open profile: the built-in base with the
// corrections of built-in products, the user base with its recipes, the prices and the
// measures. Windows read it and call its operations; each operation checks, changes, writes
// its file (or marks the user table unsaved, to be written by "Сохранить", the question on
// leaving or the profile's save) and emits `changed` once.
class ProductTables : public QObject {
    Q_OBJECT
public:
    explicit ProductTables(Session& session, QObject* parent = nullptr);

    const ProductBase& base() const { return m_base; }
    // The tables for code that still changes them in place; new code calls the operations.
    ProductBase& rawBase() { return m_base; }
    bool loaded() const { return !m_base.baseNames.isEmpty(); }
    bool userTableUnsaved() const { return m_base.userTableUnsaved; }

    // Where the load reports its progress (the loading window).
    void setProgress(LoadProgress progress) { m_progress = std::move(progress); }
    // Where the built-in bases come from: the program's resources unless given.
    void setBaseSource(BaseSource source) { m_source = std::move(source); }
    LoadBaseOptions loadOptions() const;

    // The profile's share: loads the bases at the first log-in after a start or a switch.
    void loadForProfile();
    using Unsaved = UnsavedProducts;
    // Writes the corrections of built-in products and settles the unsaved user table. The
    // error text of every file not written.
    std::optional<QString> saveForProfile(Unsaved rule);
    // The next profile may choose other built-in bases: they load again at its log-in.
    void closeProfile();

    // "Отменить": the user table's changes go and both tables load again.
    void reload();
    // Leaving the page with unsaved products: asks whether to save them; "no" gives them
    // up (and the tables load again when `reloadOnCancel`).
    OpResult settleUnsaved(bool reloadOnCancel);

    // A typed cell of the base table: a correction of a built-in product.
    OpResult correctBuiltin(int row, int col, const QString& text);
    // "Отменить редактирование": the product's correction goes, its file is written and the
    // built-in base loads again; user products typed since the last save are kept.
    OpResult undoCorrection(const QString& name);

    // "Добавить": checks, reports to the server and appends the product (unsaved).
    // `focus` tells which field a refusal points at.
    OpResult addProduct(NewProduct& input, const NewProductEnv& env, NewProductField* focus = nullptr);
    // A typed cell of the user table (unsaved); a renamed product's recipe follows at once.
    OpResult changeUserCell(int row, int col, const QString& text);
    // The delete icon: the product goes and its recipe is set aside until the next write.
    OpResult deleteUserProduct(int row);
    // "Удалить" of selected rows and "Очистить все".
    void deleteUserRows(const QList<int>& rows);
    void clearUserTable();
    // "Сохранить": writes "userbase.csv".
    OpResult saveUserTable();
    // A header click: the rows below the header sorted by the column.
    void sortBaseTable(int col, bool ascending);
    OpResult sortUserTable(int col, bool ascending);
    // The additional column's header as the options name it.
    void setExtraColumnName(const QString& name);

    // "Импортировать базу": merges the file into the user base and writes it. Done with
    // the report for the user in `message`.
    OpResult importUserBase(const QString& file);
    // "Экспортировать базу": unsaved products are written first, then the file is copied.
    OpResult exportUserBase(const QString& target);
    bool hasUserBaseFile() const;

    // "Добавить в избранное" of a table row: "favorit.ini" of the profile is written.
    OpResult addFavourite(const QString& name);

    // The products offered for a typed ingredient name (the search keeps its folded names).
    Suggestions suggestions(const QString& text, bool noSharedBase);
    // Values per 100 g of a product of either table.
    std::optional<Per100> valuesOf(const QString& name);

    // "Сохранить блюдо": the recipe file and the dish as a user product, written at once.
    DishSaveResult saveDish(const Mixer& mixer, const DishInput& dish);

    // A product taken from the online search: appended to the user table and written at once
    // (the unsaved flag stays as it was). A failed write leaves the product in the table.
    OpResult addOnlineProduct(const OnlineProduct& product);

    // "Сохранить изменения" of the prices window: "data/prices.ini" is written.
    OpResult setPrices(const PriceList& prices);

    // The portions window closed: "meri.csv" and the product's portions are written and
    // the measures load again with the portions of `chosenProduct`.
    OpResult savePortions(const PortionEditor& editor, const QString& chosenProduct);

Q_SIGNALS:
    // `row` for BaseRow and UserRow, else -1.
    void changed(kk::ProductChange what, int row);

private:
    QString dataFolder() const;
    // Loads both tables; corrections made since the last write are written first.
    void loadAgain();
    QString discardUserChanges();
    void notify(ProductChange what, int row = -1) { Q_EMIT changed(what, row); }

    Session& m_session;
    ProductBase m_base;
    LoadProgress m_progress;
    BaseSource m_source;
};

} // namespace kk
