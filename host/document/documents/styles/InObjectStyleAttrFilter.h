// Which attribute classes an applied object style defines: those of its attribute lists whose
// category the style enables. The readers leave out what such a style gives anyway.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "platform/hostsim/sdk/PMTypes.h"

class AttributeBossList;
class IDataBase;
class IGraphicStyleState;
class IStyleCategoryMapper;

class InObjectStyleAttrFilter {
public:
    InObjectStyleAttrFilter() = default;
    InObjectStyleAttrFilter(const InObjectStyleAttrFilter &) = delete;
    InObjectStyleAttrFilter &operator=(const InObjectStyleAttrFilter &) = delete;

    // The style's enabled categories, then the classes its three attribute lists define. The
    // graphic attributes stay the caller's for the filter's lifetime. 0, or the first error of the
    // key arrays; a style without categories defines nothing.
    [[nodiscard]] int32_t Init(IDataBase *db, UID style, IGraphicStyleState *attributes);
    // Adds the classes of the list whose category (by the mapper) is enabled.
    [[nodiscard]] int32_t AddDefinedClasses(const AttributeBossList &list, IStyleCategoryMapper *mapper);
    bool HasCategory(ClassID category) const;
    // The style's graphic attributes when it defines the class, else null.
    IGraphicStyleState *GetStyleIfDefined(ClassID cls) const;
    // The style's graphic attributes whatever it defines.
    IGraphicStyleState *GetStyle() const { return m_attributes; }

private:
    IDataBase *m_db = nullptr;
    UID m_style = kInvalidUID;
    ZTKeyArr m_categories;
    ZTKeyArr m_classes;
    IGraphicStyleState *m_attributes = nullptr;
};
