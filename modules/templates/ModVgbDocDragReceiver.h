// The template documents module's receiver of component templates dragged from the palette onto
// a template document: it takes drag data of type 27 (component-template keys) over a template
// document, reports the area the templates will cover, and places them staggered around the
// drop point. Any other payload or document goes to the other receivers. The constructor
// registers it with the session's manager, which owns it.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class ModVgb;
class IModuleApp;
class ZTObjArr;

class ModVgbDocDragReceiver : public IxDocDragReceiver {
public:
    // The drag data of dragged component templates.
    static constexpr int32_t kTemplateKeys = 27;

    // The module is not owned and may be null.
    ModVgbDocDragReceiver(ModVgb *module, IModuleApp *app) : m_module(module), m_app(app) {}
    ~ModVgbDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

    IModuleApp *GetApp() const { return m_app; }

    // The template key of the front document when it is a template document whose template is
    // open, else 0.
    [[nodiscard]] int32_t FrontTemplateDocument(IxUIDRef &front) const;
    // The covered area of the keys' stored layouts, each further one moved by the offset: 1 when
    // at least one was measured. A layout that cannot be read ends the measuring with its code.
    [[nodiscard]] int32_t Measure(const ZTObjArr &keys, double offset, double &width, double &height,
                                  int32_t &rc) const;

private:
    DataModelFactory *Factory() const;
    double StaggeredOffset() const;

    ModVgb *m_module;
    IModuleApp *m_app;
};
