#pragma once

#include <QString>

#include <utility>

namespace kk {

// What an owner's operation did: done, or refused with the message the user reads.
struct OpResult {
    bool ok = true;
    QString message; // in Russian; empty when done or when the refusal needs no words

    static OpResult done() { return {}; }
    static OpResult refused(QString text = {}) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace kk
