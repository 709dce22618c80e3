#pragma once

#include <QCollator>
#include <QStringList>

namespace kk {

// The case-insensitive text order of the program's locale (Russian), used for the built-in
// lines, the categories and name sorts. Fixed to Russian so the order does not depend on
// the environment the program happens to run in.
class LocaleOrder {
public:
    LocaleOrder();

    int compare(const QString& a, const QString& b) const { return m_collator.compare(a, b); }
    bool less(const QString& a, const QString& b) const { return compare(a, b) < 0; }
    // Stable: texts that compare equal keep their order.
    void sort(QStringList& texts) const;

private:
    QCollator m_collator;
};

} // namespace kk
