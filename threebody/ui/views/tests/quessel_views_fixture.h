#pragma once
// The views fixture with quessel's windows, on the framework's own simulation.

#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/tests/views_test_support.h"

namespace threebody::testing {

class QuesselViewsFixture : public ViewsFixture {
protected:
    std::unique_ptr<ThreeBodyViews> MakeViews(PictureFactory pictures) override {
        return std::make_unique<ThreeBodyViews>(host_, QuesselViewsProfile(), std::move(pictures));
    }
};

}  // namespace threebody::testing
