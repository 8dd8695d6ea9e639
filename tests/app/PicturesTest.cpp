// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>

#include "app/Start.h"
#include "resources/Pictures.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"

namespace {

// One row per accessor: the function to call, the resource file it must read and the pixel size
// its picture must have.
struct PictureCase {
    const char* accessor;
    const QPixmap* (*load)();
    const char* file;
    int width;  // of the (first) canvas that shows it
    int height;
};

const PictureCase kPictures[] = {
    {"tau1", &pictures::tau1, "tau1.jpg", 64, 38},
    {"delta1", &pictures::delta1, "delta1.jpg", 68, 41},
    {"pressure1", &pictures::pressure1, "pressure1.JPG", 165, 49},
    {"emp1", &pictures::emp1, "emp1.JPG", 346, 41},
    {"emp2", &pictures::emp2, "emp2.JPG", 280, 48},
    {"emp3", &pictures::emp3, "emp3.JPG", 496, 47},
    {"fugacity1", &pictures::fugacity1, "fugacity1.JPG", 309, 48},
    {"helmholtz1", &pictures::helmholtz1, "helmholtz1.JPG", 198, 39},
    {"enthalpy1", &pictures::enthalpy1, "enthalpy1.JPG", 336, 49},
    {"entropy1", &pictures::entropy1, "entropy1.JPG", 296, 47},
    {"energy1", &pictures::energy1, "energy1.JPG", 220, 49},
    {"cv1", &pictures::cv1, "cv1.JPG", 258, 46},
    {"cp1", &pictures::cp1, "cp1.JPG", 271, 47},
    {"cp2", &pictures::cp2, "cp2.JPG", 447, 50},
    {"joule1", &pictures::joule1, "joule.JPG", 82, 45},
    {"sound1", &pictures::sound1, "sound.JPG", 95, 58},
    {"Logo10", &pictures::Logo10, "Logo10.jpg", 354, 74},
    {"Liquid2", &pictures::Liquid2, "Liquid2.jpg", 118, 43},
    {"Vapour2", &pictures::Vapour2, "Vapour2.jpg", 118, 43},
    {"gibbs1", &pictures::gibbs1, "gibbs.JPG", 83, 41},
};

// ASSERT_NE ends the whole test at the first picture that cannot be loaded, because the checks
// after it dereference the pointer.
TEST(Pictures, EachLoadsOnceAtItsCanvasSize) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.accessor);
        const QPixmap* picture = c.load();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), QSize(c.width, c.height));
        EXPECT_EQ(c.load(), picture);  // the same object, not loaded again
        // The accessor reads exactly this resource (names are case-sensitive).
        QPixmap direct(QStringLiteral(":/pictures/") + QString::fromLatin1(c.file));
        // Comparing the pixmaps as images checks the pixels themselves, so an accessor that reads
        // a different file of the same size still fails.
        EXPECT_EQ(direct.toImage(), picture->toImage());
    }
}

class StartPictures : public testing_support::WindowTest {};

// Each canvas must hold the accessor's own object, compared by pointer, so the start window shows
// the shared pictures and does not load its own copies.
TEST_F(StartPictures, TheStartWindowShowsTheSharedPictures) {
    app::Start* start = app::Start::instance();
    EXPECT_EQ(start->canvas("Canvas1")->backdrop(), pictures::helmholtz1());
    EXPECT_EQ(start->canvas("Canvas2")->backdrop(), pictures::Logo10());
    EXPECT_EQ(start->canvas("Canvas3")->backdrop(), pictures::delta1());
    EXPECT_EQ(start->canvas("Canvas4")->backdrop(), pictures::tau1());
}

}  // namespace
