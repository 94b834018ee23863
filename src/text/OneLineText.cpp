/*
 * Replaces each UTF-16 unit that breaksTheLine picks with a space, in the by-value copy, so the
 * length is unchanged.
 */
#include "OneLineText.h"

namespace {

bool breaksTheLine(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f) || unit == 0x2028 || unit == 0x2029 ||
           (unit >= 0x202a && unit <= 0x202e) || (unit >= 0x2066 && unit <= 0x2069);
}

} // namespace

QString OneLineText(QString text)
{
    for (QChar& character : text) {
        if (breaksTheLine(character.unicode()))
            character = u' ';
    }
    return text;
}
