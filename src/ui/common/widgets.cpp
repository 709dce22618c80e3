/*
 * Small helpers that build named line edits and labels, tie captions to their fields for assistive
 * technology, set text without signals, give a grid row height and set the order in which Tab
 * moves through widgets.
 */
#include "ui/common/widgets.h"

#include "ui/common/NumberValidator.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace kk {

QLineEdit* makeEdit(QWidget* parent, const char* name, int maxWidth)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(maxWidth);
    return e;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, NumberKind kind, int maxWidth)
{
    QLineEdit* e = makeEdit(parent, name, maxWidth);
    setNumberInput(e, kind);
    return e;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* makeCaption(const QString& text, QWidget* field, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(field);
    // The field is named only if it has no name yet, so a name set earlier through nameField is
    // kept.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(text.trimmed());
    return l;
}

void nameField(QWidget* field, const QString& name)
{
    field->setAccessibleName(name);
}

void setTextQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker block(edit);
    edit->setText(text);
}

int gridRowHeight(const QFont& font)
{
    // For example, a font 16 pixels high gives a row of 30.
    return 14 + QFontMetrics(font).height();
}

void setReadingOrder(QWidget* root, const QStringList& names)
{
    QList<QWidget*> widgets;
    for (const QString& name : names) {
        // A missing name yields null, which the list overload skips.
        QWidget* w = root->findChild<QWidget*>(name);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            w = tabs->tabBar();
        widgets << w;
    }
    setReadingOrder(widgets);
}

void placeBefore(QWidget* w, QWidget* next)
{
    if (!w || !next)
        return;
    QWidget* previous = next->previousInFocusChain();
    // setTabOrder puts w right after the widget that now precedes next, so w lands just before
    // next; nothing changes when it is already there.
    if (previous != w)
        QWidget::setTabOrder(previous, w);
}

void setReadingOrder(const QList<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (!w)
            continue;
        // Each widget is chained after the last non-null one, so a null does not break the chain.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace kk
