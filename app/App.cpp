// SPDX-License-Identifier: MIT
#include "app/App.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include "app/Start.h"
#include "ui/Style.h"
#include "ui/Window.h"

namespace app {

// QApplication keeps references to argc and argv, so main's variables must outlive this object; Qt
// also removes from them the options it recognises.
App::App(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {

// Null when nothing has focus or the focused widget is not a QLineEdit, so every Edit action then
// does nothing.
QLineEdit* focusedField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Each flag needs a field, so with none every item is off; short-circuiting on editable keeps
// field from being dereferenced when null. Example: a read-only field with shown, selected text
// enables only Copy and Select All, while a password field (echo mode not Normal) never enables
// Cut or Copy.
void enableEditItems(const Menus& menus) {
    QLineEdit* field = focusedField();
    const bool editable = field != nullptr && !field->isReadOnly();
    const bool selection = field != nullptr && field->hasSelectedText();
    const bool shown = field != nullptr && field->echoMode() == QLineEdit::Normal;
    menus.undo->setEnabled(editable && field->isUndoAvailable());
    menus.cut->setEnabled(editable && selection && shown);
    menus.copy->setEnabled(selection && shown);
    // Paste stays off while the clipboard holds no text.
    menus.paste->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    menus.clear->setEnabled(editable && selection);
    menus.selectAll->setEnabled(field != nullptr && !field->text().isEmpty());
}

// The field is looked up when the item is triggered, not when it is built, so one action serves
// whichever field has focus.
QAction* addItem(QMenu* menu, const char* name, const char* text, const char* shortcut,
                 void (*edit)(QLineEdit*)) {
    QAction* item = menu->addAction(QString::fromUtf8(text));
    item->setObjectName(QString::fromUtf8(name));
    // An empty shortcut leaves the item without one; Delete passes "".
    if (*shortcut != '\0') {
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    }
    // The menu is the connection's context, so the handler lives exactly as long as the menu.
    QObject::connect(item, &QAction::triggered, menu, [edit] {
        if (QLineEdit* field = focusedField()) {
            edit(field);
        }
    });
    return item;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

Menus buildMenus() {
    Menus m{};
    // No parent: the menus belong to the application, not to a window, and live until the process
    // ends; every window's menu bar shows them.
    m.file = new QMenu(QStringLiteral("&File"));
    m.file->setObjectName(QStringLiteral("FileMenu"));
    m.quit = m.file->addAction(QStringLiteral("&Quit"));
    m.quit->setObjectName(QStringLiteral("FileQuit"));
    m.quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Ctrl+Q works in any window of the application, not only the active one; QuitRole lets the
    // platform place the item where quit items go.
    m.quit->setShortcutContext(Qt::ApplicationShortcut);
    m.quit->setMenuRole(QAction::QuitRole);
    // Quitting ends the event loop, so exec() in main returns.
    QObject::connect(m.quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    m.edit = new QMenu(QStringLiteral("&Edit"));
    m.edit->setObjectName(QStringLiteral("EditMenu"));
    m.undo = addItem(m.edit, "EditUndo", "&Undo", "Ctrl+Z", [](QLineEdit* f) { f->undo(); });
    addSeparator(m.edit, "UntitledMenu1");
    m.cut = addItem(m.edit, "EditCut", "Cu&t", "Ctrl+X", [](QLineEdit* f) { f->cut(); });
    m.copy = addItem(m.edit, "EditCopy", "&Copy", "Ctrl+C", [](QLineEdit* f) { f->copy(); });
    m.paste = addItem(m.edit, "EditPaste", "&Paste", "Ctrl+V", [](QLineEdit* f) { f->paste(); });
    // Delete removes the selection and nothing else (QLineEdit::del alone would also delete the
    // character after the cursor).
    m.clear = addItem(m.edit, "EditClear", "&Delete", "", [](QLineEdit* f) {
        if (f->hasSelectedText()) {
            f->del();
        }
    });
    addSeparator(m.edit, "UntitledMenu0");
    m.selectAll = addItem(m.edit, "EditSelectAll", "Select &All", "Ctrl+A",
                          [](QLineEdit* f) { f->selectAll(); });
    return m;
}

}  // namespace

// The function-local static is built once, on the first call, and needs qApp to exist; the lambdas
// copy m, which holds only pointers to menus that are never destroyed.
const Menus& MenuBar1() {
    static const Menus menus = [] {
        Menus m = buildMenus();
        // The Edit items follow the focused field: checked when the menu opens and whenever the
        // focus moves (so a shortcut of an item that cannot act stays off).
        QObject::connect(m.edit, &QMenu::aboutToShow, m.edit, [m] { enableEditItems(m); });
        QObject::connect(qApp, &QApplication::focusChanged, m.edit, [m] { enableEditItems(m); });
        // Sets the first state before any focus change, so shortcuts of items that cannot act
        // start disabled.
        enableEditItems(m);
        return m;
    }();
    return menus;
}

// Must run after the App exists and before any window is built, since windows take the shared
// menus.
void prepareApplication() {
    ui::installStyle();
    QCoreApplication::setApplicationName(QStringLiteral("Solvik Taval"));
    QCoreApplication::setOrganizationName(QStringLiteral("Hydrane"));
    // With kVersion's fields 1, 0 and 0 this gives "1.0.0".
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersion.major).arg(kVersion.minor).arg(kVersion.bugFix));
    const Menus& menus = MenuBar1();
    QMenu* const shared[] = {menus.file, menus.edit};
    ui::setSharedMenus(shared);
}

// Returns the shared start window, built on this first call.
Start* startUp() {
    prepareApplication();
    return Start::instance();
}

}  // namespace app
