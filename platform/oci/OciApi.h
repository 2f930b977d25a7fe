// The Oracle Call Interface as the client library publishes it: types, handles, constants and
// the entry points with their signatures, as far as the system calls them. Declarations only.
// The Oracle back end includes this and takes every entry point by name from the library it
// loads at run time; the stand-in client in this folder defines them, so both sides are held
// to the same signatures by the compiler.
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

// Opaque handles of the client.
struct OCIEnv;
// Being separate incomplete types, these cannot be mixed up without a compiler error; calls that
// take void * lose that check and need the type number instead.
struct OCIError;
struct OCISvcCtx;
struct OCIStmt;
struct OCIBind;
struct OCIDefine;
struct OCIParam;
struct OCISnapshot;
struct OCILobLocator;

// Statuses.
constexpr sword OCI_SUCCESS = 0;
// The call did its work and left a diagnostic to read, so a test for OCI_SUCCESS alone would take
// it for a failure.
constexpr sword OCI_SUCCESS_WITH_INFO = 1;
constexpr sword OCI_NEED_DATA = 99;
// Ends a fetch, but the last batch may still hold rows: 25 rows fetched 10 at a time give
// OCI_NO_DATA on the third call, with 5 rows delivered.
constexpr sword OCI_NO_DATA = 100;
constexpr sword OCI_ERROR = -1;
constexpr sword OCI_INVALID_HANDLE = -2;
// Seen on non-blocking connections; the same call is repeated until it returns something else.
constexpr sword OCI_STILL_EXECUTING = -3123;
// Returned by the callbacks below to let the transfer go on.
constexpr sword OCI_CONTINUE = -24200;

// Modes.
constexpr ub4 OCI_DEFAULT = 0;
constexpr ub4 OCI_THREADED = 1;
// Combined with OCI_THREADED by a bitwise or, giving 0x4001. Texts are then UTF-16 although the
// parameters stay OraText *, and their lengths still count bytes.
constexpr ub4 OCI_UTF16 = 0x4000;
// Goes into the language parameter of OCIStmtPrepare, not into a mode, so sharing the value 1 with
// OCI_THREADED does no harm.
constexpr ub4 OCI_NTV_SYNTAX = 1;
constexpr ub4 OCI_COMMIT_ON_SUCCESS = 0x20;
// Equal in value to OCI_DYNAMIC_FETCH but used for binds, with OCIBindDynamic supplying the
// callbacks; the other is for defines, with OCIDefineDynamic.
constexpr ub4 OCI_DATA_AT_EXEC = 2;
constexpr ub4 OCI_DYNAMIC_FETCH = 2;
constexpr ub2 OCI_FETCH_NEXT = 2;

// Handle and descriptor types.
constexpr ub4 OCI_HTYPE_ENV = 1;
constexpr ub4 OCI_HTYPE_ERROR = 2;
constexpr ub4 OCI_HTYPE_SVCCTX = 3;
constexpr ub4 OCI_HTYPE_STMT = 4;
constexpr ub4 OCI_HTYPE_BIND = 5;
constexpr ub4 OCI_HTYPE_DEFINE = 6;
// Descriptor numbers do not overlap the handle numbers above, so a single ub4 can tell both kinds
// apart.
constexpr ub4 OCI_DTYPE_LOB = 50;
constexpr ub4 OCI_DTYPE_PARAM = 53;

// Pieces of piecewise transfers.
constexpr ub1 OCI_ONE_PIECE = 0;
// A value in several pieces runs first, next as often as needed, last; one that fits whole uses
// OCI_ONE_PIECE.
constexpr ub1 OCI_FIRST_PIECE = 1;
constexpr ub1 OCI_NEXT_PIECE = 2;
constexpr ub1 OCI_LAST_PIECE = 3;

// Attributes.
constexpr ub4 OCI_ATTR_DATA_SIZE = 1;
constexpr ub4 OCI_ATTR_DATA_TYPE = 2;
// Yields a pointer to the text and its length through sizep; the length must be used, as no
// closing zero is promised.
constexpr ub4 OCI_ATTR_NAME = 4;
constexpr ub4 OCI_ATTR_PRECISION = 5;
constexpr ub4 OCI_ATTR_SCALE = 6;
constexpr ub4 OCI_ATTR_ROW_COUNT = 9;
constexpr ub4 OCI_ATTR_PREFETCH_ROWS = 11;
constexpr ub4 OCI_ATTR_PREFETCH_MEMORY = 13;
constexpr ub4 OCI_ATTR_PARAM_COUNT = 18;
constexpr ub4 OCI_ATTR_STMT_TYPE = 24;
// Counts the latest fetch only, whereas OCI_ATTR_ROW_COUNT adds up over all fetches of a query.
constexpr ub4 OCI_ATTR_ROWS_FETCHED = 197;

// Statement types of OCI_ATTR_STMT_TYPE.
constexpr ub2 OCI_STMT_SELECT = 1;
constexpr ub2 OCI_STMT_UPDATE = 2;
constexpr ub2 OCI_STMT_DELETE = 3;
constexpr ub2 OCI_STMT_INSERT = 4;
constexpr ub2 OCI_STMT_CREATE = 5;
constexpr ub2 OCI_STMT_DROP = 6;
constexpr ub2 OCI_STMT_ALTER = 7;
constexpr ub2 OCI_STMT_BEGIN = 8;

// External data types.
constexpr ub2 SQLT_CHR = 1;
constexpr ub2 SQLT_NUM = 2;
constexpr ub2 SQLT_INT = 3;
constexpr ub2 SQLT_FLT = 4;
// Zero-terminated, unlike SQLT_CHR, whose length comes from the size or length arguments.
constexpr ub2 SQLT_STR = 5;
constexpr ub2 SQLT_LNG = 8;
// Seven bytes, with century and year each stored plus 100: 2024 begins with 120, 124.
constexpr ub2 SQLT_DAT = 12;
constexpr ub2 SQLT_BIN = 23;
constexpr ub2 SQLT_LBI = 24;
constexpr ub2 SQLT_AFC = 96;

// Callbacks of piecewise binds and defines.
using OCICallbackInBind = sb4 (*)(void *ictxp, OCIBind *bindp, ub4 iter, ub4 index, void **bufpp, ub4 *alenp,
                                  ub1 *piecep, void **indp);
using OCICallbackOutBind = sb4 (*)(void *octxp, OCIBind *bindp, ub4 iter, ub4 index, void **bufpp, ub4 **alenp,
                                   ub1 *piecep, void **indp, ub2 **rcodep);
using OCICallbackDefine = sb4 (*)(void *octxp, OCIDefine *defnp, ub4 iter, void **bufpp, ub4 **alenp, ub1 *piecep,
                                  void **indp, ub2 **rcodep);
using OCICallbackLobRead = sb4 (*)(void *ctxp, const void *bufp, ub4 len, ub1 piece);
using OCICallbackLobWrite = sb4 (*)(void *ctxp, void *bufp, ub4 *lenp, ub1 *piece);

// Exported with default visibility, so that a library built with hidden symbols still exports
// its definitions.
#define VESK_OCI_API extern "C" __attribute__((visibility("default")))

// Comes before the other handle calls, since the environment is their parent.
VESK_OCI_API sword OCIEnvCreate(OCIEnv **envp, ub4 mode, const void *ctxp, void *(*malocfp)(void *, size_t),
                                void *(*ralocfp)(void *, void *, size_t), void (*mfreefp)(void *, void *),
                                size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCITerminate(ub4 mode);
VESK_OCI_API sword OCIHandleAlloc(const void *parenth, void **hndlpp, ub4 type, size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCIHandleFree(void *hndlp, ub4 type);
VESK_OCI_API sword OCIDescriptorAlloc(const void *parenth, void **descpp, ub4 type, size_t xtramem_sz, void **usrmempp);
VESK_OCI_API sword OCIDescriptorFree(void *descp, ub4 type);
// Makes the service context itself, so OCILogoff releases it and not OCIHandleFree.
VESK_OCI_API sword OCILogon(OCIEnv *envhp, OCIError *errhp, OCISvcCtx **svchp, const OraText *username, ub4 uname_len,
                            const OraText *password, ub4 passwd_len, const OraText *dbname, ub4 dbname_len);
VESK_OCI_API sword OCILogoff(OCISvcCtx *svchp, OCIError *errhp);
// Records count from 1; callers raise recordno until OCI_NO_DATA to collect them all.
VESK_OCI_API sword OCIErrorGet(void *hndlp, ub4 recordno, OraText *sqlstate, sb4 *errcodep, OraText *bufp, ub4 bufsiz,
                               ub4 type);
VESK_OCI_API sword OCITransCommit(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
VESK_OCI_API sword OCITransRollback(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
// Writes through an untyped pointer, so the variable must have the attribute's own width: ub2 for
// OCI_ATTR_STMT_TYPE, ub4 for OCI_ATTR_PARAM_COUNT.
VESK_OCI_API sword OCIAttrGet(const void *trgthndlp, ub4 trghndltyp, void *attributep, ub4 *sizep, ub4 attrtype,
                              OCIError *errhp);
VESK_OCI_API sword OCIAttrSet(void *trgthndlp, ub4 trghndltyp, void *attributep, ub4 size, ub4 attrtype,
                              OCIError *errhp);
// Positions run from 1 to OCI_ATTR_PARAM_COUNT, and each descriptor obtained is freed with
// OCIDescriptorFree.
VESK_OCI_API sword OCIParamGet(const void *hndlp, ub4 htype, OCIError *errhp, void **parmdpp, ub4 pos);
VESK_OCI_API sword OCIStmtPrepare(OCIStmt *stmtp, OCIError *errhp, const OraText *stmt, ub4 stmt_len, ub4 language,
                                  ub4 mode);
// The buffers are read at execute, not here, so they must stay valid until then. An indicator of
// -1 binds a null.
VESK_OCI_API sword OCIBindByName(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, const OraText *placeholder,
                                 sb4 placeh_len, void *valuep, sb4 value_sz, ub2 dty, void *indp, ub2 *alenp,
                                 ub2 *rcodep, ub4 maxarr_len, ub4 *curelep, ub4 mode);
VESK_OCI_API sword OCIBindDynamic(OCIBind *bindp, OCIError *errhp, void *ictxp, OCICallbackInBind icbfp, void *octxp,
                                  OCICallbackOutBind ocbfp);
// For a query, iters 0 executes without fetching; other statements need at least 1.
VESK_OCI_API sword OCIStmtExecute(OCISvcCtx *svchp, OCIStmt *stmtp, OCIError *errhp, ub4 iters, ub4 rowoff,
                                  const OCISnapshot *snap_in, OCISnapshot *snap_out, ub4 mode);
// Each fetch writes into these buffers, so they must live until the last one.
VESK_OCI_API sword OCIDefineByPos(OCIStmt *stmtp, OCIDefine **defnp, OCIError *errhp, ub4 position, void *valuep,
                                  sb4 value_sz, ub2 dty, void *indp, ub2 *rlenp, ub2 *rcodep, ub4 mode);
VESK_OCI_API sword OCIDefineDynamic(OCIDefine *defnp, OCIError *errhp, void *octxp, OCICallbackDefine ocbfp);
VESK_OCI_API sword OCIStmtFetch(OCIStmt *stmtp, OCIError *errhp, ub4 nrows, ub2 orientation, ub4 mode);
VESK_OCI_API sword OCIBreak(void *hndlp, OCIError *errhp);
VESK_OCI_API sword OCILobGetLength(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *lenp);
// Offsets count from 1, and amtp returns the amount actually read.
VESK_OCI_API sword OCILobRead(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset, void *bufp,
                              ub4 bufl, void *ctxp, OCICallbackLobRead cbfp, ub2 csid, ub1 csfrm);
VESK_OCI_API sword OCILobWrite(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset,
                               void *bufp, ub4 buflen, ub1 piece, void *ctxp, OCICallbackLobWrite cbfp, ub2 csid,
                               ub1 csfrm);
