// A document template (table vgb) as a business object in the read (4645) or the editing (4646)
// template store, with the variant type it is worked on in. So far only what the style manager
// reads of it; the template manager adds the rest.
#pragma once

#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class DocTemplate : public TrackedObject<DocTemplate, vgbKeyObj, vgbData, 4520> {
public:
    // From a row: tracking on, unchanged, no variant type yet.
    DocTemplate(ZTUnknown *context, const vgbData &row, int32_t setNumber)
        : TrackedObject(context, vgbKeyObj(row.vgbkeyi), row), m_setNumber(setNumber), m_loadedVersion(row.vgbvnrs) {}
    // The variant type is not copied.
    DocTemplate(const DocTemplate &other)
        : TrackedObject(other), m_setNumber(other.m_setNumber), m_loadedVersion(other.m_loadedVersion) {}
    DocTemplate &operator=(const DocTemplate &) = delete;

    void SetVariantType(const kvtKeyObj &key) { m_variantType = key; }
    const kvtKeyObj &GetKvtKey() const { return m_variantType; }
    int32_t GetSetNumber() const { return m_setNumber; }
    int16_t GetLoadedVersion() const { return m_loadedVersion; }

private:
    kvtKeyObj m_variantType;
    int32_t m_setNumber;
    int16_t m_loadedVersion;
};
