/*
 * Stores a colour and two 16-bit flags on document layers and reads them back. Set finds the layer
 * by database and UID, while the getters take both from an interface of the layer; the two paths
 * meet in Of, which accepts only the document layer class. A layer without a colour of its own
 * holds kInvalidUID, and ColorOf then asks the interface colour utility for the default, so the
 * answer can differ from what is stored.
 */
#include "platform/hostsim/model/documents/LayerColorFlags.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace hostsim {

namespace layer_color_flags {

// A layer nobody gave a colour shows the second interface colour, as a new layer does.
constexpr int32_t kDefaultColorIndex = 1;

class ColorFlags final : public CPMUnknown<ILayerColorState> {
public:
    using CPMUnknown::CPMUnknown;
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fColor);
        // The flags pass through 32-bit locals because XferInt32 works on a 32-bit variable. What
        // is written comes from 16-bit members, so narrowing it again on reading loses nothing.
        int32_t fourth = fFourth, fifth = fFifth;
        s.XferInt32(fourth);
        s.XferInt32(fifth);
        if (s.IsReading()) {
            fFourth = static_cast<int16_t>(fourth);
            fFifth = static_cast<int16_t>(fifth);
        }
    }
    void Set(UID color, int16_t fourth, int16_t fifth) {
        // There is no comparison with the old values here: each call announces a change, even when
        // it sets the same colour and flags.
        PreDirty();
        fColor = static_cast<int32_t>(color);
        fFourth = fourth;
        fFifth = fifth;
    }
    UID Color() const { return static_cast<UID>(fColor); }
    int16_t Fourth() const { return fFourth; }
    int16_t Fifth() const { return fFifth; }

private:
    int32_t fColor = static_cast<int32_t>(kInvalidUID);
    int16_t fFourth = 0;
    int16_t fFifth = 0;
};

ColorFlags *Of(IDataBase *db, UID layer) {
    return db && layer != kInvalidUID && db->GetClass(layer) == kDocumentLayerClass
               ? ImplAt<ColorFlags>(db, layer, ILayerColorState::kDefaultIID)
               : nullptr;
}

const ColorFlags *OfFace(const IPMUnknown *face) {
    return face ? Of(GetDataBase(face), GetUID(face)) : nullptr;
}

} // namespace layer_color_flags

bool LayerColorFlags::Set(IDataBase *document, UID layer, UID color, int16_t fourth, int16_t fifth) {
    layer_color_flags::ColorFlags *values = layer_color_flags::Of(document, layer);
    if (!values)
        return false;
    values->Set(color, fourth, fifth);
    return true;
}

UID LayerColorFlags::ColorOf(const IPMUnknown *face) {
    const layer_color_flags::ColorFlags *values = layer_color_flags::OfFace(face);
    if (!values)
        return kInvalidUID;
    // A stored colour wins; the utility below is asked only for a layer that has none.
    if (values->Color() != kInvalidUID)
        return values->Color();
    // The default is looked up at each call and not written to the layer, so asking for the colour
    // never changes the document.
    InterfacePtr<IUIColorRoutines> colors(
        static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID)));
    UIDRef color;
    if (colors)
        colors->GetColorRef(color, layer_color_flags::kDefaultColorIndex, GetDataBase(face));
    return color.GetUID();
}

int16_t LayerColorFlags::FourthFlagOf(const IPMUnknown *face) {
    const layer_color_flags::ColorFlags *values = layer_color_flags::OfFace(face);
    return values ? values->Fourth() : 0;
}

int16_t LayerColorFlags::FifthFlagOf(const IPMUnknown *face) {
    const layer_color_flags::ColorFlags *values = layer_color_flags::OfFace(face);
    // A layer whose flag is 0 and a face without a layer give the same answer, so callers cannot
    // tell them apart by this value.
    return values ? values->Fifth() : 0;
}

void LayerColorFlags::Register(ImplementationTable &table) {
    table.Add(
        MakeFactoryRecord<layer_color_flags::ColorFlags, ILayerColorState>(hostid::kImpl_7F3004, "LayerColorFlags"), 0);
}

} // namespace hostsim
