/*
 * Passes a tree from one controller to the next; GetController changes only after Attach has
 * returned.
 */
#include "base/core/list/ZTTreeLB2.h"

#include "base/core/list/ZTTreeLB2Controller.h"

void ZTTreeLB2::SetController(ZTTreeLB2Controller *controller) {
    ZTTreeLB2Controller *old = m_controller;
    if (old)
        old->Detach(this);
    if (controller)
        controller->Attach(this);
    m_controller = controller;
}
