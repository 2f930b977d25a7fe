/*
 * Stacks saved documents, printing and output on the host model by adding one registration layer
 * to the runtime. UseHostModel runs first and UseHostOutput last, around the layer added here.
 */
#include "platform/hostsim/io/HostIO.h"

#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"

namespace hostsim {

void RegisterLifeImplementations(ImplementationTable &table);
void RegisterDocumentCommandImplementations(ImplementationTable &table);

namespace {

void RegisterIOImplementations(ImplementationTable &table) {
    RegisterLifeImplementations(table);
    RegisterPrintImplementations(table);
    RegisterDocumentCommandImplementations(table);
}

} // namespace

void UseHostIO() {
    UseHostModel();
    // The runtime gets the function rather than a filled table, so registration can run again for
    // a new table.
    HostRuntime::AddLayer(&RegisterIOImplementations);
    UseHostOutput();
}

} // namespace hostsim
