#include "conditions/seismic_coefficients.h"

#include "platform/numbers.h"

void computeSeismicCoefficients(DesignModel& m, const SeismicCoefficientInputs& in) {
    if (in.standard == DesignStandard::Building) {
        m.SeismicCoeffKh = f32(leadingNumber(in.horizontal));
    } else if (in.standard == DesignStandard::Road) {
        m.StandardSeismicCoeffKho = TaggedValue(leadingNumber(in.horizontal));
        switch (in.region) {
        case SeismicRegion::A: m.RegionalFactorCz = TaggedValue(1); break;
        case SeismicRegion::B: m.RegionalFactorCz = TaggedValue(0.85); break;
        case SeismicRegion::C: m.RegionalFactorCz = TaggedValue(0.7); break;
        case SeismicRegion::None: break;
        }
        m.SeismicCoeffKh = f32(m.StandardSeismicCoeffKho.toDouble() * m.RegionalFactorCz.toDouble());
    }
    m.SeismicCoeffKv = f32(leadingNumber(in.vertical));
}
