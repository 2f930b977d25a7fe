// The entry points of the stand-in Oracle client, declared from their published signatures, and
// the constants that callers pass. Used by the stand-in itself and by its tests; a back end
// declares what it calls on its own and loads the library by name.
//
// What this client does beyond the published contract, for those who test against it:
// - The connect identifier names the database file (see VeskStandinCreateDatabase).
// - In UTF-16 mode (OCI_UTF16) every text is UTF-16 and text lengths passed in are in bytes;
//   returned lengths of SQLT_CHR, SQLT_AFC and SQLT_STR values are in UTF-16 units. In 8-bit
//   mode texts are Windows-1252.
// - OCI_ATTR_DATA_SIZE is written as ub2, OCI_ATTR_PRECISION as sb2, OCI_ATTR_SCALE as sb1.
// - A NULL column sets indicator -1 and return code 1405; truncation sets return code 1406 and a
//   value too large for an integer define 1455, and the fetch returns OCI_SUCCESS_WITH_INFO.
//   Without an indicator (NULL) or return code (1406, 1455) the fetch fails with that error.
// - A select reads its first 256 rows when it runs and the rest as they are fetched; the column
//   sizes described hold the values of those first rows. A write, commit or rollback of the same
//   session first reads the rest, so the rows stay those of the select's start.
// - Sequence steps (NEXTVAL) survive a rollback; sessions on one database file wait for each
//   other's write lock up to the "busy_timeout" option.
// - OCILogoff and the end of a lost session roll back work that was not committed.
// - The LOB calls always fail: large objects are fetched as LONG and LONG RAW values.
// - Memory callbacks given to OCIEnvCreate are not used.
#pragma once

#include <cstddef>
#include <cstdint>

using sword = int32_t;
using sb1 = int8_t;
using ub1 = uint8_t;
using sb2 = int16_t;
using ub2 = uint16_t;
using sb4 = int32_t;
using ub4 = uint32_t;
using OraText = unsigned char;

struct OCIEnv;
struct OCIError;
struct OCISvcCtx;
struct OCIStmt;
struct OCIBind;
struct OCIDefine;
struct OCIParam;
struct OCISnapshot;
struct OCILobLocator;

using OCICallbackInBind = sb4 (*)(void *ictxp, OCIBind *bindp, ub4 iter, ub4 index, void **bufpp, ub4 *alenp,
                                  ub1 *piecep, void **indp);
using OCICallbackOutBind = sb4 (*)(void *octxp, OCIBind *bindp, ub4 iter, ub4 index, void **bufpp, ub4 **alenp,
                                   ub1 *piecep, void **indp, ub2 **rcodep);
using OCICallbackDefine = sb4 (*)(void *octxp, OCIDefine *defnp, ub4 iter, void **bufpp, ub4 **alenp, ub1 *piecep,
                                  void **indp, ub2 **rcodep);
using OCICallbackLobRead = sb4 (*)(void *ctxp, const void *bufp, ub4 len, ub1 piece);
using OCICallbackLobWrite = sb4 (*)(void *ctxp, void *bufp, ub4 *lenp, ub1 *piece);

#define VESK_OCI_API extern "C" __attribute__((visibility("default")))

VESK_OCI_API sword OCIEnvCreate(OCIEnv **envp, ub4 mode, const void *ctxp, void *(*malocfp)(void *, size_t),
                                void *(*ralocfp)(void *, void *, size_t), void (*mfreefp)(void *, void *),
                                size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCITerminate(ub4 mode);
VESK_OCI_API sword OCIHandleAlloc(const void *parenth, void **hndlpp, ub4 type, size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCIHandleFree(void *hndlp, ub4 type);
VESK_OCI_API sword OCIDescriptorAlloc(const void *parenth, void **descpp, ub4 type, size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCIDescriptorFree(void *descp, ub4 type);
VESK_OCI_API sword OCILogon(OCIEnv *envhp, OCIError *errhp, OCISvcCtx **svchp, const OraText *username, ub4 uname_len,
                            const OraText *password, ub4 passwd_len, const OraText *dbname, ub4 dbname_len);
VESK_OCI_API sword OCILogoff(OCISvcCtx *svchp, OCIError *errhp);
VESK_OCI_API sword OCIErrorGet(void *hndlp, ub4 recordno, OraText *sqlstate, sb4 *errcodep, OraText *bufp, ub4 bufsiz,
                               ub4 type);
VESK_OCI_API sword OCITransCommit(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
VESK_OCI_API sword OCITransRollback(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
VESK_OCI_API sword OCIAttrGet(const void *trgthndlp, ub4 trghndltyp, void *attributep, ub4 *sizep, ub4 attrtype,
                              OCIError *errhp);
VESK_OCI_API sword OCIAttrSet(void *trgthndlp, ub4 trghndltyp, void *attributep, ub4 size, ub4 attrtype,
                              OCIError *errhp);
VESK_OCI_API sword OCIParamGet(const void *hndlp, ub4 htype, OCIError *errhp, void **parmdpp, ub4 pos);
VESK_OCI_API sword OCIStmtPrepare(OCIStmt *stmtp, OCIError *errhp, const OraText *stmt, ub4 stmt_len, ub4 language,
                                  ub4 mode);
VESK_OCI_API sword OCIBindByName(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, const OraText *placeholder,
                                 sb4 placeh_len, void *valuep, sb4 value_sz, ub2 dty, void *indp, ub2 *alenp,
                                 ub2 *rcodep, ub4 maxarr_len, ub4 *curelep, ub4 mode);
VESK_OCI_API sword OCIBindDynamic(OCIBind *bindp, OCIError *errhp, void *ictxp, OCICallbackInBind icbfp, void *octxp,
                                  OCICallbackOutBind ocbfp);
VESK_OCI_API sword OCIStmtExecute(OCISvcCtx *svchp, OCIStmt *stmtp, OCIError *errhp, ub4 iters, ub4 rowoff,
                                  const OCISnapshot *snap_in, OCISnapshot *snap_out, ub4 mode);
VESK_OCI_API sword OCIDefineByPos(OCIStmt *stmtp, OCIDefine **defnp, OCIError *errhp, ub4 position, void *valuep,
                                  sb4 value_sz, ub2 dty, void *indp, ub2 *rlenp, ub2 *rcodep, ub4 mode);
VESK_OCI_API sword OCIDefineDynamic(OCIDefine *defnp, OCIError *errhp, void *octxp, OCICallbackDefine ocbfp);
VESK_OCI_API sword OCIStmtFetch(OCIStmt *stmtp, OCIError *errhp, ub4 nrows, ub2 orientation, ub4 mode);
VESK_OCI_API sword OCIBreak(void *hndlp, OCIError *errhp);
VESK_OCI_API sword OCILobGetLength(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *lenp);
VESK_OCI_API sword OCILobRead(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset, void *bufp,
                              ub4 bufl, void *ctxp, OCICallbackLobRead cbfp, ub2 csid, ub1 csfrm);
VESK_OCI_API sword OCILobWrite(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset,
                               void *bufp, ub4 buflen, ub1 piece, void *ctxp, OCICallbackLobWrite cbfp, ub2 csid,
                               ub1 csfrm);

// Control of the stand-in for tests and the demo (not part of the client interface). Each returns
// 0 on success, else the server's error number or -1 for a bad argument.
//   VeskStandinCreateDatabase: makes an engine database file whose administrator is `adminUser`.
//   VeskStandinSetOption: "decimal_separator" ("." or ","), "server_version", "sysdate_offset"
//     (seconds), "database_dir", "busy_timeout" (milliseconds a session waits for another session's
//     write lock), and "refuse_utf16" ("1": OCIEnvCreate refuses OCI_UTF16).
//   VeskStandinInjectError: the next `count` calls of `operation` ("logon", "prepare", "execute",
//     "fetch", "commit", "rollback") fail with `error` ("lost-session", "locked", "invalid-login",
//     "unique", ...); a lost session is dropped as if the server had gone.
//   VeskStandinReset: options and injected errors back to their defaults.
VESK_OCI_API int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser, const char *adminPassword);
VESK_OCI_API int32_t VeskStandinSetOption(const char *name, const char *value);
VESK_OCI_API int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count);
VESK_OCI_API void VeskStandinReset();

namespace oci {

constexpr sword OCI_SUCCESS = 0;
constexpr sword OCI_SUCCESS_WITH_INFO = 1;
constexpr sword OCI_NEED_DATA = 99;
constexpr sword OCI_NO_DATA = 100;
constexpr sword OCI_ERROR = -1;
constexpr sword OCI_INVALID_HANDLE = -2;
constexpr sword OCI_STILL_EXECUTING = -3123;
constexpr sword OCI_CONTINUE = -24200;

constexpr ub4 OCI_DEFAULT = 0;
constexpr ub4 OCI_THREADED = 1;
constexpr ub4 OCI_UTF16 = 0x4000;
constexpr ub4 OCI_NTV_SYNTAX = 1;
constexpr ub4 OCI_COMMIT_ON_SUCCESS = 0x20;
constexpr ub4 OCI_DATA_AT_EXEC = 2;
constexpr ub4 OCI_DYNAMIC_FETCH = 2;
constexpr ub2 OCI_FETCH_NEXT = 2;

constexpr ub4 OCI_HTYPE_ENV = 1;
constexpr ub4 OCI_HTYPE_ERROR = 2;
constexpr ub4 OCI_HTYPE_SVCCTX = 3;
constexpr ub4 OCI_HTYPE_STMT = 4;
constexpr ub4 OCI_HTYPE_BIND = 5;
constexpr ub4 OCI_HTYPE_DEFINE = 6;
constexpr ub4 OCI_DTYPE_LOB = 50;
constexpr ub4 OCI_DTYPE_PARAM = 53;

constexpr ub1 OCI_ONE_PIECE = 0;
constexpr ub1 OCI_FIRST_PIECE = 1;
constexpr ub1 OCI_NEXT_PIECE = 2;
constexpr ub1 OCI_LAST_PIECE = 3;

constexpr ub4 OCI_ATTR_DATA_SIZE = 1;
constexpr ub4 OCI_ATTR_DATA_TYPE = 2;
constexpr ub4 OCI_ATTR_NAME = 4;
constexpr ub4 OCI_ATTR_PRECISION = 5;
constexpr ub4 OCI_ATTR_SCALE = 6;
constexpr ub4 OCI_ATTR_ROW_COUNT = 9;
constexpr ub4 OCI_ATTR_PREFETCH_ROWS = 11;
constexpr ub4 OCI_ATTR_PREFETCH_MEMORY = 13;
constexpr ub4 OCI_ATTR_PARAM_COUNT = 18;
constexpr ub4 OCI_ATTR_STMT_TYPE = 24;

constexpr ub2 OCI_STMT_SELECT = 1;
constexpr ub2 OCI_STMT_UPDATE = 2;
constexpr ub2 OCI_STMT_DELETE = 3;
constexpr ub2 OCI_STMT_INSERT = 4;
constexpr ub2 OCI_STMT_CREATE = 5;
constexpr ub2 OCI_STMT_DROP = 6;
constexpr ub2 OCI_STMT_ALTER = 7;
constexpr ub2 OCI_STMT_BEGIN = 8;

constexpr ub2 SQLT_CHR = 1;
constexpr ub2 SQLT_INT = 3;
constexpr ub2 SQLT_FLT = 4;
constexpr ub2 SQLT_STR = 5;
constexpr ub2 SQLT_LNG = 8;
constexpr ub2 SQLT_DAT = 12;
constexpr ub2 SQLT_BIN = 23;
constexpr ub2 SQLT_LBI = 24;
constexpr ub2 SQLT_AFC = 96;

// Described data types.
constexpr ub2 TYPE_VARCHAR2 = 1;
constexpr ub2 TYPE_NUMBER = 2;
constexpr ub2 TYPE_LONG = 8;
constexpr ub2 TYPE_DATE = 12;
constexpr ub2 TYPE_RAW = 23;
constexpr ub2 TYPE_LONG_RAW = 24;
constexpr ub2 TYPE_CHAR = 96;
constexpr ub2 TYPE_CLOB = 112;
constexpr ub2 TYPE_BLOB = 113;
constexpr ub2 TYPE_TIMESTAMP = 180;

} // namespace oci
