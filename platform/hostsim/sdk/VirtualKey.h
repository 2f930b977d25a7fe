// A key of the keyboard as the host's shortcuts name it: a key code (an upper-case letter or digit
// as its character, else one of the named keys below), and the modifier bits of a shortcut.
#pragma once

#include <cstdint>

class VirtualKey {
public:
    VirtualKey() = default;
    explicit VirtualKey(int32_t keyCode) : fKeyCode(keyCode) {}
    int32_t GetKeyCode() const { return fKeyCode; }
    // The character of a letter or digit key; 0 for the named keys.
    char16_t GetChar() const { return fKeyCode > 0 && fKeyCode < 0x100 ? static_cast<char16_t>(fKeyCode) : u'\0'; }
    bool IsValid() const { return fKeyCode != 0; }
    bool operator==(const VirtualKey &other) const = default;

private:
    int32_t fKeyCode = 0;
};

// Named keys, above every character key.
inline constexpr int32_t kVirtualKeyF1 = 0x1001; // F1 to F24 follow in order
inline constexpr int32_t kVirtualKeySpace = 0x1100;
inline constexpr int32_t kVirtualKeyTab = 0x1101;
inline constexpr int32_t kVirtualKeyEnter = 0x1102;
inline constexpr int32_t kVirtualKeyEscape = 0x1103;
inline constexpr int32_t kVirtualKeyDelete = 0x1104;
inline constexpr int32_t kVirtualKeyBackspace = 0x1105;
inline constexpr int32_t kVirtualKeyHome = 0x1106;
inline constexpr int32_t kVirtualKeyEnd = 0x1107;
inline constexpr int32_t kVirtualKeyUp = 0x1108;
inline constexpr int32_t kVirtualKeyDown = 0x1109;
inline constexpr int32_t kVirtualKeyLeft = 0x110A;
inline constexpr int32_t kVirtualKeyRight = 0x110B;
inline constexpr int32_t kVirtualKeyPageUp = 0x110C;
inline constexpr int32_t kVirtualKeyPageDown = 0x110D;
inline constexpr int32_t kVirtualKeyInsert = 0x110E;
// The main keyboard's Return, apart from the keypad's Enter.
inline constexpr int32_t kVirtualKeyReturn = 0x110F;

// Modifier bits of a shortcut (16 bits).
inline constexpr int16_t kShortcutShift = 0x1;
inline constexpr int16_t kShortcutCommand = 0x2; // Ctrl on this platform
inline constexpr int16_t kShortcutOption = 0x4;  // Alt on this platform
