// The binding to the Oracle client library: the library "oci" is loaded on the first Oracle
// login and its 25 entry points are taken by name into one process-wide table. The connection
// and its cursors call the client only through this table.
#pragma once

#include "platform/oci/OciApi.h"

#include <cstdint>

// Signatures of the 25 entry points the back end takes from the client.
using OCIEnvCreateFn = decltype(&::OCIEnvCreate);
using OCITerminateFn = decltype(&::OCITerminate);
using OCIHandleAllocFn = decltype(&::OCIHandleAlloc);
using OCIHandleFreeFn = decltype(&::OCIHandleFree);
using OCIDescriptorAllocFn = decltype(&::OCIDescriptorAlloc);
using OCIDescriptorFreeFn = decltype(&::OCIDescriptorFree);
using OCILogonFn = decltype(&::OCILogon);
using OCILogoffFn = decltype(&::OCILogoff);
using OCIErrorGetFn = decltype(&::OCIErrorGet);
using OCITransCommitFn = decltype(&::OCITransCommit);
using OCITransRollbackFn = decltype(&::OCITransRollback);
using OCIAttrGetFn = decltype(&::OCIAttrGet);
using OCIAttrSetFn = decltype(&::OCIAttrSet);
using OCIParamGetFn = decltype(&::OCIParamGet);
using OCIStmtPrepareFn = decltype(&::OCIStmtPrepare);
using OCIBindByNameFn = decltype(&::OCIBindByName);
using OCIBindDynamicFn = decltype(&::OCIBindDynamic);
using OCIStmtExecuteFn = decltype(&::OCIStmtExecute);
using OCIDefineByPosFn = decltype(&::OCIDefineByPos);
using OCIDefineDynamicFn = decltype(&::OCIDefineDynamic);
using OCIStmtFetchFn = decltype(&::OCIStmtFetch);
using OCIBreakFn = decltype(&::OCIBreak);
using OCILobGetLengthFn = decltype(&::OCILobGetLength);
using OCILobReadFn = decltype(&::OCILobRead);
using OCILobWriteFn = decltype(&::OCILobWrite);

// The entry points, in the order they are taken from the library.
struct OciEntryPoints {
    OCIEnvCreateFn OCIEnvCreate;
    OCITerminateFn OCITerminate;
    OCIHandleAllocFn OCIHandleAlloc;
    OCIHandleFreeFn OCIHandleFree;
    OCIDescriptorAllocFn OCIDescriptorAlloc;
    OCIDescriptorFreeFn OCIDescriptorFree;
    OCILogonFn OCILogon;
    OCILogoffFn OCILogoff;
    OCIErrorGetFn OCIErrorGet;
    OCITransCommitFn OCITransCommit;
    OCITransRollbackFn OCITransRollback;
    OCIAttrGetFn OCIAttrGet;
    OCIAttrSetFn OCIAttrSet;
    OCIParamGetFn OCIParamGet;
    OCIStmtPrepareFn OCIStmtPrepare;
    OCIBindByNameFn OCIBindByName;
    OCIBindDynamicFn OCIBindDynamic;
    OCIStmtExecuteFn OCIStmtExecute;
    OCIDefineByPosFn OCIDefineByPos;
    OCIDefineDynamicFn OCIDefineDynamic;
    OCIStmtFetchFn OCIStmtFetch;
    OCIBreakFn OCIBreak;
    OCILobGetLengthFn OCILobGetLength;
    OCILobReadFn OCILobRead;
    OCILobWriteFn OCILobWrite;
};

// Loads "oci" and fills the table: 0, 0x70019, 0x7006E (library missing) or 0x7006F (an entry
// point missing; the library name and the function name are left as detail text). A failed
// binding leaves the client unbound, so the next login tries again.
int32_t BindOracleClient();
bool IsOracleClientBound();
// True when the client is bound, or when "oci" can be opened and exports OCIEnvCreate; the
// probe itself binds nothing.
bool ProbeOracleClient();

// The table. Until the client is bound every entry answers OCI_INVALID_HANDLE, so that no call
// ever reaches an entry point that was not found.
const OciEntryPoints &OciCalls();
