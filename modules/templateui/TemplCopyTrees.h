// What the copy dialog's tree tabs share: the source tree rebuilt for a template, and the flat
// list of chosen objects kept in name order with the object's key as each node's tag.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/list/ZTTreeLB2Controller.h"
#include "datamodel/vgbData.h"

#include <cstdint>

class ZTBitMapRef;
class ZTWString;

class TemplCopySourceTree : public ZTObjTreeCtrl {
public:
    using ZTObjTreeCtrl::ZTObjTreeCtrl;
    // Several rows at a time, the second display switch off.
    void Attach(ZTTreeLB2 *tree) override;
    // Rebuilds unless the template is the one shown and force is 0; a failed rebuild forgets it.
    [[nodiscard]] int32_t SetSource(const vgbKeyObj &source, int32_t force);

private:
    vgbKeyObj m_shown;
};

class TemplCopyFlatList : public ZTTreeLB2Controller {
public:
    void Attach(ZTTreeLB2 *tree) override;
    void Detach(ZTTreeLB2 *tree) override;
    int32_t GetCount() const;
    void RemoveAll();
    void RemoveByTag(int32_t tag);
    ZTTreeLB2 *GetTree() const { return m_tree; }

protected:
    // Before the first greater name ignoring case (after its namesakes); nothing when the tag is
    // there.
    [[nodiscard]] int32_t InsertNode(int32_t tag, int64_t value, const ZTWString &name, const ZTBitMapRef *icon);

private:
    ZTTreeLB2 *m_tree = nullptr;
};
