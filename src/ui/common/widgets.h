#pragma once

#include <QList>
#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace kk {

enum class NumberKind;

// A named line edit no wider than `maxWidth`.
QLineEdit* makeEdit(QWidget* parent, const char* name, int maxWidth = 90);
// ... that takes only numbers of `kind`.
QLineEdit* makeEdit(QWidget* parent, const char* name, NumberKind kind, int maxWidth = 90);
// A named label.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString());
// The caption of `field`: the label is its buddy and names it for assistive technology.
QLabel* makeCaption(const QString& text, QWidget* field, QWidget* parent);
// Names a field that has no caption of its own.
void nameField(QWidget* field, const QString& name);
// Height of a grid row: 14 pixels more than a line of text in `font`.
int gridRowHeight(const QFont& font);
// Sets the text without running the edit's change handlers.
void setTextQuietly(QLineEdit* edit, const QString& text);
// Tab moves through `widgets` in this order (the order a user reads them); nulls are skipped.
void setReadingOrder(const QList<QWidget*>& widgets);
// ... through the children of `root` of these names (a tab widget: its tabs), missing ones skipped.
void setReadingOrder(QWidget* root, const QStringList& names);
// Tab reaches `w` just before `next`.
void placeBefore(QWidget* w, QWidget* next);

} // namespace kk
