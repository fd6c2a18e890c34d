// The comparisons a printed report states, read from its lines as a reader
// reads them: a safety factor against its threshold, the eccentricity
// against B/k, the resultant against B/3, the base pressures against qa, and
// each stress against its allowable. A sign stands at equality for the side
// equality satisfies ("1.500 > 1.5" passes; a failed "< 1.5" is strictly
// below), so a comparison is false where the printed numbers say otherwise.
//
//   const PrintedComparisons c = printedComparisons(page.printedLines());
//   EXPECT_TRUE(c.falseOnes.isEmpty()) << c.falseOnes.join("\n").toStdString();
#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

struct PrintedComparisons {
    int checked = 0;
    QStringList falseOnes;   // each line with the comparison it states falsely
};

namespace printed_comparisons_detail {

// a reads against b as the sign says: '>' "not below" or strictly above,
// '<' "not above" or strictly below, as equality passes or fails.
inline bool reads(double a, QChar sign, double b, bool equalityPasses) {
    if (sign == QLatin1Char('>')) return equalityPasses ? a >= b : a > b;
    return equalityPasses ? a <= b : a < b;
}

}  // namespace printed_comparisons_detail

inline PrintedComparisons printedComparisons(const QStringList& lines) {
    using printed_comparisons_detail::reads;
    static const QRegularExpression factor(QStringLiteral(R"(=(-?\d+\.\d+) ([<>]) (1\.[025])(?=\s|$))"));
    static const QRegularExpression fraction(QStringLiteral(R"(=(-?\d+\.\d+)m ([<>]) B/[236]=\d+\.\d+/[236]=(\d+\.\d+)m)"));
    static const QRegularExpression stress(QStringLiteral(R"((σc|σs|τc)=.*=(-?\d+\.\d+)N/mm2$)"));
    static const QRegularExpression allowable(QStringLiteral(R"(^\s*([<>])(σca|σsa|τca)=(\d+(?:\.\d+)?)N/mm2)"));
    static const QRegularExpression pressure(QStringLiteral(R"(^\s+　　\s+=(-?\d+\.\d+)kN/m2$)"));
    static const QRegularExpression bearing(QStringLiteral(R"((σmax,σmin|σmax) ([<>]) (\d+\.\d+)kN/m2)"));
    PrintedComparisons out;
    const auto check = [&](bool holds, const QString& line) {
        ++out.checked;
        if (!holds) out.falseOnes << line.trimmed();
    };
    std::optional<double> qMax, qMin;
    int pressureWanted = 0;   // 1: σmax's value line next, 2: σmin's
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (const auto m = factor.match(l); m.hasMatch()) {
            const QChar sign = m.captured(2).front();
            // "> t" passes at equality; a failed "< t" is strictly below.
            check(reads(m.captured(1).toDouble(), sign, m.captured(3).toDouble(), sign == QLatin1Char('>')), l);
        }
        if (const auto m = fraction.match(l); m.hasMatch()) {
            const QChar sign = m.captured(2).front();
            if (l.contains(QStringLiteral("e=(B/2)")))   // |e| <= B/k passes
                check(reads(std::fabs(m.captured(1).toDouble()), sign, m.captured(3).toDouble(), sign == QLatin1Char('<')), l);
            else   // d >= B/3 passes
                check(reads(m.captured(1).toDouble(), sign, m.captured(3).toDouble(), sign == QLatin1Char('>')), l);
        }
        if (const auto m = stress.match(l); m.hasMatch() && i + 1 < lines.size()) {
            if (const auto a = allowable.match(lines[i + 1]); a.hasMatch()) {
                const QChar sign = a.captured(1).front();   // equal to its allowable passes
                check(reads(m.captured(2).toDouble(), sign, a.captured(3).toDouble(), sign == QLatin1Char('<')),
                      l.trimmed() + QStringLiteral(" / ") + lines[i + 1].trimmed());
            }
        }
        // The base pressures, then the line that compares them with qa.
        if (l.contains(QStringLiteral("最 大 接 地 圧 σmax="))) {
            qMax.reset();
            qMin.reset();
            pressureWanted = 1;
        } else if (l.contains(QStringLiteral("最 小 接 地 圧 σmin="))) {
            pressureWanted = 2;
            if (l.contains(QStringLiteral("σmin=0kN/m2"))) {
                qMin = 0.0;
                pressureWanted = 0;
            }
        } else if (const auto m = pressure.match(l); m.hasMatch() && pressureWanted != 0) {
            (pressureWanted == 1 ? qMax : qMin) = m.captured(1).toDouble();
            pressureWanted = 0;
        }
        if (const auto m = bearing.match(l); m.hasMatch() && qMax) {
            const double qa = m.captured(3).toDouble();
            const QChar sign = m.captured(2).front();
            const bool both = m.captured(1) == QStringLiteral("σmax,σmin");
            const bool pass = sign == QLatin1Char('<');   // σ <= qa passes
            bool holds = reads(*qMax, sign, qa, pass);
            if (both && qMin) holds = holds && reads(*qMin, sign, qa, pass);
            check(holds, QStringLiteral("σmax=%1 σmin=%2 / ").arg(*qMax).arg(qMin ? *qMin : -1) + l.trimmed());
        }
    }
    return out;
}
