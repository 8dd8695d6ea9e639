// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Selection.h"
#include "app/Start.h"
#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"

namespace {

using testing_support::activeWindow;
using testing_support::click;
using testing_support::pressReturn;
using testing_support::waitActive;

// Counts the top-level widgets that cast to W and are not in the middle of closing, so a window
// already being torn down is not counted as live; liveWindows<app::Selection>() is 0 before any
// procedures window has been opened.
template <class W>
int liveWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(w); window != nullptr && !window->isClosing()) {
            ++count;
        }
    }
    return count;
}

class StartUp : public testing_support::WindowTest {};

// startUp() alone must leave exactly one Start window and no Selection window, with a content area
// of 530 by 460. MenuBar1() must give back the same object on each call, and the start window's
// bar must hold exactly its file and edit menus, in that order.
TEST_F(StartUp, ShowsOneStartWindowWithVersionAndMenus) {
    app::Start* start = app::startUp();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(liveWindows<app::Start>(), 1);
    EXPECT_EQ(liveWindows<app::Selection>(), 0);
    EXPECT_TRUE(start->isVisible());  // its layout says so; nothing opened it
    EXPECT_EQ(start->windowTitle(), "Start");
    EXPECT_EQ(start->content()->size(), QSize(530, 460));
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0");
    EXPECT_EQ(app::kVersion.releaseStage, 3);

    const app::Menus& menus = app::MenuBar1();
    EXPECT_EQ(&app::MenuBar1(), &menus);
    const QList<QAction*> bar = start->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0], menus.file->menuAction());
    EXPECT_EQ(bar[1], menus.edit->menuAction());
}

TEST_F(StartUp, StartWindowTexts) {
    app::Start* start = app::startUp();
    struct Text {
        const char* label;
        const char* text;
    };
    // Each label name is paired with its expected text, and the name is streamed into a failing
    // expectation so the report says which label differed.
    const Text texts[] = {
        {"StaticText3", "Solvik Taval"},
        {"StaticText2", "Software Package Hydrane"},
        {"StaticText9", "Fluid system: pure CH4"},
        {"StaticText10", "Unified Helmholtz Energy Function:"},
        {"StaticText11", "Limits:\n-183.15 to +351.85 \u02DAC (90 to 625 K), maximum 1000 MPa\n"},
        {"Label1", "modification 05/2025"},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(start->label(t.label)->text().toStdString(), t.text) << t.label;
    }
    // The limits: three lines, the last one empty.
    EXPECT_EQ(start->label("StaticText11")->text().split('\n').size(), 3);
    EXPECT_TRUE(start->label("StaticText8")->text().startsWith("D. Izovorov, V. Avudod (1991)"));
    // Line1 runs across the whole 530-wide content at height 73.
    EXPECT_EQ(start->line("Line1")->from(), QPoint(0, 73));
    EXPECT_EQ(start->line("Line1")->to(), QPoint(530, 73));
}

// Next opens Selection::instance(). Reopening the start window and pressing Return then reaches
// the same instance again, so the test expects the same pointer and one live Selection, not a
// second window.
TEST_F(StartUp, NextOpensTheOneProceduresWindow) {
    app::Start* start = app::startUp();
    waitActive(start);
    click(start->button("continue1"));
    app::Selection* procedures = app::Selection::instance();
    waitActive(procedures);
    EXPECT_EQ(activeWindow(), procedures);
    EXPECT_EQ(procedures->windowTitle(), "Procedures");

    testing_support::openAndWait(start);
    pressReturn(start);  // the default button
    waitActive(procedures);
    EXPECT_EQ(app::Selection::instance(), procedures);
    EXPECT_EQ(liveWindows<app::Selection>(), 1);
    EXPECT_TRUE(start->isVisible());  // stays behind it
}

// Quit ends the event loop from any window and closes every window; no window handler runs.
TEST_F(StartUp, QuitEndsTheProgramFromAnyWindow) {
    // QPointer goes null if quitting deletes the window, which lets the checks after exec() accept
    // either a deleted or a hidden window.
    QPointer<app::Start> start = app::startUp();
    QPointer<app::Selection> procedures = app::Selection::instance();
    testing_support::openAndWait(procedures);
    // The key click is posted with a zero delay so it runs only after exec() below has started the
    // loop that Ctrl+Q is expected to end.
    QTimer::singleShot(0, procedures, [procedures] {
        QTest::keyClick(procedures, Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer guard;  // ends the loop with another code when Ctrl+Q does not
    guard.setSingleShot(true);
    // After 5 s the guard ends the loop with code 2, so a Ctrl+Q that does nothing fails the
    // exec() == 0 check instead of hanging the test.
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(start.isNull() || !start->isVisible());
    EXPECT_TRUE(procedures.isNull() || !procedures->isVisible());
    EXPECT_EQ(Globals::WindowChoice, 0);
}

}  // namespace
