#pragma once
// lindaro's view windows around a fake program: lindaro's simulation with its start-up options
// and panel defaults, the views with recording pictures.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/ui/views/tests/views_test_support.h"

namespace threebody::testing {

class LindaroViewsFixture : public ProgramViewsFixture<LindaroSim> {
protected:
    std::unique_ptr<ThreeBodyViews> MakeViews(PictureFactory pictures) override {
        return std::make_unique<LindaroViews>(host_, sim(), std::move(pictures));
    }

    void SetUp() override {
        sim().SetStartOptions();
        sim().SetDefaultInputs();
        ViewsFixture::SetUp();
    }

    LindaroState& own() { return sim().lindaro(); }

    QPushButton& Go(int v) { return Find<QPushButton>(win(v), "Command_Go"); }
    QString Counter(int v) { return Find<QLabel>(win(v), "Label_Years").text(); }
};

}  // namespace threebody::testing
