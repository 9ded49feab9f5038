// The two ways of giving the driving wheel's diameter on the rack-and-pinion and chain
// screens: typed, or computed from module x teeth (pinion) or teeth x chain pitch / pi
// (sprocket); the way chosen holds the required bits, the other parks them.
#include "machine/MachineSpecScreens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "sizing/ChainSizes.h"
#include "sizing/SizingConstants.h"

// Way 0 is the typed diameter, item 0. Way 1 is items 1 and 2 for the pinion, and item 1 alone for
// the sprocket.
std::vector<int> MachineSpecScreen::WayItems(int way) const
{
    if (spec_.ways == DiameterWays::Pinion)
        return way == 0 ? std::vector<int>{0} : std::vector<int>{1, 2};
    if (spec_.ways == DiameterWays::Sprocket)
        return way == 0 ? std::vector<int>{0} : std::vector<int>{1};
    return {};
}

// Bit k stands for item k, so way 1 gives 2 + 4 = 6 for the pinion and 2 for the sprocket.
int32_t MachineSpecScreen::WayBits(int way) const
{
    int32_t bits = 0;
    for (int k : WayItems(way))
        bits |= int32_t(1) << k;
    return bits;
}

void MachineSpecScreen::OnOptTraiSelected(int i)
{
    if (spec_.ways == DiameterWays::None || i < 0 || i > 1)
        return;
    JobState& job = Job();
    const int other = 1 - i;
    for (int k : WayItems(other)) {
        SetBackColor(TxtTrai[k], WindowBackColor);
        LblTrai[k]->setEnabled(false);
        LblUnit[k]->setEnabled(false);
    }
    for (int k : WayItems(i)) {
        LblTrai[k]->setEnabled(true);
        LblUnit[k]->setEnabled(true);
    }
    // The bits parked earlier go back before the other way's bits are taken out; parking first
    // would overwrite and lose them. For a pinion with mask 7, way 1 parks 1 and leaves 6; going
    // back to way 0 restores 7, parks 6 and leaves 1. Choosing the same way twice changes nothing.
    job.RequiredMask |= ParkedRequiredMask;
    ParkedRequiredMask = job.RequiredMask & WayBits(other);
    job.RequiredMask ^= ParkedRequiredMask;
    for (int k : WayItems(i)) {
        const int32_t bit = int32_t(1) << k;
        if (!(job.EnteredMask & job.RequiredMask & bit))
            SetBackColor(TxtTrai[k], RequiredColor);
    }
    job.CurOption = static_cast<int16_t>(i);
}

void MachineSpecScreen::PinionItemChanged(int k)
{
    // Item 0 is turned away here, so writing the computed diameter cannot start another
    // computation.
    if (RestoringInput || (k != 1 && k != 2))
        return;
    const QString module = TxtTrai[1]->text();
    const QString teeth = TxtTrai[2]->text();
    if (module.isEmpty() || teeth.isEmpty())
        return;
    double m = 0, z = 0;
    if (!ParseNumber(module, &m) || !ParseNumber(teeth, &z)) {
        SetBoxText(TxtTrai[0], QStringLiteral("0"));
        return;
    }
    const double d = z * m;
    // Two very large factors can overflow to infinity, which is shown as 0.
    SetBoxText(TxtTrai[0], std::isfinite(d) ? NumText(d) : QStringLiteral("0"));
}

void MachineSpecScreen::SprocketItemChanged(int k)
{
    if (k != 1 || TxtTrai[1]->text().isEmpty() || RestoringInput)
        return;
    // The index is -1 while no chain size is chosen; the diameter then stays as it is.
    const int size = CmbTrai[0]->currentIndex();
    if (size < 0 || size >= ChainSizeCount)
        return;
    double z = 0;
    if (!ParseNumber(TxtTrai[1]->text(), &z)) {
        SetBoxText(TxtTrai[0], QStringLiteral("0"));
        return;
    }
    // With 20 teeth and a pitch of 12.7, the diameter is 254 / pi, about 80.85.
    const double d = z * double(ChainPitch(size)) / SizingPi;
    SetBoxText(TxtTrai[0], std::isfinite(d) ? NumText(d) : QStringLiteral("0"));
    SetBoxText(TxtTrai[2], NumText(ChainWidth(size)));
}

void MachineSpecScreen::ChainSize_Click()
{
    JobState& job = Job();
    job.EventLock = false;
    const int size = CmbTrai[0]->currentIndex();
    job.Input.MaterialIndex[0] = static_cast<int16_t>(size);
    double z = 0;
    if (size < 0 || size >= ChainSizeCount || !ParseNumber(TxtTrai[1]->text(), &z)) {
        SetBoxText(TxtTrai[0], QStringLiteral("0"));
        return;
    }
    const double d = z * double(ChainPitch(size)) / SizingPi;
    SetBoxText(TxtTrai[0], std::isfinite(d) ? NumText(d) : QStringLiteral("0"));
    SetBoxText(TxtTrai[2], NumText(ChainWidth(size)));
    // Reached only with a valid size and a readable tooth count; otherwise the chosen way stays as
    // it was.
    SelectOptTrai(1);
}
