// Blobs with controlled behaviour for the blob serialisation and record tests.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/value/ZTBlob.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace blobtest {

// A text stored as a 4-byte big-endian length and the bytes, written in pieces of `piece`.
class TextBlob : public ZTBlob {
public:
    // `piece` has to be greater than 0, because Write advances by it, and no more than 65535,
    // because each chunk length is passed as a uint16_t.
    explicit TextBlob(std::string text = std::string(), size_t piece = 4096) : text(std::move(text)), piece(piece) {}

    int32_t Clear() override {
        // Counted so that a test can see how often a caller cleared the blob; Read empties the
        // text without counting.
        ++clears;
        text.clear();
        return m_error = 0;
    }
    bool IsEmpty() const override { return text.empty(); }
    int32_t Write(ZTWriter &writer) override {
        // For example, 5000 bytes give the header 00 00 13 88, followed with a piece of 4096 by
        // chunks of 4096 and 904 bytes. An empty text writes the header alone.
        uint8_t header[4] = {uint8_t(text.size() >> 24), uint8_t(text.size() >> 16), uint8_t(text.size() >> 8),
                             uint8_t(text.size())};
        int32_t rc = writer.Write(header, 4);
        for (size_t at = 0; rc == 0 && at < text.size(); at += piece)
            rc = writer.Write(text.data() + at, static_cast<uint16_t>(std::min(piece, text.size() - at)));
        return m_error = rc;
    }
    int32_t Read(ZTReader &reader) override {
        // The old text goes first, so a read that fails later leaves just the blocks that arrived
        // before the failure.
        text.clear();
        uint8_t header[4];
        if (!ReadAll(reader, header, 4))
            return m_error = Failure(reader);
        // Widened before shifting, so that a first byte of 0x80 or more does not run into the sign
        // bit of an int.
        size_t size = size_t(header[0]) << 24 | size_t(header[1]) << 16 | size_t(header[2]) << 8 | header[3];
        char block[4096];
        while (text.size() < size) {
            // Asks for no more than the announced size, so that bytes behind this blob stay in the
            // reader for whatever follows it.
            size_t n = std::min(sizeof block, size - text.size());
            if (!ReadAll(reader, block, n))
                return m_error = Failure(reader);
            text.append(block, n);
        }
        return m_error = 0;
    }

    std::string text;
    size_t piece;
    int clears = 0;

private:
    static bool ReadAll(ZTReader &reader, void *dest, size_t n) {
        auto *out = static_cast<char *>(dest);
        while (n > 0) {
            // A reader may deliver less than asked for, hence the loop. The cast to int16_t holds
            // because the callers ask for at most 4096 bytes.
            int16_t got = reader.Read(out, static_cast<int16_t>(n));
            if (got <= 0)
                return false;
            out += got;
            n -= size_t(got);
        }
        return true;
    }
    static int32_t Failure(ZTReader &reader) {
        int32_t status = reader.GetStatus();
        // Status 0 and 1 name no error of the reader's own, 1 being the plain end of the data, so
        // a text that stops too early is reported as SQL_BLSTRUCT.
        return status != 0 && status != 1 ? status : ZTErr::SQL_BLSTRUCT;
    }
};

// Announces a serialised length other than what it writes.
class MisreportingBlob : public TextBlob {
public:
    MisreportingBlob(std::string text, int32_t announced, size_t piece)
        : TextBlob(std::move(text), piece), announced(announced) {}
    // Write is inherited and still produces 4 + text.size() bytes, whatever is announced here.
    int32_t GetLength() override { return announced; }
    int32_t announced;
};

// Fails with "Insufficient RAM" for a reason of its own after writing a few bytes.
class OutOfMemoryBlob : public ZTBlob {
public:
    int32_t Clear() override { return 0; }
    int32_t Read(ZTReader &) override { return 0; }
    int32_t Write(ZTWriter &writer) override {
        ++writes;
        int32_t rc = writer.Write("ab", 2);
        // By now two bytes may have gone out, so the caller meets ALLOCERR after partial output.
        // An error from the writer itself takes precedence.
        return m_error = rc != 0 ? rc : ZTErr::ALLOCERR;
    }
    int writes = 0;
};

// Keeps every byte it reads.
class RawBlob : public ZTBlob {
public:
    int32_t Clear() override {
        bytes.clear();
        return 0;
    }
    bool IsEmpty() const override { return bytes.empty(); }
    // Everything goes out in one call with a 16-bit length, so the blob can hold at most 65535
    // bytes when it is written.
    int32_t Write(ZTWriter &writer) override { return writer.Write(bytes.data(), uint16_t(bytes.size())); }
    // Appends to the bytes already held; call Clear first to keep just the new ones.
    int32_t Read(ZTReader &reader) override {
        char block[512];
        for (;;) {
            int16_t got = reader.Read(block, sizeof block);
            if (got <= 0)
                break;
            bytes.append(block, size_t(got));
        }
        int32_t status = reader.GetStatus();
        return status == 1 ? 0 : status;
    }
    std::string bytes;
};

} // namespace blobtest
