#include "base/core/value/ZTBinary.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "platform/sys/Memory.h"

#include <cstring>

namespace {

constexpr int16_t kPiece = 16384;

// Shared by every empty value, so that an empty value never allocates; never freed.
struct EmptyBlock {
    ZTBinary::Block header;
    uint8_t bytes[4];
};
EmptyBlock g_empty = {{0, 1}, {0, 0, 0, 0}};

ZTBinary::Block *Empty() {
    return &g_empty.header;
}

uint8_t *BytesOf(ZTBinary::Block *block) {
    return reinterpret_cast<uint8_t *>(block + 1);
}

ZTBinary::Block *NewBlock(uint32_t n) {
    // The header, the bytes and a few spare bytes behind them.
    void *mem = psys::Alloc(sizeof(ZTBinary::Block) + std::size_t(n) + 4);
    if (!mem)
        return nullptr;
    auto *block = static_cast<ZTBinary::Block *>(mem);
    block->count = n;
    block->refs = 1;
    return block;
}

// What ZTBinary::Read collects before it knows the total.
class PieceList {
public:
    ~PieceList() {
        for (std::size_t i = 0; i < m_count; ++i)
            psys::Free(m_pieces[i]);
        psys::Free(m_pieces);
    }
    bool Add(uint8_t *piece) {
        if (m_count == m_capacity) {
            std::size_t capacity = m_capacity ? m_capacity * 2 : 8;
            void *grown = psys::Realloc(m_pieces, capacity * sizeof(uint8_t *));
            if (!grown)
                return false;
            m_pieces = static_cast<uint8_t **>(grown);
            m_capacity = capacity;
        }
        m_pieces[m_count++] = piece;
        return true;
    }
    std::size_t Count() const { return m_count; }
    const uint8_t *Piece(std::size_t i) const { return m_pieces[i]; }

private:
    uint8_t **m_pieces = nullptr;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
};

} // namespace

ZTBinary::ZTBinary() : m_block(Empty()) {}

ZTBinary::ZTBinary(const ZTBinary &other) : ZTBlob(), m_block(Empty()) {
    Assign(&other);
}

ZTBinary &ZTBinary::operator=(const ZTBinary &other) {
    Assign(&other);
    return *this;
}

ZTBinary::~ZTBinary() {
    ReleaseBlock();
}

void ZTBinary::ReleaseBlock() {
    if (m_block != Empty() && --m_block->refs == 0)
        psys::Free(m_block);
    m_block = Empty();
}

void ZTBinary::Take(Block *block) {
    ReleaseBlock();
    m_block = block;
}

int32_t ZTBinary::Clear() {
    ReleaseBlock();
    return m_error = 0;
}

bool ZTBinary::IsEmpty() const {
    return m_block->count == 0;
}

void ZTBinary::Assign(const ZTBinary *other) {
    m_error = 0;
    if (other == this)
        return;
    Block *block = other ? other->m_block : Empty();
    if (block == m_block)
        return;
    if (block != Empty())
        ++block->refs;
    Take(block);
}

int32_t ZTBinary::SetLength(uint32_t n) {
    if (n == 0)
        return Clear();
    Block *block = NewBlock(n);
    if (!block)
        return m_error = ZTErr::ALLOCERR;
    Take(block);
    return m_error = 0;
}

int32_t ZTBinary::SetData(const void *bytes, uint32_t n) {
    if (n == 0)
        return Clear();
    Block *block = NewBlock(n);
    if (!block)
        return m_error = ZTErr::ALLOCERR;
    if (bytes)
        std::memcpy(BytesOf(block), bytes, n);
    Take(block);
    return m_error = 0;
}

uint8_t *ZTBinary::GetData() {
    return BytesOf(m_block);
}

const uint8_t *ZTBinary::GetData() const {
    return reinterpret_cast<const uint8_t *>(m_block + 1);
}

uint32_t ZTBinary::GetSize() const {
    return m_block->count;
}

int32_t ZTBinary::GetLength() {
    return static_cast<int32_t>(m_block->count);
}

int32_t ZTBinary::Read(ZTReader &reader) {
    PieceList pieces;
    uint64_t total = 0;
    int32_t rc = 0;
    // Each piece is filled completely before the next one is taken, so that a reader that
    // delivers a few bytes per call does not cost a whole piece per call.
    uint8_t *current = nullptr;
    int16_t fill = 0;
    for (;;) {
        if (!current) {
            current = static_cast<uint8_t *>(psys::Alloc(kPiece));
            if (!current || !pieces.Add(current)) {
                psys::Free(current);
                rc = ZTErr::ALLOCERR;
                break;
            }
            fill = 0;
        }
        int16_t got = reader.Read(current + fill, static_cast<int16_t>(kPiece - fill));
        if (got <= 0) {
            // End of data is success; a reader that delivers nothing without an error ends too.
            int32_t status = reader.GetStatus();
            if (status != 0 && status != 1)
                rc = status;
            break;
        }
        fill = static_cast<int16_t>(fill + got);
        total += static_cast<uint64_t>(got);
        if (total > uint64_t(INT32_MAX)) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        if (fill == kPiece)
            current = nullptr;
    }
    if (rc != 0)
        return m_error = rc;
    if (total == 0)
        return Clear();
    Block *block = NewBlock(static_cast<uint32_t>(total));
    if (!block)
        return m_error = ZTErr::ALLOCERR;
    uint8_t *out = BytesOf(block);
    uint64_t left = total;
    for (std::size_t i = 0; i < pieces.Count() && left > 0; ++i) {
        std::size_t n = left < uint64_t(kPiece) ? std::size_t(left) : std::size_t(kPiece);
        std::memcpy(out, pieces.Piece(i), n);
        out += n;
        left -= n;
    }
    Take(block);
    return m_error = 0;
}

int32_t ZTBinary::Write(ZTWriter &writer) {
    const uint8_t *bytes = GetData();
    uint32_t left = m_block->count;
    int32_t rc = 0;
    while (left > 0 && rc == 0) {
        uint16_t n = left < uint32_t(kPiece) ? static_cast<uint16_t>(left) : static_cast<uint16_t>(kPiece);
        rc = writer.Write(bytes, n);
        bytes += n;
        left -= n;
    }
    return m_error = rc;
}
