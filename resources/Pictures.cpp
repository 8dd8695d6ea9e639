// SPDX-License-Identifier: MIT
#include "resources/Pictures.h"

#include <QPixmap>

namespace pictures {

namespace {

// Loads ":/pictures/<file>" into the slot on the first call that succeeds; until then every call
// tries again. A loaded picture is never released: canvases keep pointers to it for the whole run
// (and a QPixmap must not outlive the application, so it is not a static object).
const QPixmap* picture(const QPixmap*& slot, const char* file) {
    if (slot == nullptr) {
        auto* loaded = new QPixmap;
        if (loaded->load(QStringLiteral(":/pictures/") + QString::fromLatin1(file))) {
            slot = loaded;
        } else {
            delete loaded;
        }
    }
    return slot;
}

}  // namespace

#define METHANE_PICTURE(accessor, file)       \
    const QPixmap* accessor() {               \
        static const QPixmap* slot = nullptr; \
        return picture(slot, file);           \
    }

METHANE_PICTURE(tau1, "tau1.jpg")
METHANE_PICTURE(delta1, "delta1.jpg")
METHANE_PICTURE(pressure1, "pressure1.JPG")
METHANE_PICTURE(emp1, "emp1.JPG")
METHANE_PICTURE(emp2, "emp2.JPG")
METHANE_PICTURE(emp3, "emp3.JPG")
METHANE_PICTURE(fugacity1, "fugacity1.JPG")
METHANE_PICTURE(helmholtz1, "helmholtz1.JPG")
METHANE_PICTURE(enthalpy1, "enthalpy1.JPG")
METHANE_PICTURE(entropy1, "entropy1.JPG")
METHANE_PICTURE(energy1, "energy1.JPG")
METHANE_PICTURE(cv1, "cv1.JPG")
METHANE_PICTURE(cp1, "cp1.JPG")
METHANE_PICTURE(cp2, "cp2.JPG")
METHANE_PICTURE(joule1, "joule.JPG")
METHANE_PICTURE(sound1, "sound.JPG")
METHANE_PICTURE(Logo10, "Logo10.jpg")
METHANE_PICTURE(Liquid2, "Liquid2.jpg")
METHANE_PICTURE(Vapour2, "Vapour2.jpg")
METHANE_PICTURE(gibbs1, "gibbs.JPG")

#undef METHANE_PICTURE

}  // namespace pictures
