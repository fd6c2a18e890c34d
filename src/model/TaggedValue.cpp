#include "model/TaggedValue.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

TaggedValue::TaggedValue(int v) {
    if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()) {
        kind_ = Kind::Integer;
        i_ = static_cast<std::int16_t>(v);
    } else {
        // A whole number beyond 16 bits keeps its value rather than wrapping.
        kind_ = Kind::Double;
        d_ = v;
    }
}

bool TaggedValue::textHoldsNumber(const QString& text, double* value) {
    static const QRegularExpression whole(
        QStringLiteral("^[ \\t]*[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?[ \\t]*$"));
    if (!whole.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))  // "1e999" is a number too large to hold
        return false;
    if (value)
        *value = v;
    return true;
}

bool TaggedValue::holdsNumber() const {
    switch (kind_) {
    case Kind::Integer:
    case Kind::Double: return true;
    case Kind::Text: return textHoldsNumber(s_);
    case Kind::Empty: break;
    }
    return false;
}

double TaggedValue::toDouble() const {
    switch (kind_) {
    case Kind::Integer: return i_;
    case Kind::Double: return d_;
    case Kind::Text: {
        double v = 0.0;
        return textHoldsNumber(s_, &v) ? v : 0.0;
    }
    case Kind::Empty: break;
    }
    return 0.0;
}

float TaggedValue::toFloat() const {
    // A number beyond single precision (a text such as "1e300" read from a
    // file) reads as 0, as a typed one does, so no real field turns infinite.
    const double v = toDouble();
    return fitsSingle(v) ? f32(v) : 0.0f;
}

int TaggedValue::toInt() const {
    const double v = std::round(toDouble());
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(v);
}

QString TaggedValue::toText() const {
    switch (kind_) {
    case Kind::Integer: return QString::number(i_);
    case Kind::Double: return QString::number(d_, 'g', 15);
    case Kind::Text: return s_;
    case Kind::Empty: break;
    }
    return QString();
}

bool operator==(const TaggedValue& a, const TaggedValue& b) {
    using Kind = TaggedValue::Kind;
    if (a.kind_ == Kind::Text && b.kind_ == Kind::Text)
        return a.s_ == b.s_;
    if (a.kind_ == Kind::Text || b.kind_ == Kind::Text) {
        const TaggedValue& text = a.kind_ == Kind::Text ? a : b;
        const TaggedValue& other = a.kind_ == Kind::Text ? b : a;
        if (other.kind_ == Kind::Empty)  // empty in a text test is ""
            return text.s_.isEmpty();
        double v = 0.0;
        return TaggedValue::textHoldsNumber(text.s_, &v) && v == other.toDouble();
    }
    // Both numeric or empty: empty counts as 0.
    return a.toDouble() == b.toDouble();
}
