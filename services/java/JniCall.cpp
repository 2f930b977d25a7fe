/*
 * Turns Java exceptions and strings into native text and back, working in UTF-16 units on the Java
 * side instead of the environment's modified UTF-8. TakeJavaException uses JavaStringToUtf8 to
 * read the exception's description. The two string functions are inverses for valid text: one
 * decodes through Utf16Of, the other encodes through AppendUtf8, and both put U+FFFD in place of
 * what is no character.
 */
#include "services/java/JniCall.h"

#include <cstdint>

namespace zentavia {

std::string TakeJavaException(JNIEnv *env) {
    if (!env || !env->ExceptionCheck())
        return std::string();
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the lookups below, because FindClass and GetMethodID may not run with an
    // exception pending. The local reference in thrown keeps the object usable.
    env->ExceptionClear();
    std::string text = "Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (thrown && toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) {
            // toString itself threw: that second exception is dropped and the general text stays.
            env->ExceptionClear();
        } else if (described) {
            text = JavaStringToUtf8(env, described);
            env->DeleteLocalRef(described);
        }
    } else {
        // A failed class or method lookup leaves an exception of its own, which would otherwise
        // reach the caller.
        env->ExceptionClear();
    }
    if (throwable)
        env->DeleteLocalRef(throwable);
    if (thrown)
        env->DeleteLocalRef(thrown);
    return text;
}

} // namespace zentavia

namespace zentavia {

namespace jni_call_text {

constexpr char16_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out, since they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

std::u16string Utf16Of(const std::string &utf8) {
    std::u16string out;
    // Enough for the whole result: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        // For an unknown lead or a cut-off end only one byte is skipped, so decoding picks up
        // again at the next lead. A text ending in E2 82 gives two U+FFFD.
        if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, leaving 2; the loop
        // then makes 0x82 and 0x20AC.
        uint32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond U+10FFFF are no characters.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || point < least[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            // A surrogate pair: U+1F600 leaves 0xF600, which gives D83D and DE00.
            point -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (point >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
        i += static_cast<size_t>(length);
    }
    return out;
}

void AppendUtf8(uint32_t point, std::string &out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace jni_call_text

jstring NewJavaString(JNIEnv *env, const std::string &utf8) {
    if (!env)
        return nullptr;
    const std::u16string units = jni_call_text::Utf16Of(utf8);
    // The cast below is only right while both unit types have the same size.
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar *>(units.data()), static_cast<jsize>(units.size()));
}

std::string JavaStringToUtf8(JNIEnv *env, jstring text) {
    std::string out;
    if (!env || !text)
        return out;
    const jsize length = env->GetStringLength(text);
    const jchar *units = env->GetStringChars(text, nullptr);
    if (!units)
        return out;
    for (jsize i = 0; i < length; ++i) {
        uint32_t point = units[i];
        // The bound is tested before the next unit is read; a high half at the end falls to the
        // branch for lone surrogates.
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = jni_call_text::kReplacement;
        }
        jni_call_text::AppendUtf8(point, out);
    }
    env->ReleaseStringChars(text, units);
    return out;
}

} // namespace zentavia
