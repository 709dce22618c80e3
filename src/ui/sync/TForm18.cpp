/*
 * Dialog for moving the open profile through a server, for the phone app (account, sync key and a
 * partial-upload day count) or between two computers (account key), and to or from a transfer
 * file. Fields write into ProfileExchange or Synchronisation as the user edits them; open() saves
 * the profile, fills the fields with signals blocked and shows the dialog. Each button first
 * validates input through the exchange, then runs the operation, and handled() shows the result's
 * message, focuses the field it names and returns its success, which closes the dialog. Upload
 * buttons stay disabled until Timer1 fires ten seconds later, while download buttons return as
 * soon as the call ends. Computer downloads and file imports finish in imported(), which closes
 * the dialog and emits transferImported.
 */
#include "ui/sync/TForm18.h"

#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "sync/exchangeowner.h"
#include "sync/synchronisation.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

namespace kk {

namespace {

// Refuses the characters the server's names cannot hold, as they are typed or pasted.
class SyncFieldValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Acceptable only when stripping forbidden characters leaves the input unchanged; otherwise
    // the whole keystroke or paste is refused, as Intermediate is never returned.
    State validate(QString& input, int&) const override
    {
        return withoutForbiddenSyncCharacters(input) == input ? Acceptable : Invalid;
    }
};

// A field whose text can hold no character the server's names refuse.
QLineEdit* syncField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new SyncFieldValidator(e));
    return e;
}

// In a dialog, Enter presses the default or auto-default button, so both flags are cleared.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter in a field never presses a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Wrapping labels; a heading is bold at 1.2 times the current point size.
QLabel* text(QWidget* parent, const QString& t, bool heading = false)
{
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    if (heading) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
    }
    return l;
}

} // namespace

// The single-shot timer re-enables the three upload buttons; a change in the exchange refreshes
// the last-sync line.
TForm18::TForm18(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm18"));
    auto* layout = new QVBoxLayout(this);
    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1->addTab(buildPhonePage(), QStringLiteral("Синхронизация с Андроид"));
    sPageControl1->addTab(buildComputerPage(), QStringLiteral("Синхронизация между двумя ПК"));
    layout->addWidget(sPageControl1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(10000);
    // Only upload buttons are re-enabled here; download buttons re-enable themselves after their
    // call.
    connect(Timer1, &QTimer::timeout, this, [this] {
        sBitBtn5->setEnabled(true);
        sBitBtn7->setEnabled(true);
        sBitBtn1->setEnabled(true);
    });
    connect(&m_ws.exchange(), &ProfileExchange::changed, this, &TForm18::showStamp);
}

QWidget* TForm18::buildPhonePage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(text(page, QStringLiteral("Синхронизация с Андроид версией"), true));
    v->addWidget(
        text(page, QStringLiteral("Закачивая новые данные профиля Вы тем самым стираете предыдущие. В один "
                                  "момент времени может хранится только один срез данных профиля.")));
    v->addWidget(text(page, QStringLiteral("Аккаунт и ключ можно найти в своей андроид версии программы")));

    auto* form = new QFormLayout;
    sEdit1 = syncField(page, "sEdit1");
    sEdit2 = syncField(page, "sEdit2");
    // Read-only: shows the name of the open profile.
    sEdit3 = new QLineEdit(page);
    sEdit3->setObjectName(QStringLiteral("sEdit3"));
    sEdit3->setReadOnly(true);
    form->addRow(makeCaption(QStringLiteral("Аккаунт (e-mail)"), sEdit1, page), sEdit1);
    form->addRow(makeCaption(QStringLiteral("Ключ синхронизации"), sEdit2, page), sEdit2);
    form->addRow(makeCaption(QStringLiteral("Выбран профиль"), sEdit3, page), sEdit3);
    v->addLayout(form);
    // textEdited fires only on user edits, so open() filling the fields writes nothing back.
    connect(sEdit1, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_ws.exchange().setAccount(t); });
    connect(sEdit2, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_ws.exchange().setSyncKey(t); });

    sBitBtn5 = button(page, "sBitBtn5", QStringLiteral("Закачать все данные на сервер"));
    sBitBtn7 = button(page, "sBitBtn7", QStringLiteral("Закачать несколько дней"));
    sSpinEdit1 = new QSpinBox(page);
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    // The partial upload sends from 1 to kMaxDays days.
    sSpinEdit1->setRange(1, ProfileExchange::kMaxDays);
    sSpinEdit1->setValue(ProfileExchange::kDefaultDays);
    sSpinEdit1->setToolTip(QStringLiteral("Сколько дней добавить в файл при не полной отправке данных"));
    sSpinEdit1->setAccessibleName(QStringLiteral("Сколько дней закачать"));
    sBitBtn6 = button(page, "sBitBtn6", QStringLiteral("Скачать данные в программу"));
    auto* partial = new QHBoxLayout;
    partial->addWidget(sBitBtn7);
    partial->addWidget(sSpinEdit1);
    partial->addStretch();
    v->addWidget(sBitBtn5);
    v->addLayout(partial);
    v->addWidget(sBitBtn6);
    connect(sBitBtn5, &QPushButton::clicked, this, &TForm18::sBitBtn5Click);
    connect(sBitBtn7, &QPushButton::clicked, this, &TForm18::sBitBtn7Click);
    connect(sBitBtn6, &QPushButton::clicked, this, &TForm18::sBitBtn6Click);
    // valueChanged also fires on setValue, which is why open() blocks it.
    connect(sSpinEdit1, &QSpinBox::valueChanged, this,
            [this](int days) { m_ws.exchange().setPartialDays(days); });

    stampLabel = new QLabel(page);
    stampLabel->setObjectName(QStringLiteral("stampLabel"));
    v->addWidget(stampLabel);
    v->addWidget(text(
        page, QStringLiteral("При скачивании данные берутся на момент прошлой закачки. Если в полученном "
                             "срезе данных нет дня, который есть в профиле, он не будет затронут при "
                             "синхронизации. То же касается и пользовательских продуктов. Удалите "
                             "пустые дни или включите опцию ниже.")));
    sCheckBox2 = new QCheckBox(QStringLiteral("Игнорировать дни с пустыми приемами пищи"), page);
    sCheckBox2->setObjectName(QStringLiteral("sCheckBox2"));
    // Checked here, but open() replaces the state from the synchronisation settings.
    sCheckBox2->setChecked(true);
    v->addWidget(sCheckBox2);
    connect(sCheckBox2, &QCheckBox::toggled, this, [this](bool on) { m_ws.sync().setIgnoreEmptyDays(on); });
    sCheckBox3 = new QCheckBox(QStringLiteral("Автосинхронзиация (только для опытных пользователей!)"), page);
    sCheckBox3->setObjectName(QStringLiteral("sCheckBox3"));
    // Hidden, yet still filled in open() and wired to the exchange.
    sCheckBox3->hide();
    v->addWidget(sCheckBox3);
    connect(sCheckBox3, &QCheckBox::toggled, this, [this](bool on) { m_ws.exchange().setAutoSync(on); });
    v->addStretch();
    return page;
}

QWidget* TForm18::buildComputerPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(text(page, QStringLiteral("Синхронизация между двумя ПК"), true));
    v->addWidget(
        text(page, QStringLiteral("На обоих компьютерах укажите один и тот же ключ и профили с одинаковыми "
                                  "именами. Нажмите «Закачать» на компьютере, где есть данные, и «Скачать» "
                                  "на том, где их нет. Фотографии не переносятся.")));
    sMaskEdit2 = syncField(page, "sMaskEdit2");
    // Masked until sCheckBox1 shows the key.
    sMaskEdit2->setEchoMode(QLineEdit::Password);
    sMaskEdit2->setToolTip(QStringLiteral("Если у вас несколько ключей, вставьте нужный"));
    sCheckBox1 = new QCheckBox(QStringLiteral("Показать ключ"), page);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(makeCaption(QStringLiteral("Ключ аккаунта"), sMaskEdit2, page));
    keyRow->addWidget(sMaskEdit2, 1);
    keyRow->addWidget(sCheckBox1);
    v->addLayout(keyRow);
    connect(sMaskEdit2, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_ws.exchange().setAccountKey(t); });
    connect(sCheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { sMaskEdit2->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });

    sBitBtn1 = button(page, "sBitBtn1", QStringLiteral("Закачать все данные на сервер"));
    sBitBtn2 = button(page, "sBitBtn2", QStringLiteral("Скачать данные в программу"));
    sBitBtn3 = button(page, "sBitBtn3", QStringLiteral("Экспорт в файл"));
    sBitBtn4 = button(page, "sBitBtn4", QStringLiteral("Импорт из файла"));
    auto* server = new QHBoxLayout;
    server->addWidget(sBitBtn1);
    server->addWidget(sBitBtn2);
    auto* file = new QHBoxLayout;
    file->addWidget(sBitBtn3);
    file->addWidget(sBitBtn4);
    v->addLayout(server);
    v->addLayout(file);
    v->addStretch();
    connect(sBitBtn1, &QPushButton::clicked, this, &TForm18::sBitBtn1Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm18::sBitBtn2Click);
    connect(sBitBtn3, &QPushButton::clicked, this, &TForm18::sBitBtn3Click);
    connect(sBitBtn4, &QPushButton::clicked, this, &TForm18::sBitBtn4Click);
    return page;
}

// Without an open profile the dialog does not appear. Fields are filled with setTextQuietly and
// blocked signals so loading the values writes nothing back.
void TForm18::open()
{
    if (!m_ws.isOpen())
        return;
    m_ws.saveProfile(SaveReason::Explicit);
    ProfileExchange& ex = m_ws.exchange();
    setWindowTitle(QStringLiteral("Синхронизация профиля: ") + m_ws.session().profile);
    setTextQuietly(sEdit1, ex.account());
    setTextQuietly(sEdit2, ex.syncKey());
    setTextQuietly(sEdit3, m_ws.session().profile);
    setTextQuietly(sMaskEdit2, ex.accountKey());
    {
        const QSignalBlocker b1(sSpinEdit1), b2(sCheckBox2), b3(sCheckBox3);
        sSpinEdit1->setValue(ex.partialDays());
        sCheckBox2->setChecked(m_ws.sync().ignoreEmptyDays());
        sCheckBox3->setChecked(ex.autoSync());
    }
    showStamp();
    QDialog::open();
}

// The label is hidden when there is no stamp.
void TForm18::showStamp()
{
    const QString stamp = m_ws.exchange().lastStamp();
    stampLabel->setText(QStringLiteral("Последняя синхронизация: ") + stamp);
    stampLabel->setVisible(!stamp.isEmpty());
}

// A cancelled result returns false with no message and no focus change; otherwise its message is
// shown, the named field gets focus and its ok flag decides whether the caller goes on.
bool TForm18::handled(const ExchangeResult& r)
{
    if (r.cancelled)
        return false;
    if (!r.message.isEmpty())
        m_ws.services().prompts.message(r.message);
    switch (r.focus) {
    case ExchangeResult::Field::Account:
        sEdit1->setFocus();
        break;
    case ExchangeResult::Field::Key:
        sEdit2->setFocus();
        break;
    case ExchangeResult::Field::AccountKey:
        sMaskEdit2->setFocus();
        break;
    case ExchangeResult::Field::None:
        break;
    }
    return r.ok;
}

// Zero days means the full upload. Both upload buttons are disabled for a full upload, only the
// full one for a partial upload, and the timer starts before the call, so they stay disabled for
// ten seconds even when the upload fails.
void TForm18::uploadPhone(int days)
{
    ProfileExchange& ex = m_ws.exchange();
    if (!handled(ex.checkPhoneInput()))
        return;
    sBitBtn5->setEnabled(false);
    if (days == 0)
        sBitBtn7->setEnabled(false);
    Timer1->start();
    if (handled(ex.uploadPhone(days)))
        close();
}

void TForm18::sBitBtn5Click()
{
    uploadPhone(0);
}

void TForm18::sBitBtn7Click()
{
    uploadPhone(sSpinEdit1->value());
}

// The button is disabled only for the length of the download call.
void TForm18::sBitBtn6Click()
{
    ProfileExchange& ex = m_ws.exchange();
    if (!handled(ex.checkPhoneInput()))
        return;
    sBitBtn6->setEnabled(false);
    const ExchangeResult r = ex.downloadPhone();
    sBitBtn6->setEnabled(true);
    if (handled(r))
        close();
}

// Upload to the other computer; its button returns only through Timer1.
void TForm18::sBitBtn1Click()
{
    ProfileExchange& ex = m_ws.exchange();
    if (!handled(ex.checkAccountKeyInput(true)))
        return;
    sBitBtn1->setEnabled(false);
    Timer1->start();
    if (handled(ex.uploadComputer()))
        close();
}

void TForm18::sBitBtn2Click()
{
    ProfileExchange& ex = m_ws.exchange();
    if (!handled(ex.checkAccountKeyInput(false)))
        return;
    sBitBtn2->setEnabled(false);
    const ExchangeResult r = ex.downloadComputer();
    sBitBtn2->setEnabled(true);
    // Only a failure goes through handled; a success continues in imported(), so its message is
    // not shown here.
    if (r.cancelled || !r.ok) {
        handled(r);
        return;
    }
    imported();
}

// Proposes the profile name with today's date as dd.MM.yyyy in the home folder; an empty path
// means the user cancelled.
void TForm18::sBitBtn3Click()
{
    const QString proposed = QDir::homePath() + QLatin1Char('/') + m_ws.session().profile + QLatin1Char('_') +
                             m_ws.services().clock.today().toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral(".txt");
    QString path = m_ws.services().prompts.saveFile(QStringLiteral("Экспорт в файл"), proposed,
                                                    QStringLiteral("Text (*.txt)"));
    if (path.isEmpty())
        return;
    // The suffix test ignores case: "data.TXT" stays as it is, "data" becomes "data.txt" and
    // "data.bak" becomes "data.bak.txt".
    if (QFileInfo(path).suffix().toLower() != u"txt")
        path += QStringLiteral(".txt");
    const OpResult written = m_ws.sync().writeTransferFile(path);
    // Success needs both the writer's result and the file on disk; otherwise the writer's message
    // is shown, or a generic one when it has none.
    if (written && QFile::exists(path))
        m_ws.services().prompts.message(QStringLiteral("Экспорт успешно завершен."));
    else
        m_ws.services().prompts.message(
            written.message.isEmpty() ? QStringLiteral("Ошибка. Что-то пошло не так!") : written.message);
}

// Accepts .txt and .bak files; a failed read shows its message if it has one and keeps the dialog
// open.
void TForm18::sBitBtn4Click()
{
    const QString path = m_ws.services().prompts.openFile(QStringLiteral("Импорт из файла"), QDir::homePath(),
                                                          QStringLiteral("Text (*.txt *.bak)"));
    if (path.isEmpty())
        return;
    if (!QFile::exists(path)) {
        m_ws.services().prompts.message(QStringLiteral("Что-то пошло не так!"));
        return;
    }
    const OpResult read = m_ws.sync().readTransferFile(path, true);
    if (!read) {
        if (!read.message.isEmpty())
            m_ws.services().prompts.message(read.message);
        return;
    }
    imported();
}

// Both values are read from the synchronisation before the dialog closes; receivers of
// transferImported learn whether the open profile was the target and what message to show.
void TForm18::imported()
{
    const bool openProfile = m_ws.sync().transferWasOpenProfile();
    const QString message = m_ws.sync().transferDoneMessage();
    close();
    Q_EMIT transferImported(openProfile, message);
}

} // namespace kk
