/*
 * Decrypts known ciphertexts with RC4Reader and compares the result with a keystream computed here
 * independently. Keystream produces the bytes, Xor turns plain text into cipher text, and a
 * DripReader or PtrReader feeds that to the reader under test. The reader needs a usable key
 * first, then Open, then Read or ReadByte; the tests also check the status it reports at the end
 * of the data, for a refused key and for a failing source.
 */
#include "base/core/stream/RC4Reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "tests/base/core/stream/TestStreams.h"

namespace rc4_reader_test {

// Keystream of the variant written out plainly: published key schedule, first step with i = 0.
std::string Keystream(const std::string &key, size_t n, bool publishedStart) {
    uint8_t s[256];
    for (int k = 0; k < 256; ++k)
        s[k] = uint8_t(k);
    for (int k = 0, j = 0; k < 256; ++k) {
        // The key repeats to fill 256 steps, so it must not be empty: the modulo would divide by
        // zero.
        j = (j + s[k] + uint8_t(key[size_t(k) % key.size()])) & 0xFF;
        std::swap(s[k], s[j]);
    }
    std::string out;
    // Starting at 255 makes the first increment wrap, (255 + 1) & 0xFF = 0, so the first step uses
    // s[0]. Starting at 0 makes it use s[1].
    uint32_t i = publishedStart ? 0 : 255, j = 0;
    for (size_t k = 0; k < n; ++k) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        out += char(s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

// The same call encrypts and decrypts, because applying the same keystream twice restores the
// input. b must be at least as long as a.
std::string Xor(std::string a, const std::string &b) {
    for (size_t k = 0; k < a.size(); ++k)
        a[k] = char(a[k] ^ b[k]);
    return a;
}

const std::string kKey = "a key of the exchange";

TEST(RC4Reader, DecryptsWithTheVariantKeystreamAndRestartsOnOpen) {
    const std::string plain = streamtest::Pattern(3000);
    const std::string cipher = Xor(plain, Keystream(kKey, plain.size(), false));
    streamtest::DripReader source(cipher, 100);
    RC4Reader reader(&source, reinterpret_cast<const uint8_t *>(kKey.data()), uint16_t(kKey.size()));
    EXPECT_EQ(0, reader.GetStatus());
    for (int round = 0; round < 2; ++round) {
        // A DripReader never rewinds, so the second round needs a new one. The keystream must
        // restart in Open too, or round 1 would decrypt with bytes from position 3000 on.
        streamtest::DripReader again(cipher, 100);
        reader.SetSource(&again);
        ASSERT_EQ(0, reader.Open());
        std::string out;
        char buf[77];
        int16_t got;
        while ((got = reader.Read(buf, sizeof(buf))) > 0)
            out.append(buf, size_t(got));
        EXPECT_EQ(plain, out) << round;
        EXPECT_EQ(1, reader.GetStatus());
        EXPECT_EQ(0, reader.Close());
    }
}

TEST(RC4Reader, FirstByteDiffersFromPublishedRc4) {
    const std::string variant = Keystream(kKey, 1, false);
    EXPECT_NE(Keystream(kKey, 1, true), variant);
    // A zero cipher byte decrypts to the keystream byte itself, which exposes the first step
    // directly.
    const std::string zeros(1, '\0');
    PtrReader source(zeros.data(), 1);
    RC4Reader reader(&source, reinterpret_cast<const uint8_t *>(kKey.data()), uint16_t(kKey.size()));
    ASSERT_EQ(0, reader.Open());
    EXPECT_EQ(uint8_t(variant[0]), reader.ReadByte());
}

TEST(RC4Reader, ByteFFIsAByteNotTheEnd) {
    // Choose a cipher byte whose plain value is 0xFF.
    const std::string ks = Keystream(kKey, 2, false);
    const std::string cipher = Xor(std::string("\xff\x41", 2), ks);
    PtrReader source(cipher.data(), 2);
    RC4Reader reader(&source, reinterpret_cast<const uint8_t *>(kKey.data()), uint16_t(kKey.size()));
    ASSERT_EQ(0, reader.Open());
    // 0xFF must come back as 255. Sign-extended it would be -1, the same value that marks the end
    // two lines below.
    EXPECT_EQ(255, reader.ReadByte());
    EXPECT_EQ(0x41, reader.ReadByte());
    EXPECT_EQ(-1, reader.ReadByte());
    EXPECT_EQ(1, reader.GetStatus());
}

TEST(RC4Reader, RefusesToReadWithoutAUsableKey) {
    const std::string cipher = "secret bytes";
    struct Case {
        const char *what;
        const uint8_t *key;
        uint16_t length;
    } cases[] = {
        {"no key", nullptr, 0},
        {"empty key", reinterpret_cast<const uint8_t *>("k"), 0},
    };
    for (const auto &c : cases) {
        streamtest::DripReader source(cipher, 4);
        RC4Reader reader(&source, c.key, c.length);
        EXPECT_EQ(ZTErr::CRYPT_ILLEGALKEY, reader.GetStatus()) << c.what;
        EXPECT_EQ(ZTErr::CRYPT_ILLEGALKEY, reader.SetKey(c.key, c.length)) << c.what;
        EXPECT_EQ(ZTErr::CRYPT_ILLEGALKEY, reader.Open()) << c.what;
        char buf[4];
        EXPECT_EQ(-1, reader.Read(buf, 4)) << c.what;
        // The key is checked before the source is touched, so a refused reader consumes no input.
        EXPECT_EQ(0, source.reads) << c.what;
    }
    // A key set later makes the reader usable.
    streamtest::DripReader source(cipher, 4);
    RC4Reader reader(&source);
    ASSERT_EQ(0, reader.SetKey(reinterpret_cast<const uint8_t *>(kKey.data()), uint16_t(kKey.size())));
    ASSERT_EQ(0, reader.Open());
    char buf[4];
    EXPECT_EQ(4, reader.Read(buf, 4));
    EXPECT_EQ(Xor(cipher.substr(0, 4), Keystream(kKey, 4, false)), std::string(buf, 4));
}

TEST(RC4Reader, PassesOnTheSourcesStatus) {
    // The first Read gets the three bytes before the failure point; only the second meets the
    // error, and the status then holds the source's own code instead of 1.
    streamtest::DripReader source("abcdefgh", 3, 0x70035, 3);
    RC4Reader reader(&source, reinterpret_cast<const uint8_t *>(kKey.data()), uint16_t(kKey.size()));
    ASSERT_EQ(0, reader.Open());
    char buf[8];
    EXPECT_EQ(3, reader.Read(buf, 8));
    EXPECT_EQ(-1, reader.Read(buf, 8));
    EXPECT_EQ(0x70035, reader.GetStatus());
}

} // namespace rc4_reader_test
