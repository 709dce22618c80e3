/*
 * Shows the forum page: three previews in a vertical splitter, each with a copy button, and below
 * them a share row with the link field. The buttons hand their work to the share actions on the
 * same Workspace. refresh redraws every preview from the open day and workout and sets which
 * buttons are enabled. It runs on six Workspace signals and on each show, and skips the work while
 * the page is hidden once it has drawn something.
 */
#include "ui/forum/ForumPage.h"

#include "features/mealreports.h"
#include "session/workspace.h"
#include "training/program.h"
#include "ui/common/widgets.h"
#include "ui/forum/BbCode.h"
#include "ui/forum/ShareActions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kk {

namespace {

// Shown in both day previews when no profile is open or the day has no products.
const QString kEmptyDay = QStringLiteral("<p><i>Список продуктов пуст!</i></p>");

} // namespace

ForumPage::ForumPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("ForumPage"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    // section fills forumPreview and sBitBtn44 through its reference parameters, so the connects
    // and the refresh below find them set.
    split->addWidget(section(QStringLiteral("Рацион для форума"), forumPreview, sBitBtn44,
                             QStringLiteral("Копировать для форума [bbcode]"), QStringLiteral("sBitBtn44")));
    split->addWidget(section(QStringLiteral("Рацион в HTML"), htmlPreview, copyHtml,
                             QStringLiteral("Копировать HTML"), QStringLiteral("copyHtml")));
    split->addWidget(section(QStringLiteral("Тренировка для форума"), workoutPreview, copyWorkout,
                             QStringLiteral("Копировать тренировку для форума"),
                             QStringLiteral("copyWorkout")));
    // The day's tables get the room; the workout's text is short.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 3);
    split->setStretchFactor(2, 1);

    sBitBtn11 = new QPushButton(QStringLiteral("Выложить рацион и получить ссылку"), this);
    sBitBtn11->setObjectName(QStringLiteral("sBitBtn11"));
    sBitBtn11->setAutoDefault(false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setPlaceholderText(QStringLiteral("Здесь появится ссылка на страницу рациона"));
    nameField(Edit1, QStringLiteral("Ссылка на рацион"));
    auto* shareRow = new QHBoxLayout;
    shareRow->addWidget(sBitBtn11);
    shareRow->addWidget(Edit1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(split, 1);
    layout->addLayout(shareRow);

    connect(sBitBtn44, &QPushButton::clicked, this, [this] { copyForumTable(m_ws); });
    connect(copyHtml, &QPushButton::clicked, this, [this] { copyHtmlTable(m_ws); });
    connect(copyWorkout, &QPushButton::clicked, this, [this] { copyWorkoutForum(m_ws); });
    // Only a non-empty link is written; a refused or failed share leaves an earlier link in the
    // field.
    connect(sBitBtn11, &QPushButton::clicked, this, [this] {
        const QString link = shareRation(m_ws);
        if (!link.isEmpty())
            Edit1->setText(link);
    });

    for (auto signal : {&Workspace::dayEdited, &Workspace::dayChanged, &Workspace::normsChanged,
                        &Workspace::settingsChanged, &Workspace::profileOpened, &Workspace::profileClosed})
        connect(&ws, signal, this, &ForumPage::refresh);
    // Tab reads the page: each button, then what it copies.
    using namespace Qt::Literals::StringLiterals;
    // The preview names are the ones section builds: its objectName with "Preview" added.
    setReadingOrder(this, {u"sBitBtn44"_s, u"sBitBtn44Preview"_s, u"copyHtml"_s, u"copyHtmlPreview"_s,
                           u"copyWorkoutPreview"_s, u"sBitBtn11"_s, u"Edit1"_s});
    // At construction the forum preview is still empty, so this first refresh draws even though
    // the page is not yet visible.
    refresh();
}

QWidget* ForumPage::section(const QString& caption, QTextBrowser*& preview, QPushButton*& button,
                            const QString& buttonText, const QString& objectName)
{
    auto* box = new QWidget(this);
    preview = new QTextBrowser(box);
    preview->setObjectName(objectName + QStringLiteral("Preview"));
    // Clicked links are not followed, so the preview keeps its content.
    preview->setOpenLinks(false);
    nameField(preview, caption);
    button = new QPushButton(buttonText, box);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("<b>") + caption + QStringLiteral("</b>"), box));
    head->addStretch(1);
    head->addWidget(button);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addWidget(preview, 1);
    return box;
}

void ForumPage::refresh()
{
    // A hidden page that has drawn once waits for showEvent; the empty check lets the first call
    // through.
    if (!isVisible() && !forumPreview->document()->isEmpty())
        return; // drawn again when shown
    const bool open = m_ws.isOpen();
    // products is false whenever no profile is open, which disables three of the buttons below.
    const bool products = open && hasProducts(m_ws.dayDiary().entries());
    if (products) {
        const QString site = siteAddress(m_ws.services().store);
        // The forum preview uses the true flag that copyForumTable passes through openDay, and the
        // HTML table uses false as copyHtmlTable does, so each preview matches what its button
        // copies.
        forumPreview->setHtml(
            bbCodeToHtml(forumTable(reportDay(m_ws.dayDiary(), m_ws.settings(), site, true))));
        // The copied table has no border attribute; the preview draws the grid lines.
        QString html = htmlTable(reportDay(m_ws.dayDiary(), m_ws.settings(), site, false));
        // Only this exact opening tag is rewritten; the rest of the table stays as htmlTable made
        // it.
        html.replace(QStringLiteral("<table borer=\"1\">"),
                     QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"));
        htmlPreview->setHtml(html);
    } else {
        forumPreview->setHtml(kEmptyDay);
        htmlPreview->setHtml(kEmptyDay);
    }
    QString workout;
    // The workout part does not depend on products. With no profile open a refused result is used,
    // and its message is shown in italics instead of the text.
    const OpResult r = open ? m_ws.workouts().forumText(workout) : OpResult::refused();
    workoutPreview->setHtml(r ? bbCodeToHtml(workout)
                              : QStringLiteral("<p><i>") + r.message.toHtmlEscaped() +
                                    QStringLiteral("</i></p>"));
    sBitBtn44->setEnabled(products);
    copyHtml->setEnabled(products);
    sBitBtn11->setEnabled(products);
    // The workout button follows r; the other three follow products.
    copyWorkout->setEnabled(r.ok);
}

void ForumPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

} // namespace kk
