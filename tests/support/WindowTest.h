// SPDX-License-Identifier: MIT
// Fixture and helpers for tests that drive real windows on the offscreen platform, as a user
// would: type into fields, click buttons, press Return, read labels.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <ostream>

// Qt values in failure messages as text, not bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace testing_support {

// Resets Globals before each test; closes and deletes every window after it.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The child of `window` with that object name and type; fails the test (and returns nullptr)
// when there is none.
template <class T>
T* find(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// Shows nothing itself; waits until `window` is the active window (its activation handler ran).
void waitActive(QWidget* window);
// Opens `window` as the program does (show, raise, activate) and waits until it is active.
void openAndWait(QWidget* window);
// Focuses the field, selects all and types `text` key by key (an empty text clears it).
void type(QLineEdit* field, const QString& text);
// Clicks a push or radio button with the mouse.
void click(QAbstractButton* button);
// Presses Return with the keyboard focus in `widget`.
void pressReturn(QWidget* widget);
// The window that is active now, or nullptr.
QWidget* activeWindow();

}  // namespace testing_support
