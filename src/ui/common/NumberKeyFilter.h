#pragma once

#include <QObject>

class QLineEdit;

namespace kk {

// Filters the characters typed into a line edit. Whole numbers take digits only; decimal
// numbers also take one "," and turn a typed "." into ",". Editing keys (backspace,
// arrows, delete) and shortcuts pass untouched.
class NumberKeyFilter : public QObject {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };

    // Installs a filter owned by the edit.
    static void install(QLineEdit* edit, Kind kind);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberKeyFilter(Kind kind, QObject* parent);

    Kind m_kind;
};

} // namespace kk
