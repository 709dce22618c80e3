/*
 * Builds the main window's tab pages and its secondary windows lazily. Each accessor creates its
 * page or window on the first call, keeps it in a member, wires some of its signals to TForm1
 * slots, and returns the same object on later calls. buildPage maps a tab index to its accessor.
 * placePage fits each new page into its tab. openSync, openQuestionnaire and openMixer act only
 * while the workspace has a profile open. transferImported and openOtherProfile close or switch
 * the profile, and fall back to the log-in window m_form3 when no log-in results.
 */
#include "ui/main/TForm1.h"

#include "ui/burner/BurnerPage.h"
#include "ui/forum/ForumPage.h"
#include "ui/info/InfoPage.h"
#include "ui/login/TForm3.h"
#include "ui/login/TForm31.h"
#include "ui/login/TForm35.h"
#include "ui/main/PageTabs.h"
#include "ui/meals/MealsPage.h"
#include "ui/measurements/MeasurementsPage.h"
#include "ui/mixer/TForm10.h"
#include "ui/photos/PhotosPage.h"
#include "ui/portions/TForm17.h"
#include "ui/products/ProductsPage.h"
#include "ui/profile/ProfilePage.h"
#include "ui/questionnaire/TForm28.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/reminders/RemindersPanel.h"
#include "ui/settings/TForm21.h"
#include "ui/stats/StatsPage.h"
#include "ui/sync/TForm18.h"
#include "ui/training/TrainingPage.h"

#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "session/workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

// The pages and windows of the main window, each built when first needed.
namespace kk {

// Gives the tab's widget a margin-free vertical layout holding the page, so the page fills the
// tab. A tab can take this layout only once, which the accessors' null checks ensure. The page is
// returned unchanged.
QWidget* TForm1::placePage(QWidget* page, int index)
{
    auto* layout = new QVBoxLayout(sPageControl1->widget(index));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    applyGridFont(page, font());
    page->show(); // at once, also in a tab already in view
    return page;
}

// Every case goes through an accessor, so calling this again for a built tab does nothing new.
void TForm1::buildPage(int index)
{
    switch (index) {
    case 0:
        profilePage();
        break;
    case 1:
        mealsPage();
        break;
    case 2:
        statsPage();
        break;
    case 3:
        productsPage();
        break;
    case 4:
        burnerPage();
        break;
    case 5:
        trainingPage();
        break;
    case 6:
        measurementsPage();
        break;
    case 7:
        photosPage();
        break;
    case 8:
        readingsPage();
        break;
    case 9:
        forumPage();
        break;
    case 10:
        infoPage();
        break;
    default:
        break; // pages not built yet stay empty
    }
}

ProfilePage* TForm1::profilePage()
{
    // Same pattern as the other accessors: the page is created once, parented to its tab's widget
    // (here tab 0), and reused afterwards.
    if (!m_profilePage) {
        placePage(m_profilePage = new ProfilePage(m_ws, sPageControl1->widget(0)), 0);
        connect(m_profilePage, &ProfilePage::questionnaireRequested, this, &TForm1::openQuestionnaire);
    }
    return m_profilePage;
}

MealsPage* TForm1::mealsPage()
{
    if (!m_mealsPage) {
        placePage(m_mealsPage = new MealsPage(m_ws, sPageControl1->widget(1)), 1);
        connect(m_mealsPage, &MealsPage::newProductRequested, this, &TForm1::showNewProduct);
        connect(m_mealsPage, &MealsPage::screenshotRequested, this, &TForm1::takeScreenshot);
        connect(m_mealsPage, &MealsPage::syncRequested, this, &TForm1::openSync);
    }
    return m_mealsPage;
}

StatsPage* TForm1::statsPage()
{
    if (!m_statsPage) {
        placePage(m_statsPage = new StatsPage(m_ws, sPageControl1->widget(2)), 2);
        // The day's owner opens the date; the Meals page shows it as it follows the owner.
        connect(m_statsPage, &StatsPage::goToDayRequested, this, [this](const QDate& date) {
            // An invalid date is ignored and the current tab stays.
            if (!date.isValid())
                return;
            // Switches to the Meals tab (index 1) and hides its transient items, if the page
            // exists, before the workspace opens the date.
            sPageControl1->setCurrentIndex(1);
            if (m_mealsPage)
                m_mealsPage->hideTransient();
            m_ws.openDate(date);
        });
    }
    return m_statsPage;
}

ProductsPage* TForm1::productsPage()
{
    if (!m_productsPage) {
        placePage(m_productsPage = new ProductsPage(m_ws, sPageControl1->widget(3)), 3);
        connect(m_productsPage, &ProductsPage::mixerRequested, this, &TForm1::openMixer);
    }
    return m_productsPage;
}

BurnerPage* TForm1::burnerPage()
{
    if (!m_burnerPage)
        placePage(m_burnerPage = new BurnerPage(m_ws, sPageControl1->widget(4)), 4);
    return m_burnerPage;
}

MeasurementsPage* TForm1::measurementsPage()
{
    if (!m_measurementsPage)
        placePage(m_measurementsPage = new MeasurementsPage(m_ws, sPageControl1->widget(6)), 6);
    return m_measurementsPage;
}

ForumPage* TForm1::forumPage()
{
    if (!m_forumPage)
        placePage(m_forumPage = new ForumPage(m_ws, sPageControl1->widget(9)), 9);
    return m_forumPage;
}

InfoPage* TForm1::infoPage()
{
    if (!m_infoPage)
        placePage(m_infoPage = new InfoPage(m_ws, sPageControl1->widget(10)), 10);
    return m_infoPage;
}

ReadingsPage* TForm1::readingsPage()
{
    if (!m_readingsPage) {
        placePage(m_readingsPage = new ReadingsPage(m_ws, sPageControl1->widget(8)), 8);
        // The daily reminders share the page, below the day's readings.
        m_readingsPage->addLowerPanel(new RemindersPanel(m_ws, m_readingsPage));
    }
    return m_readingsPage;
}

PhotosPage* TForm1::photosPage()
{
    if (!m_photosPage)
        placePage(m_photosPage = new PhotosPage(m_ws, sPageControl1->widget(7)), 7);
    return m_photosPage;
}

TForm28* TForm1::questionnaireWindow()
{
    if (!m_form28) {
        // The window is parented to TForm1, so it lives as long as the main window. Its request
        // for another profile goes to openOtherProfile.
        m_form28 = new TForm28(m_ws, this);
        connect(m_form28, &TForm28::otherProfileRequested, this, &TForm1::openOtherProfile);
    }
    return m_form28;
}

TForm18* TForm1::syncWindow()
{
    if (!m_form18) {
        m_form18 = new TForm18(m_ws, this);
        // After an import the profile is reloaded through transferImported.
        connect(m_form18, &TForm18::transferImported, this, &TForm1::transferImported);
    }
    return m_form18;
}

void TForm1::openSync()
{
    // With no profile open nothing happens, and the sync window is not built.
    if (m_ws.isOpen())
        syncWindow()->open();
}

// Drops the current profile without saving, then logs back in to it with an empty password and
// today's date. If the import asks for the profile window, or that log-in fails, the main window
// hides and the log-in window shows with the name filled in. The import's message is shown in
// every case.
void TForm1::transferImported(bool openProfile, const QString& message)
{
    if (m_mealsPage)
        m_mealsPage->hideTransient();
    // The name is taken before the workspace is closed, so the same profile can be logged in to
    // again.
    const QString name = m_ws.session().profile;
    m_ws.closeWithoutSaving();
    Label44->clear();
    // Because of the short-circuit, no log-in is tried when openProfile is true.
    if (openProfile || m_ws.login(name, QString(), m_ws.services().clock.today()) != LoginResult::LoggedIn) {
        m_form3->setLoginRequired(true);
        hide();
        m_form3->show();
        m_form3->sComboBox1->setEditText(name);
    }
    m_ws.services().prompts.message(message);
}

void TForm1::openQuestionnaire()
{
    if (m_ws.isOpen())
        questionnaireWindow()->open();
}

void TForm1::openOtherProfile(const QString& name)
{
    // Blank names, the profile already open, and calls with no profile open are all ignored.
    if (!m_ws.isOpen() || name.trimmed().isEmpty() || name == m_ws.session().profile)
        return;
    if (!storedPassword(m_ws.session().dataFolder, name).isEmpty()) {
        // Its password is asked in the profile window, as for any other log-in.
        sComboBox30Select(name);
        return;
    }
    if (m_mealsPage)
        m_mealsPage->hideTransient();
    // The current profile is left through switchProfile, unlike the close-without-saving in
    // transferImported.
    m_ws.switchProfile();
    Label44->clear();
    // An empty password is used here, which the check above allows only for profiles with no
    // stored password.
    if (m_ws.login(name, QString(), m_ws.services().clock.today()) == LoginResult::LoggedIn)
        return;
    // Not opened (cancelled or refused): the profile window takes over.
    m_form3->setLoginRequired(true);
    hide();
    m_form3->show();
    m_form3->sComboBox1->setEditText(name);
}

TrainingPage* TForm1::trainingPage()
{
    if (!m_trainingPage)
        placePage(m_trainingPage = new TrainingPage(m_ws, sPageControl1->widget(5)), 5);
    return m_trainingPage;
}

TForm21* TForm1::settingsWindow()
{
    if (!m_form21) {
        m_form21 = new TForm21(m_ws, this);
        // Each request calls prepare on m_form31 and then runs it as a modal dialog.
        connect(m_form21, &TForm21::passwordRequested, this, [this] {
            m_form31->prepare();
            m_form31->exec();
        });
    }
    return m_form21;
}

void TForm1::showNewProduct()
{
    // Switches to the Products tab (index 3) first; productsPage builds the page if it is missing.
    sPageControl1->setCurrentIndex(3);
    productsPage()->focusNewProduct();
}

TForm10* TForm1::mixerWindow()
{
    if (!m_form10) {
        // Building the mixer also builds the Meals page, because the mixer is given that page's
        // portions window.
        m_form10 = new TForm10(m_ws, mealsPage()->portionsWindow(), this);
    }
    return m_form10;
}

void TForm1::openMixer(const QString& recipeName)
{
    if (!m_ws.isOpen())
        return;
    // An empty recipe name starts a new mix; any other name opens that recipe.
    if (recipeName.isEmpty())
        mixerWindow()->openNew();
    else
        mixerWindow()->openRecipe(recipeName);
}

} // namespace kk
