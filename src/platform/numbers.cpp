#include "platform/numbers.h"

#include <cstdio>
#include <cstdlib>
#include <string>

QString asciiNumberForms(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000) c = QChar(u' ');
        else if (u == 0x2212) c = QChar(u'-');
    }
    return s;
}

namespace {

// Scans the longest leading number of a text in ASCII forms (blanks before
// it, a sign, digits with a decimal point, an exponent only when a digit
// follows it). Returns where the number ends, -1 when there is none;
// number, when given, receives its characters for strtod.
int scanLeadingNumber(const QString& text, std::string* number) {
    const int n = text.size();
    const auto digit = [&](int k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    const auto take = [&](int from, int to) {
        if (number)
            for (int k = from; k < to; ++k) *number += char(text[k].unicode());
    };
    int i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool digits = false;
    while (digit(i)) { ++i; digits = true; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (digit(i)) { ++i; digits = true; }
    }
    if (!digits) return -1;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (digit(j)) {
            while (digit(j)) ++j;
            i = j;
        }
    }
    take(start, i);
    return i;
}

// The longest leading number of a text as strtod reads it (0 when there is
// none); beyond single precision it may be huge or infinite.
double leadingValue(const QString& input) {
    std::string s;
    if (scanLeadingNumber(asciiNumberForms(input), &s) < 0) return 0.0;
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace

double leadingNumber(const QString& text) {
    const double v = leadingValue(text);
    // A number beyond single precision cannot be stored; it reads as 0 so
    // nothing infinite ever reaches the model (the input checks refuse it).
    if (!fitsSingle(v)) return 0.0;
    return v;
}

bool leadingNumberFitsSingle(const QString& text) { return fitsSingle(leadingValue(text)); }

bool wholeNumber(const QString& input) {
    const QString text = asciiNumberForms(input);
    int i = scanLeadingNumber(text, nullptr);
    if (i < 0) return false;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    return i == text.size();
}

namespace {

struct Pattern {
    int minInt = 0;      // '0' digits before the point
    bool grouping = false;
    int minDec = 0;      // '0' digits after the point
    int maxDec = 0;      // all digits after the point
};

Pattern parsePattern(const QString& p) {
    Pattern r;
    const int dot = p.indexOf(u'.');
    const QString ip = dot < 0 ? p : p.left(dot);
    const QString dp = dot < 0 ? QString() : p.mid(dot + 1);
    r.minInt = int(ip.count(u'0'));
    r.grouping = ip.contains(u',');
    for (QChar c : dp) {
        if (c == u'0') { ++r.minDec; ++r.maxDec; }
        else if (c == u'#') ++r.maxDec;
    }
    return r;
}

// Formats |value| given as decimal significant digits.
QString formatDigits(bool negative, std::string digits, int exp10, const Pattern& pat) {
    // digits d1 d2 ... with value = 0.d1d2... * 10^exp10
    // Round half away from zero at maxDec decimals.
    const int keep = exp10 + pat.maxDec;  // number of digits kept
    std::string intPart, decPart;
    if (keep < 0) {
        digits.clear();
    } else if (keep < int(digits.size())) {
        const bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[size_t(k)] == '9') { digits[size_t(k)] = '0'; --k; }
            if (k >= 0) digits[size_t(k)]++;
            else { digits.insert(digits.begin(), '1'); ++exp10; }
        }
    }
    // Spread the digits over integer and decimal places.
    for (int pos = 0; pos < exp10; ++pos)
        intPart += pos < int(digits.size()) ? digits[size_t(pos)] : '0';
    for (int d = 0; d < pat.maxDec; ++d) {
        const int pos = exp10 + d;
        decPart += (pos >= 0 && pos < int(digits.size())) ? digits[size_t(pos)] : '0';
    }
    // Strip leading zeros of the integer part, keep the pattern's minimum.
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    while (int(intPart.size()) < pat.minInt) intPart.insert(intPart.begin(), '0');
    // Optional decimals are dropped when zero.
    while (int(decPart.size()) > pat.minDec && decPart.back() == '0') decPart.pop_back();
    const bool isZero = intPart.find_first_not_of('0') == std::string::npos
                        && decPart.find_first_not_of('0') == std::string::npos;
    if (pat.grouping && intPart.size() > 3) {
        std::string g;
        const int len = int(intPart.size());
        for (int k = 0; k < len; ++k) {
            if (k > 0 && (len - k) % 3 == 0) g += ',';
            g += intPart[size_t(k)];
        }
        intPart = g;
    }
    std::string out = intPart;
    if (!decPart.empty()) out += "." + decPart;
    // A value that rounds to zero shows without a sign.
    if (negative && !isZero && !out.empty()) out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

QString formatWithSignificant(double value, int significant, const QString& pattern) {
    if (!std::isfinite(value)) value = 0.0;
    const Pattern pat = parsePattern(pattern);
    const bool negative = value < 0;
    const double a = std::fabs(value);
    if (a == 0.0) return formatDigits(false, std::string(), 0, pat);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, a);
    // buf: d.dddde+XX
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int e = std::atoi(p + 1);
    return formatDigits(negative, digits, e + 1, pat);
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    return formatWithSignificant(value, 15, pattern);
}

QString formatNumber(float value, const QString& pattern) {
    // From 10^7 up every single-precision value is a whole number, and its
    // 7-digit reading would change the last digits (16777215 as 16777220):
    // print its exact digits (at most 39 for the largest single).
    if (std::fabs(value) >= 1.0e7f) return formatWithSignificant(double(value), 40, pattern);
    return formatWithSignificant(double(value), 7, pattern);
}
