// The controller of a tree list box: it fills the tree and hears about expanding and collapsing.
// The defaults do nothing; a controller that loads on demand adds the children when a node opens.
#pragma once

#include <cstdint>

class ZTTreeLB2;

class ZTTreeLB2Controller {
public:
    ZTTreeLB2Controller() = default;
    virtual ~ZTTreeLB2Controller() = default;
    ZTTreeLB2Controller(const ZTTreeLB2Controller &) = delete;
    ZTTreeLB2Controller &operator=(const ZTTreeLB2Controller &) = delete;

    virtual void Attach(ZTTreeLB2 *) {}
    virtual void Detach(ZTTreeLB2 *) {}
    virtual void NodeExpanded(ZTTreeLB2 *, int32_t) {}
    virtual void NodeCollapsed(ZTTreeLB2 *, int32_t) {}
};
