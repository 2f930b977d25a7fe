/*
 * Gives typed function pointers for the Oracle client, so that the client can be called through a
 * table of pointers. The pointer types are derived from the client header's own declarations, so a
 * call with wrong arguments fails to compile. The struct groups one pointer per function, and the
 * cursor code calls through its members.
 */
#pragma once

#include "platform/oci/OciApi.h"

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
    // Each member bears the name of the client function, so a call through the struct reads like a
    // direct one; the leading :: in the types above refers to the global declarations.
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
    // The text length is counted in bytes, so UTF-16 callers pass twice the number of units.
    OCIStmtPrepareFn OCIStmtPrepare;
    OCIBindByNameFn OCIBindByName;
    OCIBindDynamicFn OCIBindDynamic;
    OCIStmtExecuteFn OCIStmtExecute;
    OCIDefineByPosFn OCIDefineByPos;
    OCIDefineDynamicFn OCIDefineDynamic;
    // Called with a row count of 0, it cancels an open cursor.
    OCIStmtFetchFn OCIStmtFetch;
    OCIBreakFn OCIBreak;
    OCILobGetLengthFn OCILobGetLength;
    OCILobReadFn OCILobRead;
    OCILobWriteFn OCILobWrite;
};
