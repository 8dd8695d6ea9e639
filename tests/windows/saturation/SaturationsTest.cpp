// SPDX-License-Identifier: MIT
#include <QLabel>

#include "resources/Pictures.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "windows/saturation/Saturations.h"

namespace {

// Each test here gets the window only through Saturations::instance(), and no set-up of its own is
// added.
class SaturationsTest : public testing_support::WindowTest {};

TEST_F(SaturationsTest, ShowsTheThreeEquationsAndStaysOneWindow) {
    Saturations* window = Saturations::instance();
    testing_support::openAndWait(window);
    EXPECT_EQ(window->windowTitle(), "Saturation Formula CH4");
    // The size is checked on the content area, not on the framed window.
    EXPECT_EQ(window->content()->size(), QSize(545, 255));
    EXPECT_EQ(window->canvas("Canvas1")->backdrop(), pictures::emp1());
    EXPECT_EQ(window->canvas("Canvas2")->backdrop(), pictures::emp2());
    EXPECT_EQ(window->canvas("Canvas3")->backdrop(), pictures::emp3());
    // This comes after the comparisons, so a match of the first backdrop cannot rest on both sides
    // being null.
    ASSERT_NE(pictures::emp1(), nullptr);

    // Opening it again brings the same window, unchanged.
    testing_support::openAndWait(Saturations::instance());
    // The pointer from the first call must come back again, and the label text is still there
    // afterwards.
    EXPECT_EQ(Saturations::instance(), window);
    EXPECT_EQ(window->label("StaticText1")->text(),
              "Purely empirical equations (auxiliary) to calculate the liquid-vapour equilibrium "
              "properties between triple and critical point.");
}

}  // namespace
