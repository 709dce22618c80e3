/*
 * Builds the information page: a bold title with the version, three rows that each show a folder
 * in a read-only field with an open button, and the help browser loaded from a Qt resource.
 * showFolders fills the folder rows at construction, on profile open and close, and on each show.
 * Style and palette changes re-run applyLinkColour after the event loop turns; it resets the link
 * colour in the help's style sheet and reloads the help at the same scroll position. Help links
 * are handled by the page, not by the browser.
 */
#include "ui/info/InfoPage.h"

#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "session/appservices.h"
#include "session/workspace.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// The help text is a resource of its own, registered when the page is first built.
static void registerHelpResource()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why the call sits in this
    // file-scope function.
    Q_INIT_RESOURCE(help);
}

namespace kk {

const char* domainVersion(); // the program's version, kept with the domain library

namespace {

// Compared with the browser's source to choose between a reload and the first setSource.
const QUrl kHelpSource(QStringLiteral("qrc:/help/help.html"));

QLineEdit* folderField(QWidget* parent, const char* name, const QString& caption)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAccessibleName(caption);
    field->setToolTip(caption);
    return field;
}

// All three buttons read "Открыть"; the accessible name and tooltip add what each one opens.
QPushButton* openButton(QWidget* parent, const char* name, const QString& what)
{
    auto* button = new QPushButton(QStringLiteral("Открыть"), parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QStringLiteral("Открыть ") + what);
    button->setToolTip(QStringLiteral("Открыть ") + what);
    return button;
}

} // namespace

InfoPage::InfoPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    // Registered before the help browser is made, because applyLinkColour below loads from the
    // resource.
    registerHelpResource();
    setObjectName(QStringLiteral("InfoPage"));

    auto* layout = new QVBoxLayout(this);
    titleLabel = new QLabel(QStringLiteral("Калькулятор калорий Маво"), this);
    titleLabel->setObjectName(QStringLiteral("infoTitle"));
    // titleLabel must exist first, since applyTitleFont sets its font.
    applyTitleFont();
    versionLabel = new QLabel(QStringLiteral("Версия ") + QLatin1String(domainVersion()), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* heading = new QHBoxLayout;
    heading->addWidget(titleLabel);
    heading->addSpacing(12);
    heading->addWidget(versionLabel);
    heading->addStretch(1);
    layout->addLayout(heading);

    auto* folders = new QGridLayout;
    const auto addRow = [&](int row, const QString& caption, QLineEdit* field, QPushButton* button) {
        auto* label = new QLabel(caption + QLatin1Char(':'), this);
        label->setBuddy(field);
        folders->addWidget(label, row, 0);
        folders->addWidget(field, row, 1);
        folders->addWidget(button, row, 2);
    };
    dataFolderField = folderField(this, "dataFolderField", QStringLiteral("Папка данных"));
    openDataFolder = openButton(this, "openDataFolder", QStringLiteral("папку данных"));
    addRow(0, QStringLiteral("Папка данных"), dataFolderField, openDataFolder);
    profileFolderField = folderField(this, "profileFolderField", QStringLiteral("Папка профиля"));
    profileFolderField->setPlaceholderText(QStringLiteral("профиль не открыт"));
    openProfileFolder = openButton(this, "openProfileFolder", QStringLiteral("папку профиля"));
    addRow(1, QStringLiteral("Папка профиля"), profileFolderField, openProfileFolder);
    programDataField = folderField(this, "programDataField", QStringLiteral("Данные программы"));
    openProgramData = openButton(this, "openProgramData", QStringLiteral("папку данных программы"));
    addRow(2, QStringLiteral("Данные программы"), programDataField, openProgramData);
    folders->setColumnStretch(1, 1);
    layout->addLayout(folders);

    helpText = new QTextBrowser(this);
    helpText->setObjectName(QStringLiteral("helpText"));
    helpText->setAccessibleName(QStringLiteral("Справка"));
    helpText->setOpenLinks(false);
    layout->addWidget(helpText, 1);
    // This is also the first load: the source is still empty, not kHelpSource, so applyLinkColour
    // sets the sheet and calls setSource.
    applyLinkColour();

    connect(openDataFolder, &QPushButton::clicked, this, [this] { openFolder(dataFolder()); });
    connect(openProfileFolder, &QPushButton::clicked, this, [this] { openFolder(profileFolder()); });
    connect(openProgramData, &QPushButton::clicked, this, [this] { openFolder(programDataFolder()); });
    // Links inside the help move to their section; any other address opens in the browser.
    connect(helpText, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // An address with another scheme and no fragment, such as a relative page name, does
        // nothing.
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            m_ws.services().opener.openUrl(url.toString());
        else if (url.hasFragment())
            helpText->scrollToAnchor(url.fragment());
    });
    connect(&m_ws, &Workspace::profileOpened, this, &InfoPage::showFolders);
    connect(&m_ws, &Workspace::profileClosed, this, &InfoPage::showFolders);
    showFolders();
}

QString InfoPage::dataFolder() const
{
    return m_ws.session().dataFolder;
}

QString InfoPage::profileFolder() const
{
    const Session& s = m_ws.session();
    return s.profile.isEmpty() ? QString() : s.profileFolder();
}

QString InfoPage::programDataFolder() const
{
    const QString program = m_ws.session().programFolder;
    // The name is joined without a separator, so programFolder is expected to end with one:
    // "/opt/app/" gives "/opt/app/data/".
    return program.isEmpty() ? QString() : program + QStringLiteral("data/");
}

void InfoPage::showFolders()
{
    const auto show = [](QLineEdit* field, QPushButton* button, const QString& path) {
        field->setText(QDir::toNativeSeparators(path));
        // Cursor position 0 keeps the start of a long path in view.
        field->setCursorPosition(0);
        // An empty path, such as the profile folder while no profile is open, disables its button.
        button->setEnabled(!path.isEmpty());
    };
    show(dataFolderField, openDataFolder, dataFolder());
    show(profileFolderField, openProfileFolder, profileFolder());
    show(programDataField, openProgramData, programDataFolder());
}

void InfoPage::openFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    Prompts& prompts = m_ws.services().prompts;
    // A missing folder is reported before the opener is asked, and an opener failure gets its own
    // message.
    if (!QFileInfo(path).isDir()) {
        prompts.error(QStringLiteral("Папка не найдена:\n") + QDir::toNativeSeparators(path));
        return;
    }
    if (!m_ws.services().opener.openFolder(path))
        prompts.error(QStringLiteral("Не удалось открыть папку:\n") + QDir::toNativeSeparators(path));
}

void InfoPage::showEvent(QShowEvent* event)
{
    showFolders();
    QWidget::showEvent(event);
}

void InfoPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new skin reaches the browser after this page; the links follow once it has.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        QTimer::singleShot(0, this, &InfoPage::applyLinkColour);
    // "Размер шрифта": the title grows with the page.
    if (event->type() == QEvent::FontChange)
        applyTitleFont();
}

void InfoPage::applyTitleFont()
{
    QFont f = font();
    f.setBold(true);
    // The title is 1.3 times the page's size: a 10 pt page font gives a 13 pt title.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titleLabel->setFont(f);
}

void InfoPage::applyLinkColour()
{
    // Light text means a dark background: light blue links there, dark blue otherwise.
    const bool darkBackground = helpText->palette().color(QPalette::Text).lightness() > 128;
    // White text has lightness 255, which is over 128, so its links get #8ab4f8; black text, at 0,
    // gets #1a4fa0.
    const QString sheet = QStringLiteral("a { color: %1; }")
                              .arg(darkBackground ? QStringLiteral("#8ab4f8") : QStringLiteral("#1a4fa0"));
    // If the sheet is unchanged and the help is already loaded, returning here avoids a reload and
    // its jump.
    if (sheet == helpText->document()->defaultStyleSheet() && helpText->source() == kHelpSource)
        return;
    // A document's default style sheet applies to HTML loaded after it is set, hence the reload or
    // setSource below.
    helpText->document()->setDefaultStyleSheet(sheet);
    // The scroll position is taken before loading and put back after, so a skin change keeps the
    // reader's place.
    const int position = helpText->verticalScrollBar()->value();
    if (helpText->source() == kHelpSource)
        helpText->reload();
    else
        helpText->setSource(kHelpSource);
    helpText->verticalScrollBar()->setValue(position);
}

} // namespace kk
