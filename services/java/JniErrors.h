// Result codes of the Java bridges in text block 8 ("ImageLib errors"): (block << 16) | text id.
#pragma once

#include <cstdint>

namespace JniErr {

constexpr int32_t BLOCK = 8;

// The picture connector's preview bridge.
constexpr int32_t START_FAILED = 0x80079;     // "Error while starting the JNI asset import."
constexpr int32_t PREVIEW_FAILED = 0x8007A;   // "Asset could not be imported (JNI)."
constexpr int32_t INCOMPLETE_SETUP = 0x80082; // no Java archives configured
constexpr int32_t NO_CACHE_FOLDER = 0x80088;  // the Java side's working folder is missing

constexpr int32_t NO_VM = 0x8007B;          // "Can't create Java VM (JNI)."
constexpr int32_t NO_CLASS = 0x8007C;       // "Can't locate Java class (JNI)."
constexpr int32_t NO_METHOD = 0x8007D;      // "Can't locate Java method (JNI)."
constexpr int32_t JAVA_ERROR = 0x8007E;     // the Java side reported an error no pattern names
constexpr int32_t NO_NEW_KEY = 0x8007F;     // "Import didn't return a new key (JNI)."
constexpr int32_t NO_OUTPUT = 0x80080;      // "No output array returned (JNI)."
constexpr int32_t NO_LOGIN = 0x80083;       // no user name or database URL; no Java object
constexpr int32_t THIRDPARTY_LIB = 0x80089; // the Java side's error texts, one code each
constexpr int32_t IO_EXCEPTION = 0x8008A;
constexpr int32_t FILE_NOT_FOUND = 0x8008B;
constexpr int32_t UNSATISFIED_LINK = 0x8008C;
constexpr int32_t NATIVE_METHOD = 0x8008D;
constexpr int32_t PROPERTY_MISMATCH = 0x8008E;
constexpr int32_t FILENAME_NOT_UNIQUE = 0x8008F;
constexpr int32_t UNSUPPORTED_FORMAT = 0x80090;
constexpr int32_t EPS_WITHOUT_TIF = 0x80091;
constexpr int32_t TARGET_NOT_FOUND = 0x80092;
constexpr int32_t CRC_NOT_UNIQUE = 0x80093;
constexpr int32_t NO_LONGER_IN_DB = 0x80094;
constexpr int32_t READ_ONLY_FOR_USER = 0x80095;
constexpr int32_t NOT_ACCESSIBLE_FOR_USER = 0x80096;
constexpr int32_t PROTECTED_CONTEXT = 0x80097;
constexpr int32_t INVALID_CHECKSUM = 0x80098;
constexpr int32_t NUMBER_FORMAT = 0x80099;

} // namespace JniErr
