// The job state: the five job records, which together are the content of a job file, and
// the program-wide values and flags that are not saved.
//
// Record fields keep their stored types: Integer int16_t, Long int32_t, Single float,
// Boolean bool (stored as 16-bit -1 / 0), Date double (days since 1899-12-30), Text*N
// FixedText<N>; arrays start at index 0. ToBytes() writes the stored image field by field,
// little-endian and without padding; FromBytes() reads it back and refuses an image of any
// other size, leaving the record as it was.
#pragma once

#include "common/FixedText.h"
#include "job/Constructions.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QObject;

// Version stamp of a job file, the first field of JobInputRec (bytes 70 56 F4 49).
constexpr float JobFileStamp = 2001614.0f;

// Bits of InputDoneFlags, one per stored wizard step.
enum : int {
    DoneNone = 1,             // set by the job reader only
    DoneMachine = 2,          // machine specification
    DoneDriveSeries = 4,      // drive series
    DoneMotorSeries = 8,      // motor series
    DoneSpeedProfile = 16,    // speed profile
    DoneSelCondition = 32,    // selection condition
    DonePulleyCustomer = 64,  // pulley data (the customer data has a bit of its own)
    DoneOperationPattern = 128, // operation pattern
    DoneReportPage = 256,     // report page
    DoneCustomer = 512,       // customer and person data; apart from the pulley's, so that a
                              // pulley OK never counts as customer data entered
    DoneAll = 1023            // after a job file has been read
};

// MachineType values, the index of the main window's picture buttons and of the table of
// constructions (job/Constructions.h).
enum MachineTypes : int16_t {
    MachineNone = -1,
    MachineCarrierCar = 0,
    MachineLift = 1,
    MachineFan = 2,
    MachinePump = 3,
    MachineTable = 4,
    MachineFeedRoll = 5,
    MachineMainAxis = 6,
    MachineBallScrew = 7,
    MachineRackPinion = 8,
    MachineConveyor = 9,
    MachineChain = 10,
    MachineManualCalc = 11
};

// Record 1: every input and choice of the job.
struct JobInputRec {
    static constexpr int FileSize = 751;

    float JobFileVersion = 0;                       // 0
    bool SiUnits = false;                           // 4
    int16_t MachineType = 0;                        // 6
    int16_t DriveKind = 0;                          // 8
    int16_t ItemCount = 0;                          // 10
    std::array<float, 16> MachineData{};            // 12
    FixedText<9> GearRatioText;                     // 76
    bool GearRatioMode = false;                     // 85
    int16_t MaterialCount = 0;                      // 87
    std::array<int16_t, 2> MaterialIndex{};         // 89
    std::array<float, 2> Density{};                 // 93
    int16_t InputOption = 0;                        // 101
    int16_t SupplyVoltage = 0;                      // 103
    int16_t SupplyPhases = 0;                       // 105
    int16_t SupplyFreq = 0;                         // 107
    int16_t SeriesIndex = 0;                        // 109
    FixedText<40> DriveSeries;                      // 111
    FixedText<32> DriveSeriesOption;                // 151
    float DriveCapacity = 0;                        // 183
    FixedText<32> CtrlMethod;                       // 187
    FixedText<32> ResistorChoice;                   // 219
    FixedText<60> MotorSeries;                      // 251
    float MotorCapacity = 0;                        // 311
    int16_t MotorSupply = 0;                        // 315
    int16_t MotorPoles = 0;                         // 317
    std::array<float, 2> OtherMotorData{};          // 319
    std::array<float, 16> DrvPtrnVal{};             // 327
    int16_t MovePtrnKind = 0;                       // 391
    std::array<FixedText<8>, 16> DrvPtrnUnit;       // 393
    std::array<float, 3> SelFactor{};               // 521
    int16_t SpeedUnit = 0;                          // 533
    int32_t MachineInMask = 0;                      // 535
    int32_t OtherMotorInMask = 0;                   // 539
    int32_t DrvPtrnInMask = 0;                      // 543
    std::array<bool, 2> DensityFromList{};          // 547
    std::array<float, 3> GearData{};                // 551
    bool PulleyApply = false;                       // 563
    std::array<bool, 4> PulleyUsed{};               // 565
    std::array<float, 21> PulleyData{};             // 573
    std::array<int16_t, 2> ReservedInt{};           // 657
    std::array<float, 6> ReservedData{};            // 661
    std::array<float, 4> PulleyDensityOther{};      // 685
    std::array<float, 4> PulleyMaterial{};          // 701
    std::array<float, 4> PulleyDensity{};           // 717
    int32_t PulleyInMask = 0;                       // 733
    int32_t PulleySpare = 0;                        // 737
    float InclineAngle = 0;                         // 741
    float ContSpeed = 0;                            // 745
    int16_t ContSpeedUnit = 0;                      // 749

    QByteArray ToBytes() const;
    bool FromBytes(const QByteArray& image);
    bool operator==(const JobInputRec&) const = default;
};

// Record 2: the calculation and selection results.
struct JobResultRec {
    static constexpr int FileSize = 382;

    FixedText<32> DriveType;                        // 0
    FixedText<32> BrakeUnitType;                    // 32
    FixedText<32> BrakeResType;                     // 64
    int16_t BrakeUnitQty = 0;                       // 96
    int16_t BrakeResQty = 0;                        // 98
    FixedText<32> MotorType;                        // 100
    int16_t SelErr = 0;                             // 132
    std::array<float, 8> ResultValue{};             // 134
    float MaxMotorSpeed = 0;                        // 166
    float LoadInertia1 = 0;                         // 170
    float LoadInertia2 = 0;                         // 174
    float LiftTorque = 0;                           // 178
    float LowerTorque = 0;                          // 182
    float HoldTorque = 0;                           // 186
    std::array<float, 12> SegTorque{};              // 190
    float AccelTorque = 0;                          // 238
    float DecelTorque = 0;                          // 242
    float MotorKw = 0;                              // 246
    float MaxTorque = 0;                            // 250
    float RatedTorque = 0;                          // 254
    float MotorInertia = 0;                         // 258
    float BuiltInResW = 0;                          // 262
    float ExtResW = 0;                              // 266
    float EffTorque = 0;                            // 270
    float RegenEm1 = 0;                             // 274
    float RegenEm2 = 0;                             // 278
    float RegenEm3 = 0;                             // 282
    float RegenEm4 = 0;                             // 286
    float RegenEm5 = 0;                             // 290
    int16_t RegenKind = 0;                          // 294
    float SpeedN1 = 0;                              // 296
    float SpeedN2 = 0;                              // 300
    float SpeedN3 = 0;                              // 304
    float SpeedN4 = 0;                              // 308
    float EffCurrentRatio = 0;                      // 312
    int16_t BrakeKind = 0;                          // 316
    float BrakeTorque = 0;                          // 318
    float BrakeTime = 0;                            // 322
    float BrakeDuty = 0;                            // 326
    float MoveDistFwd = 0;                          // 330
    float MoveDistRev = 0;                          // 334
    float DriveKw = 0;                              // 338
    int16_t AccelFormula = 0;                       // 342
    int16_t DecelFormula = 0;                       // 344
    float PulleyJ1 = 0;                             // 346
    float PulleyJ2 = 0;                             // 350
    float ReservedValue1 = 0;                       // 354
    float ReservedValue2 = 0;                       // 358
    float MinAccelTime = 0;                         // 362
    float SpeedV1 = 0;                              // 366
    float SpeedV2 = 0;                              // 370
    float SpeedV3 = 0;                              // 374
    float SpeedV4 = 0;                              // 378

    QByteArray ToBytes() const;
    bool FromBytes(const QByteArray& image);
    bool operator==(const JobResultRec&) const = default;
};

// Record 3: the customer; also the record of the customer file.
struct CustomerRec {
    static constexpr int FileSize = 302;

    std::array<FixedText<32>, 7> CustomerData;      // 0: company, 3 department lines, name, phone, FAX
    FixedText<78> CustomerInfo;                     // 224

    QByteArray ToBytes() const;
    bool FromBytes(const QByteArray& image);
    bool operator==(const CustomerRec&) const = default;
};

// Record 4: the person in charge, the selection day and the input method.
struct PersonRec {
    static constexpr int FileSize = 266;

    std::array<FixedText<32>, 8> PersonData;        // 0: as CustomerData, (7) selection number
    double SelectionDay = 0;                        // 256
    bool AllInput = false;                          // 264

    QByteArray ToBytes() const;
    bool FromBytes(const QByteArray& image);
    bool operator==(const PersonRec&) const = default;
};

// Record 5: the user's part of the report page.
struct ReportPageRec {
    static constexpr int FileSize = 9400;

    std::array<FixedText<32>, 5> PrintOtherItem;    // 0
    std::array<FixedText<140>, 5> PrintOtherType;   // 160
    FixedText<32> CommentFontName;                  // 860
    float CommentFontSize = 0;                      // 892
    bool CommentBold = false;                       // 896
    bool CommentItalic = false;                     // 898
    FixedText<8500> PrintComment;                   // 900

    QByteArray ToBytes() const;
    bool FromBytes(const QByteArray& image);
    bool operator==(const ReportPageRec&) const = default;
};

// The default first folder of the open dialog: the program folder's "data" folder.
QString DefaultDialogDir();

// The construction names by MachineType (the table's names).
std::array<QString, 12> DefaultMachineNames();

struct JobState {
    // The five records (saved in a job file).
    JobInputRec Input;
    JobResultRec Result;
    CustomerRec Customer;
    PersonRec Person;
    ReportPageRec Report;

    // Program-wide values (not saved).
    QObject* CurForm = nullptr;          // machine screen of the current job
    std::array<QString, 12> MachineName = DefaultMachineNames();
    QString JobTitle = QStringLiteral("FILE1");
    QString DialogDir = DefaultDialogDir();
    int16_t InputDoneFlags = 0;          // Done* bits
    bool UnloadByCode = false;
    bool EventLock = false;
    bool WindowMaximized = false;
    bool PrintBusy = false;
    bool PrintCancel = false;
    bool FDataForPrint = false;
    bool NeedRecalc = false;
    bool ResultLoaded = false;
    // The current input range of the focused box (InputMin, InputMax, InputFormat,
    // AllowMinus, AllowPoint, InputIndex) lives beside the input rules: CurrentInputRange().
    int16_t CurOption = 0;
    int16_t GearItemIndex = 0;
    int32_t EnteredMask = 0;
    int32_t RequiredMask = 0;
    bool RecentOpen = false;
    QString RecentOpenPath;
    std::array<QString, 4> RecentPath;   // newest first
};

// The one program-wide job state.
JobState& Job();

// A new job's steps (New, another construction or drive): no step stored yet, no report page
// and no pulley of the job before (the pulley columns unused, PulleyApply False, no pulley
// inertia), so that a job file never carries another job's report rows or pulleys. The
// customer and person records stay, for the next customer data screen to offer them.
void ClearJobSteps(JobState& job = Job());
