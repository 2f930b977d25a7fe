// Reads the members of the tagged value stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pstand {

// The tagged value stream as the clients write it: a big-endian tag word with the value type in
// bits 12-15 and the member id below, then the value; 0x6FFF ends a structure.
class TagReader {
public:
    explicit TagReader(const std::string &bytes) : bytes_(bytes) {}

    // The next member: false at the end marker, the end of the data or malformed data (ok_).
    bool Next(int32_t &id, int32_t &type) {
        uint64_t word = 0;
        if (at_ == bytes_.size() || !Big(2, word))
            return false;
        if (word == 0x6FFF || word == 0xFFFF)
            return false;
        if (word < 0x1000) {
            // The long form of old writers; never from the clients that send keys.
            ok_ = false;
            return false;
        }
        id = static_cast<int32_t>(word & 0xFFF);
        type = static_cast<int32_t>(word >> 12);
        return true;
    }

    // Integers of any stored width, as their bits.
    bool Integer(int32_t type, int64_t &value) {
        uint64_t v = 0;
        bool read = true;
        switch (type) {
        case 1:
            read = Big(1, v);
            break;
        case 2:
            read = Big(2, v);
            v = static_cast<uint64_t>(static_cast<int16_t>(v));
            break;
        case 3:
            read = Big(4, v);
            v = static_cast<uint64_t>(static_cast<int32_t>(v));
            break;
        case 13:
            break;
        case 14:
            read = Big(8, v);
            break;
        default:
            return ok_ = false;
        }
        value = static_cast<int64_t>(v);
        return read;
    }

    bool Text(int32_t type, std::string &text) {
        uint64_t n = 0;
        if (type == 13) {
            text.clear();
            return true;
        }
        if (type != 5 || !Big(2, n) || n > bytes_.size() - at_)
            return ok_ = false;
        text = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }

    // A double in any of its stored forms.
    bool Double(int32_t type, double &value);
    // Wide text (UTF-16 units or UTF-8) as UTF-8.
    bool Wide(int32_t type, std::string &utf8);
    bool Blob(int32_t type, std::string &bytes);

    bool Skip(int32_t type) {
        uint64_t n = 0;
        switch (type) {
        case 1:
        case 12:
            if (!Big(1, n))
                return false;
            return type == 1 || Bytes(n);
        case 2:
            return Bytes(2);
        case 3:
        case 11:
            return Bytes(4);
        case 14:
            return Bytes(8);
        case 13:
            return true;
        case 4:
        case 5:
        case 10:
            return Big(2, n) && Bytes(n);
        case 7:
            return Big(4, n) && Bytes(n);
        case 9:
            return Big(4, n) && Bytes(2 * n);
        case 6: {
            int32_t id = 0, inner = 0;
            while (Next(id, inner))
                if (!Skip(inner))
                    return false;
            return ok_;
        }
        default:
            return ok_ = false;
        }
    }

    bool Ok() const { return ok_; }

private:
    bool Big(int n, uint64_t &value) {
        if (bytes_.size() - at_ < static_cast<size_t>(n))
            return ok_ = false;
        value = 0;
        for (int i = 0; i < n; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes_[at_++]);
        return true;
    }
    bool Bytes(uint64_t n) {
        if (n > bytes_.size() - at_)
            return ok_ = false;
        at_ += n;
        return true;
    }

    const std::string &bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

} // namespace pstand
