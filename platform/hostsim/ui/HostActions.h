// The session's actions, menus and shortcuts, as the action manager (0x7F0612), its menus (0xD204)
// and its shortcuts (0xD203) keep them, and what the user does with them: performing an action (the
// action filters first, in the order their classes were registered, then the component of the
// action's class), the host's update of the enabled states, pressing a shortcut. Made on first use;
// it goes when the session ends.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

struct HostAction {
    ActionID id = kInvalidActionID;
    ClassID componentClass = kInvalidClass;
    PMString name{};
    PMString area{};
    int32_t enablingType = 0;
    PMIID selectionIID = kInvalidInterfaceID;
    int32_t values[2] = {0, 0}; // the two further values as given
    int16_t state = kEnabledAction;
    WidgetID panel = kInvalidWidgetID; // a panel manager's action: it shows this panel
};

struct HostMenuEntry {
    ActionID action = kInvalidActionID;
    std::u16string path;
    double position = 0;
    int32_t values[2] = {0, 0};
};

// One line of a menu as the user sees it.
struct MenuLine {
    enum Kind { kItem, kSeparator, kSubmenu } kind = kItem;
    ActionID action = kInvalidActionID;
    std::u16string caption; // an item: its action's name; a submenu: its name
    double position = 0;
    std::u16string submenu; // a submenu: its path
};

struct HostShortcut {
    std::u16string context;
    VirtualKey key;
    int16_t modifiers = 0;
    ActionID action = kInvalidActionID;
};

// Shortcut texts: "Ctrl+Alt+O" (the parser's rules are in the catalogue, utility 0x1610B).
bool ParseShortcutText(std::u16string_view text, VirtualKey &key, int16_t &modifiers);
// The English text of a shortcut ("Ctrl+Alt+Shift+" and the key's name).
std::u16string FormatShortcutText(const VirtualKey &key, int16_t modifiers);

class HostActions {
public:
    static HostActions &Get();
    static HostActions *Find();

    // The action manager.
    void AddAction(const HostAction &action);
    void RemoveAction(ActionID id, ClassID componentClass);
    const HostAction *FindAction(ActionID id) const;
    std::vector<ActionID> GetActions() const;

    // The menus.
    void AddMenuEntry(const HostMenuEntry &entry) { fEntries.push_back(entry); }
    void RemoveMenuEntries(ActionID action);
    void RemoveMenuEntry(const std::u16string &path, ActionID action);
    const std::vector<HostMenuEntry> &GetMenuEntries() const { return fEntries; }
    // The menus that have lines, in the order their first entry came.
    std::vector<std::u16string> GetMenus() const;
    // The lines of a menu by position (equal positions in the order added).
    std::vector<MenuLine> GetMenu(const std::u16string &path) const;
    // Every menu with its lines, for assertions:
    //   Main:&Module
    //     0x121200 Open [Ctrl+O]
    //     -
    //     > Sub
    std::string DumpMenus() const;
    // The menu path an action's entries are under (the first), empty when it has none.
    std::u16string MenuOfAction(ActionID action) const;

    // The shortcuts.
    void AddShortcut(const HostShortcut &shortcut);
    void RemoveShortcutsOf(ActionID action);
    ActionID GetActionOf(const std::u16string &context, const VirtualKey &key, int16_t modifiers) const;
    std::vector<HostShortcut> GetShortcutsOf(ActionID action) const;

    // The modal state the dialog manager reports (0x11C).
    void SetModal(bool modal);

    // Performs the action as a menu choice or shortcut does: every action filter sees it, then the
    // component of the (filtered) class performs it; a panel manager's action shows its panel. The
    // widget is the panel whose flyout menu holds the action when none is given. False when the
    // action is unknown or its class has no action component.
    bool Perform(ActionID id, IControlView *widget = nullptr);
    // The host's update of the enabled states: each component class is asked for its actions.
    void UpdateActionStates();
    int16_t GetState(ActionID id) const;
    // Asks the component of the action (after the filters) for its state alone and keeps it.
    int16_t UpdateStateOf(ActionID id);
    // Presses the shortcut (an English text) in the context: the action bound to it is asked for
    // its state first and performed only when enabled, as its menu item is; answers that action,
    // kInvalidActionID when none is bound, it is disabled or the text cannot be read.
    ActionID PressShortcut(std::u16string_view text, const std::u16string &context = u"DefaultContext");
    // The host asks every dynamic menu (a class answering IDynamicMenu, in the order the classes
    // were registered) to rebuild; this host asks only when the test does. Answers how many it asked.
    int32_t RebuildMenus();

    ~HostActions() = default;

private:
    HostActions() = default;

    std::vector<HostAction> fActions;
    std::vector<HostMenuEntry> fEntries;
    std::vector<HostShortcut> fShortcuts;
};

class ImplementationTable;
class ClassTable;
void RegisterActionImplementations(ImplementationTable &table);
void AddActionClasses(ClassTable &classes);

} // namespace hostsim
