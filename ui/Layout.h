// SPDX-License-Identifier: MIT
// A window's stored layout as a table: one row per control, in the order the controls are made.
// The builder in Window.cpp turns the rows into Qt widgets; a window's own code is its table plus
// its handlers.
#pragma once

#include <QPixmap>
#include <QRgb>

namespace ui {

enum class Kind {
    Label,        // QLabel, plain text
    TextField,    // QLineEdit, single line
    PushButton,   // QPushButton
    RadioButton,  // QRadioButton; one exclusive group per parent (group box or the window)
    GroupBox,     // QGroupBox frame with a caption; holds the rows that name it as parent
    Canvas,       // ui::Canvas: shows a picture as its backdrop
    Line,         // ui::Line: from (left, top) to (left + width, top + height)
    Rectangle,    // ui::Rectangle: frame with top-left and bottom-right border colours
    ListBox,      // ui::ListBox: two columns with a heading row
};

inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kOrangeRed = 0xFF2600;

// A picture accessor: the loaded picture, or nullptr when it could not be loaded.
using PictureAccessor = const QPixmap* (*)();

struct Control {
    const char* name;  // Qt object name, the control's name in its window
    Kind kind;
    int left = 0;  // pixels, window coordinates (also inside a group box or rectangle)
    int top = 0;
    int width = 0;
    int height = 0;
    const char* text = "";  // UTF-8 text or caption; '\r' breaks the line
    int fontSize = 0;       // pixel size; 0 for controls without text
    bool italic = false;
    QRgb colour = kBlack;     // text colour; line colour; rectangle top-left border colour
    bool chosen = false;      // radio button chosen when built
    bool visible = true;      //
    bool isDefault = false;   // push button pressed by Return or Enter
    const char* parent = "";  // name of the group box or rectangle that holds it, or ""
    int tabIndex = 0;         // keyboard focus order, lowest first
    PictureAccessor picture = nullptr;  // canvas backdrop
    bool multiline = false;             // label wraps in its box
    int thickness = 1;                  // line thickness
    QRgb bottomRightColour = kBlack;    // rectangle bottom-right border colour
    bool systemFont = false;            // the toolkit's font instead of Arial
};

// Where a new window appears.
enum class Placement {
    WindowManager,          // code 0: wherever the window manager puts it
    CentredOnActiveScreen,  // code 2: centred on the screen that holds the active window
};

struct WindowSpec {
    const char* title;
    int width;  // content size in pixels, fixed
    int height;
    bool visibleWhenBuilt = true;
    Placement placement = Placement::WindowManager;
};

}  // namespace ui
