/*
 * Page listing the progress photos held by the workspace's Photos object. The current photo is
 * shown beside the grid, and in split mode the previous photo is shown next to it for comparison.
 * Every edit (add, delete, rename, comment, reorder, save as) goes to Photos, whose changed signal
 * calls refresh, which redraws the grid, pictures, labels and selection. Failures reach the user
 * only through showResult. New photos take the date from sDateEdit3, which is reset to today when
 * a profile is opened.
 */
#include "ui/photos/PhotosPage.h"

#include "core/opresult.h"
#include "core/platform/clock.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "health/photos.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/photos/PhotoView.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

// kWidths holds the base width of each of the four grid columns, including the hidden handle
// column 0.
constexpr int kDeleteColumn = 1;
const QList<int> kWidths = {12, 22, 102, 60};

} // namespace

PhotosPage::PhotosPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("PhotosPage"));
    form19 = new TForm19(this);

    sDateEdit3 = new QDateEdit(this);
    sDateEdit3->setObjectName(QStringLiteral("sDateEdit3"));
    sDateEdit3->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    sDateEdit3->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sDateEdit3->setCalendarPopup(true);
    // The date comes from the services clock, not directly from the system.
    sDateEdit3->setDate(ws.services().clock.today());
    QLabel* dateCaption = makeCaption(QStringLiteral("Дата фото"), sDateEdit3, this);

    sBitBtn15 = new QPushButton(QStringLiteral("Добавить фото"), this);
    sBitBtn15->setObjectName(QStringLiteral("sBitBtn15"));
    sBitBtn15->setAutoDefault(false);
    connect(sBitBtn15, &QPushButton::clicked, this, &PhotosPage::addPhoto);
    sBitBtn25 = new QPushButton(QStringLiteral("Экран 1/2"), this);
    sBitBtn25->setObjectName(QStringLiteral("sBitBtn25"));
    sBitBtn25->setToolTip(QStringLiteral("Экран пополам"));
    sBitBtn25->setCheckable(true);
    sBitBtn25->setAutoDefault(false);
    connect(sBitBtn25, &QPushButton::clicked, this, &PhotosPage::toggleSplit);

    buildGrid();
    buildMenu();

    sPanel15 = new QWidget(this);
    sPanel15->setObjectName(QStringLiteral("sPanel15"));
    Image7 = new PhotoView("Image7", QStringLiteral("Фото"), sPanel15);
    Image3 = new PhotoView("Image3", QStringLiteral("Предыдущее фото"), sPanel15);
    Label7 = makeLabel(sPanel15, "Label7");
    Label14 = makeLabel(sPanel15, "Label14", QStringLiteral(" дата "));
    for (QLabel* label : {Label7, Label14}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    Image7->setToolTip(QStringLiteral("Двойной щелчок открывает фото"));
    Image3->setToolTip(Image7->toolTip());
    // Label7 stays hidden until refresh finds a current photo.
    Label7->hide();
    connect(Image7, &PhotoView::doubleClicked, this, [this] {
        const QString path = m_ws.photos().currentPath();
        // The current photo is opened only if its file exists.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            m_ws.services().opener.openFile(path);
    });
    connect(Image3, &PhotoView::doubleClicked, this, [this] {
        const QString path = m_ws.photos().previousPath();
        if (!path.isEmpty())
            m_ws.services().opener.openFile(path);
    });

    auto* left = new QVBoxLayout;
    left->addWidget(dateCaption);
    left->addWidget(sDateEdit3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBitBtn15);
    buttons->addWidget(sBitBtn25);
    left->addLayout(buttons);
    left->addWidget(StringGrid7, 1);

    auto* pictures = new QHBoxLayout(sPanel15);
    pictures->setContentsMargins(5, 5, 5, 5);
    pictures->setSpacing(15);
    // Each picture with its name above it; the comparison column is hidden as a whole.
    for (auto [label, image] : {std::pair{Label7, Image7}, std::pair{Label14, Image3}}) {
        auto* holder = new QWidget(sPanel15);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(label);
        column->addWidget(image, 1);
        pictures->addWidget(holder, 1);
        // m_compare holds the whole second column, so toggleSplit hides its label and picture
        // together.
        if (image == Image3)
            m_compare = holder;
    }
    // The comparison column starts hidden and is shown only by toggleSplit.
    m_compare->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left);
    layout->addWidget(sPanel15, 1);

    // Every change in Photos redraws the page, so the actions below never refresh it themselves.
    connect(&ws.photos(), &Photos::changed, this, &PhotosPage::refresh);
    connect(&ws, &Workspace::profileOpened, this,
            [this] { sDateEdit3->setDate(m_ws.services().clock.today()); });
    // The first refresh fills the grid and pictures before the page is shown.
    refresh();
}

void PhotosPage::buildGrid()
{
    StringGrid7 = new QTableView(this);
    StringGrid7->setObjectName(QStringLiteral("StringGrid7"));
    StringGrid7->setAccessibleName(QStringLiteral("Фотоотчеты"));
    // The model reads the photos' own grid, so the table always shows Photos' order.
    m_model = new GridModel(&m_ws.photos().grid(), false, this);
    m_model->setHeaders({QString(), QString(), QStringLiteral("Имя файла"), QStringLiteral("Коммент.")});
    StringGrid7->setModel(m_model);
    StringGrid7->setItemDelegateForColumn(kDeleteColumn,
                                          new DeleteIconDelegate(kPhotoNameColumn, StringGrid7));
    StringGrid7->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid7->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid7->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid7->setWordWrap(false);
    StringGrid7->setMinimumWidth(300);
    // The row height follows the page font.
    StringGrid7->verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    StringGrid7->horizontalHeader()->setHighlightSections(false);
    StringGrid7->horizontalHeader()->setStretchLastSection(true);
    // The name column fits a photo's date name.
    m_columns = new ScaledColumns(StringGrid7, kWidths, QStringLiteral("00.00.0000 00.jpg"), 96);
    // Column 0 is the row's handle: the row header, dragged to move the row.
    StringGrid7->setColumnHidden(0, true);
    QHeaderView* handles = StringGrid7->verticalHeader();
    handles->setSectionsMovable(true);
    handles->setToolTip(QStringLiteral("Перетащите, чтобы переставить фото"));
    connect(handles, &QHeaderView::sectionMoved, this, [this, handles](int, int from, int to) {
        {
            // The owner's order is shown; the header goes back to its plain order.
            const QSignalBlocker quiet(handles);
            // from and to are header positions. Moving the section back keeps the header in its
            // plain order, and the blocker stops that move from calling this handler again. For
            // example, dragging row 3 to row 1 restores the header and asks Photos to move(3, 1),
            // whose refresh then shows the new order.
            handles->moveSection(to, from);
        }
        const OpResult r = m_ws.photos().move(from, to);
        showResult(r.ok, r.message);
    });
    connect(StringGrid7, &QTableView::clicked, this, &PhotosPage::cellClicked);
    connect(StringGrid7, &QTableView::doubleClicked, this, &PhotosPage::cellDoubleClicked);
    StringGrid7->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid7, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The right button selects the row under the mouse first.
        const QModelIndex index = StringGrid7->indexAt(pos);
        if (index.isValid())
            StringGrid7->setCurrentIndex(index);
        // Delete and save as need a photo row; add and open folder are always available.
        const bool onPhoto = currentRow() >= 0;
        deleteItem->setEnabled(onPhoto);
        saveAsItem->setEnabled(onPhoto);
        PopupMenu->popup(StringGrid7->viewport()->mapToGlobal(pos));
    });
}

void PhotosPage::buildMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("photosPopupMenu"));
    addItem = PopupMenu->addAction(QStringLiteral("Добавить фото"));
    addItem->setObjectName(QStringLiteral("N_addPhoto"));
    connect(addItem, &QAction::triggered, this, &PhotosPage::addPhoto);
    deleteItem = PopupMenu->addAction(QStringLiteral("Удалить"));
    deleteItem->setObjectName(QStringLiteral("N_deletePhoto"));
    connect(deleteItem, &QAction::triggered, this, [this] { deleteRow(currentRow()); });
    // The Delete key triggers the action while the grid or its children have focus, because the
    // action is also added to StringGrid7 below.
    deleteItem->setShortcut(QKeySequence::Delete);
    deleteItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    deleteItem->setShortcutVisibleInContextMenu(true);
    StringGrid7->addAction(deleteItem);
    saveAsItem = PopupMenu->addAction(QStringLiteral("Сохранить как"));
    saveAsItem->setObjectName(QStringLiteral("N_savePhotoAs"));
    connect(saveAsItem, &QAction::triggered, this, [this] { saveAs(currentRow()); });
    PopupMenu->addSeparator();
    folderItem = PopupMenu->addAction(QStringLiteral("Открыть папку"));
    folderItem->setObjectName(QStringLiteral("N_photoFolder"));
    connect(folderItem, &QAction::triggered, this, &PhotosPage::openFolder);
}

void PhotosPage::refresh()
{
    m_model->refresh();
    const Photos& photos = m_ws.photos();
    const QString current = photos.currentPath();
    // A current photo whose file is missing clears the view.
    Image7->showPhoto(QFileInfo(current).isFile() ? current : QString());
    Label7->setText(QLatin1Char(' ') + photos.current() + QLatin1Char(' '));
    Label7->setVisible(!photos.current().isEmpty());
    // The previous photo is read only in split mode. Otherwise its view is cleared, and any read
    // still running for it is dropped.
    if (m_split) {
        const QString previous = photos.previousPath();
        Image3->showPhoto(previous);
        Label14->setText(previous.isEmpty() ? QString()
                                            : QLatin1Char(' ') + photos.previous() + QLatin1Char(' '));
    } else {
        Image3->showPhoto(QString());
    }
    // The current photo's row is the selected one.
    for (int r = 0; r < photos.count(); ++r) {
        if (photos.photos().at(r).name == photos.current()) {
            const QModelIndex index = m_model->index(r, kPhotoNameColumn);
            if (StringGrid7->currentIndex().row() != r)
                StringGrid7->setCurrentIndex(index);
            break;
        }
    }
}

void PhotosPage::toggleSplit()
{
    m_split = !m_split;
    {
        // The button's checked state is set to match m_split with its signals blocked.
        const QSignalBlocker quiet(sBitBtn25);
        sBitBtn25->setChecked(m_split);
    }
    m_compare->setVisible(m_split);
    refresh();
}

int PhotosPage::currentRow() const
{
    const QModelIndex index = StringGrid7->currentIndex();
    // Gives -1 when nothing is current, or when the index lies past the last photo.
    return index.isValid() && index.row() < m_ws.photos().count() ? index.row() : -1;
}

QPoint PhotosPage::cellEdge(const QModelIndex& index) const
{
    // The bottom-right corner of the cell, in screen coordinates, anchors the form19 prompt.
    const QRect rect = StringGrid7->visualRect(index);
    return StringGrid7->viewport()->mapToGlobal(rect.bottomRight());
}

void PhotosPage::cellClicked(const QModelIndex& index)
{
    // Rows past the photo count are ignored.
    if (!index.isValid() || index.row() >= m_ws.photos().count())
        return;
    const int row = index.row();
    switch (index.column()) {
    case kDeleteColumn:
        deleteRow(row);
        break;
    case kPhotoNameColumn:
        m_ws.photos().select(row); // refused when already shown or its file is gone
        break;
    // form19 is shared by comments and renaming, so its title and label are set again each time.
    case kPhotoCommentColumn: {
        const QString name = m_ws.photos().photos().at(row).name;
        form19->setWindowTitle(QStringLiteral("Комментарий"));
        form19->sLabel1->setText(QStringLiteral("Комментарий к фото"));
        form19->sEdit1->setAccessibleName(form19->sLabel1->text());
        // The row and name are captured so the answer can be checked against the list when it
        // arrives.
        form19->ask(cellEdge(index), m_ws.photos().photos().at(row).comment,
                    [this, row, name](const QString& text) {
                        // The list may have changed while the window was open.
                        if (row >= m_ws.photos().count() || m_ws.photos().photos().at(row).name != name)
                            return;
                        const OpResult r = m_ws.photos().setComment(row, text);
                        showResult(r.ok, r.message);
                    });
        break;
    }
    default:
        break;
    }
}

void PhotosPage::cellDoubleClicked(const QModelIndex& index)
{
    // Only a double-click on the name column renames; its first click has already selected the
    // photo.
    if (!index.isValid() || index.column() != kPhotoNameColumn || index.row() >= m_ws.photos().count())
        return;
    const int row = index.row();
    const QString name = m_ws.photos().photos().at(row).name;
    form19->setWindowTitle(QStringLiteral("Переименовать фото"));
    form19->sLabel1->setText(QStringLiteral("Новое имя файла"));
    form19->sEdit1->setAccessibleName(form19->sLabel1->text());
    form19->ask(cellEdge(index), name, [this, row, name](const QString& text) {
        if (row >= m_ws.photos().count() || m_ws.photos().photos().at(row).name != name)
            return;
        const OpResult r = m_ws.photos().rename(row, text);
        showResult(r.ok, r.message);
    });
}

void PhotosPage::addPhoto()
{
    const QString source =
        m_ws.services().prompts.openFile(QStringLiteral("Добавить фото"), QString(),
                                         QStringLiteral("Фото (*.jpg *.png *.jpeg);;Все файлы (*)"));
    // An empty path means the dialog was cancelled.
    if (source.isEmpty())
        return;
    // The photo is recorded under the date chosen in sDateEdit3.
    const OpResult r = m_ws.photos().add(source, sDateEdit3->date());
    showResult(r.ok, r.message);
}

void PhotosPage::deleteRow(int row)
{
    // -1 from currentRow means no photo is selected.
    if (row < 0)
        return;
    const OpResult r = m_ws.photos().remove(row);
    showResult(r.ok, r.message);
}

void PhotosPage::saveAs(int row)
{
    if (row < 0)
        return;
    const QString name = m_ws.photos().photos().at(row).name;
    // The filter follows the photo's suffix: "a.jpg" gives "Фото (*.jpg)", and a name without a
    // suffix gives "Фото (*)".
    const QString chosen = m_ws.services().prompts.saveFile(
        QStringLiteral("Сохранить как"), name,
        QStringLiteral("Фото (*%1);;Все файлы (*)")
            .arg(QFileInfo(name).suffix().isEmpty() ? QString()
                                                    : QLatin1Char('.') + QFileInfo(name).suffix()));
    if (chosen.isEmpty())
        return;
    const OpResult r = m_ws.photos().saveAs(row, chosen);
    showResult(r.ok, r.message);
}

void PhotosPage::openFolder()
{
    const QString folder = m_ws.photos().folderPath();
    // The folder does not exist before the first photo is added, so the user is told instead.
    if (!QFileInfo(folder).isDir()) {
        m_ws.services().prompts.message(
            QStringLiteral("Папка фото появится, когда будет добавлено первое фото"));
        return;
    }
    m_ws.services().opener.openFolder(folder);
}

void PhotosPage::showResult(bool ok, const QString& message)
{
    // Success, or a failure without a message, shows nothing.
    if (!ok && !message.isEmpty())
        m_ws.services().prompts.error(message);
}

} // namespace kk
