// Each servo load procedure writes exactly the result fields of its
// construction and motion, and leaves every other field of the record alone.

#include "SizingTestSupport.h"
#include "ServoTestSupport.h"

namespace {

TEST(ServoWrittenFields, OnlyTheFieldsOfTheConstructionAndMotion)
{
    for (int machine = 4; machine <= 11; ++machine) {
        for (int kind = 0; kind <= 3; ++kind) {
            ServoRun r(machine, kind);
            r.Items({100, 100, 20, 0.5f, 0.1f, 20, 0.5f, 1, 0.9f, 100, 0.2f, 5}).Profile(100, 200, 150, 50);
            r.Job.Input.SpeedUnit = 0;
            r.Job.Input.InclineAngle = 30;
            r.Job.Input.InputOption = 1;
            r.Pulleys();
            r.Job.Result = SentinelResult();
            JobResultRec expected = r.Job.Result;
            r.Run();
            const auto where = ::testing::Message() << "machine " << machine << " kind " << kind;
            EXPECT_TRUE(r.Computed) << where;

            const bool linear = machine >= 7 && machine <= 10;
            ResultFields allowed;
            allowed.PulleyJ = allowed.Distances = allowed.LineSpeeds = true;
            if (machine == MachineManualCalc) {
                allowed.Speeds = true;  // the typed speeds, by the profile cells
            } else {
                allowed.ResultValueTo = 1;
                allowed.Speeds = kind != 0;
                allowed.LiftTorques = linear && (kind == 2 || kind == 3);
                allowed.LoadInertias = machine == MachineBallScrew;
            }
            CopyAllowed(allowed, r.Res(), expected);
            EXPECT_TRUE(SameRecord(expected, r.Res())) << where;
            EXPECT_TRUE(AllFinite(r.Res(), r.Cv)) << where;
        }
    }
}

}  // namespace
