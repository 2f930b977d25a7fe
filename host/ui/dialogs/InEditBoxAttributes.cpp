#include "host/ui/dialogs/InEditBoxAttributes.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace in_edit_box_attributes {

// The plug-in's interface id of the companion record.
constexpr PMIID kCompanionIID = hostid::kInterface_AD026;

} // namespace in_edit_box_attributes

InterfacePtr<IEditBoxAttributes> InEditBoxAttributes::Companion() const {
    InterfacePtr<IEditBoxAttributes> companion(this, in_edit_box_attributes::kCompanionIID);
    // A boss that names this record as its own companion would pass every call back to it.
    if (companion.get() == static_cast<const IEditBoxAttributes *>(this))
        companion.reset();
    return companion;
}

void InEditBoxAttributes::SetFirstFlag(bool16 value) {
    m_firstFlag = value;
    if (InterfacePtr<IEditBoxAttributes> companion = Companion())
        companion->SetFirstFlag(value);
}

void InEditBoxAttributes::SetPointers(void *first, void *second) {
    m_firstPointer = first;
    m_secondPointer = second;
    if (InterfacePtr<IEditBoxAttributes> companion = Companion())
        companion->SetPointers(first, second);
}

void *InEditBoxAttributes::GetFirstPointer() const {
    InterfacePtr<IEditBoxAttributes> companion = Companion();
    return companion ? companion->GetFirstPointer() : m_firstPointer;
}

void *InEditBoxAttributes::GetSecondPointer() const {
    InterfacePtr<IEditBoxAttributes> companion = Companion();
    return companion ? companion->GetSecondPointer() : m_secondPointer;
}

void InEditBoxAttributes::ReadWrite(IPMStream &stream, ImplementationID) {
    // The id goes through a scratch word of the stream's integer width.
    int32_t scratch = static_cast<int32_t>(m_idValue);
    stream.XferInt32(scratch);
    m_idValue = static_cast<uint32_t>(scratch);
    stream.XferReal(m_firstReal);
    stream.XferReal(m_secondReal);
    stream.XferInt32(m_intValue);
    stream.XferInt16(m_firstFlag);
    stream.XferInt16(m_secondFlag);
    stream.XferInt16(m_thirdFlag);
}
