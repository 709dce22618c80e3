/*
 * Builds the non-modal client-card window over the workspace's questionnaire. It fills ten line
 * fields, two optional dates, the notes and the print header from the stored card, and turns them
 * back into a ClientCard for saving, copying, printing or PDF export. fill runs at construction,
 * on every questionnaire change, on every profile opening and on open. It also rebuilds the
 * profile list and enables saving and profile switching only while a profile is open. Line fields
 * map to card field indices through the order in lineFields, and kNoDate stands for an empty date
 * both when reading and when writing. The picture refreshes on its own from the photos' change
 * signal.
 */
#include "ui/questionnaire/TForm28.h"

#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "health/photos.h"
#include "session/workspace.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"
#include "ui/photos/PhotoView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kk {

namespace {

// kNoDate is each date field's minimum, so a field at this date shows the one-space special text;
// setDate maps unusable text to it and dateText maps it back to an empty string.
const QDate kNoDate(1900, 1, 1); // shown as an empty field

// A date field that may stay empty. Tab leaves it also while it is empty: the plain field
// keeps the focus then, moving between the sections it does not show.
class OptionalDateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // The test matches the state makeDate sets up for an empty field: the date sits at the minimum
    // and special text is set. QWidget's version then moves focus along the tab chain instead of
    // stepping through the day, month and year sections.
    bool focusNextPrevChild(bool next) override
    {
        if (date() == minimumDate() && !specialValueText().isEmpty())
            return QWidget::focusNextPrevChild(next);
        return QDateEdit::focusNextPrevChild(next);
    }
};

// The field starts at its own minimum with a special value text, so it opens blank rather than
// showing a date. The Russian locale and dd.MM.yyyy format give the calendar popup and the text
// the same form that parseDate and formatDate use for the card.
QDateEdit* makeDate(QWidget* parent, const char* name)
{
    auto* edit = new OptionalDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(kNoDate);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(kNoDate);
    return edit;
}

// With autoDefault off, Enter typed in a field does not press whichever button last took focus,
// which QDialog would otherwise treat as the default button.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// build must run first: setReadingOrder takes the objectNames assigned in build, and fill writes
// into the widgets it creates.
TForm28::TForm28(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm28"));
    setWindowTitle(QStringLiteral("Анкета клиента"));
    setModal(false);
    build();
    // Tab reads the card: the fields, the photo button beside the dates, the notes, the buttons.
    using namespace Qt::Literals::StringLiterals;
    setReadingOrder(this,
                    {u"sEdit1"_s,     u"sEdit2"_s,     u"sEdit3"_s,        u"sEdit7"_s,      u"sEdit4"_s,
                     u"sEdit5"_s,     u"sEdit6"_s,     u"sSpinEdit1"_s,    u"sSpinEdit2"_s,  u"sSpinEdit3"_s,
                     u"sDateEdit1"_s, u"sDateEdit2"_s, u"sSpeedButton1"_s, u"sMemo1"_s,      u"sEdit8"_s,
                     u"sComboBox1"_s, u"sBitBtn2"_s,   u"copyButton"_s,    u"printButton"_s, u"pdfButton"_s,
                     u"sBitBtn3"_s,   u"sBitBtn1"_s});
    // Every questionnaire change or profile opening refills all fields and replaces anything typed
    // but not saved. A photo change only refreshes the picture.
    connect(&ws.questionnaire(), &Questionnaire::changed, this, &TForm28::fill);
    connect(&ws.photos(), &Photos::changed, this, &TForm28::showPicture);
    connect(&ws, &Workspace::profileOpened, this, &TForm28::fill);
    fill();
}

void TForm28::build()
{
    sEdit1 = makeEdit(this, "sEdit1", 16777215);
    sEdit2 = makeEdit(this, "sEdit2", 16777215);
    sEdit3 = makeEdit(this, "sEdit3", 16777215);
    sEdit7 = makeEdit(this, "sEdit7", 16777215);
    sEdit4 = makeEdit(this, "sEdit4", 16777215);
    sEdit5 = makeEdit(this, "sEdit5", 16777215);
    sEdit6 = makeEdit(this, "sEdit6", 16777215);
    sSpinEdit1 = makeEdit(this, "sSpinEdit1", 90);
    sSpinEdit2 = makeEdit(this, "sSpinEdit2", 90);
    sSpinEdit3 = makeEdit(this, "sSpinEdit3", 90);
    // The weights accept decimals up to kCardMaxWeight and the age accepts whole numbers up to
    // kCardMaxAge. The fields stay QLineEdits, so their text goes into the card exactly as typed.
    setBoundedInput(sSpinEdit1, NumberKind::Decimal, kCardMaxWeight);
    setBoundedInput(sSpinEdit2, NumberKind::Decimal, kCardMaxWeight);
    setBoundedInput(sSpinEdit3, NumberKind::Whole, kCardMaxAge);
    sDateEdit1 = makeDate(this, "sDateEdit1");
    sDateEdit2 = makeDate(this, "sDateEdit2");
    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    // Tab leaves the notes instead of inserting a tab character, which keeps the reading order
    // moving on to sEdit8.
    sMemo1->setTabChangesFocus(true);
    sEdit8 = makeEdit(this, "sEdit8", 16777215);

    sSpeedButton1 = new QToolButton(this);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setText(QStringLiteral("Обновить дату"));
    sSpeedButton1->setToolTip(QStringLiteral("Поставить сегодняшнюю дату"));
    connect(sSpeedButton1, &QToolButton::clicked, this, &TForm28::sSpeedButton1Click);

    // The picture's place stays when it is hidden.
    auto* frame = new QWidget(this);
    // PhotoView is parented to this fixed-size frame rather than to the dialog. The grid places
    // the frame, not the picture, so hiding the picture leaves the column's width unchanged.
    frame->setFixedSize(180, 240);
    Image1 = new PhotoView("Image1", QStringLiteral("Первое фото"), frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(Image1);

    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setMinimumWidth(160);

    sBitBtn3 = makeButton(this, "sBitBtn3", QStringLiteral("Сохранить изменения"));
    sBitBtn1 = makeButton(this, "sBitBtn1", QStringLiteral("Отменить"));
    sBitBtn2 = makeButton(this, "sBitBtn2", QStringLiteral("Загрузить другой профиль"));
    copyButton = makeButton(this, "copyButton", QStringLiteral("Копировать"));
    printButton = makeButton(this, "printButton", QStringLiteral("Печать"));
    pdfButton = makeButton(this, "pdfButton", QStringLiteral("Сохранить в PDF"));
    copyButton->setToolTip(QStringLiteral("Скопировать анкету как текст"));
    connect(sBitBtn3, &QPushButton::clicked, this, &TForm28::sBitBtn3Click);
    connect(sBitBtn1, &QPushButton::clicked, this, &TForm28::reject);
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm28::sBitBtn2Click);
    connect(copyButton, &QPushButton::clicked, this, &TForm28::copyCard);
    connect(printButton, &QPushButton::clicked, this, &TForm28::printCard);
    connect(pdfButton, &QPushButton::clicked, this, &TForm28::savePdf);

    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    int row = 0;
    auto add = [&](const QString& caption, QWidget* field, QWidget* second = nullptr) {
        fields->addWidget(makeCaption(caption, field, this), row, 0);
        if (second) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(field, 1);
            pair->addWidget(second, second == sSpeedButton1 ? 0 : 1);
            fields->addLayout(pair, row, 1);
        } else {
            fields->addWidget(field, row, 1);
        }
        ++row;
    };
    add(QStringLiteral("ФИО"), sEdit1);
    add(QStringLiteral("Адрес"), sEdit2);
    add(QStringLiteral("Телефон"), sEdit3, sEdit7);
    // sEdit7 shares the Телефон row and has no caption of its own, so it is named separately.
    nameField(sEdit7, QStringLiteral("Телефон 2"));
    add(QStringLiteral("E-mail"), sEdit4);
    add(QStringLiteral("Хрон. болезни"), sEdit5);
    add(QStringLiteral("Спорт"), sEdit6);
    add(QStringLiteral("Начальный вес"), sSpinEdit1);
    add(QStringLiteral("Вес сейчас"), sSpinEdit2);
    add(QStringLiteral("Возраст"), sSpinEdit3);
    add(QStringLiteral("Дата"), sDateEdit1);
    add(QStringLiteral("Дата 2"), sDateEdit2, sSpeedButton1);

    // The frame spans every field row in column 2 and is aligned to the top.
    fields->addWidget(frame, 0, 2, row, 1, Qt::AlignTop);

    auto* profiles = new QHBoxLayout;
    profiles->addWidget(makeCaption(QStringLiteral("Профиль"), sComboBox1, this));
    profiles->addWidget(sComboBox1, 1);
    profiles->addWidget(sBitBtn2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch(1);
    buttons->addWidget(sBitBtn3);
    buttons->addWidget(sBitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(makeCaption(QStringLiteral("Дополнительная информация"), sMemo1, this));
    layout->addWidget(sMemo1, 1);
    layout->addWidget(makeCaption(QStringLiteral("Подпись печатного рациона сверху листа"), sEdit8, this));
    layout->addWidget(sEdit8);
    layout->addLayout(profiles);
    layout->addLayout(buttons);
    resize(840, 660);
}

// Index i in this list is the card field index used by both fill and typedCard. sEdit7 sits after
// sEdit6 here, although it is shown next to sEdit3. Reordering the list would move values between
// card fields.
QList<QLineEdit*> TForm28::lineFields() const
{
    // In file order up to the age.
    return {sEdit1, sEdit2, sEdit3, sEdit4, sEdit5, sEdit6, sEdit7, sSpinEdit1, sSpinEdit2, sSpinEdit3};
}

// Text that does not parse, parses to an invalid date, or parses to kNoDate or earlier becomes
// kNoDate, the blank state. An empty string therefore shows as an empty field.
void TForm28::setDate(QDateEdit* edit, const QString& text)
{
    const std::optional<QDate> date = parseDate(text.trimmed());
    edit->setDate(date && date->isValid() && *date > kNoDate ? *date : kNoDate);
}

// This is the reverse of setDate: a field at kNoDate gives an empty string, so a blank field saves
// as empty text and reads back blank.
QString TForm28::dateText(const QDateEdit* edit) const
{
    return edit->date() <= kNoDate ? QString() : formatDate(edit->date());
}

// The line fields are written by position, in lineFields order.
void TForm28::fill()
{
    const ClientCard& card = m_ws.questionnaire().card();
    const QList<QLineEdit*> edits = lineFields();
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(card.fields.value(i));
    setDate(sDateEdit1, card.field(CardLine::Date));
    setDate(sDateEdit2, card.field(CardLine::Date2));
    // The memo lines are joined with newlines here and split on newlines again in typedCard.
    sMemo1->setPlainText(card.memo.join(QLatin1Char('\n')));
    sEdit8->setText(card.printHeader);

    // The list is rebuilt from the session's profiles. The open profile is appended when the list
    // lacks it, so that setCurrentText can select it.
    sComboBox1->clear();
    sComboBox1->addItems(m_ws.session().profiles);
    if (m_ws.isOpen() && sComboBox1->findText(m_ws.session().profile) < 0)
        sComboBox1->addItem(m_ws.session().profile);
    sComboBox1->setCurrentText(m_ws.session().profile);

    // Saving and switching profiles need an open profile.
    sBitBtn3->setEnabled(m_ws.isOpen());
    sBitBtn2->setEnabled(m_ws.isOpen());
    showPicture();
}

void TForm28::showPicture()
{
    // With no open profile, or a profile without photos, the path is empty and the picture is
    // hidden.
    const QString photo = m_ws.isOpen() ? m_ws.photos().firstPhotoPath() : QString();
    Image1->showPhoto(photo);
    Image1->setVisible(!photo.isEmpty());
}

// This replaces QDialog::open's window-modal showing with a plain show. It refills first, then
// raises and activates the window, so a window that is already shown comes to the front with fresh
// data.
void TForm28::open()
{
    fill();
    show();
    raise();
    activateWindow();
}

// Starts from a default ClientCard and fills it only from the widgets; the stored card is not
// read.
ClientCard TForm28::typedCard() const
{
    ClientCard card;
    const QList<QLineEdit*> edits = lineFields();
    for (int i = 0; i < edits.size(); ++i)
        card.fields[i] = edits.at(i)->text();
    card.setField(CardLine::Date, dateText(sDateEdit1));
    card.setField(CardLine::Date2, dateText(sDateEdit2));
    const QString memo = sMemo1->toPlainText();
    // An empty memo leaves card.memo at its default. Splitting an empty string would give a list
    // holding one empty line.
    if (!memo.isEmpty())
        card.memo = memo.split(QLatin1Char('\n'));
    card.printHeader = sEdit8->text();
    return card;
}

void TForm28::sBitBtn3Click()
{
    // A failure with an empty message shows nothing.
    const OpResult r = m_ws.questionnaire().save(typedCard());
    if (!r.ok && !r.message.isEmpty())
        m_ws.services().prompts.error(r.message);
}

void TForm28::sBitBtn2Click()
{
    const QString name = sComboBox1->currentText();
    // Nothing happens when no profile is open, nothing is chosen, or the chosen profile is already
    // open. Otherwise the method only emits the signal, and the listener does the opening.
    if (!m_ws.isOpen() || name.isEmpty() || name == m_ws.session().profile)
        return;
    Q_EMIT otherProfileRequested(name);
}

void TForm28::sSpeedButton1Click()
{
    // Today's date comes from the workspace's clock service.
    sDateEdit2->setDate(m_ws.services().clock.today());
}

void TForm28::copyCard()
{
    // Copies the card as typed, unsaved edits included. Printing and PDF export below use the
    // typed card in the same way.
    m_ws.services().clipboard.setText(cardText(typedCard()));
}

namespace {

// The title adds the trimmed name when there is one. The table has two columns, 200 and 420 wide,
// and its rows come from cardRows.
PrintTable cardTable(const ClientCard& card)
{
    PrintTable table;
    const QString name = card.field(CardLine::Name).trimmed();
    table.title =
        name.isEmpty() ? QStringLiteral("Анкета клиента") : QStringLiteral("Анкета клиента: ") + name;
    table.header = {QStringLiteral("Поле"), QStringLiteral("Значение")};
    table.rows = cardRows(card);
    table.widths = {200, 420};
    return table;
}

} // namespace

void TForm28::printCard()
{
    m_ws.services().printer.preview(cardTable(typedCard()));
}

void TForm28::savePdf()
{
    QString path =
        m_ws.services().prompts.saveFile(QStringLiteral("Сохранить в PDF"),
                                         QStringLiteral("Анкета клиента.pdf"), QStringLiteral("PDF (*.pdf)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // The extension check ignores case: "card.PDF" is kept as it is, while "card" becomes
    // "card.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!m_ws.services().printer.savePdf(cardTable(typedCard()), path))
        m_ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл ") + path);
}

} // namespace kk
