// SPDX-License-Identifier: MIT
// The twenty pictures the windows show, each loaded from the program's resources on first use
// and kept once loaded. An accessor gives nullptr while its picture cannot be loaded (and tries
// again on the next call).
#pragma once

class QPixmap;

namespace pictures {

const QPixmap* tau1();
const QPixmap* delta1();
const QPixmap* pressure1();
const QPixmap* emp1();
const QPixmap* emp2();
const QPixmap* emp3();
const QPixmap* fugacity1();
const QPixmap* helmholtz1();
const QPixmap* enthalpy1();
const QPixmap* entropy1();
const QPixmap* energy1();
const QPixmap* cv1();
const QPixmap* cp1();
const QPixmap* cp2();
const QPixmap* joule1();
const QPixmap* sound1();
const QPixmap* Logo10();
const QPixmap* Liquid2();
const QPixmap* Vapour2();
const QPixmap* gibbs1();

}  // namespace pictures
