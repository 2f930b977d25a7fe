// The proxy of the document template manager (4792); detached, there is no template.
#pragma once

#include "managers/impl/IDocTemplateMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class DocTemplateMgr : public ProxyBase<IDocTemplateMgr, DocTemplateMgr> {
public:
    using ProxyBase::ProxyBase;

    DocTemplate *GetDocTemplate(const vgbKeyObj &key, int32_t flag) override {
        return Impl() ? Impl()->GetDocTemplate(key, flag) : nullptr;
    }
};
