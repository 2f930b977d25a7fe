// The document template manager's interface. Only the operations that callers use so far are
// declared; the manager adds the others in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class DocTemplate;
class vgbKeyObj;

class IDocTemplateMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4792;

    // The template of the key, borrowed; null when there is none.
    virtual DocTemplate *GetDocTemplate(const vgbKeyObj &key, int32_t flag) = 0;
};
