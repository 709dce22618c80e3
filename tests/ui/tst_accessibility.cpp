// Every field and every button without a caption of the built windows has a name that a
// screen reader reads and a test can drive the window by.
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "ui/burner/BurnerPage.h"
#include "ui/burner/TForm2.h"
#include "ui/login/TForm31.h"
#include "ui/login/TForm35.h"
#include "ui/main/TForm1.h"
#include "ui/meals/MealsPage.h"
#include "ui/mixer/TForm10.h"
#include "ui/mixer/TForm30.h"
#include "ui/portions/TForm17.h"
#include "ui/profile/ProfilePage.h"
#include "ui/profile/TForm7.h"
#include "ui/settings/TForm21.h"
#include "ui/water/TForm5.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Gives the name a screen reader would read, trimmed, so a name of only spaces counts as no name;
// a widget with no accessible interface also yields an empty name.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The controls under `root` a user fills in or presses without reading a caption on them.
QStringList unnamedControls(QWidget* root)
{
    QStringList missing;
    // Walks every descendant of `root`, not only its direct children.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // isVisibleTo(root) skips widgets hidden relative to `root`, such as those on tabs not
        // shown, which is why the test switches through every page and tab before scanning.
        if (!w->isVisibleTo(root) || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->inherits("QTableCornerButton"))
            continue; // hidden, or a part Qt builds into its own widgets
        // A name is needed by line edits not owned by a combo or spin box, by every combo box,
        // spin box and table view, and by buttons only when their caption is empty.
        bool needsName = false;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            // The edits inside combo and spin boxes are named by their owners.
            needsName = !qobject_cast<QComboBox*>(edit->parentWidget()) &&
                        !qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
        else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                 qobject_cast<QTableView*>(w))
            needsName = true;
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            needsName = button->text().trimmed().isEmpty();
        // Each entry reads "class objectName (root objectName)", so a failure points at the widget
        // and the window it sits in.
        if (needsName && accessibleName(w).isEmpty())
            missing << QStringLiteral("%1 %2 (%3)")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                root->objectName());
    }
    return missing;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldAndIconButtonHasAName();
};

void TestAccessibility::everyFieldAndIconButtonHasAName()
{
    MainFixture f;
    f.compose();
    TForm1& form = f.form();
    form.show();
    // The profile window is scanned before the log-in, while it is still shown.
    QStringList missing = unnamedControls(form.profileWindow());
    f.login(QStringLiteral("Оля"));
    QVERIFY(form.isVisible());

    // The measure chooser and its count show with the portions option.
    f.ws().mutableSession().settings.portions = true;
    // Turning the portions option on and announcing the change makes the measure chooser and its
    // count visible, so they are scanned too.
    f.ws().settingsWereChanged();
    // Every page, and on it every inner tab.
    for (int page = 0; page < form.sPageControl1->count(); ++page) {
        // Making the page current shows its widgets; scanning the whole form then covers that page
        // plus the parts shown on every page.
        form.sPageControl1->setCurrentIndex(page);
        missing += unnamedControls(&form);
        for (QTabWidget* inner : form.sPageControl1->widget(page)->findChildren<QTabWidget*>())
            for (int tab = 0; tab < inner->count(); ++tab) {
                inner->setCurrentIndex(tab);
                missing += unnamedControls(&form);
            }
    }
    // Each page and tab rescans the whole form, so controls shown on every page would otherwise be
    // reported once per pass.
    missing.removeDuplicates();
    // The secondary windows are opened one at a time, scanned, and hidden again before the next
    // one.
    TForm2* ownActivities = form.burnerPage()->addWindow();
    ownActivities->openBase();
    missing += unnamedControls(ownActivities);
    ownActivities->hide();
    TForm7* norms = form.profilePage()->customNormsWindow();
    norms->show();
    missing += unnamedControls(norms);
    norms->hide();
    TForm17* portions = form.mealsPage()->portionsWindow();
    portions->openFromMeals(QStringLiteral("Гречка"));
    missing += unnamedControls(portions);
    portions->close();
    TForm5* water = form.mealsPage()->waterWindow();
    water->showCounter();
    missing += unnamedControls(water);
    water->hide();
    form.passwordWindow()->show();
    missing += unnamedControls(form.passwordWindow());
    form.passwordWindow()->hide();
    form.openMixer(QString());
    TForm10* mixer = form.mixerWindow();
    QVERIFY(mixer->isVisible());
    missing += unnamedControls(mixer);
    // The button opens a child window of the mixer, which is then found with findChild and checked
    // to be shown.
    QTest::mouseClick(mixer->sButton1, Qt::LeftButton);
    auto* prices = mixer->findChild<TForm30*>();
    QVERIFY(prices && prices->isVisible());
    missing += unnamedControls(prices);
    prices->close();
    mixer->close();
    // Triggering the "Y1" action opens the settings window, so settingsWindow() is checked before
    // it is used.
    form.findChild<QAction*>(QStringLiteral("Y1"))->trigger();
    TForm21* settings = form.settingsWindow();
    QVERIFY(settings);
    for (int page = 0; page < settings->pageList->count(); ++page) {
        // Each row of the page list shows its page, and the window is rescanned for it.
        settings->pageList->setCurrentRow(page);
        missing += unnamedControls(settings);
    }
    settings->close();
    // On failure, the message lists every unnamed control, one per line.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

KK_TEST(TestAccessibility)
#include "tst_accessibility.moc"
