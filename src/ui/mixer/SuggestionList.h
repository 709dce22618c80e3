#pragma once

#include <QListWidget>

class QWidget;

namespace kk {

struct Suggestions;

// The drop-down of product names under a name field (mixer and prices): user products in
// red, the first name selected, moved through by the arrow keys and the wheel.
class SuggestionList final : public QListWidget {
    Q_OBJECT
public:
    explicit SuggestionList(QWidget* parent);

    // The names of `s`, the first one selected.
    void fill(const Suggestions& s);
    // Shown just under `field`, at least 360 wide and `height` tall.
    void showBelow(const QWidget* field, int height);
    // Moves the selection by `step` rows while the list shows names.
    void step(int step);
};

// Red for user products, lighter on a dark background.
QColor userNameColour(const QWidget* on);

} // namespace kk
