/*
 * Builds the "Настройки" dialog. A list of page titles switches a stack of pages, and addPage()
 * fills both in step so row i shows page i. Most check boxes come from flag(), which ties a box to
 * a bool member of ProfileSettings: a click writes the value through the workspace's options at
 * once, and prepare() sets every tied box from the current settings. The combo boxes, text fields,
 * colour buttons and server fields also write their changes straight through. prepare() blocks
 * signals or relies on signals that only user edits emit, so loading values never writes them
 * back. done() saves the profile when the dialog closes.
 */
#include "ui/settings/TForm21.h"

#include "core/platform/prompts.h"
#include "core/text.h"
#include "session/workspace.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kk {

namespace {

// Numbers from `min` to `max` for an editable box: past `max` refused, below `min` intermediate.
NumberValidator* rangeValidator(NumberKind kind, double min, double max, QObject* parent)
{
    auto* validator = new NumberValidator(kind, parent);
    validator->setRange(min, max);
    return validator;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setEditable(editable);
    if (editable)
        box->setCompleter(nullptr); // "1" typed stays "1", not the item "15"
    return box;
}

// A caption with its field on one row; the caption names the field for screen readers.
QWidget* labelled(QWidget* parent, const QString& caption, QWidget* field, QWidget* extra = nullptr)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, row);
    // With the buddy set, the caption's mnemonic moves focus to the field.
    label->setBuddy(field);
    field->setAccessibleName(caption);
    // The field and the extra widget are reparented into the row, replacing whatever parent they
    // were created with.
    field->setParent(row);
    layout->addWidget(label);
    layout->addWidget(field);
    if (extra) {
        extra->setParent(row);
        layout->addWidget(extra);
    }
    layout->addStretch(1);
    return row;
}

// A page whose options scroll when the window is small.
QWidget* scrolled(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidget(content);
    // The content is resized to fit the area, so it scrolls only when its minimum size is larger
    // than the area.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

TForm21::TForm21(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm21"));
    setWindowTitle(QStringLiteral("Настройки"));

    pageList = new QListWidget(this);
    pageList->setObjectName(QStringLiteral("pageList"));
    pageList->setAccessibleName(QStringLiteral("Разделы настроек"));
    pageList->setSpacing(3);
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));

    // Pages are added in display order. Because addPage() appends to both the list and the stack,
    // the list row and the stack index always match.
    addPage(QStringLiteral("Общие"), scrolled(buildGeneral()));
    addPage(QStringLiteral("Приемы пищи"), scrolled(buildMeals()));

    // Pages that hold a single option.
    const auto singleFlagPage = [this](const QString& title, const char* name, const QString& caption,
                                       bool ProfileSettings::*member) {
        // The page gets its layout first, because flag() appends the box to page->layout(). The
        // stretch added afterwards keeps the single box at the top.
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        QCheckBox* box = flag(page, name, caption, member);
        pageLayout->addStretch(1);
        addPage(title, page);
        return box;
    };
    C2 =
        singleFlagPage(QStringLiteral("Сжигатель калорий"), "C2",
                       QStringLiteral("Показывать не весь список, а только те, которые ранее использовались"),
                       &ProfileSettings::onlyUsedItems);
    sCheckBox4 = singleFlagPage(QStringLiteral("Показания / измерения"), "sCheckBox4",
                                QStringLiteral("Отображать время добавления каждого показания"),
                                &ProfileSettings::showReadingTime);
    addPage(QStringLiteral("Цвет"), buildColours());
    sCheckBox9 = singleFlagPage(QStringLiteral("Тренировки"), "sCheckBox9",
                                QStringLiteral("Отключить Комментарии к упражнению"),
                                &ProfileSettings::noExerciseComments);

    addPage(QStringLiteral("Базы продуктов"), buildBases());
    addPage(QStringLiteral("Сервер"), buildServer());

    // The list is as wide as its widest caption, plus both frame edges and 16 px.
    pageList->setFixedWidth(pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 16);
    connect(pageList, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pageList);
    layout->addWidget(pages, 1);
    resize(760, 560);
}

void TForm21::addPage(const QString& caption, QWidget* page)
{
    pageList->addItem(caption);
    pages->addWidget(page);
}

QCheckBox* TForm21::flag(QWidget* page, const char* name, const QString& caption,
                         bool ProfileSettings::*member)
{
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    page->layout()->addWidget(box);
    // A null member marks a box with handling of its own. Such a box gets no write-through and is
    // not in m_flags, so prepare() sets it separately, as it does for sCheckBox1, sCheckBox17,
    // base_ru and base_usda.
    if (member) {
        // m_flags gives prepare() each box with its member. The write happens on clicked, which
        // setChecked() does not emit, so prepare() does not write the settings back.
        m_flags.emplace_back(box, member);
        connect(box, &QCheckBox::clicked, this,
                [this, member](bool checked) { m_ws.options().setFlag(member, checked); });
    }
    return box;
}

QWidget* TForm21::buildGeneral()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    tray1 = flag(page, "tray1", QStringLiteral("Сворачивать программу в трэй (рядом с часами)"),
                 &ProfileSettings::tray);
    n33 = flag(page, "n33", QStringLiteral("Отключить оформление"), &ProfileSettings::noSkins);
    // The borders of the window follow the skin and cannot be switched here.
    sCheckBox1 = flag(page, "sCheckBox1", QStringLiteral("Отключить расширенные края"), nullptr);
    sCheckBox1->setEnabled(false);

    // The box is editable and takes values from kBreadUnitGramsMin to kBreadUnitGramsMax. Values
    // above the maximum are refused as they are typed; values below the minimum are accepted as
    // unfinished and put back on focus-out by eventFilter().
    sComboBox2 = makeCombo(page, "sComboBox2", {QStringLiteral("12"), QStringLiteral("10")}, true);
    sComboBox2->setValidator(
        rangeValidator(NumberKind::Decimal, kBreadUnitGramsMin, kBreadUnitGramsMax, sComboBox2));
    sComboBox2->installEventFilter(this); // leaving it with a number out of range
    sComboBox2->setMinimumContentsLength(4);
    layout->addWidget(labelled(page, QStringLiteral("1 ХЕ равна (грамм)"), sComboBox2));
    // currentTextChanged fires on every keystroke, so options receive partial numbers as they are
    // typed.
    connect(sComboBox2, &QComboBox::currentTextChanged, this, &TForm21::sComboBox2Change);

    sCheckBox6 = flag(page, "sCheckBox6", QStringLiteral("Округлить калорийность БЖУ (4/9/4 ккал)"),
                      &ProfileSettings::roundEnergyFactors);
    sCheckBox8 = flag(page, "sCheckBox8", QStringLiteral("Вкладки сверху окна"), &ProfileSettings::tabsOnTop);
    sCheckBox20 = flag(page, "sCheckBox20", QStringLiteral("Вкладки без подписей"),
                       &ProfileSettings::tabsWithoutCaptions);
    sCheckBox10 = flag(page, "sCheckBox10", QStringLiteral("Отключить анимацию (снижает нагрузку на CPU)"),
                       &ProfileSettings::noAnimation);
    sCheckBox11 = flag(page, "sCheckBox11", QStringLiteral("Отключить всплывающие подсказки"),
                       &ProfileSettings::noHints);
    sCheckBox17 = flag(page, "sCheckBox17", QStringLiteral("Разрешить запуск 2х копий программы"), nullptr);
    // This box has no member; its state is stored through setSecondCopyAllowed, and prepare()
    // reads it from secondCopyAllowed().
    connect(sCheckBox17, &QCheckBox::clicked, this, &TForm21::sCheckBox17Click);

    sEdit1 = new QLineEdit(page);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setMinimumWidth(260);
    sButton1 = new QPushButton(QStringLiteral(".."), page);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setAccessibleName(QStringLiteral("Выбрать мелодию"));
    sButton1->setToolTip(QStringLiteral("Выбрать мелодию"));
    sButton1->setFixedWidth(sButton1->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    layout->addWidget(labelled(page, QStringLiteral("Мелодия для оповещений"), sEdit1, sButton1));
    // textEdited fires only on user typing, so prepare()'s setText() does not store the value
    // again. A path chosen with ".." is stored by sButton1Click() instead.
    connect(sEdit1, &QLineEdit::textEdited, &m_ws.options(), &ProfileOptions::setAlarmSound);
    connect(sButton1, &QPushButton::clicked, this, &TForm21::sButton1Click);

    settingsCodePageBox =
        makeCombo(page, "settingsCodePageBox", {QStringLiteral("Default"), QStringLiteral("UTF8")}, false);
    layout->addWidget(labelled(page, QStringLiteral("Кодировка экспорта CSV"), settingsCodePageBox));
    // The index is passed directly as the CSV encoding: 0 is "Default" and 1 is "UTF8".
    connect(settingsCodePageBox, &QComboBox::currentIndexChanged, &m_ws.options(),
            &ProfileOptions::setCsvEncoding);
    settingsCodePageUse = makeCombo(page, "settingsCodePageUse",
                                    {QStringLiteral("Windows-1251"), QStringLiteral("Default")}, false);
    layout->addWidget(
        labelled(page, QStringLiteral("Кодировка чтения не юникод файлов"), settingsCodePageUse));
    // The index is stored as the read encoding: 0 is Windows-1251 and 1 is "Default".
    connect(settingsCodePageUse, &QComboBox::currentIndexChanged, this, &TForm21::settingsCodePageUseChange);

    sBitBtn1 = new QPushButton(QStringLiteral("Установить пароль на профиль"), page);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(sBitBtn1);
    passwordRow->addStretch(1);
    layout->addLayout(passwordRow);
    // The request is only passed on as the passwordRequested signal; this dialog sets no password
    // itself.
    connect(sBitBtn1, &QPushButton::clicked, this, &TForm21::passwordRequested);
    layout->addStretch(1);
    return page;
}

QWidget* TForm21::buildMeals()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    sComboBox25 = makeCombo(page, "sComboBox25",
                            {QStringLiteral("60"), QStringLiteral("45"), QStringLiteral("30"),
                             QStringLiteral("15"), QStringLiteral("5"), QStringLiteral("1")},
                            true);
    // Minutes use the whole-number kind, between kMealGapMin and kMealGapMax, with the same
    // refused and unfinished rules as the bread unit box.
    sComboBox25->setValidator(rangeValidator(NumberKind::Whole, kMealGapMin, kMealGapMax, sComboBox25));
    sComboBox25->installEventFilter(this);
    sComboBox25->setToolTip(QStringLiteral("По прошествии какого времени считается новый прием пищи"));
    sComboBox25->setMinimumContentsLength(4);
    layout->addWidget(labelled(page, QStringLiteral("Новый прием пищи при разнице (мин)"), sComboBox25));
    connect(sComboBox25, &QComboBox::currentTextChanged, this, &TForm21::sComboBox25Change);

    D3 = flag(page, "D3", QStringLiteral("Отключить Комментарии в приемах пищи"),
              &ProfileSettings::noComments);
    n28 = flag(page, "n28", QStringLiteral("Отключить Хлебные Единицы"), &ProfileSettings::noBreadUnits);
    n29 = flag(page, "n29", QStringLiteral("Отключить Гликемический Индекс"), &ProfileSettings::noGlycIndex);
    sCheckBox7 = flag(page, "sCheckBox7", QStringLiteral("Отключить Гликемическую Нагрузку"),
                      &ProfileSettings::noGlycLoad);
    sCheckBox2 =
        flag(page, "sCheckBox2", QStringLiteral("Сортировать приемы по времени от Раннего к Позднему"),
             &ProfileSettings::sortEarlyFirst);
    sCheckBox3 = flag(page, "sCheckBox3", QStringLiteral("Отображать время добавления каждого продукта"),
                      &ProfileSettings::showEachTime);
    sCheckBox15 =
        flag(page, "sCheckBox15", QStringLiteral("Разделять приемы пищи"), &ProfileSettings::separateMeals);
    sCheckBox15->setToolTip(
        QStringLiteral("Если включено то будут промежуточные итоги между приемами пищи в таблице"));
    sCheckBox5 = flag(page, "sCheckBox5", QStringLiteral("Не использовать общую базу продуктов"),
                      &ProfileSettings::noSharedBase);
    sCheckBox12 = flag(page, "sCheckBox12", QStringLiteral("Старый способ выбора веса продукта (комбобокс)"),
                       &ProfileSettings::oldWeightChoice);
    sCheckBox13 =
        flag(page, "sCheckBox13", QStringLiteral("Загружать шаблоны выбранным временем, а не сохраненным"),
             &ProfileSettings::templatesAtTime);
    sCheckBox14 = flag(page, "sCheckBox14", QStringLiteral("Включить Порции продуктов и Меры веса"),
                       &ProfileSettings::portions);
    sCheckBox16 = flag(page, "sCheckBox16", QStringLiteral("Отключить мотивирующие Звездочки"),
                       &ProfileSettings::noStars);
    sCheckBox18 = flag(page, "sCheckBox18", QStringLiteral("Добавить 3 дополнительных поля"),
                       &ProfileSettings::threeExtraFields);
    sCheckBox19 = flag(page, "sCheckBox19", QStringLiteral("Отключить Напоминания у продуктов (часики)"),
                       &ProfileSettings::noProductReminders);
    sCheckBox22 =
        flag(page, "sCheckBox22", QStringLiteral("Шкалы БЖУК внизу окна"), &ProfileSettings::gaugesAtBottom);
    sCheckBox23 = flag(page, "sCheckBox23", QStringLiteral("Использовать общую папку для хранения Шаблонов"),
                       &ProfileSettings::sharedTemplates);
    animalfats =
        flag(page, "animalfats", QStringLiteral("Колонка для выделения и расчета Животных жиров и белков"),
             &ProfileSettings::animalFats);
    layout->addStretch(1);
    return page;
}

QWidget* TForm21::buildColours()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The captions are in colour index order: indices 0 to 3 belong to the gauges group and 4 to 7
    // to the table group.
    const QString captions[8] = {QStringLiteral("Белки"),    QStringLiteral("Жиры"),
                                 QStringLiteral("Углеводы"), QStringLiteral("Калории"),
                                 QStringLiteral("ГИ < 30"),  QStringLiteral("ГИ < 60"),
                                 QStringLiteral("ГИ > 60"),  QStringLiteral("Итого за день")};
    QGroupBox* groups[2] = {new QGroupBox(QStringLiteral("Шкалы на вкладке \"Приемы пищи\""), page),
                            new QGroupBox(QStringLiteral("Цвета в таблице приемов пищи"), page)};
    QGridLayout* grids[2] = {new QGridLayout(groups[0]), new QGridLayout(groups[1])};
    for (int i = 0; i < 8; ++i) {
        // i / 4 picks the group and i % 4 the row. For example, i = 5 ("ГИ < 60") lands in the
        // second group, row 1. The same i is the colour index used by options.
        QGroupBox* group = groups[i / 4];
        auto* label = new QLabel(captions[i], group);
        auto* button = new QPushButton(group);
        button->setObjectName(QStringLiteral("sColorSelect%1").arg(i + 1));
        button->setAccessibleName(captions[i]);
        button->setToolTip(QStringLiteral("Выбрать цвет"));
        button->setIconSize(QSize(48, 16));
        label->setBuddy(button);
        grids[i / 4]->addWidget(label, i % 4, 0);
        grids[i / 4]->addWidget(button, i % 4, 1);
        sColorSelect[i] = button;
        // Each button captures its own index, so one chooseColor() handles all eight.
        connect(button, &QPushButton::clicked, this, [this, i] { chooseColor(i); });
    }
    for (QGridLayout* grid : grids)
        grid->setColumnStretch(2, 1);
    layout->addWidget(groups[0]);
    layout->addWidget(groups[1]);
    layout->addStretch(1);
    return page;
}

QWidget* TForm21::buildBases()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* restart = new QLabel(
        QStringLiteral("Для вступления в силу изменений этих настроек требуется перезапуск"), page);
    restart->setWordWrap(true);
    layout->addWidget(restart);
    layout->addWidget(new QLabel(QStringLiteral("Выберите хотя бы одну базу"), page));
    base_ru = flag(page, "base_ru", QStringLiteral("Русскоязычная (RU)"), nullptr);
    base_usda = flag(page, "base_usda", QStringLiteral("USDA Food (EN)"), nullptr);
    // Both base boxes share one handler, which sends both states together.
    connect(base_ru, &QCheckBox::clicked, this, &TForm21::baseClick);
    connect(base_usda, &QCheckBox::clicked, this, &TForm21::baseClick);
    layout->addSpacing(12);
    sCheckBox24 =
        flag(page, "sCheckBox24", QStringLiteral("Добавить в базу продуктов и приемы пищи доп. столбец"),
             &ProfileSettings::extraColumn);
    sEdit2 = new QLineEdit(page);
    sEdit2->setObjectName(QStringLiteral("sEdit2"));
    layout->addWidget(labelled(page, QStringLiteral("Название"), sEdit2));
    connect(sEdit2, &QLineEdit::textEdited, this, &TForm21::sEdit2Change);
    layout->addStretch(1);
    return page;
}

QWidget* TForm21::buildServer()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Each server field is a wide line edit whose placeholder describes its format or says it is
    // optional.
    const auto field = [page](const char* name, const QString& placeholder) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(placeholder);
        edit->setMinimumWidth(340);
        return edit;
    };
    serverAddress = field("serverAddress", QStringLiteral("https://адрес:порт"));
    serverAddress->setToolTip(QStringLiteral("Пустое поле: программа ничего не отправляет на сервер"));
    layout->addWidget(
        labelled(page, QStringLiteral("Адрес сервера синхронизации и онлайн базы"), serverAddress));
    auto* note =
        new QLabel(QStringLiteral("Пока адрес не указан, онлайн поиск, синхронизация и отправка новых "
                                  "продуктов, упражнений и видов деятельности на сервер отключены."),
                   page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addSpacing(8);
    serverCaFile = field("serverCaFile", QStringLiteral("не обязательно"));
    serverCaFile->setToolTip(
        QStringLiteral("Сертификат центра, которым подписан сертификат сервера (PEM или DER)"));
    serverCaButton = new QPushButton(QStringLiteral(".."), page);
    serverCaButton->setObjectName(QStringLiteral("serverCaButton"));
    serverCaButton->setAccessibleName(QStringLiteral("Выбрать CA файл"));
    serverCaButton->setToolTip(QStringLiteral("Выбрать CA файл"));
    serverCaButton->setFixedWidth(serverCaButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                                  20);
    layout->addWidget(labelled(page, QStringLiteral("CA файл"), serverCaFile, serverCaButton));
    serverPin = field("serverPin", QStringLiteral("не обязательно, 64 шестнадцатеричные цифры"));
    serverPin->setToolTip(
        QStringLiteral("SHA-256 собственного сертификата сервера: ему доверяют, даже если он "
                       "ничем не подписан"));
    layout->addWidget(labelled(page, QStringLiteral("Отпечаток сертификата SHA-256"), serverPin));
    serverError = new QLabel(page);
    serverError->setObjectName(QStringLiteral("serverError"));
    serverError->setWordWrap(true);
    serverError->setStyleSheet(QStringLiteral("color: #c62828;"));
    layout->addWidget(serverError);
    layout->addStretch(1);
    for (QLineEdit* edit : {serverAddress, serverCaFile, serverPin})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { serverFieldDone(edit); });
    connect(serverCaButton, &QPushButton::clicked, this, &TForm21::serverCaButtonClick);
    return page;
}

void TForm21::serverFieldDone(QLineEdit* field)
{
    OnlineProducts& online = m_ws.online();
    OpResult r;
    if (field == serverAddress)
        r = online.setServerAddress(field->text());
    else if (field == serverCaFile)
        r = online.setCaFile(field->text());
    else
        r = online.setPin(field->text());
    // The label shows the message returned for this field and replaces any previous text.
    serverError->setText(r.message);
    if (!r)
        return;
    // The value as it is kept.
    const QString kept = field == serverAddress  ? online.server()
                         : field == serverCaFile ? online.caFile()
                                                 : online.pin();
    setTextQuietly(field, kept);
}

void TForm21::serverCaButtonClick()
{
    // The file dialog starts from the path currently in the field.
    const QString path =
        m_ws.services().prompts.openFile(QStringLiteral("CA файл"), serverCaFile->text(),
                                         QStringLiteral("Сертификаты (*.pem *.crt *.cer *.der)"));
    if (path.isEmpty())
        return;
    serverCaFile->setText(path);
    // setText() does not emit editingFinished, so the check is called directly.
    serverFieldDone(serverCaFile);
}

void TForm21::prepare()
{
    const ProfileOptions& options = m_ws.options();
    const ProfileSettings& s = options.settings();
    // s.*member reads the bool that each tied box stands for.
    for (const auto& [box, member] : m_flags)
        box->setChecked(s.*member);
    sCheckBox1->setChecked(s.noExtendedBorders);
    sCheckBox17->setChecked(options.secondCopyAllowed());
    base_ru->setChecked(s.baseRu);
    base_usda->setChecked(s.baseUsda);
    {
        // The blockers keep the change handlers from storing the values being loaded. They stop
        // blocking at the closing brace.
        const QSignalBlocker b1(sComboBox2), b2(sComboBox25), b3(settingsCodePageBox),
            b4(settingsCodePageUse);
        sComboBox2->setCurrentText(s.breadUnitGrams);
        sComboBox25->setCurrentText(s.newMealMinutes);
        // A stored csvEncoding of 1 selects "UTF8"; any other value selects "Default".
        settingsCodePageBox->setCurrentIndex(s.csvEncoding == 1 ? 1 : 0);
        // The reading code page is the machine's, whatever profile is open.
        settingsCodePageUse->setCurrentIndex(options.readEncoding());
    }
    // setText() does not emit textEdited, so loading these fields stores nothing.
    sEdit1->setText(s.alarmSound);
    sEdit2->setText(s.extraColumnName);
    for (int i = 0; i < 8; ++i)
        showPickerColor(i);
    setTextQuietly(serverAddress, m_ws.online().server());
    setTextQuietly(serverCaFile, m_ws.online().caFile());
    setTextQuietly(serverPin, m_ws.online().pin());
    serverError->clear();
    // The dialog always reopens on its first page.
    pageList->setCurrentRow(0);
    pages->setCurrentIndex(0);
}

void TForm21::sComboBox2Change(const QString& text)
{
    m_ws.options().setBreadUnitGrams(text); // a number out of range waits for more typing
}

void TForm21::sComboBox25Change(const QString& text)
{
    m_ws.options().setMealGapMinutes(text);
}

void TForm21::sCheckBox17Click(bool checked)
{
    m_ws.options().setSecondCopyAllowed(checked);
}

void TForm21::settingsCodePageUseChange(int index)
{
    m_ws.options().setReadEncoding(index);
}

void TForm21::sButton1Click()
{
    // The file dialog starts in the data folder under the program folder.
    const QString path = m_ws.services().prompts.openFile(
        QStringLiteral("Мелодия для оповещений"), m_ws.session().programFolder + QStringLiteral("data"),
        QStringLiteral("Звуки (*.wav *.mp3 *.ogg *.oga *.flac)"));
    if (path.isEmpty())
        return;
    sEdit1->setText(path);
    m_ws.options().setAlarmSound(path);
}

void TForm21::baseClick()
{
    // Both states are sent together, whichever box was clicked.
    m_ws.options().setBases(base_ru->isChecked(), base_usda->isChecked());
    // At least one built-in base is loaded: the Russian one when both are cleared.
    base_ru->setChecked(m_ws.options().settings().baseRu);
    base_usda->setChecked(m_ws.options().settings().baseUsda);
}

void TForm21::sEdit2Change(const QString& text)
{
    m_ws.options().setExtraColumnName(text);
}

QColor TForm21::pickerColor(int picker) const
{
    return m_ws.options().colour(picker);
}

void TForm21::showPickerColor(int picker)
{
    // The 48×16 swatch matches the icon size set in buildColours(). The border rectangle is one
    // pixel smaller than the pixmap because a 1 px pen draws one pixel past the rectangle's width
    // and height; for 48×16 it covers pixels 0 to 47 and 0 to 15.
    QPixmap swatch(48, 16);
    swatch.fill(pickerColor(picker));
    QPainter p(&swatch);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    // Painting is finished before the pixmap is turned into the icon.
    p.end();
    sColorSelect[picker]->setIcon(QIcon(swatch));
}

void TForm21::chooseColor(int picker)
{
    // One non-native colour dialog is created on first use and reused after that.
    if (!m_colorDialog) {
        m_colorDialog = new QColorDialog(this);
        m_colorDialog->setObjectName(QStringLiteral("ColorDialog"));
        m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
        connect(m_colorDialog, &QColorDialog::colorSelected, this, &TForm21::colorChosen);
    }
    // m_picker remembers which button asked. open() returns at once, and the result arrives later
    // through colorSelected in colorChosen().
    m_picker = picker;
    m_colorDialog->setCurrentColor(pickerColor(picker));
    m_colorDialog->open();
}

void TForm21::colorChosen(const QColor& color)
{
    // Nothing is stored when m_picker is negative or the colour is invalid.
    if (m_picker < 0 || !color.isValid())
        return;
    m_ws.options().setColour(m_picker, color);
    showPickerColor(m_picker);
}

bool TForm21::eventFilter(QObject* watched, QEvent* event)
{
    // A number left out of its range shows the value in use again.
    if (event->type() == QEvent::FocusOut) {
        const ProfileSettings& s = m_ws.options().settings();
        // A value the range check rejects is replaced by the stored one. Signals are blocked
        // during the replacement, so it is not stored again.
        if (watched == sComboBox2 && !isBreadUnitGrams(sComboBox2->currentText())) {
            const QSignalBlocker block(sComboBox2);
            sComboBox2->setCurrentText(s.breadUnitGrams);
        } else if (watched == sComboBox25 && !isMealGapMinutes(sComboBox25->currentText())) {
            const QSignalBlocker block(sComboBox25);
            sComboBox25->setCurrentText(s.newMealMinutes);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm21::done(int result)
{
    // Closing the window keeps its options in the profile's files.
    if (m_ws.isOpen())
        m_ws.saveProfile(SaveReason::Explicit);
    // The save happens before the base class closes the dialog, and accept, reject and Escape all
    // pass through done().
    QDialog::done(result);
}

} // namespace kk
