/*
 * Operations of the product tables of the open profile: each one calls a free function of the
 * product code on `m_base`, turns its result into an OpResult (failures worded by
 * writeFailureText) and emits `changed` through notify when the tables changed. Loading goes
 * through loadOptions, built afresh from the session's settings, and loadAgain, which writes
 * pending corrections of built-in products before loadbase reads them back. The unsaved user table
 * is settled in one of two ways: saveUserProducts writes it, or discardUserChanges drops it, and
 * each recipe file that cannot be moved back becomes one line of error text.
 */
#include "foods/producttables.h"

#include "core/datafolder.h"
#include "core/gridsort.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "foods/favourites.h"
#include "foods/portioneditor.h"
#include "foods/userbase.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

ProductTables::ProductTables(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

QString ProductTables::dataFolder() const
{
    return m_session.dataFolder;
}

LoadBaseOptions ProductTables::loadOptions() const
{
    LoadBaseOptions options;
    options.dataFolder = m_session.dataFolder;
    options.baseRu = m_session.settings.baseRu;
    options.baseUsda = m_session.settings.baseUsda;
    options.extraColumnHeader = m_session.settings.extraColumnName;
    options.fallback = fallbackCodepage(m_session);
    options.progress = m_progress;
    options.source = m_source;
    // The clock is read at every call, so each load gets the time of that load.
    options.aside = {&m_session.prompts, m_session.clock.now()};
    return options;
}

void ProductTables::loadForProfile()
{
    // loaded() holds while baseNames is non-empty; only closeProfile clears them, so repeated
    // log-ins of one profile keep the tables in memory.
    if (loaded())
        return;
    // The flag is cleared before loading, so a profile never starts with the previous profile's
    // unsaved question.
    m_base.userTableUnsaved = false;
    loadbase(m_base, loadOptions());
    notify(ProductChange::Tables);
}

std::optional<QString> ProductTables::saveForProfile(Unsaved rule)
{
    QStringList failures;
    // Leave skips the user table entirely; Ask answered "no" discards; Ask answered "yes" and Keep
    // both write it.
    if (m_base.userTableUnsaved && rule != Unsaved::Leave) {
        if (rule == Unsaved::Ask && !m_session.prompts.confirm(productmsg::Unsaved)) {
            const QString discarded = discardUserChanges();
            if (!discarded.isEmpty())
                failures.append(discarded);
        } else {
            QString error;
            if (saveUserProducts(m_base, dataFolder(), &error))
                notify(ProductChange::Saved);
            else
                failures.append(writeFailureText(userBasePath(dataFolder()), error));
        }
    }
    // Corrections of built-in products are written whenever there are any, whatever the rule.
    if (!m_base.baseEdits.isEmpty()) {
        QString error;
        if (!writeBaseEdits(dataFolder(), m_base.baseEdits, &error))
            failures.append(writeFailureText(baseEditsPath(dataFolder()), error));
    }
    // nullopt means every file was written; two failed files give two lines joined by '\n'.
    if (failures.isEmpty())
        return std::nullopt;
    return failures.join(QLatin1Char('\n'));
}

void ProductTables::closeProfile()
{
    // Only the names are cleared: loaded() turns false and the next loadForProfile reads the bases
    // again, while the tables' contents stay until then.
    m_base.baseNames.clear();
    m_base.userTableUnsaved = false;
}

QString ProductTables::discardUserChanges()
{
    QStringList failures;
    // An empty result means no recipe file failed to move back.
    for (const RecipeMoveFailure& f : kk::discardUserChanges(m_base))
        failures.append(writeFailureText(f.path, f.error));
    return failures.join(QLatin1Char('\n'));
}

void ProductTables::loadAgain()
{
    // The load reads the corrections from their file: the ones made since are written
    // first, or they would be lost.
    if (!m_base.baseEdits.isEmpty()) {
        QString error;
        if (!writeBaseEdits(dataFolder(), m_base.baseEdits, &error))
            reportWriteFailure(m_session.prompts, baseEditsPath(dataFolder()), error);
    }
    loadbase(m_base, loadOptions());
}

void ProductTables::reload()
{
    // Discarding comes before loading, so renamed or set-aside recipe files have their old names
    // again before the tables are read; failures are shown and the reload goes on.
    const QString failures = discardUserChanges();
    if (!failures.isEmpty())
        m_session.prompts.error(failures);
    loadAgain();
    notify(ProductChange::Tables);
}

OpResult ProductTables::settleUnsaved(bool reloadOnCancel)
{
    if (!m_base.userTableUnsaved)
        return OpResult::done();
    // "Yes" returns the save's own result; a failed write keeps the flag set.
    if (m_session.prompts.confirm(productmsg::Unsaved))
        return saveUserTable();
    const QString failures = discardUserChanges();
    // Without a reload, the table in memory still holds the discarded rows.
    if (reloadOnCancel) {
        loadAgain();
        notify(ProductChange::Tables);
    }
    return failures.isEmpty() ? OpResult::done() : OpResult::refused(failures);
}

OpResult ProductTables::correctBuiltin(int row, int col, const QString& text)
{
    // Refused yields a refusal without text; OverBudget carries the message about too many edits.
    switch (editBaseCell(m_base, row, col, text)) {
    case BaseEdit::Taken:
        notify(ProductChange::BaseRow, row);
        return OpResult::done();
    case BaseEdit::OverBudget:
        return OpResult::refused(productmsg::TooManyEdits);
    case BaseEdit::Refused:
        break;
    }
    return OpResult::refused();
}

OpResult ProductTables::undoCorrection(const QString& name)
{
    QString error;
    const bool written = undoBaseEdit(m_base, name, dataFolder(), &error);
    // The user's products typed since the last save stay, and so does the question about them.
    const bool unsaved = m_base.userTableUnsaved;
    const TextGrid userTable = m_base.userTable;
    const QStringList userNames = m_base.userNames;
    loadAgain();
    // Only an unsaved table is put back; a saved one equals what the load just read.
    if (unsaved) {
        m_base.userTable = userTable;
        m_base.userNames = userNames;
    }
    // The flag is set after the load in both cases, so the question about unsaved products
    // survives the reload.
    m_base.userTableUnsaved = unsaved;
    notify(ProductChange::Tables);
    // The tables are reloaded and shown even when redact.csv could not be written.
    if (!written)
        return OpResult::refused(writeFailureText(baseEditsPath(dataFolder()), error));
    return OpResult::done();
}

OpResult ProductTables::addProduct(NewProduct& input, const NewProductEnv& env, NewProductField* focus)
{
    const AddProductResult r = addNewProduct(m_base, input, env);
    // The field is written whether or not the product was added.
    if (focus)
        *focus = r.focus;
    if (!r.added)
        return OpResult::refused(); // the refusal was shown while checking
    notify(ProductChange::UserRows);
    return OpResult::done();
}

OpResult ProductTables::changeUserCell(int row, int col, const QString& text)
{
    const UserEditResult r = editUserCell(m_base, row, col, text, dataFolder());
    // Refused carries no text, for instance a blank name or a forbidden character.
    switch (r.status) {
    case UserEdit::Taken:
        notify(ProductChange::UserRow, row);
        return OpResult::done();
    case UserEdit::NameTaken:
        return OpResult::refused(productmsg::NameTaken);
    case UserEdit::RecipeNotMoved:
        return OpResult::refused(writeFailureText(r.path, r.error));
    case UserEdit::Refused:
        break;
    }
    return OpResult::refused();
}

OpResult ProductTables::deleteUserProduct(int row)
{
    const TextGrid& t = m_base.userTable;
    // Row 0 is the header, so product rows run from 1 to rowCount() - 1.
    if (row < 1 || row >= t.rowCount())
        return OpResult::refused();
    // The recipe path is looked up while the row still exists; it is used only to word a failure.
    const QString recipe = findRecipeFile(dataFolder(), recipeNameOf(t.at(row, UserCol::Name)));
    QString error;
    if (!kk::deleteUserProduct(m_base, row, dataFolder(), &error))
        return OpResult::refused(error.isEmpty() ? QString() : writeFailureText(recipe, error));
    notify(ProductChange::UserRows);
    return OpResult::done();
}

void ProductTables::deleteUserRows(const QList<int>& rows)
{
    kk::deleteUserRows(m_base, rows);
    notify(ProductChange::UserRows);
}

void ProductTables::clearUserTable()
{
    kk::clearUserTable(m_base);
    notify(ProductChange::UserRows);
}

OpResult ProductTables::saveUserTable()
{
    QString error;
    if (!saveUserProducts(m_base, dataFolder(), &error))
        return OpResult::refused(writeFailureText(userBasePath(dataFolder()), error));
    notify(ProductChange::Saved);
    return OpResult::done();
}

void ProductTables::sortBaseTable(int col, bool ascending)
{
    // The name column sorts as text, every other column as numbers.
    sortBelowHeader(m_base.baseTable, col, col == int(BaseCol::Name) ? SortKey::Text : SortKey::Number,
                    ascending);
    notify(ProductChange::Tables);
}

OpResult ProductTables::sortUserTable(int col, bool ascending)
{
    // Rows below the header: a name sort needs at least 3 of them, a value sort at least 2. With 2
    // products, sorting by Kcal proceeds but sorting by name is refused. Columns other than
    // Protein..Kcal and Extra never sort.
    const int dataRows = m_base.userTable.rowCount() - 1;
    SortKey key = SortKey::Number;
    if (col == int(UserCol::Name)) {
        if (dataRows < 3)
            return OpResult::refused();
        key = SortKey::Text;
    } else if ((col < int(UserCol::Protein) || col > int(UserCol::Kcal)) && col != int(UserCol::Extra)) {
        return OpResult::refused();
    } else if (dataRows < 2) {
        return OpResult::refused();
    }
    sortBelowHeader(m_base.userTable, col, key, ascending);
    notify(ProductChange::UserRows);
    return OpResult::done();
}

void ProductTables::setExtraColumnName(const QString& name)
{
    // Row 0 is the header; a table without rows (not yet loaded) is left alone. No change is
    // emitted.
    if (m_base.baseTable.rowCount() > 0)
        m_base.baseTable.set(0, BaseCol::Extra, name);
    if (m_base.userTable.rowCount() > 0)
        m_base.userTable.set(0, UserCol::Extra, name);
}

OpResult ProductTables::importUserBase(const QString& file)
{
    const ImportResult r = kk::importUserBase(m_base, file, dataFolder(), fallbackCodepage(m_session));
    // A file that cannot be read changes nothing, so nothing is emitted.
    if (!r.read)
        return OpResult::refused(
            QStringLiteral("Не удалось открыть файл \"%1\"").arg(QDir::toNativeSeparators(file)));
    // Once the file is read the table has been refilled, so the views refresh even when the write
    // fails.
    notify(ProductChange::Tables);
    if (!r.written)
        return OpResult::refused(writeFailureText(userBasePath(dataFolder()), r.error));
    return {true, r.message()};
}

bool ProductTables::hasUserBaseFile() const
{
    return QFileInfo::exists(userBasePath(dataFolder()));
}

OpResult ProductTables::exportUserBase(const QString& target)
{
    // A failed save stops the export, so the copied file is never older than the table in memory.
    if (m_base.userTableUnsaved)
        if (OpResult saved = saveUserTable(); !saved)
            return saved;
    QString error;
    if (!kk::exportUserBase(dataFolder(), target, &error))
        return OpResult::refused(writeFailureText(target, error));
    return OpResult::done();
}

OpResult ProductTables::addFavourite(const QString& name)
{
    const FavouritesSaved saved = favouriteProduct(m_base.favourites, name, m_session.profileFolder());
    // Only a write that was attempted and failed is refused.
    if (saved.done && !saved.written)
        return OpResult::refused(writeFailureText(saved.path, saved.error));
    return OpResult::done();
}

Suggestions ProductTables::suggestions(const QString& text, bool noSharedBase)
{
    return ingredientSuggestions(m_base, text, noSharedBase);
}

std::optional<Per100> ProductTables::valuesOf(const QString& name)
{
    return productValues(m_base, name);
}

DishSaveResult ProductTables::saveDish(const Mixer& mixer, const DishInput& dish)
{
    const DishSaveResult r = kk::saveDish(m_base, dataFolder(), mixer, dish);
    // A dish whose user base could not be written is in the table all the same.
    if (r.status == DishSaveStatus::Saved || r.status == DishSaveStatus::UserBaseFailed)
        notify(ProductChange::UserRows);
    return r;
}

OpResult ProductTables::addOnlineProduct(const OnlineProduct& product)
{
    QString error;
    const bool written = appendOnlineProduct(m_base, product, dataFolder(), &error);
    // The product stays in the table whether or not the write succeeded, so the views refresh
    // first.
    notify(ProductChange::UserRows);
    if (!written)
        return OpResult::refused(writeFailureText(userBasePath(dataFolder()), error));
    return OpResult::done();
}

OpResult ProductTables::setPrices(const PriceList& prices)
{
    QString error;
    if (!savePrices(dataFolder(), prices, &error))
        return OpResult::refused(writeFailureText(pricesPath(dataFolder()), error));
    // The prices in memory change only after their file is written; a failed write leaves the old
    // list.
    m_base.prices = prices;
    notify(ProductChange::Prices);
    return OpResult::done();
}

OpResult ProductTables::savePortions(const PortionEditor& editor, const QString& chosenProduct)
{
    QString failedPath;
    QString error;
    const bool saved = editor.save(dataFolder(), &failedPath, &error);
    // The measures reload even after a failed save, so the window shows what the files now hold.
    m_base.measures.load(dataFolder(), chosenProduct);
    notify(ProductChange::Measures);
    if (!saved)
        return OpResult::refused(writeFailureText(failedPath, error));
    return OpResult::done();
}

} // namespace kk
