// A user's permissions as four bit words; the record only holds, compares and streams them.
#pragma once

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class UserPerm {
public:
    UserPerm() = default;
    UserPerm(uint32_t word1, uint32_t word2, uint32_t word3, uint32_t word4)
        : m_words{word1, word2, word3, word4} {}
    virtual ~UserPerm() = default;
    UserPerm(const UserPerm &) = default;
    UserPerm &operator=(const UserPerm &) = default;

    virtual int32_t IsAnySet() const;
    virtual int32_t IsNoneSet() const { return IsAnySet() ? 0 : 1; }
    virtual int32_t Equals(const UserPerm &other) const;
    virtual int32_t Differs(const UserPerm &other) const { return Equals(other) ? 0 : 1; }
    // Tags 1 to 4 fill the words; other tags are skipped and a value left unread fails the next
    // tag (0x70035). 0 at the end mark.
    virtual int32_t ReadValues(ZTTagReader &reader);
    // The four words as tags 1 to 4, without an end mark.
    virtual int32_t WriteValues(ZTTagWriter &writer) const;

    uint32_t Word(int32_t i) const { return m_words[i]; }

private:
    uint32_t m_words[4] = {0, 0, 0, 0};
};
