// The remote connection: one session with the database gateway. It numbers the requests, lets
// only one request be on the way at a time, parks each response in the queue of the cursor it
// belongs to, and repeats requests or logs in again when the connection breaks. How the bytes
// travel is left to a transport class (slots 13 to 18).
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkWriter.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "db/ZTDb.h"
#include "db/remote/RemCurArr.h"
#include "db/remote/RemoteProtocol.h"
#include "db/remote/_RemResponse.h"

#include <cstddef>
#include <cstdint>

class RemoteAccess;
class ZTWriter;

// The responses of one cursor, oldest first; owns them.
class _RemRespArr : public ZTPtrArr {
public:
    ~_RemRespArr() override;
};

// The response queue of one cursor id. At most the response being read and the one being
// received are kept.
class _RemCursor : public ZTHashObj {
public:
    explicit _RemCursor(int32_t id) : m_id(id) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Hash() const override { return m_id; }

    // Prepares the slot of the next response: the one after the delivered one is reused, or a
    // new one appended.
    int32_t NextResponse(RemoteAccess *owner, _RemResponse *&out);
    // Drops the delivered response and delivers the next; SQL_DISCON when there is none.
    int32_t TakeFirstResponse(_RemResponse *&out);
    // The newest response; SQL_DISCON when there is none.
    int32_t LastResponse(_RemResponse *&out);
    // Every queued response reports the code from now on.
    void FailAll(int32_t code);

    int32_t GetId() const { return m_id; }
    int32_t GetResponseCount() const { return m_responses.GetCount(); }

private:
    int32_t m_id;
    int32_t m_delivered = 0;
    _RemRespArr m_responses;
};

class RemoteDb : public ZTDb {
public:
    static constexpr int32_t kDefaultBlockSize = 16384;

    explicit RemoteDb(SubErrHand *handler);
    // Does not end the session: callers log out first.
    ~RemoteDb() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Login(const char *database, const char *user, const char *password, const char *server) override;
    void Logout() override;
    SQLAccess *GetCursor() override;
    int32_t Disconnect() override;
    int32_t IsConnected() const override;
    void LogError(int32_t code, const char *context) override;
    void Trace(const char *text, const char *prefix) override;
    int32_t GetErrorText(int32_t nativeCode, ZTString &out) override;
    int32_t IsWideMode() const override;
    void SetWideMode(int32_t on) override;

    // Slot 13: prepares the transport from the connection's texts.
    virtual int32_t OpenTransport() = 0;
    // Slot 14
    virtual int32_t CloseTransport() = 0;
    // Slot 15: sends the request chunks.
    virtual int32_t SendRequestData(ChunkList &chunks) = 0;
    // Slot 16: finishes the request and hands out a reader of the response body.
    virtual int32_t ReceiveResponseData(ZTReader *&out) = 0;
    // Slot 17
    virtual ZTString GetDescription() const;
    // Slot 18: the transport toggles its cipher.
    virtual void SwitchEncryption();
    // Whether the transport enciphers the messages; a login is never repeated with less
    // protection than it had.
    virtual int32_t IsEncrypted() const;

    // For the cursor.
    int32_t StartStatementRequest(ZTWriter *&out, int32_t cursorId, RemoteAccess *owner);
    // Numbers and sends the request begun last. A token that is not 0 permits one reconnect
    // and is used up by it.
    int32_t SendPending(int32_t *token);
    // Delivers the next response of a cursor id; out may be null.
    int32_t ReceiveFor(int32_t cursorId, _RemResponse **out, int32_t permission);
    int32_t BeginWork();
    int32_t Commit();
    int32_t Rollback();
    int32_t IsInTransaction() const { return m_inTransaction; }
    int32_t IsTransactionLost() const { return m_transactionLost; }
    void UngetCursor(RemoteAccess *cursor);
    int32_t WriteWireText(ZTWriter &writer, const ZTString &text, int32_t raw) const;
    int32_t WriteWireWText(ZTWriter &writer, const ZTWString &text) const;
    // UTF-8 to code page 0, then the value conversion with force. A text longer than an 8-bit
    // string holds is cut and reported as SQL_TRUNCATED.
    int32_t ReadWireText(ZTReader &reader, ZTString &out, bool *truncated = nullptr) const;
    void SetBlockSize(int32_t n);

    int32_t GetSessionId() const { return m_sessionId; }
    int32_t GetRequestNumber() const { return m_requestNumber; }
    int32_t GetBlockSize() const { return m_blockSize; }
    const ZTString &GetOperation() const { return m_operation; }
    int32_t GetCursorCount() const { return m_cursors.GetCount(); }

protected:
    void SetOperation(const char *name) { m_operation = name; }
    // Traces the message text of a code followed by a suffix.
    void TraceCode(int32_t code, const char *suffix);

    int32_t m_sessionId = 0;
    int32_t m_requestNumber = 0;
    int32_t m_cursorCounter = 0;
    int32_t m_blockSize = kDefaultBlockSize;
    int32_t m_inTransaction = 0;
    ZTString m_operation;
    RemCurArr m_cursors;
    int32_t m_responsePending = 0;
    int32_t m_pendingCursor = 0;
    int16_t m_pendingOpcode = 0;
    uint8_t m_header[kRemoteHeaderSize] = {};
    ChunkList m_request;
    ZTHashTable m_queues;
    ChunkWriter m_writer;
    int32_t m_wide = 0;
    int32_t m_loginRunning = 0;
    // The session ended inside a transaction: nothing runs on a new one until the caller rolls
    // back.
    int32_t m_transactionLost = 0;

private:
    int32_t RemoteLogin();
    int32_t BeginRequest(int16_t opcode, int32_t cursorId, RemoteAccess *owner);
    int32_t SendRequest(ChunkList &chunks, int16_t opcode, int32_t tries, int32_t *token);
    int32_t ReceiveResponse(_RemResponse &response, ChunkList &chunks, int16_t opcode, int32_t tries, int32_t *token);
    // Reads the common header; the server's status mapped to a result code.
    int32_t ReadResponseHeader(_RemResponse &response, ZTString &text, ZTString &detail, int32_t &mapped);
    int32_t Continue(_RemResponse &response);
    void DropSession();
    int32_t RunSimpleRequest(int16_t opcode, int32_t permission);
    void AdvanceRequestNumber();
    _RemCursor *FindQueue(int32_t cursorId) const;
    // Starts a request list whose first chunk is the header.
    int32_t ResetChunks(ChunkList &chunks);
    void RunSessionProcedures();
};
