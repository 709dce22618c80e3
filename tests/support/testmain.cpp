#include "support/testregistry.h"

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QStandardPaths>
#include <QTest>

namespace kk::test {
std::vector<Factory>& registry()
{
    static std::vector<Factory> r;
    return r;
}
} // namespace kk::test

// Runs every registered test class, or only the one named by KK_TEST_CLASS; arguments are
// passed to each (e.g. -v2 or a function name).
int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
#ifdef QT_WIDGETS_LIB
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    const QByteArray only = qgetenv("KK_TEST_CLASS");
    int failed = 0;
    for (const auto& make : kk::test::registry()) {
        auto obj = make();
        if (!only.isEmpty() && only != obj->metaObject()->className())
            continue;
        failed += QTest::qExec(obj.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
