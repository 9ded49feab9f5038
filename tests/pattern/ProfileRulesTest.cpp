// The acceptance rules over the cell model: the cell check with every message and question
// of the zero-cell rules, the one-cycle checks of both drives, the constraint checks of the
// inverter series, and what OK and Back store.
#include "ProfileFixture.h"

#include <functional>

using namespace profiletest;
using plat::MsgResult;

namespace {

// The Q_ and M_ texts have the form "title: text" that Shown() builds. They are compared whole, so
// a blank or line break changed in the dialog's wording makes a row fail.
const QString Q_Forward = QStringLiteral("Speed profile: The pattern of the forward is assumed not to be.\r\nIs it OK?");
const QString Q_Reverse = QStringLiteral("Speed profile: The pattern of the reversal is assumed not to be.\r\nIs it OK?");
const QString Q_Forward2 = QStringLiteral("Speed profile: The pattern of second step deceleration part\r\nof the "
                                          "forward is assumed not to be .\r\nIs it OK?");
const QString Q_Reverse2 = QStringLiteral("Speed profile: The pattern of second step deceleration part of\r\nthe "
                                          "reversal is assumed not to be .\r\nIs it OK?");
// Differs from M_F2 only by the blank before "and". Cell 6 of an absent forward part answers with
// this text and cell 3 with the other, so the two can't be merged.
const QString M_F1b = QStringLiteral(
    "Speed profile: Please input the numeric to at 1.acceleration time 1\r\n and at 3.deceleration time 1.");
const QString M_F2 = QStringLiteral(
    "Speed profile: Please input the numeric to at 1.acceleration time 1\r\nand at 3.deceleration time 1.");
const QString M_Rev = QStringLiteral(
    "Speed profile: Please input the numeric to at 7.acceleration time 3\r\nand at 9.deceleration time 3.");
const QString M_NotZero = QStringLiteral("Speed profile: Please input numerics other than 0. ");
// The range at the end is the one SetUp gives cell 1; another maximum there needs another text
// here.
const QString M_Range = QStringLiteral("Input error: \rThe input value is outside the range. \r\rInput range : 0 - 10");

class ProfileRules : public ProfileTest {
protected:
    // An inverter lift on the vertical (both parts), cell 1's range 0 - 10.
    void SetUp() override
    {
        // The reset comes first because the job kind set next is part of the state it clears. The
        // kind in turn must stand before Load, which decides from drive, construction and pattern
        // whether there is a reverse part.
        ProfileTest::SetUp();
        Job_(1, MachineLift, 2);
        DrvPtrnBlock b = Block();
        // The default of 5 still fits the narrowed range, so the load itself marks nothing as
        // outside it. The rows can then try 10 and 10.0001 on either side of the bound.
        b[1].MaxValue = 10;
        ASSERT_TRUE(Load(b));
    }
};

// One row of the cell check. The loop runs before, queues the answers, focuses the cell, validates
// the typed text and compares outcome and messages; after then looks at what is left in the model.
struct CellCase {
    const char* name;
    // Called without a test for null, so a row without earlier actions passes the empty lambda
    // "nothing"; calling an empty std::function would throw.
    std::function<void(ProfileTest&, SpeedProfile&)> before; // earlier actions of the user
    int cell;
    const char* typed;
    std::vector<MsgResult> answers;
    CellOutcome outcome;
    // Only the boxes that reached the fixture's own answerer. What a before step asks goes to that
    // step's local answerer and is not listed here.
    QStringList messages;
    // May be nullptr; the loop tests it.
    std::function<void(SpeedProfile&)> after;
};

// A zero typed into cell 0 and confirmed: the forward part is absent.
void ForwardAbsent(ProfileTest&, SpeedProfile& p)
{
    p.FocusCell(0);
    // While it lives, this answerer takes the question, so the fixture's list stays empty and a
    // row using this step names only its own messages.
    plat::ScriptedAnswerer yes;
    yes.Queue(MsgResult::Yes);
    // A failing ASSERT leaves just this function, not the test; the row would then go on from a
    // state that was not reached.
    ASSERT_EQ(p.ValidateProfileCell(0, QStringLiteral("0")), CellOutcome::Handled);
}

// The same for the second part, whose eight cells start at 8: a confirmed 0 in its first cell
// takes the whole part away.
void ReverseAbsent(ProfileTest&, SpeedProfile& p)
{
    p.FocusCell(8);
    plat::ScriptedAnswerer yes;
    yes.Queue(MsgResult::Yes);
    ASSERT_EQ(p.ValidateProfileCell(8, QStringLiteral("0")), CellOutcome::Handled);
}

// Brings the second reverse step in by entering cell 11 and then cell 12 with values other than 0.
// Cell 15, the speed of that step, is left unentered, which the rows using this don't need.
void SecondReverseStepPresent(ProfileTest&, SpeedProfile& p)
{
    p.FocusCell(11);
    ASSERT_EQ(p.ValidateProfileCell(11, QStringLiteral("2")), CellOutcome::Accepted);
    p.FocusCell(12);
    ASSERT_EQ(p.ValidateProfileCell(12, QStringLiteral("1")), CellOutcome::Accepted);
}

// Each row types one text into one cell of a freshly loaded profile. Accepted means stored,
// Refused is a text outside the range, Rejected a 0 that is not taken, and Handled a case where
// the check itself has set cells.
TEST_F(ProfileRules, CellCheckTable)
{
    const auto nothing = [](ProfileTest&, SpeedProfile&) {};
    const CellCase cases[] = {
        {"upper bound inclusive", nothing, 1, "10", {}, CellOutcome::Accepted, {}, nullptr},
        {"typed decimals written back", nothing, 1, "1.50", {}, CellOutcome::Accepted, {},
         [](SpeedProfile& p) { EXPECT_EQ(p.Cells[1].Text, QStringLiteral("1.5")); }},
        {"a ten-thousandth above", nothing, 1, "10.0001", {}, CellOutcome::Refused, {M_Range},
         [](SpeedProfile& p) { EXPECT_EQ(p.Cells[1].Text, QStringLiteral("10.0001")); }},
        {"not a number keeps its text", nothing, 1, "1..", {}, CellOutcome::Refused, {M_Range},
         [](SpeedProfile& p) { EXPECT_EQ(p.Cells[1].Text, QStringLiteral("1..")); }},
        {"emptied", nothing, 1, "", {}, CellOutcome::Refused, {M_Range}, nullptr},
        {"forward part taken away", nothing, 0, "0", {MsgResult::Yes}, CellOutcome::Handled, {Q_Forward},
         [](SpeedProfile& p) {
             // One confirmed 0 clears the whole part, the second step and the cycle included, and
             // none of its cells asks for input any more.
             for (int c = 0; c < 8; ++c) {
                 EXPECT_EQ(p.Cells[size_t(c)].Text, QStringLiteral("0")) << c;
                 EXPECT_FALSE(p.Cells[size_t(c)].Yellow) << c;
             }
             // Bit 0 stands for the forward part and bit 1 for its second step; bits 2 and 3 are
             // the same for the reverse part. A part taken away takes its second step with it,
             // hence 1 + 2 = 3.
             EXPECT_EQ(p.AbsentStepMask & 3, 3);
             EXPECT_EQ(p.CellInMask & 0xFF, 0xFF);
             // 0x67 is bits 0, 1, 2, 5 and 6, the first step with its cycle and speed. These stay
             // required though absent, which does not block OK because their entered bits are set
             // as well.
             EXPECT_EQ(p.CellReqMask & 0xFF, 0x67);
             // The value is not stored until the cell is left once more.
             EXPECT_EQ(Job().Input.DrvPtrnVal[0], 0.0f);
             EXPECT_EQ(p.ValidateProfileCell(0, QStringLiteral("0")), CellOutcome::Accepted);
         }},
        {"forward part kept on No", nothing, 2, "0", {MsgResult::No}, CellOutcome::Rejected, {Q_Forward},
         [](SpeedProfile& p) {
             // After No the typed 0 stays visible in the cell, but nothing else of the part has
             // changed and it still counts as present.
             EXPECT_EQ(p.Cells[2].Text, QStringLiteral("0"));
             EXPECT_EQ(p.Cells[0].Text, QStringLiteral("1"));
             EXPECT_EQ(p.AbsentStepMask & 1, 0);
         }},
        {"speed 1 of an absent forward part", ForwardAbsent, 6, "2", {}, CellOutcome::Handled, {M_F1b},
         [](SpeedProfile& p) { EXPECT_EQ(p.Cells[6].Text, QStringLiteral("0")); }},
        {"forward part comes back", ForwardAbsent, 0, "2", {}, CellOutcome::Accepted, {},
         [](SpeedProfile& p) {
             // These four are required and were zeroed with the part, so they must be entered
             // again. Cell 0 has just been entered, and cells 3, 4 and 7 belong to the second
             // step, which stays absent.
             for (int c : {1, 2, 5, 6})
                 EXPECT_TRUE(p.Cells[size_t(c)].Yellow) << c;
             for (int c : {0, 3, 4, 7})
                 EXPECT_FALSE(p.Cells[size_t(c)].Yellow) << c;
             EXPECT_EQ(p.AbsentStepMask & 3, 2);
             // 0x99 is bits 0, 3, 4 and 7: the cell just entered and the three of the absent
             // second step.
             EXPECT_EQ(p.CellInMask & 0xFF, 0x99);
         }},
        {"second step of an absent forward part", ForwardAbsent, 3, "2", {}, CellOutcome::Handled, {M_F2},
         nullptr},
        {"second forward step released", nothing, 3, "2", {}, CellOutcome::Accepted, {},
         [](SpeedProfile& p) {
             // A value in cell 3 makes the second step present, so its other two cells now have to
             // be entered although they still show 0.
             EXPECT_TRUE(p.Cells[4].Yellow);
             EXPECT_TRUE(p.Cells[7].Yellow);
             EXPECT_EQ(p.Cells[4].Text, QStringLiteral("0"));
             EXPECT_EQ(p.CellReqMask & 0x98, 0x98);
             EXPECT_EQ(p.AbsentStepMask & 2, 0);
             // Its 0 can't be taken: the step is there now.
             p.FocusCell(4);
             // A local answerer again, so that this second box is looked at apart from the row's
             // own list, which has already been compared.
             plat::ScriptedAnswerer inner;
             // The same 0 in cell 4 ends in three ways: accepted while the step is absent,
             // rejected here where the step has come back but the cell was not filled, and
             // answered with a question in the next but one row, where the cell held 1.
             EXPECT_EQ(p.ValidateProfileCell(4, QStringLiteral("0")), CellOutcome::Rejected);
             ASSERT_EQ(inner.Shown().size(), 1u);
             EXPECT_EQ(inner.Shown()[0].text, QStringLiteral("Please input numerics other than 0. "));
         }},
        {"a zero still in an absent second step", nothing, 4, "0", {}, CellOutcome::Accepted, {}, nullptr},
        {"second forward step taken away",
         [](ProfileTest&, SpeedProfile& p) {
             // Cell 3 has to come first: it brings the step back, and only then does the 1 in cell
             // 4 complete it so that the 0 typed later counts as taking it away.
             p.FocusCell(3);
             ASSERT_EQ(p.ValidateProfileCell(3, QStringLiteral("2")), CellOutcome::Accepted);
             p.FocusCell(4);
             ASSERT_EQ(p.ValidateProfileCell(4, QStringLiteral("1")), CellOutcome::Accepted);
         },
         4, "0", {MsgResult::Yes}, CellOutcome::Handled, {Q_Forward2},
         [](SpeedProfile& p) {
             // Cell 7 was not entered in this row, yet it is marked entered too; otherwise the
             // required mark that stays on it would hold up OK.
             for (int c : {3, 4, 7}) {
                 EXPECT_EQ(p.Cells[size_t(c)].Text, QStringLiteral("0")) << c;
                 EXPECT_TRUE(Bit(p.CellInMask, c)) << c;
             }
             EXPECT_EQ(p.AbsentStepMask & 2, 2);
             // The required marks of the step stay.
             EXPECT_EQ(p.CellReqMask & 0x98, 0x98);
         }},
        {"reverse part taken away", nothing, 8, "0", {MsgResult::Yes}, CellOutcome::Handled, {Q_Reverse},
         [](SpeedProfile& p) {
             for (int c = 8; c < 16; ++c)
                 EXPECT_EQ(p.Cells[size_t(c)].Text, QStringLiteral("0")) << c;
             // All bits from 8 up are set, beyond the 16 cells as well. The load leaves the same
             // value for a construction without a reverse part.
             EXPECT_EQ(uint32_t(p.CellInMask) & 0xFFFFFF00u, 0xFFFFFF00u);
             // Outside 0x67FF lie bits 11, 12 and 15, the second reverse step, so its required
             // marks must be gone; the first step's may stay.
             EXPECT_EQ(p.CellReqMask & ~0x67FF, 0);
             EXPECT_EQ(p.AbsentStepMask & 12, 12);
         }},
        {"reverse part kept on No", nothing, 10, "0", {MsgResult::No}, CellOutcome::Rejected, {Q_Reverse}, nullptr},
        {"speed 3 of an absent reverse part", ReverseAbsent, 14, "2", {}, CellOutcome::Handled, {M_Rev},
         nullptr},
        {"cycle of an absent reverse part", ReverseAbsent, 13, "20", {}, CellOutcome::Handled, {M_Rev},
         [](SpeedProfile& p) { EXPECT_EQ(p.Cells[13].Text, QStringLiteral("0")); }},
        {"second step of an absent reverse part", ReverseAbsent, 11, "2", {}, CellOutcome::Handled,
         {M_Rev}, nullptr},
        {"second reverse step taken away", SecondReverseStepPresent, 12, "0", {MsgResult::Yes}, CellOutcome::Handled,
         {Q_Reverse2}, [](SpeedProfile& p) { EXPECT_EQ(p.AbsentStepMask & 8, 8); }},
        {"second reverse step kept on No", SecondReverseStepPresent, 11, "0", {MsgResult::No}, CellOutcome::Rejected,
         {Q_Reverse2}, nullptr},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each row starts from a reset state and a new load; the framework
        // calls it just once for the whole table.
        SetUp();
        c.before(*this, p);
        for (MsgResult a : c.answers)
            answers.Queue(a);
        p.FocusCell(c.cell);
        const int32_t inBefore = p.CellInMask;
        EXPECT_EQ(p.ValidateProfileCell(c.cell, QString::fromLatin1(c.typed)), c.outcome);
        // An accepted cell is entered and its number already stands in the job, before OK. Refused
        // and Rejected leave the entered bits alone. Handled is left to the row's after, since it
        // can change the bits of a whole part.
        if (c.outcome == CellOutcome::Accepted) {
            EXPECT_TRUE(Bit(p.CellInMask, c.cell));
            EXPECT_EQ(Job().Input.DrvPtrnVal[size_t(c.cell)], CellNumber(p.Cells[size_t(c.cell)].Text));
        } else if (c.outcome != CellOutcome::Handled) {
            EXPECT_EQ(p.CellInMask, inBefore);
        }
        EXPECT_EQ(Shown(), c.messages);
        for (const plat::MsgRecord& m : answers.Shown())
            EXPECT_EQ(m.icon, plat::MsgIcon::Information);
        if (c.after)
            c.after(p);
        // The answerer is a member that SetUp does not touch, so its record would otherwise run on
        // into the next row.
        answers.Clear();
    }
}

// A part taken away drops the required marks of its second step for good: when the part comes
// back, only its first step's required cells ask to be entered again.
TEST_F(ProfileRules, AbsentPartDropsTheRequiredMarksOfItsSecondStep)
{
    // The defaults must be other than 0 here, because a second step with default 0 is loaded as
    // absent. With 1 in them all 16 cells are present and required, which the mask 0xFFFF
    // confirms.
    DrvPtrnBlock b = Block();
    for (int c : {3, 4, 7, 11, 12, 15}) {
        b[size_t(c)].Required = 1;
        b[size_t(c)].DefaultValue = 1;
    }
    ASSERT_TRUE(Load(b));
    ASSERT_EQ(p.CellReqMask, 0xFFFF);
    for (int first : {0, 8}) {
        SCOPED_TRACE(first);
        answers.Queue(MsgResult::Yes);
        ASSERT_EQ(Enter(first, QStringLiteral("0")), CellOutcome::Handled);
        // The shift brings the part's eight bits to the bottom, so one value serves both parts:
        // 0xFF has become 0x67, without bits 3, 4 and 7.
        EXPECT_EQ((p.CellReqMask >> first) & 0xFF, 0x67);
        ASSERT_EQ(Enter(first, QStringLiteral("2")), CellOutcome::Accepted);
        for (int c : {1, 2, 5, 6})
            EXPECT_TRUE(Yellow(first + c)) << first + c;
        for (int c : {3, 4, 7}) {
            EXPECT_FALSE(Yellow(first + c)) << first + c;
            EXPECT_TRUE(Bit(p.CellInMask, first + c)) << first + c;
            EXPECT_EQ(Text(first + c), QStringLiteral("0"));
        }
    }
    EXPECT_EQ(p.CellReqMask, 0x6767);
}

// The check always takes the cell's own range, not the one another box left.
TEST_F(ProfileRules, CellCheckUsesItsOwnRange)
{
    // 5 lies outside 100 - 200 but inside cell 1's 0 - 10. The cell is validated without
    // FocusCell, so the foreign range is still the current one when the check starts.
    InputRange other;
    other.InputMin = 100;
    other.InputMax = 200;
    CurrentInputRange() = other;
    EXPECT_EQ(p.ValidateProfileCell(1, QStringLiteral("5")), CellOutcome::Accepted);
    EXPECT_TRUE(Shown().isEmpty());
}

// ---- OK's profile checks ------------------------------------------------------------------

struct ProfileCase {
    const char* name;
    int16_t drive, machine, kind;
    const char* mode;
    // A row may give just the first eight texts; the rest of the array is then nullptr and those
    // cells keep what the load put there.
    std::array<const char*, 16> cells; // nullptr: as set up
    bool pass;
    QString message;
};

const QString CycleMessage =
    QStringLiteral("Input error: One-cycle operation time is too short.\r\nPlease input the speed profile again. ");
const QString Decel12 = QStringLiteral("Input error: The deceleration time can be set only one.\r\nPlease make 1 and 2 "
                                       "at the deceleration time\r\nthe same numerical value.");
const QString Decel1234 = QStringLiteral("Input error: The deceleration time can be set only one.\r\nPlease make "
                                         "1,2,3 and 4 at the deceleration time\r\nthe same numerical value.");
const QString AccelDecel1 = QStringLiteral(
    "Input error: The\u3000acceleration and deceleration time can be set only one.\r\nPlease make 1 at the "
    "acceleration time and 1 at the \r\ndeceleration time the same numerical value. ");
const QString AccelDecel13 = QStringLiteral(
    "Input error: The\u3000acceleration and deceleration time can be set only one.\r\nPlease make 1, 3 at the "
    "acceleration time, and 1 and 3 at \r\nthe deceleration time the same numerical value. ");

TEST_F(ProfileRules, OkProfileChecksTable)
{
    using C = std::array<const char*, 16>;
    // The cycle must hold the sum of its part's five times: 0.1 + 0.2 + 0.3 + 0.4 + 0.5 passes
    // with 1.5 and fails with 1.49999. Mode 1 wants one deceleration time and skips second-step
    // cells at 0; mode 2 wants acceleration and deceleration equal as well.
    const ProfileCase cases[] = {
        {"servo sums round to the cycle", 2, MachineTable, 1, "",
         C{"0.1", "0.2", "0.3", "0.4", "0.5", "1.5", "100", "50", "0", "0", "0", "0", "0", "0", "0", "0"}, true, {}},
        {"servo cycle a hundred-thousandth short", 2, MachineTable, 1, "",
         C{"0.1", "0.2", "0.3", "0.4", "0.5", "1.49999", "100", "50", "0", "0", "0", "0", "0", "0", "0", "0"}, false,
         CycleMessage},
        {"servo reverse part too long", 2, MachineTable, 1, "",
         C{"1", "1", "1", "0", "0", "3", "100", "0", "1", "1", "1", "1", "1", "4.9", "100", "50"}, false, CycleMessage},
        {"inverter carrier car: a valid cycle", 1, MachineCarrierCar, 1, "",
         C{"0.5", "1", "0.5", "1", "0.3", "3.3", "60", "30"}, true, {}},
        {"inverter carrier car on the incline: reverse not tested", 1, MachineCarrierCar, 3, "",
         C{"1", "1", "1", "0", "0", "3", "60", "0", "5", "5", "5", "0", "0", "3", "60", "0"}, true, {}},
        {"inverter carrier car: forward too long", 1, MachineCarrierCar, 1, "",
         C{"1", "1", "1", "0", "0", "2.9", "60", "0"}, false, CycleMessage},
        {"inverter lift: reverse tested", 1, MachineLift, 2, "",
         C{"1", "1", "1", "0", "0", "3", "60", "0", "5", "5", "5", "0", "0", "3", "60", "0"}, false, CycleMessage},
        {"mode 1 refused by cell 12", 1, MachineLift, 2, "1",
         C{"0.5", "1", "0.5", "1", "0", "9", "60", "30", "0.5", "1", "0.5", "1", "0.6", "9", "60", "30"}, false,
         Decel1234},
        {"mode 1 with cell 12 at 0", 1, MachineLift, 2, "1",
         C{"0.5", "1", "0.5", "1", "0", "9", "60", "30", "0.5", "1", "0.5", "1", "0", "9", "60", "30"}, true, {}},
        {"mode 1, no reverse part: cells 2 and 4", 1, MachineCarrierCar, 1, "1",
         C{"0.5", "1", "0.5", "1", "0.7", "9", "60", "30"}, false, Decel12},
        {"mode 1, no reverse part, equal times", 1, MachineCarrierCar, 1, "1",
         C{"0.5", "1", "0.7", "1", "0.7", "9", "60", "30"}, true, {}},
        {"mode 2, no reverse part, equal times", 1, MachineFeedRoll, 1, "2",
         C{"0.5", "1", "0.5", "0", "0", "9", "60", "0"}, true, {}},
        {"mode 2, no reverse part, unequal times", 1, MachineFeedRoll, 1, "2",
         C{"0.5", "1", "0.6", "0", "0", "9", "60", "0"}, false, AccelDecel1},
        {"mode 2, both parts, unequal reverse", 1, MachineLift, 2, "2",
         C{"0.5", "1", "0.5", "0", "0", "9", "60", "0", "0.5", "1", "0.6", "0", "0", "9", "60", "0"}, false,
         AccelDecel13},
        {"mode 2, both parts, one time", 1, MachineLift, 2, "2",
         C{"0.5", "1", "0.5", "1", "0.5", "9", "60", "30", "0.5", "1", "0.5", "0", "0", "9", "60", "0"}, true, {}},
        {"servo has no constraint check", 2, MachineTable, 1, "2",
         C{"0.5", "1", "0.6", "0", "0", "9", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, true, {}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        Job_(c.drive, c.machine, c.kind);
        ASSERT_TRUE(Load(Block(c.drive == 2, c.mode)));
        for (int i = 0; i < 16; ++i)
            if (c.cells[size_t(i)])
                p.Cells[size_t(i)].Text = QString::fromLatin1(c.cells[size_t(i)]);
        // The texts were put in without validation, so their entered bits are set here; otherwise
        // OK would stop at the open required cells and not reach the checks of this table.
        p.CellInMask = static_cast<int32_t>(0xFFFFFFFFu);
        answers.Clear();
        EXPECT_EQ(p.CheckAndStore(), c.pass);
        EXPECT_EQ(Shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A refused profile stores nothing.
        EXPECT_EQ(Job().Input.DrvPtrnInMask != 0, c.pass);
    }
}

TEST_F(ProfileRules, EmptyUnusedCellsReadAsZeroInTheChecks)
{
    // The series does not use the second steps: their cells are empty.
    ResetProgramState();
    Job_(1, MachineLift, 2);
    DrvPtrnBlock b = Block(false, "1");
    // A default of -1 means not used and gives an empty text, unlike 0, which gives an absent
    // step.
    for (int c : {3, 4, 7, 11, 12, 15})
        b[size_t(c)].DefaultValue = -1;
    ASSERT_TRUE(Load(b));
    for (int c : {3, 4, 11, 12})
        ASSERT_EQ(p.Cells[size_t(c)].Text, QString());
    for (int c : {0, 1, 2, 5, 6, 8, 9, 10, 13, 14})
        ASSERT_EQ(Enter(c, p.Cells[size_t(c)].Text), CellOutcome::Accepted) << c;
    EXPECT_TRUE(p.CheckAndStore());
    EXPECT_TRUE(answers.Shown().empty());
    // Zero holds for the checks only; an empty cell is stored as -1, so that it stays distinct
    // from an entered 0.
    EXPECT_EQ(Job().Input.DrvPtrnVal[4], -1.0f);
    // Mode 2 on the same cells.
    ResetProgramState();
    Job_(1, MachineLift, 2);
    b[0].ModeText = "2";
    ASSERT_TRUE(Load(b));
    p.CellInMask = static_cast<int32_t>(0xFFFFFFFFu);
    EXPECT_TRUE(p.CheckAndStore());
}

TEST_F(ProfileRules, UnknownConstraintModeIsReported)
{
    ResetProgramState();
    Job_(1, MachineLift, 2);
    // The load takes any mode that is a number, so an unknown one comes to light only at OK.
    ASSERT_TRUE(Load(Block(false, "3")));
    p.CellInMask = static_cast<int32_t>(0xFFFFFFFFu);
    EXPECT_FALSE(p.CheckAndStore());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_TRUE(answers.Shown()[0].text.endsWith(QStringLiteral("The constraint mode 3 of the series' speed profile "
                                                                "is unknown. ")));
    EXPECT_EQ(Job().Input.DrvPtrnInMask, 0);
}

// ---- OK's and Back's stores ------------------------------------------------------------

TEST_F(ProfileRules, OkRefusesOpenRequiredCellsAndStoresNothing)
{
    const JobInputRec before = Job().Input;
    EXPECT_FALSE(p.CheckAndStore());
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Input error: \rPlease input a necessary item")});
    EXPECT_EQ(Job().Input, before);
}

TEST_F(ProfileRules, OkStoresValuesUnitsAndMask)
{
    // These are the ten cells of the required mask 0x6767, each entered with its own default.
    for (int c : {0, 1, 2, 5, 6, 8, 9, 10, 13, 14})
        ASSERT_EQ(Enter(c, p.Cells[size_t(c)].Text), CellOutcome::Accepted) << c;
    // The entered bits of the speed cells belong to the unit, so cells 6 and 14 are open again
    // after the switch and need their r/min values before OK passes. 1500 also shows the range has
    // changed, as Hz ends at 120.
    p.UnitSwap(1);
    for (int c : {6, 14})
        ASSERT_EQ(Enter(c, QStringLiteral("1500")), CellOutcome::Accepted) << c;
    ASSERT_TRUE(p.CheckAndStore());
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.SpeedUnit, 1);
    EXPECT_EQ(in.DrvPtrnVal[6], 1500.0f);
    EXPECT_EQ(in.DrvPtrnVal[0], 1.0f);
    EXPECT_EQ(in.DrvPtrnInMask, p.CellInMask);
    // The inverter's speed cells in r/min take the units of records 17 to 20.
    EXPECT_EQ(in.DrvPtrnUnit[6].Bytes(), QByteArray("r/min   "));
    EXPECT_EQ(in.DrvPtrnUnit[0].Bytes(), QByteArray("s       "));
}

TEST_F(ProfileRules, ServoUnitTextsAndManualSpeeds)
{
    ResetProgramState();
    Job_(2, MachineManualCalc, 2);
    DrvPtrnBlock b = Block(true);
    b[16].UnitText = QStringLiteral("rpm"); // not used on the servo system
    ASSERT_TRUE(Load(b));
    p.CellInMask = static_cast<int32_t>(0xFFFFFFFFu);
    // The manual calculation opens in r/min on the servo drive, so these are r/min values. OK
    // copies cell 6 to MachineData[5] and cell 14 to MachineData[7], the places the load reads
    // them from.
    p.Cells[6].Text = QStringLiteral("900");
    p.Cells[14].Text = QStringLiteral("800");
    ASSERT_TRUE(p.CheckAndStore());
    JobInputRec& in = Job().Input;
    EXPECT_EQ(in.DrvPtrnUnit[6].Text(), QStringLiteral("r/min"));
    EXPECT_EQ(in.DrvPtrnUnit[1].Text(), QStringLiteral("s"));
    EXPECT_EQ(in.MachineData[5], 900.0f);
    EXPECT_EQ(in.MachineData[7], 800.0f);

    // In mm/s the manual calculation's speeds stay.
    p.UnitSwap(0);
    p.Cells[6].Text = QStringLiteral("250");
    // Set once more because the unit switch has changed the entered bits of the speed cells.
    p.CellInMask = static_cast<int32_t>(0xFFFFFFFFu);
    ASSERT_TRUE(p.CheckAndStore());
    EXPECT_EQ(in.MachineData[5], 900.0f);
    EXPECT_EQ(in.DrvPtrnUnit[6].Text(), QStringLiteral("mm/s"));
}

TEST_F(ProfileRules, BackStoresWithoutChecksAndKeepsTheUnitTexts)
{
    JobInputRec& in = Job().Input;
    in.DrvPtrnUnit[0] = QStringLiteral("old");
    // The times add up to 1 + 5 + 1 = 7, far over 0.1, and the required cells are still open; OK
    // would refuse on either ground, while Back stores without a message.
    p.Cells[5].Text = QStringLiteral("0.1"); // a cycle too short
    p.Cells[3].Text.clear();
    p.StoreWithoutCheck();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(in.DrvPtrnVal[5], 0.1f);
    EXPECT_EQ(in.DrvPtrnVal[3], -1.0f);
    EXPECT_EQ(in.DrvPtrnUnit[0].Text(), QStringLiteral("old"));
    // The mask is stored as it stands, open cells included, so a later restore can tell which
    // cells were entered.
    EXPECT_EQ(in.DrvPtrnInMask, p.CellInMask);
}

} // namespace
