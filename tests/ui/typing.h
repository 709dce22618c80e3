#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace kk::test {

// Types any text key by key, as the keyboard of the user's language does.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the field's text as a user does: select all and type over it (or delete it).
// Fields that refill an emptied text at once never see it empty on the way.
inline void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace kk::test
