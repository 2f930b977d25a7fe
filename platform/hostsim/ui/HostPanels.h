// The session's panels and floating palettes, as the panel manager (0x7F0613) and PaletteRefUtils
// keep them: panels registered by widget id with their shown state, tab group, flyout menu path and
// context-menu name; tab-group containers with their tab groups and labels; the palette services
// that make the panels. Made on first use; it goes when the session ends.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

struct HostPanel {
    WidgetID id = kInvalidWidgetID;
    IControlView *view = nullptr; // held until the session ends
    IPMUnknown *window = nullptr; // the palette window holding the panel, titled as it; held as it
    int32_t kind = 0;
    bool resizable = false;
    ActionID action = kInvalidActionID;
    std::u16string menuPath;
    double position = 0;
    uint32_t paletteKind = 0;
    PluginID plugIn = kInvalidPlugin;
    bool shown = false;
    PaletteRef group;                   // the tab group holding it, invalid when none
    std::u16string flyout;              // the flyout menu path, empty for none
    std::u16string contextName;         // the context-menu name
    std::vector<IPMUnknown *> attached; // observers attached while shown
};

struct HostTabGroup {
    uint32_t number = 0;
    uint32_t container = 0;
    std::u16string label;
    std::vector<WidgetID> panels;
};

struct HostContainer {
    uint32_t number = 0;
    bool shown = false;
    std::u16string label;
    std::vector<uint32_t> groups;
};

class HostPanels {
public:
    static HostPanels &Get();
    static HostPanels *Find();

    // The panel manager.
    bool Register(const HostPanel &panel);
    const HostPanel *FindPanel(WidgetID id) const;
    const HostPanel *FindPanel(const IControlView *view) const;
    const std::vector<HostPanel> &GetPanels() const { return fPanels; }
    void Show(WidgetID id, bool activate);
    void Hide(WidgetID id);
    void SetFlyout(const IControlView *view, const std::u16string &path);
    void SetContextName(const IControlView *view, const std::u16string &name);
    PaletteRef GroupOf(const IControlView *view) const;
    void Move(const PaletteRef &group, const IControlView *view);
    // The panel made front by the last show with activation; 0 when none.
    WidgetID GetFrontPanel() const { return fFront; }
    // The panel whose flyout menu holds an entry of the action; null when none.
    const HostPanel *PanelOfFlyoutAction(ActionID action) const;
    // The user drags the panel's size: the panel view constrains it, then the panel resizes. False
    // when no such panel is registered or it is not resizable.
    bool Resize(WidgetID id, double width, double height);

    // Floating palettes.
    PaletteRef NewContainer();
    PaletteRef NewTabGroup(const PaletteRef &container);
    void ShowPalette(const PaletteRef &palette);
    void SetLabel(const PaletteRef &palette, const std::u16string &label);
    const HostTabGroup *FindTabGroup(uint32_t number) const;
    const HostContainer *FindContainer(uint32_t number) const;
    const std::vector<HostContainer> &GetContainers() const { return fContainers; }

    // Every panel with its state, for assertions, one a line in registration order:
    //   0xAD300 shown group 2 "Documents" flyout "PaletteContextMenu709376" context "PaletteContextMenu709376"
    std::string DumpPanels() const;

    // Calls InitPalettes of every palette service (a class answering IPaletteMgrService whose
    // service provider names service 0x2202), in the order the classes were registered.
    void InitPalettes();

    ~HostPanels();

private:
    HostPanels() = default;
    HostPanel *Panel(WidgetID id);
    HostPanel *Panel(const IControlView *view);
    void SetShown(HostPanel &panel, bool shown);

    std::vector<HostPanel> fPanels;
    std::vector<HostTabGroup> fGroups;
    std::vector<HostContainer> fContainers;
    uint32_t fNextPalette = 0;
    WidgetID fFront = kInvalidWidgetID;
};

class ImplementationTable;
void RegisterPanelImplementations(ImplementationTable &table);

} // namespace hostsim
