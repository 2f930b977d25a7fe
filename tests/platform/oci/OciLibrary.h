// Loads the stand-in client the way a back end does: the shared object by name, every entry
// point by dlsym.
#pragma once

#include "platform/oci/OciStandin.h"

#include <dlfcn.h>

#include <string>

// Opens a shared object by path at run time and keeps one typed pointer per entry point, so code
// that uses the struct needs no link dependency on the client. The constructor does all the work
// and reports through two fields instead of throwing: a null handle means the object did not load,
// a non-empty missing means it loaded but lacks a symbol. Check both, handle first, before calling
// through a pointer.
struct OciLibrary {
// One list drives both the member declarations and the lookups below, so a name added here gets
// its pointer and its dlsym call together. The name must also be declared in OciStandin.h, because
// the member's type is taken from that declaration.
#define VESK_OCI_FUNCTIONS(X)                                                                                          \
    X(OCIEnvCreate)                                                                                                    \
    X(OCITerminate)                                                                                                    \
    X(OCIHandleAlloc)                                                                                                  \
    X(OCIHandleFree)                                                                                                   \
    X(OCIDescriptorAlloc)                                                                                              \
    X(OCIDescriptorFree)                                                                                               \
    X(OCILogon)                                                                                                        \
    X(OCILogoff)                                                                                                       \
    X(OCIErrorGet)                                                                                                     \
    X(OCITransCommit)                                                                                                  \
    X(OCITransRollback)                                                                                                \
    X(OCIAttrGet)                                                                                                      \
    X(OCIAttrSet)                                                                                                      \
    X(OCIParamGet)                                                                                                     \
    X(OCIStmtPrepare)                                                                                                  \
    X(OCIBindByName)                                                                                                   \
    X(OCIBindDynamic)                                                                                                  \
    X(OCIStmtExecute)                                                                                                  \
    X(OCIDefineByPos)                                                                                                  \
    X(OCIDefineDynamic)                                                                                                \
    X(OCIStmtFetch)                                                                                                    \
    X(OCIBreak)                                                                                                        \
    X(OCILobGetLength)                                                                                                 \
    X(OCILobRead)                                                                                                      \
    X(OCILobWrite)                                                                                                     \
    X(VeskStandinCreateDatabase)                                                                                       \
    X(VeskStandinSetOption)                                                                                            \
    X(VeskStandinInjectError)                                                                                          \
    X(VeskStandinReset)

// For OCILogon this gives a member named OCILogon with the type of a pointer to the global
// function. The leading :: picks the global declaration, not the member of the same name, and
// decltype does not evaluate its operand, so no reference to the function reaches the linker.
#define VESK_OCI_MEMBER(name) decltype(&::name) name = nullptr;
    VESK_OCI_FUNCTIONS(VESK_OCI_MEMBER)
#undef VESK_OCI_MEMBER

    void *handle = nullptr;
    // Also empty when the library did not load at all, so an empty value means success only
    // together with a non-null handle.
    std::string missing; // the first entry point the library lacks

    // The library stays loaded for the whole test run, as the back end keeps it.
    explicit OciLibrary(const char *path) {
        // RTLD_NOW makes a library with unresolved symbols fail here and not at some later call.
        // RTLD_LOCAL keeps its names from serving libraries loaded afterwards.
        handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        // Every pointer is still null at this point and missing is empty.
        if (!handle)
            return;
// Inside the constructor the bare name means the member, while #name is the text given to dlsym. A
// failed lookup does not stop the others: with OCIBreak and OCILobRead both absent, missing reads
// OCIBreak and the remaining pointers are still filled.
#define VESK_OCI_LOOKUP(name)                                                                                          \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, #name));                                                     \
    if (!name && missing.empty())                                                                                      \
        missing = #name;
        VESK_OCI_FUNCTIONS(VESK_OCI_LOOKUP)
#undef VESK_OCI_LOOKUP
    }
};
