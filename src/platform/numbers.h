// Reading and writing numbers the way the screens and the report do.
#pragma once
#include <QString>
#include <cfloat>
#include <cmath>

// Every value the program keeps is single precision; computations run in
// double between two stores. f32() is the plain rounding: for values proven
// in range (a typed number read by leadingNumber() and divided down, a sine
// or cosine, an angle) and for threshold comparisons. A calculation that can
// overflow stores through SingleStore below.
inline float f32(double v) { return static_cast<float>(v); }

// Degrees and radians convert with the constant the engineers' hand
// calculations use, not a more precise pi.
inline constexpr double kPi = 3.14159;
inline double degToRad(double deg) { return deg * kPi / 180.0; }
inline double radToDeg(double rad) { return rad * 180.0 / kPi; }

// A number typed with the input method on comes in full-width forms
// ("１２", "－０．５", "１Ｅ３") or with the minus sign U+2212; it reads as
// its ASCII form, and the ideographic space as a blank. Every reader of
// numbers from a box goes through this.
QString asciiNumberForms(const QString& text);

// The longest leading number of a text: optional blanks, an optional sign,
// digits with at most one decimal point, an optional exponent. Full-width
// digits, signs, decimal point and blanks (typed with the input method on)
// read as their ASCII forms. Empty or non-numeric text reads as 0, and so
// does a number single precision cannot hold.
double leadingNumber(const QString& text);
// False when the text's leading number is beyond single precision ("1e39"):
// leadingNumber() reads it as 0, and an input check refuses the box.
bool leadingNumberFitsSingle(const QString& text);

// True when the whole text is one number as leadingNumber() reads it: an
// optional sign, digits with at most one decimal point, an optional
// exponent with digits, and nothing else but blanks before and after.
// Full-width forms count as their ASCII forms. "1,5", "abc", "12.5m", "1e"
// and a text of blanks are not.
bool wholeNumber(const QString& text);

// What an input check refuses as a box without a usable number: an empty
// box, a text that is not wholly one number (it would be read by its
// leading number, "1,5" as 1), or a number single precision cannot hold.
inline bool numberBoxMissing(const QString& text) {
    return text.isEmpty() || !wholeNumber(text) || !leadingNumberFitsSingle(text);
}

// Formats with one of the fixed patterns: "0", "0.0", "0.00", "0.000",
// "0.0#", "0.00#", "0.0##", "##,###", "#,##0", "#,##0.0" and the like
// ('0' a digit always shown, '#' a digit shown when not zero, ',' thousands
// grouping). Rounds half away from zero on the value's decimal form; a value
// that came from single precision is taken as its 7 significant digits first.
QString formatNumber(double value, const QString& pattern);
QString formatNumber(float value, const QString& pattern);

// True when single precision can hold the value: finite and within its
// range, so that f32() of it stores neither infinity nor NaN.
inline bool fitsSingle(double v) { return std::fabs(v) <= double(FLT_MAX); }

// The checked store every calculation uses: a value single precision can hold
// is stored as f32() of it; anything else (NaN, infinity, beyond FLT_MAX) is
// stored as 0 and remembered, so the calculation reports the overflow as its
// outcome and the model never holds a non-finite value.
class SingleStore {
public:
    float operator()(double v) {
        if (!fitsSingle(v)) {
            outOfRange_ = true;
            return 0.0f;
        }
        return f32(v);
    }
    // A value kept in double that its readers take as single precision: it
    // stays as it is when single precision can hold it, else it is 0 and the
    // overflow is recorded as for a store.
    double checked(double v) {
        if (!fitsSingle(v)) {
            outOfRange_ = true;
            return 0.0;
        }
        return v;
    }
    bool outOfRange() const { return outOfRange_; }
    void reset() { outOfRange_ = false; }

private:
    bool outOfRange_ = false;
};
