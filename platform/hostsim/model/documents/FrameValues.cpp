/*
 * Stores an integer, a real and a flag on an object of the document and gives outside code one
 * static way to set them. FrameValues::Set instantiates the interface at the database's root,
 * casts it to the implementation registered here and writes all three values together. ReadWrite
 * carries the same fields to and from a stream, so its order is the stored layout.
 */
#include "platform/hostsim/model/documents/FrameValues.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace frame_values {

class FrameValueData final : public CPMUnknown<IFramePreferenceValues> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetInt() const override { return fInt; }
    double GetReal() const override { return fReal; }
    int16_t GetFlag() const override { return fFlag; }
    void Set(int32_t integer, double real, int16_t flag) {
        // Called while the fields still hold their old values; keep it ahead of the assignments.
        PreDirty();
        fInt = integer;
        fReal = real;
        fFlag = flag;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fInt);
        s.XferReal(fReal);
        // The 16-bit flag travels as 32 bits through a local, which is copied back only when
        // reading.
        int32_t flag = fFlag;
        s.XferInt32(flag);
        if (s.IsReading())
            fFlag = static_cast<int16_t>(flag);
    }

private:
    int32_t fInt = 1;
    double fReal = 0.0;
    int16_t fFlag = 0;
};

} // namespace frame_values

bool FrameValues::Set(IDataBase *db, int32_t integer, double real, int16_t flag) {
    InterfacePtr<IFramePreferenceValues> face(db ? static_cast<IFramePreferenceValues *>(db->Instantiate(
                                                       db->GetRootUID(), IFramePreferenceValues::kDefaultIID))
                                                 : nullptr);
    if (!face)
        return false;
    // Set is no override, hence the cast; it holds only while FrameValueData implements this
    // interface.
    static_cast<frame_values::FrameValueData *>(face.get())->Set(integer, real, flag);
    return true;
}

void FrameValues::Register(ImplementationTable &table) {
    table.Add(
        MakeFactoryRecord<frame_values::FrameValueData, IFramePreferenceValues>(hostid::kImpl_7F2A06, "FrameValueData"),
        0);
}

} // namespace hostsim
