// SPDX-License-Identifier: MIT
#include "ui/Style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {

// Fusion marks a focused push button with the same outline it gives the default button, so
// tabbing onto a default button ("calculate", "next") changed nothing on screen. Every push
// button that has the keyboard focus gets a focus frame inside its edge; the default button
// keeps its own look besides.
class FocusMarkStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus) ||
            !(option->state & State_KeyboardFocusChange)) {
            return;
        }
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(4, 4, -4, -4);
        focus.backgroundColor = option->palette.button().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
};

}  // namespace

void installStyle() {
    QApplication::setStyle(new FocusMarkStyle);
}

}  // namespace ui
