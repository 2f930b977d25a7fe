// The document's layers as the modules reach them: each passed on to the host's layer routines.
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/utils/IxDocUtils.h"

namespace ix_doc_utils_layers {

// Without the host no layer can be changed.
constexpr int32_t kNoHost = 0x70019;

} // namespace ix_doc_utils_layers

// Without the routine the answer is 0 and names stays as the caller passed it; it is not emptied
// here.
int32_t IxDocUtils::GetLayerNames(const IxUIDRef &doc, LBArray2 &names) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.getLayerNames ? host.getLayerNames(doc, names) : 0;
}

// The value goes to the host as given, with no range check. A missing routine gives 0x70019, which
// tells the caller that nothing was changed.
int32_t IxDocUtils::SetLayerVisible(const IxUIDRef &doc, const ZTWString &name, int16_t value) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.setLayerVisible ? host.setLayerVisible(doc, name, value) : ix_doc_utils_layers::kNoHost;
}

// A missing routine also answers 0, so without a host a layer reads as not visible.
int32_t IxDocUtils::IsLayerVisible(const IxUIDRef &doc, const ZTWString &name) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.isLayerVisible ? host.isLayerVisible(doc, name) : 0;
}

// Without a host a layer reads as unlocked, yet a change tried next still fails with 0x70019.
int32_t IxDocUtils::IsLayerLocked(const IxUIDRef &doc, const ZTWString &name) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.isLayerLocked ? host.isLayerLocked(doc, name) : 0;
}

// The list is not checked here; an empty one reaches the host too.
int32_t IxDocUtils::OrderLayers(const IxUIDRef &doc, const LBArray2 &names) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.orderLayers ? host.orderLayers(doc, names) : ix_doc_utils_layers::kNoHost;
}

// No test for an existing layer of that name is made here; the host's result decides.
int32_t IxDocUtils::CreateLayer(const IxUIDRef &doc, const ZTWString &name) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.createLayer ? host.createLayer(doc, name) : ix_doc_utils_layers::kNoHost;
}

// There is no error code to return, so an empty string stands for a missing routine; test for it
// before using the name.
ZTWString IxDocUtils::CopyLayerName(const IxUIDRef &doc, const ZTWString &name, int32_t number) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.copyLayerName ? host.copyLayerName(doc, name, number) : ZTWString();
}
