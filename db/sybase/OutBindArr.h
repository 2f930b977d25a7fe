// The bind records of a Sybase result: one per column, all bound to one shared value buffer that
// the array owns, and the writer that puts bytes as hexadecimal digits into a caller's memory.
#pragma once

#include "base/core/container/ZTDynArr.h"
#include "base/core/string/ZTString.h"
#include "db/sybase/OutBind.h"

#include <cstddef>
#include <cstdint>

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
