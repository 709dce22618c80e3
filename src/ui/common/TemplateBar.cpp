/*
 * A strip made of an editable name box and buttons that load, save and delete templates, and
 * rename them when the kind is meals. The kind chooses between the day's meal templates and the
 * burner's activity templates. Each click handler reads the typed name and asks the workspace's
 * diary or burner to do the work. On a Done status it brings the box's list in step through
 * addName or removeName, and on a NeedName status it shows a hint balloon instead. loadTemplate
 * refills the list from the kind's folder. The box's signals are blocked whenever the code edits
 * it, and Return in its edit is swallowed.
 */
#include "ui/common/TemplateBar.h"

#include "core/platform/prompts.h"
#include "core/session.h"
#include "diary/templates.h"
#include "session/workspace.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace kk {

namespace {

// How many seconds each hint balloon stays up; it is passed to balloon.
constexpr int kHintSeconds = 5;

QPushButton* button(const char* name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    nameField(b, hint);
    b->setAutoDefault(false);
    // A one-character caption gets a square-ish button; for example, a hint height of 24 gives a
    // width of 30.
    if (caption.size() == 1) {
        b->setFixedWidth(b->sizeHint().height() + 6);
        b->setStyleSheet(QStringLiteral("padding: 2px 0px;")); // a skin's padding would hide the glyph
    }
    return b;
}

} // namespace

TemplateBar::TemplateBar(Workspace& ws, TemplateKind kind, TForm19* rename, std::function<QTime()> picker,
                         QWidget* parent)
    : QWidget(parent), m_ws(ws), m_kind(kind), m_rename(rename), m_picker(std::move(picker))
{
    const bool meals = kind == TemplateKind::Meals;
    setObjectName(meals ? QStringLiteral("mealTemplates") : QStringLiteral("activityTemplates"));
    nameBox = new QComboBox(this);
    nameBox->setObjectName(meals ? QStringLiteral("sComboBox8") : QStringLiteral("sComboBox32"));
    // With NoInsert, typing a name adds no item, so the list changes only through loadTemplate,
    // addName and removeName.
    nameBox->setEditable(true);
    nameBox->setInsertPolicy(QComboBox::NoInsert);
    nameBox->setMinimumWidth(160);
    nameBox->setMaxVisibleItems(20);
    // The characters a file name may not hold are refused, typed or pasted.
    nameBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"*/:<>?\\\\`|]*")), nameBox));
    nameBox->lineEdit()->setPlaceholderText(QStringLiteral("Шаблон"));
    nameBox->setToolTip(
        meals
            ? QStringLiteral("Вы можете сохранить текущий рацион под любым именем, написав название и нажав "
                             "кнопку сохранить, и потом быстро его загрузить выбрав нужный шаблон и нажав "
                             "кнопку загрузить")
            : QStringLiteral("Вы можете сохранить текущий список под любым именем, написав название и нажав "
                             "кнопку сохранить, и потом быстро его загрузить выбрав нужный шаблон и нажав "
                             "кнопку загрузить"));
    nameField(nameBox,
              meals ? QStringLiteral("Шаблон приемов пищи") : QStringLiteral("Шаблон списка деятельности"));
    // This filter is what lets eventFilter swallow Return and Enter in the box's edit.
    nameBox->lineEdit()->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(nameBox, 1);
    // Only meals get a rename button, so renameButton stays null for activities, and the loop and
    // connect below check for that.
    if (meals) {
        loadButton = button("sBitBtn71", QStringLiteral("Загрузить"),
                            QStringLiteral("Загрузить выбранный шаблон"), this);
        saveButton = button("sBitBtn72", QStringLiteral("Сохранить"),
                            QStringLiteral("Сохранить текущие приемы пищи как новый шаблон"), this);
        deleteButton =
            button("sBitBtn73", QStringLiteral("✕"), QStringLiteral("Удалить выбранный шаблон"), this);
        renameButton = button("sBitBtn89", QStringLiteral("✎"), QStringLiteral("Переименовать шаблон"), this);
    } else {
        loadButton = button("sBitBtn43", QStringLiteral("Загрузить"), QStringLiteral("Загрузить"), this);
        saveButton = button("sBitBtn81", QStringLiteral("Сохранить"), QStringLiteral("Сохранить"), this);
        deleteButton =
            button("sBitBtn82", QStringLiteral("✕"), QStringLiteral("Удалить выбранный шаблон"), this);
    }
    for (QPushButton* b : {loadButton, saveButton, deleteButton, renameButton})
        if (b)
            layout->addWidget(b);

    connect(loadButton, &QPushButton::clicked, this, &TemplateBar::loadClick);
    connect(saveButton, &QPushButton::clicked, this, &TemplateBar::saveClick);
    connect(deleteButton, &QPushButton::clicked, this, &TemplateBar::deleteClick);
    if (renameButton)
        connect(renameButton, &QPushButton::clicked, this, &TemplateBar::renameClick);
}

QString TemplateBar::folder() const
{
    return m_kind == TemplateKind::Meals ? m_ws.dayDiary().mealTemplatesFolder()
                                         : m_ws.burner().templatesFolder();
}

QString TemplateBar::name() const
{
    // The current text may be a typed name that is in no list item.
    return nameBox->currentText();
}

void TemplateBar::loadTemplate()
{
    // The typed text is kept so that refilling the list does not wipe what the user entered.
    const QString typed = nameBox->currentText();
    // Blocking signals keeps the clear and refill from emitting index and text changes.
    const QSignalBlocker block(nameBox);
    nameBox->clear();
    // While no workspace is open, the list is left empty.
    if (m_ws.isOpen())
        nameBox->addItems(templateNames(folder()));
    // No item ends up selected, and only the typed text is restored.
    nameBox->setCurrentIndex(-1);
    nameBox->setEditText(typed);
}

void TemplateBar::addName(const QString& name)
{
    // An exact, case-sensitive match, so a name that differs only in case is added as a separate
    // item. A name already present leaves the list and the text alone.
    if (nameBox->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
        const QSignalBlocker block(nameBox);
        nameBox->addItem(name);
        nameBox->setEditText(name);
    }
}

void TemplateBar::removeName(const QString& name)
{
    const QSignalBlocker block(nameBox);
    const int i = nameBox->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        nameBox->removeItem(i);
    // The selection and the text are cleared even when the name was not in the list.
    nameBox->setCurrentIndex(-1);
    nameBox->setEditText(QString());
}

void TemplateBar::loadClick()
{
    if (!m_ws.isOpen())
        return;
    // Meal templates go through the day's owner, which announces the change; the burner's
    // owner loads the activities and the day announces them too.
    const TemplateStatus status =
        m_kind == TemplateKind::Meals
            ? m_ws.dayDiary().loadMealTemplate(name(), m_picker ? m_picker() : QTime(0, 0))
            : m_ws.burner().loadTemplate(name());
    if (status == TemplateStatus::NeedName) {
        // With no usable name, a hint appears under the box and the list opens so the user can
        // pick a template. Any other status from loading is ignored here.
        m_ws.services().prompts.balloon(nameBox, QString(), chooseTemplateHint(), kHintSeconds);
        nameBox->showPopup();
        return;
    }
}

void TemplateBar::saveClick()
{
    if (!m_ws.isOpen())
        return;
    // The name is read once, so the name that is saved is also the one that is added to the list.
    const QString n = name();
    const TemplateStatus status =
        m_kind == TemplateKind::Meals ? m_ws.dayDiary().saveMealTemplate(n) : m_ws.burner().saveTemplate(n);
    if (status == TemplateStatus::NeedName) {
        m_ws.services().prompts.balloon(nameBox, QString(), nameTemplateHint(), kHintSeconds);
        // Focus goes to the box so the user can type a name straight away.
        nameBox->setFocus();
        return;
    }
    // Any status other than Done or NeedName leaves the list unchanged.
    if (status != TemplateStatus::Done)
        return;
    addName(n);
    if (m_kind == TemplateKind::Meals)
        m_ws.services().prompts.message(mealTemplateSavedText());
}

void TemplateBar::deleteClick()
{
    const QString n = name();
    // An empty name returns before the diary or burner is asked.
    if (!m_ws.isOpen() || n.isEmpty())
        return;
    const TemplateStatus status = m_kind == TemplateKind::Meals ? m_ws.dayDiary().deleteMealTemplate(n)
                                                                : m_ws.burner().deleteTemplate(n);
    if (status == TemplateStatus::Done)
        removeName(n);
}

void TemplateBar::renameClick()
{
    const QString old = name();
    if (!m_ws.isOpen() || old.isEmpty() || !m_rename)
        return;
    // ask puts the window's right edge at this point, so adding the window's width places its left
    // side near the cursor. For example, a cursor at x = 500 and a width of 300 give a right edge
    // at 800.
    m_rename->ask(QCursor::pos() + QPoint(m_rename->sizeHint().width(), 0), old,
                  [this, old](const QString& typed) {
                      QString renamed;
                      // The diary returns the final name through renamed, and that name, which may
                      // differ from what was typed, is the one shown.
                      if (m_ws.dayDiary().renameMealTemplate(old, typed, &renamed) != TemplateStatus::Done)
                          return;
                      removeName(old);
                      addName(renamed);
                      // addName sets the text only when it adds an item, so the text is set again
                      // here for the case where the renamed entry was already listed.
                      const QSignalBlocker block(nameBox);
                      nameBox->setEditText(renamed);
                  });
}

bool TemplateBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == nameBox->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed before the combo box sees them; other keys pass on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
