#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

// The split suggestions of the element service for a document: a first list of groups, each an
// element key followed by the catalogue-variant keys suggested for it.
class SuggestSplitVariantsProcedure : public IWebServiceProcedure {
public:
    SuggestSplitVariantsProcedure(ZTUnknown *context, const dokKeyObj &document);

    [[nodiscard]] int32_t Run() override;

    const ZTObjArr &GetGroups() const { return m_groups; }

private:
    ZTUnknown *m_context;
    dokKeyObj m_document;
    ZTObjArr m_groups;
};
