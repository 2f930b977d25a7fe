// The base of the system's palettes. Every list of a palette offers its column configuration,
// clearing its column filters and, while a perspective is current, the perspective's column
// choice; the palette's own menu opens the perspective editor. The palette lays out its controls
// by its entry of the palette set whenever it is resized.
//
// A perspective is a uic row of kind 2001 whose blob holds a whole palette set as XML text. That
// text is written by other users and by the server, so it is read only through the parser that
// loads nothing outside the document.
#pragma once

#include "app/ui/ListColumnFilters.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxContextMenu;
class IxControl;
class IxPaletteConfig;
class IxViewConfig;
class MCDataBas2;
class IModuleApp;

class PalBasePalette : public IxPallete, public ListColumnFilters {
public:
    static constexpr int32_t kPaletteConfigItem = 1;
    static constexpr int32_t kColumnConfigItem = 2;
    static constexpr int32_t kClearFiltersItem = 3;
    static constexpr int32_t kPerspectiveConfigItem = 4;
    static constexpr int32_t kPaletteConfigText = (262 << 16) | 86;
    static constexpr int32_t kPerspectiveConfigText = (262 << 16) | 155;
    static constexpr int16_t kPerspectiveType = 2001;

    // windowId, resourceId and parentWindowId are the host's (the panel's widget, its view
    // resource, its tab group); configId is the palette's entry in the palette set, -1 for none.
    PalBasePalette(IModuleApp &app, int32_t windowId, int32_t resourceId, int32_t parentWindowId, int32_t titleTextId,
                   int32_t configId);
    ~PalBasePalette() override;

    // With a palette entry: ApplyPaletteConfig.
    void OnResize(int32_t width, int32_t height) override;
    // widgetId 0 is the palette's own menu.
    [[nodiscard]] int32_t BuildContextMenu(int32_t widgetId, IxContextMenu &menu) override;
    void OnContextMenuItem(int32_t widgetId, int32_t itemId) override;

    // Places the palette's controls by its entry; nothing here.
    virtual void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
        (void)width;
        (void)height;
        (void)config;
    }
    // The palette's entry in the application's palette set, else in the palette's own set made
    // from the open windows; null without configuration id.
    virtual IxPaletteConfig *GetPaletteConfig();
    // The palette set grants the control its action and features (every control without an entry):
    // a palette's own show rule needs this too, or a withheld button comes back.
    bool IsGrantedBySet(const IxControl &control);

    // Fills config with the current perspective (the application's set when the perspective has
    // no text, or none is current) and answers the palette's view of that id in it; null for
    // view id -1, for any failure, or when there is no such view.
    IxViewConfig *LoadViewConfig(int32_t viewId, IxPaletteSetConfig &config);
    // Stores the set, without the granted features, uncompressed as the current perspective's
    // text. 0 without a current perspective.
    [[nodiscard]] int32_t SavePaletteSet(const IxPaletteSetConfig &config);

    // The current perspective's key, 0 for none (also without the context module).
    static int32_t GetCurrentPerspective();

protected:
    IModuleApp &GetApp() const { return m_app; }
    ZTWString TextOf(int32_t textId) const;
    // The list model of the control when it is a list box with one, else null.
    MCDataBas2 *ListModelOf(int32_t widgetId) const;

private:
    [[nodiscard]] int32_t EditPaletteSet();
    [[nodiscard]] int32_t ConfigureColumns(int32_t widgetId, MCDataBas2 &model, int32_t mode);

    IModuleApp &m_app;
    // Made from the open windows when the application's set has no entry for the palette.
    IxPaletteSetConfig m_ownSet;
};
