// SPDX-License-Identifier: MIT
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/App.h"

namespace {

// Printed in front of the program's path, so the hint reads as one command line.
constexpr const char* kVirtualDisplay = "xvfb-run -s '-screen 0 1280x1024x24' ";

QtMessageHandler g_defaultHandler = nullptr;
// Kept when argc is 0 and argv holds no name.
const char* g_program = "solvik-taval";

// Qt ends the process with abort() when it cannot open its window system; say so in one line
// and end normally instead.
void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // _Exit(1) ends at once with status 1, without abort() and without running destructors or exit
    // handlers.
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr,
                     "solvik-taval: cannot connect to the display%s%s; start it with a virtual "
                     "one: %s%s\n",
                     display.isEmpty() ? "" : " ", display.constData(), kVirtualDisplay, g_program);
        std::_Exit(1);
    }
    // Every other message goes on to Qt's own handler.
    g_defaultHandler(type, context, message);
}

// Any one of the three variables set counts as a display.
bool noDisplay() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 0) {
        g_program = argv[0];
    }
    if (noDisplay()) {
        std::fprintf(stderr, "solvik-taval: no display found; start it with a virtual one: %s%s\n",
                     kVirtualDisplay, g_program);
        return 1;
    }
    // The handler is installed only while the App is built, where Qt opens its window system;
    // later fatal messages follow Qt's default again.
    g_defaultHandler = qInstallMessageHandler(startUpMessages);
    app::App application(argc, argv);
    qInstallMessageHandler(g_defaultHandler);

    // The event loop runs until File > Quit.
    app::startUp();
    return application.exec();
}
