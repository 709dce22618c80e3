/*
 * Shows one exercise from the workspace's exercise base: its name, its picture or, failing that, a
 * BodyMap of worked muscles, a row per muscle with a degree gauge, the description and a link
 * button. showExercise() rebuilds every part and clear() is showExercise(-1). Muscle buttons emit
 * muscleClicked with their text, and musclesShown follows each rebuild. Links from the description
 * and the button both pass webLink() before going to the workspace's opener.
 */
#include "ui/training/ExerciseCard.h"

#include "ui/common/widgets.h"

#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "training/exercisebase.h"
#include "ui/training/BodyMap.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kk {

namespace {

// The gauge of a degree: 100 % for the main load, 70 % medium, 30 % light.
int degreePercent(int degree)
{
    // Any other degree gives an empty gauge.
    switch (degree) {
    case 1:
        return 100;
    case 2:
        return 70;
    case 3:
        return 30;
    default:
        return 0;
    }
}

QString degreeWord(int degree)
{
    switch (degree) {
    case 1:
        return QStringLiteral("основная нагрузка");
    case 2:
        return QStringLiteral("средняя нагрузка");
    case 3:
        return QStringLiteral("слабая нагрузка");
    default:
        return QStringLiteral("нагрузка не указана");
    }
}

// Only web addresses are opened from a card.
bool webLink(const QString& link)
{
    // fromUserInput adds a scheme to a bare host name, so such a link passes as http.
    const QUrl url = QUrl::fromUserInput(link.trimmed());
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

ExerciseCard::ExerciseCard(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("sPanel1"));
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("exerciseName"));
    nameLabel->setWordWrap(true);
    QFont bold = nameLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    nameLabel->setFont(bold);

    pictureStack = new QStackedWidget(this);
    pictureStack->setObjectName(QStringLiteral("pictureStack"));
    bodyMap = new BodyMap(pictureStack);
    Image10 = new QLabel(pictureStack);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setAlignment(Qt::AlignCenter);
    Image10->setAccessibleName(QStringLiteral("Рисунок упражнения"));
    pictureStack->addWidget(bodyMap);
    pictureStack->addWidget(Image10);

    muscleList = new QWidget(this);
    muscleList->setObjectName(QStringLiteral("muscleList"));
    muscleList->setAccessibleName(QStringLiteral("Мышцы"));
    m_muscleRows = new QVBoxLayout(muscleList);
    m_muscleRows->setContentsMargins(0, 0, 0, 0);
    m_muscleRows->setSpacing(2);

    description = new QTextBrowser(this);
    description->setObjectName(QStringLiteral("exerciseDescription"));
    description->setAccessibleName(QStringLiteral("Описание упражнения"));
    description->setOpenLinks(false);
    description->setMinimumHeight(60);
    description->setMaximumHeight(140);
    // openLinks is off, so the browser never navigates itself; clicked anchors reach the opener
    // only if they are web links, others are ignored.
    connect(description, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (webLink(url.toString()))
            m_ws.services().opener.openUrl(url.toString());
    });

    sBitBtn40 = new QPushButton(QStringLiteral("Ссылка"), this);
    sBitBtn40->setObjectName(QStringLiteral("sBitBtn40"));
    sBitBtn40->setAccessibleName(QStringLiteral("Открыть видео упражнения"));
    sBitBtn40->setAutoDefault(false);
    connect(sBitBtn40, &QPushButton::clicked, this, &ExerciseCard::openLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(nameLabel);
    // The picture takes four parts of the spare height to the description's one.
    layout->addWidget(pictureStack, 4);
    layout->addWidget(muscleList);
    layout->addWidget(description, 1);
    layout->addWidget(sBitBtn40, 0, Qt::AlignLeft);
    // Called last, after every widget exists, because showExercise() touches them all.
    clear();
}

void ExerciseCard::clear()
{
    showExercise(-1);
}

void ExerciseCard::setPicture(const QString& path)
{
    // autoTransform applies the image's orientation metadata. An empty path skips reading, and an
    // unreadable file also gives a null image; both fall back to the body map.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        Image10->clear();
        pictureStack->setCurrentWidget(bodyMap);
        return;
    }
    Image10->setPixmap(
        QPixmap::fromImage(image.scaled(QSize(200, 200), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    pictureStack->setCurrentWidget(Image10);
}

void ExerciseCard::showExercise(int position)
{
    const ExerciseBase& base = m_ws.exercises();
    // Any position outside the base becomes -1, and that -1 is what at() and picturePath()
    // receive.
    m_position = position >= 0 && position < base.count() ? position : -1;
    const Exercise& e = base.at(m_position);
    nameLabel->setText(e.name);
    const QList<MuscleEntry> muscles = parseMuscles(e.muscles);
    bodyMap->setMuscles(muscles);
    setPicture(base.picturePath(m_position));

    // Old rows are taken out until the layout is empty, deleting both the row widget and its
    // layout item.
    while (QLayoutItem* item = m_muscleRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const MuscleEntry& m : muscles) {
        auto* row = new QWidget(muscleList);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* name = new QToolButton(row);
        name->setText(m.text);
        name->setAutoRaise(true);
        name->setToolTip(QStringLiteral("Упражнения, где эта мышца работает больше всего"));
        name->setAccessibleName(m.text + QStringLiteral(", ") + degreeWord(m.degree));
        // The text is captured by value, so the button still reports it after the loop's entry is
        // gone.
        connect(name, &QToolButton::clicked, this, [this, text = m.text] { Q_EMIT muscleClicked(text); });
        auto* gauge = new QProgressBar(row);
        gauge->setRange(0, 100);
        gauge->setValue(degreePercent(m.degree));
        gauge->setTextVisible(false);
        gauge->setFixedSize(70, 10);
        gauge->setAccessibleName(m.text + QStringLiteral(": ") + degreeWord(m.degree));
        // The degree's colour, whatever colour the skin gives gauges.
        if (m.degree > 0)
            gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: %1; }")
                                     .arg(BodyMap::degreeColor(m.degree).name()));
        line->addWidget(name, 1, Qt::AlignLeft);
        line->addWidget(gauge);
        m_muscleRows->addWidget(row);
    }
    muscleList->setVisible(!muscles.isEmpty());
    // Emitted after the rows are rebuilt, so listeners see the new buttons.
    Q_EMIT musclesShown();

    // Descriptions hold simple HTML ("<br>").
    description->setHtml(e.description);
    description->setVisible(!e.description.trimmed().isEmpty());
    // The trimmed link is kept for openLink(), which checks it again before opening.
    m_link = e.link.trimmed();
    sBitBtn40->setVisible(webLink(m_link));
    sBitBtn40->setToolTip(m_link);
}

void ExerciseCard::openLink()
{
    if (!webLink(m_link))
        return;
    // A link that passes the check but that the opener fails to open is reported to the user.
    if (!m_ws.services().opener.openUrl(QUrl::fromUserInput(m_link).toString()))
        m_ws.services().prompts.error(QStringLiteral("Не удалось открыть ссылку ") + m_link);
}

QList<QWidget*> ExerciseCard::readingOrder() const
{
    QList<QWidget*> order;
    // findChildren searches recursively, reaching the buttons inside each row; hidden widgets are
    // included too.
    for (QToolButton* muscle : muscleList->findChildren<QToolButton*>())
        order << muscle;
    return order << description << sBitBtn40;
}

} // namespace kk
