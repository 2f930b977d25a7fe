/*
 * Keeps the simulated host's actions, menu entries and shortcuts in one shared registry and
 * carries out actions by creating the component class that handles them. The interface classes
 * near the end hold no data of their own: they convert their arguments and pass them to the
 * registry, so whatever a plug-in adds is what menu listings and key presses read back. Performing
 * an action and refreshing its state both run the action filters first, because a filter can hand
 * the action to another class. A key press goes through parsing, shortcut lookup and a state
 * refresh before anything is performed. The last two functions bind the interface classes to the
 * session and utility classes through shared implementation ids.
 */
#include "platform/hostsim/ui/HostActions.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostPanels.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// Holder shared by Get, Find and the stop callback. Being a function-local static, it is
// constructed on first use, so it does not depend on the order in which other statics are set up.
std::unique_ptr<HostActions> &ActionsInstance() {
    static std::unique_ptr<HostActions> instance;
    return instance;
}

// Folds ASCII letters only; any other character passes through unchanged. That is enough here
// because the modifier and key names compared below are plain ASCII.
char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

// Pairs the written name of a key with its virtual key code. The table is read both ways: KeyOf
// goes from name to code without regard to case, FormatShortcutText from code to name.
struct KeyName {
    const char16_t *name;
    int32_t code;
};

const KeyName kKeyNames[] = {
    {u"Space", kVirtualKeySpace}, {u"Tab", kVirtualKeyTab},       {u"Enter", kVirtualKeyEnter},
    {u"Esc", kVirtualKeyEscape},  {u"Del", kVirtualKeyDelete},    {u"Backspace", kVirtualKeyBackspace},
    {u"Home", kVirtualKeyHome},   {u"End", kVirtualKeyEnd},       {u"Up", kVirtualKeyUp},
    {u"Down", kVirtualKeyDown},   {u"Left", kVirtualKeyLeft},     {u"Right", kVirtualKeyRight},
    {u"PgUp", kVirtualKeyPageUp}, {u"PgDn", kVirtualKeyPageDown}, {u"Ins", kVirtualKeyInsert},
};

// Accepts English and German modifier names in any letter case, so "Strg", "ctrl" and "Cmd" all
// give kShortcutCommand. Zero means the name is no modifier, which makes the parser reject the
// whole text.
int16_t ModifierOf(std::u16string_view name) {
    for (const char16_t *n : {u"Ctrl", u"Strg", u"Cmd", u"Befehl"}) {
        if (SameName(name, n))
            return kShortcutCommand;
    }
    for (const char16_t *n : {u"Alt", u"Opt", u"Wahl"}) {
        if (SameName(name, n))
            return kShortcutOption;
    }
    for (const char16_t *n : {u"Shift", u"Umschalt"}) {
        if (SameName(name, n))
            return kShortcutShift;
    }
    return 0;
}

// Turns the last part of a shortcut text into a key code, with 0 for "no such key". An empty name
// matches nothing and also gives 0.
int32_t KeyOf(std::u16string_view name) {
    if (name.size() == 1) {
        // A letter or digit uses its own uppercase character value as the code, so "s" and "S"
        // both give 83. Testing for one character first also keeps a lone "F" a letter instead of
        // a function key without a number.
        const char16_t c = Upper(name[0]);
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ? c : 0;
    }
    if (name.size() >= 2 && Upper(name[0]) == u'F') {
        int32_t n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            // Checking n before it grows bounds the number: the largest value it can reach is 249,
            // from 24 followed by a 9, so a long run of digits cannot overflow.
            if (name[i] < u'0' || name[i] > u'9' || n > 24)
                return 0;
            n = n * 10 + (name[i] - u'0');
        }
        // "F5" gives n = 5 and thus kVirtualKeyF1 + 4. "F0" and "F25" fall outside the range and
        // give 0.
        return n >= 1 && n <= 24 ? kVirtualKeyF1 + n - 1 : 0;
    }
    for (const KeyName &k : kKeyNames) {
        if (SameName(name, k.name))
            return k.code;
    }
    return 0;
}

// The host's state list: the actions of one component class with their states and names.
class StateList final : public IActionStateList {
public:
    // The sizes are taken from fActions, not from the parameter, which has been moved from by
    // then. The three vectors keep equal length for the life of the list, so one index check
    // covers them all.
    explicit StateList(std::vector<ActionID> actions) : fActions(std::move(actions)) {
        fStates.assign(fActions.size(), kEnabledAction);
        fNames.resize(fActions.size());
    }
    int32_t GetCount() const override { return static_cast<int32_t>(fActions.size()); }
    ActionID GetActionAt(int32_t index) const override { return In(index) ? fActions[Index(index)] : 0; }
    // A bad index from a component is reported and otherwise ignored, so the stored states stay
    // intact. The read methods answer a bad index with 0 or an empty name instead.
    void SetStateAt(int32_t index, int16_t state) override {
        if (In(index))
            fStates[Index(index)] = state;
        else
            ReportFault("an action component set the state of entry " + std::to_string(index) + " of a list of " +
                        std::to_string(fActions.size()));
    }
    int16_t GetStateAt(int32_t index) const override { return In(index) ? fStates[Index(index)] : 0; }
    void SetNameAt(int32_t index, const PMString &name) override {
        if (In(index))
            fNames[Index(index)] = name;
    }
    PMString GetNameAt(int32_t index) const override { return In(index) ? fNames[Index(index)] : PMString(); }

private:
    // The sign test has to come first: a negative index cast to size_t would turn into a huge
    // number.
    bool In(int32_t index) const { return index >= 0 && Index(index) < fActions.size(); }
    static size_t Index(int32_t index) { return static_cast<size_t>(index); }
    std::vector<ActionID> fActions;
    std::vector<int16_t> fStates;
    std::vector<PMString> fNames;
};

// Every class answering the interface, in the order the classes were registered.
std::vector<ClassID> ClassesAnswering(PMIID iid) {
    // The result is a separate list, so callers can create objects and call into them while
    // walking it. The order counts for filters, since each one receives the values as the filters
    // before it left them.
    std::vector<ClassID> found;
    ClassTable &classes = HostRuntime::Get().Classes();
    for (ClassID cls : classes.InOrder()) {
        const ClassDef *def = classes.Find(cls);
        if (def &&
            std::any_of(def->interfaces.begin(), def->interfaces.end(), [&](const auto &e) { return e.first == iid; }))
            found.push_back(cls);
    }
    return found;
}

std::string ActionUtf8(const std::u16string &text) {
    return PMString(text).GetUTF8String();
}

// The menu an entry path shows in, and the line it makes there.
std::u16string MenuOfPath(const std::u16string &path, MenuLine::Kind &kind, std::u16string &name) {
    // Cleared up front because only a submenu entry carries its own name; an item gets its caption
    // from its action, and a separator has none.
    name.clear();
    // A path ending in ":-" is a separator in the menu before it: "Main:Edit:-" gives the menu
    // "Main:Edit".
    if (path.size() >= 2 && path.compare(path.size() - 2, 2, u":-") == 0) {
        kind = MenuLine::kSeparator;
        return path.substr(0, path.size() - 2);
    }
    if (!path.empty() && path.back() == u':') {
        kind = MenuLine::kSubmenu;
        // A trailing colon marks a submenu line in the parent menu. "Main:Edit:Find:" loses its
        // last colon, then splits at the one before "Find", giving the name "Find" and the menu
        // "Main:Edit". With no further colon, as in "Main:", the name is "Main" and the menu is
        // the empty path.
        const std::u16string sub = path.substr(0, path.size() - 1);
        const size_t colon = sub.rfind(u':');
        name = colon == std::u16string::npos ? sub : sub.substr(colon + 1);
        return colon == std::u16string::npos ? std::u16string() : sub.substr(0, colon);
    }
    // For a plain item the whole path is the menu; the item's name is not part of it.
    kind = MenuLine::kItem;
    return path;
}

} // namespace

// Splits the text at plus signs, reads every part but the last as a modifier and the last as the
// key. Modifiers may come in any order, and repeating one changes nothing. On failure both outputs
// hold their cleared values, never a half-read shortcut.
bool ParseShortcutText(std::u16string_view text, VirtualKey &key, int16_t &modifiers) {
    key = VirtualKey();
    modifiers = 0;
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    // The loop runs one step past the last character so that the end of the text closes the final
    // part. For "Ctrl+F5", i = 4 stores "Ctrl" and i = 7 stores "F5". Even an empty text yields
    // one empty part, which is what makes parts.back() below valid.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'+') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    int16_t mods = 0;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int16_t m = ModifierOf(parts[i]);
        if (!m)
            return false;
        mods = static_cast<int16_t>(mods | m);
    }
    const int32_t code = KeyOf(parts.back());
    if (!code)
        return false;
    key = VirtualKey(code);
    modifiers = mods;
    return true;
}

// Writes modifiers in the fixed order Ctrl, Alt, Shift and always with these names, so a shortcut
// entered as "Umschalt+Strg+F5" comes out as "Ctrl+Shift+F5".
std::u16string FormatShortcutText(const VirtualKey &key, int16_t modifiers) {
    std::u16string out;
    if (modifiers & kShortcutCommand)
        out += u"Ctrl+";
    if (modifiers & kShortcutOption)
        out += u"Alt+";
    if (modifiers & kShortcutShift)
        out += u"Shift+";
    const int32_t code = key.GetKeyCode();
    // A key that carries a character is shown by that character; the code is consulted only when
    // there is none.
    if (key.GetChar()) {
        out.push_back(key.GetChar());
    } else if (code >= kVirtualKeyF1 && code < kVirtualKeyF1 + 24) {
        // The reverse of the calculation in KeyOf: code kVirtualKeyF1 + 4 becomes 4 + 1 and prints
        // as "F5".
        out += u"F" + PMString(std::to_string(code - kVirtualKeyF1 + 1).c_str()).GetUTF16();
    } else {
        for (const KeyName &k : kKeyNames) {
            if (k.code == code)
                out += k.name;
        }
    }
    return out;
}

// Creates the registry on first use and ties its life to the runtime: the stop callback destroys
// it, and a later call builds an empty one and registers a new callback. References obtained here
// must not be kept across a stop.
HostActions &HostActions::Get() {
    auto &instance = ActionsInstance();
    if (!instance) {
        instance.reset(new HostActions());
        HostRuntime::Get().OnStop([] { ActionsInstance().reset(); });
    }
    return *instance;
}

// Returns null when no registry exists, so callers can look without creating one and without
// registering a stop callback.
HostActions *HostActions::Find() {
    return ActionsInstance().get();
}

// Keeps one entry per id. Adding a known id overwrites the whole record, its state included, but
// leaves it at its old place in the list.
void HostActions::AddAction(const HostAction &action) {
    for (HostAction &a : fActions) {
        if (a.id == action.id) {
            a = action;
            return;
        }
    }
    fActions.push_back(action);
}

// Passing kInvalidClass removes the action whoever owns it; any other class must match the
// registered component class, otherwise nothing happens.
void HostActions::RemoveAction(ActionID id, ClassID componentClass) {
    auto it = std::find_if(fActions.begin(), fActions.end(), [&](const HostAction &a) {
        return a.id == id && (componentClass == kInvalidClass || a.componentClass == componentClass);
    });
    if (it != fActions.end())
        fActions.erase(it);
}

// The pointer refers into fActions and may dangle once an action is added or removed. Callers that
// go on to run filters or components copy what they need first.
const HostAction *HostActions::FindAction(ActionID id) const {
    for (const HostAction &a : fActions) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

std::vector<ActionID> HostActions::GetActions() const {
    std::vector<ActionID> ids;
    for (const HostAction &a : fActions)
        ids.push_back(a.id);
    return ids;
}

void HostActions::RemoveMenuEntries(ActionID action) {
    std::erase_if(fEntries, [&](const HostMenuEntry &e) { return e.action == action; });
}

// The path has to equal the registered text exactly, including the trailing colon of a submenu or
// the ":-" of a separator.
void HostActions::RemoveMenuEntry(const std::u16string &path, ActionID action) {
    std::erase_if(fEntries, [&](const HostMenuEntry &e) { return e.action == action && e.path == path; });
}

// Lists each menu once, in the order in which entries first mention it. A submenu entry
// contributes its parent menu; the submenu itself appears only when some entry lies inside it.
std::vector<std::u16string> HostActions::GetMenus() const {
    std::vector<std::u16string> menus;
    for (const HostMenuEntry &e : fEntries) {
        MenuLine::Kind kind;
        std::u16string name;
        const std::u16string menu = MenuOfPath(e.path, kind, name);
        if (std::find(menus.begin(), menus.end(), menu) == menus.end())
            menus.push_back(menu);
    }
    return menus;
}

std::vector<MenuLine> HostActions::GetMenu(const std::u16string &path) const {
    std::vector<MenuLine> lines;
    for (const HostMenuEntry &e : fEntries) {
        MenuLine line;
        // MenuOfPath fills in the line's kind and caption while its return value decides whether
        // the entry belongs to the requested menu.
        if (MenuOfPath(e.path, line.kind, line.caption) != path)
            continue;
        line.action = e.action;
        line.position = e.position;
        if (line.kind == MenuLine::kItem) {
            const HostAction *action = FindAction(e.action);
            line.caption = action ? action->name.GetUTF16() : u"";
        } else if (line.kind == MenuLine::kSubmenu) {
            // Without its last colon the path has the form this method accepts, so a caller can
            // pass it back in to list the submenu's own lines.
            line.submenu = e.path.substr(0, e.path.size() - 1);
        }
        lines.push_back(line);
    }
    // The stable sort keeps lines with equal positions in the order they were added, which makes
    // the listing repeatable.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const MenuLine &a, const MenuLine &b) { return a.position < b.position; });
    return lines;
}

// Prints each menu path followed by indented lines: "-" for a separator, ">" and the name for a
// submenu, and for an item its id, name and every shortcut in brackets, whatever the shortcut's
// context.
std::string HostActions::DumpMenus() const {
    std::string out;
    for (const std::u16string &menu : GetMenus()) {
        out += ActionUtf8(menu) + "\n";
        for (const MenuLine &line : GetMenu(menu)) {
            if (line.kind == MenuLine::kSeparator) {
                out += "  -\n";
            } else if (line.kind == MenuLine::kSubmenu) {
                out += "  > " + ActionUtf8(line.caption) + "\n";
            } else {
                out += "  " + ui::HexId(line.action) + " " + ActionUtf8(line.caption);
                for (const HostShortcut &s : GetShortcutsOf(line.action))
                    out += " [" + ActionUtf8(FormatShortcutText(s.key, s.modifiers)) + "]";
                out += "\n";
            }
        }
    }
    return out;
}

// Gives the path of the first entry added for the action, as it was registered and not reduced to
// the menu part; an empty string means no entry was found.
std::u16string HostActions::MenuOfAction(ActionID action) const {
    for (const HostMenuEntry &e : fEntries) {
        if (e.action == action)
            return e.path;
    }
    return {};
}

// The first registration wins: if a context, key and modifier combination is already taken, the
// new shortcut is dropped. This is the opposite of AddAction, where the latest one replaces the
// earlier.
void HostActions::AddShortcut(const HostShortcut &shortcut) {
    if (GetActionOf(shortcut.context, shortcut.key, shortcut.modifiers) == kInvalidActionID)
        fShortcuts.push_back(shortcut);
}

void HostActions::RemoveShortcutsOf(ActionID action) {
    std::erase_if(fShortcuts, [&](const HostShortcut &s) { return s.action == action; });
}

ActionID HostActions::GetActionOf(const std::u16string &context, const VirtualKey &key, int16_t modifiers) const {
    for (const HostShortcut &s : fShortcuts) {
        // All three values must be equal. Modifiers are not matched as a subset, so a shortcut
        // with Ctrl does not answer to Ctrl+Shift, and there is no fallback to another context.
        if (s.context == context && s.key == key && s.modifiers == modifiers)
            return s.action;
    }
    return kInvalidActionID;
}

std::vector<HostShortcut> HostActions::GetShortcutsOf(ActionID action) const {
    std::vector<HostShortcut> found;
    for (const HostShortcut &s : fShortcuts) {
        if (s.action == action)
            found.push_back(s);
    }
    return found;
}

void HostActions::SetModal(bool modal) {
    HostUI::Get().SetModal(modal);
}

// Runs the action without looking at its state; PressShortcut makes that check beforehand. False
// means the id is unknown or no component could be created.
bool HostActions::Perform(ActionID id, IControlView *widget) {
    const HostAction *found = FindAction(id);
    if (!found)
        return false;
    const HostAction action = *found; // a filter or component may change the list
    ClassID cls = action.componentClass;
    ActionID performed = id;
    PMString name = action.name;
    PMString area = action.area;
    int32_t enabling = action.enablingType;
    // Every filter gets pointers to the same local copies, so it can redirect the action to
    // another class or id for this run without altering the registered record.
    for (ClassID filterClass : ClassesAnswering(IActionFilter::kDefaultIID)) {
        InterfacePtr<IActionFilter> filter(
            static_cast<IActionFilter *>(CreateObject(filterClass, IActionFilter::kDefaultIID)));
        if (filter)
            filter->FilterAction(&cls, &performed, &name, &area, &enabling);
    }
    // A panel action is handled by showing its panel only while no component class is set after
    // filtering; once there is a class, it is performed like any other action.
    if (action.panel != kInvalidWidgetID && cls == kInvalidClass) {
        HostPanels::Get().Show(action.panel, true);
        return true;
    }
    // When the caller names no widget, an action from a panel's flyout menu receives that panel's
    // view. The lookup uses the id the filters settled on.
    if (!widget) {
        if (const HostPanel *panel = HostPanels::Get().PanelOfFlyoutAction(performed))
            widget = panel->view;
    }
    InterfacePtr<IActionComponent> component(
        static_cast<IActionComponent *>(CreateObject(cls, IActionComponent::kDefaultIID)));
    if (!component)
        return false;
    component->PerformAction(GetExecutionContextSession(), performed, PMPoint(), widget);
    return true;
}

// Refreshes the states in two passes: first the filters decide which class handles each action,
// then each class is asked once for all its actions together. If actions 1 and 2 go to one class
// and 3 to another, there are two calls, with lists of two entries and one. Actions that open a
// panel are left out and keep their stored state.
void HostActions::UpdateActionStates() {
    // Each action's states come from the component the filters hand it to, as when it is performed.
    std::vector<std::pair<ActionID, ClassID>> handlers;
    const std::vector<ClassID> filters = ClassesAnswering(IActionFilter::kDefaultIID);
    for (const HostAction &a : fActions) {
        if (a.panel != kInvalidWidgetID)
            continue;
        ClassID cls = a.componentClass;
        ActionID performed = a.id;
        PMString name = a.name;
        PMString area = a.area;
        int32_t enabling = a.enablingType;
        for (ClassID filterClass : filters) {
            InterfacePtr<IActionFilter> filter(
                static_cast<IActionFilter *>(CreateObject(filterClass, IActionFilter::kDefaultIID)));
            if (filter)
                filter->FilterAction(&cls, &performed, &name, &area, &enabling);
        }
        handlers.emplace_back(a.id, cls);
    }
    std::vector<ClassID> classes;
    for (const auto &[id, cls] : handlers) {
        if (std::find(classes.begin(), classes.end(), cls) == classes.end())
            classes.push_back(cls);
    }
    for (ClassID cls : classes) {
        std::vector<ActionID> ids;
        for (const auto &[id, handler] : handlers) {
            if (handler == cls)
                ids.push_back(id);
        }
        InterfacePtr<IActionComponent> component(
            static_cast<IActionComponent *>(CreateObject(cls, IActionComponent::kDefaultIID)));
        // Without a component nobody can answer, so the actions of this class keep the states they
        // had.
        if (!component)
            continue;
        StateList list(ids);
        // The list starts from the current states, so an entry the component leaves alone keeps
        // its value instead of falling back to the list's default of enabled.
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const HostAction *a = FindAction(ids[static_cast<size_t>(i)]);
            list.SetStateAt(i, a ? a->state : kEnabledAction);
        }
        component->UpdateActionStates(GetExecutionContextSession(), &list, PMPoint(), nullptr);
        // Results are stored by id, not by position, because the component may have added or
        // removed actions during the call.
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            for (HostAction &a : fActions) {
                if (a.id == ids[static_cast<size_t>(i)])
                    a.state = list.GetStateAt(i);
            }
        }
    }
}

int16_t HostActions::GetState(ActionID id) const {
    const HostAction *a = FindAction(id);
    return a ? a->state : kDisabled_Unselected;
}

// Returns the action the shortcut led to, or kInvalidActionID if the text is unreadable, the
// combination is unassigned in this context or the action is not enabled. The state is refreshed
// first, so the decision does not rest on an old value.
ActionID HostActions::PressShortcut(std::u16string_view text, const std::u16string &context) {
    VirtualKey key;
    int16_t modifiers = 0;
    if (!ParseShortcutText(text, key, modifiers))
        return kInvalidActionID;
    const ActionID action = GetActionOf(context, key, modifiers);
    if (action == kInvalidActionID || (UpdateStateOf(action) & kEnabledAction) == 0)
        return kInvalidActionID;
    Perform(action);
    return action;
}

int16_t HostActions::UpdateStateOf(ActionID id) {
    // As a key press asks before it acts: only the action's own component, after the filters.
    const HostAction *found = FindAction(id);
    if (!found)
        return kDisabled_Unselected;
    if (found->panel != kInvalidWidgetID)
        return found->state;
    // All values are copied out of the record before the first filter runs, since a filter could
    // change the action list and leave found dangling.
    ClassID cls = found->componentClass;
    ActionID performed = found->id;
    PMString name = found->name;
    PMString area = found->area;
    int32_t enabling = found->enablingType;
    const int16_t before = found->state;
    for (ClassID filterClass : ClassesAnswering(IActionFilter::kDefaultIID)) {
        InterfacePtr<IActionFilter> filter(
            static_cast<IActionFilter *>(CreateObject(filterClass, IActionFilter::kDefaultIID)));
        if (filter)
            filter->FilterAction(&cls, &performed, &name, &area, &enabling);
    }
    InterfacePtr<IActionComponent> component(
        static_cast<IActionComponent *>(CreateObject(cls, IActionComponent::kDefaultIID)));
    // With no component to ask, the state from before the call still stands and the record is not
    // touched.
    if (!component)
        return before;
    StateList list(std::vector<ActionID>{id});
    list.SetStateAt(0, before);
    component->UpdateActionStates(GetExecutionContextSession(), &list, PMPoint(), nullptr);
    const int16_t state = list.GetStateAt(0);
    for (HostAction &a : fActions) {
        if (a.id == id)
            a.state = state;
    }
    return state;
}

// Asks each class that offers a dynamic menu to rebuild it and returns how many were really asked;
// classes whose object could not be created do not count.
int32_t HostActions::RebuildMenus() {
    int32_t asked = 0;
    for (ClassID cls : ClassesAnswering(IDynamicMenu::kDefaultIID)) {
        InterfacePtr<IDynamicMenu> menu(static_cast<IDynamicMenu *>(CreateObject(cls, IDynamicMenu::kDefaultIID)));
        if (!menu)
            continue;
        menu->RebuildMenu(0, 0);
        ++asked;
    }
    return asked;
}

namespace {

// Reaches the other services by querying its own object. That works because AddActionClasses puts
// the application and manager interfaces on the same session class.
class SessionFace final : public CPMUnknown<ISession> {
public:
    using CPMUnknown::CPMUnknown;
    IApplication *QueryApplication() const override {
        return static_cast<IApplication *>(QueryInterface(IApplication::kDefaultIID));
    }
    ICommandProcessor *QueryCommandProcessor() const override {
        return static_cast<ICommandProcessor *>(QueryInterface(ICommandProcessor::kDefaultIID));
    }
};

class Application final : public CPMUnknown<IApplication> {
public:
    using CPMUnknown::CPMUnknown;
    IActionManager *QueryActionManager() const override {
        return static_cast<IActionManager *>(QueryInterface(IActionManager::kDefaultIID));
    }
    IPanelMgr *QueryPanelMgr() const override {
        return static_cast<IPanelMgr *>(QueryInterface(IPanelMgr::kDefaultIID));
    }
};

class ActionManager final : public CPMUnknown<IActionManager> {
public:
    using CPMUnknown::CPMUnknown;
    void AddAction(ClassID componentClass, ActionID action, const PMString &name, const PMString &area, int32_t arg5,
                   int32_t enablingType, PMIID selectionIID, int32_t arg8) override {
        // A fresh record is built on each call, so registering an id again also resets its state
        // to the initial value. The two numbers named only by position are stored as given.
        HostAction a;
        a.id = action;
        a.componentClass = componentClass;
        a.name = name;
        a.area = area;
        a.enablingType = enablingType;
        a.selectionIID = selectionIID;
        a.values[0] = arg5;
        a.values[1] = arg8;
        HostActions::Get().AddAction(a);
    }
    void RemoveAction(ActionID action, int32_t, ClassID componentClass) override {
        HostActions::Get().RemoveAction(action, componentClass);
    }
    // Creates the component of the class the action was registered with. Filters are not
    // consulted, so it can differ from the class that Perform ends up using.
    IActionComponent *QueryComponent(ActionID action) const override {
        const HostAction *a = HostActions::Get().FindAction(action);
        return a ? static_cast<IActionComponent *>(CreateObject(a->componentClass, IActionComponent::kDefaultIID))
                 : nullptr;
    }
    bool16 IsValidAction(ActionID action) const override { return HostActions::Get().FindAction(action) ? 1 : 0; }
};

class MenuManager final : public CPMUnknown<IMenuManager> {
public:
    using CPMUnknown::CPMUnknown;
    void AddMenuItem(ActionID action, const PMString &menuPath, double position, int32_t arg4, int32_t arg5) override {
        HostMenuEntry e;
        e.action = action;
        e.path = menuPath.GetUTF16();
        e.position = position;
        e.values[0] = arg4;
        e.values[1] = arg5;
        HostActions::Get().AddMenuEntry(e);
    }
    void RemoveMenuItems(ActionID action) override { HostActions::Get().RemoveMenuEntries(action); }
    void RemoveMenuItem(const PMString &menuPath, ActionID action) override {
        HostActions::Get().RemoveMenuEntry(menuPath.GetUTF16(), action);
    }
};

class ShortcutManager final : public CPMUnknown<IShortcutManager> {
public:
    using CPMUnknown::CPMUnknown;
    void AddShortcut(ActionID action, const PMString &context, const VirtualKey &key, int16_t modifiers) override {
        HostActions::Get().AddShortcut({context.GetUTF16(), key, modifiers, action});
    }
    void RemoveShortcutsOf(ActionID action) override { HostActions::Get().RemoveShortcutsOf(action); }
    ActionID GetActionFromShortcut(const PMString &context, const VirtualKey &key, int16_t modifiers) const override {
        return HostActions::Get().GetActionOf(context.GetUTF16(), key, modifiers);
    }
};

class ShortcutUtils final : public CPMUnknown<IShortcutUtils> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 ParseShortcutString(const PMString &text, VirtualKey &key, int16_t &modifiers) const override {
        return ParseShortcutText(text.GetUTF16(), key, modifiers) ? 1 : 0;
    }
};

class PanelMenuDispatch final : public CPMUnknown<IPanelMenuDispatch> {
public:
    using CPMUnknown::CPMUnknown;
    // Sends a flyout action straight to the component on the panel's own view, without filters or
    // a lookup of the action's registered class. An action that belongs to no panel, or a view
    // without that interface, is ignored.
    void DispatchAction(ActionID action) override {
        const HostPanel *panel = HostPanels::Get().PanelOfFlyoutAction(action);
        if (!panel)
            return;
        IControlView *view = panel->view;
        InterfacePtr<IActionComponent> component(view, IActionComponent::kDefaultIID);
        if (component)
            component->PerformAction(GetExecutionContextSession(), action, PMPoint(), view);
    }
};

} // namespace

// Ties each implementation id to the factory of its class. AddActionClasses names the same ids, so
// an id changed in one place must be changed in the other.
void RegisterActionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<SessionFace, ISession>(hostid::kImpl_7F0160, "SessionFace"), 0);
    table.Add(MakeFactoryRecord<Application, IApplication>(hostid::kImpl_7F0161, "Application"), 0);
    table.Add(MakeFactoryRecord<ActionManager, IActionManager>(hostid::kImpl_7F0162, "ActionManager"), 0);
    table.Add(MakeFactoryRecord<MenuManager, IMenuManager>(hostid::kImpl_7F0163, "MenuManager"), 0);
    table.Add(MakeFactoryRecord<ShortcutManager, IShortcutManager>(hostid::kImpl_7F0164, "ShortcutManager"), 0);
    table.Add(MakeFactoryRecord<ShortcutUtils, IShortcutUtils>(hostid::kImpl_7F0166, "ShortcutUtils"), 0);
    table.Add(MakeFactoryRecord<PanelMenuDispatch, IPanelMenuDispatch>(hostid::kImpl_7F0167, "PanelMenuDispatch"), 0);
}

// Puts the application and manager interfaces on the session class, so that one object answers for
// all of them, and the shortcut parser on a separate utility class.
void AddActionClasses(ClassTable &classes) {
    ClassEdit session;
    session.addIn = true;
    session.cls = kSessionClass;
    session.interfaces = {
        {ISession::kDefaultIID, hostid::kImpl_7F0160},         {IApplication::kDefaultIID, hostid::kImpl_7F0161},
        {IActionManager::kDefaultIID, hostid::kImpl_7F0162},   {IMenuManager::kDefaultIID, hostid::kImpl_7F0163},
        {IShortcutManager::kDefaultIID, hostid::kImpl_7F0164}, {IPanelMgr::kDefaultIID, hostid::kImpl_7F0165}};
    classes.Apply(session, 0);
    ClassEdit utilities;
    utilities.addIn = true;
    utilities.cls = hostid::kClass_7F0004;
    utilities.interfaces = {{IShortcutUtils::kDefaultIID, hostid::kImpl_7F0166}};
    classes.Apply(utilities, 0);
}

} // namespace hostsim
