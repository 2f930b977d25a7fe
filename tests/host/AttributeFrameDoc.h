// A document with one frame and a red swatch, the host running with the recording plug-in: what
// the attribute writer tests put values onto and read them back from. The writer and maker slots
// a test needs go into a base listed before this one, so that they are filled before the host starts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace hosttest {

struct AttributeFrameDoc {
    explicit AttributeFrameDoc(const std::string &name) : db(host.NewDocument(name)) {}

    testsupport::HostDriver host;
    HostSlots slots;
    RecordingPlugin plugin;
    IDataBase *db;
    UID frame = host.Frame(db, host.LayerOf(db), PMRect(10, 10, 110, 60));
    UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});

    IxUIDRef Item() const { return UIDRefToIxUIDRef(UIDRef(db, frame)); }
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(db); }
    hostsim::GraphicValue Value(ClassID cls) const {
        hostsim::GraphicValue v;
        EXPECT_TRUE(hostsim::ReadGraphicValue(db, frame, cls, v));
        return v;
    }
};

} // namespace hosttest
