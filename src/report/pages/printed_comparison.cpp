#include "report/pages/printed_comparison.h"

#include "platform/numbers.h"

#include <cmath>

namespace {

// The most decimals a side gains: a single-precision value is told apart
// from its neighbours well within them.
constexpr int kMostMoreDecimals = 9;

// The value with the pattern's decimals and `more` beyond them.
QString withMoreDecimals(double value, const QString& pattern, int more) {
    if (more <= 0) return formatNumber(value, pattern);
    QString p = pattern;
    // "0.0##" gains "#", "0.000" gains "0", "0" gains its decimal point.
    const QChar last = p.isEmpty() ? QLatin1Char('0') : p.back();
    if (!p.contains(QLatin1Char('.'))) p += QLatin1Char('.');
    p += QString(more, last == QLatin1Char('#') ? QLatin1Char('#') : QLatin1Char('0'));
    // The value's own digits: a single-precision number read as it is
    // stored, not as its seven-digit reading.
    return formatNumber(value, p);
}

}  // namespace

bool printedComparisonHolds(const QString& value, const QString& limit, Reads reads) {
    bool okValue = false, okLimit = false;
    const double a = QString(value).remove(QLatin1Char(',')).toDouble(&okValue);
    const double b = QString(limit).remove(QLatin1Char(',')).toDouble(&okLimit);
    // Not two numbers (a dash for no value): no comparison to read.
    if (!okValue || !okLimit) return true;
    switch (reads) {
    case Reads::NotBelow: return a >= b;
    case Reads::Below: return a < b;
    case Reads::NotAbove: return a <= b;
    case Reads::Above: return a > b;
    }
    return true;
}

ComparedTexts comparedTexts(const ComparedSide& value, const ComparedSide& limit, Reads reads) {
    const ComparedTexts given{value.text, limit.text};
    if (printedComparisonHolds(given.value, given.limit, reads)) return given;
    if (!std::isfinite(value.value) || !std::isfinite(limit.value)) return given;
    const bool limitFixed = limit.pattern.isEmpty();
    for (int more = 1; more <= kMostMoreDecimals; ++more) {
        const QString v = withMoreDecimals(value.value, value.pattern, more);
        if (printedComparisonHolds(v, given.limit, reads)) return {v, given.limit};
        if (limitFixed) continue;
        const QString l = withMoreDecimals(limit.value, limit.pattern, more);
        if (printedComparisonHolds(given.value, l, reads)) return {given.value, l};
        if (printedComparisonHolds(v, l, reads)) return {v, l};
    }
    return given;
}
