// The controller of both trees of the recipients dialog: the object tree with the one node
// the user selected.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class JobRecipientTreeCtrlData : public ZTObjTreeCtrl {
public:
    JobRecipientTreeCtrlData(ZTObjHashTable *nodes, ZTObjGroupLoader *loader) : ZTObjTreeCtrl(nodes, loader) {}

    // True with exactly one node selected; otherwise the key is -1.
    bool GetSelectedNode(ZTWString &name, int32_t &key, int32_t &kind) const;
    int32_t GetSelectedCount() const;
};
