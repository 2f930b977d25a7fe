#include "base/io/expr/ZTParser2Token.h"

void ZTParser2Token::Reset() {
    type = 0;
    error = 0;
    text.Empty();
    position = 0;
    taken = 0;
}

void ZTParser2Token::PushBack() {
    position -= taken;
    taken = 0;
    text.Empty();
}
