// Stored passwords: salted PBKDF2-HMAC-SHA256, so that the users table never holds a password
// in clear.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace psql {

std::array<uint8_t, 32> Sha256(std::string_view data);
std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view data);
// `length` bytes of PBKDF2 with HMAC-SHA256.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations, size_t length);

// The iteration count of stored passwords unless a test database asks for fewer.
constexpr uint32_t kPasswordIterations = 10000;

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh random salt. The count is kept
// with the hash, so a check needs nothing else.
std::string HashPassword(std::string_view password, uint32_t iterations = kPasswordIterations);
// True when `password` matches a stored form made by HashPassword, at the count stored with it;
// compares in constant time.
bool VerifyPassword(std::string_view password, std::string_view stored);

} // namespace psql
