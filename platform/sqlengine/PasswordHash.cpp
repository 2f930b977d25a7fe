/*
 * Makes and checks salted password strings on top of SHA-256, HMAC and PBKDF2 written out here.
 * HashPassword draws a random salt, derives a key through Pbkdf2Sha256 and joins the parts with
 * '$'; VerifyPassword splits such a string, derives again with the salt and count it carries and
 * compares. Underneath, Hmac holds two SHA-256 states that have already taken in the padded key,
 * so the iteration loop copies their chaining values and doesn't hash the password again. The
 * functions share no mutable state.
 */
#include "platform/sqlengine/PasswordHash.h"

#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace psql {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must lie between 1 and 31: at 0 the left shift would be by 32 bits, which is undefined.
uint32_t Rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Folds one full block into the chaining value h. Padding is the caller's work, and the sums rely
// on unsigned wrap-around.
void Compress(uint32_t h[8], const uint8_t block[64]) {
    uint32_t w[64];
    // The bytes are read big-endian on every host: 61 62 63 80 becomes 0x61626380. Widening to
    // uint32_t first keeps the shift by 24 out of signed int.
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) | (uint32_t{block[4 * i + 2]} << 8) |
               uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The order matters: each variable takes its neighbour's old value, so the shift runs from
        // k down and a is replaced last.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Without the cast a byte from 0x80 up could be negative and index before the digits.
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// Accepts lower-case digits only, the form ToHex writes. Empty input succeeds with an empty
// result; after a bad digit `out` keeps the bytes decoded so far.
bool FromHex(std::string_view hex, std::string &out) {
    if (hex.size() % 2)
        return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char c = hex[k];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else
                return false;
        }
        out += static_cast<char>(v);
    }
    return true;
}

// Incremental SHA-256 over whole messages of known structure.
struct Sha256State {
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t buffer[64] = {};
    // Stays below 64 between calls, as Update compresses a full buffer at once. Final therefore
    // has room for its marker byte.
    size_t used = 0;
    uint64_t total = 0;

    void Update(const uint8_t *data, size_t n) {
        total += n;
        while (n > 0) {
            const size_t take = std::min(n, 64 - used);
            std::memcpy(buffer + used, data, take);
            used += take;
            data += take;
            n -= take;
            if (used == 64) {
                Compress(h, buffer);
                used = 0;
            }
        }
    }
    // Uses the state up: h and total are not reset, so a state gives one digest. Hmac works on
    // copies for this reason.
    std::array<uint8_t, 32> Final() {
        const uint64_t bits = total * 8;
        buffer[used++] = 0x80;
        // The last 8 bytes belong to the length. After 55 data bytes `used` is 56 and one block is
        // enough; after 56 it is 57, and the length moves to a further block.
        if (used > 56) {
            std::memset(buffer + used, 0, 64 - used);
            Compress(h, buffer);
            used = 0;
        }
        std::memset(buffer + used, 0, 56 - used);
        PutLength(buffer, bits);
        Compress(h, buffer);
        used = 0;
        return Digest(h);
    }
    static void PutLength(uint8_t block[64], uint64_t bits) {
        for (int k = 0; k < 8; ++k)
            block[56 + k] = static_cast<uint8_t>(bits >> (56 - 8 * k));
    }
    static std::array<uint8_t, 32> Digest(const uint32_t h[8]) {
        std::array<uint8_t, 32> out{};
        for (int k = 0; k < 8; ++k) {
            out[4 * k] = static_cast<uint8_t>(h[k] >> 24);
            out[4 * k + 1] = static_cast<uint8_t>(h[k] >> 16);
            out[4 * k + 2] = static_cast<uint8_t>(h[k] >> 8);
            out[4 * k + 3] = static_cast<uint8_t>(h[k]);
        }
        return out;
    }
};

// HMAC with the key's inner and outer pads hashed once, so that each use costs two blocks.
class Hmac {
public:
    // A key over 64 bytes is replaced by its digest; a shorter one is filled up with zeros.
    explicit Hmac(std::string_view key) {
        uint8_t k[64] = {};
        if (key.size() > 64) {
            const auto d = Sha256(key);
            std::memcpy(k, d.data(), d.size());
        } else {
            std::memcpy(k, key.data(), key.size());
        }
        uint8_t pad[64];
        for (int i = 0; i < 64; ++i)
            pad[i] = static_cast<uint8_t>(k[i] ^ 0x36);
        inner_.Update(pad, 64);
        for (int i = 0; i < 64; ++i)
            pad[i] = static_cast<uint8_t>(k[i] ^ 0x5c);
        outer_.Update(pad, 64);
    }
    std::array<uint8_t, 32> Mac(const uint8_t *data, size_t n) const {
        Sha256State in = inner_;
        in.Update(data, n);
        const auto ih = in.Final();
        Sha256State out = outer_;
        out.Update(ih.data(), ih.size());
        return out.Final();
    }

    // The MAC of a digest: both hashes are one padded block after the key's block.
    std::array<uint8_t, 32> MacOfDigest(const std::array<uint8_t, 32> &data) const {
        // Built by hand: 32 digest bytes, the marker, zeros and the length. The length counts the
        // key's block too, so it is (64 + 32) * 8 = 768 bits.
        uint8_t block[64] = {};
        std::memcpy(block, data.data(), data.size());
        block[32] = 0x80;
        Sha256State::PutLength(block, (64 + 32) * 8);
        uint32_t h[8];
        std::memcpy(h, inner_.h, sizeof h);
        Compress(h, block);
        const auto ih = Sha256State::Digest(h);
        // Only the first 32 bytes change. The marker and length also fit the outer hash, which
        // takes in 64 + 32 bytes as well.
        std::memcpy(block, ih.data(), ih.size());
        std::memcpy(h, outer_.h, sizeof h);
        Compress(h, block);
        return Sha256State::Digest(h);
    }

private:
    // After the constructor both states have compressed exactly one block and their buffers are
    // empty, which is why MacOfDigest can start from h alone.
    Sha256State inner_;
    Sha256State outer_;
};

} // namespace

std::array<uint8_t, 32> Sha256(std::string_view data) {
    Sha256State s;
    s.Update(reinterpret_cast<const uint8_t *>(data.data()), data.size());
    return s.Final();
}

std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view data) {
    return Hmac(key).Mac(reinterpret_cast<const uint8_t *>(data.data()), data.size());
}

// Each pass yields 32 bytes and the surplus is cut: a length of 40 takes two passes and drops 24
// bytes. The first MAC is taken in any case, so 0 iterations give the same as 1.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations, size_t length) {
    const Hmac mac(password);
    std::string out;
    for (uint32_t block = 1; out.size() < length; ++block) {
        // The salt is followed by the block number, counted from 1, as four big-endian bytes.
        std::string s(salt);
        s += static_cast<char>(block >> 24);
        s += static_cast<char>(block >> 16);
        s += static_cast<char>(block >> 8);
        s += static_cast<char>(block);
        auto u = mac.Mac(reinterpret_cast<const uint8_t *>(s.data()), s.size());
        auto t = u;
        for (uint32_t i = 1; i < iterations; ++i) {
            u = mac.MacOfDigest(u);
            for (size_t k = 0; k < t.size(); ++k)
                t[k] ^= u[k];
        }
        out.append(reinterpret_cast<const char *>(t.data()), t.size());
    }
    out.resize(length);
    return out;
}

std::string HashPassword(std::string_view password, uint32_t iterations) {
    if (iterations == 0)
        iterations = kPasswordIterations;
    std::string salt(kSaltBytes, '\0');
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked for, so the loop goes on from where it stopped.
    while (got < salt.size()) {
        const ssize_t n = getrandom(salt.data() + got, salt.size() - got, 0);
        if (n <= 0)
            std::abort(); // no entropy source: never store a predictable salt
        got += static_cast<size_t>(n);
    }
    const std::string hash = Pbkdf2Sha256(password, salt, iterations, kHashBytes);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + ToHex(salt) + "$" + ToHex(hash);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    constexpr std::string_view kPrefix = "pbkdf2-sha256$";
    if (stored.substr(0, kPrefix.size()) != kPrefix)
        return false;
    stored.remove_prefix(kPrefix.size());
    const size_t d1 = stored.find('$');
    // The test keeps d1 + 1 from wrapping to 0 when there is no '$' at all.
    const size_t d2 = d1 == std::string_view::npos ? d1 : stored.find('$', d1 + 1);
    if (d2 == std::string_view::npos)
        return false;
    // The view has no terminating zero, hence the copy. Text without leading digits gives 0, which
    // is refused below.
    const unsigned long iterations = std::strtoul(std::string(stored.substr(0, d1)).c_str(), nullptr, 10);
    std::string salt;
    std::string expected;
    // The upper limit bounds the work one stored string can ask for and makes the cast to uint32_t
    // lossless. An empty hash must be refused, since the loop below would compare nothing and
    // accept every password.
    if (iterations == 0 || iterations > 10000000 || !FromHex(stored.substr(d1 + 1, d2 - d1 - 1), salt) ||
        !FromHex(stored.substr(d2 + 1), expected) || expected.empty())
        return false;
    const std::string actual = Pbkdf2Sha256(password, salt, static_cast<uint32_t>(iterations), expected.size());
    // Differences are gathered without an early exit, so the time doesn't tell where the first
    // wrong byte is.
    unsigned diff = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return diff == 0;
}

} // namespace psql
