/*
 * Keeps one process-wide record of the front view and its pasteboard origin; Set replaces both
 * together, the getters read them, and before a first Set the view is null.
 */
#include "platform/hostsim/model/documents/HostFrontView.h"

namespace hostsim {

namespace {

struct FrontView {
    IControlView *view = nullptr;
    PMPoint origin;
};

FrontView &Front() {
    static FrontView front;
    return front;
}

} // namespace

void HostFrontView::Set(IControlView *view, const PMPoint &pasteboardOriginOnScreen) {
    Front().view = view;
    Front().origin = pasteboardOriginOnScreen;
}

IControlView *HostFrontView::GetView() {
    return Front().view;
}

PMPoint HostFrontView::GetOrigin() {
    return Front().origin;
}

} // namespace hostsim
