// SPDX-License-Identifier: MIT
// The window base of every window of the program, and its shared window instance.
//
// A window is built in its constructor from its layout table (no handler runs meanwhile), then
// the subclass attaches its handlers with onPress / onChoose / onTextChange. It has a fixed
// content size (and the whole window, menu bar included, a fixed size), a title and a close
// button only, a white background, the shared File and Edit menus, and the placement its table
// asks for; it starts with the focus on the first control of its tab order, runs Event_Activate
// each time it becomes the active window, presses its default button on Return or Enter, and is
// deleted when closed.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <functional>
#include <span>

#include "ui/Layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace ui {

class Canvas;
class Line;
class Rectangle;
class ListBox;

class Window : public QMainWindow {
    Q_OBJECT
  public:
    Window(const WindowSpec& spec, std::span<const Control> layout, QWidget* parent = nullptr);
    ~Window() override;

    // Controls by name; nullptr when the window has no control of that name and kind.
    QLabel* label(const char* name) const;
    QLineEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QRadioButton* radio(const char* name) const;
    QGroupBox* groupBox(const char* name) const;
    Canvas* canvas(const char* name) const;
    Line* line(const char* name) const;
    Rectangle* rectangle(const char* name) const;
    ListBox* listBox(const char* name) const;

    // The content area (central widget), stored size, fixed.
    QWidget* content() const;

    // True from the moment the window starts closing; the shared instance skips such a window.
    bool isClosing() const { return m_closing; }

  protected:
    // Handlers: a push button pressed (click or Return for the default button), a radio button
    // becoming chosen (by the user or by code; not when it loses the choice or is clicked while
    // chosen), a text field's text changing (typing, Edit menu or setText from code).
    void onPress(const char* button, std::function<void()> handler);
    void onChoose(const char* radio, std::function<void()> handler);
    void onTextChange(const char* field, std::function<void()> handler);

    // Runs each time the window becomes the active window, the first showing included.
    virtual void Event_Activate() {}

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void build(std::span<const Control> layout);
    void placeCentred();
    QWidget* find(const char* name) const;
    QWidget* m_content = nullptr;
    QPushButton* m_default = nullptr;
    bool m_closing = false;
};

// The live window of class W (not one that is closing), or a new one built from its layout.
// Never shows it. The class must match exactly: a window of a subclass of W is not W's.
template <class W>
W* sharedInstance() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->metaObject() != &W::staticMetaObject) {
            continue;
        }
        if (auto* found = static_cast<W*>(w); !found->isClosing()) {
            return found;
        }
    }
    return new W;
}

// Opening a window: show it, bring it to the front and make it the active window.
void open(QWidget* window);

// Text colour (through the palette, so tests can read it back; 0x00RRGGBB like kRed) and pixel
// size of a control.
void setTextColour(QWidget* control, QRgb colour);
QRgb textColour(const QWidget* control);
void setFontSize(QWidget* control, int pixels);

// Choose or un-choose a radio button from code; un-choosing works on the chosen button of an
// exclusive group too. Choosing raises the button's handler; un-choosing raises nothing.
void setChosen(QRadioButton* radio, bool chosen);

// The File and Edit menus that every window shows (owned by the application).
void setSharedMenus(std::span<QMenu* const> menus);

}  // namespace ui
