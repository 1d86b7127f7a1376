/*
 * Binds the generic program-views fixture to QuesselSim, and builds ThreeBodyViews from quessel's
 * profile, the base's host_ and the picture factory the base passes in.
 */
#pragma once
// The views fixture with quessel's windows and simulation.

#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/tests/views_test_support.h"

namespace threebody::testing {

class QuesselViewsFixture : public ProgramViewsFixture<QuesselSim> {
protected:
    std::unique_ptr<ThreeBodyViews> MakeViews(PictureFactory pictures) override {
        return std::make_unique<ThreeBodyViews>(host_, QuesselViewsProfile(), std::move(pictures));
    }
};

}  // namespace threebody::testing
