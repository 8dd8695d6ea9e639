// SPDX-License-Identifier: MIT
// The application shell.
//
// main() checks that there is a display, creates the one App and calls startUp(): the version
// data, the shared File and Edit menus (owned here, shown in every window's menu bar by ui::Window)
// and the start window, visible because its layout says so. From then on only window handlers
// run, on the user's events, until File > Quit ends the event loop.
//
// Every window is a ui::Window subclass built from its layout table (ui/Layout.h) with one live
// instance per class (ui::sharedInstance, through the class's static instance()). The start window
// opens the Procedures window (Selection), whose route table opens each calculator window; the
// calculator windows exchange values only through Globals (core/). The pictures that canvases
// show come from the accessors in resources/Pictures.h, each loaded once from the compiled
// resources.
#pragma once

#include <QApplication>
#include <cstdint>

class QAction;
class QMenu;

namespace app {

class Start;

// The application object. It adds nothing to QApplication; the version data is set by
// prepareApplication().
class App : public QApplication {
    Q_OBJECT
  public:
    App(int& argc, char** argv);
};

// The version data of the application: 1.0.0, release stage 3, three empty texts.
struct VersionData {
    std::int64_t major = 1;
    std::int64_t minor = 0;
    std::int64_t bugFix = 0;
    std::int64_t nonRelease = 0;
    std::int64_t releaseStage = 3;
    const char* longVersion = "";
    const char* shortVersion = "";
    const char* packageInfo = "";
};
inline constexpr VersionData kVersion{};

// The shared menus: File (Quit) and Edit (Undo; Cut, Copy, Paste, Delete; Select All). The Edit
// items act on the focused text field and are enabled when they can act on it.
struct Menus {
    QMenu* file;
    QMenu* edit;
    QAction* quit;
    QAction* undo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* clear;
    QAction* selectAll;
};
// Builds the menus on the first call; every later call gives the same ones.
const Menus& MenuBar1();

// What every window needs before it is built: the version data and the shared menus. Shows no
// window. Needs the App.
void prepareApplication();

// The whole start-up: prepareApplication(), then the start window.
Start* startUp();

}  // namespace app
