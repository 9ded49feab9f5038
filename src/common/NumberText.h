// The number texts of the program: the one classic number-to-text conversion, the classic
// text-to-number reading, and the "0.##"-style number format of the input boxes.
#pragma once

#include <QString>

#include <string>

// A Single written as its shortest decimal text: printf's %.7G with the trailing zeros
// dropped, so 0.00001 reads "1E-05", 1.5 reads "1.5", a computed 21.150002 reads "21.15",
// 100 reads "100" and 1E+07 stays in exponent form. A value below 1 keeps its leading zero
// ("0.75", "-0.5"): capacities, hints and range messages show "0.75", "0.4" and "0.01 - 9999".
// Minus zero reads "0". A value that is not finite (not a number, infinite) reads as the
// empty text: a box showing it is empty, as if nothing had been entered.
QString NumText(float v);
// The same for a Double, with 15 significant digits (%.15G).
QString NumText(double v);

// The classic reading of a text as a number: optional blanks, an optional sign, digits with
// at most one decimal point (at least one digit), an optional exponent ("E" or "e", optional
// sign, digits), optional blanks. Empty texts, "-", "." and anything else are not numbers,
// nor are values beyond the range of a Double. Returns false and leaves *value alone then.
bool ParseNumber(const QString& text, double* value);
// As ParseNumber, converted to a Single; false also when the value is beyond the range of a
// Single (a value too small for a Single becomes 0 or a tiny Single, as a conversion does).
bool ParseSingle(const QString& text, float* value);

// The classic Format of a number with a pattern of "0" and "#" digit places and an optional
// decimal point: "0." (whole numbers), "0.##" (up to two decimals), "0.00" (two decimals
// always). The value is taken as its 15-significant-digit decimal text and rounded there,
// halves away from zero, so 2.5 gives "3.", 0.125 gives "0.13" and a stored 2.675 gives
// "2.68". As the classic Format does, a pattern ending in "." or whose optional decimals are
// all zero keeps the decimal point ("2." for 2 with "0.##"); read back, that is the number 2.
// A value that rounds to zero carries no minus sign. An empty pattern, or one that holds
// anything but "0", "#" and one ".", gives the general text (NumText of the Double).
QString FormatNumber(double v, const QString& format);

// Rounds a text of significant decimal digits (first digit at the power of ten *exp10) to its
// first `keep` digits, halves away from zero; a carry out of the first digit puts a "1" in
// front and raises *exp10. Nothing changes when `keep` is outside 0 .. the digit count - 1.
void RoundDigitsHalfUp(std::string* digits, int keep, int* exp10);

// "0" for 0; otherwise the value as "0.00E+" (1234.5 -> "1.23E+3", 0.0125 -> "1.25E-2"),
// halves away from zero, with an exponent of 0 cut off (1.5 -> "1.50", 9.999 -> "1.00E+1").
QString FormatSciNumber(float x);
