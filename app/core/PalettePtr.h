// The palette handles: a handle looks its palette window up by window id in the session's window
// manager when it is made, on the stack for one operation, and answers the framework palette, or
// null when no palette of that id exists (a palette made later needs a new handle). It does not
// own the palette. The handle classes (PalDocumentPtr ...) are generated into
// app/core/PaletteHandles.h from the palette rows of the module.list files; an operation of a
// module's own palette is reached through that module's contract, never by a cast.
#pragma once

#include <cstdint>

class IxPallete;

class PalettePtr {
public:
    IxPallete *Get() const { return m_palette; }
    IxPallete *operator->() const { return m_palette; }
    explicit operator bool() const { return m_palette != nullptr; }

protected:
    explicit PalettePtr(int32_t windowId);

private:
    IxPallete *m_palette = nullptr;
};

// One handle class: the palette's window id base and its number in the palette set. The
// instance number is added to the base (0 for every single palette).
template <int32_t WindowIdBase, int32_t PaletteNumber> class PaletteHandle : public PalettePtr {
public:
    static constexpr int32_t kWindowIdBase = WindowIdBase;
    static constexpr int32_t kPaletteNumber = PaletteNumber;

    explicit PaletteHandle(int32_t instance = 0) : PalettePtr(WindowIdBase + instance) {}
};
