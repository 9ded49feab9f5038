// The range hints of the current machine screen's boxes (the input range a box takes, shown
// below the items while the box has the focus), the gear-ratio boxes and the range check of an
// item with its bookkeeping.
#include "machine/MachineScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "frame/InputBoxes.h"
#include "job/JobState.h"

namespace {

void SetCurrentRange(const InputItemRec& rec)
{
    InputRange& r = CurrentInputRange();
    r.InputFormat = QStringLiteral("0.") + QString(std::max<int>(0, rec.Decimals), QLatin1Char('#'));
    r.InputMin = rec.MinValue;
    r.InputMax = rec.MaxValue;
    r.AllowPoint = rec.PointAllowed == 1;
    r.AllowMinus = rec.MinValue < 0;
}

void ShowHint(MachineScreen* s, const QString& what)
{
    const InputRange& r = CurrentInputRange();
    if (s->LblInputMsg)
        s->LblInputMsg->setText(QStringLiteral("Input range of ") + what + QStringLiteral(" : ") +
                                NumText(r.InputMin) + QStringLiteral(" - ") + NumText(r.InputMax));
    if (s->FrmInput1)
        s->FrmInput1->show();
}

// Whether catalogue slot `slot` of the job gives a range a value can be checked against. A
// job file without a drive (a file of the stamp and zeros) names no catalogue record: every
// box would read the range "0 - 0" and refuse even an empty text, so that no button that
// checks the box, Back included, could be reached. Such a box is not checked; every box with
// a readable range is.
bool SlotRangeUsable(int slot)
{
    const JobState& job = Job();
    InputItemRec rec;
    return IsDriveKind(job.Input.DriveKind) &&
           ReadInputItem(job.Input.DriveKind, job.Input.MachineType, static_cast<int16_t>(slot), &rec) &&
           rec.MinValue <= rec.MaxValue;
}

} // namespace

void ShowItemRange(int k)
{
    MachineScreen* s = CurMachineScreen();
    if (!s || k < 0 || k >= MaxMachineItems)
        return;
    SetCurrentRange(ReadSlotRecord(k));
    ShowHint(s, s->LblTrai[k] ? CutLastChar(s->LblTrai[k]->text()) : QString());
    CurrentInputRange().InputIndex = static_cast<int16_t>(k);
}

void ShowDensityRange(int j)
{
    MachineScreen* s = CurMachineScreen();
    if (!s || j < 0 || j >= MaxMaterials)
        return;
    SetCurrentRange(ReadSlotRecord(Job().Input.ItemCount + j));
    ShowHint(s, s->FraCmb[j] ? CutLastChar(s->FraCmb[j]->title()) : QString());
    CurrentInputRange().InputIndex = static_cast<int16_t>(j);
}

void ShowGearRatioRange(int i)
{
    (void)i;
    MachineScreen* s = CurMachineScreen();
    InputRange& r = CurrentInputRange();
    r.InputFormat = QStringLiteral("0.##");
    r.AllowPoint = true;
    r.InputMax = 9999;
    r.InputMin = 0.01f;
    r.AllowMinus = false;
    if (s)
        ShowHint(s, QStringLiteral("total gear ratio"));
}

bool ValidateGearRatio(MachineScreen* screen, int i, int gearItem)
{
    if (!screen || i < 0 || i > 1 || !screen->TxtGDTrai[i])
        return true;
    QLineEdit* box = screen->TxtGDTrai[i];
    if (!ValidateInputRange(box)) {
        SelectAllText(box);
        return false;
    }
    if (i == 1) {
        SetBackColor(box, WindowBackColor);
        Job().EnteredMask |= ItemMaskBit(gearItem);
    }
    return true;
}

void InitGearRatioBoxes()
{
    MachineScreen* s = CurMachineScreen();
    if (!s || !s->TxtGDTrai[0] || !s->TxtGDTrai[1])
        return;
    SetBackColor(s->TxtGDTrai[1], RequiredColor);
    s->TxtGDTrai[0]->setText(QStringLiteral("1"));
    s->TxtGDTrai[1]->setText(QStringLiteral("1"));
}

bool ValidateInputItem(MachineScreen* screen, int k)
{
    if (!screen || k < 0 || k >= MaxMachineItems || !screen->TxtTrai[k])
        return true;
    QLineEdit* box = screen->TxtTrai[k];
    if (!SlotRangeUsable(k))
        return true;
    if (!ValidateInputRange(box)) {
        SelectAllText(box);
        return false;
    }
    SetBackColor(box, WindowBackColor);
    Job().EnteredMask |= ItemMaskBit(k);
    return true;
}

bool ValidateDensity(MachineScreen* screen, int j)
{
    if (!screen || j < 0 || j >= MaxMaterials || !screen->TxtCmbTrai[j])
        return true;
    if (!SlotRangeUsable(Job().Input.ItemCount + j))
        return true;
    QLineEdit* box = screen->TxtCmbTrai[j];
    if (!ValidateInputRange(box)) {
        SelectAllText(box);
        return false;
    }
    return true;
}
