// The payload of the plug-in's drags travels in the process's transfer buffer beside the host's
// drag data. Each drag the plug-in writes gets a new id, kept here and on the drag's item, so
// that a target takes the buffer only for the drag that wrote it: not for a drag of another
// process or an earlier, cancelled one. A drop ends the payload.
#pragma once

#include <cstdint>

class DataExchangeResponse;
class IDataObjectIterator;
class IDragDataObject;
class ZTBuffer;

class InDragPayload {
public:
    static constexpr uint16_t kFlavor = 0x5850;

    // A new id for the drag about to be written, put on the drag's item of the flavour.
    static void Begin(IDragDataObject *drag);
    // 1 when the drag carries the id of the payload in the buffer.
    static int32_t Matches(const IDragDataObject *drag);
    // After a drop: the buffer is emptied and no drag matches any more.
    static void End();
    static ZTBuffer *GetBuffer();
    // A drag of files from the desktop: the files become the payload of storage type 7 (each a
    // node key, counted from 1, and the full path) and the drag carries its id. 1 when the drag
    // carries files, whether written now or by an earlier call for the same drag.
    static int32_t TakeFiles(IDragDataObject *drag);
    static constexpr int32_t kFilesType = 7;
    // Whether a target may take the drag as the plug-in's flavour: files from the desktop come as
    // its file list.
    static DataExchangeResponse FlavorResponse(IDataObjectIterator *iterator);
};
