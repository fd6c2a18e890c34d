// The earth-pressure page of the wall chapter (Form4.Doatu): block
// "３）擁壁に及ぼす土圧" with the seismic coefficients, the active
// earth-pressure coefficient in one of its four forms (typed, Rankine,
// Coulomb, Mononobe-Okabe), the derivation of the seismic wall friction
// angle (Form4.jDERUTA), the earth thrusts and their points of application,
// then block "４）荷重の集計", the load summary table.
//
// The page prints what the design-conditions calculation and the stability
// model stored; it recomputes only the terms it shows (sines and cosines,
// heights of the points of application, products and sums of the table).
// It reads the model and never writes it: its two layout origins are its
// own local values, so whatever was drawn before, the page comes out the same.
#pragma once

#include "model/enums.h"
#include "stability/stability_model.h"

class DesignModel;
class PageSurface;

// The choices the page reads from the option buttons and check boxes when it
// is drawn (None: neither button of the group chosen).
struct EarthPressurePageChoices {
    DesignStandard standard = DesignStandard::None;             // Form3.opt_T / Form3.opt_D
    LoadCase loadCase = LoadCase::None;                         // Form3.opt3 / Form3.opt4
    KaSource kaSource = KaSource::None;                         // Form3.opt1 Direct / Form3.opt2 Computed
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    VerticalThrustRule verticalThrust = VerticalThrustRule::None;  // Form4.opt1 counted / Form4.opt2 not counted
    bool deductFiveFromSurcharge = false;                       // Form4.chk1 (surcharge less 5 kN/m2)
    bool fence = false;                                         // Form4.chk_F
    bool surchargeInertia = false;                              // Form21.chk1
};

// The page's choices from those the stability model ran with, and the KA
// source of the design-conditions screen.
EarthPressurePageChoices earthPressurePageChoices(const StabilityChoices& s, KaSource kaSource);

// Writes the whole page from its five opening lines on (Form4.Doatu).
void writeEarthPressurePage(PageSurface& s, const DesignModel& m, const EarthPressurePageChoices& c);

// The derivation block of the seismic wall friction angle at its fixed place
// (Form4.jDERUTA); the page draws it when δ was computed.
void writeWallFrictionDerivation(PageSurface& s, const DesignModel& m);

// Vertical origin of the coefficient displays and of the load table: 0,
// or with δ computed 2600 (inertia with the normal pressure and a KA source
// chosen) or 2000, leaving room for the derivation block.
int earthPressurePageYOrigin(const DesignModel& m, const EarthPressurePageChoices& c);
// Shift of the load table, so that it moves up by the room a shorter
// earth-pressure block leaves free: -3500 / -3100 typed KA, -2900 Rankine,
// 0 or -600 in the seismic case.
int loadTableOffsetY(const DesignModel& m, const EarthPressurePageChoices& c);
