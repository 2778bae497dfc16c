/*
 * Opens the Preferences, Properties and About dialogs in turn, saves pictures of them under /tmp
 * and logs their layout figures; it asserts nothing itself, so the results are for reading.
 */
#include "AboutDlg.h"
#include "DialogDriver.h"
#include "LatticeView.h"
#include "PreferencesDlg.h"

#include <QDialog>
#include <QTest>
#include <QRadioButton>
#include <QLabel>
#include <QTabWidget>
#include <QDebug>

#include <gtest/gtest.h>

TEST(Shots, All) {
    CLatticeView view;
    DriveModal([&] { view.EditPreferences(); }, [](QDialog& d) {
        d.grab().save("/tmp/shot-preferences.png");
        qDebug() << "prefs" << TextLayoutProblems(d);
        // A geometry smaller than the size hint beside it points to text that may be cut off.
        for (auto* r : d.findChildren<QRadioButton*>()) qDebug() << r->geometry() << r->sizeHint() << r->minimumSizeHint();
        for (auto* r : d.findChildren<QLabel*>()) qDebug() << r->text() << r->geometry() << r->sizeHint();
        qDebug() << d.font() << QFontMetrics(d.font()).height() << d.size();
        d.reject();
    });
    view.LoadSodiumChloride();
    DriveModal([&] { view.ShowProperties(); }, [](QDialog& d) {
        auto* tabs = d.findChild<QTabWidget*>();
        for (int i = 0; i < 3; ++i) {
            tabs->setCurrentIndex(i);
            // Gives the event loop time to lay out and paint the new page before the grab.
            QTest::qWait(50);
            d.grab().save(QString("/tmp/shot-properties-%1.png").arg(i));
            qDebug() << "page" << i << TextLayoutProblems(*tabs->widget(i)) << d.size();
        }
        d.reject();
    });
    // Declared before the dialog that takes it as owner, so it is destroyed after it.
    QWidget owner;
    owner.resize(600, 400);
    CAboutDlg about(&owner);
    ShowExposed(about);
    about.grab().save("/tmp/shot-about.png");
    qDebug() << "about" << TextLayoutProblems(about);
}
