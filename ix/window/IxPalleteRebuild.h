// A palette whose lists and columns carry texts of the interface language: after the language
// changed, the palette implementation has it make them again.
#pragma once

class IxPalleteRebuild {
public:
    IxPalleteRebuild() = default;
    IxPalleteRebuild(const IxPalleteRebuild &) = delete;
    IxPalleteRebuild &operator=(const IxPalleteRebuild &) = delete;
    virtual ~IxPalleteRebuild() = default;

    virtual void Rebuild() = 0;
};
