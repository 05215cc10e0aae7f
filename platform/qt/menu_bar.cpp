/*
 * Builds a Qt menu bar from a menu template and later applies the core's item attributes to it.
 * BuildMenuBar walks the template recursively, turning each text into a Qt label and each key into
 * shortcuts, and returns the actions by item id. The caller keeps that map and passes its actions
 * to ApplyMenuAttribute when a state changes. A chosen item only calls the command callback with
 * its id.
 */
#include "platform/qt/menu_bar.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/translate.h"

namespace platform::qt {

namespace {

// A tilde marks the mnemonic in a template, an ampersand does so in Qt, where a literal one is
// doubled: "Cut & ~Paste" becomes "Cut && &Paste", or "Cut & Paste" without mnemonics. A null text
// gives an empty string.
QString Convert(const char* utf8, bool keepMnemonic)
{
    const QString text = QString::fromUtf8(utf8 ? utf8 : "");
    QString out;
    out.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c == u'~') {
            if (keepMnemonic)
                out += u'&';
        } else if (c == u'&') {
            out += keepMnemonic ? QStringLiteral("&&") : QStringLiteral("&");
        } else {
            out += c;
        }
    }
    return out;
}

QList<QKeySequence> Shortcuts(const MenuItemTemplate& item)
{
    switch (item.key) {
    case MenuKey::None: return {};
    case MenuKey::New: return QKeySequence::keyBindings(QKeySequence::New);
    case MenuKey::Quit: {
        // Not every platform theme has a key for it; Ctrl+Q is the one of the Linux desktops.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
        return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys;
    }
    case MenuKey::HelpContents: return QKeySequence::keyBindings(QKeySequence::HelpContents);
    case MenuKey::Undo: return QKeySequence::keyBindings(QKeySequence::Undo);
    case MenuKey::Redo: return QKeySequence::keyBindings(QKeySequence::Redo);
    case MenuKey::Copy: return QKeySequence::keyBindings(QKeySequence::Copy);
    case MenuKey::Paste: return QKeySequence::keyBindings(QKeySequence::Paste);
    case MenuKey::Text:
        if (item.keyText)
            return {QKeySequence(QString::fromUtf8(item.keyText), QKeySequence::PortableText)};
        return {};
    }
    return {};
}

// Adds the items to a menu or to the menu bar (both are QWidget with addAction / addMenu).
template <class Container>
void AddItems(Container* container, std::span<const MenuItemTemplate> items, const std::function<void(USHORT)>& command,
              std::unordered_map<USHORT, QAction*>* actions)
{
    // Adjacent radio items share one exclusive group, and any other item ends the run: two radio
    // items, a separator and a third radio item make two groups. A submenu starts with none, as
    // this is local to each call.
    QActionGroup* radios = nullptr;  // the run of radio items that the next one joins
    for (const MenuItemTemplate& item : items) {
        if (!(item.style & MIS_RADIO))
            radios = nullptr;
        const bool disabled = (item.attribute & MIA_DISABLED) != 0;
        if (!(item.style & MIS_RADIO))
            radios = nullptr;
        if (item.style & MIS_SEPARATOR) {
            container->addSeparator();
        } else if (item.style & MIS_SUBMENU) {
            QMenu* menu = container->addMenu(MnemonicText(TrTemplate("Menu", item.text).c_str()));
            menu->menuAction()->setEnabled(!disabled);
            (*actions)[item.id] = menu->menuAction();
            AddItems(menu, item.items, command, actions);
        } else {
            QAction* action = container->addAction(MnemonicText(TrTemplate("Menu", item.text).c_str()));
            action->setEnabled(!disabled);
            action->setShortcuts(Shortcuts(item));
            if (item.style & (MIS_CHECKABLE | MIS_RADIO)) {
                action->setCheckable(true);
                action->setChecked((item.attribute & MIA_CHECKED) != 0);
            }
            if (item.style & MIS_RADIO) {
                if (!radios)
                    radios = new QActionGroup(container);
                radios->addAction(action);
            }
            (*actions)[item.id] = action;
            const USHORT id = item.id;
            // The callback is copied, since the reference is only good while the menu is being
            // built. triggered, unlike toggled, does not fire on setChecked, so ApplyMenuAttribute
            // sends no command.
            QObject::connect(action, &QAction::triggered, action, [command, id] { command(id); });
        }
    }
}

}  // namespace

QString MnemonicText(const char* utf8) { return Convert(utf8, true); }
QString PlainText(const char* utf8) { return Convert(utf8, false); }

std::unordered_map<USHORT, QAction*> BuildMenuBar(QMenuBar* bar, const MenuTemplate& menu,
                                                  const std::function<void(USHORT)>& command)
{
    std::unordered_map<USHORT, QAction*> actions;
    AddItems(bar, menu.items, command, &actions);
    return actions;
}

// Submenus are in the map through their menuAction, so they can be disabled here too; the check
// state is left alone for items that are not checkable.
void ApplyMenuAttribute(QAction* action, USHORT attribute)
{
    action->setEnabled((attribute & MIA_DISABLED) == 0);
    if (action->isCheckable())
        action->setChecked((attribute & MIA_CHECKED) != 0);
}

}  // namespace platform::qt
