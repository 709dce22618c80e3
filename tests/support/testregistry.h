#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kk::test {

using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<Factory>& registry();

struct Registrar {
    explicit Registrar(Factory f) { registry().push_back(std::move(f)); }
};

} // namespace kk::test

// Registers a QObject test class with the folder's test executable.
#define KK_TEST(Class)                                                                                       \
    static const kk::test::Registrar kk_registrar_##Class([] { return std::unique_ptr<QObject>(new Class); });
