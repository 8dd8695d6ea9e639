// SPDX-License-Identifier: MIT
#include "ui/Window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace ui {

namespace {

std::vector<QMenu*>& sharedMenuList() {
    static std::vector<QMenu*> menus;
    return menus;
}

// Stored texts break lines with a carriage return; Qt breaks them with a line feed.
QString storedText(const char* text) {
    QString s = QString::fromUtf8(text);
    s.replace(u'\r', u'\n');
    return s;
}

// Every control sets its whole font itself, so nothing is inherited from the control that holds
// it (an italic group box would otherwise make its radio buttons italic).
QFont controlFont(const Control& row) {
    QFont font = row.systemFont ? QApplication::font() : QFont(QStringLiteral("Arial"));
    if (row.fontSize > 0) {
        font.setPixelSize(row.fontSize);
    }
    font.setItalic(row.italic);
    font.setBold(false);
    font.setUnderline(false);
    return font;
}

bool hasText(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::TextField:
        case Kind::PushButton:
        case Kind::RadioButton:
        case Kind::GroupBox:
        case Kind::ListBox:
            return true;
        case Kind::Canvas:
        case Kind::Line:
        case Kind::Rectangle:
            return false;
    }
    return false;
}

bool takesFocus(Kind kind) {
    return kind == Kind::TextField || kind == Kind::PushButton || kind == Kind::RadioButton ||
           kind == Kind::ListBox;
}

}  // namespace

Window::Window(const WindowSpec& spec, std::span<const Control> layout, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(spec.title));

    m_content = new QWidget(this);
    m_content->setFixedSize(spec.width, spec.height);
    QPalette background = m_content->palette();
    background.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(background);
    m_content->setAutoFillBackground(true);
    setCentralWidget(m_content);

    build(layout);

    for (QMenu* menu : sharedMenuList()) {
        menuBar()->addMenu(menu);
    }
    // The whole window, menu bar included, keeps the size its content gives it: with equal
    // minimum and maximum the window manager offers neither resizing nor maximising.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (spec.placement == Placement::CentredOnActiveScreen) {
        placeCentred();
    }
    if (spec.visibleWhenBuilt) {
        show();
    }
}

Window::~Window() = default;

// Centres the window on the screen that holds the active window (the one the user worked in when
// this window was asked for), or on the primary screen when no window is active. A window taller
// or wider than the screen keeps its title bar on the screen.
void Window::placeCentred() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (const QWidget* active = QApplication::activeWindow(); active != nullptr) {
        screen = active->screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = sizeHint();
    const QPoint centred = available.center() - QPoint(size.width() / 2, size.height() / 2);
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

// Creates every control in the stored order on the content area at its window position, then
// moves the controls that a group box or rectangle holds into it (positions made relative), then
// sets visibility and the focus order. Nothing is connected here, so building runs no handler.
void Window::build(std::span<const Control> layout) {
    struct Built {
        const Control* row;
        QWidget* widget;
        QPoint windowPos;
    };
    std::vector<Built> built;
    built.reserve(layout.size());
    std::map<std::string, QButtonGroup*> radioGroups;  // by the name of the holding control

    for (const Control& row : layout) {
        QWidget* widget = nullptr;
        switch (row.kind) {
            case Kind::Label: {
                auto* label = new QLabel(m_content);
                label->setTextFormat(Qt::PlainText);
                label->setText(storedText(row.text));
                label->setWordWrap(row.multiline);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                // A label reacts to nothing; clicks reach the control beneath it.
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
                widget = label;
                break;
            }
            case Kind::TextField: {
                auto* field = new QLineEdit(m_content);
                field->setText(storedText(row.text));
                widget = field;
                break;
            }
            case Kind::PushButton: {
                auto* button = new QPushButton(storedText(row.text), m_content);
                button->setAutoDefault(false);
                if (row.isDefault) {
                    button->setDefault(true);
                    m_default = button;
                }
                widget = button;
                break;
            }
            case Kind::RadioButton: {
                auto* radio = new QRadioButton(storedText(row.text), m_content);
                QButtonGroup*& group = radioGroups[row.parent];
                if (group == nullptr) {
                    group = new QButtonGroup(this);
                }
                group->addButton(radio);
                radio->setChecked(row.chosen);
                widget = radio;
                break;
            }
            case Kind::GroupBox:
                widget = new QGroupBox(storedText(row.text), m_content);
                break;
            case Kind::Canvas: {
                auto* canvas = new Canvas(m_content);
                if (row.picture != nullptr) {
                    canvas->setBackdrop(row.picture());
                }
                widget = canvas;
                break;
            }
            case Kind::Line:
                widget = new Line(QPoint(row.left, row.top),
                                  QPoint(row.left + row.width, row.top + row.height), row.thickness,
                                  row.colour, m_content);
                break;
            case Kind::Rectangle: {
                auto* rectangle = new Rectangle(m_content);
                rectangle->setColours(row.colour, row.bottomRightColour);
                widget = rectangle;
                break;
            }
            case Kind::ListBox:
                widget = new ListBox(m_content);
                break;
        }
        widget->setObjectName(QString::fromUtf8(row.name));
        if (row.kind != Kind::Line) {
            widget->setGeometry(row.left, row.top, row.width, row.height);
        }
        if (hasText(row.kind)) {
            widget->setFont(controlFont(row));
            setTextColour(widget, row.colour);
        }
        built.push_back({&row, widget, widget->pos()});
    }

    auto holder = [&built](const char* name) -> const Built* {
        for (const Built& b : built) {
            if (std::string_view(b.row->name) == name &&
                (b.row->kind == Kind::GroupBox || b.row->kind == Kind::Rectangle)) {
                return &b;
            }
        }
        return nullptr;
    };
    for (const Built& b : built) {
        if (*b.row->parent == '\0') {
            continue;
        }
        if (const Built* h = holder(b.row->parent); h != nullptr) {
            b.widget->setParent(h->widget);
            b.widget->move(b.windowPos - h->windowPos);
        }
    }

    // A one-line label may reach to the right edge of what holds it: the stored boxes were sized
    // for another font's metrics, and a text set later may be longer than the stored one. The text
    // stays where it was (labels align left and draw no background); only clipping goes.
    for (const Built& b : built) {
        if (b.row->kind == Kind::Label && !b.row->multiline) {
            const int room = b.widget->parentWidget()->width() - b.widget->x();
            if (room > b.widget->width()) {
                b.widget->resize(room, b.widget->height());
            }
        }
    }

    for (const Built& b : built) {
        b.widget->setVisible(b.row->visible);
    }

    std::vector<const Built*> focusOrder;
    for (const Built& b : built) {
        if (takesFocus(b.row->kind)) {
            focusOrder.push_back(&b);
        }
    }
    std::stable_sort(focusOrder.begin(), focusOrder.end(), [](const Built* a, const Built* b) {
        return a->row->tabIndex < b->row->tabIndex;
    });
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        QWidget::setTabOrder(focusOrder[i - 1]->widget, focusOrder[i]->widget);
    }
    // A new window starts with the focus where Tab starts (Qt would pick the control made first).
    for (const Built* b : focusOrder) {
        if (b->row->visible) {
            b->widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

QWidget* Window::find(const char* name) const {
    return m_content->findChild<QWidget*>(QString::fromUtf8(name));
}

QLabel* Window::label(const char* name) const {
    return qobject_cast<QLabel*>(find(name));
}
QLineEdit* Window::field(const char* name) const {
    return qobject_cast<QLineEdit*>(find(name));
}
QPushButton* Window::button(const char* name) const {
    return qobject_cast<QPushButton*>(find(name));
}
QRadioButton* Window::radio(const char* name) const {
    return qobject_cast<QRadioButton*>(find(name));
}
QGroupBox* Window::groupBox(const char* name) const {
    return qobject_cast<QGroupBox*>(find(name));
}
Canvas* Window::canvas(const char* name) const {
    return qobject_cast<Canvas*>(find(name));
}
Line* Window::line(const char* name) const {
    return qobject_cast<Line*>(find(name));
}
Rectangle* Window::rectangle(const char* name) const {
    return qobject_cast<Rectangle*>(find(name));
}
ListBox* Window::listBox(const char* name) const {
    return qobject_cast<ListBox*>(find(name));
}

QWidget* Window::content() const {
    return m_content;
}

void Window::onPress(const char* name, std::function<void()> handler) {
    QPushButton* b = button(name);
    if (b == nullptr) {
        qFatal("%s has no push button named %s", metaObject()->className(), name);
    }
    connect(b, &QPushButton::clicked, this, [h = std::move(handler)] { h(); });
}

void Window::onChoose(const char* name, std::function<void()> handler) {
    QRadioButton* r = radio(name);
    if (r == nullptr) {
        qFatal("%s has no radio button named %s", metaObject()->className(), name);
    }
    // Only becoming chosen counts: losing the choice raises nothing.
    connect(r, &QRadioButton::toggled, this, [h = std::move(handler)](bool chosen) {
        if (chosen) {
            h();
        }
    });
}

void Window::onTextChange(const char* name, std::function<void()> handler) {
    QLineEdit* f = field(name);
    if (f == nullptr) {
        qFatal("%s has no text field named %s", metaObject()->className(), name);
    }
    connect(f, &QLineEdit::textChanged, this, [h = std::move(handler)] { h(); });
}

bool Window::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) {
        Event_Activate();
    }
    return handled;
}

// Qt presses a default button on Return only inside dialogs. Here the key reaches the window when
// the focused control does not use it (a text field passes it on), and presses the default button.
void Window::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && m_default != nullptr && m_default->isEnabled() && m_default->isVisibleTo(this)) {
        e->accept();
        m_default->click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void Window::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) {
        m_closing = true;
    }
}

void open(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void setTextColour(QWidget* control, QRgb colour) {
    QPalette palette = control->palette();
    const QColor c(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    control->setPalette(palette);
}

QRgb textColour(const QWidget* control) {
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<const QLineEdit*>(control) != nullptr) {
        role = QPalette::Text;
    } else if (qobject_cast<const QPushButton*>(control) != nullptr) {
        role = QPalette::ButtonText;
    }
    return control->palette().color(role).rgb() & 0xFFFFFFu;
}

void setFontSize(QWidget* control, int pixels) {
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

void setChosen(QRadioButton* radio, bool chosen) {
    if (chosen) {
        radio->setChecked(true);
        return;
    }
    if (!radio->isChecked()) {
        return;
    }
    // Qt keeps the chosen button of an exclusive group chosen; lift exclusivity for the moment.
    QButtonGroup* group = radio->group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool autoExclusive = radio->autoExclusive();
    if (group != nullptr) {
        group->setExclusive(false);
    }
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(autoExclusive);
    if (group != nullptr) {
        group->setExclusive(groupExclusive);
    }
}

void setSharedMenus(std::span<QMenu* const> menus) {
    sharedMenuList().assign(menus.begin(), menus.end());
}

}  // namespace ui
