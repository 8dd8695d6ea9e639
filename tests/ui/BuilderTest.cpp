// SPDX-License-Identifier: MIT
// The window builder on a small layout with one control of each kind.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <string>

#include "resources/Pictures.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "ui/Window.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::pressReturn;
using testing_support::type;
using testing_support::waitActive;
using ui::Kind;

// clang-format off
constexpr ui::Control kLayout[] = {
    {.name = "heading", .kind = Kind::Label, .left = 10, .top = 5, .width = 150, .height = 40,
     .text = "first line\rsecond <b>line</b>", .fontSize = 16, .multiline = true},
    {.name = "warning", .kind = Kind::Label, .left = 10, .top = 50, .width = 80, .height = 20,
     .text = "warning: a text longer than its box", .fontSize = 12, .colour = ui::kRed},
    {.name = "entryB", .kind = Kind::TextField, .left = 10, .top = 80, .width = 100, .height = 22,
     .fontSize = 16, .tabIndex = 2},
    {.name = "entryA", .kind = Kind::TextField, .left = 120, .top = 80, .width = 100, .height = 22,
     .text = "5", .fontSize = 16, .tabIndex = 1},
    {.name = "calculate", .kind = Kind::PushButton, .left = 10, .top = 260, .width = 80,
     .height = 30, .text = "calculate", .fontSize = 14, .isDefault = true, .tabIndex = 3},
    {.name = "clear", .kind = Kind::PushButton, .left = 100, .top = 260, .width = 80, .height = 30,
     .text = "clear", .fontSize = 12, .italic = true, .tabIndex = 4},
    {.name = "Units", .kind = Kind::GroupBox, .left = 230, .top = 110, .width = 150, .height = 80,
     .text = "Units", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 240, .top = 135, .width = 120,
     .height = 20, .text = " Kelvin", .fontSize = 14, .chosen = true, .parent = "Units"},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 240, .top = 160, .width = 120,
     .height = 20, .text = " ˚Celsius", .fontSize = 14, .parent = "Units"},
    {.name = "Liquid", .kind = Kind::RadioButton, .left = 10, .top = 120, .width = 100,
     .height = 20, .text = " Liquid", .fontSize = 12},
    {.name = "Vapour", .kind = Kind::RadioButton, .left = 10, .top = 145, .width = 100,
     .height = 20, .text = " Vapour", .fontSize = 12},
    {.name = "formula", .kind = Kind::Canvas, .left = 10, .top = 170, .width = 68, .height = 41,
     .picture = &pictures::delta1},
    {.name = "rule", .kind = Kind::Line, .left = 0, .top = 220, .width = 400, .height = 0,
     .thickness = 2},
    {.name = "frame", .kind = Kind::Rectangle, .left = 200, .top = 200, .width = 150, .height = 50,
     .colour = ui::kRed, .bottomRightColour = ui::kBlack},
    {.name = "inFrame", .kind = Kind::Label, .left = 210, .top = 210, .width = 100, .height = 20,
     .text = "framed", .fontSize = 12, .parent = "frame"},
    {.name = "table", .kind = Kind::ListBox, .left = 250, .top = 5, .width = 140, .height = 100,
     .fontSize = 12},
    {.name = "secret", .kind = Kind::Label, .left = 100, .top = 50, .width = 80, .height = 20,
     .text = "hidden", .fontSize = 12, .visible = false},
    {.name = "plain", .kind = Kind::Label, .left = 100, .top = 230, .width = 80, .height = 20,
     .text = "system", .fontSize = 12, .systemFont = true},
};
// clang-format on

// Counts every handler call and every activation.
class Fixture : public ui::Window {
    Q_OBJECT
  public:
    // The default spec gives a 400 by 300 content area, and the size tests compare against exactly
    // these numbers.
    static constexpr ui::WindowSpec kSpec{.title = "Fixture", .width = 400, .height = 300};

    // Registers one counting handler per push button, radio button and text field, keyed by
    // control name, and each lambda captures a pointer to a string literal that outlives the
    // window.
    explicit Fixture(const ui::WindowSpec& spec = kSpec) : ui::Window(spec, kLayout) {
        for (const char* name : {"calculate", "clear"}) {
            onPress(name, [this, name] { ++calls[name]; });
        }
        for (const char* name : {"Kelvin", "Celsius", "Liquid", "Vapour"}) {
            onChoose(name, [this, name] { ++calls[name]; });
        }
        for (const char* name : {"entryA", "entryB"}) {
            onTextChange(name, [this, name] { ++calls[name]; });
        }
    }
    // Returns the window that ui::sharedInstance keeps for this exact type, reusing a live one and
    // making a new one once the old one is closing.
    static Fixture* instance() { return ui::sharedInstance<Fixture>(); }

    // A name is absent until its handler first runs or a test reads it with operator[], which
    // inserts a zero; BuildingRunsNoHandler relies on the map staying empty.
    std::map<std::string, int> calls;
    // Counts Event_Activate calls, which is 1 after the first activation and 2 after switching
    // away and back.
    int activations = 0;

  protected:
    void Event_Activate() override { ++activations; }
};

// Built hidden, as a layout may say.
class HiddenFixture : public Fixture {
    Q_OBJECT
  public:
    // visibleWhenBuilt false makes the shared accessor build this window without showing it.
    HiddenFixture()
        : Fixture({.title = "Hidden", .width = 400, .height = 300, .visibleWhenBuilt = false}) {}
    // Has its own accessor, so a request for a Fixture never returns this subclass's window.
    static HiddenFixture* instance() { return ui::sharedInstance<HiddenFixture>(); }
};

// Inherits the reset before each test and the closing of every window after it, so each test
// builds a fresh Fixture.
class Builder : public testing_support::WindowTest {};

// Maps the control's top-left corner into content coordinates, so nested controls and the menu bar
// above the content do not shift the compared position.
QPoint windowPosition(QWidget* control, ui::Window* window) {
    return control->mapTo(window->content(), QPoint(0, 0));
}

TEST_F(Builder, ControlsStandAtTheirStoredPlacesInWindowCoordinates) {
    Fixture* w = Fixture::instance();
    EXPECT_EQ(w->windowTitle(), "Fixture");
    // Equal minimum and maximum sizes fix the content at the spec's 400 by 300.
    EXPECT_EQ(w->content()->minimumSize(), QSize(400, 300));
    EXPECT_EQ(w->content()->maximumSize(), QSize(400, 300));
    for (const ui::Control& row : kLayout) {
        SCOPED_TRACE(row.name);
        QWidget* control = find<QWidget>(w, row.name);
        ASSERT_NE(control, nullptr);
        if (row.kind == Kind::Line) {
            // A rule of thickness 2 at y 220 covers rows 220 and 221, the whole width.
            EXPECT_EQ(QRect(windowPosition(control, w), control->size()), QRect(0, 220, 400, 2));
            continue;
        }
        // Nested controls keep window coordinates too: Kelvin inside Units at 230,110 still sits
        // at its stored 240,135, not 10,25.
        EXPECT_EQ(windowPosition(control, w), QPoint(row.left, row.top));
        EXPECT_EQ(control->height(), row.height);
        // Only single-line labels may grow wider, while the multiline heading and every other kind
        // must match the stored width exactly.
        if (row.kind == Kind::Label && !row.multiline) {
            EXPECT_GE(control->width(), row.width);  // may reach further right, never less
        } else {
            EXPECT_EQ(control->width(), row.width);
        }
    }
    // What a group box or rectangle holds lies inside it, so it is drawn over it.
    EXPECT_EQ(w->radio("Kelvin")->parentWidget(), w->groupBox("Units"));
    EXPECT_EQ(w->label("inFrame")->parentWidget(), w->rectangle("frame"));
}

TEST_F(Builder, FontsArePixelSizedArialAndNeverInheritedItalic) {
    Fixture* w = Fixture::instance();
    for (const ui::Control& row : kLayout) {
        // The canvas, line and rectangle rows set no font size, so they are skipped.
        if (row.fontSize == 0) {
            continue;
        }
        SCOPED_TRACE(row.name);
        QWidget* control = find<QWidget>(w, row.name);
        // The layout's size is a pixel size, so 16 means 16 pixels and not 16 points.
        EXPECT_EQ(control->font().pixelSize(), row.fontSize);
        // QFontInfo reports the font actually matched: clear is italic, while the radios inside
        // the italic Units box are not, so italic must not pass to children.
        EXPECT_EQ(QFontInfo(control->font()).italic(), row.italic);
        if (!row.systemFont) {
            EXPECT_EQ(control->font().family(), "Arial");
            // Arial's metric twin; without it texts overflow their boxes.
            EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
        }
    }
    // A systemFont row keeps the application's font family instead of Arial.
    EXPECT_EQ(w->label("plain")->font().family(), QApplication::font().family());
}

TEST_F(Builder, LabelsArePlainTextWithLineBreaksAndColours) {
    Fixture* w = Fixture::instance();
    QLabel* heading = w->label("heading");
    // Plain text format makes <b> show as literal characters, and the \r stored in the layout has
    // become \n.
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    EXPECT_EQ(heading->text(), "first line\nsecond <b>line</b>");
    // Word wrap follows the row's multiline flag, which is on for heading and off for warning.
    EXPECT_TRUE(heading->wordWrap());
    EXPECT_FALSE(w->label("warning")->wordWrap());

    // Red comes from the warning row, and a row with no colour gets black, whether it is a label,
    // a field or a button.
    EXPECT_EQ(ui::textColour(w->label("warning")), ui::kRed);
    EXPECT_EQ(ui::textColour(heading), ui::kBlack);
    EXPECT_EQ(ui::textColour(w->field("entryA")), ui::kBlack);
    EXPECT_EQ(ui::textColour(w->button("calculate")), ui::kBlack);
    // setTextColour changes the colour after building, and textColour reads back the new value.
    ui::setTextColour(heading, ui::kOrangeRed);
    EXPECT_EQ(ui::textColour(heading), ui::kOrangeRed);

    // Drawn: the tags are text, the break is a line, and a long one-line text is not clipped.
    const QImage image = w->content()->grab().toImage();
    const QFontMetrics metrics(heading->font());
    // A height of at least two lines shows that the \n became a real line break.
    EXPECT_GE(heading->sizeHint().height(), 2 * metrics.height());
    // The single-line warning label grows to its text's full advance, though its box is only 80
    // pixels wide.
    EXPECT_GE(
        w->label("warning")->width(),
        QFontMetrics(w->label("warning")->font()).horizontalAdvance(w->label("warning")->text()));
    // The pixel at 399,299 lies outside every control, the rule at rows 220 and 221 and the frame
    // ending at 349,249 included, so it shows the background.
    EXPECT_EQ(image.pixelColor(399, 299), Qt::white);  // the background
}

TEST_F(Builder, BuildingRunsNoHandler) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    // Putting initial texts in the fields and checking Kelvin while building fires no handler.
    EXPECT_TRUE(w->calls.empty());
    EXPECT_TRUE(w->radio("Kelvin")->isChecked());
    EXPECT_EQ(w->field("entryA")->text(), "5");
    // The first activation runs Event_Activate exactly once.
    EXPECT_EQ(w->activations, 1);
}

// The radios inside Units form one group, and Liquid and Vapour, which have no parent, form a
// second group on the content.
TEST_F(Builder, RadioButtonsFormOneGroupPerHolder) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    struct Step {
        const char* action;  // click, choose (from code), unchoose (from code)
        const char* radio;
        const char* chosen;  // the buttons chosen afterwards, in layout order
        const char* calls;   // handler calls so far
    };
    // Kelvin starts chosen; clicking Celsius unchecks Kelvin without calling Kelvin's handler,
    // clicking a chosen button adds no call, choosing from code calls the handler, and un-choosing
    // from code calls none.
    const Step steps[] = {
        {"click", "Celsius", "Celsius", "Celsius1"},
        {"click", "Liquid", "Celsius Liquid", "Celsius1 Liquid1"},
        {"click", "Vapour", "Celsius Vapour", "Celsius1 Liquid1 Vapour1"},
        {"click", "Celsius", "Celsius Vapour", "Celsius1 Liquid1 Vapour1"},  // already chosen
        {"choose", "Kelvin", "Kelvin Vapour", "Celsius1 Kelvin1 Liquid1 Vapour1"},
        {"unchoose", "Kelvin", "Vapour", "Celsius1 Kelvin1 Liquid1 Vapour1"},
        {"unchoose", "Vapour", "", "Celsius1 Kelvin1 Liquid1 Vapour1"},
        {"unchoose", "Liquid", "", "Celsius1 Kelvin1 Liquid1 Vapour1"},  // not chosen: nothing
        {"click", "Liquid", "Liquid", "Celsius1 Kelvin1 Liquid2 Vapour1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " " + step.radio);
        QRadioButton* radio = w->radio(step.radio);
        if (std::string_view(step.action) == "click") {
            click(radio);
        } else {
            // Un-choosing from code can leave a group with nothing chosen, as the steps that end
            // with an empty chosen list show.
            ui::setChosen(radio, std::string_view(step.action) == "choose");
        }
        QStringList chosen;
        for (const char* name : {"Kelvin", "Celsius", "Liquid", "Vapour"}) {
            if (w->radio(name)->isChecked()) {
                chosen << name;
            }
        }
        EXPECT_EQ(chosen.join(' ').toStdString(), step.chosen);
        QStringList calls;
        // std::map iterates in key order, so the string lists handlers alphabetically, as in
        // Celsius1 Kelvin1 Liquid1 Vapour1, whatever order they ran in.
        for (const auto& [name, count] : w->calls) {
            calls << QString::fromStdString(name) + QString::number(count);
        }
        EXPECT_EQ(calls.join(' ').toStdString(), step.calls);
    }
    // Exclusive again after un-choosing from code.
    click(w->radio("Vapour"));
    // After the groups were emptied from code, clicking Vapour still unchecks Liquid.
    EXPECT_FALSE(w->radio("Liquid")->isChecked());
}

TEST_F(Builder, HiddenControlsStayHidden) {
    Fixture* w = Fixture::instance();
    testing_support::openAndWait(w);
    // A row with visible false stays hidden once the window shows, while ordinary and nested
    // controls show, and showing it from code still works.
    EXPECT_FALSE(w->label("secret")->isVisible());
    EXPECT_TRUE(w->label("heading")->isVisible());
    EXPECT_TRUE(w->radio("Kelvin")->isVisible());
    EXPECT_TRUE(w->label("inFrame")->isVisible());
    w->label("secret")->show();
    EXPECT_TRUE(w->label("secret")->isVisible());
}

// Return or keypad Enter from any control presses the default button, even while another push
// button has the focus.
TEST_F(Builder, ReturnOrEnterPressesTheDefaultButton) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    type(w->field("entryB"), "12");
    pressReturn(w->field("entryB"));
    EXPECT_EQ(w->calls["calculate"], 1);
    // The Enter key of the keypad arrives with KeypadModifier, and it must count like Return.
    QTest::keyClick(w->field("entryB"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->calls["calculate"], 2);
    pressReturn(w->radio("Liquid"));
    EXPECT_EQ(w->calls["calculate"], 3);
    pressReturn(w->button("clear"));  // another button: still the default one
    EXPECT_EQ(w->calls["calculate"], 4);
    EXPECT_EQ(w->calls["clear"], 0);
    pressReturn(w->button("calculate"));
    EXPECT_EQ(w->calls["calculate"], 5);
    // Pressing Return leaves the typed text in the field as it was.
    EXPECT_EQ(w->field("entryB")->text(), "12");
}

// Focus follows tabIndex, not layout order or position: entryA (1) comes before entryB (2), though
// entryB is listed first and stands to its left.
TEST_F(Builder, TabFollowsTheTabIndex) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    w->field("entryA")->setFocus();
    for (const char* next : {"entryB", "calculate", "clear"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

// Nothing resizes a window (a window manager reads the equal limits as "no resizing, no
// maximising"). The frame asks for a title and a close
// button only.
TEST_F(Builder, TheWholeWindowIsFixedAtItsSizeWithATitleAndACloseButtonOnly) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    const QSize size = w->size();
    EXPECT_EQ(w->content()->size(), QSize(400, 300));
    EXPECT_GT(size.height(), 300);  // the menu bar lies above the content
    // The whole window, menu bar included, is fixed at its shown size, so the resize call below
    // has no effect.
    EXPECT_EQ(w->minimumSize(), size);
    EXPECT_EQ(w->maximumSize(), size);
    w->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(w->content()->size(), QSize(400, 300));

    const Qt::WindowFlags flags = w->windowFlags();
    // CustomizeWindowHint makes the listed hints the only decorations asked for, so minimise,
    // maximise and full screen stay off.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
}

// Placement code 2: centred on the screen of the active window; a window taller than the screen
// keeps its title bar on it.
TEST_F(Builder, ACentredWindowAppearsInTheMiddleOfTheScreen) {
    // Available geometry excludes desktop panels, so the expected centre is that of the area a
    // window may use.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The second height is 100 pixels taller than the screen, to check that the top is clamped.
    for (const int height : {300, screen.height() + 100}) {
        SCOPED_TRACE(height);
        // Built directly with an empty layout, not through an accessor, so the test owns it on the
        // stack.
        ui::Window w({.title = "Centred",
                      .width = 400,
                      .height = height,
                      .placement = ui::Placement::CentredOnActiveScreen},
                     {});
        testing_support::openAndWait(&w);
        const QRect frame = w.frameGeometry();
        EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
        if (height < screen.height()) {
            EXPECT_NEAR(frame.center().y(), screen.center().y(), 20);  // title bar unknown at first
        } else {
            // Too tall to centre, the frame's top sits at the top of the available area, which
            // keeps the title bar on screen.
            EXPECT_EQ(frame.top(), screen.top());
        }
        // w is a stack object, so closing it must not schedule a deferred delete.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.close();
    }
}

// Keyboard focus that draws nothing looks as if it vanished: every control that takes the focus
// looks different while the user tabs onto it, the default button and the list too.
TEST_F(Builder, EveryControlThatTakesTheFocusShowsIt) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    w->field("entryA")->setFocus();
    std::map<std::string, QImage> focused;
    std::map<std::string, QImage> unfocused;
    // Twelve presses walk the tab chain, and each records how the control looked with the focus
    // and after losing it.
    for (int press = 0; press < 12; ++press) {
        QWidget* before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        const QImage withFocus = before->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        // Every press must move the focus, or the walk would stall on one control.
        ASSERT_NE(QApplication::focusWidget(), before) << before->objectName().toStdString();
        if (press > 0) {  // the first press only starts keyboard navigation
            const std::string name = before->objectName().toStdString();
            focused[name] = withFocus;
            unfocused[name] = before->grab().toImage();
        }
    }
    // Kelvin stands for the Units radios and table for the list box, and each control must look
    // different with and without the focus.
    for (const char* name : {"entryA", "entryB", "calculate", "clear", "Kelvin", "table"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(focused.count(name), 1u) << "never reached by Tab";
        EXPECT_NE(focused[name], unfocused[name]);
    }
    // The default button keeps a look of its own without the focus.
    QPushButton* calculate = w->button("calculate");
    // Without the focus, calculate still looks different as a default and as a plain button, and
    // setDefault(true) puts it back for Return.
    calculate->setDefault(false);
    EXPECT_NE(calculate->grab().toImage(), unfocused["calculate"]);
    calculate->setDefault(true);
}

// Focus given without the keyboard shows too: a new window's first control of the tab order,
// a button the user clicked.
TEST_F(Builder, FocusFromOpeningOrAClickShowsAsWell) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    QRadioButton* first = w->radio("Kelvin");  // tab index 0, made after the fields and buttons
    // Opening a window gives the focus to the first control of the tab order.
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage focusedRadio = first->grab().toImage();
    QPushButton* clear = w->button("clear");
    const QImage unfocusedButton = clear->grab().toImage();
    // A mouse click moves the focus to the button, which must draw it, and the radio that lost the
    // focus must redraw without it.
    click(clear);
    ASSERT_EQ(QApplication::focusWidget(), clear);
    EXPECT_NE(clear->grab().toImage(), unfocusedButton);
    EXPECT_NE(first->grab().toImage(), focusedRadio);
}

TEST_F(Builder, ActivationHandlerRunsOnEveryActivation) {
    Fixture* w = Fixture::instance();
    waitActive(w);
    EXPECT_EQ(w->activations, 1);
    HiddenFixture* other = HiddenFixture::instance();
    testing_support::openAndWait(other);
    // Opening the hidden window and then this one again makes it active a second time, which runs
    // Event_Activate again but no control handler.
    testing_support::openAndWait(w);
    EXPECT_EQ(w->activations, 2);
    EXPECT_TRUE(w->calls.empty());
}

TEST_F(Builder, SharedInstanceIsTheLiveWindowUntilItCloses) {
    HiddenFixture* hidden = HiddenFixture::instance();
    // Calling the accessor builds the hidden window but does not show it, even when called a
    // second time.
    EXPECT_FALSE(hidden->isVisible());  // the accessor never shows
    EXPECT_EQ(HiddenFixture::instance(), hidden);
    EXPECT_FALSE(hidden->isVisible());
    testing_support::openAndWait(hidden);

    Fixture* first = Fixture::instance();  // not the window of its subclass
    EXPECT_NE(static_cast<Fixture*>(hidden), first);
    EXPECT_TRUE(first->isVisible());  // its layout says visible
    type(first->field("entryB"), "typed");
    // While the window is open, the accessor returns it again, so text typed into it is still
    // there.
    EXPECT_EQ(Fixture::instance(), first);
    EXPECT_EQ(Fixture::instance()->field("entryB")->text(), "typed");

    first->close();
    EXPECT_TRUE(first->isClosing());
    // Once closing has begun, the accessor builds a new window whose entryB is empty again, though
    // the old object still exists until deferred deletion.
    Fixture* second = Fixture::instance();  // `first` is not deleted yet, but skipped
    EXPECT_NE(second, first);
    EXPECT_EQ(second->field("entryB")->text(), "");
}

TEST_F(Builder, CanvasLineAndRectangleDraw) {
    Fixture* w = Fixture::instance();
    // The canvas shows the picture named in its row as its backdrop.
    EXPECT_EQ(w->canvas("formula")->backdrop(), pictures::delta1());
    // A line of height 0 runs across from its left at its top to left plus width, here from 0 to
    // 400 at y 220.
    EXPECT_EQ(w->line("rule")->from(), QPoint(0, 220));
    EXPECT_EQ(w->line("rule")->to(), QPoint(400, 220));
    // The rectangle's top and left edges take colour, while its bottom and right edges take
    // bottomRightColour.
    EXPECT_EQ(w->rectangle("frame")->topLeftColour(), ui::kRed);
    EXPECT_EQ(w->rectangle("frame")->bottomRightColour(), ui::kBlack);

    const QImage image = w->content()->grab().toImage();
    const QImage picture = pictures::delta1()->toImage();
    // The pixel 30 right and 20 down from the canvas corner at 10,170 matches the picture's pixel
    // at 30,20, so the picture is drawn unscaled at its place.
    EXPECT_EQ(image.pixelColor(10 + 30, 170 + 20), picture.pixelColor(30, 20));
    // Thickness 2 blackens rows 220 and 221 and leaves 222 white.
    EXPECT_EQ(image.pixelColor(150, 220), Qt::black);
    EXPECT_EQ(image.pixelColor(150, 221), Qt::black);
    EXPECT_EQ(image.pixelColor(150, 222), Qt::white);
    EXPECT_EQ(image.pixelColor(200, 240), Qt::red);    // left edge
    EXPECT_EQ(image.pixelColor(260, 200), Qt::red);    // top edge
    // The right and bottom edges are the last pixels inside the frame: 200+150-1 = 349 and
    // 200+50-1 = 249.
    EXPECT_EQ(image.pixelColor(349, 240), Qt::black);  // right edge
    EXPECT_EQ(image.pixelColor(260, 249), Qt::black);  // bottom edge
    // 340,240 lies inside the frame, away from its edges and right of the framed label, which ends
    // at x 310, so it shows the white fill.
    EXPECT_EQ(image.pixelColor(340, 240), Qt::white);  // filled

    // setColours redraws the edges, and white on white makes the left edge blend into the
    // background.
    w->rectangle("frame")->setColours(ui::kWhite, ui::kWhite);
    EXPECT_EQ(w->content()->grab().toImage().pixelColor(200, 240), Qt::white);
}

}  // namespace

#include "BuilderTest.moc"
