// The word of a blob or memo that marks it as bound to a cursor. A cursor binds such a value by
// pointer, not by copy; the mark names the cursor, so that a value going away while bound tells
// the cursor, which then leaves the position unbound instead of reading the value at its next
// execution. A copied value is not bound: the copy's mark starts empty.
#pragma once

class ZTBindHolder {
public:
    // The value is going away: no position of the holder may point at it any more.
    virtual void ForgetBound(const void *value) = 0;

protected:
    ~ZTBindHolder() = default;
};

class ZTBindMark {
public:
    ZTBindMark() = default;
    ZTBindMark(const ZTBindMark &) noexcept {}
    ZTBindMark &operator=(const ZTBindMark &) noexcept { return *this; }
    ~ZTBindMark() = default;

    // Bound by holder; a holder that had the value before lets it go.
    void Hold(ZTBindHolder *holder, const void *value) {
        if (m_holder && m_holder != holder)
            m_holder->ForgetBound(value);
        m_holder = holder;
    }
    // The holder let the value go.
    void Release(const ZTBindHolder *holder) {
        if (m_holder == holder)
            m_holder = nullptr;
    }
    // The value goes away: its holder forgets it.
    void Leave(const void *value) {
        if (ZTBindHolder *holder = m_holder) {
            m_holder = nullptr;
            holder->ForgetBound(value);
        }
    }

private:
    ZTBindHolder *m_holder = nullptr;
};
