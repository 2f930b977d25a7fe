#include "host/values/text/InTableStyle.h"

bool InTableStyle::IsEmpty() const {
    return Equals(InTableStyle());
}
