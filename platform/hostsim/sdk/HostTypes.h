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
#include "platform/hostsim/sdk/ScriptTypes.h"
// Draw events and their data.
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/TransformArgs.h"

// The service ids a service provider names.
using ServiceIDList = std::vector<uint32_t>;
// A save without a file type of its own.
inline constexpr uint32_t kInvalidFileTypeInfoID = 0;
