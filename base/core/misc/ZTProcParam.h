// A parameter of a stored-procedure call: its direction and the caller's value.
#pragma once

#include <cstdint>

class ZTProcParam {
public:
    enum : int32_t {
        DirInput = 1,
        DirOutput = 2,
    };

    ZTProcParam() = default;

    // The value is the caller's and must live until the call has run.
    void InitInput(void *value) { Init(DirInput, value); }
    void InitOutput(void *value) { Init(DirOutput, value); }

    int32_t GetDirection() const { return m_direction; }
    void *GetValue() const { return m_value; }

private:
    void Init(int32_t direction, void *value) {
        m_direction = direction;
        m_reserved = 0;
        m_value = value;
    }

    int32_t m_direction = 0;
    int32_t m_reserved = 0;
    void *m_value = nullptr;
};
