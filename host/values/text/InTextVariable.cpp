#include "host/values/text/InTextVariable.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_text_variable {
enum : int16_t {
    kName = 1301,
    kSecondText = 1302,
    kFirstLong = 1303,
    kFirstText = 1305,
    kFirstUnsetShort = 1308,
    kFirstShort = 1310,
    kLastShort = 1313,
};
} // namespace in_text_variable

void InTextVariable::Copy(const InTextVariable &other) {
    if (this == &other)
        return;
    name = other.name;
    secondText = other.secondText;
    for (int i = 0; i < 2; ++i) {
        longs[i] = other.longs[i];
        unsetShorts[i] = other.unsetShorts[i];
    }
    for (int i = 0; i < 3; ++i)
        texts[i] = other.texts[i];
    for (int i = 0; i < 4; ++i)
        shorts[i] = other.shorts[i];
}

bool InTextVariable::Equals(const InTextVariable &other) const {
    if (name != other.name || secondText != other.secondText)
        return false;
    for (int i = 0; i < 2; ++i)
        if (longs[i] != other.longs[i] || unsetShorts[i] != other.unsetShorts[i])
            return false;
    for (int i = 0; i < 3; ++i)
        if (texts[i] != other.texts[i])
            return false;
    for (int i = 0; i < 4; ++i)
        if (shorts[i] != other.shorts[i])
            return false;
    return true;
}

int32_t InTextVariable::Clear() {
    Copy(InTextVariable());
    return 0;
}

int32_t InTextVariable::ReadValues(ZTTagReader &reader) {
    using namespace in_text_variable;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id == kName)
            return reader.ReadWString(name);
        if (id == kSecondText)
            return reader.ReadWString(secondText);
        if (id >= kFirstLong && id < kFirstText)
            return reader.ReadLong(longs[id - kFirstLong]);
        if (id >= kFirstText && id < kFirstUnsetShort)
            return reader.ReadWString(texts[id - kFirstText]);
        if (id >= kFirstUnsetShort && id < kFirstShort)
            return reader.ReadShort(unsetShorts[id - kFirstUnsetShort]);
        if (id >= kFirstShort && id <= kLastShort)
            return reader.ReadShort(shorts[id - kFirstShort]);
        return InValueReader::kUnknownMember;
    });
}

int32_t InTextVariable::WriteValues(ZTTagWriter &writer) {
    using namespace in_text_variable;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.WString(kSecondText, secondText);
    for (int i = 0; i < 2; ++i)
        out.Long(static_cast<uint16_t>(kFirstLong + i), longs[i], longs[i] != -1);
    for (int i = 0; i < 3; ++i)
        out.WString(static_cast<uint16_t>(kFirstText + i), texts[i]);
    for (int i = 0; i < 2; ++i)
        out.Short(static_cast<uint16_t>(kFirstUnsetShort + i), unsetShorts[i], unsetShorts[i] != -1);
    for (int i = 0; i < 4; ++i)
        out.Short(static_cast<uint16_t>(kFirstShort + i), shorts[i], shorts[i] != 0);
    return m_error = out.GetResult();
}
