// SPDX-License-Identifier: MIT
#include "ui/Style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {

// The platform styles mark the keyboard focus only once the user has moved it with the keyboard,
// so the control that has it when a window opens or after a click shows nothing. Here a focused
// push button or radio button always shows its mark. Fusion also marks a focused push button with
// the same outline it gives the default button, so tabbing onto a default button ("calculate",
// "next") changed nothing on screen: every focused push button gets a focus frame inside its edge,
// and the default button keeps its own look besides.
class FocusMarkStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool marked = button != nullptr && (option->state & State_HasFocus) &&
                            (element == CE_PushButton || element == CE_RadioButton);
        if (!marked) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton focused = *button;
        focused.state |= State_KeyboardFocusChange;
        QProxyStyle::drawControl(element, &focused, painter, widget);
        if (element != CE_PushButton) {
            return;
        }
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(focused);
        frame.rect = option->rect.adjusted(4, 4, -4, -4);
        frame.backgroundColor = option->palette.button().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
};

}  // namespace

void installStyle() {
    QApplication::setStyle(new FocusMarkStyle);
}

}  // namespace ui
