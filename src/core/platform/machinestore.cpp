/*
 * Keeps machine-wide values in QSettings and matches names regardless of case. SettingsStore
 * resolves each name to the key actually stored before it reads, writes or removes, so a value
 * saved as "FontSize" is found as "fontsize". integer and siteAddress read values with fallbacks.
 */
#include "core/platform/machinestore.h"

#include <QSettings>

namespace kk {

int MachineStore::integer(const QString& name, int fallback) const
{
    // An absent value or one that is not an integer gives the fallback, e.g. "abc" with fallback
    // 12 gives 12.
    if (!contains(name))
        return fallback;
    bool ok = false;
    const int v = value(name).toInt(&ok);
    return ok ? v : fallback;
}

QString siteAddress(const MachineStore& store)
{
    const QString site = store.text(QString::fromLatin1(store::SiteAddress)).trimmed();
    // A blank value falls back to the built-in address.
    return site.isEmpty() ? QStringLiteral("https://mavo-kk.example/") : site;
}

namespace {

class SettingsStore final : public MachineStore {
public:
    SettingsStore() : m_settings(QStringLiteral("mavo-soft"), QStringLiteral("mavo kk")) {}

    bool contains(const QString& name) const override { return !key(name).isEmpty(); }
    QVariant value(const QString& name) const override
    {
        const QString k = key(name);
        return k.isEmpty() ? QVariant() : m_settings.value(k);
    }
    void setValue(const QString& name, const QVariant& value) override
    {
        const QString k = key(name);
        // Writing "fontsize" while "FontSize" is stored removes "FontSize" first, so only one
        // spelling remains.
        if (!k.isEmpty() && k != name)
            m_settings.remove(k); // one value per name, whatever its case
        m_settings.setValue(name, value);
    }
    void remove(const QString& name) override
    {
        const QString k = key(name);
        if (!k.isEmpty())
            m_settings.remove(k);
    }
    void sync() override { m_settings.sync(); }

private:
    // The stored key that matches `name` ignoring case, or empty.
    QString key(const QString& name) const
    {
        // An exact match is tried first; otherwise the top-level keys are scanned one by one.
        if (m_settings.contains(name))
            return name;
        const QStringList keys = m_settings.childKeys();
        for (const QString& k : keys)
            if (k.compare(name, Qt::CaseInsensitive) == 0)
                return k;
        return {};
    }

    mutable QSettings m_settings;
};

} // namespace

std::unique_ptr<MachineStore> makeSettingsStore()
{
    return std::make_unique<SettingsStore>();
}

} // namespace kk
