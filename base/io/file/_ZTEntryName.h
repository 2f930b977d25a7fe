// Which listed names can be appended to a path as themselves. Names the original platform
// cannot hold (a separator, a trailing blank or point, a reserved character) would be read
// back as another entry, or as the folder itself, once they are part of Windows path text.
#pragma once

#include <cstddef>
#include <string>

inline bool _ZTIsEntryName(const char16_t *name, std::size_t length) {
    if (length == 0)
        return false;
    if (name[0] == u'.' && (length == 1 || (length == 2 && name[1] == u'.')))
        return false;
    if (name[length - 1] == u' ' || name[length - 1] == u'.')
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = name[i];
        if (c < 32 || c == u'\\' || c == u'/' || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'|' ||
            c == u'?' || c == u'*')
            return false;
    }
    return true;
}

inline bool _ZTIsEntryName(const std::u16string &name) {
    return _ZTIsEntryName(name.data(), name.size());
}
