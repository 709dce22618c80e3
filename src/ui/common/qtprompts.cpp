/*
 * The Qt side of the program's prompts: message boxes with plain text and Russian buttons, tooltip
 * balloons, and file dialogs. Before the application starts, preferDesktopFileDialogs reads the
 * environment through desktopDialogCheck and usePortalTheme and may select the portal platform
 * theme. When the QtPrompts flag is false, run passes each file dialog through prepare. prepare
 * forces Qt's own dialog, swaps in a proxy model that shows the size, type and date columns in
 * Russian, and widens the columns to fit their texts. The dialog's modes must be set before run,
 * because prepare reads them.
 */
#include "ui/common/qtprompts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWidget>

namespace kk {

namespace {

// The title of every message box and question.
const QString kTitle = QStringLiteral("Калькулятор калорий Маво");

QWidget* parentWindow()
{
    // This is null when none of the program's windows is active, and then the boxes open without a
    // parent.
    return QApplication::activeWindow();
}

// "1,5 МБ": sizes in Russian units with the program's decimal comma.
QString fileSize(qint64 bytes)
{
    // Sizes below 1024 bytes are shown whole, in bytes.
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" байт");
    static const QString units[] = {QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                    QStringLiteral("ТБ")};
    double value = double(bytes);
    int unit = -1;
    // The value is divided until it is below 1024 or has reached the last unit. Since bytes is at
    // least 1024 here, unit ends at 0 or more; for example, 1572864 bytes becomes 1536 КБ and then
    // 1,5 МБ.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    // One decimal place is kept, and the point becomes a comma.
    return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char(' ') +
           units[unit];
}

// "Папка", "Файл CSV": the type column of Qt's dialog otherwise takes the English names of
// the MIME database, since the program's locale is C.
QString fileType(const QFileInfo& info)
{
    // The root is tested before isDir, because a root is also a directory.
    if (info.isRoot())
        return QStringLiteral("Диск");
    if (info.isDir())
        return QStringLiteral("Папка");
    const QString suffix = info.suffix();
    // For example, report.csv gives "Файл CSV", and a name with no suffix gives just "Файл".
    return suffix.isEmpty() ? QStringLiteral("Файл") : QStringLiteral("Файл ") + suffix.toUpper();
}

// The columns of Qt's file dialog in Russian: captions, sizes, types and dates.
class RussianFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Sections beyond the captions, other orientations and other roles fall through to the
        // source model.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < fileColumnCaptions().size())
            return fileColumnCaptions().at(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // The name column, roles other than display, and sources that are not a file system model
        // keep the source's data.
        if (role != Qt::DisplayRole || !files || index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            // Directories show no size.
            return info.isDir() ? QString() : fileSize(info.size());
        case 2:
            return fileType(info);
        case 3:
            return info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// The widest text each column of the detail view shows, beside its caption.
const QString kWidestCell[] = {QString(), fileSize(1023 * 1024 - 1), QStringLiteral("Файл JPEG"),
                               QStringLiteral("31.12.2026 23:59")};

} // namespace

const QStringList& fileColumnCaptions()
{
    // The list is built once and shared by every caller.
    static const QStringList captions = {QStringLiteral("Имя"), QStringLiteral("Размер"),
                                         QStringLiteral("Тип"), QStringLiteral("Дата изменения")};
    return captions;
}

bool usePortalTheme(const DesktopDialogCheck& check)
{
    // Only the part before the first colon counts, so "xcb:" followed by options is treated as
    // xcb.
    const QString platform = check.platform.section(QLatin1Char(':'), 0, 0);
    const bool display = platform.isEmpty() || platform == QLatin1String("xcb") ||
                         platform.startsWith(QLatin1String("wayland"));
    // All of these must hold: a display platform, no user theme, a session bus, the plugin and the
    // service.
    return display && check.platformTheme.isEmpty() && check.sessionBus && check.portalPlugin &&
           check.portalService;
}

DesktopDialogCheck desktopDialogCheck()
{
    DesktopDialogCheck check;
    check.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    check.platformTheme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    // The bus counts as present if its address is set, or if the runtime folder holds a bus file.
    check.sessionBus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                       (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
                        QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")));
    check.portalPlugin = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                           QStringLiteral("/platformthemes/libqxdgdesktopportal.so"));
    // The portal starts on demand: its service file in a data folder of the session bus.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // These are the XDG defaults when the variables are unset or empty.
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString shared = qEnvironmentVariable("XDG_DATA_DIRS");
    if (shared.isEmpty())
        shared = QStringLiteral("/usr/local/share:/usr/share");
    // The user's data folder is searched first; empty entries in the list are skipped.
    const QStringList folders = QStringList{home} + shared.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder +
                              QStringLiteral("/dbus-1/services/org.freedesktop.portal.Desktop.service")))
            check.portalService = true;
    return check;
}

bool preferDesktopFileDialogs()
{
    const DesktopDialogCheck check = desktopDialogCheck();
    // A theme the user set is taken as is, without looking at the portal.
    if (!check.platformTheme.isEmpty())
        return true; // the user's own theme, with its dialogs
    if (!usePortalTheme(check))
        return false;
    // Setting the variable in the process makes Qt choose the portal theme when the application
    // starts.
    qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
    return true;
}

// Texts carry names the user typed or a file brought: shown as they are, never as markup.
static void inform(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, kTitle, text, QMessageBox::Ok, parentWindow());
    // Plain text makes markup in names show literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPrompts::message(const QString& text)
{
    inform(QMessageBox::Information, text);
}

void QtPrompts::error(const QString& text)
{
    inform(QMessageBox::Critical, text);
}

// A question with Russian button captions, whatever translations are installed.
static bool ask(const QString& text, QMessageBox::StandardButton yes, const QString& yesText,
                QMessageBox::StandardButton no, const QString& noText)
{
    QMessageBox box(QMessageBox::Question, kTitle, text, yes | no, parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(yes)->setText(yesText);
    box.button(no)->setText(noText);
    // Yes is the default button, so Enter answers yes. Any other way of closing the box returns
    // false.
    box.setDefaultButton(yes);
    return box.exec() == yes;
}

bool QtPrompts::confirm(const QString& text)
{
    return ask(text, QMessageBox::Ok, QStringLiteral("ОК"), QMessageBox::Cancel, QStringLiteral("Отмена"));
}

bool QtPrompts::askYesNo(const QString& text)
{
    return ask(text, QMessageBox::Yes, QStringLiteral("Да"), QMessageBox::No, QStringLiteral("Нет"));
}

void QtPrompts::balloon(QObject* anchor, const QString& title, const QString& text, int seconds)
{
    auto* w = qobject_cast<QWidget*>(anchor);
    // An anchor that is not a widget shows nothing.
    if (!w)
        return;
    const QString tip =
        title.isEmpty() ? text
                        : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    // The tip appears at the middle of the anchor's bottom edge, in screen coordinates. For
    // example, 5 seconds becomes 5000 ms.
    QToolTip::showText(w->mapToGlobal(QPoint(w->width() / 2, w->height())), tip, w, QRect(), seconds * 1000);
}

void QtPrompts::prepare(QFileDialog& dialog) const
{
    if (m_desktopDialogs)
        return; // the desktop's dialog speaks the desktop's language
    // Qt's own dialog is needed so that the proxy model and the findChild lookups below have
    // widgets to act on.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    // fileMode and acceptMode are read here, so the callers set them before run.
    dialog.setLabelText(QFileDialog::FileName, dialog.fileMode() == QFileDialog::Directory
                                                   ? QStringLiteral("Имя папки:")
                                                   : QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    else if (dialog.fileMode() == QFileDialog::Directory)
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Выбрать"));
    else
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Открыть"));
    static const std::pair<const char*, const char*> hints[] = {{"backButton", "Назад"},
                                                                {"forwardButton", "Вперёд"},
                                                                {"toParentButton", "На уровень выше"},
                                                                {"newFolderButton", "Новая папка"},
                                                                {"listModeButton", "Список"},
                                                                {"detailModeButton", "Подробно"}};
    // The tool buttons are found by Qt's object names, and any that are missing are skipped.
    for (const auto& [name, hint] : hints)
        if (auto* button = dialog.findChild<QToolButton*>(QLatin1String(name))) {
            button->setToolTip(QString::fromUtf8(hint));
            button->setAccessibleName(QString::fromUtf8(hint));
        }
    // Each column at least as wide as its caption and its widest usual text.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        const QFontMetrics captionFont(header->font());
        const QFontMetrics cellFont(view->font());
        QStyle* style = header->style();
        // Room for the header margins on both sides, the sort mark and 16 more pixels.
        const int room = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                         style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 16;
        // Columns from 1 on are sized from the wider of the caption and the widest cell text.
        for (int c = 1; c < fileColumnCaptions().size(); ++c)
            header->resizeSection(c, qMax(captionFont.horizontalAdvance(fileColumnCaptions().at(c)),
                                          cellFont.horizontalAdvance(kWidestCell[c])) +
                                         room);
        // The name column is never narrowed: it is at least 16 average characters plus the room.
        header->resizeSection(0, qMax(header->sectionSize(0), 16 * captionFont.averageCharWidth() + room));
    }
    int width = 0;
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        width = view->header()->length() + 220; // beside the side bar of places
    dialog.resize(qMax(dialog.width(), width), qMax(dialog.height(), 440));
}

QString QtPrompts::run(QFileDialog& dialog) const
{
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives the first selected path, or an empty string when there is none.
    return dialog.selectedFiles().value(0);
}

QString QtPrompts::openFile(const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parentWindow(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString QtPrompts::saveFile(const QString& title, const QString& path, const QString& filter)
{
    QFileDialog dialog(parentWindow(), title, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return run(dialog);
}

QString QtPrompts::chooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(parentWindow(), title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    // With the Directory mode, prepare labels the accept button "Выбрать".
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog);
}

} // namespace kk
