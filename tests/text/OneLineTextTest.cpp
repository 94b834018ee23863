#include "text/OneLineText.h"

#include <gtest/gtest.h>

namespace {

TEST(OneLineTextTest, EveryLineBreakingOrTurningCharacterBecomesOneSpace)
{
    const char16_t breaking[] = {0x0000, 0x0009, 0x000a, 0x000d, 0x001f, 0x007f, 0x0085,
                                 0x009f, 0x2028, 0x2029, 0x202a, 0x202e, 0x2066, 0x2069};
    for (const char16_t unit : breaking) {
        const QString name = QStringLiteral("a") + QChar(unit) + QStringLiteral("b");
        EXPECT_EQ(OneLineText(name), QStringLiteral("a b")) << std::hex << int(unit);
    }
    // Neighbours of those ranges, a surrogate pair and ideographs stay as they are.
    const QString kept = QStringLiteral(" ~\u00a0\u200f\u2027\u202f\u2065\u206a年😀");
    EXPECT_EQ(OneLineText(kept), kept);
}

} // namespace
