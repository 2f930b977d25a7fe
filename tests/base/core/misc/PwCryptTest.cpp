#include "base/core/misc/PwCrypt.h"

#include "base/core/stream/ZTRC4.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace pw_crypt_test {

constexpr char kNibbles[] = "GHJKLMNPQRSTUVWX";

bool AllIn(const std::string &text, const char *alphabet) {
    for (char c : text)
        if (!std::strchr(alphabet, c))
            return false;
    return true;
}

class PwCryptTest : public ::testing::Test {
protected:
    void TearDown() override { psys::ClearSettingOverride("CIPHER_KEY"); }
};

// Stored scrambled texts must stay readable: these are the forms every installation with the
// default key has written. A change here breaks existing configuration files.
TEST_F(PwCryptTest, ScramblesToTheStoredForms) {
    const struct {
        const char *plain;
        const char *scrambled;
    } cases[] = {
        {"", "813A0E66C274B9312008D4A7535E7E7F82625556"},
        {"a", "D500D92DE310B7132003A59A2F530072D1561A15"},
        {"Secret-Pass1", "D40925FA910BB558025EF3ED1E70161CDD4D4563"},
        {"0123456789abcdefghi", "C31FD668721F873F54068C84572C2D78A332206A"},
        {"with blank", "XVGNJMHSVPLPQSJVKKHMVKSVPJMXJSGKULMTNNNR"},
        {"Gr\xFC\xDF", "UVHVSVSVXPLJSUJVHRMKTMTWPRPUHUJTTTPMJSJS"},
        {"\xFF\x80x", "PMWXJRPJTTMVUXKNJMLLTRXTKWJKKRJNTRGVKKNL"},
    };
    PwCrypt crypt(40);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain);
        ZTString out;
        ASSERT_EQ(crypt.Encrypt(c.plain, out), 0);
        EXPECT_STREQ(out.GetText(), c.scrambled);
        ZTString back("stale");
        ASSERT_EQ(crypt.Decrypt(c.scrambled, back), 0);
        EXPECT_STREQ(back.GetText(), c.plain);
    }
}

TEST_F(PwCryptTest, FormFollowsTheCharacters) {
    const struct {
        const char *plain;
        bool letters; // form B
    } cases[] = {
        {"Ab!#$%&()*+-./:;=?@", false}, // every punctuation mark of the admissible set
        {"plain.Password=1", false},
        {"blank inside", true},
        {"comma,", true},
        {"quote\"", true},
        {"tab\t", true},
        {"1234567890123456789", false},
        {"123456789012345678\xE9", true},
    };
    PwCrypt crypt(40);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain);
        ZTString out;
        ASSERT_EQ(crypt.Encrypt(c.plain, out), 0);
        const std::string text = out.GetText();
        ASSERT_EQ(text.size(), 40u);
        EXPECT_TRUE(AllIn(text, c.letters ? kNibbles : "0123456789ABCDEF"));
        ZTString back;
        ASSERT_EQ(crypt.Decrypt(out, back), 0);
        EXPECT_STREQ(back.GetText(), c.plain);
    }
}

TEST_F(PwCryptTest, ResultsDoNotDependOnEarlierOperations) {
    PwCrypt crypt(40);
    PwCrypt other(40);
    ZTString first, second, unrelated, fresh;
    ASSERT_EQ(crypt.Encrypt("same text", first), 0);
    ASSERT_EQ(crypt.Encrypt("something else", unrelated), 0);
    ASSERT_EQ(crypt.Decrypt(unrelated, fresh), 0);
    ASSERT_EQ(crypt.Encrypt("same text", second), 0);
    EXPECT_TRUE(first == second);
    ASSERT_EQ(other.Encrypt("same text", second), 0);
    EXPECT_TRUE(first == second);
}

TEST_F(PwCryptTest, LowerCaseDigitsDecodeAlike) {
    PwCrypt crypt(40);
    ZTString out;
    ASSERT_EQ(crypt.Decrypt("d40925fa910bb558025ef3ed1e70161cdd4d4563", out), 0);
    EXPECT_STREQ(out.GetText(), "Secret-Pass1");
}

TEST_F(PwCryptTest, RefusedInputs) {
    const std::string valid = "D40925FA910BB558025EF3ED1E70161CDD4D4563";
    const std::string letters = "XVGNJMHSVPLPQSJVKKHMVKSVPJMXJSGKULMTNNNR";
    const struct {
        const char *what;
        std::string scrambled;
        int32_t result;
    } cases[] = {
        {"39 characters", valid.substr(0, 39), ZTErr::CRYPT_PW_TOOSHORT},
        {"41 characters", valid + "0", ZTErr::CRYPT_INPUTTOOLONG},
        {"empty", "", ZTErr::CRYPT_PW_TOOSHORT},
        {"not a hexadecimal digit", "Z" + valid.substr(1), ZTErr::CRYPT_ILLEGALCHAR},
        {"a blank among the digits", valid.substr(0, 20) + " " + valid.substr(21), ZTErr::CRYPT_ILLEGALCHAR},
        {"a digit among the letters", letters.substr(0, 39) + "0", ZTErr::CRYPT_ILLEGALCHAR},
        {"a letter outside the alphabet", letters.substr(0, 10) + "A" + letters.substr(11), ZTErr::CRYPT_ILLEGALCHAR},
    };
    PwCrypt crypt(40);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTString out("stale");
        EXPECT_EQ(crypt.Decrypt(c.scrambled.c_str(), out), c.result);
        EXPECT_TRUE(out.IsEmpty());
    }
}

TEST_F(PwCryptTest, IndexBeyondTheTableDoesNotDecode) {
    // Scramble a block whose first index is 200 with the cipher itself.
    const std::string key = ZTCipherKeyText();
    ZTRC4State state;
    ASSERT_EQ(ZTRC4SetKey(state, reinterpret_cast<const uint8_t *>(key.data()), static_cast<int32_t>(key.size())), 0);
    uint8_t block[20] = {200, 11};
    ASSERT_EQ(ZTRC4Transform(state, block, 20, block), 0);
    std::string hex;
    for (uint8_t b : block) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", b);
        hex += pair;
    }
    PwCrypt crypt(40);
    ZTString out("stale");
    EXPECT_EQ(crypt.Decrypt(hex.c_str(), out), ZTErr::CRYPT_ILLEGALCHAR);
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(PwCryptTest, TooLongInputLeavesFormAOutputAlone) {
    PwCrypt crypt(40);
    ZTString out("kept");
    EXPECT_EQ(crypt.Encrypt("12345678901234567890", out), ZTErr::CRYPT_INPUTTOOLONG);
    EXPECT_STREQ(out.GetText(), "kept");
    EXPECT_EQ(crypt.Encrypt("1234567890 234567890", out), ZTErr::CRYPT_INPUTTOOLONG);
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(PwCryptTest, KeyComesFromTheSetting) {
    psys::SetSettingOverride("CIPHER_KEY", "another key");
    PwCrypt crypt(40);
    ZTString out;
    ASSERT_EQ(crypt.Encrypt("Secret-Pass1", out), 0);
    EXPECT_STREQ(out.GetText(), "021A20752D78A180B4304ADE75D752C0EEBE05BB");
    // A text scrambled under the default key does not read back as the plain text.
    ZTString back;
    const int32_t err = crypt.Decrypt("D40925FA910BB558025EF3ED1E70161CDD4D4563", back);
    EXPECT_TRUE(err != 0 || std::strcmp(back.GetText(), "Secret-Pass1") != 0);

    psys::SetSettingOverride("CIPHER_KEY", "");
    PwCrypt unkeyed(40);
    out = "stale";
    EXPECT_EQ(unkeyed.Encrypt("abc", out), ZTErr::CRYPT_ILLEGALKEY);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(unkeyed.Decrypt("D40925FA910BB558025EF3ED1E70161CDD4D4563", out), ZTErr::CRYPT_ILLEGALKEY);
}

TEST_F(PwCryptTest, NoBuffersNoResult) {
    psys::InjectAllocFailureAfter(0);
    PwCrypt crypt(40);
    psys::ResetAllocFailure();
    ZTString out("stale");
    EXPECT_EQ(crypt.Encrypt("abc", out), ZTErr::ALLOCERR);
    EXPECT_EQ(crypt.Encrypt("a b", out), ZTErr::ALLOCERR);
    EXPECT_EQ(crypt.Decrypt("D40925FA910BB558025EF3ED1E70161CDD4D4563", out), ZTErr::ALLOCERR);
}

TEST(ZTRC4, KeystreamStartsOneStepEarlierThanPublishedRc4) {
    ZTRC4State state;
    const uint8_t key[] = {'K', 'e', 'y'};
    ASSERT_EQ(ZTRC4SetKey(state, key, 3), 0);
    EXPECT_EQ(state.i, 255);
    EXPECT_EQ(state.j, 0);
    uint8_t data[] = {'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'};
    ASSERT_EQ(ZTRC4Transform(state, data, 9, data), 0);
    // Published RC4 gives BB F3 16 E8 D9 40 AF 0A D3 for this key and text.
    const uint8_t expected[] = {0x59, 0xCD, 0x2B, 0xF5, 0x57, 0x20, 0xCE, 0x47, 0xD6};
    EXPECT_EQ(std::memcmp(data, expected, 9), 0);
}

TEST(ZTRC4, RefusesMissingKeyAndBuffers) {
    ZTRC4State state;
    const uint8_t key[] = {1};
    EXPECT_EQ(ZTRC4SetKey(state, nullptr, 5), ZTErr::CRYPT_ILLEGALKEY);
    EXPECT_EQ(ZTRC4SetKey(state, key, 0), ZTErr::CRYPT_ILLEGALKEY);
    ASSERT_EQ(ZTRC4SetKey(state, key, 1), 0);
    uint8_t data[1] = {0};
    EXPECT_EQ(ZTRC4Transform(state, nullptr, 1, data), ZTErr::CRYPT_INVALIDBUFFER);
    EXPECT_EQ(ZTRC4Transform(state, data, 1, nullptr), ZTErr::CRYPT_INVALIDBUFFER);
}

} // namespace pw_crypt_test
