// The bind records of a Sybase result: one per column, all bound to one shared value buffer that
// the array owns, and the writer that puts bytes as hexadecimal digits into a caller's memory.
#pragma once

#include "base/core/container/ZTDynArr.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

struct OutBind {
    int32_t type;      // the client-library datatype the column is read as
    int32_t bindType;  // the datatype used for binding
    int32_t length;    // bytes reserved in the value buffer; 0: not bound
    int32_t scale;     // from the column description
    int32_t precision; // from the column description
    int32_t copiedLength;
    int16_t indicator; // 0 value present, -1 NULL, above 0 truncated
    int16_t reserved;
    char *data;     // the column's place in the value buffer, null when not bound
    ZTString *name; // owned; null when the description gave none
};

class _OutBArr : public ZTDynArr {
public:
    _OutBArr() : ZTDynArr(sizeof(OutBind), 0) {}
    ~_OutBArr() override;
};

class OutBindArr : public _OutBArr {
public:
    OutBindArr() = default;
    ~OutBindArr() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // Appends a record whose type and bind type are `type`; 0x70019 when the name cannot be copied.
    int32_t AddColumn(int32_t type, int32_t length, int32_t scale, int32_t precision, const char *name,
                      int32_t nameLength);
    // One block for all lengths; each record with a length gets its place in it, in order.
    int32_t AllocateBuffers();
    // Deletes the names and the buffer and makes room for n records.
    void Reset(int32_t n);

    OutBind &At(int32_t i) { return *static_cast<OutBind *>(ItemAt(i)); }

private:
    void FreeRecords();

    char *m_buffer = nullptr;
};

// Writes each byte as two upper-case hexadecimal digits at the current position, never past the
// limit it was given (a write that would fail with 0x70019).
class HexWriter : public ZTWriter {
public:
    HexWriter(char *dest, uint32_t limit) : m_dest(dest), m_limit(limit) {}

    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetCount() const { return m_count; }

private:
    char *m_dest;
    uint32_t m_limit;
    uint32_t m_count = 0;
};
