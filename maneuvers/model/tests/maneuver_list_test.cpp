/*
 * Tests the maneuver list: how its rows and next-maneuver line read, how each impulse turns by
 * direction and orientation, how ManeuverTick executes due entries and then switches to recording,
 * how pushes by hand overwrite the list, how adding and removing keep it ordered, and how flights
 * replay. ManeuverShared holds the list, the current maneuver and the ship, and every call reads
 * and writes it in place. A push takes two calls, ComputeImpulse then ApplyImpulse. A replay needs
 * the flight paused before SelectReproduceMode is taken.
 */
#include "maneuvers/model/maneuver_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/model/tests/flight_support.h"

namespace maneuvers {
namespace {

using testing::Flight;
using PhasePointOf = tessmoor::PhasePoint;

// Gathers each entry's due step in list order; manual entries show as kManualTime, so the result
// shows both the order and which entries were turned manual.
std::vector<std::int32_t> DueSteps(const ManeuverShared& s) {
    std::vector<std::int32_t> steps;
    for (const ManeuverEntry& e : s.ManeuverList) steps.push_back(e.Time);
    return steps;
}

// Runs i up to and including ManeuverCount(), which is the index of the last entry, not the number
// of entries: the four default entries give four rows, and a list of one entry has a count of 0.
std::vector<std::string> Rows(const ManeuverShared& s) {
    std::vector<std::string> rows;
    for (int i = 0; i <= s.ManeuverCount(); ++i) rows.push_back(ManeuverRowText(s, i));
    return rows;
}

TEST(ManeuverListTexts, TheDefaultFlightShowsItsRowsAndItsNextManeuver) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    // Rows in natural units give the due time in periods, so 0.1000 is step 180 of the 1800 steps
    // in a period.
    EXPECT_EQ(Rows(s), (std::vector<std::string>{"0.1121     0.1000     Вперед", "0.1121     1.6000     Назад",
                                                 "0.1120     3.0000     Вперед", "0.1120     4.5000     Назад"}));
    EXPECT_EQ(NextManeuverLine(s), " След. маневр:  Скорость 0.1121,  Время 0.1000, Вперед");
    // With ExecuteMode off, the next-maneuver line drops the time and direction and names the hand
    // mode instead, still showing the current speed.
    s.ExecuteMode = tessmoor::kFalse;
    EXPECT_EQ(NextManeuverLine(s), " След. маневр:  Скорость  0.1121, Ручной");

    // SI units with a decimal comma turn speeds into km/s and due steps into times of day; a
    // manual entry shows words in place of its time and its direction.
    s.NaturalUnitsFlag = tessmoor::kFalse;
    s.DecimalCommaFlag = tessmoor::kTrue;
    // The last entry's DeltaV of 0 still gets a row, printed as a zero speed.
    s.ManeuverList = {{180, kUp, kOrientVertical, 0.1}, {kManualTime, kUp, kOrientVertical, 0.1},
                      {1800 * 18, kDown, kOrientVelocity, 0}};
    // km/s: 0.1 * 7.905 / sqrt(2); times of day of the station's period one Earth radius up (3 h
    // 58.7 min): 0.1 period is 1432 s, 18 periods wrap past 24 h.
    EXPECT_EQ(Rows(s), (std::vector<std::string>{"0,5590     0:23:52     Вверх", "0,5590     Неопред.     Ручной",
                                                 "0,0000     23:36:12     Вниз"}));
}

TEST(ManeuverImpulses, EachDirectionInBothOrientations) {
    struct Case {
        std::int16_t direction, orientation;
        double vx, vy;  // the impulse of 0.1 from (0, 1) with velocity (0.6, 0.8)
    };
    // The ship is at (0, 1) with unit velocity (0.6, 0.8). Vertical orientation pushes along the
    // axes: up is +y and forward is +x. Velocity orientation pushes forward along the velocity and
    // up along the velocity turned a quarter left, (-0.8, 0.6). Back and down are the opposites.
    for (const Case c : {Case{kUp, kOrientVertical, 0, 0.1}, Case{kDown, kOrientVertical, 0, -0.1},
                         Case{kForward, kOrientVertical, 0.1, 0}, Case{kBack, kOrientVertical, -0.1, 0},
                         Case{kUp, kOrientVelocity, -0.08, 0.06}, Case{kDown, kOrientVelocity, 0.08, -0.06},
                         Case{kForward, kOrientVelocity, 0.06, 0.08}, Case{kBack, kOrientVelocity, -0.06, -0.08}}) {
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.orientation);
        ManeuverShared s = Flight({{0, c.direction, c.orientation, 0.1}});
        s.ShipVX = 0.6;
        s.ShipVY = 0.8;
        // ComputeImpulse only prepares the push from the current maneuver. ApplyImpulse changes
        // the velocity and returns the event, whose OldVX keeps the velocity from before the push.
        ComputeImpulse(s, c.direction);
        const ImpulseEvent e = ApplyImpulse(s);
        EXPECT_NEAR(e.ImpulseX, c.vx, 1e-15);
        EXPECT_NEAR(e.ImpulseY, c.vy, 1e-15);
        EXPECT_EQ(e.OldVX, 0.6);
        EXPECT_NEAR(s.ShipVX, 0.6 + c.vx, 1e-15);
        // The speed is refreshed together with the velocity; a forward vertical push, for example,
        // gives hypot(0.7, 0.8).
        EXPECT_NEAR(s.ShipSpeed, std::hypot(0.6 + c.vx, 0.8 + c.vy), 1e-15);
    }
}

// A push back by 1 from the station stops the ship; the next push along the velocity then has no
// velocity to follow and goes along the vertical instead of making the velocity NaN.
TEST(ManeuverImpulses, AStoppedShipIsPushedAlongTheVertical) {
    ManeuverShared s = Flight({{0, kBack, kOrientVelocity, 1.0}, {0, kUp, kOrientVelocity, 0.5}});
    ComputeImpulse(s, kBack);
    ApplyImpulse(s);
    ASSERT_EQ(s.ShipSpeed, 0);
    // ComputeImpulse takes the size from the current maneuver, so entry 1 is loaded first; without
    // that, the second push would again have size 1.
    LoadCurrentManeuver(s, 1);
    ComputeImpulse(s, kUp);
    ApplyImpulse(s);
    EXPECT_EQ(s.ShipVX, 0);
    EXPECT_EQ(s.ShipVY, 0.5);
    EXPECT_EQ(s.ShipSpeed, 0.5);
}

TEST(ManeuverListRun, TheListRunsInOrderSkipsPastEntriesAndThenRecords) {
    ManeuverShared s = Flight({{4, kForward, kOrientVertical, 0.01},
                               {2, kBack, kOrientVertical, 0.01},
                               {kManualTime, kBack, kOrientVertical, 0.01},
                               {8, kBack, kOrientVelocity, 0.02}});
    // Holds a reference to the flight so it reads StepCount when each impulse is reported; the
    // recorded steps 4 and 8 match the entries' due steps even though each tick moves four steps.
    struct Recorder final : ManeuverSink {
        explicit Recorder(const ManeuverShared& s) : s(s) {}
        void impulse(const ImpulseEvent& e) override {
            steps.push_back(s.StepCount);
            sizes.push_back(e.DeltaV);
        }
        const ManeuverShared& s;
        std::vector<std::int32_t> steps;
        std::vector<double> sizes;
    } recorder(s);
    ManeuverTick(s, recorder);  // steps 0..3
    ManeuverTick(s, recorder);  // 4..7: entry 0; entries 1 and 2 passed over in one move
    EXPECT_EQ(s.CurrentManeuver.Index, 3);
    EXPECT_EQ(s.CurrentManeuver.Orientation, kOrientVelocity);
    ManeuverTick(s, recorder);  // 8..11: entry 3, the last: the list grows and recording begins
    EXPECT_EQ(recorder.steps, (std::vector<std::int32_t>{4, 8}));
    EXPECT_EQ(recorder.sizes, (std::vector<double>{0.01, 0.02}));
    // After the last timed entry fires, a manual entry with that entry's DeltaV is appended and
    // becomes current. ExecuteMode turns off, so later pushes are recorded into it.
    ASSERT_EQ(s.ManeuverCount(), 4);
    EXPECT_EQ(s.ManeuverList[4].Time, kManualTime);
    EXPECT_EQ(s.ManeuverList[4].DeltaV, 0.02);
    EXPECT_EQ(s.CurrentManeuver.Index, 4);
    EXPECT_EQ(s.ExecuteMode, tessmoor::kFalse);
}

// A flight steered by hand is recorded into the list and replays to the same ship, bit for bit,
// also when two pushes were made at one moment while the flight was paused.
TEST(ManeuverListRun, ARecordedFlightReplaysToTheSameShip) {
    // A list of one manual entry starts the flight with nothing due.
    ManeuverShared s = Flight({{kManualTime, kForward, kOrientVertical, 0.03}});
    NoManeuverPicture none;
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) ManeuverTick(s, none);
    };
    ticks(100);
    // 100 ticks of four steps put this push at step 400. The push overwrites the manual entry with
    // that step and appends a new manual entry.
    PushShip(s, kUp);
    EXPECT_EQ(s.ExecuteMode, tessmoor::kFalse);
    ticks(50);
    // With RunningFlag off, no tick runs between the two pushes, so both record step 600 and both
    // replay at it.
    s.RunningFlag = tessmoor::kFalse;
    PushShip(s, kForward);
    PushShip(s, kForward);
    s.RunningFlag = tessmoor::kTrue;
    ticks(80);
    PushShip(s, kBack);
    ticks(100);
    // Steps 400, 600 and 920 are 100, 150 and 230 ticks. The trailing manual entry is the one the
    // next push would fill.
    EXPECT_EQ(DueSteps(s), (std::vector<std::int32_t>{400, 600, 600, 920, kManualTime}));
    const std::int32_t end = s.StepCount;
    const PhasePointOf recorded{s.ShipX, s.ShipY, s.ShipVX, s.ShipVY};

    // SelectReproduceMode is taken only while paused. It sets restarted and puts the flight back
    // at the station at step 0, so ticking to the same step must reach the same ship bit for bit.
    s.RunningFlag = tessmoor::kFalse;
    bool restarted = false;
    ASSERT_TRUE(SelectReproduceMode(s, false, restarted));
    EXPECT_TRUE(restarted);
    while (s.StepCount < end) ManeuverTick(s, none);
    EXPECT_EQ((PhasePointOf{s.ShipX, s.ShipY, s.ShipVX, s.ShipVY}), recorded);
}

TEST(ManeuverListRun, ThePushesReplaceTheRestOfTheListAndAlwaysLeaveAnEntryAfterThem) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.RunningFlag = tessmoor::kTrue;
    NoManeuverPicture none;
    for (int i = 0; i < 50; ++i) ManeuverTick(s, none);  // past entry 0, at step 200
    ASSERT_EQ(s.CurrentManeuver.Index, 1);
    // The push overwrites the current entry 1 with step 200 and direction down. It turns the
    // entries after it, 5400 and 8100, into manual ones, so the list keeps its length of four.
    PushShip(s, kDown);
    EXPECT_EQ(DueSteps(s), (std::vector<std::int32_t>{180, 200, kManualTime, kManualTime}));
    EXPECT_EQ(s.ManeuverList[1].Direction, kDown);
    // These two pushes at the same step fill entries 2 and 3 in turn. Once the last entry is used,
    // a fresh manual entry is appended and becomes current at index 4.
    PushShip(s, kUp);
    PushShip(s, kUp);
    EXPECT_EQ(DueSteps(s), (std::vector<std::int32_t>{180, 200, 200, 200, kManualTime}));
    EXPECT_EQ(s.CurrentManeuver.Index, 4);
}

TEST(ManeuverListEditing, AddPlacesEachNewManeuverByItsTime) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> step;
        int selectedRow;
        std::vector<std::int32_t> after;  // empty: refused
    };
    // Each case starts from the default steps. A refused add returns no index and leaves them as
    // they were.
    const std::vector<std::int32_t> defaults{180, 2880, 5400, 8100};
    // A due step already in the list, the latest one included, is refused. A step later than all
    // others is appended whatever row is selected. An add without a step appends a manual entry at
    // the end when the selected row lies before the latest due step.
    const Case cases[] = {
        {"a time already taken", 2880, -1, {}},
        {"the latest time", 8100, -1, {}},
        {"between two", 1000, -1, {180, 1000, 2880, 5400, 8100}},
        {"before the first", 0, -1, {0, 180, 2880, 5400, 8100}},
        {"after the latest", 9000, 1, {180, 2880, 5400, 8100, 9000}},
        {"no time, nothing selected", std::nullopt, -1, {180, 2880, 5400, 8100, kManualTime}},
        {"no time, a row before the latest", std::nullopt, 1, {180, 2880, 5400, 8100, kManualTime}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManeuverShared s;
        LoadDefaultManeuvers(s);
        const auto at = AddManeuver(s, c.step, 0.05, c.selectedRow);
        EXPECT_EQ(at.has_value(), !c.after.empty());
        EXPECT_EQ(DueSteps(s), c.after.empty() ? defaults : c.after);
    }
    // A manual entry goes at a selected row after the latest due step.
    ManeuverShared s = Flight({{500, kUp, kOrientVertical, 0.1}, {kManualTime}, {kManualTime}});
    // The new entry takes its direction from the current maneuver and its DeltaV from the
    // argument.
    s.CurrentManeuver.Direction = kBack;
    ASSERT_EQ(AddManeuver(s, std::nullopt, 0.25, 2), 2);
    EXPECT_EQ(s.ManeuverList[2], (ManeuverEntry{kManualTime, kBack, kOrientVertical, 0.25}));
    // Time boxes: 0.1 period, or in SI units a tenth of the station's period at its height (84.4
    // minutes on the ground, times (1 + h0)^1.5 above it), is step 180.
    EXPECT_EQ(TimeToStep(0.1, true, 1), 180);
    EXPECT_EQ(TimeToStep(506.3, false, 0), 180);
    EXPECT_EQ(TimeToStep(1432.1, false, 1), 180);
    EXPECT_EQ(TimeToStep(4050.5, false, 3), 180);
    // The same 506.3 s at h0 = 1, where a period is about 14320 s, is 0.0354 periods, or 63.6
    // steps, read as step 64.
    EXPECT_EQ(TimeToStep(506.3, false, 1), 64);
}

TEST(ManeuverListEditing, RemoveAndClearKeepOneEntry) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    // Removing row 1 returns the removed index and closes the gap: 2880 goes and the later entries
    // shift down.
    EXPECT_EQ(RemoveManeuver(s, 1), 1);
    EXPECT_EQ(DueSteps(s), (std::vector<std::int32_t>{180, 5400, 8100}));
    s.CurrentManeuver.Index = 2;
    // Row -1 removes the current maneuver, here index 2, the entry at 8100.
    EXPECT_EQ(RemoveManeuver(s, -1), 2);
    EXPECT_EQ(DueSteps(s), (std::vector<std::int32_t>{180, 5400}));
    EXPECT_EQ(s.CurrentManeuver.Index, 0) << "the current maneuver was the last";
    // Clearing keeps only the first entry, 180. A list of one entry refuses any removal and keeps
    // ManeuverCount at 0.
    ClearManeuvers(s);
    EXPECT_EQ(DueSteps(s), std::vector<std::int32_t>{180});
    EXPECT_EQ(RemoveManeuver(s, 0), std::nullopt);
    EXPECT_EQ(s.ManeuverCount(), 0);
}

// Edits while the flight stands paused: Go goes on without a restart, and every maneuver left in
// the list acts at its time, the removed ones never.
TEST(ManeuverListEditing, AfterAnEditThePausedFlightGoesOnWithTheListAsItStands) {
    struct Case {
        const char* what;
        std::int32_t pausedAt;
        void (*edit)(ManeuverShared&);
        std::vector<std::int32_t> impulses;  // after the pause
    };
    // Paused at step 3000, the entries at 180 and 2880 are past and 5400 is next; at 6000 only
    // 8100 is still ahead. Only entries still ahead fire: a new 4000 fires, a new 2000 does not,
    // and a cleared list keeps only the past 180.
    const Case cases[] = {
        {"an earlier entry removed", 3000, [](ManeuverShared& s) { RemoveManeuver(s, 0); }, {5400, 8100}},
        {"the next entry removed", 3000, [](ManeuverShared& s) { RemoveManeuver(s, 2); }, {8100}},
        {"the next entry removed before a manual one", 3000,
         [](ManeuverShared& s) {
             s.ManeuverList.insert(s.ManeuverList.begin() + 3, ManeuverEntry{});  // as pushes leave them
             RemoveManeuver(s, 2);
         },
         {8100}},
        {"the last entry removed", 3000, [](ManeuverShared& s) { RemoveManeuver(s, -1); }, {5400}},
        {"the next and last entry removed", 6000, [](ManeuverShared& s) { RemoveManeuver(s, 3); }, {}},
        {"an earlier entry removed before the last", 6000, [](ManeuverShared& s) { RemoveManeuver(s, 0); },
         {8100}},
        {"an entry added before the next", 3000, [](ManeuverShared& s) { AddManeuver(s, 4000, 0.01, -1); },
         {4000, 5400, 8100}},
        {"an entry added in the past", 3000, [](ManeuverShared& s) { AddManeuver(s, 2000, 0.01, -1); },
         {5400, 8100}},
        {"the list cleared", 3000, [](ManeuverShared& s) { ClearManeuvers(s); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManeuverShared s;
        LoadDefaultManeuvers(s);
        s.RunningFlag = tessmoor::kTrue;
        NoManeuverPicture none;
        while (s.StepCount < c.pausedAt) ManeuverTick(s, none);
        c.edit(s);
        // This sink is used only for the ticks after the edit, so the steps it records are those
        // after the pause.
        struct Impulses final : ManeuverSink {
            explicit Impulses(const ManeuverShared& s) : s(s) {}
            void impulse(const ImpulseEvent&) override { steps.push_back(s.StepCount); }
            const ManeuverShared& s;
            std::vector<std::int32_t> steps;
        } impulses(s);
        while (s.StepCount < 9000 && s.RunEnded == 0) ManeuverTick(s, impulses);
        EXPECT_EQ(impulses.steps, c.impulses);
    }
}

TEST(ManeuverListEditing, ReproduceIsRefusedWhileTheFlightRunsPastTheNextManeuver) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.RunningFlag = tessmoor::kTrue;
    NoManeuverPicture none;
    // Ten ticks reach step 40, well before entry 0's due step 180.
    for (int i = 0; i < 10; ++i) ManeuverTick(s, none);
    // Recording; the current entry is now the manual one after the push. Were the current due step
    // left at entry 0's old 180, the click would be taken, and Go would push the ship at step 40
    // a second time.
    PushShip(s, kUp);
    EXPECT_EQ(s.CurrentManeuver.Time, kManualTime);
    bool restarted = false;
    EXPECT_FALSE(SelectReproduceMode(s, false, restarted));
    EXPECT_EQ(s.ExecuteMode, tessmoor::kFalse);
    // Once paused, the same call is taken and rewinds the flight to step 0 with entry 0 current.
    s.RunningFlag = tessmoor::kFalse;
    EXPECT_TRUE(SelectReproduceMode(s, false, restarted));
    EXPECT_TRUE(restarted) << "the flight begins again from the station";
    EXPECT_EQ(s.ExecuteMode, tessmoor::kTrue);
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(s.CurrentManeuver.Index, 0);
}

TEST(ManeuverListFlights, TheDefaultFlightMeetsTheStationAgain) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.RunningFlag = tessmoor::kTrue;
    NoManeuverPicture none;
    double farthest = 0;
    // Flies through step 8100, the default list's last entry, while tracking the largest distance
    // from the station in its frame.
    while (s.StepCount <= 8100) {
        ManeuverTick(s, none);
        farthest = std::max(farthest, std::hypot(s.RelXi, s.RelEta));
    }
    EXPECT_GT(farthest, 1.5) << "half a revolution apart between the loops";
    EXPECT_LT(std::hypot(s.RelXi, s.RelEta), 0.02);
    EXPECT_NEAR(s.ShipDistance, 1, 1e-3);
}

}  // namespace
}  // namespace maneuvers
