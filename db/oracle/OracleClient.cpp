#include "db/oracle/OracleClient.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/file/WinSharedLib.h"
#include "platform/sys/Memory.h"

namespace {

// Stand-in for every entry point while the client is not bound.
template <class Fn> struct InvalidHandle;
template <class... Args> struct InvalidHandle<sword (*)(Args...)> {
    static sword Call(Args...) { return OCI_INVALID_HANDLE; }
};

constexpr OciEntryPoints kUnbound = {
    InvalidHandle<OCIEnvCreateFn>::Call,       InvalidHandle<OCITerminateFn>::Call,
    InvalidHandle<OCIHandleAllocFn>::Call,     InvalidHandle<OCIHandleFreeFn>::Call,
    InvalidHandle<OCIDescriptorAllocFn>::Call, InvalidHandle<OCIDescriptorFreeFn>::Call,
    InvalidHandle<OCILogonFn>::Call,           InvalidHandle<OCILogoffFn>::Call,
    InvalidHandle<OCIErrorGetFn>::Call,        InvalidHandle<OCITransCommitFn>::Call,
    InvalidHandle<OCITransRollbackFn>::Call,   InvalidHandle<OCIAttrGetFn>::Call,
    InvalidHandle<OCIAttrSetFn>::Call,         InvalidHandle<OCIParamGetFn>::Call,
    InvalidHandle<OCIStmtPrepareFn>::Call,     InvalidHandle<OCIBindByNameFn>::Call,
    InvalidHandle<OCIBindDynamicFn>::Call,     InvalidHandle<OCIStmtExecuteFn>::Call,
    InvalidHandle<OCIDefineByPosFn>::Call,     InvalidHandle<OCIDefineDynamicFn>::Call,
    InvalidHandle<OCIStmtFetchFn>::Call,       InvalidHandle<OCIBreakFn>::Call,
    InvalidHandle<OCILobGetLengthFn>::Call,    InvalidHandle<OCILobReadFn>::Call,
    InvalidHandle<OCILobWriteFn>::Call,
};

const char *const kLibraryName = "oci";

// The order matters only for which name is reported when several are missing.
const char *const kEntryNames[] = {
    "OCIEnvCreate",      "OCITerminate",   "OCIHandleAlloc",  "OCIHandleFree",  "OCIDescriptorAlloc",
    "OCIDescriptorFree", "OCILogon",       "OCILogoff",       "OCIErrorGet",    "OCITransCommit",
    "OCITransRollback",  "OCIAttrGet",     "OCIAttrSet",      "OCIParamGet",    "OCIStmtPrepare",
    "OCIBindByName",     "OCIBindDynamic", "OCIStmtExecute",  "OCIDefineByPos", "OCIDefineDynamic",
    "OCIStmtFetch",      "OCIBreak",       "OCILobGetLength", "OCILobRead",     "OCILobWrite",
};
constexpr int kEntryCount = sizeof(kEntryNames) / sizeof(kEntryNames[0]);
static_assert(kEntryCount == 25, "one name per entry point");

// Created by the first binding and kept, with the library it holds, until the module that holds
// this code is unloaded (the process ends, or the host unloads the plug-in).
WinSharedLib *g_library = nullptr;
OciEntryPoints g_calls = kUnbound;
bool g_bound = false;

struct ClientRelease {
    ~ClientRelease() {
        g_calls = kUnbound;
        g_bound = false;
        psys::Delete(g_library);
        g_library = nullptr;
    }
} g_release;

template <class Fn> void Take(Fn &slot, void *address) {
    slot = reinterpret_cast<Fn>(address);
}

} // namespace

int32_t BindOracleClient() {
    if (g_bound)
        return 0;
    if (!g_library) {
        g_library = psys::New<WinSharedLib>();
        if (!g_library)
            return ZTErr::ALLOCERR;
    }
    int32_t rc = g_library->Load(ZTString(kLibraryName));
    if (rc)
        return rc;
    void *found[kEntryCount];
    for (int i = 0; i < kEntryCount; ++i) {
        found[i] = g_library->GetFunction(kEntryNames[i]);
        if (!found[i])
            return ZTErr::SHLIB_FUNCNOTFOUND;
    }
    OciEntryPoints calls;
    Take(calls.OCIEnvCreate, found[0]);
    Take(calls.OCITerminate, found[1]);
    Take(calls.OCIHandleAlloc, found[2]);
    Take(calls.OCIHandleFree, found[3]);
    Take(calls.OCIDescriptorAlloc, found[4]);
    Take(calls.OCIDescriptorFree, found[5]);
    Take(calls.OCILogon, found[6]);
    Take(calls.OCILogoff, found[7]);
    Take(calls.OCIErrorGet, found[8]);
    Take(calls.OCITransCommit, found[9]);
    Take(calls.OCITransRollback, found[10]);
    Take(calls.OCIAttrGet, found[11]);
    Take(calls.OCIAttrSet, found[12]);
    Take(calls.OCIParamGet, found[13]);
    Take(calls.OCIStmtPrepare, found[14]);
    Take(calls.OCIBindByName, found[15]);
    Take(calls.OCIBindDynamic, found[16]);
    Take(calls.OCIStmtExecute, found[17]);
    Take(calls.OCIDefineByPos, found[18]);
    Take(calls.OCIDefineDynamic, found[19]);
    Take(calls.OCIStmtFetch, found[20]);
    Take(calls.OCIBreak, found[21]);
    Take(calls.OCILobGetLength, found[22]);
    Take(calls.OCILobRead, found[23]);
    Take(calls.OCILobWrite, found[24]);
    g_calls = calls;
    g_bound = true;
    return 0;
}

bool IsOracleClientBound() {
    return g_bound;
}

bool ProbeOracleClient() {
    if (g_bound)
        return true;
    WinSharedLib probe; // closes the library again when it goes
    if (probe.Load(ZTString(kLibraryName)) != 0)
        return false;
    return probe.GetFunction("OCIEnvCreate") != nullptr;
}

const OciEntryPoints &OciCalls() {
    return g_calls;
}
