// Faults of the code that uses the host (a release below zero, an object still held when its
// database closes). Tests install a handler that fails the test that caused it.
#pragma once

#include <functional>
#include <string>

namespace hostsim {

using FaultHandler = std::function<void(const std::string &)>;

// Installs a handler and answers the one before; without one a fault is printed and aborts.
FaultHandler SetFaultHandler(FaultHandler handler);
void ReportFault(const std::string &text);

} // namespace hostsim
