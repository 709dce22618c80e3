#pragma once

#include <QHash>
#include <QTabBar>
#include <QTabWidget>

namespace kk {

// The main window's page tabs. On the left they form a column of horizontal captions; on top
// a row. Each tab gets a preferred size along the bar and shrinks towards what its caption
// needs when the window is too small for all of them, never below that while there is room.
class PageTabBar final : public QTabBar {
public:
    explicit PageTabBar(QWidget* parent = nullptr);

    // `along`: the preferred height of tabs on the left, width of tabs on top; `across`: the
    // least width of tabs on the left (tabs on top keep the height the style gives).
    void setTabExtent(int along, int across);

    // The size a tab needs to show its caption (and picture) whole, as a tab on top.
    QSize captionSize(int index) const;

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kNarrowest = 45; // a column of pictures

    bool vertical() const;
    int alongSize(int index) const;
    int acrossSize() const;

    int m_along = 0;
    int m_across = 0;
    mutable QHash<QString, QSize> m_captionSizes;
};

// The page control: lays its tabs out again whenever its size changes.
class PageControl final : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);
    PageTabBar* pageTabBar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kk
