#pragma once
// The File > Print entry as a teacher takes it in either three-body program: the run stopped at
// some time in one of the views, Print chosen and the interval question answered Yes; and what
// an accepted entry leaves behind. Mixed into a program's print fixture (`Fixture` derives from
// PrintHostTest).

#include <QString>

#include <gtest/gtest.h>

#include "common/core/print_host.h"
#include "threebody/ui/tests/print_test_support.h"

namespace threebody::testing {

template <class Fixture>
class PrintEntryChecks : public Fixture {
protected:
    // The run of the window of `viewIndex` stands at `run`; Print is chosen there and the
    // interval question answered Yes.
    void ChoosePrintWithTheRunAt(int viewIndex, const tessmoor::RunTime& run) {
        this->SelectView(viewIndex);
        this->state().PeriodCount = run.periods;
        this->state().MarkCount = run.marks;
        this->state().TickCount = run.ticks;
        this->ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);
        this->AnswerPrinterOnLoad();
        this->host->PrintMenuClicked(viewIndex);
    }

    // The interval question `question` was asked, `target` stored as the figure's interval, the
    // window's run paused (and the window hidden) and the dialog shown.
    void ExpectAcceptedEntry(int viewIndex, const QString& question, const tessmoor::RunTime& target) {
        this->ExpectIntervalQuestion(question);
        EXPECT_EQ(this->state().Print.PrintTargetTime, target);
        EXPECT_EQ(this->calls, Fixture::AcceptedEntryCalls(viewIndex));
        EXPECT_TRUE(this->host->dialog().isVisible());
    }
};

}  // namespace threebody::testing
