/*
 * Implements a copy-on-write byte buffer: ZTBuffer handles share a ZTBufferPtr block, which holds
 * the bytes, their size and the count of further holders. The calls that change bytes or size go
 * through MakeUnique first, so other handles keep the old content, and then through EnsureBlock,
 * since an empty handle has no block. Failures come back as ALLOCERR. The count is a plain integer
 * without a lock, so handles sharing a block must not be copied or released from several threads
 * at once.
 */
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferPtr.h"

#include "base/core/object/ZTErrors.h"

#include <cstring>
#include <new> // before Memory.h, whose New<T> uses placement new

#include "platform/sys/Memory.h"

namespace {
// Sizes and offsets are 32-bit signed; a negative one is taken as 0.
int32_t NonNegative(int32_t n) {
    return n < 0 ? 0 : n;
}

// Adds in 64 bits, so that an end beyond INT32_MAX is refused instead of wrapping to a negative
// size.
bool SumFits(int32_t a, int32_t b, int32_t &sum) {
    int64_t s = int64_t(a) + int64_t(b);
    if (s > INT32_MAX)
        return false;
    sum = static_cast<int32_t>(s);
    return true;
}
} // namespace

// --- ZTBufferPtr -------------------------------------------------------------------------

ZTBufferPtr::~ZTBufferPtr() {
    Free();
}

int32_t ZTBufferPtr::Resize(int32_t n) {
    n = NonNegative(n);
    if (n == m_size)
        return 0;
    if (n == 0) {
        Free();
        return 0;
    }
    // Keep the old bytes until the new ones exist, so that a failure loses nothing.
    auto *bytes = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(n)));
    if (!bytes)
        return ZTErr::ALLOCERR;
    if (m_data) {
        std::memcpy(bytes, m_data, static_cast<std::size_t>(m_size < n ? m_size : n));
        psys::Free(m_data);
    }
    m_data = bytes;
    m_size = n;
    return 0;
}

// A null src only sets the size. src must not point into this block when the size changes, because
// Resize frees the old bytes before the copy.
int32_t ZTBufferPtr::SetData(const void *src, int32_t n) {
    int32_t rc = Resize(n);
    if (rc == 0 && src && m_size > 0)
        std::memcpy(m_data, src, static_cast<std::size_t>(m_size));
    return rc;
}

void ZTBufferPtr::Free() {
    psys::Free(m_data);
    m_data = nullptr;
    m_size = 0;
}

void ZTBufferPtr::Zero() {
    if (m_data)
        std::memset(m_data, 0, static_cast<std::size_t>(m_size));
}

void ZTBufferPtr::Read(void *dst, int32_t offset, int32_t n) const {
    // An offset below m_size also implies that m_data exists. With size 10, offset 8 and n 5, two
    // bytes are copied.
    if (!dst || n <= 0 || offset < 0 || offset >= m_size)
        return;
    int32_t left = m_size - offset;
    std::memcpy(dst, m_data + offset, static_cast<std::size_t>(n < left ? n : left));
}

int32_t ZTBufferPtr::Write(const void *src, int32_t offset, int32_t n) {
    offset = NonNegative(offset);
    n = NonNegative(n);
    int32_t end;
    if (!SumFits(offset, n, end))
        return ZTErr::ALLOCERR;
    if (end > m_size) {
        int32_t rc = Resize(end);
        if (rc)
            return rc;
    }
    if (src && n > 0)
        std::memcpy(m_data + offset, src, static_cast<std::size_t>(n));
    return 0;
}

int32_t ZTBufferPtr::Move(int32_t to, int32_t from, int32_t n) {
    to = NonNegative(to);
    from = NonNegative(from);
    if (to == from || n <= 0)
        return 0;
    int32_t end;
    if (!SumFits(to, n, end))
        return ZTErr::ALLOCERR;
    // Growing comes first because Resize may replace m_data; the pointers for the move are formed
    // afterwards. The ranges may overlap, hence memmove.
    if (end > m_size) {
        int32_t rc = Resize(end);
        if (rc)
            return rc;
    }
    // Only bytes that exist are moved; whatever lies past the source's end stays undefined.
    if (from < m_size) {
        int32_t avail = m_size - from;
        std::memmove(m_data + to, m_data + from, static_cast<std::size_t>(n < avail ? n : avail));
    }
    return 0;
}

// --- ZTBuffer ----------------------------------------------------------------------------

ZTBuffer::ZTBuffer(const ZTBuffer &other) : m_block(other.m_block) {
    if (m_block)
        m_block->AddRef();
}

ZTBuffer &ZTBuffer::operator=(const ZTBuffer &other) {
    Assign(other);
    return *this;
}

ZTBuffer::~ZTBuffer() {
    Release();
}

void ZTBuffer::Assign(const ZTBuffer &other) {
    // Without the self test, a sole holder assigned to itself would delete its block and end up
    // empty.
    if (&other == this || other.m_block == m_block)
        return;
    Release();
    m_block = other.m_block;
    if (m_block)
        m_block->AddRef();
}

void ZTBuffer::Release() {
    if (!m_block)
        return;
    // m_shares counts the other holders, so 0 means that this handle is the last one and has to
    // delete the block.
    if (m_block->m_shares != 0)
        m_block->Release();
    else
        psys::Delete(m_block);
    m_block = nullptr;
}

// Gives this handle a block of its own. With two holders m_shares is 1; afterwards the old block
// and the copy both have 0. The fill is copied separately because SetData carries only the bytes.
int32_t ZTBuffer::MakeUnique() {
    if (!m_block || m_block->m_shares == 0)
        return 0;
    ZTBufferPtr *copy = psys::New<ZTBufferPtr>();
    if (!copy)
        return ZTErr::ALLOCERR;
    // On failure this handle keeps sharing the old block: its bytes are not lost.
    if (copy->SetData(m_block->m_data, m_block->m_size) != 0) {
        psys::Delete(copy);
        return ZTErr::ALLOCERR;
    }
    copy->m_fill = m_block->m_fill;
    m_block->Release();
    m_block = copy;
    return 0;
}

int32_t ZTBuffer::EnsureBlock() {
    if (m_block)
        return 0;
    m_block = psys::New<ZTBufferPtr>();
    return m_block ? 0 : ZTErr::ALLOCERR;
}

int32_t ZTBuffer::SetSize(int32_t n) {
    int32_t rc = MakeUnique();
    if (rc == 0)
        rc = EnsureBlock();
    if (rc == 0)
        rc = m_block->Resize(n);
    return rc;
}

int32_t ZTBuffer::SetData(const void *src, int32_t n) {
    int32_t rc = SetSize(n);
    // GetSize() is used rather than n, as a negative n has been turned into 0 by then.
    if (rc == 0 && src && GetSize() > 0)
        std::memcpy(m_block->m_data, src, static_cast<std::size_t>(GetSize()));
    return rc;
}

void ZTBuffer::Read(void *dst, int32_t offset, int32_t n) const {
    if (m_block)
        m_block->Read(dst, offset, n);
}

int32_t ZTBuffer::Write(const void *src, int32_t offset, int32_t n) {
    offset = NonNegative(offset);
    n = NonNegative(n);
    int32_t end;
    if (!SumFits(offset, n, end))
        return ZTErr::ALLOCERR;
    // SetSize makes the end exact: writing 3 bytes at offset 2 into 10 bytes leaves 5. An offset
    // past the old end leaves the gap between without defined content.
    int32_t rc = SetSize(end);
    if (rc == 0 && src && n > 0)
        std::memcpy(m_block->m_data + offset, src, static_cast<std::size_t>(n));
    return rc;
}

int32_t ZTBuffer::Move(int32_t to, int32_t from, int32_t n) {
    // Tested before MakeUnique, so a move that does nothing doesn't copy a shared block.
    if (to == from || n <= 0)
        return 0;
    int32_t rc = MakeUnique();
    if (rc == 0)
        rc = EnsureBlock();
    if (rc == 0)
        rc = m_block->Move(to, from, n);
    return rc;
}

void ZTBuffer::Clear() {
    if (!m_block)
        return;
    // Afterwards the size differs by case: a shared handle is left with size 0, while a sole
    // holder keeps its size with zeroed bytes.
    if (m_block->m_shares != 0)
        Release();
    else
        m_block->Zero();
}

// Orders by size first, so a shorter buffer is less whatever it holds. Bytes compare as signed:
// 0x80 (-128) comes before 0x7F (127). Equal pointers cover a shared block and two buffers without
// bytes.
int32_t ZTBuffer::Compare(const ZTBuffer &other) const {
    int32_t size = GetSize();
    int32_t otherSize = other.GetSize();
    if (size != otherSize)
        return size - otherSize;
    const uint8_t *a = GetData();
    const uint8_t *b = other.GetData();
    if (a == b)
        return 0;
    for (int32_t i = 0; i < size; ++i) {
        int32_t d = int32_t(static_cast<int8_t>(a[i])) - int32_t(static_cast<int8_t>(b[i]));
        if (d != 0)
            return d;
    }
    return 0;
}
