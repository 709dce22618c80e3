/*
 * A dialog for setting one's own protein/fat/carb norm. It has three parts: calorie shares with a
 * limit and preset ratios, hand-typed gram norms, and a weekday plan grid. The dialog holds no
 * rules of its own. Each edit is passed with the current m_fields to the ProfileOwner, which
 * updates them and returns what to show, and the dialog then emits settingsChanged. prepare() must
 * run before the dialog is shown, because it reloads m_fields from the owner and fills every
 * control from them. sButton1Click hands m_fields to the owner to save and closes the dialog only
 * when the owner says so.
 */
#include "ui/profile/TForm7.h"

#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"

#include "core/datafolder.h"
#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "features/profileowner.h"
#include "health/weekdayplan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kk {

namespace {

// Shares are percentages or parts: up to 999.
constexpr int kShareDigits = 3;

} // namespace

// Builds the shares and grams groups in a left column beside the stretching plan group, then wires
// the controls; m_plan is bound to the owner's plan(), which the grid edits and the clear, export
// and import buttons work on.
TForm7::TForm7(ProfileOwner& profile, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_plan(profile.plan())
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Установить свою норму БЖУ"));

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildShares());
    left->addWidget(buildGrams());
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(buildPlan(), 1);

    sButton1 = new QPushButton(QStringLiteral("Сохранить!"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(sButton1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(bottom);

    // textEdited fires only on user typing, so filling the shares from code (prepare, presets)
    // never runs sEdit1Change and never clears the chosen preset.
    for (QLineEdit* e : {sEdit1, sEdit2, sEdit3})
        connect(e, &QLineEdit::textEdited, this, &TForm7::sEdit1Change);
    connect(sEdit5, &QLineEdit::textEdited, this, &TForm7::sEdit5Change);
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, &TForm7::sComboBox1Change);
    // textChanged, unlike the shares' textEdited, also fires when showShares writes grams from
    // code, so m_fields and the kcal labels follow every recalculation.
    connect(bel2, &QLineEdit::textChanged, this, [this] { gramChange(Nutrient::Protein); });
    connect(jir2, &QLineEdit::textChanged, this, [this] { gramChange(Nutrient::Fat); });
    connect(ugl2, &QLineEdit::textChanged, this, [this] { gramChange(Nutrient::Carbs); });
    connect(sCheckBox2, &QCheckBox::clicked, this, &TForm7::sCheckBox2Click);
    connect(sCheckBox1, &QCheckBox::clicked, this, &TForm7::sCheckBox1Click);
    // Empties every day of the plan, then refreshes the model so the grid shows the cleared rows.
    connect(sBitBtn3, &QPushButton::clicked, this, [this] {
        m_plan.clearAll();
        m_model->refresh();
    });
    connect(sBitBtn23, &QToolButton::clicked, this,
            [this] { exportWeekdayPlan(m_plan, m_profile.prompts()); });
    // The grid is refreshed only when the import reports success; a cancelled or failed import
    // leaves it as it was.
    connect(sBitBtn24, &QToolButton::clicked, this, [this] {
        if (importWeekdayPlan(m_plan, m_profile.prompts()))
            m_model->refresh();
    });
    connect(sButton1, &QPushButton::clicked, this, &TForm7::sButton1Click);
}

TForm7::~TForm7() = default;

QWidget* TForm7::buildShares()
{
    auto* group = new QGroupBox(QStringLiteral("Соотношение БЖУ"), this);
    auto* grid = new QGridLayout(group);
    auto* caption =
        new QLabel(QStringLiteral("Калорий из белков, жиров и углеводов. В процентах или частях"), group);
    caption->setWordWrap(true);
    grid->addWidget(caption, 0, 0, 1, 6);

    sEdit1 = makeEdit(group, "sEdit1", 60);
    setNumberInput(sEdit1, NumberKind::Decimal, kShareDigits);
    sEdit2 = makeEdit(group, "sEdit2", 60);
    setNumberInput(sEdit2, NumberKind::Decimal, kShareDigits);
    sEdit3 = makeEdit(group, "sEdit3", 60);
    setNumberInput(sEdit3, NumberKind::Decimal, kShareDigits);
    // Placeholder shares and limit shown until prepare() overwrites them from the owner's fields.
    sEdit1->setText(QStringLiteral("20"));
    sEdit2->setText(QStringLiteral("30"));
    sEdit3->setText(QStringLiteral("50"));
    int col = 0;
    for (const auto& [text, edit] :
         {std::pair{QStringLiteral("Б"), sEdit1}, std::pair{QStringLiteral("Ж"), sEdit2},
          std::pair{QStringLiteral("У"), sEdit3}}) {
        grid->addWidget(makeCaption(text, edit, group), 1, col++, Qt::AlignRight);
        grid->addWidget(edit, 1, col++);
    }

    sEdit5 = makeEdit(group, "sEdit5", 90);
    // The limit takes whole numbers with as many digits as the profile's limit range allows, the
    // same width the plan grid uses.
    setNumberInput(sEdit5, NumberKind::Whole, profileRange(ProfileField::Limit).digits);
    sEdit5->setText(QStringLiteral("1500"));
    grid->addWidget(makeCaption(QStringLiteral("Лимит (ккал)"), sEdit5, group), 2, 0, 1, 3);
    grid->addWidget(sEdit5, 2, 3, 1, 3);

    sComboBox1 = new QComboBox(group);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    grid->addWidget(
        makeCaption(QStringLiteral("Вы можете выбрать нужное соотношение БЖУ:"), sComboBox1, group), 3, 0, 1,
        6);
    sComboBox1->addItems(presetItems());
    sComboBox1->setPlaceholderText(QStringLiteral("не выбрано"));
    // Index -1 shows the placeholder and means no preset; sComboBox1Change ignores it.
    sComboBox1->setCurrentIndex(-1);
    // The items line up their ratios in columns.
    sComboBox1->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), font().pointSize()));
    grid->addWidget(sComboBox1, 4, 0, 1, 6);
    return group;
}

QWidget* TForm7::buildGrams()
{
    auto* group = new QGroupBox(QStringLiteral("Нормы в граммах"), this);
    auto* grid = new QGridLayout(group);
    sCheckBox2 = new QCheckBox(QStringLiteral("Использовать введеные вручную нормы БЖУ"), group);
    sCheckBox2->setObjectName(QStringLiteral("sCheckBox2"));
    auto* note =
        new QLabel(QStringLiteral("Или установить вручную норму БЖУ, тогда при изменении лимита калорий, не "
                                  "будет автоматического пересчета"),
                   group);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);
    grid->addWidget(sCheckBox2, 1, 0, 1, 3);

    bel2 = makeEdit(group, "bel2");
    setNumberInput(bel2, NumberKind::Decimal, profileRange(ProfileField::Grams).digits);
    jir2 = makeEdit(group, "jir2");
    setNumberInput(jir2, NumberKind::Decimal, profileRange(ProfileField::Grams).digits);
    ugl2 = makeEdit(group, "ugl2");
    setNumberInput(ugl2, NumberKind::Decimal, profileRange(ProfileField::Grams).digits);
    Label5 = makeLabel(group, "Label5", QStringLiteral("х 4.1 ="));
    Label6 = makeLabel(group, "Label6", QStringLiteral("х 9.3 ="));
    Label7 = makeLabel(group, "Label7", QStringLiteral("х 4.1 ="));
    int row = 2;
    for (const auto& [text, edit, label] :
         {std::tuple{QStringLiteral("Белки"), bel2, Label5}, std::tuple{QStringLiteral("Жиры"), jir2, Label6},
          std::tuple{QStringLiteral("Углеводы"), ugl2, Label7}}) {
        grid->addWidget(makeCaption(text, edit, group), row, 0);
        grid->addWidget(edit, row, 1);
        // Reserves room for the widest expected text, so the column does not change width as the
        // kcal numbers grow or shrink.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("x 9,3 = 9999,9 ккал")));
        grid->addWidget(label, row++, 2);
    }
    Label8 = makeLabel(group, "Label8", QStringLiteral("Суммарно:"));
    grid->addWidget(Label8, row++, 0, 1, 3);
    Label4 = makeLabel(group, "Label4", QStringLiteral("Баланс БЖУ:"));
    // Label4 and sEdit4 stay hidden, yet showShares and gramChange still write the balance and the
    // total into them.
    Label4->hide();
    grid->addWidget(Label4, row++, 0, 1, 3);
    sEdit4 = new QLineEdit(group);
    sEdit4->setObjectName(QStringLiteral("sEdit4"));
    sEdit4->hide();
    nameField(sEdit4, QStringLiteral("Калорий всего"));
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget* TForm7::buildPlan()
{
    auto* group = new QGroupBox(QStringLiteral("Нормы по дням недели"), this);
    auto* box = new QVBoxLayout(group);
    sCheckBox1 = new QCheckBox(QStringLiteral("Включить чередование КБЖУ по дням недели"), group);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    box->addWidget(sCheckBox1);

    sg = new QTableView(group);
    sg->setObjectName(QStringLiteral("sg"));
    m_model = new GridModel(&m_plan.grid(), true, sg);
    // A typed limit splits by the shares into grams; the limit always follows the grams.
    m_model->setEditable({int(PlanCol::Protein), int(PlanCol::Fat), int(PlanCol::Carbs), int(PlanCol::Limit)},
                         [this](int row, int col, const QString& text) { return sgEdit(row, col, text); });
    sg->setModel(m_model);
    // Grams and limits of a day: as many digits as the limit takes.
    sg->setItemDelegate(
        new NumberItemDelegate(NumberKind::Whole, sg, profileRange(ProfileField::Limit).digits));
    nameField(sg, group->title());
    sg->verticalHeader()->hide();
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    // Preset column widths act as minimums. After fitting to contents each column gets 12 pixels
    // of padding unless the preset is wider: content 50 gives max(62, 64) = 64, content 80 gives
    // 92.
    const int widths[] = {93, 64, 64, 64, 64};
    for (int c = 0; c < 5; ++c)
        sg->setColumnWidth(c, widths[c]);
    // Day names and header captions must fit whatever the font.
    sg->resizeColumnsToContents();
    for (int c = 0; c < 5; ++c)
        sg->setColumnWidth(c, qMax(sg->columnWidth(c) + 12, widths[c]));
    // The minimum size adds up all five columns, all rows, the header and both frame edges, plus
    // 2, so the whole week fits without scrolling.
    int width = sg->frameWidth() * 2;
    for (int c = 0; c < 5; ++c)
        width += sg->columnWidth(c);
    sg->setMinimumWidth(width + 2);
    int height = sg->horizontalHeader()->sizeHint().height() + sg->frameWidth() * 2;
    for (int r = 0; r < m_model->rowCount(); ++r)
        height += sg->rowHeight(r);
    sg->setMinimumHeight(height + 2);
    box->addWidget(sg);

    sBitBtn3 = new QPushButton(QStringLiteral("Очистить все дни одним кликом"), group);
    sBitBtn3->setObjectName(QStringLiteral("sBitBtn3"));
    sBitBtn3->setAutoDefault(false);
    sBitBtn23 = new QToolButton(group);
    sBitBtn23->setObjectName(QStringLiteral("sBitBtn23"));
    sBitBtn23->setToolTip(QStringLiteral("Экспортировать"));
    nameField(sBitBtn23, sBitBtn23->toolTip());
    sBitBtn23->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    sBitBtn24 = new QToolButton(group);
    sBitBtn24->setObjectName(QStringLiteral("sBitBtn24"));
    sBitBtn24->setToolTip(QStringLiteral("Импортировать"));
    nameField(sBitBtn24, sBitBtn24->toolTip());
    sBitBtn24->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBitBtn3);
    buttons->addStretch();
    buttons->addWidget(sBitBtn23);
    buttons->addWidget(sBitBtn24);
    box->addLayout(buttons);
    box->addStretch();
    return group;
}

void TForm7::prepare()
{
    // The owner rebuilds m_fields from the settings and the preset index currently chosen,
    // replacing anything left from the last time the dialog was open.
    m_fields = m_profile.openNormsWindow(sComboBox1->currentIndex());
    setTextQuietly(sEdit1, m_fields.shares.protein);
    setTextQuietly(sEdit2, m_fields.shares.fat);
    setTextQuietly(sEdit3, m_fields.shares.carbs);
    setTextQuietly(sEdit5, m_fields.limit);
    {
        // With the gram edits blocked, the three setText calls do not run gramChange while the
        // other edits still hold old text; the labels are computed afterwards instead.
        const QSignalBlocker b1(bel2), b2(jir2), b3(ugl2), b4(sCheckBox1), b5(sCheckBox2);
        bel2->setText(m_fields.protein);
        jir2->setText(m_fields.fat);
        ugl2->setText(m_fields.carbs);
        sCheckBox2->setChecked(m_fields.manual);
        sCheckBox1->setChecked(m_fields.weekdayPlan);
    }
    // The quiet fill skipped gramChange, so it is run here to copy the grams into m_fields and
    // fill the kcal labels.
    gramChange(Nutrient::Protein);
    gramChange(Nutrient::Carbs);
    // Without manual norms the grams follow the shares and the limit, so they are recomputed and
    // written over the stored gram text, which again runs gramChange.
    if (!m_fields.manual)
        showShares(shareChange(m_fields.shares, m_fields.limit, m_profile.energyFactors()));
    // Enables either the gram edits or the share controls, as the owner decides for the manual
    // flag.
    showBoxState(manualBoxClicked(m_fields.manual));
    m_model->refresh();
    Q_EMIT settingsChanged();
}

void TForm7::resetPreset()
{
    // Blocked so the reset does not emit currentIndexChanged back into sComboBox1Change.
    const QSignalBlocker block(sComboBox1);
    sComboBox1->setCurrentIndex(-1);
}

void TForm7::sEdit1Change()
{
    resetPreset(); // shares typed by hand are no longer the preset's
    // All three shares are taken whichever one was typed in, so m_fields always holds the whole
    // ratio.
    m_fields.shares = {sEdit1->text(), sEdit2->text(), sEdit3->text()};
    showShares(m_profile.applyShares(m_fields));
    Q_EMIT settingsChanged();
}

void TForm7::sEdit5Change()
{
    // The limit is stored even with manual norms, but then the hand-typed grams are left alone and
    // nothing is announced.
    m_fields.limit = sEdit5->text();
    if (m_fields.manual)
        return;
    showShares(m_profile.applyShares(m_fields));
    Q_EMIT settingsChanged();
}

void TForm7::sComboBox1Change(int index)
{
    if (index < 0)
        return;
    // The owner writes the preset's shares into m_fields and returns the grams for them; the share
    // edits are then filled from m_fields.
    const auto r = m_profile.applyPreset(m_fields, index);
    setTextQuietly(sEdit1, m_fields.shares.protein);
    setTextQuietly(sEdit2, m_fields.shares.fat);
    setTextQuietly(sEdit3, m_fields.shares.carbs);
    showShares(r);
    Q_EMIT settingsChanged();
}

void TForm7::showShares(const std::optional<ShareResult>& r)
{
    // No result leaves the grams and the balance exactly as they were.
    if (!r)
        return;
    bel2->setText(r->protein);
    jir2->setText(r->fat);
    ugl2->setText(r->carbs);
    // Without a balance text, Label4 keeps its previous text.
    if (r->balance)
        Label4->setText(*r->balance);
}

void TForm7::gramChange(Nutrient changed)
{
    // All three grams are reread whichever edit changed; changed only tells gramLabels which
    // nutrient was edited.
    m_fields.protein = bel2->text();
    m_fields.fat = jir2->text();
    m_fields.carbs = ugl2->text();
    const GramLabels g =
        gramLabels(m_fields.protein, m_fields.fat, m_fields.carbs, m_profile.energyFactors(), changed);
    Label5->setText(g.proteinKcalText);
    Label6->setText(g.fatKcalText);
    Label7->setText(g.carbsKcalText);
    Label8->setText(g.totalKcalText);
    // The hidden total is updated only when gramLabels supplies one; otherwise it keeps its old
    // text.
    if (g.hiddenTotal)
        sEdit4->setText(*g.hiddenTotal);
}

void TForm7::sCheckBox2Click(bool checked)
{
    // The owner may also change the weekday-plan flag when manual norms are switched, so that box
    // is reset quietly from m_fields to match.
    const ManualBoxState st = m_profile.setManualNorms(m_fields, checked);
    {
        const QSignalBlocker block(sCheckBox1);
        sCheckBox1->setChecked(m_fields.weekdayPlan);
    }
    showBoxState(st);
    Q_EMIT settingsChanged();
}

void TForm7::sCheckBox1Click(bool checked)
{
    // The mirror of sCheckBox2Click: switching the weekday plan may change the manual flag, which
    // is copied back into sCheckBox2.
    const ManualBoxState st = m_profile.setWeekdayNorms(m_fields, checked);
    {
        const QSignalBlocker block(sCheckBox2);
        sCheckBox2->setChecked(m_fields.manual);
    }
    showBoxState(st);
    Q_EMIT settingsChanged();
}

void TForm7::showBoxState(const ManualBoxState& state)
{
    // Grams and shares are switched separately: the gram edits by gramsEnabled, and the preset
    // list, shares and limit by sharesEnabled.
    for (QWidget* w : {static_cast<QWidget*>(bel2), static_cast<QWidget*>(jir2), static_cast<QWidget*>(ugl2)})
        w->setEnabled(state.gramsEnabled);
    for (QWidget* w :
         {static_cast<QWidget*>(sComboBox1), static_cast<QWidget*>(sEdit1), static_cast<QWidget*>(sEdit2),
          static_cast<QWidget*>(sEdit3), static_cast<QWidget*>(sEdit5)})
        w->setEnabled(state.sharesEnabled);
}

// A typed limit is split by the shares as the edits show them now, not by m_fields. Typed grams
// are converted with the same energy factors. A rejected value leaves the plan untouched.
bool TForm7::sgEdit(int row, int col, const QString& text)
{
    const KcalFactors factors = m_profile.energyFactors();
    const bool typed =
        PlanCol(col) == PlanCol::Limit
            ? m_plan.typeLimit(row, text, {sEdit1->text(), sEdit2->text(), sEdit3->text()}, factors)
            : m_plan.typeGrams(row, PlanCol(col), text, factors);
    if (!typed)
        return false;
    // One edit can change other cells, so every row from index 1 on is redrawn.
    for (int r = 1; r < m_plan.grid().rowCount(); ++r)
        m_model->refreshRow(r);
    return true;
}

// Returns whether the dialog closed. A refusal with no text fails silently.
bool TForm7::sButton1Click()
{
    const CustomNormsSave r = m_profile.saveNorms(m_fields);
    if (!r.accepted) {
        if (!r.refusal.isEmpty())
            m_profile.prompts().message(r.refusal);
        return false;
    }
    // The norms are accepted at this point, so the grams and settingsChanged go out even if
    // writing the weekday plan file then fails.
    showShares(r.shares);
    Q_EMIT settingsChanged();
    if (!r.writeError.isEmpty()) {
        // The failure names the weekday plan file inside the profile folder and keeps the dialog
        // open.
        reportWriteFailure(m_profile.prompts(),
                           QDir(m_profile.profileFolder()).filePath(WeekdayPlan::kFileName), r.writeError);
        return false;
    }
    // Asks for the weekday plan to be applied again only when the owner's save calls for it.
    if (r.reapplyWeekdayPlan)
        Q_EMIT weekdayPlanApplyRequested();
    if (r.close)
        accept();
    return r.close;
}

} // namespace kk
