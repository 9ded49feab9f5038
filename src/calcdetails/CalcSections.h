// The calculation-details page: its two page drivers and the sections they draw, each on the
// page's target (CalcPage()) from the job state as the result screen left it. Nothing is
// recalculated here; the only arithmetic is the unit scaling that the page prints.
#pragma once

#include <QString>

#include <cstdint>

// How a page driver ended.
enum class PageEnd {
    Finished,  // every section the job gets was drawn
    Cancelled, // the print was cancelled at a page break; the print job is discarded
    Failed,    // a drawing error ended the page (CalcPageError() tells why)
};

// The whole page on the target: the inverter page for DriveKind 1, the servo page otherwise.
PageEnd DrawCalcPage();
PageEnd DrawServoPage();
PageEnd DrawInverterPage();
// Why the last drawing failed (empty after a drawing that did not fail).
QString CalcPageError();

// The page header: on the printer the logo and the title, then the construction's name with
// the kind of motion, underlined.
void DrawPageHeader();

// The machine inputs with their symbols, from the input-item catalogue; leaves CurrentY six
// line gaps below its start.
void DrawInputListing(int16_t& fontSize);
// The selected products and the motor data.
void DrawResultBlock(int16_t& fontSize);

void DrawPulleyInertia(int16_t& fontSize);
void DrawAccelDecelTorque(int16_t& fontSize);
void DrawShortestAccelTime(int16_t& fontSize);
void DrawPatternChart(int16_t& fontSize);
// The frequency of a speed in r/min for the job's number of poles, in single precision.
void RpmToHz(const float& speed, float& result);

void DrawServoEffectiveTorque(int16_t& fontSize);
void DrawServoRegenEnergy(int16_t& fontSize, int16_t& kind);
void DrawServoRegenPower(int16_t& fontSize);

void DrawInverterRequiredPower(int16_t& fontSize);
void DrawInverterEffectiveCurrent(int16_t& fontSize);
// Section VI of the inverter page: braking torque, braking time and duty cycle.
void DrawInverterBraking(int16_t& fontSize);
