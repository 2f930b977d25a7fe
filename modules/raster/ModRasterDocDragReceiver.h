// The raster module's receiver of element layouts (kind 17) and page layouts (kind 18) dragged
// onto a page of a template document: the layout is placed centred on the drop point, where it
// lies wholly inside the spread under its top-left corner.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class IModuleApp;
class ModRaster;
class ZTRealRect;

class ModRasterDocDragReceiver : public IxDocDragReceiver {
public:
    static constexpr int32_t kElementLayout = 17, kPageLayout = 18;
    // The Ix box type whose host class the drop feedback shows.
    static constexpr int32_t kFeedbackBoxType = 2;

    // Neither is owned; the application may be null.
    ModRasterDocDragReceiver(ModRaster &module, IModuleApp *app) : m_module(module), m_app(app) {}
    ~ModRasterDocDragReceiver() override = default;

    // 1 for the two kinds over a template document while nothing is selected.
    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    // 1 and the feedback's box class when the centred layout lies inside the spread.
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // 0, or the error, which is shown.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    // The dragged layout's key and bounds; 0 or the first error.
    [[nodiscard]] int32_t Measure(IxStorageReader &reader, int32_t &key, ZTRealRect &bounds) const;
    // The front document's template key when it is a template document whose template loads; 0
    // otherwise.
    int32_t FrontTemplate() const;
    // The document's template key from its template slug, else from its database document; 0
    // without either.
    int32_t DropTemplate(const IxUIDRef &front) const;

    ModRaster &m_module;
    IModuleApp *m_app;
};

// The spread of the document whose pasteboard bounds hold the point, with those bounds; 0x90002
// when none does.
[[nodiscard]] int32_t FindSpreadAt(const IxUIDRef &document, const ZTRealPoint &point, IxUIDRef &spread,
                                   ZTRealRect &bounds);
// 1 when the rectangle lies inside the bounds; equal edges count as inside.
[[nodiscard]] int32_t LiesInside(const ZTRealRect &rect, const ZTRealRect &bounds);
