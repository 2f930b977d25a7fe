#include "platform/server/standin/StandinPlaceholders.h"

#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>
#include <zlib.h>

#include <utility>

namespace pstand {

namespace {

// A request carries one key; anything that inflates beyond this is not one.
constexpr size_t kMaxInflated = 1 << 20;

bool Inflate(const std::string &in, std::string &out) {
    out.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char block[4096];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(block);
        z.avail_out = sizeof block;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(block, sizeof block - z.avail_out);
        if (out.size() > kMaxInflated)
            rc = Z_DATA_ERROR;
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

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

} // namespace

bool DecodePageKey(const std::string &attachment, PageKey &key, std::string &error) {
    key = PageKey();
    std::string plain;
    if (attachment.size() >= 3 && static_cast<uint8_t>(attachment[0]) == 0x78 &&
        static_cast<uint8_t>(attachment[1]) == 0x9C) {
        if (!Inflate(attachment, plain)) {
            error = "the attachment does not inflate";
            return false;
        }
    } else {
        plain = attachment;
    }
    TagReader reader(plain);
    int32_t id = 0, type = 0;
    // 0: before the first row of list 1, 1: inside it, 2: behind it.
    int state = 0;
    std::string column;
    while (state < 2 && reader.Next(id, type)) {
        if (id >= 1 && id <= 3) {
            std::string className;
            if (!reader.Text(type, className))
                break;
            if (state == 1 || id != 1) {
                state = state == 1 ? 2 : state;
                continue;
            }
            if (className != "DpgKeyObj" && className != "DpgData") {
                error = "the first row is a " + className + ", not a page key";
                return false;
            }
            state = 1;
        } else if (id == 4) {
            if (!reader.Text(type, column))
                break;
        } else if (id == 6 && state == 1 && (column == "dpgdokkeyi" || column == "dpgkavkeyi" || column == "dpgsnrs")) {
            int64_t value = 0;
            if (!reader.Integer(type, value))
                break;
            if (column == "dpgdokkeyi")
                key.document = static_cast<int32_t>(value);
            else if (column == "dpgkavkeyi")
                key.variant = static_cast<int32_t>(value);
            else
                key.index = static_cast<int16_t>(value);
        } else if (!reader.Skip(type)) {
            break;
        }
    }
    if (!reader.Ok()) {
        error = "the attachment is no row set";
        return false;
    }
    if (state == 0) {
        error = "the attachment holds no page key";
        return false;
    }
    return true;
}

PlaceholderTexts::PlaceholderTexts(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool PlaceholderTexts::Evaluate(int32_t type, int32_t field, const PageKey &key, std::string &text,
                                std::string &error) const {
    text.clear();
    if (type != 55 || (field != 85 && field != 87 && field != 88)) {
        error = "no placeholder of type " + std::to_string(type) + " and field " + std::to_string(field);
        return false;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        error = "the database cannot be opened";
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db,
                                 "SELECT doksnei, doksnli, COALESCE(kavbezc, ''), COALESCE(katbezc, '') FROM dok "
                                 "LEFT JOIN kav ON kavkeyi = dokkavkeyi LEFT JOIN kat ON katkeyi = dokkatkeyi "
                                 "WHERE dokkeyi = ?1 AND dokkavkeyi = ?2",
                                 -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_ERROR;
    if (ok) {
        sqlite3_bind_int(st, 1, key.document);
        sqlite3_bind_int(st, 2, key.variant);
        rc = sqlite3_step(st);
    }
    if (rc == SQLITE_ROW) {
        const int64_t first = sqlite3_column_int64(st, 0), last = sqlite3_column_int64(st, 1);
        auto column = [&](int i) { return std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, i))); };
        const std::string variant = column(2), catalogue = column(3);
        if (key.index < 0 || key.index > last - first) {
            error = "page index " + std::to_string(key.index) + " lies outside the document";
            ok = false;
        } else {
            const std::string page = std::to_string(first + key.index);
            if (field == 85)
                text = "Market list " + variant + ", page " + page;
            else if (field == 87)
                text = "Second market list " + variant + ", page " + page;
            else
                text = catalogue + ", page " + page + " of " + std::to_string(last);
        }
    } else {
        error = rc == SQLITE_DONE ? "document " + std::to_string(key.document) + " is not in catalogue variant " +
                                        std::to_string(key.variant)
                                  : std::string("the documents cannot be read");
        ok = false;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

} // namespace pstand
