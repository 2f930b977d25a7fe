// The plug-in's implementations and its new-guide and guide-value command classes registered in the
// headless host, as the plug-in's class resource gives them, so that guides can be made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace guidecommandhost {

inline void RegisterGuideCommands(hostsim::HostRuntime &rt) {
    constexpr PluginID kPluginId = 0xAD200;
    for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()})
        for (const InFactoryRecord *record = head; record; record = record->GetNext())
            if (!rt.Implementations().Contains(record->GetRecord().id))
                rt.Implementations().Add(record->GetRecord(), kPluginId);
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    EXPECT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
    for (const hostsim::ClassEdit &edit : edits)
        if (edit.cls == hostid::kClass_AD043 || edit.cls == hostid::kClass_AD04B)
            rt.Classes().Apply(edit, kPluginId);
}

} // namespace guidecommandhost
