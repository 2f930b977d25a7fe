/*
 * Ties the plug-in's shared transfer buffer to one drag by an id kept both in the session settings
 * and on the drag's item. Begin issues the id, Matches compares the two copies, and End clears the
 * id and releases the buffer. A desktop file drag enters through FlavorResponse or TakeFiles,
 * which writes the file list into the buffer and then calls Begin, so repeated queries during the
 * same drag find the payload already there.
 */
#include "host/ui/dialogs/InDragPayload.h"

#include <random>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IxPluginImpl.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/sys/FileSystem.h"

namespace in_drag_payload {

// Ids differ between processes (a random start) and between the drags of one.
int64_t NextId() {
    // The mask clears the sign bit and the low 20 bits, so the start is not negative and the first
    // id ends in 0x00001.
    static int64_t next = [] {
        std::random_device device;
        const uint64_t high = (uint64_t(device()) << 32) | device();
        return int64_t(high & 0x7FFFFFFFFFF00000ull);
    }();
    ++next;
    // 0 is skipped because the settings use it for no payload.
    return next == 0 ? ++next : next;
}

// The files of a desktop drag as the plug-in's windows read a file list: the count, then each
// entry's key and path.
class FilesRecord final : public IxStorageData {
public:
    explicit FilesRecord(const IDragDataObject &drag) : IxStorageData(InDragPayload::kFilesType), m_drag(drag) {}
    int32_t WriteMembers(IxWriter &writer) override {
        const int32_t count = m_drag.CountFiles();
        int32_t rc = writer.WriteInt(count);
        // The first failed write ends the loop and its code is returned; no files gives just the
        // count 0.
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            // The host's path in the plug-in's own form (a mapped drive), as a chosen file comes.
            const std::string path = m_drag.GetFile(i).GetPath();
            std::u16string text;
            const ZTWString entry = psys::MapToWindowsPath(path, text)
                                        ? ZTWString(text.c_str(), static_cast<int32_t>(text.size()))
                                        : ZTWStringFromUTF8(ZTString(path.c_str()));
            rc = writer.WriteInt(i + 1);
            rc = rc ? rc : writer.WriteWString(entry);
        }
        return rc;
    }

private:
    const IDragDataObject &m_drag;
};

} // namespace in_drag_payload

void InDragPayload::Begin(IDragDataObject *drag) {
    IxSettings().dragPayload = in_drag_payload::NextId();
    if (drag)
        drag->SetItemTag(kFlavor, IxSettings().dragPayload);
}

int32_t InDragPayload::Matches(const IDragDataObject *drag) {
    // The test against 0 keeps a drag whose tag reads 0 from matching after End.
    return drag && IxSettings().dragPayload != 0 && drag->GetItemTag(kFlavor) == IxSettings().dragPayload ? 1 : 0;
}

void InDragPayload::End() {
    IxSettings().dragPayload = 0;
    if (ZTBuffer *buffer = GetBuffer())
        buffer->Release();
}

ZTBuffer *InDragPayload::GetBuffer() {
    return IxPluginImpl::GetSharedBuffer();
}

int32_t InDragPayload::TakeFiles(IDragDataObject *drag) {
    if (!drag || drag->CountFiles() <= 0)
        return 0;
    if (Matches(drag))
        return 1;
    in_drag_payload::FilesRecord files(*drag);
    IxStorageWriter writer(GetBuffer());
    // The id is issued only after a complete write, so a failed one leaves this drag without a new
    // tag.
    if (writer.Write(files) != 0)
        return 0;
    Begin(drag);
    return 1;
}

DataExchangeResponse InDragPayload::FlavorResponse(IDataObjectIterator *iterator) {
    // Asking has a side effect: a file drag is written to the buffer here, before any drop.
    return TakeFiles(iterator->GetDragData()) ? DataExchangeResponse(1, kFlavor, 0, 0)
                                              : iterator->FlavorExistsWithPriorityInAllObjects(kFlavor);
}
