// SPDX-License-Identifier: MIT
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "app/App.h"
#include "core/Globals.h"
#include "ui/Window.h"

namespace testing_support {

// Each test starts from zeroed shared state, so values typed or computed by an earlier test cannot
// leak into the next one.
void WindowTest::SetUp() {
    Globals::resetToDefaults();
}

void WindowTest::TearDown() {
    // Every top-level window is given delete-on-close and closed, while QMenu popups, which are
    // top-level widgets too, are left alone.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && qobject_cast<QMenu*>(w) == nullptr) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
    }
    // Closing only posts deferred deletes, so flushing them here destroys the windows before the
    // next test, and a shared-instance accessor cannot hand that test an old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void waitActive(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(window))
        << "window \"" << window->windowTitle().toStdString() << "\" never became active";
}

void openAndWait(QWidget* window) {
    ui::open(window);
    waitActive(window);
}

void type(QLineEdit* field, const QString& text) {
    // Selecting all first makes the keys replace the old text instead of appending to it, and
    // Delete on that selection is how an empty text clears the field.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

void click(QAbstractButton* button) {
    // A radio button takes clicks on its indicator and caption; the indicator is at the left.
    QPoint at = button->rect().center();
    // The indicator's centre is half its width plus one from the left, so a 13-pixel indicator is
    // clicked at x 7, with y left at the vertical centre.
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
        at.setX(button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) / 2 + 1);
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void pressReturn(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

QWidget* activeWindow() {
    return QApplication::activeWindow();
}

}  // namespace testing_support

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // An offscreen platform lets the tests run without a display unless the environment already
    // names a platform, and it must be set before the application object is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // One application object lives for the whole run, so every test shares it and its preparation.
    app::App application(argc, argv);
    app::prepareApplication();
    return RUN_ALL_TESTS();
}
