#include "report/pages/stability_page.h"

#include <QColor>
#include <cmath>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/printed_comparison.h"
#include "report/pages/report_headings.h"
#include "stability/stability_verdicts.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kFailed(255, 0, 255);  // light magenta, palette colour 13

// "－" stands for a value the page cannot give a finite number for.
const QString kNoValue = QStringLiteral("－");

QString fmt(float v, const char* pattern) {
    return std::isfinite(v) ? formatNumber(v, QString::fromLatin1(pattern)) : kNoValue;
}
QString fmtD(double v, const char* pattern) {
    return std::isfinite(v) ? formatNumber(v, QString::fromLatin1(pattern)) : kNoValue;
}
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A quotient kept in single precision, or nothing for a zero divisor.
bool quotient(double num, double den, float& out) {
    if (den == 0.0) return false;
    const double q = num / den;
    if (!fitsSingle(q)) return false;
    out = f32(q);
    return true;
}

// One verdict group: coloured from its first line when it fails; the beep
// and the return to black come after its last line.
class VerdictGroup {
public:
    VerdictGroup(PageSurface& s, bool ok) : s_(s), ok_(ok) { s_.ForeColor = ok ? kBlack : kFailed; }
    ~VerdictGroup() {
        if (!ok_) shell().beep();
        s_.ForeColor = kBlack;
    }
    VerdictGroup(const VerdictGroup&) = delete;
    VerdictGroup& operator=(const VerdictGroup&) = delete;

private:
    PageSurface& s_;
    bool ok_;
};

// The endings of a safety factor against its threshold ("1.5", "1.0", "1.2").
QString passEnding(const char* t) { return QStringLiteral(" > ") + QLatin1String(t) + QStringLiteral("  ∴ O.K"); }
QString failEnding(const char* t) { return QStringLiteral(" < ") + QLatin1String(t); }
// A check failed by a resultant beyond the base edge whose factor itself
// reaches the threshold: the comparison printed is the true one, and the
// line says why the check fails.
const QString kBeyondBaseEdge = QStringLiteral("  合力の作用位置が底版の外 ∴ NG");
QString failEnding(float factor, float limit, const char* t) {
    if (factor >= limit) return QStringLiteral(" > ") + QLatin1String(t) + kBeyondBaseEdge;
    return failEnding(t);
}

struct Threshold {
    float limit = 0;
    const char* text = nullptr;
    bool valid() const { return text != nullptr; }
};
QString factorText(float factor, const Threshold& t) { return factorTextAgainst(factor, t.limit, QString::fromLatin1(t.text)); }

const Threshold k1_0{kFactorLimit1_0, "1.0"};
const Threshold k1_2{kFactorLimit1_2, "1.2"};
const Threshold k1_5{kFactorLimit1_5, "1.5"};

// The threshold of a sliding check with the key: 1.5 in the normal case, the
// seismic dialog's choice otherwise (none: no verdict).
Threshold keyThreshold(const StabilityPageChoices& c) {
    if (c.loadCase == LoadCase::Normal) return k1_5;
    if (c.loadCase == LoadCase::Seismic) {
        if (c.seismicSliding == SeismicSlidingRule::FactorAtLeast1_0) return k1_0;
        if (c.seismicSliding == SeismicSlidingRule::FactorAtLeast1_2) return k1_2;
    }
    return {};
}

bool fullWidthRule(const StabilityPageChoices& c) {
    return c.normalCohesionWidth == CohesionWidthRule::FullWidthLessUplift ||
           c.seismicCohesionWidth == CohesionWidthRule::FullWidthLessUplift;
}
bool deductEccentricityRule(const StabilityPageChoices& c) {
    return c.normalCohesionWidth == CohesionWidthRule::DeductEccentricity ||
           c.seismicCohesionWidth == CohesionWidthRule::DeductEccentricity;
}

// The values every block shares, formatted once.
struct Shared {
    QString Mr, Mo, V, d, e, absE, B, H;
    bool trapezoid = false;     // r <= 1/6
    bool middleThird = false;   // r < 1/6
    bool onOrBeyondEdge = false;
    bool toeSide = false;       // e >= 0: the larger pressure at the toe end
};

Shared sharedValues(const DesignModel& m) {
    Shared v;
    v.Mr = fmt(roundForPrint3(m.ResistingMoment), "0.000");
    v.Mo = fmt(roundForPrint3(m.OverturningMoment), "0.000");
    v.V = fmt(m.VerticalForceTotal, "0.000");
    v.d = fmt(m.ResultantPosition, "0.000");
    v.e = fmt(m.Eccentricity, "0.000");
    v.absE = fmt(std::fabs(m.Eccentricity), "0.000");
    v.B = fmt(m.BaseWidth, "0.000");
    v.H = fmt(m.HorizontalForceTotal, "0.000");
    v.trapezoid = trapezoidBasePressure(m);
    v.middleThird = strictlyInsideMiddleThird(m);
    v.onOrBeyondEdge = resultantOnOrBeyondBaseEdge(m);
    v.toeSide = m.Eccentricity >= 0.0f;
    return v;
}

// ---- 1) overturning ---------------------------------------------------------------

void resultantLine(PageSurface& s, const Shared& v) {
    s.print("                合力の作用位置  d=(Mr－Mo)/ΣV=(", v.Mr, "－", v.Mo, ")/", v.V, "=", v.d, "m");
}

void eccentricityLine(PageSurface& s, const DesignModel& m, const Shared& v, int k) {
    const bool ok = eccentricityPasses(m, k);
    const QString kk = QString::number(k);
    // |e| against B/k, read as the verdict says: e keeps its sign.
    const float absE = std::fabs(m.Eccentricity);
    const ComparedTexts t = eccentricityTexts(m, k);
    const QString e = t.value == fmt(absE, "0.000") ? v.e : (m.Eccentricity < 0.0f ? QStringLiteral("-") : QString()) + t.value;
    const QString bk = t.limit;
    VerdictGroup g(s, ok);
    s.print("                偏　心　距　離  e=(B/2)－d=(", v.B, "/2)－", v.d, "=", e,
            (ok ? QStringLiteral("m < B/") : QStringLiteral("m > B/")) + kk + QStringLiteral("="), v.B,
            QStringLiteral("/") + kk + QStringLiteral("="), bk, ok ? QStringLiteral("m ∴ O.K") : QStringLiteral("m"));
}

void overturningFactorLine(PageSurface& s, const DesignModel& m, const Shared& v, const Threshold& t) {
    const bool ok = overturningFactorPasses(m, t.limit);
    VerdictGroup g(s, ok);
    s.print("                転 倒 安 全 率  F=Mr/Mo=", v.Mr, "/", v.Mo, "=", factorText(m.OverturningSafetyFactor, t),
            ok ? passEnding(t.text) : failEnding(m.OverturningSafetyFactor, t.limit, t.text));
}

void resultantThirdLines(PageSurface& s, const DesignModel& m, const Shared& v) {
    const bool ok = resultantPositionPasses(m);
    const bool reaches = m.ResultantPosition >= f32(static_cast<double>(m.BaseWidth) / 3.0);
    const ComparedTexts t = resultantThirdTexts(m);
    const QString& d = t.value;
    const QString& b3 = t.limit;
    VerdictGroup g(s, ok);
    s.print("                合力の作用位置  d=(Mr－Mo)/ΣV");
    if (ok)
        s.print("                                 =(", v.Mr, "－", v.Mo, ")/", v.V, "=", d, "m > B/3=", v.B, "/3=", b3,
                "m ∴ O.K");
    else if (reaches)
        s.print("                                 =(", v.Mr, "－", v.Mo, ")/", v.V, "=", d, "m > B/3=", v.B, "/3=", b3,
                QStringLiteral("m") + kBeyondBaseEdge);
    else
        s.print("                                 =(", v.Mr, "－", v.Mo, ")/", v.V, "=", d, "m < B/3=", v.B, "/3=", b3,
                "m");
}

void writeOverturning(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c, const Shared& v) {
    s.print();
    s.print("            １）転倒に対する検討");
    s.print();
    s.print("                抵抗モーメント Mr=ΣV･x=", v.Mr, "kNm/m");
    s.print("                転倒モーメント Mo=ΣH･y=", v.Mo, "kNm/m");

    if (c.loadCase == LoadCase::Normal) {
        const NormalOverturningRule r = c.normalOverturning;
        using N = NormalOverturningRule;
        if (r == N::EccentricityWithinSixth || r == N::FactorAndEccentricity) {
            resultantLine(s, v);
            eccentricityLine(s, m, v, 6);
        }
        if (r == N::FactorAtLeast1_5 || r == N::FactorAndEccentricity) overturningFactorLine(s, m, v, k1_5);
        if (r == N::ResultantBeyondThird) resultantThirdLines(s, m, v);
    } else if (c.loadCase == LoadCase::Seismic) {
        const SeismicOverturningRule r = c.seismicOverturning;
        using S = SeismicOverturningRule;
        if (r == S::EccentricityWithinHalf || r == S::Factor1_0AndHalf) {
            resultantLine(s, v);
            eccentricityLine(s, m, v, 2);
        }
        if (r == S::EccentricityWithinThird || r == S::Factor1_2AndThird) {
            resultantLine(s, v);
            eccentricityLine(s, m, v, 3);
        }
        if (r == S::FactorAtLeast1_0 || r == S::Factor1_0AndHalf) overturningFactorLine(s, m, v, k1_0);
        if (r == S::FactorAtLeast1_2 || r == S::Factor1_2AndThird) overturningFactorLine(s, m, v, k1_2);
    }
}

// ---- 2) bearing pressure -----------------------------------------------------------

void writeBearing(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c, const Shared& v) {
    s.print();
    s.print();
    s.print("            ２）地盤支持力(接地圧)に対する検討");
    s.print();

    // The resultant and the eccentricity again, for the rules that did not
    // show them in 1).
    auto resultant = [&] {
        s.print("                合力の作用位置 d=(Mr－Mo)/ΣV=(", v.Mr, "－", v.Mo, ")/", v.V, "=", v.d, "m");
    };
    if (c.loadCase == LoadCase::Normal) {
        const NormalOverturningRule r = c.normalOverturning;
        if (r == NormalOverturningRule::FactorAtLeast1_5) resultant();
        if (r == NormalOverturningRule::FactorAtLeast1_5 || r == NormalOverturningRule::ResultantBeyondThird)
            s.print("                偏  心  距  離 e=(B/2)－d=(", v.B, "/2)－", v.d, "=", v.e, "m");
    } else if (c.loadCase == LoadCase::Seismic) {
        const SeismicOverturningRule r = c.seismicOverturning;
        if (r == SeismicOverturningRule::FactorAtLeast1_0 || r == SeismicOverturningRule::FactorAtLeast1_2) {
            resultant();
            s.print("                偏　心　距　離 e=(B/2)－d=(", v.B, "/2)－", v.d, "=", v.e, "m");
        }
    }

    const BasePressureTexts pressures = basePressureTexts(m);
    const QString& qMax = pressures.max;
    const QString& qMin = pressures.min;
    const QString& qa = pressures.allowable;
    const bool ok = bearingPasses(m);
    const bool bothOver = !v.onOrBeyondEdge && m.BasePressureMin > m.AllowableBearing;
    const QString lead2 = blanks(27) + QStringLiteral("　　") + blanks(5) + QStringLiteral("=(");
    const QString lead3 = blanks(26) + QStringLiteral("　　") + blanks(6) + QStringLiteral("=");
    if (v.trapezoid) {
        s.print("                最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}");
        s.print(lead2, v.V, "/", v.B, ")×{1＋(6×", v.absE, "/", v.B, ")}");
        s.print(lead3, qMax, "kN/m2");
        s.print("                最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}");
        s.print(lead2, v.V, "/", v.B, ")×{1－(6×", v.absE, "/", v.B, ")}");
        s.print(lead3, qMin, "kN/m2");
    } else {
        s.print("                最 大 接 地 圧 σmax=(ΣV/B)･[2/{3×(1/2－e/B)}]");
        s.print(lead2, v.V, "/", v.B, ")×[2/{3×(1/2－", v.absE, "/", v.B, ")}]");
        if (v.onOrBeyondEdge) {
            s.print(lead3, kNoValue);
            s.print("                最 小 接 地 圧 σmin=", kNoValue);
        } else {
            s.print(lead3, qMax, "kN/m2");
            s.print("                最 小 接 地 圧 σmin=0kN/m2");
        }
    }

    VerdictGroup g(s, ok);
    if (ok)
        s.print("                               σmax,σmin < ", qa, "kN/m2  ∴ O.K");
    else if (bothOver)
        s.print("                               σmax,σmin > ", qa, "kN/m2  ∴ NG");
    else
        s.print("                               σmax > ", qa, "kN/m2  ∴ NG");
}

// ---- 3) sliding ----------------------------------------------------------------------

// The share of the base that stays in contact under a triangular pressure,
// |Xn| / (stem + toe + heel), formatted "0.000" ("－" for a base of 0).
QString contactShare(const DesignModel& m) {
    float share = 0;
    const double base = static_cast<double>(m.StemBottomThickness) + m.ToeLength + m.HeelLength;
    if (!quotient(std::fabs(m.ZeroPressureDistance), base, share)) return kNoValue;
    return fmt(share, "0.000");
}

// Returns false when the page ends here.
bool writeSliding(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c, const Shared& v) {
    s.print();
    s.print();
    s.print("            ３）滑り出しに対する検討");
    s.print();

    const bool noKey = c.key == KeyChoice::Absent;
    const bool key = c.key == KeyChoice::Present;
    const bool buildingKey = key && c.standard == DesignStandard::Building;
    const bool roadKey = key && c.standard == DesignStandard::Road;
    const QString C = fmt(m.FoundationCohesion, "0.0#");
    const QString mu = fmt(m.BaseFrictionCoeff, "0.0##");
    const QString RH = fmt(m.SlidingResistance, "0.000");

    if (noKey || buildingKey) {
        if (m.FoundationCohesion == 0.0f || fullWidthRule(c)) {
            s.print("                水 平 力 の 総 和 ΣH=", v.H, "kN/m");
            if (v.trapezoid)
                s.print("                滑動に対する抵抗力 RH=C･B＋ΣV･μ=", C, "×", v.B, "＋", v.V, "×", mu, "=", RH,
                        "kN/m");
            else
                s.print("                滑動に対する抵抗力 RH=C･B＋ΣV･μ=", C, "×(", v.B, "×", contactShare(m), ")＋",
                        v.V, "×", mu, "=", RH, "kN/m");
        } else if (deductEccentricityRule(c)) {
            const QString A = fmt(m.EffectiveBaseWidth, "0.000");
            s.print("                底版の有効載荷面積 A'=B-2e=", v.B, "－2×", v.absE, "=", A, "m2/m");
            s.print("                水 平 力 の 総 和 ΣH=", v.H, "kN/m");
            s.print("                滑動に対する抵抗力 RH=C･A'＋ΣV･μ=", C, "×", A, "＋", v.V, "×", mu, "=", RH,
                    "kN/m");
        }
    } else if (roadKey) {
        s.print("                水平力の総和 ΣH=", v.H, "kN/m");
    }

    auto factorLine = [&](const Threshold& t, const QString& passing) {
        const bool ok = slidingPasses(m, t.limit);
        VerdictGroup g(s, ok);
        s.print("                滑 動 安 全 率      F=RH/ΣH=", RH, "/", v.H, "=", factorText(m.SlidingSafetyFactor, t),
                ok ? passing : failEnding(m.SlidingSafetyFactor, t.limit, t.text));
        return ok;
    };
    const QString keyProvided = QStringLiteral(" > 1.0  ――-> 突起を設ける");
    if (c.loadCase == LoadCase::Normal) {
        if (noKey) {
            if (!factorLine(k1_5, passEnding(k1_5.text))) return false;
        } else if (buildingKey) {
            factorLine(k1_0, keyProvided);
        }
    } else if (c.loadCase == LoadCase::Seismic) {
        if (noKey) {
            if (c.seismicSliding == SeismicSlidingRule::FactorAtLeast1_0) factorLine(k1_0, passEnding(k1_0.text));
            if (c.seismicSliding == SeismicSlidingRule::FactorAtLeast1_2) factorLine(k1_2, passEnding(k1_2.text));
        } else if (buildingKey && c.seismicSliding != SeismicSlidingRule::None) {
            factorLine(k1_0, keyProvided);
        }
    }
    return true;
}

// ---- shear key, building practice ----------------------------------------------------

void writeBuildingKey(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c, const Shared& v) {
    const QString H0 = fmt(m.KeyHeight, "0.000");
    const QString phi = fmt(m.FoundationFrictionAngle, "0.00");
    const double tanWedge = std::tan((static_cast<double>(m.FoundationFrictionAngle) / 2.0 + 45.0) * kPi / 180.0);
    const QString L = fmt(m.KeyWedgeLength, "0.000");
    s.print("                 H0=", H0, "m");
    s.print("                  L=H0･tan(45ﾟ＋φB/2)=", H0, "×tan{45ﾟ＋(", phi, "ﾟ/2)}=", H0, "×", fmtD(tanWedge, "0.000"),
            "=", L, "m");

    const QString qMax = fmt(m.BasePressureMax, "0.000");
    const QString qMin = fmt(m.BasePressureMin, "0.000");
    const QString s1 = fmt(m.KeyPressure1, "0.000");
    const QString s2 = fmt(m.KeyPressure2, "0.000");
    const QString s0 = fmt(m.KeyMeanPressure, "0.000");
    if (v.middleThird) s.print("                σmin=", qMin, "kN/m2");
    s.print("                σ1=", s1, "kN/m2   σ2=", s2, "kN/m2");
    s.print("                σ0=(σ1＋σ2)/2=(", s1, "＋", s2, ")/2=", s0, "kN/m2");

    const QString P = fmt(m.KeyPassivePressure, "0.000");
    s.print("                  P=σ0･tan^2(45ﾟ＋φB/2)");
    s.print("                   =", s0, "×tan^2{45ﾟ＋(", phi, "ﾟ/2)}=", s0, "×", fmtD(std::pow(tanWedge, 2), "0.000"), "=",
            P, "kN/m2");

    // W1 is a force per metre of wall.
    const double B = m.BaseWidth, b1 = m.KeyPosition, wedge = m.KeyWedgeLength;
    const double xn = std::fabs(m.ZeroPressureDistance);
    const QString L1 = fmt(f32(b1 - wedge), "0.000");
    const QString L2 = fmt(f32(B - b1), "0.000");
    // In a triangle the ground beyond the zero point carries nothing: the
    // lengths printed are the loaded ones the reaction was summed over.
    const QString L1t = fmt(f32(std::min(b1 - wedge, xn)), "0.000");
    const QString L2t = fmt(f32(B - std::max(b1, B - xn)), "0.000");
    const QString L1d = fmt(f32(std::max(0.0, b1 - (B - xn) - wedge)), "0.000");
    const QString L2d = fmt(f32(std::max(0.0, xn - b1)), "0.000");
    const QString W1 = fmt(m.KeyBaseReaction, "0.000");
    if (v.middleThird && v.toeSide) {
        s.print("                 W1={(σmax＋σ1)/2}･L1＋{(σ2＋σmin)/2}･L2");
        s.print("                   ={(", qMax, "＋", s1, ")/2}×", L1, "＋{(", s2, "＋", qMin, ")/2}×", L2, "=", W1, "kN/m");
    } else if (v.middleThird) {
        s.print("                 W1={(σmin＋σ1)/2}･L1＋{(σ2＋σmax)/2}･L2");
        s.print("                   ={(", qMin, "＋", s1, ")/2}×", L1, "＋{(", s2, "＋", qMax, ")/2}×", L2, "=", W1, "kN/m");
    } else if (v.toeSide) {
        s.print("                 W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2");
        s.print("                   ={(", qMax, "＋", s1, ")/2}×", L1t, "＋(", s2, "/2)×", L2d, "=", W1, "kN/m");
    } else {
        s.print("                 W1=(σ1)/2･L1＋{(σ2＋σmax)/2}･L2");
        s.print("                   =(", s1, "/2)×", L1d, "＋{(", s2, "＋", qMax, ")/2}×", L2t, "=", W1, "kN/m");
    }

    // The sliding safety factor with the key, one group per width rule.
    const Threshold t = keyThreshold(c);
    if (!t.valid()) return;
    const QString C = fmt(m.FoundationCohesion, "0.0#");
    const QString W1mu = W1 + QStringLiteral("×");
    const QString tail = QStringLiteral("＋") + P + QStringLiteral("×") + H0 + QStringLiteral(")/") + v.H;
    const QString lead = blanks(28) + QStringLiteral("=");
    auto group = [&](bool aPrime, const QString& line2) {
        const bool ok = keySlidingPasses(m, t.limit);
        VerdictGroup g(s, ok);
        if (aPrime)
            s.print("                滑動安全率 F=(C･A'＋W1･μ＋P･H0)/∑H");
        else
            s.print("                滑動安全率 F=(C･B＋W1･μ＋P･H0)/∑H");
        s.print(line2);
        s.print(lead, factorText(m.KeySlidingSafetyFactor, t),
                ok ? passEnding(t.text) : failEnding(m.KeySlidingSafetyFactor, t.limit, t.text));
    };
    const QString mu3 = fmt(m.BaseFrictionCoeff, "0.000");
    const QString fullContact = lead + QStringLiteral("(") + C + QStringLiteral("×") + v.B + QStringLiteral("＋") + W1mu +
                                mu3 + tail;
    if (m.FoundationCohesion == 0.0f) {
        group(false, fullContact);
        return;
    }
    if (fullWidthRule(c)) {
        if (v.trapezoid)
            group(false, fullContact);
        else
            group(false, lead + QStringLiteral("(") + C + QStringLiteral("×") + v.B + QStringLiteral("×") + contactShare(m) +
                             QStringLiteral("＋") + W1mu + mu3 + tail);
    }
    if (deductEccentricityRule(c))
        group(true, lead + QStringLiteral("(") + C + QStringLiteral("×") + fmt(m.EffectiveBaseWidth, "0.000") +
                        QStringLiteral("＋") + W1mu + fmt(m.BaseFrictionCoeff, "0.0##") + tail);
}

// ---- shear key, road practice ---------------------------------------------------------

void writeRoadKey(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c, const Shared& v) {
    const bool cohesion = m.FoundationCohesion != 0.0f;
    const QString plusC = cohesion ? QStringLiteral("+c･L1") : QString();
    const QString tanPhi = fmtD(std::tan(static_cast<double>(m.FoundationFrictionAngle) * kPi / 180.0), "0.000");
    const QString q1 = fmt(m.BasePressureMax, "0.000");
    const QString q2 = fmt(m.BasePressureMin, "0.000");
    const QString q3 = fmt(m.KeyPressure2, "0.000");
    const double B = m.BaseWidth, l1 = m.KeyPosition;
    const double xn = std::fabs(m.ZeroPressureDistance);
    const QString L1 = fmt(m.KeyPosition, "0.000");
    const QString L2 = fmt(f32(B - l1), "0.000");
    const QString L2d = fmt(f32(xn - l1), "0.000");
    const QString Hk = fmtD(m.KeySlidingResistance.toDouble(), "0.000");
    const QString lead2 = blanks(31) + QStringLiteral("=");
    const QString lead3 = blanks(32) + QStringLiteral("＋");
    const QString title = QStringLiteral("                せん断抵抗力 Hk=");

    if (v.trapezoid || v.toeSide) {
        const QString& front = v.toeSide ? q1 : q2;
        if (v.trapezoid && v.toeSide)
            s.print(title, "{(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB", plusC);
        else if (v.toeSide)
            s.print(title, "{(q1+q3)/2}･L1･tanφ+(q3/2)･L2･tanφB", plusC);
        else
            s.print(title, "{(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB", plusC);
        s.print(lead2, "{(", front, "＋", q3, ")/2}×", L1, "×", tanPhi);
        if (v.trapezoid)
            s.print(lead3, "{(", v.toeSide ? q2 : q1, "＋", q3, ")/2}×", L2, "×", tanPhi);
        else
            s.print(lead3, "(", q3, "/2)×", L2d, "×", tanPhi);
    } else {
        // The resultant on the heel side with a triangular pressure: the
        // pressure runs from the zero point, |Xn| from the heel end, to q1 at
        // the heel end. In front of the key only the compressed part from the
        // zero point counts (L1'), behind it the trapezoid q3..q1 over L2;
        // a key standing where the base lifts off has no compressed part in
        // front of it, and the whole triangle lies behind it.
        const double zero = B - xn;  // the zero point, from the toe end
        if (l1 >= zero) {
            s.print(title, "(q3/2)･L1'･tanφ+{(q1+q3)/2}･L2･tanφB", plusC);
            s.print(lead2, "(", q3, "/2)×", fmt(f32(l1 - zero), "0.000"), "×", tanPhi);
            s.print(lead3, "{(", q1, "＋", q3, ")/2}×", L2, "×", tanPhi);
        } else {
            s.print(title, "(q1/2)･Xn･tanφB", plusC);
            s.print(lead2, "(", q1, "/2)×", fmt(f32(xn), "0.000"), "×", tanPhi);
        }
    }
    // Hk is a force per metre of wall.
    if (cohesion)
        s.print(lead3, fmt(m.FoundationCohesion, "0.0#"), "×", L1, "=", Hk, "kN/m");
    else
        s.print(lead2, Hk, "kN/m");

    s.print();
    const Threshold t = keyThreshold(c);
    if (!t.valid()) return;
    const bool ok = keySlidingPasses(m, t.limit);
    VerdictGroup g(s, ok);
    s.print("                  滑動安全率  F=Hk/∑H=", Hk, "/", v.H, "=", factorText(m.KeySlidingSafetyFactor, t),
            ok ? passEnding(t.text) : failEnding(m.KeySlidingSafetyFactor, t.limit, t.text));
}

// ---- closing sketches --------------------------------------------------------------------

void label(PageSurface& s, double x, double y, const char* text) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.print(text);
}

enum class Shape { TrapezoidToe, TrapezoidHeel, TriangleToe, TriangleHeel };

// The sketches draw r exactly 1/6 as the triangle.
Shape shapeOf(const Shared& v) {
    if (v.middleThird) return v.toeSide ? Shape::TrapezoidToe : Shape::TrapezoidHeel;
    return v.toeSide ? Shape::TriangleToe : Shape::TriangleHeel;
}

void sketchWithoutKey(PageSurface& s, const Shared& v) {
    s.line(9500, 3800, 11000, 3800);
    s.line(9500, 3800, 9500, 3550);
    s.line(11000, 3800, 11000, 3550);
    s.line(9500, 5200, 11000, 5200);
    s.line(9500, 5200, 9500, 4800);
    s.line(11000, 5200, 11000, 4800);
    label(s, 10150, 5000, "Ｂ");
    // No pressure figure exists for a resultant on or beyond the base edge.
    if (v.onOrBeyondEdge) return;
    switch (shapeOf(v)) {
    case Shape::TrapezoidToe:
        s.line(9500, 4100, 11000, 4100);
        s.line(9500, 4100, 9500, 4600);
        s.line(11000, 4100, 11000, 4350);
        s.line(9500, 4600, 11000, 4350);
        label(s, 9000, 4250, "σmax");
        label(s, 10650, 4450, "σmin");
        break;
    case Shape::TrapezoidHeel:
        s.line(9500, 4100, 11000, 4100);
        s.line(9500, 4100, 9500, 4350);
        s.line(11000, 4100, 11000, 4600);
        s.line(9500, 4350, 11000, 4600);
        // Under the high end, left of the base width's tick at the heel
        // end (which would run through it further right).
        label(s, 10500, 4620, "σmax");
        label(s, 9000, 4150, "σmin");
        break;
    case Shape::TriangleToe:
        s.line(9500, 4100, 10750, 4100);
        s.line(9500, 4600, 10750, 4100);
        s.line(9500, 4100, 9500, 4600);
        label(s, 9000, 4350, "σmax");
        break;
    case Shape::TriangleHeel:
        s.line(9500, 4100, 11000, 4100);
        s.line(11000, 4600, 11000, 4100);
        s.line(9750, 4100, 11000, 4600);
        label(s, 10500, 4620, "σmax");
        break;
    }
}

void sketchWithKey(PageSurface& s, const StabilityPageChoices& c, const Shared& v) {
    const bool building = c.standard == DesignStandard::Building;
    const bool road = c.standard == DesignStandard::Road;
    // The base with the key.
    s.line(9500, 3800, 10250, 3800);
    s.line(10450, 3800, 11000, 3800);
    s.line(9500, 3800, 9500, 3550);
    s.line(11000, 3800, 11000, 3550);
    s.line(10250, 3800, 10250, 4050);
    s.line(10450, 3800, 10450, 4050);
    s.line(10250, 4050, 10450, 4050);
    if (building) {
        // The passive wedge and its angle.
        s.line(10250, 4050, 9900, 3800);
        s.line(10130, 3950, 10250, 3900);
        s.line(10180, 3910, 10050, 3650);
        label(s, 10000, 3500, "45ﾟ＋φB/2");
    }
    // Key height.
    s.line(10800, 3800, 10800, 4050);
    s.line(10800, 4050, 10550, 4050);
    label(s, 10600, 3850, "H0");
    // Base width.
    s.line(9500, 5400, 11000, 5400);
    s.line(9500, 5400, 9500, 4850);
    s.line(11000, 5400, 11000, 4850);
    label(s, 10150, 5230, "Ｂ");

    // The segments L1, L, L2 of the key calculation.
    const Shape shape = shapeOf(v);
    if (building || road) {
        const bool trapezoid = shape == Shape::TrapezoidToe || shape == Shape::TrapezoidHeel;
        if (trapezoid) {
            s.line(9500, 5150, 11000, 5150);
            if (building) s.line(9900, 5150, 9900, 4850);
            s.line(10250, 5150, 10250, 4850);
            if (building) {
                label(s, 9600, 4980, "L1");
                label(s, 10050, 4980, "L");
            } else {
                label(s, 9800, 4980, "L1");
            }
            label(s, 10550, 4980, "L2");
        } else if (shape == Shape::TriangleToe) {
            s.line(9500, 5150, 10750, 5150);
            if (building) s.line(9900, 5150, 9900, 4850);
            s.line(10750, 5150, 10750, 4850);
            s.line(10250, 5150, 10250, 4850);
            if (building) {
                label(s, 9600, 4980, "L1");
                label(s, 10050, 4980, "L");
            } else {
                label(s, 9800, 4980, "L1");
            }
            label(s, 10450, 4980, "L2");
        } else {
            s.line(9750, 5150, 11000, 5150);
            s.line(9750, 5150, 9750, 4850);
            if (building) s.line(9900, 5150, 9900, 4850);
            s.line(10250, 5150, 10250, 4850);
            if (building) {
                label(s, 9550, 4980, "L1");
                label(s, 10050, 4980, "L");
            } else {
                label(s, 9750, 4980, "L1");
            }
            label(s, 10450, 4980, "L2");
        }
    }

    // The base-pressure diagram with its ordinates at the wedge and the key;
    // none for a resultant on or beyond the base edge.
    if (v.onOrBeyondEdge) return;
    switch (shape) {
    case Shape::TrapezoidToe:
        s.line(9500, 4200, 11000, 4200);
        s.line(9500, 4200, 9500, 4700);
        s.line(11000, 4200, 11000, 4450);
        s.line(9500, 4700, 11000, 4450);
        if (building) s.line(9900, 4200, 9900, 4640);
        s.line(10250, 4200, 10250, 4590);
        break;
    case Shape::TrapezoidHeel:
        s.line(9500, 4200, 11000, 4200);
        s.line(9500, 4200, 9500, 4450);
        s.line(11000, 4200, 11000, 4700);
        s.line(9500, 4450, 11000, 4700);
        if (building) s.line(9900, 4200, 9900, 4520);
        s.line(10250, 4200, 10250, 4590);
        break;
    case Shape::TriangleToe:
        s.line(9500, 4300, 11000, 4300);
        s.line(9500, 4300, 9500, 4700);
        s.line(9500, 4700, 10750, 4300);
        if (building) s.line(9900, 4300, 9900, 4590);
        s.line(10250, 4300, 10250, 4490);
        break;
    case Shape::TriangleHeel:
        s.line(9500, 4300, 11000, 4300);
        s.line(11000, 4300, 11000, 4700);
        s.line(9750, 4300, 11000, 4700);
        if (building) s.line(9900, 4300, 9900, 4370);
        s.line(10250, 4300, 10250, 4490);
        break;
    }
    if (building) {
        switch (shape) {
        case Shape::TrapezoidToe:
            label(s, 9000, 4350, "σmax");
            label(s, 10650, 4550, "σmin");
            label(s, 9600, 4350, "σ1");
            label(s, 10300, 4280, "σ2");
            break;
        case Shape::TrapezoidHeel:
            label(s, 10550, 4350, "σmax");
            label(s, 9000, 4250, "σmin");
            label(s, 9600, 4280, "σ1");
            // Left of its ordinate, as σ1 stands left of its own: right of
            // it, it would run into σmax.
            label(s, 9950, 4330, "σ2");
            break;
        case Shape::TriangleToe:
            label(s, 9000, 4450, "σmax");
            label(s, 9600, 4380, "σ1");
            label(s, 10300, 4440, "σ2");
            break;
        case Shape::TriangleHeel:
            // Under the high end: inside, the sloping line would run
            // through it and σ2 into it.
            label(s, 10500, 4720, "σmax");
            label(s, 9600, 4380, "σ1");
            label(s, 10300, 4320, "σ2");
            break;
        }
    } else if (road) {
        switch (shape) {
        case Shape::TrapezoidToe:
            label(s, 9200, 4350, "ｑ1");
            label(s, 10750, 4550, "ｑ2");
            label(s, 10300, 4280, "ｑ3");
            break;
        case Shape::TrapezoidHeel:
            // Inside the heel end's line.
            label(s, 10700, 4350, "ｑ1");
            label(s, 9200, 4250, "ｑ2");
            label(s, 10300, 4330, "ｑ3");
            break;
        case Shape::TriangleToe:
            label(s, 9200, 4450, "ｑ1");
            label(s, 10300, 4440, "ｑ3");
            break;
        case Shape::TriangleHeel:
            // Under the high end, clear of the heel end's and the sloping
            // line.
            label(s, 10700, 4720, "ｑ1");
            label(s, 10300, 4320, "ｑ3");
            break;
        }
    }
}

}  // namespace

QString factorTextAgainst(float factor, float limit, const QString& limitText) {
    const Reads reads = factor >= limit ? Reads::NotBelow : Reads::Below;
    return comparedTexts({factor, fmt(factor, "0.000"), QStringLiteral("0.000")}, {limit, limitText, QString()}, reads).value;
}

ComparedTexts eccentricityTexts(const DesignModel& m, int k) {
    const float bkValue = f32(static_cast<double>(m.BaseWidth) / k);
    const float absE = std::fabs(m.Eccentricity);
    return comparedTexts({absE, fmt(absE, "0.000"), QStringLiteral("0.000")},
                         {bkValue, fmt(bkValue, "0.000"), QStringLiteral("0.000")},
                         eccentricityPasses(m, k) ? Reads::NotAbove : Reads::Above);
}

ComparedTexts resultantThirdTexts(const DesignModel& m) {
    const float b3Value = f32(static_cast<double>(m.BaseWidth) / 3.0);
    const bool reaches = m.ResultantPosition >= b3Value;
    return comparedTexts({m.ResultantPosition, fmt(m.ResultantPosition, "0.000"), QStringLiteral("0.000")},
                         {b3Value, fmt(b3Value, "0.000"), QStringLiteral("0.000")},
                         reaches ? Reads::NotBelow : Reads::Below);
}

BasePressureTexts basePressureTexts(const DesignModel& m) {
    // With the resultant on or beyond the base edge the pressure has no
    // finite value: "－" stands in its place.
    const bool onOrBeyondEdge = resultantOnOrBeyondBaseEdge(m);
    BasePressureTexts out{onOrBeyondEdge ? kNoValue : fmt(m.BasePressureMax, "0.000"),
                          onOrBeyondEdge ? kNoValue : fmt(m.BasePressureMin, "0.000"), fmt(m.AllowableBearing, "0.0")};
    if (onOrBeyondEdge) return out;
    const bool ok = bearingPasses(m);
    const bool bothOver = m.BasePressureMin > m.AllowableBearing;
    // The pressures read against qa as the verdict says.
    const QString p3 = QStringLiteral("0.000");
    const ComparedSide allowable{m.AllowableBearing, out.allowable, QStringLiteral("0.0")};
    const ComparedSide max{m.BasePressureMax, out.max, p3};
    const ComparedSide min{m.BasePressureMin, out.min, p3};
    // The one that decides the line first, then the other against the qa it printed.
    const ComparedTexts first = comparedTexts(bothOver ? min : max, allowable, ok ? Reads::NotAbove : Reads::Above);
    out.allowable = first.limit;
    (bothOver ? out.min : out.max) = first.value;
    if (ok && trapezoidBasePressure(m))
        out.min = comparedTexts(min, {m.AllowableBearing, out.allowable, QString()}, Reads::NotAbove).value;
    else if (bothOver)
        out.max = comparedTexts(max, {m.AllowableBearing, out.allowable, QString()}, Reads::Above).value;
    return out;
}

void writeStabilityPage(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c) {
    printPageOpening(s);
    s.FontSize = 11;
    s.ForeColor = kBlack;
    printWallSectionHeading(s, m.ChapterNo, WallSection::Stability,
                            loadCaseLabel(c.loadCase, c.standard, m.SeismicCoeffKh));

    const Shared v = sharedValues(m);
    writeOverturning(s, m, c, v);
    writeBearing(s, m, c, v);
    if (!writeSliding(s, m, c, v)) return;

    if (c.key == KeyChoice::Present) {
        s.print();
        s.print("              ・突起の計算");
        if (c.standard == DesignStandard::Building)
            writeBuildingKey(s, m, c, v);
        else if (c.standard == DesignStandard::Road)
            writeRoadKey(s, m, c, v);
    }

    s.FontSize = 9;
    if (c.key == KeyChoice::Absent)
        sketchWithoutKey(s, v);
    else if (c.key == KeyChoice::Present)
        sketchWithKey(s, c, v);
    s.FontSize = 11;
}
