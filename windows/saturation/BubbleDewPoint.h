// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Homogenization.h"
#include "ui/Window.h"

// "Bubble-Dew point": the homogenization temperature or pressure at which a two-phase methane
// fluid becomes one phase, by the simple correlation or by fugacity equality, with both phases
// in the phase table and a red frame around the phase the fluid homogenizes into. The window
// keeps no state beyond its controls; it only exchanges the phase arrays with Globals.
class BubbleDewPoint : public ui::Window {
    Q_OBJECT
  public:
    BubbleDewPoint();
    static BubbleDewPoint* instance();

    void RadioButtonTh_Action();
    void RadioButtonPh_Action();
    void dataEntry_TextChange();
    void Clear_Action();
    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void Vapour_Action();
    void Liquid_Action();
    void Simple_Action();
    void equality_Action();
    void empiricals_Action();

  protected:
    void Event_Activate() override;

  private:
    enum class Mode { None, Vapour, Liquid };

    void unitChosen(const char* unit);
    void staleResults();
    void emptyPhaseTable();
    void whitenFrames();
    void noSolution(const char* note);
    QString answerText(double value, bool temperature) const;
    void showPhases(const homogenization::Result& r);
    void frameByMode(Mode mode);
    void runSimpleCorrelation(homogenization::Given given, double value, Mode mode);
    void runFugacityEquality(homogenization::Given given, double value, Mode mode);
};
