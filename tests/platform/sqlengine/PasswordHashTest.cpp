#include "platform/sqlengine/PasswordHash.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace password_hash_test {

using namespace psql;

template <size_t N> std::string Hex(const std::array<uint8_t, N> &d) {
    std::string s;
    char b[3];
    for (uint8_t x : d) {
        std::snprintf(b, sizeof b, "%02x", x);
        s += b;
    }
    return s;
}

std::string Hex(const std::string &d) {
    std::string s;
    char b[3];
    for (char x : d) {
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(x));
        s += b;
    }
    return s;
}

TEST(PasswordHash, Sha256KnownDigests) {
    struct Case {
        std::string input;
        const char *digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padded block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Hex(Sha256(c.input)), c.digest) << c.input.size();
}

TEST(PasswordHash, HmacAndPbkdf2Vectors) {
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than one block is hashed first.
    EXPECT_EQ(Hex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 2, 32)),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    // Forty bytes take a second block.
    EXPECT_EQ(Hex(Pbkdf2Sha256("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40)),
              "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
}

TEST(PasswordHash, StoredFormVerifiesOnlyTheRightPassword) {
    const std::string stored = HashPassword("Tiger1");
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_EQ(stored.find("Tiger1"), std::string::npos);
    EXPECT_TRUE(VerifyPassword("Tiger1", stored));
    EXPECT_FALSE(VerifyPassword("tiger1", stored));
    EXPECT_FALSE(VerifyPassword("", stored));
    // A fresh salt each time: equal passwords do not give equal stored forms.
    EXPECT_NE(HashPassword("Tiger1"), stored);

    const char *malformed[] = {"",
                               "Tiger1",
                               "pbkdf2-sha256$",
                               "pbkdf2-sha256$0$00$00",
                               "pbkdf2-sha256$10$zz$00",
                               "pbkdf2-sha256$10$00$",
                               "md5$1$00$00"};
    for (const char *m : malformed)
        EXPECT_FALSE(VerifyPassword("Tiger1", m)) << m;
}

// The count is part of the stored form: 10000 unless the caller gives another, and the check
// uses the stored count, so forms of different counts check the same password alike.
TEST(PasswordHash, StoredFormCarriesItsCount) {
    const std::string standard = HashPassword("Tiger1");
    EXPECT_EQ(standard.rfind("pbkdf2-sha256$10000$", 0), 0u) << standard;
    EXPECT_EQ(HashPassword("Tiger1", 0).rfind("pbkdf2-sha256$10000$", 0), 0u) << "0 means the standard count";
    for (uint32_t count : {1u, 2u, 777u}) {
        const std::string stored = HashPassword("Tiger1", count);
        EXPECT_EQ(stored.rfind("pbkdf2-sha256$" + std::to_string(count) + "$", 0), 0u) << stored;
        EXPECT_TRUE(VerifyPassword("Tiger1", stored)) << count;
        EXPECT_FALSE(VerifyPassword("Tiger2", stored)) << count;
        // The same salt and hash under another count is another password's form.
        std::string other = stored;
        other.replace(0, other.find('$', 14), "pbkdf2-sha256$" + std::to_string(count + 1));
        EXPECT_FALSE(VerifyPassword("Tiger1", other)) << other;
    }
}

} // namespace password_hash_test
