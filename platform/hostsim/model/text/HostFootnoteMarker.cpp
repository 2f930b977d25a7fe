/*
 * Keeps a marker for each footnote and gives a new footnote the one chosen beforehand.
 * SetNewFootnoteMarker puts the choice into a variable shared by the whole process, and
 * GiveNewMarker copies it into the footnote's own data, which is saved. The builder's setting, the
 * setter and reading from a stream all go through Valid, so that a stored marker is 0 or one
 * UTF-16 unit.
 */
#include "platform/hostsim/model/text/HostFootnoteMarker.h"

#include <string>

#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace host_footnote_marker {

int32_t g_newMarker = 0;

// A marker is one UTF-16 unit; anything else counts as none.
int32_t Valid(int32_t marker) {
    // 0x2A stays 0x2A, while -1 and 0x1F600, which needs two units, both become 0.
    return marker > 0 && marker <= 0xFFFF ? marker : 0;
}

class FootnoteMarker final : public CPMUnknown<IFootnoteMarkerData> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetMarker(int32_t) const override { return fMarker; }
    PMString GetMarkerText(int32_t) const override {
        return fMarker == 0 ? PMString() : PMString(std::u16string(1, static_cast<char16_t>(fMarker)));
    }
    void SetMarker(int32_t marker) override {
        PreDirty();
        fMarker = Valid(marker);
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fMarker);
        // A value read from the stream is checked too, since GetMarkerText narrows it to char16_t
        // and would cut a larger one short.
        if (s.IsReading())
            fMarker = Valid(fMarker);
    }

private:
    int32_t fMarker = 0;
};

} // namespace host_footnote_marker

void HostFootnoteMarker::SetNewFootnoteMarker(int32_t marker) {
    host_footnote_marker::g_newMarker = host_footnote_marker::Valid(marker);
}

int32_t HostFootnoteMarker::GetNewFootnoteMarker() {
    return host_footnote_marker::g_newMarker;
}

void HostFootnoteMarker::GiveNewMarker(IDataBase *db, UID footnote) {
    using namespace host_footnote_marker;
    // Anything but a live footnote is passed over without an error.
    if (!db || footnote == kInvalidUID || !db->IsValidUID(footnote) || db->GetClass(footnote) != kFootnoteClass)
        return;
    if (FootnoteMarker *marker = ImplAt<FootnoteMarker>(db, footnote, IFootnoteMarkerData::kDefaultIID))
        marker->SetMarker(g_newMarker);
}

void RegisterFootnoteMarkerImplementations(ImplementationTable &table) {
    using namespace host_footnote_marker;
    table.Add(MakeFactoryRecord<FootnoteMarker, IFootnoteMarkerData>(hostid::kImpl_7F2600, "FootnoteMarker"), 0);
}

} // namespace hostsim
