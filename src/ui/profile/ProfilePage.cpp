/*
 * Builds and drives the profile page: the person's data on the left, the computed results and the
 * limits on the right. The widgets mirror m_profile: loadFromSettings copies its settings into
 * them with m_loading set, edits go back through inputChanged, which stores form() and
 * recalculates, and showUpdate writes back only what the result marks. The Workspace drives the
 * page by signals: opening a profile loads it, saving first stores the fields, a new day shows its
 * norms, and a weight set elsewhere lands in ves. m_planShown tells whether the limit fields hold
 * a weekday plan's values rather than the profile's own limit.
 */
#include "ui/profile/ProfilePage.h"

#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"
#include "ui/profile/TForm7.h"

#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "core/text.h"
#include "features/profileowner.h"
#include "health/calorielimit.h"
#include "health/profilecalc.h"
#include "session/workspace.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace kk {

namespace {

// A plain silhouette for the picture beside the profile: shoulders for a man, a dress for a woman.
QPixmap bodyPicture(bool woman)
{
    // A transparent 90 by 190 pixmap with every shape in one colour: head, body, two arms and two
    // legs. Only the colour, the body outline and the arms' x positions depend on `woman`.
    QPixmap pix(90, 190);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(woman ? QColor(0xc7, 0x7d, 0x9a) : QColor(0x5f, 0x86, 0xb0));
    p.drawEllipse(QRectF(32, 4, 26, 28));
    QPainterPath body;
    if (woman) {
        // The woman's body widens downwards, from 34..56 at the shoulders to 18..72 at the hem;
        // the man's narrows, from 20..70 to 28..62.
        body.moveTo(34, 36);
        body.lineTo(56, 36);
        body.lineTo(72, 120);
        body.lineTo(18, 120);
    } else {
        body.moveTo(20, 36);
        body.lineTo(70, 36);
        body.lineTo(62, 110);
        body.lineTo(28, 110);
    }
    body.closeSubpath();
    p.drawPath(body);
    p.drawRoundedRect(QRectF(woman ? 10 : 8, 38, 10, 62), 5, 5);
    p.drawRoundedRect(QRectF(woman ? 70 : 72, 38, 10, 62), 5, 5);
    p.drawRoundedRect(QRectF(32, 108, 11, 78), 5, 5);
    p.drawRoundedRect(QRectF(47, 108, 11, 78), 5, 5);
    return pix;
}

// A result shown large with its caption below.
QWidget* resultCard(QWidget* parent, QLabel* value, QLabel* caption)
{
    auto* card = new QWidget(parent);
    auto* box = new QVBoxLayout(card);
    box->setContentsMargins(4, 4, 4, 4);
    // The value gets a bold font 1.4 times its own size, e.g. 10 pt becomes 14 pt; the stretch
    // below keeps both labels at the top of the card.
    QFont big = value->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    value->setFont(big);
    caption->setStyleSheet(QStringLiteral("color: palette(mid);"));
    caption->setWordWrap(true);
    box->addWidget(value);
    box->addWidget(caption);
    box->addStretch();
    return card;
}

// A field that takes the numbers of `field`, as many digits as its range needs.
QLineEdit* numberEdit(QWidget* parent, const char* name, ProfileField field)
{
    const ProfileRange r = profileRange(field);
    QLineEdit* e = makeEdit(parent, name);
    // The water norm takes a comma so that its hint can say the norm is whole millilitres.
    const bool whole = r.whole && field != ProfileField::WaterNorm;
    // r.digits is passed on as the length limit for the field.
    setNumberInput(e, whole ? NumberKind::Whole : NumberKind::Decimal, r.digits);
    return e;
}

} // namespace

ProfilePage::ProfilePage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws), m_profile(ws.profile())
{
    setObjectName(QStringLiteral("ProfilePage"));
    auto* grid = new QGridLayout(this);
    // The inputs take both rows of column 0; results sit top right and limits bottom right, and
    // the empty row 2 takes any extra height.
    grid->addWidget(buildInputs(), 0, 0, 2, 1);
    grid->addWidget(buildResults(), 0, 1);
    grid->addWidget(buildLimits(), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    sButton1 = new QPushButton(QStringLiteral("Посчитать"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    // The button is never shown, but its clicked signal still runs recalculate.
    sButton1->hide();
    connect(sButton1, &QPushButton::clicked, this, &ProfilePage::recalculate);
    // Signals are connected only after all three builders have made the widgets they refer to.
    connectInputs();
    // Before any profile is loaded, the hips row and the picture follow the sex already in the
    // settings.
    showSex(m_profile.settings().sexIndex);

    connect(&m_ws, &Workspace::profileOpened, this, &ProfilePage::loadFromSettings);
    connect(&m_ws, &Workspace::aboutToSave, this, &ProfilePage::storeToSettings);
    connect(&m_ws, &Workspace::dayChanged, this, &ProfilePage::showDayNorms);
    connect(&m_ws, &Workspace::profileWeightChanged, this, [this](const QString& weight) {
        // Setting ves fires textChanged and so stores the profile and recalculates; an unchanged
        // or unacceptable weight is not written.
        if (ves->text() != weight && isProfileText(ProfileField::Weight, weight))
            ves->setText(weight);
    });
    // A page made while a profile is open shows it at once.
    if (m_ws.isOpen())
        loadFromSettings();
}

ProfilePage::~ProfilePage() = default;

QWidget* ProfilePage::buildInputs()
{
    auto* group = new QGroupBox(QStringLiteral("Данные профиля"), this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    sEdit4 = makeEdit(group, "sEdit4", 260);
    sSpeedButton2 = new QToolButton(group);
    sSpeedButton2->setObjectName(QStringLiteral("sSpeedButton2"));
    sSpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sSpeedButton2->setToolTip(QStringLiteral("Анкета клиента"));
    sSpeedButton2->setAccessibleName(QStringLiteral("Анкета клиента"));
    connect(sSpeedButton2, &QToolButton::clicked, this, &ProfilePage::questionnaireRequested);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(sEdit4, 1);
    nameRow->addWidget(sSpeedButton2);
    form->addRow(makeCaption(QStringLiteral("Имя "), sEdit4, group), nameRow);

    sComboBox1 = new QComboBox(group);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    // Index 0 is the man and 1 the woman; loadFromSettings accepts only these two indices.
    sComboBox1->addItems({QStringLiteral("Мужчина"), QStringLiteral("Женщина")});
    sComboBox1->setMaximumWidth(160);
    form->addRow(QStringLiteral("Пол "), sComboBox1);

    sEdit2 = numberEdit(group, "sEdit2", ProfileField::Age);
    form->addRow(QStringLiteral("Возраст (лет) "), sEdit2);
    rost = numberEdit(group, "rost", ProfileField::Height);
    form->addRow(QStringLiteral("Рост (см) "), rost);
    ves = numberEdit(group, "ves", ProfileField::Weight);
    form->addRow(QStringLiteral("Вес (кг) "), ves);

    sComboBox4 = new QComboBox(group);
    sComboBox4->setObjectName(QStringLiteral("sComboBox4"));
    sComboBox4->addItems(activityItems());
    // The items are long sentences: the closed list shows their start, the open list
    // and the hint show them whole.
    sComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sComboBox4->setMinimumContentsLength(24);
    int widest = 0;
    for (const QString& item : activityItems())
        widest = qMax(widest, sComboBox4->fontMetrics().horizontalAdvance(item));
    // The open list is made as wide as the widest item plus 40 pixels, so items are not cut there.
    sComboBox4->view()->setMinimumWidth(widest + 40);
    form->addRow(QStringLiteral("Активность "), sComboBox4);

    sRadioButton1 = new QRadioButton(QStringLiteral("Хочу снизить вес"), group);
    sRadioButton1->setObjectName(QStringLiteral("sRadioButton1"));
    sRadioButton2 = new QRadioButton(QStringLiteral("Мой вес меня устраивает"), group);
    sRadioButton2->setObjectName(QStringLiteral("sRadioButton2"));
    sRadioButton3 = new QRadioButton(QStringLiteral("Хочу набрать вес"), group);
    sRadioButton3->setObjectName(QStringLiteral("sRadioButton3"));
    m_goal = new QButtonGroup(this);
    // The button ids 0..2 are the goal values that form() reads and loadFromSettings checks; the
    // first is checked until a profile loads.
    m_goal->addButton(sRadioButton1, 0);
    m_goal->addButton(sRadioButton2, 1);
    m_goal->addButton(sRadioButton3, 2);
    sRadioButton1->setChecked(true);
    auto* goals = new QVBoxLayout;
    goals->addWidget(sRadioButton1);
    goals->addWidget(sRadioButton2);
    goals->addWidget(sRadioButton3);
    form->addRow(QString(), goals);

    sEdit10 = numberEdit(group, "sEdit10", ProfileField::GoalWeight);
    form->addRow(QStringLiteral("Цель (кг)"), sEdit10);
    tal1 = numberEdit(group, "tal1", ProfileField::Waist);
    form->addRow(QStringLiteral("Талия (см) "), tal1);
    she1 = numberEdit(group, "she1", ProfileField::Neck);
    form->addRow(QStringLiteral("Шея (см) "), she1);
    bed1 = numberEdit(group, "bed1", ProfileField::Hips);
    // The hips caption is a label of its own so showSex can hide it together with bed1.
    bedLabel = makeLabel(group, "bedLabel", QStringLiteral("Бедра (см) "));
    form->addRow(bedLabel, bed1);

    // Both pictures are made; showSex leaves exactly one of them visible.
    Image14 = makeLabel(group, "Image14");
    Image14->setPixmap(bodyPicture(false));
    Image2 = makeLabel(group, "Image2");
    Image2->setPixmap(bodyPicture(true));
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(Image14);
    pictures->addWidget(Image2);
    pictures->addStretch();

    auto* row = new QHBoxLayout(group);
    row->addLayout(form, 1);
    row->addLayout(pictures);
    return group;
}

QWidget* ProfilePage::buildResults()
{
    auto* group = new QGroupBox(QStringLiteral("Расчет по профилю"), this);
    auto* grid = new QGridLayout(group);
    Label24 = makeLabel(group, "Label24", QStringLiteral("Заполните профиль"));
    Label24->setToolTip(QStringLiteral("Для расчета используется формула Маффина-Джеора"));
    sLabel49 = makeLabel(group, "sLabel49");
    Label2 = makeLabel(group, "Label2", QStringLiteral("Лимит калорий"));
    sLabel51 = makeLabel(group, "sLabel51");
    Label11 = makeLabel(group, "Label11", QStringLiteral("ИМТ"));
    sLabel48 = makeLabel(group, "sLabel48");
    Label43 = makeLabel(group, "Label43", QStringLiteral("Норма воды"));
    sLabel50 = makeLabel(group, "sLabel50");
    grid->addWidget(resultCard(group, Label24, sLabel49), 0, 0);
    grid->addWidget(resultCard(group, Label2, sLabel51), 0, 1);
    grid->addWidget(resultCard(group, Label11, sLabel48), 1, 0);
    grid->addWidget(resultCard(group, Label43, sLabel50), 1, 1);
    Label68 = makeLabel(group, "Label68", QStringLiteral("Приблизительная оценка"));
    Label68->setWordWrap(true);
    // Two lines of height plus 8 pixels are reserved, so wrapped estimate text does not change the
    // layout's height.
    Label68->setMinimumHeight(Label68->fontMetrics().lineSpacing() * 2 + 8);
    grid->addWidget(Label68, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* ProfilePage::buildLimits()
{
    auto* group = new QGroupBox(QStringLiteral("Лимиты"), this);
    auto* grid = new QGridLayout(group);

    sEdit3 = numberEdit(group, "sEdit3", ProfileField::Limit);
    // A starting limit shown until a profile is loaded.
    sEdit3->setText(QStringLiteral("1500"));
    sCheckBox6 = new QCheckBox(QStringLiteral("Автоматически"), group);
    sCheckBox6->setObjectName(QStringLiteral("sCheckBox6"));
    sCheckBox6->setToolTip(QStringLiteral(
        "Автоматически устанавливать рекомендуемый лимит (ручная настройка БЖУ будет отменена)"));
    grid->addWidget(makeCaption(QStringLiteral("Установлен лимит "), sEdit3, group), 0, 0);
    grid->addWidget(sEdit3, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ккал"), group), 0, 2);
    grid->addWidget(sCheckBox6, 0, 3);

    waterLimitEdit = numberEdit(group, "waterLimitEdit", ProfileField::WaterNorm);
    sCheckBox7 = new QCheckBox(QStringLiteral("Автоматически"), group);
    sCheckBox7->setObjectName(QStringLiteral("sCheckBox7"));
    sCheckBox7->setToolTip(QStringLiteral("Автоматически устанавливать рекомендуемую норму воды"));
    grid->addWidget(makeCaption(QStringLiteral("Установлена норма "), waterLimitEdit, group), 1, 0);
    grid->addWidget(waterLimitEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("мл"), group), 1, 2);
    grid->addWidget(sCheckBox7, 1, 3);

    // The gram fields are read-only: they are written by showNorms and showDayNorms and changed
    // through the norms window.
    auto gramField = [group](const char* name, const QString& hint) {
        QLineEdit* e = makeEdit(group, name, 70);
        e->setReadOnly(true);
        e->setToolTip(hint);
        return e;
    };
    sEdit27 = gramField("sEdit27", QStringLiteral("Текущий лимит белков"));
    sEdit28 = gramField("sEdit28", QStringLiteral("Текущий лимит жиров"));
    sEdit29 = gramField("sEdit29", QStringLiteral("Текущий лимит углеводов"));
    auto* grams = new QHBoxLayout;
    grams->addWidget(makeCaption(QStringLiteral("Белки"), sEdit27, group));
    grams->addWidget(sEdit27);
    grams->addSpacing(8);
    grams->addWidget(makeCaption(QStringLiteral("Жиры"), sEdit28, group));
    grams->addWidget(sEdit28);
    grams->addSpacing(8);
    grams->addWidget(makeCaption(QStringLiteral("Углеводы"), sEdit29, group));
    grams->addWidget(sEdit29);
    grams->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Текущий лимит БЖУ (г):"), group), 2, 0, 1, 4);
    grid->addLayout(grams, 3, 0, 1, 4);

    sBitBtn41 = new QPushButton(QStringLiteral("Задать лимит БЖУ"), group);
    sBitBtn41->setObjectName(QStringLiteral("sBitBtn41"));
    grid->addWidget(sBitBtn41, 4, 0, 1, 2);
    grid->setColumnStretch(4, 1);
    return group;
}

void ProfilePage::connectInputs()
{
    // These six fields start a full store and recalculation; the name goes straight to the profile
    // without one.
    for (QLineEdit* e : {sEdit2, rost, ves, tal1, she1, bed1})
        connect(e, &QLineEdit::textChanged, this, &ProfilePage::inputChanged);
    connect(sEdit4, &QLineEdit::textChanged, &m_profile, &ProfileOwner::setPersonName);
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, &ProfilePage::sComboBox1Change);
    connect(sComboBox4, &QComboBox::currentIndexChanged, this, [this] {
        sComboBox4->setToolTip(sComboBox4->currentText());
        inputChanged();
    });
    connect(m_goal, &QButtonGroup::idClicked, this, &ProfilePage::inputChanged);
    // clicked, unlike toggled, fires only for the user, so setChecked in loadFromSettings and
    // syncFromNormsWindow recalculates nothing.
    connect(sCheckBox6, &QCheckBox::clicked, this, &ProfilePage::inputChanged);
    connect(sCheckBox7, &QCheckBox::clicked, this, &ProfilePage::inputChanged);
    // The goal weight, limit and water norm each set only their own field through their handlers.
    connect(sEdit10, &QLineEdit::textChanged, this, &ProfilePage::sEdit10Change);
    connect(sEdit3, &QLineEdit::textChanged, this, &ProfilePage::sEdit3Change);
    connect(waterLimitEdit, &QLineEdit::textChanged, this, &ProfilePage::waterLimitEditChange);
    connect(sBitBtn41, &QPushButton::clicked, this, &ProfilePage::sBitBtn41Click);
    // Key releases tell typed changes in the limit and weight from text set by code.
    sEdit3->installEventFilter(this);
    ves->installEventFilter(this);
}

bool ProfilePage::eventFilter(QObject* watched, QEvent* event)
{
    // Auto-repeat releases are skipped, so a held key acts once, on its last release; the event
    // still goes on to the field.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        if (watched == sEdit3)
            m_profile.keepOwnLimit(); // the user keeps a limit of their own now
        else if (watched == ves && isProfileText(ProfileField::Weight, ves->text()))
            m_ws.setWeightFromProfile(ves->text()); // the day keeps only a sound weight
    }
    return QWidget::eventFilter(watched, event);
}

void ProfilePage::loadFromSettings()
{
    // m_loading stops inputChanged and sComboBox1Change from storing half-loaded fields while they
    // are filled.
    m_loading = true;
    const ProfileSettings& s = m_profile.settings();
    {
        const QSignalBlocker b1(sComboBox1), b2(sComboBox4), b3(sCheckBox6), b4(sCheckBox7);
        // An index out of range leaves the combo with no item chosen.
        sComboBox1->setCurrentIndex(s.sexIndex >= 0 && s.sexIndex <= 1 ? s.sexIndex : -1);
        sComboBox4->setCurrentIndex(
            s.activityIndex >= 0 && s.activityIndex < sComboBox4->count() ? s.activityIndex : -1);
        sComboBox4->setToolTip(sComboBox4->currentText());
        // A goal outside 0..2 has no button, and the checked goal stays as it was.
        if (QAbstractButton* goal = m_goal->button(s.goal))
            goal->setChecked(true);
        sCheckBox6->setChecked(s.autoLimit);
        sCheckBox7->setChecked(s.autoWater);
    }
    setTextQuietly(sEdit4, s.personName);
    setTextQuietly(sEdit2, s.age);
    setTextQuietly(rost, s.height);
    setTextQuietly(ves, s.weight);
    setTextQuietly(sEdit10, s.goalWeight);
    setTextQuietly(tal1, s.waist);
    setTextQuietly(she1, s.neck);
    setTextQuietly(bed1, s.hips);
    setTextQuietly(sEdit3, s.limitText);
    setTextQuietly(waterLimitEdit, s.waterNormText);
    showSex(s.sexIndex);
    if (m_form7)
        m_form7->resetPreset(); // a preset chosen for the previous profile must not reach this one

    // The plan flag is cleared before recalculating, so the profile's own limit shows first and
    // showDayNorms, run after loading ends, may put a plan's values over it.
    m_planShown = false;
    showUpdate(m_profile.recalculateOpened());
    showNorms();
    m_loading = false;
    showDayNorms();
}

ProfileForm ProfilePage::form() const
{
    ProfileForm f;
    f.personName = sEdit4->text();
    f.sexIndex = sComboBox1->currentIndex();
    f.age = sEdit2->text();
    f.height = rost->text();
    f.weight = ves->text();
    f.activityIndex = sComboBox4->currentIndex();
    f.goal = m_goal->checkedId();
    f.goalWeight = sEdit10->text();
    f.waist = tal1->text();
    f.neck = she1->text();
    f.hips = bed1->text();
    // While a plan's limit is shown, limitText stays empty, so the plan's number is never kept as
    // the profile's own limit.
    if (!m_planShown)
        f.limitText = sEdit3->text();
    f.waterNormText = waterLimitEdit->text();
    f.autoLimit = sCheckBox6->isChecked();
    f.autoWater = sCheckBox7->isChecked();
    return f;
}

void ProfilePage::storeToSettings()
{
    m_profile.keepForm(form());
}

ProfileNorms ProfilePage::norms() const
{
    return m_profile.norms();
}

TForm7* ProfilePage::customNormsWindow()
{
    if (!m_form7) {
        // A window of its own, not a child of the page, so that its controls (sEdit1..3,
        // sComboBox1 ...) never shadow the page's when looked up by name.
        m_form7 = std::make_unique<TForm7>(m_profile);
        m_form7->setWindowModality(Qt::ApplicationModal);
        connect(m_form7.get(), &TForm7::settingsChanged, this, &ProfilePage::syncFromNormsWindow);
        // The weekday plan changed: the fields show today's row again.
        connect(m_form7.get(), &TForm7::weekdayPlanApplyRequested, this, &ProfilePage::showDayNorms);
    }
    return m_form7.get();
}

void ProfilePage::sBitBtn41Click()
{
    // The fields are stored first, so the window works with what is on the page now.
    storeToSettings();
    TForm7* w = customNormsWindow();
    w->prepare();
    // Kept above the main window although it is not its child.
    w->winId();
    if (w->windowHandle() && window()->windowHandle())
        w->windowHandle()->setTransientParent(window()->windowHandle());
    // exec returns only when the window closes; its results are then copied back to the page.
    w->exec();
    syncFromNormsWindow();
}

void ProfilePage::inputChanged()
{
    // Changes made while loading are not stored or recalculated.
    if (m_loading)
        return;
    storeToSettings();
    recalculate();
}

void ProfilePage::recalculate()
{
    showUpdate(m_profile.recalculate(form()));
}

void ProfilePage::showUpdate(const ProfileUpdate& u)
{
    const ProfileSettings& s = m_profile.settings();
    // Only the limit and water fields that the update marks are rewritten, so a typed value is not
    // replaced otherwise.
    if (u.limit)
        setTextQuietly(sEdit3, s.limitText);
    if (u.water)
        setTextQuietly(waterLimitEdit, s.waterNormText);
    showProfile(u.profile);
    if (u.limit || u.norms)
        showNorms();
    // A refused profile shows its message and moves the cursor to the age field or, for any other
    // focus, the height field.
    if (u.profile.outcome == ProfileOutcome::Refused) {
        m_ws.services().prompts.message(u.profile.message);
        (u.profile.focus == ProfileFocus::Age ? sEdit2 : rost)->setFocus();
    }
}

void ProfilePage::showProfile(const ProfileResult& r)
{
    // A missing text leaves the label as it was, so a partial result keeps the earlier values in
    // the other labels.
    const auto put = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    put(Label24, r.dailyNormText);
    put(sLabel49, r.dailyNormCaption);
    put(Label11, r.bmiText);
    put(sLabel48, r.bodyMassClassText);
    put(Label2, r.recommendedLimitText);
    put(sLabel51, r.recommendedLimitCaption);
    put(Label43, r.waterNormText);
    put(sLabel50, r.waterNormCaption);
    put(Label68, r.bodyFatText);
    if (r.bodyFatHint)
        Label68->setToolTip(*r.bodyFatHint);
    if (r.bmiVisible)
        Label11->setVisible(*r.bmiVisible);
}

void ProfilePage::showNorms()
{
    const NormDisplay d = m_profile.gramNorms();
    sEdit27->setText(d.protein);
    sEdit28->setText(d.fat);
    sEdit29->setText(d.carbs);
}

void ProfilePage::showSex(int sexIndex)
{
    // sexChanged decides from the sex and the typed hips whether the hips row and which picture
    // are shown.
    const SexChange c = sexChanged(sexIndex, bed1->text());
    bed1->setVisible(c.hipsVisible);
    bedLabel->setVisible(c.hipsVisible);
    Image14->setVisible(c.manPicture);
    Image2->setVisible(!c.manPicture);
}

void ProfilePage::sComboBox1Change()
{
    if (m_loading)
        return;
    const int index = sComboBox1->currentIndex();
    // The hips text is replaced with the one sexChanged gives for the new sex before the page
    // recalculates.
    const SexChange c = sexChanged(index, bed1->text());
    setTextQuietly(bed1, c.hips);
    showSex(index);
    inputChanged();
}

void ProfilePage::sEdit10Change()
{
    m_profile.setField(ProfileField::GoalWeight, sEdit10->text()); // a half-typed goal waits
}

void ProfilePage::sEdit3Change()
{
    m_planShown = false; // the user types the profile's own limit
    // The limit stays as it was until the field holds a sound one.
    if (m_profile.setField(ProfileField::Limit, sEdit3->text()))
        showNorms();
}

void ProfilePage::waterLimitEditChange()
{
    const QString text = waterLimitEdit->text();
    const OpResult r = m_profile.setField(ProfileField::WaterNorm, text);
    // A sound norm is taken silently.
    if (r)
        return;
    // The norm stays as it was; a number below the range is one still being typed.
    if (const auto ml = parseInt(text); !ml || *ml > profileRange(ProfileField::WaterNorm).max)
        m_ws.services().prompts.balloon(waterLimitEdit, QString(), r.message, 5);
}

void ProfilePage::syncFromNormsWindow()
{
    const ProfileSettings& s = m_profile.settings();
    {
        // Blocked so the checkbox change does not count as an edit.
        const QSignalBlocker block(sCheckBox6);
        sCheckBox6->setChecked(s.autoLimit);
    }
    // The limit is rewritten only when it differs, so the field's text is not replaced with the
    // same value.
    if (sEdit3->text() != s.limitText)
        setTextQuietly(sEdit3, s.limitText);
    showNorms();
    showDayNorms();
}

void ProfilePage::showDayNorms()
{
    const QDate open = m_ws.dayDiary().date();
    // The open diary's date is used; without a valid one, today's.
    const QDate date = open.isValid() ? open : m_ws.services().clock.today();
    const ShownNorms n = m_profile.shownNorms(date);
    // With no plan for that date and no plan values on show, the fields keep the profile's own
    // values.
    if (!n.fromPlan && !m_planShown)
        return;
    // Either the plan's values replace the fields, or, when a plan was shown but the date has
    // none, the profile's values come back and the flag is cleared.
    setTextQuietly(sEdit3, n.limitText);
    setTextQuietly(sEdit27, n.grams.protein);
    setTextQuietly(sEdit28, n.grams.fat);
    setTextQuietly(sEdit29, n.grams.carbs);
    m_planShown = n.fromPlan;
}

} // namespace kk
