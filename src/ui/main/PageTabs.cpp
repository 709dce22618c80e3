#include "ui/main/PageTabs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace kk {

namespace {

// One page tab for a screen reader: the page's name, also over a picture, and whether it is
// the open page; "press" opens it.
class PageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            const QString name = m_bar->accessibleTabName(m_index);
            return name.isEmpty() ? m_bar->tabText(m_index) : name;
        }
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return {};
    }

    QRect rect() const override
    {
        if (!isValid() || !m_bar->isVisible())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool open = m_bar->currentIndex() == m_index;
        s.selectable = true;
        s.selected = open;
        s.focusable = true;
        s.focused = open && m_bar->hasFocus();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The list of page tabs; its children are the tabs, made once each and kept while it lives.
class PageTabBarAccessible final : public QAccessibleWidget {
public:
    explicit PageTabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~PageTabBarAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto it = m_tabs.constFind(index); it != m_tabs.cend())
            return QAccessible::accessibleInterface(*it);
        auto* tab = new PageTabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
        const int index = bar()->tabAt(at);
        return index >= 0 ? child(index) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* pageTabsAccessible(const QString&, QObject* object)
{
    if (auto* bar = dynamic_cast<PageTabBar*>(object))
        return new PageTabBarAccessible(bar);
    return nullptr;
}

} // namespace

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(pageTabsAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setExpanding(false); // tabs keep their size
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight); // only in a window too small for the captions
}

void PageTabBar::setTabExtent(int along, int across)
{
    m_along = along;
    m_across = across;
    setElideMode(elideMode()); // lays the tabs out again
}

bool PageTabBar::vertical() const
{
    return shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest ||
           shape() == TriangularEast;
}

QSize PageTabBar::captionSize(int index) const
{
    // As the tab bar measures a tab on top; built by hand, because the bar's own option
    // would lay the tabs out while they are being measured.
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = RoundedNorth;
    opt.text = tabText(index);
    opt.icon = tabIcon(index);
    opt.iconSize = iconSize();
    if (index == currentIndex())
        opt.state |= QStyle::State_Selected;
    opt.position = count() == 1           ? QStyleOptionTab::OnlyOneTab
                   : index == 0           ? QStyleOptionTab::Beginning
                   : index == count() - 1 ? QStyleOptionTab::End
                                          : QStyleOptionTab::Middle;
    // Every layout measures every tab many times: kept until the font or the style changes.
    const QString key = QString::number(int(opt.position)) +
                        QLatin1Char(index == currentIndex() ? '*' : ' ') +
                        QString::number(opt.icon.cacheKey()) + QLatin1Char(' ') + opt.text;
    if (const auto it = m_captionSizes.constFind(key); it != m_captionSizes.cend())
        return *it;
    const QSize icon = opt.icon.isNull() ? QSize(0, 0) : opt.iconSize;
    const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    const QFontMetrics fm = fontMetrics();
    const QSize contents(fm.size(Qt::TextShowMnemonic, opt.text).width() + icon.width() + hspace,
                         qMax(fm.height(), icon.height()) + vspace);
    const QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, this);
    m_captionSizes.insert(key, size);
    return size;
}

void PageTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_captionSizes.clear();
    QTabBar::changeEvent(event);
}

int PageTabBar::alongSize(int index) const
{
    const bool vertical = this->vertical();
    QList<int> needs;
    needs.reserve(count());
    for (int i = 0; i < count(); ++i) {
        const QSize need = captionSize(i);
        needs << (vertical ? need.height() : need.width());
    }
    // The preferred size while every tab fits in the window; in a smaller window the largest
    // common size that still fits, each tab keeping at least what its caption needs.
    int common = m_along;
    if (const QWidget* pages = parentWidget()) {
        const int space = (vertical ? pages->height() : pages->width()) - 4;
        const auto total = [&needs](int size) {
            int sum = 0;
            for (int need : needs)
                sum += qMax(need, size);
            return sum;
        };
        if (total(common) > space) {
            int low = 0;
            int high = common;
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                total(mid) <= space ? low = mid : high = mid - 1;
            }
            common = low;
        }
    }
    return qMax(needs.value(index), common);
}

int PageTabBar::acrossSize() const
{
    // As wide as the widest caption and at least the chosen width, while the pages keep the
    // room they need; in a narrower window the column gives way and its captions are cut.
    int across = m_across;
    for (int i = 0; i < count(); ++i)
        across = qMax(across, captionSize(i).width());
    if (const auto* pages = qobject_cast<const QTabWidget*>(parentWidget())) {
        int pagesNeed = 0;
        for (int i = 0; i < pages->count(); ++i)
            pagesNeed = qMax(pagesNeed, pages->widget(i)->minimumSizeHint().width());
        across = qMin(across, qMax(kNarrowest, pages->width() - pagesNeed - 8));
    }
    return across;
}

QSize PageTabBar::tabSizeHint(int index) const
{
    if (m_along <= 0)
        return QTabBar::tabSizeHint(index);
    const int along = alongSize(index);
    if (!vertical())
        return {along, QTabBar::tabSizeHint(index).height()};
    return {acrossSize(), along};
}

QSize PageTabBar::minimumSizeHint() const
{
    // Tabs shrink with the window, so the bar never holds the window wide or tall.
    if (vertical())
        return {kNarrowest, 24 * count()};
    return {24 * count(), QTabBar::minimumSizeHint().height()};
}

void PageTabBar::paintEvent(QPaintEvent* event)
{
    if (!vertical()) {
        QTabBar::paintEvent(event);
        return;
    }
    // Tabs on the left keep their captions horizontal: the tab is drawn as one on the left,
    // its caption as one on top.
    QStylePainter painter(this);
    const auto drawTab = [this, &painter](int index) {
        QStyleOptionTab opt;
        initStyleOption(&opt, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, opt);
        opt.shape = RoundedNorth;
        opt.text = tabText(index);
        const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &opt, this);
        opt.text = fontMetrics().elidedText(opt.text, elideMode(), text.width(), Qt::TextShowMnemonic);
        painter.drawControl(QStyle::CE_TabBarTabLabel, opt);
    };
    for (int i = 0; i < count(); ++i) {
        if (i != currentIndex())
            drawTab(i);
    }
    if (currentIndex() >= 0)
        drawTab(currentIndex()); // last, over its neighbours
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new PageTabBar(this));
}

PageTabBar* PageControl::pageTabBar() const
{
    return static_cast<PageTabBar*>(tabBar());
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    tabBar()->setElideMode(tabBar()->elideMode()); // the tabs fit the new size
}

} // namespace kk
