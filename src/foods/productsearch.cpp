/*
 * Fills the search result grid from several passes over the folded names that ProductBase keeps
 * for each table. The user table is matched by substring, then the common base by prefix, then
 * either by two words or by a substring that is not at the start. Results gathers the rows,
 * putting used common-base products in a top group that is emitted in reverse, and keeps a set of
 * names so the prefix and two-word passes do not list a base name twice. Every row of the user
 * pass and the prefix pass is also tested against the request text and chosen key, and the last
 * match becomes the chosen product. An empty query lists the used products instead.
 */
#include "foods/productsearch.h"

#include "core/text.h"
#include "foods/foldednames.h"
#include "foods/poiskgrid.h"

#include <QSet>

namespace kk {

namespace {

// The query as compared: folded, trimmed; two words when it holds a blank.
struct Query {
    QString text;
    QString word1;
    QString word2;
    bool twoWords = false;

    // A blank left after trimming is an inner one, so it marks two words; runs of blanks are
    // skipped. Only the first two words are compared, e.g. "сыр твердый жирный" gives word1 "сыр"
    // and word2 "твердый".
    explicit Query(const QString& raw) : text(foldForSearch(raw).trimmed())
    {
        if (!text.contains(QLatin1Char(' ')))
            return;
        twoWords = true;
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        word1 = words.value(0);
        word2 = words.value(1);
    }

    // The two words may appear anywhere in the name and in either order; findText counts only as
    // found (>= 0) or not found.
    bool bothWordsIn(const QString& name) const
    {
        return findText(name, word1) >= 0 && findText(name, word2) >= 0;
    }
};

// Results in the making: used products go on top (the last found first), the rest below.
class Results {
public:
    // addTop appends, but moveTo emits m_top from its end, so the last used product found comes
    // first.
    void addTop(QStringList row) { m_top.append(std::move(row)); }
    void add(QStringList row) { m_rest.append(std::move(row)); }
    // Adds the name to the listed names; false when it was there already.
    bool list(const QString& name)
    {
        if (m_listed.contains(name))
            return false;
        m_listed.insert(name);
        return true;
    }
    bool listed(const QString& name) const { return m_listed.contains(name); }
    // Returns the name of the row that the next `add` will follow: the last row of the rest, or,
    // when there is none, the first top row, which moveTo emits last among the top rows.
    QString lastName() const
    {
        if (!m_rest.isEmpty())
            return m_rest.last().at(0);
        return m_top.isEmpty() ? QString() : m_top.first().at(0);
    }
    void moveTo(TextGrid& poisk)
    {
        for (auto it = m_top.rbegin(); it != m_top.rend(); ++it)
            poisk.appendRow(std::move(*it));
        for (QStringList& row : m_rest)
            poisk.appendRow(std::move(row));
    }

private:
    QList<QStringList> m_top;
    QList<QStringList> m_rest;
    QSet<QString> m_listed;
};

// Cells 0 to 5 are name, protein, fat, carbs, kcal and GI in both BaseCol and UserCol, so one
// builder serves both tables; the mark is passed before the GI cell.
QStringList resultRow(const TextGrid& t, int r, const QString& mark)
{
    return poiskRow(t.cell(r, 0), t.cell(r, 1), t.cell(r, 2), t.cell(r, 3), t.cell(r, 4), mark, t.cell(r, 5));
}

class Search {
public:
    // The folded-name lists are taken by reference once, after baseSearchNames and userSearchNames
    // have brought them in step; the passes index them by table row.
    Search(ProductBase& base, const SearchRequest& request, SearchResult& result)
        : m_base(base), m_request(request), m_result(result), m_query(request.text),
          m_baseNames(base.baseSearchNames()), m_userNames(base.userSearchNames())
    {
    }

    // The user pass runs even with noSharedBase, and only the common-base passes are skipped; a
    // two-word query uses twoWordPass instead of infixPass.
    void run()
    {
        if (m_query.text.isEmpty()) {
            listUsed();
            return;
        }
        userPass();
        if (!m_request.noSharedBase) {
            prefixPass();
            m_query.twoWords ? twoWordPass() : infixPass();
        }
        m_results.moveTo(m_result.poisk);
    }

private:
    // Rows go straight into the result grid, unmarked and in the store's order; Results and the
    // choosing test are not used.
    void listUsed()
    {
        const TextGrid& store = m_base.used.store;
        for (int r = 0; r < store.rowCount(); ++r)
            m_result.poisk.appendRow(resultRow(store, r, QString()));
    }

    // Row 0, the header, is skipped. User names are not entered in the listed-names set, so a base
    // row with the same name can still be listed by the later passes.
    void userPass()
    {
        const QStringList& folded = m_userNames.folded();
        const TextGrid& t = m_base.userTable;
        for (int r = 1; r < t.rowCount(); ++r) {
            const QString& name = folded.at(r);
            if (m_query.twoWords ? m_query.bothWordsIn(name) : findText(name, m_query.text) >= 0)
                m_results.add(resultRow(t, r, kPoiskMarkUser));
            testChoice(ProductSource::User, r);
        }
    }

    // list() both checks and records the name, so among base rows with the same name only the
    // first is added. The choosing test runs on every row, whether it matched or not.
    void prefixPass()
    {
        const QStringList& folded = m_baseNames.folded();
        const TextGrid& t = m_base.baseTable;
        for (int r = 1; r < t.rowCount(); ++r) {
            if (folded.at(r).startsWith(m_query.text) && m_results.list(t.at(r, BaseCol::Name)))
                addBaseRow(r);
            testChoice(ProductSource::Base, r);
        }
    }

    // This pass skips names the prefix pass already listed and runs no choosing test; a row that
    // is not used is left out when its name equals the name last added, but the name is still
    // recorded.
    void twoWordPass()
    {
        const QStringList& folded = m_baseNames.folded();
        const TextGrid& t = m_base.baseTable;
        for (int r = 1; r < t.rowCount(); ++r) {
            const QString& name = t.at(r, BaseCol::Name);
            if (!m_query.bothWordsIn(folded.at(r)) || m_results.listed(name))
                continue;
            if (isUsedBaseRow(r))
                m_results.addTop(resultRow(t, r, kPoiskMarkUsed));
            else if (m_results.lastName() != name)
                m_results.add(resultRow(t, r, QString()));
            m_results.list(name);
        }
    }

    // Only matches found after the first character count (> 0), because matches at position 0
    // belong to the prefix pass.
    void infixPass()
    {
        const QStringList& folded = m_baseNames.folded();
        for (int r = 1; r < m_base.baseTable.rowCount(); ++r)
            if (findText(folded.at(r), m_query.text) > 0)
                addBaseRow(r);
    }

    void addBaseRow(int r)
    {
        const TextGrid& t = m_base.baseTable;
        if (isUsedBaseRow(r))
            m_results.addTop(resultRow(t, r, kPoiskMarkUsed));
        else
            m_results.add(resultRow(t, r, QString()));
    }

    // Compares the row's lower-case name, from the lower() list kept in step with the base table,
    // against the used products.
    bool isUsedBaseRow(int r) const { return m_base.used.containsLower(m_baseNames.lower().at(r)); }

    void testChoice(ProductSource source, int r);

    ProductBase& m_base;
    const SearchRequest& m_request;
    SearchResult& m_result;
    Query m_query;
    const FoldedNames& m_baseNames;
    const FoldedNames& m_userNames;
    Results m_results;
};

// Requires an exact, unfolded match with the request text, and compares the kcal cell, passed
// through antiDrob, with the chosen key. Blank cells in columns 1 to 4 are written back into the
// table as "0", a lasting change made by the search itself.
void Search::testChoice(ProductSource source, int r)
{
    const bool user = source == ProductSource::User;
    TextGrid& t = user ? m_base.userTable : m_base.baseTable;
    const QString& name = t.cell(r, 0);
    if (name != m_request.text || antiDrob(t.cell(r, 4)) != m_request.chosenKey)
        return;
    for (int c = 1; c <= 4; ++c)
        if (t.cell(r, c).isEmpty())
            t.setCell(r, c, QStringLiteral("0"));
    ChosenProduct p;
    p.name = name;
    p.source = source;
    p.row = r;
    p.protein = toNumber(t.cell(r, 1));
    p.fat = toNumber(t.cell(r, 2));
    p.carbs = toNumber(t.cell(r, 3));
    p.kcal = toNumber(t.cell(r, 4));
    // Extra sits in a different column in each table.
    p.extra = toNumber(user ? t.at(r, UserCol::Extra) : t.at(r, BaseCol::Extra));
    if (const auto gi = parseInt(t.cell(r, 5)))
        p.gi = QString::number(*gi);
    // Only common-base rows carry an identifier, so a user product keeps an empty id.
    if (!user)
        p.id = t.at(r, BaseCol::Id).trimmed();
    p.used = m_base.used.contains(name);
    if (p.used)
        p.lastWeight = m_base.used.lastWeight(name);
    // Each match overwrites the previous one and adds to the count; because the user pass runs
    // before the prefix pass, a common-base match is kept over a user-table match.
    m_result.chosen = std::move(p);
    ++m_result.chosenCount;
}

} // namespace

SearchResult searchProducts(ProductBase& base, const SearchRequest& request)
{
    SearchResult result;
    // showValueFields is set before the length check, so one or two characters show the fields
    // while ran stays false and poisk stays empty.
    result.showValueFields = !request.text.isEmpty();
    if (request.text.size() == 1 || request.text.size() == 2)
        return result;
    result.ran = true;
    result.poisk = makePoisk();
    Search(base, request, result).run();
    result.found = finishPoisk(result.poisk, true);
    return result;
}

std::optional<PoiskChoice> choosePoiskRow(const TextGrid& poisk, int row)
{
    // Row 0 is the header, and a row without a name gives no choice.
    if (row < 1 || row >= poisk.rowCount() || poisk.at(row, PoiskCol::Name).isEmpty())
        return std::nullopt;
    return PoiskChoice{poisk.at(row, PoiskCol::Name), poisk.at(row, PoiskCol::Kcal)};
}

} // namespace kk
