// Selectors over the placeholder templates (pvg) and formats (plf), the logos (lgo) and logo
// variants (lva), and the statuses of workflow objects (wfs) that the managers keep in their
// object stores. The logo selectors also filter by name.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "managers/values/TextCriterion.h"

#include <cstdint>

class ZTDataSet2;
class kvtKeyObj;
class ktyKeyObj;
class kypKeyObj;
class lgoKeyObj;
class lvaKeyObj;
class vgbKeyObj;
class wobKeyObj;

// Placeholder templates of a document template, optionally of one variant type (then only
// templates made for that type); -1 criteria take no part. By hash.
class PlhTemplateSelector : public ZTSelector2 {
public:
    explicit PlhTemplateSelector(const ZTDataSet2 &docTemplate);
    PlhTemplateSelector(const ZTDataSet2 &docTemplate, const kvtKeyObj &variantType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_template;
    int32_t m_variantType = -1;
};

// Placeholder formats of a component template (master type 3) or of a document template
// (master type 1); a criterion of 0 matches no format. By hash.
class PlhFormatSelector : public ZTSelector2 {
public:
    explicit PlhFormatSelector(const kypKeyObj &componentTemplate);
    explicit PlhFormatSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_template = -1;
    int32_t m_componentTemplate = -1;
};

// Statuses of a workflow object, deleted ones included, ordered by status.
class WorkflowObjectStatusSelector : public ZTSelector2 {
public:
    explicit WorkflowObjectStatusSelector(const wobKeyObj &workflowObject);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int16_t status = 0;

private:
    int32_t m_object;
};

// Logos of a catalogue type (0: any), in the clusters of the list (empty: any), below a logo
// (its first key list holds that logo's key) or, with the root flag alone, at the top level. By
// hash.
class LLogoSelector : public ZTSelector2 {
public:
    LLogoSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo);
    LLogoSelector(const ktyKeyObj &catalogType, const TextCriterion &filter);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    ZTKeyArr clusterKeys;
    int32_t includeDeleted = 0;
    int32_t rootFlag = 0;

private:
    int32_t m_catalogType;
    int32_t m_logo;
    TextCriterion m_filter;
};

// Logo variants by catalogue type (through their logo), logo, variant and variant type (a
// variant without a type passes every type); 0 criteria take no part. By hash.
class LogoVariantSelector : public ZTSelector2 {
public:
    LogoVariantSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant,
                        const kvtKeyObj &variantType);
    LogoVariantSelector(const ktyKeyObj &catalogType, const TextCriterion &filter);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_catalogType;
    int32_t m_logo = 0;
    int32_t m_variant = 0;
    int32_t m_variantType = 0;
    TextCriterion m_filter;
};
