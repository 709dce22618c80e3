#include "ui/main/TForm1.h"

#include "ui/burner/BurnerPage.h"
#include "ui/common/PaintedIcon.h"
#include "ui/common/Screenshot.h"
#include "ui/common/SkinPalette.h"
#include "ui/common/widgets.h"
#include "ui/forum/ForumPage.h"
#include "ui/forum/ShareActions.h"
#include "ui/login/TForm3.h"
#include "ui/login/TForm31.h"
#include "ui/login/TForm35.h"
#include "ui/main/PageTabs.h"
#include "ui/meals/MealsPage.h"
#include "ui/measurements/MeasurementsPage.h"
#include "ui/mixer/TForm10.h"
#include "ui/photos/PhotosPage.h"
#include "ui/portions/TForm17.h"
#include "ui/products/ProductTransfer.h"
#include "ui/products/ProductsPage.h"
#include "ui/profile/ProfilePage.h"
#include "ui/questionnaire/TForm28.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/reminders/RemindersPanel.h"
#include "ui/reminders/TForm33.h"
#include "ui/settings/TForm21.h"
#include "ui/stats/StatsPage.h"
#include "ui/sync/TForm18.h"
#include "ui/sync/TForm34.h"
#include "ui/training/TrainingPage.h"

#include "core/phrases.h"
#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/skins.h"
#include "session/workspace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kk {

const QStringList& TForm1::pageCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Профиль"),  QStringLiteral("Приемы пищи"), QStringLiteral("Статистика"),
        QStringLiteral("Продукты"), QStringLiteral("Сжигатель"),   QStringLiteral("Тренировки"),
        QStringLiteral("Замеры"),   QStringLiteral("Фотоотчеты"),  QStringLiteral("Показания"),
        QStringLiteral("Форум"),    QStringLiteral("Информация")};
    return captions;
}

namespace {

// A green dot: the program reaches its server.
QIcon onlineIcon()
{
    return paintedIcon(QSizeF(16, 16), [](QPainter& p) {
        p.setPen(QPen(QColor(27, 94, 32), 1));
        p.setBrush(QColor(67, 160, 71));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    });
}

} // namespace

TForm1::TForm1(Workspace& workspace, QWidget* parent) : QMainWindow(parent), m_ws(workspace)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Калькулятор калорий Маво"));
    resize(1140, 760);

    sPageControl1 = new PageControl(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    int index = 0;
    for (const QString& caption : pageCaptions()) {
        auto* page = new QWidget(sPageControl1);
        page->setObjectName(QStringLiteral("sTabSheet%1").arg(++index));
        sPageControl1->addTab(page, caption);
    }
    setCentralWidget(sPageControl1);

    // The statistics tab keeps its own name.
    sPageControl1->widget(2)->setObjectName(QStringLiteral("sTabSheet0"));

    // The pages are built later, when first shown or needed; each then reads the open profile.
    connect(&m_ws, &Workspace::profileOpened, this, &TForm1::profileOpened);
    connect(&m_ws, &Workspace::goalTextChanged, this, &TForm1::showGoalText);
    // "Прошло времени" restarts at once when something is eaten.
    connect(&m_ws, &Workspace::dayEdited, this, &TForm1::Timer8Timer);
    connect(&m_ws, &Workspace::profileFolderFailed, this, &QWidget::close);
    connect(&m_ws, &Workspace::settingsChanged, this, [this] {
        applySkinSettings();
        applyTabSettings();
    });
    connect(&m_ws, &Workspace::aboutToSave, this,
            [this] { m_ws.options().setMainTab(sPageControl1->currentIndex()); });
    // Every exchange with the server shows its progress here, the automatic one too.
    m_form34 = new TForm34(m_ws.exchange(), this);

    Label44 = new QLabel(this);
    Label44->setObjectName(QStringLiteral("Label44"));
    motivatorLabel = new QLabel(this);
    motivatorLabel->setObjectName(QStringLiteral("motivatorLabel"));
    motivatorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(Label44, 1);
    Label44->installEventFilter(this);
    statusBar()->addPermanentWidget(motivatorLabel, 2);
    sBitBtn86 = new QPushButton(this);
    sBitBtn86->setObjectName(QStringLiteral("sBitBtn86"));
    sBitBtn86->setIcon(screenshotIcon());
    sBitBtn86->setToolTip(QStringLiteral("Сделать скриншот"));
    sBitBtn86->setAccessibleName(sBitBtn86->toolTip());
    sBitBtn86->setFlat(true);
    statusBar()->addPermanentWidget(sBitBtn86);
    connect(sBitBtn86, &QPushButton::clicked, this, &TForm1::takeScreenshot);
    onlineImage = new QLabel(this);
    onlineImage->setObjectName(QStringLiteral("onlineImage"));
    onlineImage->setPixmap(onlineIcon().pixmap(QSize(16, 16), onlineImage->devicePixelRatioF()));
    onlineImage->setToolTip(QStringLiteral("Онлайн"));
    onlineImage->setAccessibleName(QStringLiteral("Онлайн"));
    onlineImage->setVisible(m_ws.online().online());
    statusBar()->addPermanentWidget(onlineImage);
    connect(&m_ws.online(), &OnlineProducts::onlineChanged, onlineImage, &QLabel::setVisible);

    m_phrases = loadPhrases();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(15000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_phrases.size() > 1)
            motivatorLabel->setText(m_phrases.at(QRandomGenerator::global()->bounded(int(m_phrases.size()))));
    });
    if (m_phrases.size() > 1) {
        motivatorLabel->setText(m_phrases.at(QRandomGenerator::global()->bounded(int(m_phrases.size()))));
        Timer1->start();
    }
    Timer8 = new QTimer(this);
    Timer8->setObjectName(QStringLiteral("Timer8"));
    Timer8->setInterval(1000);
    connect(Timer8, &QTimer::timeout, this, &TForm1::Timer8Timer);
    Timer8->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer2->start();

    buildTray();

    m_form35 = new TForm35(this);
    m_form31 = new TForm31(m_ws.profile(), this);
    m_form3 = new TForm3(m_ws, this);
    // "Отключить всплывающие подсказки" silences the hints of every window.
    qApp->installEventFilter(this);
    connect(&m_ws, &Workspace::loadProgress, this, [this](int done, int total) {
        if (!m_form35->isVisible())
            m_form35->show();
        m_form35->setProgress(done, total);
    });
    // A reload of the products alone ("Отменить", an undone correction) ends without a log-in.
    connect(&m_ws, &Workspace::productsChanged, m_form35, &QWidget::hide);

    buildMenus();

    buildCornerSelectors();

    // Without a stored size the grids still get their row height from the font.
    // A stored size outside the zoom's range is not taken.
    m_standardFontSize = fontSize();
    const int stored = m_ws.services().store.integer(QString::fromLatin1(store::FontSize), 0);
    setFontSize(stored >= kMinFontSize && stored <= kMaxFontSize ? stored : fontSize());
    applyTabSettings();
    sPageControl1->setCurrentIndex(1);
    connect(sPageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Unsaved products of the user table are settled whenever the page changes.
        if (m_ws.isOpen())
            if (const OpResult r = m_ws.productTables().settleUnsaved(true); !r.message.isEmpty())
                m_ws.services().prompts.error(r.message);
        buildPage(index);
        showKeysInHints();
    });
}

void TForm1::buildTray()
{
    TrayIcon1 = new QSystemTrayIcon(QApplication::windowIcon(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(windowTitle());
    auto* trayMenu = new QMenu(this);
    QAction* n1 = trayMenu->addAction(QStringLiteral("Закрыть"));
    n1->setObjectName(QStringLiteral("N1"));
    connect(n1, &QAction::triggered, this, [this] {
        TrayIcon1->hide();
        close();
    });
    TrayIcon1->setContextMenu(trayMenu);
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            restoreFromTray();
    });
}

void TForm1::Timer2Timer()
{
    // The diary's marks ring on the day they belong to, not on another day left open.
    const QDateTime now = m_ws.services().clock.now();
    static const TextGrid noEntries;
    const DayDiary& diary = m_ws.dayDiary();
    const std::optional<Alarm> alarm = m_alarmCheck.tick(
        now, m_ws.reminders().grid(), diary.date() == now.date() ? diary.entries() : noEntries);
    if (!alarm)
        return;
    if (!m_form33)
        m_form33 = new TForm33(m_ws.services().sound, this);
    m_form33->ring(*alarm, alarmSoundFile(m_ws.settings().alarmSound, m_ws.session().programFolder));
    // Hidden in the tray, the window is not seen: the tray tells too.
    if (isHidden() && TrayIcon1->isVisible())
        TrayIcon1->showMessage(QStringLiteral("Сработал таймер"),
                               alarm->time + QStringLiteral(" ") + alarm->text, QSystemTrayIcon::Information,
                               10000);
}

void TForm1::buildCornerSelectors()
{
    // The profile and skin selectors at the right of the menu bar, each with its caption.
    auto* corner = new QWidget(this);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 4, 0);
    sComboBox30 = new QComboBox(corner);
    sComboBox30->setObjectName(QStringLiteral("sComboBox30"));
    sComboBox30->setMinimumContentsLength(12);
    sComboBox30->setToolTip(QStringLiteral("Перейти в другой профиль"));
    auto* profileCaption = new QLabel(QStringLiteral("Профиль:"), corner);
    profileCaption->setBuddy(sComboBox30);
    sComboBox30->setAccessibleName(QStringLiteral("Профиль"));
    connect(sComboBox30, &QComboBox::activated, this,
            [this](int index) { sComboBox30Select(sComboBox30->itemText(index)); });
    sComboBox2 = new QComboBox(corner);
    sComboBox2->setObjectName(QStringLiteral("sComboBox2"));
    sComboBox2->setToolTip(QStringLiteral("Оформление"));
    sComboBox2->setAccessibleName(QStringLiteral("Оформление"));
    auto* skinCaption = new QLabel(QStringLiteral("Оформление:"), corner);
    skinCaption->setBuddy(sComboBox2);
    sComboBox2->addItems(listSkins(m_ws.session().programFolder));
    sComboBox2->setCurrentIndex(-1);
    cornerLayout->addWidget(profileCaption);
    cornerLayout->addWidget(sComboBox30);
    cornerLayout->addSpacing(8);
    cornerLayout->addWidget(skinCaption);
    cornerLayout->addWidget(sComboBox2);
    menuBar()->setCornerWidget(corner);
    connect(sComboBox2, &QComboBox::currentTextChanged, this, [this] { sComboBox2Change(); });
    // The stored skin, or at the first start the first one, so the box shows the skin in use.
    const QString storedSkin = m_ws.services().store.text(QString::fromLatin1(store::Skin));
    if (!storedSkin.isEmpty() && sComboBox2->findText(storedSkin) >= 0)
        sComboBox2->setCurrentText(storedSkin);
    else if (sComboBox2->count() > 0)
        sComboBox2->setCurrentIndex(0);
}

void TForm1::takeScreenshot()
{
    const auto tab = MainTab(sPageControl1->currentIndex());
    const auto trainingTab =
        m_trainingPage ? TrainingTab(m_trainingPage->sPageControl3->currentIndex()) : TrainingTab::Programs;
    const QString name = screenshotName(tab, trainingTab, m_ws.session().profile, m_ws.dayDiary().date(),
                                        m_ws.programs().current());
    savePicture(m_ws.services(),
                captionedGrab(*this, screenshotCaption(m_ws.services().store), CaptionPlace::Over), name,
                PictureFormat::Png);
}

int TForm1::fontSize() const
{
    return font().pointSize();
}

void TForm1::setFontSize(int points)
{
    if (points < 1)
        points = 1; // a font needs a positive size; there is no other bound
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
    applyGridFont(this, f);
    applyTabFont();
}

void TForm1::applyGridFont(QWidget* root, const QFont& f)
{
    // Grids follow the font, their rows 14 pixels taller than a line of text.
    const int rowHeight = gridRowHeight(f);
    for (QTableView* grid : root->findChildren<QTableView*>()) {
        grid->setFont(f);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
}

QRect TForm1::correctedGeometry(QRect r, const QRect& screen)
{
    if (r.x() + r.width() > screen.right() + 1)
        r.moveLeft(screen.right() + 1 - r.width());
    if (r.y() + r.height() > screen.bottom() + 1)
        r.moveTop(screen.height() - r.height() - 20);
    if (r.y() < 0)
        r.moveTop(0);
    if (r.x() < 0)
        r.moveLeft(0);
    return r;
}

void TForm1::applyStoredGeometry()
{
    MachineStore& st = m_ws.services().store;
    const bool maximise = st.integer(QString::fromLatin1(store::FullScreen), 0) == 1;
    QRect r = geometry();
    r.setWidth(st.integer(QString::fromLatin1(store::Width), r.width()));
    r.setHeight(st.integer(QString::fromLatin1(store::Height), r.height()));
    r.moveLeft(st.integer(QString::fromLatin1(store::ALeft), r.x()));
    r.moveTop(st.integer(QString::fromLatin1(store::ATop), r.y()));
    if (const QScreen* screen = QApplication::primaryScreen())
        r = correctedGeometry(r, screen->geometry());
    setGeometry(r);
    if (maximise)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::Timer8Timer()
{
    const QTime last = m_ws.settings().lastFoodTime;
    if (m_ws.session().profile.isEmpty() || !last.isValid())
        return;
    const QString elapsed = elapsedSinceLastFood(last, m_ws.services().clock.now().time());
    Label44->setToolTip(QStringLiteral("Показывает сколько времени прошло с последнего добавления еды (") +
                        elapsed + QLatin1Char(')'));
    if (sPageControl1->currentIndex() == 1)
        Label44->setText(QStringLiteral("Прошло времени: ") + elapsed.left(elapsed.size() - 3));
    else
        Label44->setText(m_ws.profile().goalText());
}

void TForm1::sComboBox2Change()
{
    const QString name = sComboBox2->currentText();
    if (!sComboBox2->isEnabled() || name.isEmpty() || name == m_activeSkin)
        return;
    m_ws.options().setSkin(name);
    const std::optional<QString> sheet = readSkin(m_ws.session().programFolder, name);
    if (!sheet)
        return; // a missing skin file leaves the look as it is
    // The palette first: the sheet's colours then apply over it.
    qApp->setPalette(skinPalette(*sheet));
    m_skinPalette = true;
    qApp->setStyleSheet(*sheet);
    m_activeSkin = name;
}

void TForm1::applySkinSettings()
{
    if (m_ws.settings().noSkins) {
        sComboBox2->setEnabled(false);
        if (!qApp->styleSheet().isEmpty())
            qApp->setStyleSheet(QString());
        // Without a skin the desktop's own palette again.
        if (m_skinPalette)
            qApp->setPalette(QPalette());
        m_skinPalette = false;
        m_activeSkin.clear();
        return;
    }
    sComboBox2->setEnabled(true);
    if (!m_ws.settings().skin.isEmpty())
        sComboBox2->setCurrentText(m_ws.settings().skin);
    sComboBox2Change(); // the same name again after skins were off: applied once more
}

void TForm1::applyTabSettings()
{
    // Pictures stand for the captions while the tabs have none.
    static const QStringList marks = {QStringLiteral("☺"), QStringLiteral("☕"), QStringLiteral("∑"),
                                      QStringLiteral("☰"), QStringLiteral("♨"), QStringLiteral("⚑"),
                                      QStringLiteral("⚖"), QStringLiteral("◙"), QStringLiteral("⚕"),
                                      QStringLiteral("✉"), QStringLiteral("ℹ")};
    const ProfileSettings& s = m_ws.settings();
    const bool top = s.tabsOnTop;
    sPageControl1->setTabPosition(top ? QTabWidget::North : QTabWidget::West);
    for (int i = 0; i < sPageControl1->count() && i < pageCaptions().size(); ++i) {
        const QString& caption = pageCaptions().at(i);
        sPageControl1->setTabText(i, s.tabsWithoutCaptions ? marks.value(i) : caption);
        sPageControl1->setTabToolTip(i, caption);
        // A screen reader says the page's name, also over a picture.
        sPageControl1->tabBar()->setAccessibleTabName(i, caption);
    }
    // Without captions square tabs of 45 pixels; with them a left column 150 pixels wide of
    // tabs 45 high, or a row on top of tabs up to 150 wide, each at least as large as its
    // caption needs.
    PageTabBar* bar = static_cast<PageControl*>(sPageControl1)->pageTabBar();
    applyTabFont();
    if (s.tabsWithoutCaptions)
        bar->setTabExtent(45, 45);
    else
        bar->setTabExtent(top ? 150 : 45, 150);
}

void TForm1::applyTabFont()
{
    // Pictures half as large again as the text, so they read at a glance; captions in the
    // window's font.
    QFont f;
    if (m_ws.settings().tabsWithoutCaptions) {
        f = font();
        f.setPointSizeF(f.pointSizeF() * 1.5);
    }
    sPageControl1->tabBar()->setFont(f);
}

void TForm1::firstShow()
{
    m_form3->exec();
}

void TForm1::setVisible(bool visible)
{
    if (visible && m_firstShowing && !m_ws.isOpen()) {
        m_firstShowing = false;
        m_showPending = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_showPending)
                return; // shown or hidden meanwhile
            m_showPending = false;
            QMainWindow::setVisible(true);
            if (m_form3->isVisible())
                m_form3->raise();
        });
        return;
    }
    m_firstShowing = false;
    m_showPending = false;
    QMainWindow::setVisible(visible);
}

void TForm1::sComboBox30Select(const QString& name)
{
    if (!m_ws.isOpen() || name == m_ws.session().profile)
        return;
    // Another profile: the open one is saved and closed, and the profile window opens on
    // the chosen name (its password, if any, is asked there).
    D2Click();
    m_form3->sComboBox1->setEditText(name);
}

void TForm1::fillProfileSelector()
{
    const QSignalBlocker block(sComboBox30);
    sComboBox30->clear();
    sComboBox30->addItems(m_ws.session().profiles);
    if (sComboBox30->findText(m_ws.session().profile) < 0)
        sComboBox30->addItem(m_ws.session().profile);
    sComboBox30->setCurrentText(m_ws.session().profile);
}

void TForm1::profileOpened()
{
    // The Profile page keeps the profile's weight, limit and norms in step with the day from
    // the first log-in on, also while another page is shown.
    profilePage();
    setWindowTitle(QStringLiteral("Калькулятор калорий Маво - ") + m_ws.session().profile);
    fillProfileSelector();
    applySkinSettings();
    applyTabSettings();
    m_form35->hide();
    Label44->clear();
    if (m_ws.settings().mainTab >= 0 && m_ws.settings().mainTab < sPageControl1->count())
        sPageControl1->setCurrentIndex(m_ws.settings().mainTab);
    buildPage(sPageControl1->currentIndex());
    showKeysInHints();
    showGoalText(); // the log-in's scan has composed it
    if (isHidden())
        show();
}

void TForm1::showGoalText()
{
    if (sPageControl1->currentIndex() != 1)
        Label44->setText(m_ws.profile().goalText());
}

void TForm1::D2Click()
{
    if (m_mealsPage)
        m_mealsPage->hideTransient();
    m_ws.switchProfile();
    Label44->clear();
    m_form3->setLoginRequired(true);
    hide();
    m_form3->show();
}

void TForm1::N12Click()
{
    if (!m_ws.isOpen())
        return;
    const QString name = m_ws.session().profile;
    if (!m_ws.deleteOpenProfile() && m_ws.isOpen())
        return; // cancelled
    Label44->clear();
    m_form3->setLoginRequired(true);
    m_form3->forgetProfile(name);
    hide();
    m_form3->show();
}

void TForm1::restoreFromTray()
{
    showNormal();
    raise();
    activateWindow();
    TrayIcon1->hide();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        m_ws.settings().tray && !m_ws.session().profile.isEmpty()) {
        // Minimising with the tray option hides the window and shows the tray icon.
        QTimer::singleShot(0, this, [this] {
            hide();
            setWindowState(windowState() & ~Qt::WindowMinimized);
            TrayIcon1->show();
        });
    }
}

void TForm1::saveAll()
{
    MachineStore& st = m_ws.services().store;
    if (isMaximized()) {
        st.setValue(QString::fromLatin1(store::FullScreen), 1);
    } else {
        st.setValue(QString::fromLatin1(store::FullScreen), 0);
        st.setValue(QString::fromLatin1(store::ALeft), x());
        st.setValue(QString::fromLatin1(store::ATop), y());
        st.setValue(QString::fromLatin1(store::Width), width());
        st.setValue(QString::fromLatin1(store::Height), height());
        st.setValue(QString::fromLatin1(store::FontSize), fontSize());
    }
    st.sync();
    m_ws.saveProfile(SaveReason::Close);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_ws.settings().noHints)
        return true;
    // Tab leaves a grid for the next control (the arrows move between its cells), so a long
    // grid never holds the keyboard.
    if (event->type() == QEvent::Polish)
        if (auto* view = qobject_cast<QAbstractItemView*>(watched))
            view->setTabKeyNavigation(false);
    // A click on the status label shows the statistics page.
    if (watched == Label44 && event->type() == QEvent::MouseButtonRelease)
        sPageControl1->setCurrentIndex(2);
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::saveForHandOver()
{
    m_ws.saveProfile(SaveReason::HandOver);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        saveAll();
    }
    m_showPending = false; // closed before it first appeared: it stays away
    event->accept();
}

} // namespace kk
