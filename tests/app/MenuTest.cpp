// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/App.h"
#include "app/Selection.h"
#include "tests/support/WindowTest.h"
#include "ui/Window.h"

namespace {

using testing_support::type;
using testing_support::waitActive;

// Compares each menu with its expected list in exact order: object name, visibility and title,
// then text and shortcut for items and only the separator flag for separator rows.
TEST(Menus, FileAndEditItemsInOrder) {
    const app::Menus& menus = app::MenuBar1();
    struct Item {
        const char* name;
        const char* text;  // "-" for a separator
        const char* shortcut;
    };
    const Item file[] = {{"FileQuit", "&Quit", "Ctrl+Q"}};
    const Item edit[] = {
        {"EditUndo", "&Undo", "Ctrl+Z"},   {"UntitledMenu1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
        {"UntitledMenu0", "-", ""},        {"EditSelectAll", "Select &All", "Ctrl+A"},
    };
    // The ASSERT on the item count returns from this lambda, not from the test, so the Edit menu
    // is still checked when the File menu has the wrong length, and no index runs past the
    // actions.
    auto check = [](QMenu* menu, const char* name, const char* text, auto& items) {
        EXPECT_EQ(menu->objectName().toStdString(), name);
        EXPECT_EQ(menu->title().toStdString(), text);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
        for (std::size_t i = 0; i < std::size(items); ++i) {
            SCOPED_TRACE(items[i].name);
            QAction* action = actions[i];
            EXPECT_EQ(action->objectName().toStdString(), items[i].name);
            EXPECT_TRUE(action->isVisible());
            if (std::string_view(items[i].text) == "-") {
                EXPECT_TRUE(action->isSeparator());
            } else {
                EXPECT_EQ(action->text().toStdString(), items[i].text);
                // PortableText spells the shortcut as "Ctrl+Q" on any platform, so the expected
                // strings do not depend on where the test runs.
                EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText).toStdString(),
                          items[i].shortcut);
            }
        }
    };
    check(menus.file, "FileMenu", "&File", file);
    check(menus.edit, "EditMenu", "&Edit", edit);
}

// Only the Procedures window is checked here: its bar must hold exactly two entries, and they must
// be the QMenu objects MenuBar1 returns, compared by pointer.
TEST(Menus, EveryWindowShowsTheSameMenus) {
    const app::Menus& menus = app::MenuBar1();
    app::Selection* procedures = app::Selection::instance();
    const QList<QAction*> bar = procedures->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->menu(), menus.file);
    EXPECT_EQ(bar[1]->menu(), menus.edit);
    // Closed so this window does not stay open into the tests that follow.
    procedures->close();
}

// clang-format off
constexpr ui::Control kLayout[] = {
    {.name = "entry", .kind = ui::Kind::TextField, .left = 10, .top = 10, .width = 100,
     .height = 22, .fontSize = 16},
    {.name = "go", .kind = ui::Kind::PushButton, .left = 10, .top = 40, .width = 75, .height = 30,
     .text = "go", .fontSize = 14},
};
// clang-format on

class FieldWindow : public ui::Window {
    Q_OBJECT
  public:
    // A bare window with one text field and one button, so the Edit items can be tried on a field
    // with no calculation behind it.
    FieldWindow() : ui::Window({.title = "Field", .width = 200, .height = 100}, kLayout) {}
    static FieldWindow* instance() { return ui::sharedInstance<FieldWindow>(); }
};

class EditMenu : public testing_support::WindowTest {
  protected:
    // Opens the Edit menu as a user would, reads which items can be chosen, and chooses `item`
    // when it is given.
    std::string openEdit(QAction* item = nullptr) {
        QMenu* edit = app::MenuBar1().edit;
        edit->popup(window->mapToGlobal(QPoint(0, 0)));
        // Names of choosable items joined by single spaces, so an empty string means the menu
        // offers nothing.
        std::string enabled;
        for (QAction* action : edit->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                if (!enabled.empty()) {
                    enabled += ' ';
                }
                enabled += action->objectName().toStdString();
            }
        }
        if (item != nullptr) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                              edit->actionGeometry(item).center());
        } else {
            // With nothing to choose, the menu is hidden, so the next call starts from a closed
            // menu.
            edit->hide();
        }
        return enabled;
    }

    FieldWindow* window = nullptr;
};

TEST_F(EditMenu, ItemsActOnTheFocusedFieldWhenTheyCan) {
    const app::Menus& m = app::MenuBar1();
    window = FieldWindow::instance();
    waitActive(window);
    QLineEdit* entry = window->field("entry");
    // An empty clipboard keeps Paste disabled until Copy or Cut has put text there.
    QGuiApplication::clipboard()->clear();

    window->button("go")->setFocus();
    EXPECT_EQ(openEdit(), "");  // no text field has the focus

    // Typing leaves no selection and the clipboard empty, so Cut, Copy, Delete and Paste are all
    // disabled.
    type(entry, "12.5");
    EXPECT_EQ(openEdit(), "EditUndo EditSelectAll");

    struct Step {
        QAction* item;
        const char* text;       // the field's text afterwards
        const char* clipboard;  // afterwards
        const char* enabled;    // the items the menu then offers
    };
    // Each step starts from the field, clipboard and focus that the one before left: the second
    // Paste appends to "12.5" to give "12.512.5", Undo takes back only that paste, and after Cut
    // or Delete the empty field offers just Undo and Paste.
    const Step steps[] = {
        {m.selectAll, "12.5", "", "EditUndo EditCut EditCopy EditClear EditSelectAll"},
        {m.copy, "12.5", "12.5", "EditUndo EditCut EditCopy EditPaste EditClear EditSelectAll"},
        {m.cut, "", "12.5", "EditUndo EditPaste"},
        {m.paste, "12.5", "12.5", "EditUndo EditPaste EditSelectAll"},
        {m.paste, "12.512.5", "12.5", "EditUndo EditPaste EditSelectAll"},
        {m.undo, "12.5", "12.5", "EditUndo EditPaste EditSelectAll"},
        {m.selectAll, "12.5", "12.5",
         "EditUndo EditCut EditCopy EditPaste EditClear EditSelectAll"},
        {m.clear, "", "12.5", "EditUndo EditPaste"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item->objectName().toStdString());
        openEdit(step.item);
        EXPECT_EQ(entry->text().toStdString(), step.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), step.clipboard);
        // The menu is opened again without choosing anything, only to read what it now offers.
        EXPECT_EQ(openEdit(), step.enabled);
    }

    // setText clears the field's undo history and read-only blocks Cut, Paste and Delete, so with
    // the text selected only Copy and Select All remain, even with "12.5" on the clipboard.
    entry->setText("7");
    entry->setReadOnly(true);
    entry->selectAll();
    EXPECT_EQ(openEdit(), "EditCopy EditSelectAll");  // nothing that would change it
}

}  // namespace

#include "MenuTest.moc"
