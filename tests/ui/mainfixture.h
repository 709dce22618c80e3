#pragma once

#include "support/fakeservices.h"
#include "support/tempprofile.h"
#include "ui/login/TForm3.h"
#include "ui/main/TForm1.h"
#include "ui/main/compositionroot.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace kk::test {

// The program over scripted services: the owner, its parts and the main window.
struct MainFixture : FakeServices {
    TempData dir;
    MainComposition program;

    void compose()
    {
        program = composeProgram(services, {dir.path(QStringLiteral("prog/")),
                                            dir.path(QStringLiteral("appdata/")), dir.folder()});
    }
    Workspace& ws() { return *program.workspace; }
    TForm1& form() { return *program.window; }

    // Types the profile's name into the profile window and clicks "Вход".
    void login(const QString& name)
    {
        TForm3* w = form().profileWindow();
        w->show();
        w->sComboBox1->setEditText(name);
        QTest::mouseClick(w->sButton1, Qt::LeftButton);
    }

    // Clicks the page's tab, as the user opens a page; a page is built at its first opening.
    void openPage(int index)
    {
        QTabBar* tabs = form().sPageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
};

} // namespace kk::test
