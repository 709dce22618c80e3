#pragma once

#include <QStyle>
#include <QTableView>
#include <QValidator>

#include <functional>

class QPushButton;

namespace kk {

// A grid of the Products tab. Presses are reported to the page before the view acts on
// them; the page may swallow one (the delete icon, a right click over a selection).
class ProductGrid : public QTableView {
    Q_OBJECT
public:
    explicit ProductGrid(QWidget* parent = nullptr);
    // Decides about a press (grid row and column, -1 outside the rows): true swallows it.
    std::function<bool(int row, int col, Qt::MouseButton button)> pressed;

    // No word wrap, the font's row height, no row header; a header click sorts rather than
    // selecting the column, and a right click asks for the menu.
    void setupProductGrid();
    // The name column's editor leaves out the characters a name cannot hold.
    void guardNameColumn(int column);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Product names: the characters a record or a file name cannot hold are left out as they
// are typed, pasted or put in from the base table; the rest of the text is taken.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A small button with a glyph or the style's picture, its hint also its accessible name.
QPushButton* productIconButton(const char* name, const QString& glyph, const QString& hint, QWidget* parent);
QPushButton* productIconButton(const char* name, QStyle::StandardPixmap icon, const QString& hint,
                               QWidget* parent);

} // namespace kk
