// The value types every generated interface may use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/FactoryRecord.h"
#include "platform/hostsim/sdk/IActionStateList.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/LinkResourceQuery.h"
#include "platform/hostsim/sdk/LazyNotificationData.h"
#include "platform/hostsim/sdk/PaletteRef.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/URI.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/hostsim/sdk/IdleTask.h"
#include "platform/hostsim/sdk/HostDrawingTypes.h"
#include "platform/hostsim/sdk/CursorSpec.h"
#include "platform/hostsim/sdk/DragDrop.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/ScriptTypes.h"
// Draw events and their data.
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/TransformArgs.h"
#include "platform/hostsim/sdk/AttributeListEntry.h"
// Tables: grid positions, spans, areas and ranges.
#include "platform/hostsim/sdk/TableTypes.h"
// The tracker base that ITracker hands out.
#include "platform/hostsim/sdk/CTracker.h"
// The broadcast data of a selection change.
#include "platform/hostsim/sdk/SelectionBroadcast.h"
// What a new text variable is made from.
#include "platform/hostsim/sdk/AddVariableInfo.h"

// The service ids a service provider names.
using ServiceIDList = std::vector<uint32_t>;
// A save without a file type of its own.
inline constexpr uint32_t kInvalidFileTypeInfoID = 0;

// Output: the draw-options record a workspace keeps as a whole (four 32-bit values, one 64-bit
// value and one 32-bit value; their meaning is the host's). A plain record: it holds what its
// maker puts in it.
struct DrawOptionsRecord {
    int32_t first;
    int32_t second;
    int32_t third;
    int32_t fourth;
    int64_t fifth;
    int32_t sixth;
    bool operator==(const DrawOptionsRecord &) const = default;
};

// Documents: what a document's plug-in list (0x150) tells of one plug-in: a name, four integers,
// three further texts and an integer. The fourth integer is nonzero when the document depends on
// the plug-in.
struct PlugInEntryRecord {
    PMString name;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    int32_t fourth = 0;
    PMString fifth;
    PMString sixth;
    PMString seventh;
    int32_t eighth = 0;
};
