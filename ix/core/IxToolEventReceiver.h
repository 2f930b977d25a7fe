// Base of the receivers that put a module's tools into the host's toolbox. The constructor
// registers the receiver with the session's tool event manager, which owns it from then on; the
// destructor unregisters it and deletes its tools.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "ix/core/IxTool.h"

#include <cstdint>
#include "ix/core/IxToolArr.h"

class IxBox;
class IxUIDRef;
class ZTWString;

class IxToolEventReceiver {
public:
    IxToolEventReceiver();
    // Slot 0.
    virtual ~IxToolEventReceiver();

    IxToolEventReceiver(const IxToolEventReceiver &) = delete;
    IxToolEventReceiver &operator=(const IxToolEventReceiver &) = delete;

    // Slot 1: adds the receiver's tools with AddTool; 0 or an error code, which stops the
    // registration at start.
    [[nodiscard]] virtual int32_t RegisterTools() = 0;
    // Slot 2: fills the box with the shape the tool draws; 0 when the tool is ready.
    [[nodiscard]] virtual int32_t PrepareTool(int32_t toolNumber, IxBox &box) = 0;
    // Slot 3: the tool has made a page item.
    virtual void ToolItemCreated(const IxUIDRef &doc, int32_t toolNumber, const IxUIDRef &item) = 0;

    // Creates the tool and appends it; 0x70019 when it cannot be created.
    [[nodiscard]] int32_t AddTool(int32_t toolNumber, int32_t resourceId, const ZTWString &name, int32_t flags,
                                  int32_t groupToolNumber);

    const IxToolArr &GetTools() const { return m_tools; }

private:
    IxToolArr m_tools;
};
