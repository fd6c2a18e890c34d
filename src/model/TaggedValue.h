// A value that holds nothing, a 16-bit integer, a double or a text: the
// stage flags, the page-layout offsets and the few results the program keeps
// in that form (a flag read back from a project file is a text, "1").
#pragma once
#include <QString>
#include <cstdint>

// Comparison rules (operator==):
// - empty equals 0 against a number and "" against a text; two empties are equal;
// - integer and double compare by numeric value (1 == 1.0);
// - a text compared with a number (or empty-as-number) compares by its
//   numeric value when it holds a number, that is when the whole text,
//   blanks around it allowed, is one decimal number: optional sign, digits
//   with at most one decimal point, optional exponent ("1", " -0.5 ",
//   "1e3"). A text that does not hold a number ("", "1a", "abc", "inf")
//   equals no number;
// - two texts compare character for character ("1" != "1.0").
class TaggedValue {
public:
    enum class Kind { Empty, Integer, Double, Text };

    TaggedValue() = default;                 // empty
    TaggedValue(int v);                      // integer; outside 16 bits it is kept as a double
    TaggedValue(double v) : kind_(Kind::Double), d_(v) {}
    TaggedValue(const QString& v) : kind_(Kind::Text), s_(v) {}
    TaggedValue(const char* v) : TaggedValue(QString::fromUtf8(v)) {}

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isText() const { return kind_ == Kind::Text; }
    // True for an integer, a double or a text that holds a number (not for empty).
    bool holdsNumber() const;

    // Numeric value: empty 0, a number itself, a text by its number (0 when
    // it holds none).
    double toDouble() const;
    // The numeric value rounded to single precision, for storing in a real
    // field; 0 when single precision cannot hold it.
    float toFloat() const;
    // The numeric value rounded half away from zero to an integer.
    int toInt() const;
    // Text value: empty "", an integer in decimal, a double with up to 15
    // significant digits ("0.85"), a text itself.
    QString toText() const;

    friend bool operator==(const TaggedValue& a, const TaggedValue& b);

    // True when a text holds exactly one decimal number (see above).
    static bool textHoldsNumber(const QString& text, double* value = nullptr);

private:
    Kind kind_ = Kind::Empty;
    std::int16_t i_ = 0;
    double d_ = 0.0;
    QString s_;
};
