// The text wrap of a page item, with the contour path item a contour wrap follows. The contour item
// lies in the item's inner coordinates (its parent is the item, which does not list it among its
// children) and answers path geometry and geometry, so that paths, matrices and moves reach it.
#include "platform/hostsim/model/graphics/HostTextWrapContour.h"

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace text_wrap_contour {

// A new contour item under the item, starting on the item's own outline.
UID MakeContourItem(IDataBase *db, UID item) {
    if (!db || item == kInvalidUID)
        return kInvalidUID;
    const UID contour = db->NewUID(hostid::kClass_7F1342);
    if (contour == kInvalidUID)
        return kInvalidUID;
    if (Hierarchy *h = ImplAt<Hierarchy>(db, contour, IPageItemTree::kDefaultIID))
        h->SetParent(item);
    Geometry *own = ImplAt<Geometry>(db, item, IItemBoundsSpace::kDefaultIID);
    if (Geometry *g = ImplAt<Geometry>(db, contour, IItemBoundsSpace::kDefaultIID))
        g->Set(own ? own->GetInnerBounds() : PMRect(), PMMatrix());
    InterfacePtr<IItemPathPoints> from(
        static_cast<IItemPathPoints *>(db->Instantiate(item, IItemPathPoints::kDefaultIID)));
    InterfacePtr<IItemPathPoints> to(
        static_cast<IItemPathPoints *>(db->Instantiate(contour, IItemPathPoints::kDefaultIID)));
    for (int32_t i = 0; from && to && i < from->GetPathCount(); ++i) {
        const int32_t path = to->NewPath(8);
        for (int32_t j = 0; j < from->GetPointCount(i); ++j)
            to->AddPoint(path, from->GetPathPoint(i, j));
        from->IsPathOpen(i) ? to->EndPath(path) : to->EndClosedPath(path);
    }
    return contour;
}

class PageItemTextWrap final : public CPMUnknown<IItemTextWrap> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t HasWrap() const override { return fOptions[0] != 0 ? 1 : 0; }
    void GetContourItemUID(UID &uid) const override { uid = fContour; }
    int16_t GetWrapMode() const override { return fOptions[0]; }
    // A wrap that is set gets its contour item the first time.
    void SetWrapMode(int16_t value, int32_t) override {
        Set(fOptions[0], value);
        if (value != 0 && fContour == kInvalidUID)
            Set(fContour, MakeContourItem(::GetDataBase(this), ::GetUID(this)));
    }
    int16_t GetWrapForm() const override { return fOptions[1]; }
    void SetWrapForm(int16_t value) override { Set(fOptions[1], value); }
    void SetWrapMargin(int32_t index, double value) override {
        if (index >= 0 && index < 4)
            Set(fMargins[index], value);
    }
    void GetWrapMargin(double &value, int32_t index, int32_t) const override {
        value = index >= 0 && index < 4 ? fMargins[index] : 0.0;
    }
    int16_t GetWrapInverted() const override { return fOptions[3]; }
    void SetWrapInverted(int16_t value) override { Set(fOptions[3], value); }
    int16_t GetWrapSide() const override { return fOptions[2]; }
    void SetWrapSide(int16_t value) override { Set(fOptions[2], value); }
    void ReadWrite(IPMStream &s, ImplementationID) {
        for (int16_t &option : fOptions)
            s.XferInt16(option);
        for (double &margin : fMargins)
            s.XferReal(margin);
        auto contour = static_cast<int32_t>(fContour);
        s.XferInt32(contour);
        fContour = static_cast<UID>(contour);
    }

private:
    template <class T> void Set(T &field, T value) {
        PreDirty();
        field = value;
    }
    int16_t fOptions[4] = {};
    double fMargins[4] = {};
    UID fContour = kInvalidUID;
};

} // namespace text_wrap_contour

void RegisterTextWrapContourImplementations(ImplementationTable &table) {
    table.Add(
        MakeFactoryRecord<text_wrap_contour::PageItemTextWrap, IItemTextWrap>(hostid::kImpl_7F1343, "PageItemTextWrap"),
        0);
}

} // namespace hostsim
