// The strip opens on the card chosen last, unless that would leave its window short of cards at the
// end of the row.

#include <gtest/gtest.h>

#include "shop/card_strip.h"

namespace {

TEST(CardStrip, TheFirstCardShownKeepsTheWindowFull) {
    struct Case {
        int used, count, fits, first;
    };
    const Case cases[] = {
        {9, 10, 4, 5},                 // the last card: the window ends on it
        {8, 10, 4, 5}, {2, 10, 4, 2},  // room enough after it: it comes first
        {0, 10, 4, 0}, {5, 6, 11, 0},  // fewer cards than fit: from the first
        {3, 0, 4, 0},                  // an index left from a longer list
    };
    for (const Case& c : cases)
        EXPECT_EQ(card_strip::first_visible(c.used, c.count, c.fits), c.first)
            << c.used << " of " << c.count << ", " << c.fits << " fit";
}

}  // namespace
