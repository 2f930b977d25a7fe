#include "host/ui/registry/InPlugInRegistry.h"

#include "host/ui/registry/InFactoryRecord.h"

namespace in_plugin_registry {

// The plug-in's classes. The session carries the plug-in's session data, UI data and idle task; the
// start-up service's class carries the service and the application observer; the start-up command
// has its own class.
constexpr const char kClasses[] = "addin 0x7F0001\n"
                                  "    interface 0xAD021 implementation 0xAD080\n"
                                  "    interface 0xAD032 implementation 0xAD098\n"
                                  "    interface 0xAD008 implementation 0xAD043\n"
                                  "class 0xAD1F0 InStartupShutdownBoss\n"
                                  "    interface 0x7F1001 implementation 0xAD044\n"
                                  "    interface 0x11A implementation 0xAD059\n"
                                  "class 0xAD029 InStartupCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD05F\n"
                                  // The command that carries a framework command; every document
                                  // carries the document observer and the command observer.
                                  "class 0xAD028 InCommandCmdBoss\n"
                                  "    interface 0x7F1002 implementation 0xAD05D\n"
                                  "    interface 0xAD014 implementation 0xAD05E\n"
                                  "    interface 0x1004 implementation 0x7F0109\n"
                                  "addin 0x7F0003\n"
                                  "    interface 0xAD00A implementation 0xAD049\n"
                                  "    interface 0xAD029 implementation 0xAD090\n";

} // namespace in_plugin_registry

const char *InPlugInClassResource() {
    return in_plugin_registry::kClasses;
}

InPlugInResources InPlugInRegistry() {
    InPlugInResources resources;
    resources.registerImplementations = &InFactoryRecord::RegisterAll;
    resources.classResource = &InPlugInClassResource;
    return resources;
}
